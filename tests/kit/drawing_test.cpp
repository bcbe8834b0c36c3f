#include "kit_test.h"

#include "kit/ez.h"
#include "kit/fonts.h"

#include <QApplication>
#include <QFontInfo>
#include <QHelpEvent>
#include <QImage>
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

} // namespace
} // namespace kittest
