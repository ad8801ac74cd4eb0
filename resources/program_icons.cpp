// The program's own icon, the coin of the toss and the bat and ball of its choice.
#include "resources/icon_shapes.h"
#include "resources/icons.h"

namespace resources {

namespace {

constexpr platform::Colour kTurf{0, 128, 0};
constexpr platform::Colour kWood{230, 200, 140};
constexpr platform::Colour kGold{218, 170, 40};
constexpr platform::Colour kDarkGold{150, 110, 20};
constexpr platform::Colour kLeather{170, 20, 20};

// Three stumps of equal width, 6 units apart, under a bail that overhangs them by one unit at each
// end, on a disc of turf.
platform::IconImage Stumps() {
    return IconBuilder()
        .ellipse(0, 0, 32, 32, kTurf)
        .rect(8, 8, 11, 27, kWood)
        .rect(14, 8, 17, 27, kWood)
        .rect(20, 8, 23, 27, kWood)
        .rect(7, 6, 24, 8, kWood)
        .ellipse(22, 20, 29, 27, kLeather)
        .done();
}

// The smaller gold disc lies inside the dark one and leaves a rim 2 units wide. The face's letter
// gets the same bounds as the inner disc.
platform::IconImage Coin(const char* face) {
    return IconBuilder()
        .ellipse(2, 2, 30, 30, kDarkGold)
        .ellipse(4, 4, 28, 28, kGold)
        .text(4, 4, 28, 28, face, kDarkGold, 16)
        .done();
}

// The blade starts at 12, 10, where the handle ends, and the ellipse rounds off its lower end.
platform::IconImage Bat() {
    return IconBuilder()
        .line(7, 5, 12, 10, kBlack, 3)
        .line(12, 10, 26, 24, kWood, 7)
        .ellipse(22, 21, 29, 28, kWood)
        .done();
}

platform::IconImage Ball() {
    return IconBuilder().ellipse(6, 6, 26, 26, kLeather).line(9, 16, 23, 16, kWhite).done();
}

} // namespace

// Appends to the list without clearing it or looking for names already there, so a second call
// would add the same names again.
void AddProgramIcons(std::vector<NamedIcon>& icons) {
    icons.emplace_back("Zovurid", Stumps());
    // The same picture under a second name, built anew for this entry.
    icons.emplace_back("AA_Zovurid", Stumps());
    icons.emplace_back("Heads", Coin("H"));
    icons.emplace_back("Tails", Coin("T"));
    icons.emplace_back("Batting", Bat());
    icons.emplace_back("Bowling", Ball());
}

} // namespace resources
