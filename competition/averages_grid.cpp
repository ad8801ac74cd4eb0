// The grid of a painted list (the averages, the league table) and the texts drawn on it.
#include "competition/averages_grid.h"

#include "platform/dialog_template.h"
#include "platform/windows.h"

namespace {

const platform::Font kListFont{platform::kDialogCharHeight};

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
    const int width = platform::ClientSize(box).width;
    const platform::TextMetrics metrics = ListFontMetrics(box);
    return {width / columns, width % columns / 2, metrics.height + metrics.externalLeading};
}

AveragesPainter::AveragesPainter(platform::WindowId box, const TextGrid& grid)
    : context_(box), grid_(grid) {
    context_.setFont(kListFont);
    context_.setTextColour({0, 0, 0});
    context_.setBackgroundColour(platform::kButtonFaceColour);
    context_.setOpaqueText(true);
}

void AveragesPainter::left(std::string_view text, int column, int line) {
    draw(text, grid_.x(column), line, platform::TextAlignment::Left);
}

void AveragesPainter::right(std::string_view text, int column, int line) {
    draw(text, grid_.x(column), line, platform::TextAlignment::Right);
}

void AveragesPainter::centre(std::string_view text, float column, int line) {
    draw(text, grid_.leftMargin + int(column * float(grid_.cellWidth)), line,
         platform::TextAlignment::Centre);
}

void AveragesPainter::draw(std::string_view text, int x, int line,
                           platform::TextAlignment alignment) {
    if (text.empty()) {
        return;
    }
    context_.setAlignment(alignment);
    context_.textOut(x, grid_.y(line), text);
}
