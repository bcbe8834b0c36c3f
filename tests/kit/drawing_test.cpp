#include "kit_test.h"

#include "kit/ez.h"
#include "kit/fonts.h"
#include "kit/form_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

namespace kittest {
namespace {

class DrawingTest : public KitTest {};

QColor PixelOf(QWidget* widget, QPoint at) {
    return widget->grab().toImage().pixelColor(at);
}

TEST_F(DrawingTest, OwnerDrawnButtonsArePaintedThroughTheirHandleDuringCode300) {
    OnDesign([](const std::string&) {
        EZ_ODBUTTON(810, 1, 1, 6, 1.25, "Start", "AT");
        EZ_SETREGION("F", 810, -2, 0);
    });
    int handleSeen = 0;
    OnEvent([&](const Event& event, int& value) {
        if (event.code == EZCode::OwnerDraw) {
            handleSeen = value;
            EZ_DRAW3DBUTTONRR("F", event.id, value, 12, 0, 6);
        }
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    QWidget* button = qvtest::FindControl("F", 810);
    EXPECT_EQ(PixelOf(button, {24, 6}), QColor(Qt::red)); // the face, in colour 12
    EXPECT_NE(handleSeen, 0);
    // The handle is spent once the paint is over.
    EZ_DRAW3DBUTTONRR("F", 810, handleSeen, 15, 0, 6);
    const QRegion region = button->mask();
    EXPECT_FALSE(region.contains(QPoint(0, 0)));
    EXPECT_TRUE(region.contains(QPoint(24, 10)));
    EXPECT_TRUE(region.contains(QPoint(24, 0)));
}

// The clipping region and the painting come from one outline: every pixel of the region that
// touches the outside is outline, in the corners too, so no white face shows beyond it.
TEST_F(DrawingTest, ARoundedButtonsOutlineRunsAlongTheEdgeOfItsRegion) {
    OnDesign([](const std::string&) {
        EZ_ODBUTTON(815, 1, 1, 6, 1.25, "Games", "AT");
        EZ_SETREGION("F", 815, -2, 0);
    });
    OnEvent([](const Event& event, int& value) {
        if (event.code == 300) EZ_DRAW3DBUTTONRR("F", event.id, value, 15, 0, 6);
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    QWidget* button = qvtest::FindControl("F", 815);
    const QImage drawn = button->grab().toImage();
    const QRegion region = button->mask();
    ASSERT_FALSE(region.contains(QPoint(0, 0)));
    int edgePixels = 0;
    for (int y = 0; y < button->height(); ++y)
        for (int x = 0; x < button->width(); ++x) {
            const QPoint at(x, y);
            const bool onEdge =
                region.contains(at) &&
                !(region.contains(at + QPoint(1, 0)) && region.contains(at - QPoint(1, 0)) &&
                  region.contains(at + QPoint(0, 1)) && region.contains(at - QPoint(0, 1)));
            if (!onEdge) continue;
            ++edgePixels;
            EXPECT_LT(qGray(drawn.pixel(at)), 100) << "face at " << x << "," << y;
        }
    EXPECT_GT(edgePixels, 2 * (button->width() + button->height()) - 20);
    EXPECT_EQ(drawn.pixelColor(3, 4), QColor(Qt::white)); // the face inside
}

// The dark outline's width in device pixels along a line from an edge of the image inwards.
int DarkRun(const QImage& image, QPoint from, QPoint step) {
    int run = 0;
    for (QPoint at = from; image.valid(at) && qGray(image.pixel(at)) < 100; at += step)
        ++run;
    return run;
}

// At a density of 1.5 one logical pixel covers one device pixel or two: the outline is drawn in
// device pixels instead, as wide on every side; at 2 it is two wide, as the window at scale 2.
TEST_F(DrawingTest, AButtonsOutlineIsAsWideOnEverySideAtAnyDensity) {
    OnDesign([](const std::string&) { EZ_ODBUTTON(815, 1, 1, 6, 1.25, "Games", "AT"); });
    OnEvent([](const Event& event, int& value) {
        if (event.code == EZCode::OwnerDraw) EZ_DRAW3DBUTTON("F", event.id, value, 15, 0, 6);
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    QWidget* button = qvtest::FindControl("F", 815);
    for (const auto& [density, width] : {std::pair{1.0, 1}, {1.5, 1}, {2.0, 2}}) {
        SCOPED_TRACE(density);
        QImage drawn(button->size() * density, QImage::Format_RGB32);
        drawn.setDevicePixelRatio(density);
        button->render(&drawn);
        const int midX = drawn.width() / 2, midY = drawn.height() / 2;
        EXPECT_EQ(DarkRun(drawn, {0, midY}, {1, 0}), width) << "left";
        EXPECT_EQ(DarkRun(drawn, {drawn.width() - 1, midY}, {-1, 0}), width) << "right";
        EXPECT_EQ(DarkRun(drawn, {midX, 0}, {0, 1}), width) << "top";
        EXPECT_EQ(DarkRun(drawn, {midX, drawn.height() - 1}, {0, -1}), width) << "bottom";
    }
}

// A face of blue on the outside colour, magenta, and its twin at twice the size.
TEST(FaceAtDensity, AFractionalDensityScalesTheTwinOnceWithNoOutsideColourShowing) {
    QImage face(10, 8, QImage::Format_RGB32);
    face.fill(QColor(255, 0, 255));
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 8; ++x)
            face.setPixelColor(x, y, QColor(40, 90, 200));
    const QImage doubled = face.scaled(face.size() * 2);
    EXPECT_EQ(kit::FaceAtDensity(face, doubled, 2), doubled) << "the twin as it is";
    const QImage scaled = kit::FaceAtDensity(face, doubled, 1.5);
    EXPECT_EQ(scaled.size(), QSize(15, 12));
    EXPECT_EQ(scaled.devicePixelRatio(), 1.5);
    // The outline of the face, (2,2)-(8,6), is (3,3)-(12,9) at 1.5; a pixel more each way for
    // the rounding of the window's mask.
    for (int y = 2; y < 10; ++y)
        for (int x = 2; x < 13; ++x) {
            const QColor pixel = scaled.pixelColor(x, y);
            EXPECT_FALSE(pixel.red() > pixel.green() + 60 && pixel.blue() > pixel.green() + 60)
                << "outside colour mixed in at " << x << "," << y;
        }
}

TEST_F(DrawingTest, TooltipsAreAskedForWhenWantedAndOnlyForRegisteredControls) {
    OnDesign([](const std::string&) {
        EZ_CHECKBOX(100, 1, 1, 2, 1, "", "T");
        EZ_ADDTOOLTIP("F", 100);
        EZ_TEXT(105, 4, 1, 3, 1.25, "", "CENST");
    });
    OnEvent([](const Event& event, int&) {
        if (event.code == EZCode::TooltipRequest)
            EZ_SETTOOLTIP("Check to make this game a Quick Pick");
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    for (int id : {100, 105}) {
        QWidget* control = qvtest::FindControl("F", id);
        QHelpEvent request(QEvent::ToolTip, QPoint(2, 2), control->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(control, &request);
    }
    ASSERT_EQ(Events(EZCode::TooltipRequest).size(), 1u);
    EXPECT_EQ(Events(EZCode::TooltipRequest).front().id, 100);
}

TEST_F(DrawingTest, AShapedFormIsFramelessPictureSizedAndOutlinedByThePicture) {
    QImage skin(40, 20, QImage::Format_RGB32);
    skin.fill(Qt::magenta);
    for (int y = 2; y < 18; ++y)
        for (int x = 2; x < 38; ++x)
            skin.setPixelColor(x, y, Qt::blue);
    ASSERT_TRUE(skin.save(QString::fromStdString(ProgramFolder() + "skin.bmp")));
    EZ_DEFIMAGEFOLDER("");
    const int picture = EZ_LOADPICTURE("skin.bmp");
    ASSERT_NE(picture, 0);
    EZ_SHAPEFORMTOPICTURE(picture, -1);
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 60.75f, 17.125f, "C");
    EZ_FREEIMAGE(picture);
    QWidget* form = qvtest::FindForm("QV");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->size(), QSize(40, 20));
    EXPECT_FALSE(form->mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(form->mask().contains(QPoint(20, 10)));
    EXPECT_EQ(PixelOf(form, {20, 10}), QColor(Qt::blue));
}

// Beside "skin.bmp", "skin@2x.bmp" is the same face drawn at twice the size: a dense screen
// shows it, pixel for pixel, and the window keeps its size and outline.
TEST_F(DrawingTest, ADenseScreenShowsTheFacesDoubleSizeTwin) {
    const auto save = [this](const char* name, QSize size, QColor face) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(face);
        picture.setPixelColor(0, 0, Qt::magenta);
        return picture.save(QString::fromStdString(ProgramFolder() + name));
    };
    ASSERT_TRUE(save("skin.bmp", {40, 20}, Qt::blue));
    ASSERT_TRUE(save("skin@2x.bmp", {80, 40}, Qt::green));
    EZ_DEFIMAGEFOLDER("");
    const int picture = EZ_LOADPICTURE("skin.bmp");
    EZ_SHAPEFORMTOPICTURE(picture, -1);
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 10, 5, "");
    EZ_FREEIMAGE(picture);
    QWidget* form = qvtest::FindForm("QV");
    EXPECT_EQ(form->size(), QSize(40, 20));
    EXPECT_FALSE(form->mask().contains(QPoint(0, 0)));
    EXPECT_EQ(PixelOf(form, {20, 10}), QColor(Qt::blue));
    QImage dense(80, 40, QImage::Format_RGB32);
    dense.setDevicePixelRatio(2);
    form->render(&dense);
    EXPECT_EQ(dense.pixelColor(41, 21), QColor(Qt::green));
}

TEST_F(DrawingTest, AMissingPictureGivesAnEmptyFaceAndNoCrash) {
    EZ_DEFIMAGEFOLDER("Images");
    const int picture = EZ_LOADPICTURE("$NO_SUCH_PICTURE");
    EXPECT_EQ(picture, 0);
    EXPECT_EQ(EZ_LOADPICTURE("nothing.bmp"), 0);
    float width = -1, height = -1;
    EZ_GETPICTURESIZE(picture, width, height);
    EXPECT_EQ(width, 0);
    EZ_SHAPEFORMTOPICTURE(picture, -1);
    EZ_FORM("QV", "", "Quorvane 2", 0, 0, 10, 5, "");
    QWidget* form = qvtest::FindForm("QV");
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->size(), QSize(80, 80));
    EXPECT_TRUE(form->mask().isEmpty());
}

TEST_F(DrawingTest, TextIsMeasuredInCellsWithTahomaAtWindowsSizes) {
    EZ_DEFFONT(10, "Tahoma", 10, "BV");
    EZ_DEFFONT(9, "NoSuchFace", 16, "L+SV");
    const QFontInfo tahoma(kit::NumberedFont(10));
    EXPECT_EQ(tahoma.family(), "Tahoma");
    EXPECT_EQ(tahoma.pixelSize(), 13);
    EXPECT_TRUE(tahoma.bold());
    EXPECT_EQ(QFontInfo(kit::NumberedFont(0)).pixelSize(), 11);
    EXPECT_FALSE(QFontInfo(kit::NumberedFont(9)).family().isEmpty());
    float width = 0, height = 0, pixels = 0, pixelHeight = 0;
    EZ_GETTEXTSIZE(10, "Please try again", width, height, 1);
    EZ_GETTEXTSIZE(10, "Please try again", pixels, pixelHeight, 0);
    EXPECT_FLOAT_EQ(width, pixels / 8);
    EXPECT_FLOAT_EQ(height, pixelHeight / 16);
    EXPECT_GT(width, 10.0f);
    EXPECT_LT(width, 15.0f);
    float empty = -1;
    EZ_GETTEXTSIZE(10, "", empty, height, 1);
    EXPECT_EQ(empty, 0);
}

// "$1,000.00" is wider than a 40-pixel box: the box shows "$1,00", never "000.00", once the
// program has written it and once the user has typed it and moved on.
TEST_F(DrawingTest, ABoxWithATextWiderThanItselfShowsItsBeginning) {
    OnDesign([](const std::string&) {
        EZ_TEXT(775, 1, 1, 5, 1.25, "", "EST");
        EZ_TEXT(780, 1, 3, 5, 1.25, "", "EST");
    });
    EZ_FORM("F", "", "F", 0, 0, 20, 10, "");
    auto* box = qobject_cast<QLineEdit*>(qvtest::FindControl("F", 775));
    ASSERT_NE(box, nullptr);
    ASSERT_GT(box->fontMetrics().horizontalAdvance("$1,000.00"), box->width());
    EZ_SETTEXT("F", 775, "$1,000.00");
    EXPECT_EQ(box->cursorPosition(), 0);
    qvtest::TypeText("F", 775, "0000");
    EXPECT_GT(box->cursorPosition(), 0); // while typing, the end stays in sight
    qvtest::Focus("F", 780);
    EXPECT_EQ(box->cursorPosition(), 0);
}

// The darkness of a text drawn black on white: the sum over its pixels of how far each is from
// white.
long InkOf(const QFont& font, const QString& text) {
    QImage canvas(200, 40, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setFont(font);
    painter.drawText(4, 28, text);
    painter.end();
    long ink = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            ink += 255 - qGray(canvas.pixel(x, y));
    return ink;
}

// Bold must read as bold beside the regular captions, at the sizes the window uses, and stay
// within a few pixels of the regular width so every text keeps fitting its control.
TEST_F(DrawingTest, BoldIsHeavierThanRegularAndKeepsItsWidth) {
    const QString text = "$66,588,680,000.00 Games";
    for (float points : {8.0f, 10.0f, 11.0f}) { // captions and figures, message texts, titles
        SCOPED_TRACE(points);
        const QFont regular = kit::MakeFont("Tahoma", points, "L+V");
        const QFont bold = kit::MakeFont("Tahoma", points, "BV");
        EXPECT_GT(InkOf(bold, text), InkOf(regular, text) * 5 / 4);
        EXPECT_LE(QFontMetricsF(bold).horizontalAdvance(text),
                  QFontMetricsF(regular).horizontalAdvance(text) * 1.05);
    }
}

} // namespace
} // namespace kittest
