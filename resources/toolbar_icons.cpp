// The icons of the in-match toolbar buttons, each in its normal, greyed and selected look.
#include <string>

#include "resources/icon_shapes.h"
#include "resources/icons.h"

namespace resources {

namespace {

using platform::Colour;

struct Look {
    const char* suffix;
    Colour face;
    Colour light;
    Colour shadow;
    Colour ink;
};

constexpr Look kLooks[] = {
    {"Norm", {212, 208, 200}, {255, 255, 255}, {64, 64, 64}, {0, 0, 128}},
    {"Gray", {212, 208, 200}, {232, 232, 232}, {160, 160, 160}, {150, 150, 150}},
    {"Sltd", {255, 240, 170}, {255, 255, 255}, {64, 64, 64}, {160, 0, 0}},
};

platform::IconImage Button(const Look& look, const char* mark) {
    return IconBuilder()
        .rect(0, 0, 32, 32, look.shadow)
        .rect(0, 0, 31, 31, look.light)
        .rect(1, 1, 30, 30, look.face)
        .text(1, 1, 30, 30, mark, look.ink, 11)
        .done();
}

} // namespace

void AddToolbarIcons(std::vector<NamedIcon>& icons) {
    const struct {
        const char* name;
        const char* mark;
    } kButtons[] = {
        {"Bat", "Bat"},     {"Bowl", "Bowl"},     {"Team", "Team"},   {"NewBowl", "New"},
        {"Declare", "Dec"}, {"Scorebrd", "Card"}, {"Continue", ">>"},
    };
    for (const auto& button : kButtons) {
        for (const Look& look : kLooks) {
            icons.emplace_back(std::string("Menu_") + button.name + look.suffix,
                               Button(look, button.mark));
        }
    }
}

} // namespace resources
