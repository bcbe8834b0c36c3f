#include "kit/shared_palettes.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

#include <vector>

namespace kit {

namespace {

// Every widget with colours of its own gets a palette object of its own, and the style keys
// the pictures it caches (button faces, frames) by that object. A message box made and gone
// a thousand times would leave a thousand sets of pictures and keys that nobody asks for
// again. Painting with one shared palette per set of colours lets every box reuse them.
class SharedPaletteStyle : public QProxyStyle {
public:
    explicit SharedPaletteStyle(const QString& styleName) : QProxyStyle(styleName) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const SharedPalette shared(option);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const SharedPalette shared(option);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const SharedPalette shared(option);
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

private:
    // Swaps the option's palette for the shared one with the same colours while one call
    // paints: the option is the caller's own object for that call, and has its palette back
    // before the call returns.
    class SharedPalette {
    public:
        explicit SharedPalette(const QStyleOption* option)
            : option_(const_cast<QStyleOption*>(option)), own_(option_->palette) {
            option_->palette = Shared(own_);
        }
        ~SharedPalette() { option_->palette = own_; }
        SharedPalette(const SharedPalette&) = delete;
        SharedPalette& operator=(const SharedPalette&) = delete;

    private:
        QStyleOption* option_;
        QPalette own_;
    };

    // The program uses a handful of colour sets; past this many, palettes pass unshared.
    static constexpr std::size_t kMostShared = 64;

    static const QPalette& Shared(const QPalette& palette) {
        static std::vector<QPalette> shared; // copies share one palette object, moved or not
        for (const QPalette& each : shared)
            if (each == palette) return each;
        if (shared.size() == kMostShared) return palette;
        shared.push_back(palette);
        return shared.back();
    }
};

} // namespace

void UseSharedPaletteStyle() {
    if (!dynamic_cast<SharedPaletteStyle*>(QApplication::style()))
        QApplication::setStyle(new SharedPaletteStyle(QApplication::style()->name()));
}

} // namespace kit
