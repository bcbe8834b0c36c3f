#include "window/number_box.h"

#include "core/number_box_check.h"
#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "window/control_ids.h"
#include "window/game_grid_controls.h"
#include "window/start_button.h"
#include "window/window_state.h"

void ValidateNumberBox(const WindowState& state, int boxId, int rowId) {
    // The message takes the window's focus, so a box still focused (a command key checks it
    // before going on) reports being left again meanwhile, with its text not yet written back.
    static int boxInMessage = 0;
    if (boxId == boxInMessage) return;
    NumberBoxVerdict verdict = CheckNumberBox(ReadRowTexts(GameRowOf(rowId)), NumberBoxPlace(boxId),
                                              state.Options.LowNumber, state.Options.HighNumber);

    if (!verdict.MessageTitle.empty()) {
        EZ_PLAYBEEP("");
        boxInMessage = boxId;
        ShowOkBox(verdict.MessageTitle, verdict.MessageText1, verdict.MessageText2);
        boxInMessage = 0;
    }
    EZ_SETTEXT(MainFormName, boxId, verdict.BoxText);
    if (!verdict.MessageTitle.empty()) EZ_SETFOCUS(MainFormName, boxId);
    UpdateStartButton(state);
}
