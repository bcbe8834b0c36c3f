#include "window/control_ids.h"
#include "window/layer_controls.h"

namespace {

// The option boxes stand one under the other at column 34.5, 1.25 rows high; each is read out
// by its caption.
ControlDesign OptionBox(int id, float row, float width, const char* text, const char* property,
                        const char* spokenName) {
    return Named({id, ControlKind::EditBox, 34.5f, row, width, 1.25f, text, property}, spokenName);
}

} // namespace

std::vector<ControlDesign> OptionsLayerControls() {
    return {
        Named(TitleLabel(OptionsTitleId, "Options"), "Options page"),
        Caption(LowNumberCaptionId, 19.25f, 4.375f, 14.75f, "Lowest number drawn:"),
        Caption(HighNumberCaptionId, 19.25f, 5.75f, 14.75f, "Highest number drawn:"),
        Caption(DrawsPerWeekCaptionId, 18.75f, 7.125f, 15.25f, "Number draws per week:"),
        Caption(NumbersDrawnCaptionId, 17, 8.5f, 17, "Numbers selected per draw:"),
        Caption(CostToPlayCaptionId, 19.25f, 9.875f, 14.75f, "Cost to play one game:"),
        Caption(JackpotStartCaptionId, 11.5f, 11.25f, 22.5f,
                "Starting jackpot amount (in millions):"),
        Caption(BankInterestCaptionId, 17.5f, 12.625f, 16.5f, "Bank account interest rate:"),
        Caption(PercentSuffixId, 39.5f, 12.625f, 5.25f, "percent", "IL"),
        OptionBox(LowNumberBoxId, 4.25f, 3.5f, "", "ENST", "Lowest number drawn"),
        OptionBox(HighNumberBoxId, 5.625f, 3.5f, "", "ENST[2]", "Highest number drawn"),
        OptionBox(DrawsPerWeekBoxId, 7, 3.5f, "", "ENST[1]", "Number draws per week"),
        OptionBox(NumbersDrawnBoxId, 8.375f, 3.5f, "", "ENST[1]", "Numbers selected per draw"),
        OptionBox(CostToPlayBoxId, 9.75f, 5, "$1.00", "EST", "Cost to play one game"),
        OptionBox(JackpotStartBoxId, 11.125f, 2.5f, "3", "CENST[1]",
                  "Starting jackpot amount (in millions)"),
        OptionBox(BankInterestBoxId, 12.5f, 4.5f, "2.0", "EST[4]", "Bank account interest rate"),
        Named({RecallNumbersCheckboxId, ControlKind::Checkbox, 34.5f, 13.9375f, 1.75f, 0.875f, "",
               "T"},
              "Remember last numbers used"),
        // The checkbox takes the caption's words; the caption reads as the captions above it.
        Named(Caption(RecallNumbersCaptionId, 15.75f, 14, 18.25f, "Remember last numbers used"),
              "Remember last numbers used:"),
        Caption(JackpotSuffixId, 37, 11.25f, 7.75f, ",000,000.00", "IL"),
        Named(PageFrame(OptionsFrameId), "Options page frame"),
    };
}
