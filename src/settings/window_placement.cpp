#include "settings/window_placement.h"

#include "core/number_format.h"
#include "kit/ez.h"
#include "platform/display_platform.h"
#include "settings/single_precision.h"

float KeptInWorkArea(float start, float size, float areaStart, float areaSize) {
    if (start < areaStart) return areaStart;
    if (start + size > areaStart + areaSize) return areaStart + areaSize - size;
    return start;
}

void LoadWindowPlacement(const std::string& form, const ProfileFile& file, bool restoreSize) {
    float row = SingleInText(ReadProfileKey(file, form, "LastRow", "-1"));
    float column = SingleInText(ReadProfileKey(file, form, "LastCol", "-1"));
    float savedWidth = SingleInText(ReadProfileKey(file, form, "FormWid", "0"));
    float savedHeight = SingleInText(ReadProfileKey(file, form, "FormHgt", "0"));

    float width = 0, height = 0;
    if (restoreSize && savedWidth > 0 && savedHeight > 0) {
        width = savedWidth;
        height = savedHeight;
    } else {
        EZ_GETSIZE(form, width, height, 0);
    }

    // A row of 0 is no saved place: the window was at the very top, and the kit's own
    // placement serves as well there.
    if (row <= 0 || column < 0) {
        EZ_RESIZEFORM(form, 0, 0, width, height, 1);
        return;
    }
    // The work area may have changed since the place was saved (a monitor unplugged, a panel
    // added, a damaged file): a frameless window left off it could never be dragged back.
    float x = 0, y = 0, areaWidth = 0, areaHeight = 0;
    EZ_GETWORKAREA(x, y, areaWidth, areaHeight);
    column = KeptInWorkArea(column, width, EZ_SCALETOCHARSIZE(x, "PX"),
                            EZ_SCALETOCHARSIZE(areaWidth, "PX"));
    row = KeptInWorkArea(row, height, EZ_SCALETOCHARSIZE(y, "PY"),
                         EZ_SCALETOCHARSIZE(areaHeight, "PY"));
    EZ_RESIZEFORM(form, column, row, width, height, -1);
}

void SaveWindowPlacement(const std::string& form, ProfileFile& file) {
    SaveWindowPlacement(form, file, WindowPlacesAreKnown());
}

void SaveWindowPlacement(const std::string& form, ProfileFile& file, bool placeKnown) {
    float areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0, width = 0, height = 0, x = 0, y = 0;
    EZ_GETWORKAREA(areaX, areaY, areaWidth, areaHeight);
    EZ_GETSIZE(form, width, height, 1);
    EZ_GETPOS(form, x, y, 1);
    x = KeptInWorkArea(x, width, areaX, areaWidth);
    y = KeptInWorkArea(y, height, areaY, areaHeight);
    float column = EZ_SCALETOCHARSIZE(x, "PX");
    float row = EZ_SCALETOCHARSIZE(y, "PY");
    EZ_GETSIZE(form, width, height, 0);

    if (placeKnown) {
        WriteProfileKey(file, form, "LastCol", NumberText(column, 7));
        WriteProfileKey(file, form, "LastRow", NumberText(row, 7));
    }
    WriteProfileKey(file, form, "FormWid", NumberText(width, 7));
    WriteProfileKey(file, form, "FormHgt", NumberText(height, 7));
}
