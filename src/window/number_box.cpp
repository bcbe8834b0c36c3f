#include "window/number_box.h"

#include "core/number_box_check.h"
#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "window/control_ids.h"
#include "window/game_grid_controls.h"
#include "window/start_button.h"
#include "window/window_state.h"

void ValidateNumberBox(int boxId, int rowId) {
    int row = (rowId - QuickPickCheckboxId(0)) / 35;
    int cell = (boxId - rowId) / 5 - 1;
    NumberBoxVerdict verdict =
        CheckNumberBox(ReadRowTexts(row), cell, Options.LowNumber, Options.HighNumber);

    if (!verdict.MessageTitle.empty()) {
        EZ_PLAYBEEP("");
        ShowOkBox(verdict.MessageTitle, verdict.MessageText1, verdict.MessageText2);
    }
    EZ_SETTEXT(MainFormName, boxId, verdict.BoxText);
    if (!verdict.MessageTitle.empty()) EZ_SETFOCUS(MainFormName, boxId);
    UpdateStartButton();
}
