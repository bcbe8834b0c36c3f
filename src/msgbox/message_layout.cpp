#include "msgbox/message_layout.h"

#include <algorithm>

#include "msgbox/text_wrap.h"

namespace {

// The widest and the summed height of a text's "|" pieces, an empty last piece included.
TextSize MeasureLines(std::string_view text, int font, const MeasureText& measure) {
    TextSize size;
    for (std::size_t start = 0;;) {
        const auto end = text.find('|', start);
        const TextSize piece = measure(font, text.substr(start, end - start));
        size.width = std::max(size.width, piece.width);
        size.height += piece.height;
        if (end == std::string_view::npos) return size;
        start = end + 1;
    }
}

// Sets the block's text, options and size and moves y below it, when it is not blank.
void StackTextBlock(PlacedBlock& block, const std::string& argument, bool wraps, float& y,
                    const MeasureText& measure) {
    const TextWithOptions split = SplitOptions(argument);
    block.options = ReadTextOptions(split.options);
    block.text = split.text;
    if (block.text.empty()) return;
    const int font = block.options.font;
    if (wraps && block.options.wrapWidth > 0)
        block.text = WrapText(block.text, block.options.wrapWidth,
                              [&](std::string_view t) { return measure(font, t).width; });
    const TextSize size = MeasureLines(block.text, font, measure);
    block.shown = true;
    block.width = size.width;
    block.height = size.height;
    block.y = y;
}

} // namespace

MessageBoxLayout LayOutMessageBox(const MessageBoxArguments& box, TextSize pictureCells,
                                  const MeasureText& measure) {
    MessageBoxLayout layout;
    const MessageStyle style = ReadStyleLetters(box.style);
    const float mx = style.largeMargins ? 2.0f : 1.0f;
    const float my = style.largeMargins ? 1.0f : 0.5f;
    const TitleOptions title = ReadTitleOptions(SplitOptions(box.title).options);
    layout.background = title.background.value_or(kButtonFaceColor);
    layout.labelProperty = style.centre ? "C" : "L";
    layout.pictureProperty = style.pictureProperty;

    float pictureWidth = 0;
    float pictureHeight = 0;
    if (!box.picture.empty()) {
        pictureWidth = pictureCells.width + 2;
        pictureHeight = pictureCells.height;
    }

    std::vector<MessageButton> buttons = ParseButtonList(box.buttons);
    for (MessageButton& button : buttons) {
        const int font = std::max(button.style.font, 0);
        button.style.width = std::max(button.style.width, 1 + measure(font, button.caption).width);
    }
    float widest = 0;
    float rowHeight = 0;
    for (const MessageButton& button : buttons) {
        widest = std::max(widest, button.style.width);
        rowHeight = std::max(rowHeight, button.style.height);
    }
    float rowWidth = -1;
    for (MessageButton& button : buttons) {
        if (style.sameWidth) button.style.width = widest;
        rowWidth += button.style.width + 1;
    }

    float y = my;
    StackTextBlock(layout.text1, box.text1, true, y, measure);
    y += layout.text1.height;
    StackTextBlock(layout.text2, box.text2, true, y, measure);
    y += layout.text2.height;
    PlacedBlock& check = layout.check;
    StackTextBlock(check, box.checkText, false, y, measure);
    if (check.shown) {
        check.width += 3;
        check.height += 0.5f;
        y += check.height;
    }

    float textWidth = std::max({layout.text1.width, layout.text2.width, check.width, rowWidth});
    layout.width = pictureWidth + mx + textWidth + mx;
    const float titleBarWidth =
        measure(kTitleBarFont, SplitOptions(box.title).text).width + kTitleBarReserveCells;
    const float leastWidth = std::max(static_cast<float>(title.minWidth), titleBarWidth);
    if (leastWidth > layout.width) {
        textWidth += leastWidth - layout.width;
        layout.width = leastWidth;
    }
    layout.height = std::max(pictureHeight + 2 * my, y + rowHeight + 2 * my);
    if (title.minHeight > layout.height) {
        const float shift = (title.minHeight - layout.height) / 2;
        for (PlacedBlock* block : {&layout.text1, &layout.text2, &check})
            if (block->shown) block->y += shift;
        layout.height = static_cast<float>(title.minHeight);
    }

    const float x0 = pictureWidth + mx;
    layout.hasPicture = pictureWidth > 2;
    layout.pictureX = mx;
    layout.pictureY = my;
    layout.pictureWidth = pictureWidth;
    layout.pictureHeight = pictureHeight;
    for (PlacedBlock* block : {&layout.text1, &layout.text2}) {
        block->x = x0;
        block->width = textWidth;
    }
    check.x = style.centre ? x0 + textWidth / 2 - check.width / 2 : x0;

    float x = style.rightJustify ? layout.width - mx - rowWidth
              : style.centre     ? x0 + textWidth / 2 - rowWidth / 2
                                 : x0;
    const float rowTop = layout.height - rowHeight - my;
    int id = ButtonControlId(1);
    for (MessageButton& button : buttons) {
        const float bottomAligned = rowTop + rowHeight - button.style.height;
        const float width = button.style.width;
        layout.buttons.push_back({id++, std::move(button), x, bottomAligned});
        x += width + 1;
    }
    return layout;
}
