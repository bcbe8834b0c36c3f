#include "settings/window_placement.h"

#include "core/number_format.h"
#include "kit/ez.h"
#include "platform/profile_file.h"
#include "settings/single_precision.h"

float KeptOnScreen(float start, float size, float screenSize) {
    if (start < 0) return 0;
    if (start + size > screenSize) return screenSize - size;
    return start;
}

void LoadWindowPlacement(const std::string& form, const std::string& path, bool restoreSize) {
    float row = SingleInText(ReadIniText(path, form, "LastRow", "-1"));
    float column = SingleInText(ReadIniText(path, form, "LastCol", "-1"));
    float savedWidth = SingleInText(ReadIniText(path, form, "FormWid", "0"));
    float savedHeight = SingleInText(ReadIniText(path, form, "FormHgt", "0"));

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
    // The screen may have shrunk since the place was saved (a monitor unplugged, a damaged
    // file): a frameless window left off the screen could never be dragged back.
    float screenWidth = 0, screenHeight = 0;
    EZ_GETSCREENSIZE(screenWidth, screenHeight);
    column = KeptOnScreen(column, width, EZ_SCALETOCHARSIZE(screenWidth, "PX"));
    row = KeptOnScreen(row, height, EZ_SCALETOCHARSIZE(screenHeight, "PY"));
    EZ_RESIZEFORM(form, column, row, width, height, -1);
}

void SaveWindowPlacement(const std::string& form, const std::string& path) {
    float screenWidth = 0, screenHeight = 0, width = 0, height = 0, x = 0, y = 0;
    EZ_GETSCREENSIZE(screenWidth, screenHeight);
    EZ_GETSIZE(form, width, height, 1);
    EZ_GETPOS(form, x, y, 1);
    x = KeptOnScreen(x, width, screenWidth);
    y = KeptOnScreen(y, height, screenHeight);
    float column = EZ_SCALETOCHARSIZE(x, "PX");
    float row = EZ_SCALETOCHARSIZE(y, "PY");
    EZ_GETSIZE(form, width, height, 0);

    WriteIniText(path, form, "LastCol", NumberText(column, 7));
    WriteIniText(path, form, "LastRow", NumberText(row, 7));
    WriteIniText(path, form, "FormWid", NumberText(width, 7));
    WriteIniText(path, form, "FormHgt", NumberText(height, 7));
}
