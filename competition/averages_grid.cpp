// The grid of a painted list (the averages, the league table) and the texts drawn on it.
#include "competition/averages_grid.h"

#include "platform/dialog_template.h"
#include "platform/windows.h"

namespace {

const platform::Font kListFont{platform::kDialogCharHeight};
// The smallest list font a box shrinks its rows to.
constexpr int kSmallestListFont = 9;

// Measured on the box's own drawing context; the external leading is the gap the font asks for
// between lines.
int LineHeightOf(platform::WindowId box, const platform::Font& font) {
    platform::DrawingContext context(box);
    context.setFont(font);
    const platform::TextMetrics metrics = context.metrics();
    return metrics.height + metrics.externalLeading;
}

// The pixels left over by the whole-number division are split between the two sides: 640 pixels in
// 33 columns give cells of 19, and half of the 13 left over makes a left margin of 6.
TextGrid GridOf(platform::WindowId box, int columns, int lineHeight) {
    const int width = platform::ClientSize(box).width;
    return {width / columns, width % columns / 2, lineHeight};
}

} // namespace

const platform::Font& ListFont() {
    return kListFont;
}

platform::TextMetrics ListFontMetrics(platform::WindowId box) {
    platform::DrawingContext context(box);
    context.setFont(kListFont);
    return context.metrics();
}

TextGrid LayOutAveragesGrid(platform::WindowId box, int columns) {
    return GridOf(box, columns, LineHeightOf(box, kListFont));
}

FittedList FitListToRows(platform::WindowId box, int columns, int rows, int footRoom,
                         std::initializer_list<int> buttons) {
    platform::Font font = kListFont;
    int lineHeight = LineHeightOf(box, font);
    // The font loses one pixel at a time and the line height is measured again each time. At 30
    // rows and 36 pixels of foot room, lines of 16 need 516 and are too tall, while lines of 13
    // need 426 and fit. At the smallest font the loop stops even if the box is still too tall.
    while (font.pixelHeight > kSmallestListFont && rows * lineHeight + footRoom > kTallestBox) {
        --font.pixelHeight;
        lineHeight = LineHeightOf(box, font);
    }
    const platform::Rect rect = platform::WindowRectangle(box);
    const int height = rows * lineHeight + footRoom;
    // Only the bottom edge moves; the width stays, so the columns are not affected.
    platform::MoveWindow(box, {rect.left, rect.top, rect.right, rect.top + height});
    for (const int id : buttons) {
        const platform::WindowId button = platform::ControlWindow(box, id);
        if (button == platform::kNoWindow) {
            continue;
        }
        const platform::Rect place = platform::WindowRectangle(button);
        // Centres the button in the foot room: in a height of 426 with 36 of room, a button 24
        // high goes to 390 + 6 = 396.
        const int top = height - footRoom + (footRoom - place.height()) / 2;
        platform::MoveWindow(button, {place.left, top, place.right, top + place.height()});
    }
    // The font is returned with the grid because the line height belongs to it; a painter given
    // another font would not match the rows.
    return {font, GridOf(box, columns, lineHeight)};
}

AveragesPainter::AveragesPainter(platform::WindowId box, const TextGrid& grid,
                                 const platform::Font& font)
    : context_(box), grid_(grid) {
    context_.setFont(font);
    context_.setTextColour({0, 0, 0});
    context_.setBackgroundColour(platform::kButtonFaceColour);
    // Opaque text fills its own background, so a text drawn again covers what stood there.
    context_.setOpaqueText(true);
}

void AveragesPainter::left(std::string_view text, int column, int line) {
    draw(text, grid_.x(column), line, platform::TextAlignment::Left);
}

void AveragesPainter::right(std::string_view text, int column, int line) {
    draw(text, grid_.x(column), line, platform::TextAlignment::Right);
}

void AveragesPainter::centre(std::string_view text, float column, int line) {
    // The column may be a fraction to centre between two columns: 2.5 with cells of 20 and a
    // margin of 6 gives x = 56.
    draw(text, grid_.leftMargin + int(column * float(grid_.cellWidth)), line,
         platform::TextAlignment::Centre);
}

int AveragesPainter::width(std::string_view text) const {
    return context_.textWidth(text);
}

void AveragesPainter::draw(std::string_view text, int x, int line,
                           platform::TextAlignment alignment) {
    // Figures that do not exist arrive as empty texts and leave their cell blank.
    if (text.empty()) {
        return;
    }
    context_.setAlignment(alignment);
    context_.textOut(x, grid_.y(line), text);
}
