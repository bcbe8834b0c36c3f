// Any text as a number in a settings value, an option box or a game box: every reading stays
// inside the text, every option shown in its box is bounded, and a game box's verdict is one
// the window can carry out.

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/number_box_check.h"
#include "core/number_reading.h"
#include "settings/option_keys.h"
#include "settings/settings_file.h"
#include "settings/single_precision.h"

namespace {

void Check(bool holds) {
    if (!holds) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    const NumberReading reading = ReadNumber(text);
    Check(reading.end <= text.size());
    Check(reading.end > 0 || reading.value == 0);
    RoundHalfEven32(NumberInText(text));
    Check(std::isfinite(SingleInText(text)));

    SimulationOptions options;
    for (const OptionKey& key : OptionKeys)
        key.Store(options, text);
    BoundAsTheBoxesDo(options);
    for (OptionField field : BoxLoadOrder) {
        ApplyOptionText(field, text, options);
        OptionDisplayText(field, options);
    }
    Check(options.LowNumber <= options.HighNumber && options.WeeksToPlay >= 1);

    const NumberBoxVerdict verdict = CheckNumberBox({text, "07", "", "", "", ""}, 0, 1, 53);
    Check(verdict.Outcome == NumberBoxOutcome::Accepted ? !verdict.BoxText.empty()
                                                        : verdict.BoxText.empty());
    return 0;
}
