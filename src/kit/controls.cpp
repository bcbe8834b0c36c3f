#include "kit/controls.h"

#include "kit/accessible_names.h"
#include "kit/cells.h"
#include "kit/colors.h"
#include "kit/control_events.h"
#include "kit/events.h"
#include "kit/ez.h"
#include "kit/fonts.h"
#include "kit/form_window.h"
#include "kit/hot_spot.h"
#include "kit/owner_draw.h"
#include "kit/pictures.h"
#include "kit/text.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

#include <cctype>
#include <charconv>

namespace kit {

namespace {

bool TakesFocus(ControlKind kind) {
    return kind == ControlKind::Text || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::OwnerDrawn;
}

// Property letters stop at the "[n]" that may end the text.
std::string_view LettersOf(std::string_view property) {
    return property.substr(0, property.find('['));
}

void RaiseOnClick(QAbstractButton* button, const std::string& form, int id) {
    QObject::connect(button, &QAbstractButton::clicked,
                     [form, id] { RaiseEvent(form, id, EZCode::Click, 0); });
}

// What a user may type into an edit box. The length limit stops typing only: a text the
// program writes is kept whole (a stored jackpot of 12 must not become 1), and a box holding
// more than its limit can still be shortened. The box has already taken the new text when it
// asks, so the rule remembers the length of the text before.
class TypingRule : public QValidator {
public:
    TypingRule(bool digitsOnly, int maxLength, QLineEdit* edit)
        : QValidator(edit), digitsOnly_(digitsOnly), maxLength_(maxLength) {
        QObject::connect(edit, &QLineEdit::textChanged,
                         [this](const QString& text) { lengthBefore_ = text.size(); });
    }

