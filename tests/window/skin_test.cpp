// The skin picture: size, palette, and the fixed areas the window's controls rely on.

#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QImage& Skin() {
    static const QImage skin(QStringLiteral(QV_SKIN_FILE));
    return skin;
}

// The same face drawn at twice the size, for screens of twice the density.
const QImage& DenseSkin() {
    static const QImage skin(QStringLiteral(QV_DENSE_SKIN_FILE));
    return skin;
}

int Luminance(QRgb c) {
    return (2 * qRed(c) + 5 * qGreen(c) + qBlue(c)) / 8;
}

bool IsBlue(QRgb c) {
    return qBlue(c) > qRed(c) + 40 && qBlue(c) > qGreen(c) + 20;
}

TEST(Skin, IsAn8BitPictureOfTheWindowsSizeWithAFullPalette) {
    ASSERT_FALSE(Skin().isNull());
    EXPECT_EQ(Skin().width(), 486);
    EXPECT_EQ(Skin().height(), 274);
    EXPECT_EQ(Skin().format(), QImage::Format_Indexed8);
    EXPECT_EQ(Skin().colorCount(), 256);
}

// The window treats the top-left pixel's colour as outside: it may only cut the rounded top
// corners, never punch holes in the face.
TEST(Skin, OutsideColourOnlyRoundsTheTopCorners) {
    const QRgb outside = Skin().pixel(0, 0);
    for (int y = 0; y < Skin().height(); ++y)
        for (int x = 0; x < Skin().width(); ++x)
            if (Skin().pixel(x, y) == outside) {
                bool inCorner = y < 6 && (x < 6 || x >= Skin().width() - 6);
                ASSERT_TRUE(inCorner) << "outside colour at " << x << "," << y;
            }
    EXPECT_NE(Skin().pixel(6, 6), outside);
    EXPECT_NE(Skin().pixel(Skin().width() - 7, 6), outside);
}

TEST(Skin, BorderIsWhiteLeftBelowTheBannerAndBlackRightAndBottom) {
    for (int y = 54; y < Skin().height() - 1; ++y)
        ASSERT_EQ(Skin().pixel(0, y), qRgb(255, 255, 255)) << "left edge, row " << y;
    for (int y = 6; y < Skin().height(); ++y)
        ASSERT_EQ(Skin().pixel(Skin().width() - 1, y), qRgb(0, 0, 0)) << "right edge, row " << y;
    for (int x = 0; x < Skin().width(); ++x)
        ASSERT_EQ(Skin().pixel(x, Skin().height() - 1), qRgb(0, 0, 0)) << "bottom, column " << x;
}

// White captions stand on the blue: the top strip, the banner and the version line's bed.
TEST(Skin, StripAndBannerAreBlueAndTheVersionBedIsDark) {
    for (int x = 10; x < 476; x += 15)
        EXPECT_TRUE(IsBlue(Skin().pixel(x, 2))) << "strip at " << x;
    for (int y = 18; y <= 50; y += 4)
        EXPECT_TRUE(IsBlue(Skin().pixel(4, y))) << "banner at " << y;
    EXPECT_TRUE(IsBlue(Skin().pixel(262, 19)));
    for (int y = 35; y <= 46; ++y)
        for (int x = 80; x <= 167; ++x)
            ASSERT_LT(Luminance(Skin().pixel(x, y)), 100) << "version bed at " << x << "," << y;
}

// The body stays light grey, white at the left and darker towards the right and bottom, so
// the default black captions read on it.
TEST(Skin, BodyIsALightGreyGradient) {
    const QRgb topLeft = Skin().pixel(10, 60), bottomRight = Skin().pixel(470, 260);
    EXPECT_GT(Luminance(topLeft), 240);
    EXPECT_LT(Luminance(bottomRight), Luminance(topLeft));
    EXPECT_GT(Luminance(bottomRight), 180);
    for (int y = 56; y < 272; y += 7)
        for (int x = 2; x < 484; x += 11)
            ASSERT_GT(Luminance(Skin().pixel(x, y)), 180) << "body at " << x << "," << y;
}

// The minimize and close hot spots draw nothing: the glyphs are the skin's own, with white
// strokes inside their 12 x 12 squares.
TEST(Skin, GlyphsFillTheirSquares) {
    for (int left : {456, 470}) {
        int white = 0;
        for (int y = 4; y <= 15; ++y)
            for (int x = left; x < left + 12; ++x)
                if (Luminance(Skin().pixel(x, y)) > 200) ++white;
        EXPECT_GE(white, 8) << "glyph at x " << left;
    }
}

TEST(DenseSkin, IsTheSameFaceAtTwiceTheSize) {
    ASSERT_EQ(DenseSkin().size(), Skin().size() * 2);
    EXPECT_EQ(DenseSkin().format(), QImage::Format_Indexed8);
    const QRgb outside = Skin().pixel(0, 0);
    long difference = 0;
    for (int y = 0; y < Skin().height(); ++y)
        for (int x = 0; x < Skin().width(); ++x) {
            // The window's outline comes from the single-size picture: the twin cuts the same
            // pixels, each two pixels square, and no others.
            int red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const QRgb dense = DenseSkin().pixel(2 * x + dx, 2 * y + dy);
                    ASSERT_EQ(dense == outside, Skin().pixel(x, y) == outside)
                        << "outline at " << x << "," << y;
                    red += qRed(dense);
                    green += qGreen(dense);
                    blue += qBlue(dense);
                }
            const QRgb single = Skin().pixel(x, y);
            difference += std::abs(red / 4 - qRed(single)) + std::abs(green / 4 - qGreen(single)) +
                          std::abs(blue / 4 - qBlue(single));
        }
    // Averaged down, the twin differs from the picture only where fine edges fall differently.
    EXPECT_LT(difference / (Skin().width() * Skin().height()), 6);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
