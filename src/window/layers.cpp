#include "window/layers.h"

#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "platform/html_help.h"
#include "settings/file_paths.h"
#include "window/window_state.h"

void ShowLayer(WindowState& state, int layer) {
    EZ_DISPLAYLAYER(MainFormName, layer, 32);
    state.CurrentLayer = layer;
    state.HelpContext = HelpTopicOf(layer);
}

void ShowHelpTopic(int topic) {
    // Help asked for and nothing opening looks like a dead key: say where the pages belong.
    if (!HtmlHelp(HelpFilePath, kHelpContextCommand, topic))
        ShowOkBox("Quorvane 2 Help", "The help pages cannot be found.",
                  "Quorvane 2 looks for them in " + EZ_APPPATH() + "Help");
}
