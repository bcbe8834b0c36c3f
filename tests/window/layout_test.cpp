// The main window as the design leaves it: every control where it belongs, with its text, font,
// tab order and tooltip, and nothing else. Positions are the pixels of the window's drawing,
// checked against the cells the design gives the kit.

#include "kit/ez.h"
#include "support/gui_test.h"
#include "window/control_ids.h"
#include "window/event_router.h"
#include "window/main_window.h"
#include "window/window_state.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

enum class Kind { Checkbox, Edit, Label, Frame, Button, HotSpot };
enum class Font { Plain, Figures, Title, Version }; // font 6, font 7, Tahoma 11 bold, Tahoma 8

struct Expected {
    int id;
    int layer;
    Kind kind;
    int x, y, w, h;
    std::string text;
    Font font = Font::Plain;
    std::string property = "";
};

std::vector<Expected> GamesLayer() {
    std::vector<Expected> rows;
    for (int r = 0; r < 10; ++r) {
        int b = r / 5, i = r % 5;
        rows.push_back({100 + 35 * r, 1, Kind::Checkbox, 50 + 218 * b, 76 + 26 * i, 16, 16, ""});
        for (int k = 0; k < 6; ++k)
            rows.push_back({105 + 35 * r + 5 * k, 1, Kind::Edit, 70 + 218 * b + 26 * k, 74 + 26 * i,
                            24, 20, "", Font::Plain, "CN"});
    }
    rows.push_back({450, 1, Kind::Label, 194, 42, 104, 18, "Games", Font::Title, "C"});
    rows.push_back({455, 1, Kind::Edit, 238, 210, 68, 18, ""});
    rows.push_back({460, 1, Kind::Edit, 398, 210, 22, 20, "", Font::Plain, "N1"});
    rows.push_back({465, 1, Kind::Label, 66, 212, 168, 14, "Weeks to Play (1 to 20,000,000):"});
    rows.push_back({470, 1, Kind::Label, 314, 212, 80, 14, "Stop on Match:"});
    rows.push_back({475, 1, Kind::Label, 72, 232, 348, 16,
                    "F2 - Auto-Generate Games  F3 - Clear Games  F4 - Start", Font::Figures, "C"});
    for (int n = 1; n <= 10; ++n) {
        int b = (n - 1) / 5, i = (n - 1) % 5;
        rows.push_back({475 + 5 * n, 1, Kind::Label, 28 + 218 * b, 76 + 26 * i, 18, 14,
                        std::to_string(n), Font::Plain, "C"});
    }
    rows.push_back({530, 1, Kind::Label, 49, 58, 18, 14, "QP", Font::Plain, "C"});
    rows.push_back({535, 1, Kind::Label, 267, 58, 18, 14, "QP", Font::Plain, "C"});
    return rows;
}

