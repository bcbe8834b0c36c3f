// The window's texts as drawn: a label and the box or figure it names read on one line, and
// every caption and every figure a run can reach shows whole. Each page is rendered and the ink
// of the texts is found on it; a pair on one line holds the same digits on both sides, so that
// only where the text sits can differ.

#include "kit/ez.h"
#include "support/gui_test.h"
#include "window/main_window.h"

#include <QImage>
#include <QLabel>
#include <QTransform>
#include <QWidget>

#include <string>
#include <vector>

namespace {

struct Pair {
    int layer;
    int label;
    int named; // the edit box or value label the label stands beside
};

std::vector<Pair> PairsOnOneLine() {
    std::vector<Pair> pairs;
    for (int r = 0; r < 10; ++r)
        pairs.push_back({1, 480 + 5 * r, 105 + 35 * r});
    pairs.insert(pairs.end(), {{1, 465, 455}, {1, 470, 460}});
    pairs.insert(
        pairs.end(),
        {{2, 555, 545}, {2, 560, 550}, {2, 680, 660}, {2, 685, 665}, {2, 690, 670}, {2, 565, 675}});
    for (int j = 0; j < 4; ++j) {
        pairs.push_back({2, 570 + 5 * j, 610 + 5 * j});
        pairs.push_back({2, 590 + 5 * j, 630 + 5 * j});
    }
    for (int k = 0; k < 7; ++k)
        pairs.push_back({3, 715 + 5 * k, 755 + 5 * k});
    pairs.insert(pairs.end(), {{3, 800, 780}, {3, 750, 785}});
    return pairs;
}

struct InkRows {
    int top = -1;
    int bottom = -1;
};

// Rows of `area` holding text ink: pixels far darker than the skin's light body and the boxes'
// white faces, and than the boxes' grey frames, which `area` leaves out.
InkRows InkRowsOf(const QImage& page, QRect area) {
    InkRows rows;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(page.pixel(x, y)) < 100) {
                if (rows.top < 0) rows.top = y;
                rows.bottom = y;
                break;
            }
    return rows;
}

void IgnoreEvents(const std::string&, int, int, int&, int&) {}

void Design(const std::string& form) {
    if (form == "QV") DesignMainWindow();
}

// With Wine's Tahoma, and with the desktop's own face that stands in when a face is missing.
class TextsOnOneLine : public qvtest::GuiTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        UseCallbacks(IgnoreEvents, Design);
        // As the program sets the kit up before it creates the window.
        EZ_DEFCHARSIZEA(8, 16);
        EZ_DEFFONT(6, GetParam(), 8, "L+V");
        EZ_DEFFONT(7, GetParam(), 8, "BV");
        CreateMainWindow();
        form = qvtest::FindForm("QV");
        ASSERT_NE(form, nullptr);
    }

    QRect PlaceOf(int id) {
        QWidget* control = qvtest::FindControl("QV", id);
        return QRect(control->mapTo(form, QPoint(0, 0)), control->size());
    }

    QWidget* form = nullptr;
};

TEST_P(TextsOnOneLine, EveryLabelSharesItsBaselineWithWhatItNames) {
    for (const Pair& pair : PairsOnOneLine()) {
        EZ_SETTEXT("QV", pair.label, "10");
        EZ_SETTEXT("QV", pair.named, "10");
    }
    for (int layer : {1, 2, 3}) {
        EZ_DISPLAYLAYER("QV", layer, 32);
        const QImage page = form->grab().toImage();
        for (const Pair& pair : PairsOnOneLine()) {
            if (pair.layer != layer) continue;
            SCOPED_TRACE("label " + std::to_string(pair.label) + " beside " +
                         std::to_string(pair.named));
            const InkRows label = InkRowsOf(page, PlaceOf(pair.label));
            const InkRows named = InkRowsOf(page, PlaceOf(pair.named).adjusted(3, 3, -3, -3));
            ASSERT_GE(label.top, 0);
            ASSERT_GE(named.top, 0);
            EXPECT_NEAR(label.bottom, named.bottom, 1)
                << "label top " << label.top << ", beside it " << named.top;
        }
    }
}

struct WidestFigure {
    int layer;
    int label;
    std::string text;
};

// What each value label can come to in the longest run at a cost of $1,000 a game: 20,000,000
// weeks of 7 draws for 10 games; the cost line with that cost; the bank line's longest words.
// The money labels and the cost line hold whole even the largest sum Money can store.
std::vector<WidestFigure> WidestFigures() {
    const std::string longestRun = "$1,400,000,000,000.00";
    const std::string largestMoney = "$92,233,720,368,547,758.07";
    std::vector<WidestFigure> figures{
        {2, 545, "140,000,000"},
        {2, 550, "384,615.4"},
        {2, 675, "$999,999 million"},
        {2, 675, "$9,223 quadrillion"},
        {2, 690, "For every $1,000.00 you spent, you got back:"},
        {2, 690, "For every " + largestMoney + " you spent, you got back:"}};
    for (int j = 0; j < 4; ++j)
        figures.push_back({2, 610 + 5 * j, "1,400,000,000"});
    for (int id : {630, 635, 640, 645, 650, 655, 660, 665, 670})
        for (const std::string& money : {longestRun, largestMoney})
            figures.push_back({2, id, money});
    return figures;
}

// Columns of `area` holding text ink, as InkRowsOf finds rows.
InkRows InkColumnsOf(const QImage& page, QRect area) {
    return InkRowsOf(page.transformed(QTransform(0, 1, 1, 0, 0, 0)),
                     QRect(area.top(), area.left(), area.height(), area.width()));
}

// Every caption and title as the window is created, and every value label at the widest figure
// it can reach.
std::vector<WidestFigure> TextsAtTheirWidest() {
    std::vector<WidestFigure> texts;
    const std::pair<int, int> layers[] = {{1, 535}, {2, 705}, {3, 805}};
    int layer = 0;
    for (int id = 450; id <= 805; id += 5) {
        while (id > layers[layer].second)
            ++layer;
        if (qobject_cast<QLabel*>(qvtest::FindControl("QV", id)))
            texts.push_back({layers[layer].first, id, EZ_GETTEXT("QV", id)});
    }
    for (const WidestFigure& figure : WidestFigures())
        texts.push_back(figure);
    return texts;
}

TEST_P(TextsOnOneLine, EveryTextShowsWhole) {
    for (const WidestFigure& figure : TextsAtTheirWidest()) {
        SCOPED_TRACE("label " + std::to_string(figure.label) + " showing " + figure.text);
        EZ_DISPLAYLAYER("QV", figure.layer, 32);
        EZ_SETTEXT("QV", figure.label, figure.text);
        const QRect place = PlaceOf(figure.label);
        const InkRows columns = InkColumnsOf(form->grab().toImage(), place);
        ASSERT_GE(columns.top, 0);
        // A text cut at the label's edge has ink in its last column (a centred one in both).
        EXPECT_LT(columns.bottom, place.right());
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, TextsOnOneLine, testing::Values("Tahoma", "NoSuchFace"));

} // namespace
