#include "kit_test.h"

#include "kit/ez.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace kittest {
namespace {

class ControlsTest : public KitTest {
protected:
    void Load(Design design) {
        OnDesign(std::move(design));
        EZ_FORM("F", "", "F", 0, 0, 40, 20, "");
    }
};

TEST_F(ControlsTest, EditBoxLettersShapeWhatCanBeTyped) {
    struct Case {
        const char* property;
        const char* typed;
        const char* kept;
        Qt::Alignment alignment;
    };
    const Case cases[] = {
        {"CENST", "1a2", "12", Qt::AlignHCenter},
        {"ENST[1]", "45", "4", Qt::AlignLeft},
        {"EST", "20,000,000", "20,000,000", Qt::AlignLeft},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.property);
        const std::string property = each.property;
        Load([&](const std::string&) { EZ_TEXT(6, 1, 1, 10, 1.25, "", property); });
        qvtest::TypeText("F", 6, each.typed);
        EXPECT_EQ(EZ_GETTEXT("F", 6), each.kept);
        auto* edit = qobject_cast<QLineEdit*>(qvtest::FindControl("F", 6));
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->alignment() & each.alignment);
        EZ_UNLOADFORM("F");
    }
}

TEST_F(ControlsTest, WritingABoxReportsTheChangeBeforeTheWriteReturns) {
    Load([](const std::string&) { EZ_TEXT(6, 1, 1, 10, 1.25, "", "EST"); });
    std::string seenDuringChange;
    OnEvent([&](const Event& event, int&) {
        if (event.code == EZCode::TextChanged) seenDuringChange = EZ_GETTEXT("F", 6);
    });
    EZ_SETTEXT("F", 6, "2,964");
    EXPECT_EQ(seenDuringChange, "2,964");
    EXPECT_EQ(Events(EZCode::TextChanged).size(), 1u);
    qvtest::TypeText("F", 6, "1");
    EXPECT_EQ(Events(EZCode::TextChanged).size(), 2u);
    EXPECT_EQ(seenDuringChange, "2,9641");
}

TEST_F(ControlsTest, LabelsBreakLinesAtBarsAndTransparentOnesPaintNoBackground) {
    Load([](const std::string&) {
        EZ_COLOR(0, 15);
        EZ_LABEL(5, 1, 1, 20, 2, "one|two", "C");
        EZ_LABEL(6, 1, 4, 20, 1, "see through", "CI");
    });
    auto* label = qobject_cast<QLabel*>(qvtest::FindControl("F", 5));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "one\ntwo");
    EXPECT_EQ(EZ_GETTEXT("F", 5), "one|two");
    EXPECT_TRUE(label->autoFillBackground());
    EXPECT_FALSE(qvtest::FindControl("F", 6)->autoFillBackground());
}

TEST_F(ControlsTest, CheckBoxesReportClicksByPointerAndSpaceButNotWhenWritten) {
    Load([](const std::string&) { EZ_CHECKBOX(100, 1, 1, 2, 1, "", "T"); });
    qvtest::Click("F", 100);
    EXPECT_EQ(EZ_GETCHECK("F", 100), 1);
    qvtest::Focus("F", 100);
    qvtest::PressKey("F", Qt::Key_Space);
    EXPECT_EQ(EZ_GETCHECK("F", 100), 0);
    EZ_SETCHECK("F", 100, 5);
    EXPECT_EQ(EZ_GETCHECK("F", 100), 1);
    std::vector<int> clicks;
    for (const Event& event : Events(EZCode::Click))
        clicks.push_back(event.id);
    EXPECT_EQ(clicks, (std::vector<int>{100, 100}));
}

TEST_F(ControlsTest, ALayerIsShownAloneBesideLayerZero) {
    Load([](const std::string&) {
        for (int layer : {1, 2, 3, 0}) {
            EZ_SETLAYER(layer);
            EZ_LABEL(100 + layer, 1, layer, 5, 1, "x", "");
        }
    });
    EZ_DISPLAYLAYER("F", 2, 32);
    for (int layer : {1, 2, 3, 0}) {
        SCOPED_TRACE(layer);
        EXPECT_EQ(EZ_ISCONTROL("F", 100 + layer, "V"), layer == 2 || layer == 0 ? 1 : 0);
    }
    EZ_SETTEXT("F", 103, "hidden controls keep their texts");
    EXPECT_EQ(EZ_GETTEXT("F", 103), "hidden controls keep their texts");
}

TEST_F(ControlsTest, EnablingAndTheEnabledQuery) {
    Load([](const std::string&) { EZ_ODBUTTON(810, 1, 1, 6, 1.25, "Start", "AT"); });
    EXPECT_NE(EZ_ISCONTROL("F", 810, "E"), 0);
    EZ_DISABLEC("F", 810);
    EXPECT_EQ(EZ_ISCONTROL("F", 810, "E"), 0);
    qvtest::Click("F", 810);
    EXPECT_TRUE(Events(EZCode::Click).empty());
    EZ_ENABLEC("F", 810);
    qvtest::Click("F", 810);
    EXPECT_EQ(Events(EZCode::Click).size(), 1u);
}

TEST_F(ControlsTest, ColoursFollowTheTableAndMinusOneRestoresTheDefault) {
    EZ_DEFCOLORL(36, 0xFEFCFC);
    EZ_DEFSYSTEMCOLOR(750, 15);
    Load([](const std::string&) { EZ_TEXT(6, 1, 1, 10, 1.25, "", "EST"); });
    QWidget* box = qvtest::FindControl("F", 6);
    const QColor normal = box->palette().color(QPalette::Base);
    EZ_SETCOLOR("F", 6, 0, 25);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xE1));
    EXPECT_EQ(box->palette().color(QPalette::Text), QColor(Qt::black));
    EZ_SETCOLOR("F", 6, 15, 36);
    EXPECT_EQ(box->palette().color(QPalette::Base), QColor(0xFC, 0xFC, 0xFE));
    EZ_SETCOLOR("F", 6, -1, -1);
    EXPECT_EQ(box->palette().color(QPalette::Base), normal);
    EZ_SETCOLOR("F", 6, 0, 750);
    EXPECT_EQ(box->palette().color(QPalette::Base), box->palette().color(QPalette::Button));
}

TEST_F(ControlsTest, ASecondControlWithTheSameIdIsNotMade) {
    Load([](const std::string&) {
        EZ_LABEL(5, 1, 1, 5, 1, "first", "");
        EZ_LABEL(5, 1, 2, 5, 1, "second", "");
    });
    EXPECT_EQ(EZ_GETTEXT("F", 5), "first");
    EXPECT_EQ(qvtest::FindForm("F")->findChildren<QLabel*>().size(), 1);
}

} // namespace
} // namespace kittest
