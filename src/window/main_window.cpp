#include "window/main_window.h"

#include "kit/ez.h"
#include "window/control_ids.h"
#include "window/layer_controls.h"

void CreateMainWindow() {
    int skin = EZ_LOADPICTURE("$QVSCREEN2");
    EZ_SHAPEFORMTOPICTURE(skin, -1);
    EZ_COLOR(-1, -1);
    EZ_ALLOWLOADINGEVENT(2);
    // 60.75 x 17.125 cells are the skin's 486 x 274 pixels.
    EZ_FORM(MainFormName, "", MainWindowTitle, 0, 0, 60.75f, 17.125f, "C");
    // The window keeps its face; the picture is no longer needed.
    EZ_FREEIMAGE(skin);
}

void DesignMainWindow() {
    EZ_SETLAYER(GamesLayer);
    CreateControls(GamesLayerControls());
    EZ_SETLAYER(ResultsLayer);
    CreateControls(ResultsLayerControls());
    EZ_SETLAYER(OptionsLayer);
    CreateControls(OptionsLayerControls());
    EZ_SETLAYER(CommonLayer);
    CreateControls(CommonControls());
    EZ_DISPLAYLAYER(MainFormName, GamesLayer, 32);
}