std::vector<Expected> ResultsLayer() {
    std::vector<Expected> rows{
        {540, 2, Kind::Label, 194, 42, 104, 18, "Results", Font::Title, "C"},
        {545, 2, Kind::Label, 150, 66, 84, 16, "0", Font::Figures},
        {550, 2, Kind::Label, 330, 66, 58, 16, "0", Font::Figures},
        {555, 2, Kind::Label, 72, 66, 76, 14, "Current Game:"},
        {560, 2, Kind::Label, 258, 66, 72, 14, "Time in Years:"},
        {565, 2, Kind::Label, 54, 222, 268, 14,
         "Your lotto money in a bank account would have paid:"},
    };
    for (int j = 0; j < 4; ++j)
        rows.push_back({570 + 5 * j, 2, Kind::Label, 48, 84 + 18 * j, 126, 14,
                        "You matched " + std::to_string(j + 3) + " numbers:"});
    for (int j = 0; j < 4; ++j)
        rows.push_back({590 + 5 * j, 2, Kind::Label, 262, 84 + 18 * j, 60, 14, "times to win"});
    for (int j = 0; j < 4; ++j)
        rows.push_back({610 + 5 * j, 2, Kind::Label, 178, 84 + 18 * j, 84, 16, "0", Font::Figures});
    for (int j = 0; j < 4; ++j)
        rows.push_back(
            {630 + 5 * j, 2, Kind::Label, 326, 84 + 18 * j, 104, 16, "$0.00", Font::Figures});
    std::vector<Expected> rest{
        {650, 2, Kind::Label, 44, 170, 104, 16, "$0.00", Font::Figures},
        {655, 2, Kind::Label, 170, 170, 104, 16, "$0.00", Font::Figures},
        {660, 2, Kind::Label, 326, 170, 104, 16, "$0.00", Font::Figures},
        {665, 2, Kind::Label, 326, 190, 104, 16, "$0.00", Font::Figures},
        {670, 2, Kind::Label, 326, 206, 104, 16, "$0.00", Font::Figures},
        {675, 2, Kind::Label, 326, 222, 104, 16, "$0.00", Font::Figures},
        {680, 2, Kind::Label, 290, 170, 32, 14, "Total:"},
        {685, 2, Kind::Label, 224, 190, 98, 14, "Total Dollars Spent:"},
        {690, 2, Kind::Label, 106, 206, 216, 14, "For every $0.00 you spent, you got back:"},
        {695, 2, Kind::Label, 35, 156, 122, 14, "Your Favorites Won", Font::Plain, "C"},
        {700, 2, Kind::Label, 161, 156, 122, 14, "Quick Picks Won", Font::Plain, "C"},
        {705, 2, Kind::Frame, 26, 56, 432, 188, ""},
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

std::vector<Expected> OptionsLayer() {
    return {
        {710, 3, Kind::Label, 194, 42, 104, 18, "Options", Font::Title, "C"},
        {715, 3, Kind::Label, 154, 70, 118, 14, "Lowest number drawn:"},
        {720, 3, Kind::Label, 154, 92, 118, 14, "Highest number drawn:"},
        {725, 3, Kind::Label, 150, 114, 122, 14, "Number draws per week:"},
        {730, 3, Kind::Label, 136, 136, 136, 14, "Numbers selected per draw:"},
        {735, 3, Kind::Label, 154, 158, 118, 14, "Cost to play one game:"},
        {740, 3, Kind::Label, 92, 180, 180, 14, "Starting jackpot amount (in millions):"},
        {745, 3, Kind::Label, 140, 202, 132, 14, "Bank account interest rate:"},
        {750, 3, Kind::Label, 316, 202, 42, 14, "percent"},
        {755, 3, Kind::Edit, 276, 68, 28, 20, "", Font::Plain, "N"},
        {760, 3, Kind::Edit, 276, 90, 28, 20, "", Font::Plain, "N2"},
        {765, 3, Kind::Edit, 276, 112, 28, 20, "", Font::Plain, "N1"},
        {770, 3, Kind::Edit, 276, 134, 28, 20, "", Font::Plain, "N1"},
        {775, 3, Kind::Edit, 276, 156, 40, 20, "$1.00"},
        {780, 3, Kind::Edit, 276, 178, 20, 20, "3", Font::Plain, "CN1"},
        {785, 3, Kind::Edit, 276, 200, 36, 20, "2.0", Font::Plain, "4"},
        {790, 3, Kind::Checkbox, 276, 223, 14, 14, ""},
        {795, 3, Kind::Label, 126, 224, 146, 14, "Remember last numbers used"},
        {800, 3, Kind::Label, 296, 180, 62, 14, ",000,000.00"},
        {805, 3, Kind::Frame, 26, 56, 432, 188, ""},
    };
}

std::vector<Expected> CommonControls() {
    return {
        {810, 0, Kind::Button, 264, 18, 48, 20, "Start"},
        {815, 0, Kind::Button, 312, 18, 48, 20, "Games"},
        {820, 0, Kind::Button, 360, 18, 48, 20, "Results"},
        {825, 0, Kind::Button, 408, 18, 48, 20, "Options"},
        {830, 0, Kind::Button, 456, 18, 26, 20, "?"},
        {835, 0, Kind::HotSpot, 456, 4, 12, 12, ""},
        {840, 0, Kind::HotSpot, 470, 4, 12, 12, ""},
        {845, 0, Kind::Label, 78, 34, 92, 14, "", Font::Version, "C"},
    };
}

std::vector<Expected> AllControls() {
    std::vector<Expected> all;
    for (auto part : {GamesLayer(), ResultsLayer(), OptionsLayer(), CommonControls()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::string QuickPickTip = "Check to make this game a Quick Pick";
const std::map<int, std::string> Tooltips{{100, QuickPickTip},
                                          {135, QuickPickTip},
                                          {170, QuickPickTip},
                                          {205, QuickPickTip},
                                          {240, QuickPickTip},
                                          {275, QuickPickTip},
                                          {310, QuickPickTip},
                                          {345, QuickPickTip},
                                          {380, QuickPickTip},
                                          {415, QuickPickTip},
                                          {810, "Start the simulation"},
                                          {815, "Set game numbers and duration"},
                                          {820, "Examine simulation results"},
                                          {825, "Set simulation options"},
                                          {830, "Quorvane 2 Help"},
                                          {835, "Minimize"},
                                          {840, "Close"}};

std::set<int> tooltipRequests;

// Only tooltip requests reach the window's handlers, so the window keeps its texts at creation.
void RecordEvent(const std::string& form, int id, int code, int& value, int& cancel) {
    if (form != MainFormName || code != EZCode::TooltipRequest) return;
    tooltipRequests.insert(id);
    WindowState state;
    RouteMainWindowEvent(state, id, code, value, cancel);
}

void Design(const std::string& form) {
    if (form == MainFormName) DesignMainWindow();
}

class MainWindowLayout : public qvtest::GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseCallbacks(RecordEvent, Design);
        CreateMainWindow();
        form = qvtest::FindForm(MainFormName);
        ASSERT_NE(form, nullptr);
    }

    QWidget* Control(int id) { return qvtest::FindControl(MainFormName, id); }

    void ExpectOnlyLayerShown(int layer) {
        for (const Expected& e : AllControls()) {
            bool shown = e.layer == 0 || e.layer == layer;
            EXPECT_EQ(Control(e.id)->isVisibleTo(form), shown) << "control " << e.id;
        }
    }

    // The controls the Tab key visits from `start` until it comes back to it.
    std::vector<int> TabCycle(int start) {
        qvtest::Focus(MainFormName, start);
        std::vector<int> visited{EZ_GETFOCUSID()};
        for (int step = 0; step < 200; ++step) {
            qvtest::PressKey(MainFormName, Qt::Key_Tab);
            if (EZ_GETFOCUSID() == start) break;
            visited.push_back(EZ_GETFOCUSID());
        }
        return visited;
    }

    QWidget* form = nullptr;
};

TEST_F(MainWindowLayout, WindowIsTheFramelessSkinOfItsPictureSize) {
    EXPECT_EQ(form->windowTitle(), "Quorvane 2");
    EXPECT_EQ(form->size(), QSize(486, 274));
    EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The outline follows the skin: its rounded corners are cut, its face is not.
    EXPECT_FALSE(form->mask().isEmpty());
    EXPECT_FALSE(form->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(form->mask().contains(QPoint(243, 137)));
    EXPECT_TRUE(form->mask().contains(QPoint(0, 273)));
}

TEST_F(MainWindowLayout, EveryIdFrom100To845NamesExactlyOneControlCreatedInIdOrder) {
    std::vector<int> created;
    for (QObject* child : form->children()) {
        QString name = child->objectName();
        if (name.startsWith("QV:")) created.push_back(name.mid(3).toInt());
    }
    std::vector<int> expected;
    for (int id = 100; id <= 845; id += 5)
        expected.push_back(id);
    EXPECT_EQ(created, expected);
}

TEST_F(MainWindowLayout, EachControlHasItsKindPlaceTextAndFont) {
    const std::map<Font, std::pair<int, bool>> fonts{{Font::Plain, {11, false}},
                                                     {Font::Figures, {11, true}},
                                                     {Font::Title, {15, true}},
                                                     {Font::Version, {11, false}}};
    for (const Expected& e : AllControls()) {
        SCOPED_TRACE("control " + std::to_string(e.id));
        QWidget* w = Control(e.id);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QRect(w->mapTo(form, QPoint(0, 0)), w->size()), QRect(e.x, e.y, e.w, e.h));
        EXPECT_EQ(EZ_GETTEXT(MainFormName, e.id), e.text);
        EXPECT_EQ(w->font().family(), "Tahoma");
        EXPECT_EQ(w->font().pixelSize(), fonts.at(e.font).first);
        EXPECT_EQ(w->font().bold(), fonts.at(e.font).second);
        switch (e.kind) {
        case Kind::Checkbox: EXPECT_NE(qobject_cast<QCheckBox*>(w), nullptr); break;
        case Kind::Frame: EXPECT_NE(qobject_cast<QGroupBox*>(w), nullptr); break;
        case Kind::Label: EXPECT_NE(qobject_cast<QLabel*>(w), nullptr); break;
        case Kind::Edit: EXPECT_NE(qobject_cast<QLineEdit*>(w), nullptr); break;
        case Kind::Button:
            // Clipped to the rounded outline its painting draws.
            EXPECT_FALSE(w->mask().isEmpty());
            break;
        case Kind::HotSpot: break;
        }
    }
}

// Centred texts, digits-only boxes and length limits, as each control's property asks.
TEST_F(MainWindowLayout, PropertiesCentreLimitAndFilterAsAsked) {
    for (const Expected& e : AllControls()) {
        SCOPED_TRACE("control " + std::to_string(e.id));
        bool centred = e.property.find('C') != std::string::npos;
        if (auto* label = qobject_cast<QLabel*>(Control(e.id))) {
            EXPECT_EQ(label->alignment().testFlag(Qt::AlignHCenter), centred);
        }
        auto* edit = qobject_cast<QLineEdit*>(Control(e.id));
        if (!edit) continue;
        EXPECT_EQ(edit->alignment().testFlag(Qt::AlignHCenter), centred);

        // Typing: letters refused where "N" asks for digits, and no more than "[n]" characters.
        bool digitsOnly = e.property.find('N') != std::string::npos;
        size_t digit = e.property.find_first_of("0123456789");
        std::string typed = digitsOnly ? "1245678" : "12a45678";
        if (digit != std::string::npos) typed.resize(e.property[digit] - '0');
        EZ_DISPLAYLAYER(MainFormName, e.layer, 32);
        edit->clear();
        QTest::keyClicks(edit, "12a45678");
        EXPECT_EQ(edit->text().toStdString(), typed);

        // The limit stops typing only: what the program writes stays whole.
        EZ_SETTEXT(MainFormName, e.id, "123456");
        EXPECT_EQ(edit->text().toStdString(), "123456");
    }
}

TEST_F(MainWindowLayout, VersionLineIsWhiteOnTheBanner) {
    EXPECT_EQ(Control(845)->palette().color(QPalette::WindowText), QColor(Qt::white));
}

TEST_F(MainWindowLayout, OnlyTheGamesLayerAndTheCommonControlsShowAtStart) {
    ExpectOnlyLayerShown(1);
}

TEST_F(MainWindowLayout, ShowingALayerHidesTheOtherTwo) {
    for (int layer : {2, 3, 1}) {
        SCOPED_TRACE("layer " + std::to_string(layer));
        EZ_DISPLAYLAYER(MainFormName, layer, 32);
        ExpectOnlyLayerShown(layer);
    }
}

TEST_F(MainWindowLayout, TabLeadsThroughTheGamesThenTheRunLengthThenTheButtons) {
    std::vector<int> expected;
    for (int r = 0; r < 10; ++r)
        for (int k = 0; k <= 6; ++k)
            expected.push_back(100 + 35 * r + 5 * k);
    for (int id : {455, 460, 810, 815, 820, 825, 830})
        expected.push_back(id);
    EXPECT_EQ(TabCycle(100), expected);
}

TEST_F(MainWindowLayout, TabOrderOfTheOptionsAndResultsLayers) {
    EZ_DISPLAYLAYER(MainFormName, 3, 32);
    EXPECT_EQ(TabCycle(755),
              (std::vector<int>{755, 760, 765, 770, 775, 780, 785, 790, 810, 815, 820, 825, 830}));
    EZ_DISPLAYLAYER(MainFormName, 2, 32);
    EXPECT_EQ(TabCycle(810), (std::vector<int>{810, 815, 820, 825, 830}));
}

// Pointing at every control asks the program for a tooltip only at the registered ones, which
// answer with their texts.
TEST_F(MainWindowLayout, ExactlyTheSeventeenRegisteredControlsShowTheirTooltips) {
    tooltipRequests.clear();
    std::map<int, std::string> shown;
    for (int layer : {1, 2, 3}) {
        EZ_DISPLAYLAYER(MainFormName, layer, 32);
        for (const Expected& e : AllControls()) {
            QWidget* w = Control(e.id);
            if (!w->isVisibleTo(form)) continue;
            // A stale text from the control before would hide a missing answer.
            QToolTip::showText(w->mapToGlobal(QPoint(2, 2)), "(no answer)", w);
            const size_t asked = tooltipRequests.size();
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), w->mapToGlobal(QPoint(2, 2)));
            QApplication::sendEvent(w, &help);
            if (tooltipRequests.size() > asked) shown[e.id] = QToolTip::text().toStdString();
        }
    }
    std::set<int> registered;
    for (const auto& [id, text] : Tooltips)
        registered.insert(id);
    EXPECT_EQ(tooltipRequests, registered);
    EXPECT_EQ(shown, Tooltips);
}

} // namespace
