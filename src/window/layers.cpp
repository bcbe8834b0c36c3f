#include "window/layers.h"

#include "kit/ez.h"
#include "platform/html_help.h"
#include "settings/file_paths.h"
#include "window/control_ids.h"
#include "window/window_state.h"

namespace {
int HelpTopicOf(int layer) {
    switch (layer) {
    case ResultsLayer:
        return 16;
    case OptionsLayer:
        return 17;
    default:
        return 14;
    }
}
} // namespace

void ShowLayer(int layer) {
    EZ_DISPLAYLAYER(MainFormName, layer, 32);
    CurrentLayer = layer;
    HelpContext = HelpTopicOf(layer);
}

void ShowHelpTopic() {
    HtmlHelp(HelpFilePath, kHelpContextCommand, HelpContext);
}
