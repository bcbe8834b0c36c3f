#include "window/layers.h"

#include "kit/ez.h"
#include "msgbox/message_box.h"
#include "platform/html_help.h"
#include "settings/file_paths.h"
#include "window/control_ids.h"
#include "window/window_state.h"

namespace {
int HelpTopicOf(int layer) {
    switch (layer) {
    case ResultsLayer: return 16;
    case OptionsLayer: return 17;
    default: return 14;
    }
}
} // namespace

void ShowLayer(int layer) {
    EZ_DISPLAYLAYER(MainFormName, layer, 32);
    CurrentLayer = layer;
    HelpContext = HelpTopicOf(layer);
}

void ShowHelpTopic() {
    // Help asked for and nothing opening looks like a dead key: say where the pages belong.
    if (!HtmlHelp(HelpFilePath, kHelpContextCommand, HelpContext))
        ShowOkBox("Quorvane 2 Help", "The help pages cannot be found.",
                  "Quorvane 2 looks for them in " + EZ_APPPATH() + "Help");
}
