#pragma once
// The control IDs and layers of the main window "QV". Every ID from 100 to 845 in steps of 5
// names exactly one control; the design creates them in ascending order. The option boxes'
// IDs are those their fields carry, and the grid's size is the core's.

#include "core/game_grid.h"
#include "core/option_fields.h"

inline constexpr const char* MainFormName = "QV";

inline constexpr int CommonLayer = 0; // always shown
inline constexpr int GamesLayer = 1;
inline constexpr int ResultsLayer = 2;
inline constexpr int OptionsLayer = 3;

inline constexpr int FirstControlId = 100;
inline constexpr int LastControlId = 845;
inline constexpr int ControlIdStep = 5;

// The game grid: row 0..9 (games 1 to 10), number box k = 0..5. A row's IDs are its Quick Pick
// checkbox, then its six boxes; GameRowOf and NumberBoxPlace read them back.
inline constexpr int GameRowIdSpan = (1 + kRowCells) * ControlIdStep;
constexpr int QuickPickCheckboxId(int row) {
    return 100 + GameRowIdSpan * row;
}
constexpr int NumberBoxId(int row, int k) {
    return QuickPickCheckboxId(row) + ControlIdStep * (k + 1);
}
constexpr int GameRowOf(int id) {
    return (id - QuickPickCheckboxId(0)) / GameRowIdSpan;
}
constexpr int NumberBoxPlace(int boxId) {
    return (boxId - QuickPickCheckboxId(GameRowOf(boxId))) / ControlIdStep - 1;
}
constexpr int GameNumberLabelId(int game) {
    return 475 + 5 * game;
} // game 1..10

// Games layer.
inline constexpr int GamesTitleId = 450;
inline constexpr int WeeksBoxId = static_cast<int>(OptionField::WeeksToPlay);
inline constexpr int StopOnBoxId = static_cast<int>(OptionField::StopOn);
inline constexpr int WeeksCaptionId = 465;
inline constexpr int StopOnCaptionId = 470;
inline constexpr int HintLineId = 475;
inline constexpr int LeftQuickPickHeadId = 530;
inline constexpr int RightQuickPickHeadId = 535;

// Results layer; the match lines are for n = 3..6 numbers matched.
inline constexpr int ResultsTitleId = 540;
inline constexpr int DrawCountLabelId = 545;
inline constexpr int YearsLabelId = 550;
inline constexpr int DrawCountCaptionId = 555;
inline constexpr int YearsCaptionId = 560;
inline constexpr int BankValueCaptionId = 565;
constexpr int MatchCaptionId(int n) {
    return 570 + 5 * (n - 3);
}
constexpr int TimesToWinCaptionId(int n) {
    return 590 + 5 * (n - 3);
}
constexpr int MatchCountLabelId(int n) {
    return 610 + 5 * (n - 3);
}
constexpr int MatchMoneyLabelId(int n) {
    return 630 + 5 * (n - 3);
}
inline constexpr int FavoritesWonLabelId = 650;
inline constexpr int QuickPicksWonLabelId = 655;
inline constexpr int TotalWonLabelId = 660;
inline constexpr int TotalSpentLabelId = 665;
inline constexpr int ReturnPerDollarLabelId = 670;
inline constexpr int BankValueLabelId = 675;
inline constexpr int TotalWonCaptionId = 680;
inline constexpr int TotalSpentCaptionId = 685;
inline constexpr int ReturnPerDollarCaptionId = 690; // the cost line, rewritten by each run
inline constexpr int FavoritesWonHeadId = 695;
inline constexpr int QuickPicksWonHeadId = 700;
inline constexpr int ResultsFrameId = 705;

// Options layer.
inline constexpr int OptionsTitleId = 710;
inline constexpr int LowNumberCaptionId = 715;
inline constexpr int HighNumberCaptionId = 720;
inline constexpr int DrawsPerWeekCaptionId = 725;
inline constexpr int NumbersDrawnCaptionId = 730;
inline constexpr int CostToPlayCaptionId = 735;
inline constexpr int JackpotStartCaptionId = 740;
inline constexpr int BankInterestCaptionId = 745;
inline constexpr int PercentSuffixId = 750;
inline constexpr int LowNumberBoxId = static_cast<int>(OptionField::LowNumber);
inline constexpr int HighNumberBoxId = static_cast<int>(OptionField::HighNumber);
inline constexpr int DrawsPerWeekBoxId = static_cast<int>(OptionField::DrawsPerWeek);
inline constexpr int NumbersDrawnBoxId = static_cast<int>(OptionField::NumbersDrawn);
inline constexpr int CostToPlayBoxId = static_cast<int>(OptionField::CostToPlay);
inline constexpr int JackpotStartBoxId = static_cast<int>(OptionField::JackpotStart);
inline constexpr int BankInterestBoxId = static_cast<int>(OptionField::BankInterest);
inline constexpr int RecallNumbersCheckboxId = 790;
inline constexpr int RecallNumbersCaptionId = 795;
inline constexpr int JackpotSuffixId = 800;
inline constexpr int OptionsFrameId = 805;

// Common controls (layer 0).
inline constexpr int StartStopButtonId = 810;
inline constexpr int GamesButtonId = 815;
inline constexpr int ResultsButtonId = 820;
inline constexpr int OptionsButtonId = 825;
inline constexpr int HelpButtonId = 830;
inline constexpr int MinimizeHotSpotId = 835;
inline constexpr int CloseHotSpotId = 840;
inline constexpr int VersionLineId = 845;