    State validate(QString& input, int&) const override {
        if (digitsOnly_)
            for (QChar c : input)
                if (c < u'0' || c > u'9') return Invalid;
        const bool longer = input.size() > lengthBefore_;
        if (maxLength_ > 0 && input.size() > maxLength_ && longer) return Invalid;
        return Acceptable;
    }

private:
    bool digitsOnly_;
    int maxLength_;
    qsizetype lengthBefore_ = 0;
};

// A sunken edit box draws its text line two pixels below its top edge, where the labels beside
// it start theirs, so a caption and the figure in its box read on one line. The line edit keeps
// one pixel of its own above the line, inside the style's frame.
void PutTextLineTwoPixelsDown(QLineEdit& edit) {
    constexpr int textLineTop = 2;
    constexpr int lineEditOwnMargin = 1;
    QStyleOptionFrame frame;
    frame.initFrom(&edit);
    frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
    frame.state |= QStyle::State_Sunken;
    const QRect inside = edit.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &edit);
    edit.setTextMargins(0, textLineTop - lineEditOwnMargin - inside.top(), 0, 0);
    edit.setAlignment((edit.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

// An edit box shows the beginning of a text wider than itself while the user is elsewhere, and
// its end, where typing goes on, when the user comes back to it; a click places the cursor
// where it asks. A window losing the focus leaves the box as the user had it.
class EditBox : public QLineEdit {
public:
    void ShowText(const QString& text) {
        setText(text);
        if (!hasFocus()) ShowBeginning();
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (showingBeginning_ && event->reason() != Qt::MouseFocusReason && !hasSelectedText())
            end(false);
        showingBeginning_ = false;
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (event->reason() != Qt::ActiveWindowFocusReason &&
            event->reason() != Qt::PopupFocusReason)
            ShowBeginning();
    }

private:
    void ShowBeginning() {
        setCursorPosition(0);
        showingBeginning_ = true;
    }

    bool showingBeginning_ = false;
};

// A one-line text too wide for its label is drawn in a smaller size of the label's font, on the
// same baseline, so that a figure is never shown without its end.
class FittingLabel : public QLabel {
protected:
    void paintEvent(QPaintEvent* event) override {
        const QString shown = text();
        const QRect area = contentsRect();
        if (shown.contains('\n') || InkFits(font(), shown, area.width())) {
            QLabel::paintEvent(event);
            return;
        }
        const QFont smaller = SmallerFontToFit(font(), shown, area.width());
        const int sink = fontMetrics().ascent() - QFontMetrics(smaller).ascent();
        QPainter painter(this);
        painter.setFont(smaller);
        style()->drawItemText(&painter, area.translated(0, sink),
                              QStyle::visualAlignment(layoutDirection(), alignment()), palette(),
                              isEnabled(), shown, foregroundRole());
    }

private:
    // The ink, not the advance: a caption whose last glyph only leans past the edge with its
    // blank side still shows whole.
    static bool InkFits(const QFont& font, const QString& text, int width) {
        return QFontMetrics(font).tightBoundingRect(text).right() < width;
    }

    // Below six pixels no figure reads any more: a text wider still is cut at its end.
    static QFont SmallerFontToFit(QFont font, const QString& text, int width) {
        constexpr int smallestPixelSize = 6;
        while (font.pixelSize() > smallestPixelSize && !InkFits(font, text, width))
            font.setPixelSize(font.pixelSize() - 1);
        return font;
    }
};

std::string DesignedFormName() {
    FormPtr form = DesignedForm();
    return form ? form->name : std::string();
}

} // namespace

int& CurrentLayer() {
    static int layer = 0;
    return layer;
}

bool HasPropertyLetter(std::string_view property, char letter) {
    for (char c : LettersOf(property))
        if (std::toupper(static_cast<unsigned char>(c)) == letter) return true;
    return false;
}

int MaxLengthOf(std::string_view property) {
    const std::size_t open = property.find('[');
    if (open == std::string_view::npos) return 0;
    int length = 0;
    std::from_chars(property.data() + open + 1, property.data() + property.size(), length);
    return std::max(length, 0);
}

Control* AddControl(ControlKind kind, int id, float col, float row, float width, float height,
                    std::string_view text, std::string_view property, QWidget* widget) {
    std::unique_ptr<QWidget> owned(widget);
    FormPtr form = DesignedForm();
    // An ID names one control: a second control with the same ID is not made.
    if (!form || !form->window || FindControl(*form, id)) return nullptr;
    widget->setParent(form->window);
    owned.release();
    widget->setObjectName(ToQString(form->name) + ':' + QString::number(id));
    widget->setProperty("ezId", id);
    widget->setGeometry(CellRect(col, row, width, height));
    widget->setFont(CurrentFont());

    Control control;
    control.id = id;
    control.kind = kind;
    control.widget = widget;
    control.layer = CurrentLayer();
    control.tabStop = TakesFocus(kind) && HasPropertyLetter(property, 'T');
    control.transparent = HasPropertyLetter(property, 'I');
    control.text = std::string(text);
    widget->setFocusPolicy(control.tabStop    ? Qt::StrongFocus
                           : TakesFocus(kind) ? Qt::ClickFocus
                                              : Qt::NoFocus);
    ApplyColors(*widget, CurrentColors(), control.transparent);
    widget->installEventFilter(ControlEventFilter());
    ShowControlText(control);
    form->indexById[id] = form->controls.size();
    form->controls.push_back(std::move(control));
    widget->show();
    return &form->controls.back();
}

void ShowControlText(Control& control) {
    QWidget* widget = control.widget;
    if (!widget) return;
    QString text = ToQString(control.text);
    ShowSpokenName(control);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (control.kind == ControlKind::Label) label->setText(text.replace('|', '\n'));
    } else if (auto* edit = dynamic_cast<EditBox*>(widget)) {
        edit->ShowText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        frame->setTitle(text);
    }
}

} // namespace kit

// "C" first centres a label's text; a label is otherwise left-aligned ("L" asks for that too).
void EZ_LABEL(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property) {
    auto* label = new kit::FittingLabel;
    label->setTextFormat(Qt::PlainText);
    const Qt::Alignment across = property.starts_with('C') ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(across | Qt::AlignTop);
    kit::AddControl(kit::ControlKind::Label, id, col, row, width, height, text, property, label);
}

// A single-line edit box: "C" first centres, "N" admits digits only, "[n]" limits the length.
// Typing raises code 6; EZ_SETTEXT raises it too.
void EZ_TEXT(int id, float col, float row, float width, float height, std::string_view text,
             std::string_view property) {
    auto* edit = new kit::EditBox;
    edit->setAlignment(property.starts_with('C') ? Qt::AlignHCenter : Qt::AlignLeft);
    kit::PutTextLineTwoPixelsDown(*edit);
    edit->setValidator(new kit::TypingRule(kit::HasPropertyLetter(property, 'N'),
                                           kit::MaxLengthOf(property), edit));
    QObject::connect(edit, &QLineEdit::textEdited, [form = kit::DesignedFormName(), id] {
        kit::RaiseEvent(form, id, EZCode::TextChanged, 0);
    });
    kit::AddControl(kit::ControlKind::Text, id, col, row, width, height, text, property, edit);
}

void EZ_CHECKBOX(int id, float col, float row, float width, float height, std::string_view text,
                 std::string_view property) {
    auto* box = new QCheckBox;
    kit::RaiseOnClick(box, kit::DesignedFormName(), id);
    kit::AddControl(kit::ControlKind::CheckBox, id, col, row, width, height, text, property, box);
}

void EZ_BUTTON(int id, float col, float row, float width, float height, std::string_view text,
               std::string_view property) {
    auto* button = new QPushButton;
    button->setAutoDefault(false);
    kit::RaiseOnClick(button, kit::DesignedFormName(), id);
    kit::AddControl(kit::ControlKind::Button, id, col, row, width, height, text, property, button);
}

void EZ_ODBUTTON(int id, float col, float row, float width, float height, std::string_view text,
                 std::string_view property) {
    auto* button = new kit::OwnerDrawnButton;
    kit::RaiseOnClick(button, kit::DesignedFormName(), id);
    kit::AddControl(kit::ControlKind::OwnerDrawn, id, col, row, width, height, text, property,
                    button);
}

// A group frame only draws; presses go through it to the form's face.
void EZ_FRAME(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property) {
    auto* frame = new QGroupBox;
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    kit::AddControl(kit::ControlKind::Frame, id, col, row, width, height, text, property, frame);
}

void EZ_SHAPE(int id, float col, float row, float width, float height, std::string_view text,
              std::string_view property) {
    auto* spot = new kit::HotSpot(kit::DesignedFormName(), id);
    kit::AddControl(kit::ControlKind::Shape, id, col, row, width, height, text, property, spot);
}

// Picture letters: "S" stretches the picture to the control, "F" draws a frame around it,
// "R" a raised one.
void EZ_PICTURE(int id, float col, float row, float width, float height, int picture,
                std::string_view property) {
    auto* view = new QLabel;
    view->setPixmap(QPixmap::fromImage(kit::PictureImage(picture)));
    view->setScaledContents(kit::HasPropertyLetter(property, 'S'));
    if (kit::HasPropertyLetter(property, 'R'))
        view->setFrameStyle(QFrame::Panel | QFrame::Raised);
    else if (kit::HasPropertyLetter(property, 'F'))
        view->setFrameStyle(QFrame::Box | QFrame::Plain);
    kit::AddControl(kit::ControlKind::Picture, id, col, row, width, height, "", property, view);
}

void EZ_SETLAYER(int layer) {
    kit::CurrentLayer() = layer;
}
