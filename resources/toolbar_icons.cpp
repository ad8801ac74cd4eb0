// The icons of the in-match toolbar buttons, each in its normal, greyed and selected look.
#include <string>

#include "resources/icon_shapes.h"
#include "resources/icons.h"

namespace resources {

namespace {

using platform::Colour;

// Draws the toolbar icons in code, from one picture function for each button and one set of
// colours for each look. AddToolbarIcons pairs seven buttons with three looks and appends 21 named
// icons to the caller's list. For each pair, Button paints the raised face, lets the picture
// function draw over it and writes the label below. Pictures take their colours from the Look they
// are given, so the same shape serves the normal, greyed and selected states.
struct Look {
    const char* suffix;
    Colour face;
    Colour light;
    Colour shadow;
    Colour ink;
};

// The suffix ends the icon's name, so a changed suffix renames that look of every button.
constexpr Look kLooks[] = {
    {"Norm", {212, 208, 200}, {255, 255, 255}, {64, 64, 64}, {0, 0, 128}},
    {"Gray", {212, 208, 200}, {232, 232, 232}, {160, 160, 160}, {150, 150, 150}},
    {"Sltd", {255, 240, 170}, {255, 255, 255}, {64, 64, 64}, {160, 0, 0}},
};

// The button's face with its raised edges.
IconBuilder Face(const Look& look) {
    IconBuilder icon;
    // The order makes the edges: each rectangle covers most of the one before, leaving shadow
    // along the right and bottom and a light frame around the face.
    icon.rect(0, 0, 32, 32, look.shadow)
        .rect(0, 0, 31, 31, look.light)
        .rect(1, 1, 30, 30, look.face);
    return icon;
}

// A picture of what the button does in the upper part and its short name below.
using Picture = void (*)(IconBuilder& icon, const Look& look);

void BatPicture(IconBuilder& icon, const Look& look) {
    icon.line(9, 19, 20, 6, look.ink, 4).line(20, 6, 23, 3, look.ink, 2);
}

void BowlPicture(IconBuilder& icon, const Look& look) {
    // The seam is drawn in the face colour after the ball, so it looks cut out of it.
    icon.ellipse(10, 4, 22, 16, look.ink).line(13, 6, 19, 14, look.face);
}

void TeamPicture(IconBuilder& icon, const Look& look) {
    // The figures are 7 apart and their bodies 7 wide, so the three bodies meet in one row.
    for (const int x : {6, 13, 20}) {
        icon.ellipse(x + 1, 4, x + 6, 9, look.ink).rect(x, 10, x + 7, 18, look.ink);
    }
}

void NewBowlerPicture(IconBuilder& icon, const Look& look) {
    icon.ellipse(6, 6, 17, 17, look.ink)
        .line(20, 11, 28, 11, look.ink, 2)
        .line(24, 7, 24, 15, look.ink, 2);
}

void DeclarePicture(IconBuilder& icon, const Look& look) {
    icon.line(10, 3, 10, 19, look.ink, 2).rect(11, 4, 23, 11, look.ink);
}

void ScoreboardPicture(IconBuilder& icon, const Look& look) {
    // The light rectangle is one pixel smaller on each side, which leaves the ink as a border.
    icon.rect(7, 3, 25, 19, look.ink).rect(8, 4, 24, 18, look.light);
    for (const int y : {7, 11, 15}) {
        icon.line(10, y, 22, y, look.ink);
    }
}

void ContinuePicture(IconBuilder& icon, const Look& look) {
    for (const int x : {8, 16}) {
        for (int step = 0; step < 7; ++step) {
            // Each step right shortens the column by a pixel at both ends: at x 8 it runs from 4
            // to 18, at x 14 from 10 to 12. That gives two solid arrowheads pointing right.
            icon.line(x + step, 4 + step, x + step, 18 - step, look.ink);
        }
    }
}

platform::IconImage Button(const Look& look, Picture picture, const char* name) {
    // The face must come first, since it fills the whole icon. The label's box starts at y 20,
    // just below the lowest picture coordinate of 19.
    IconBuilder icon = Face(look);
    picture(icon, look);
    return icon.text(1, 20, 31, 31, name, look.ink, 9).done();
}

} // namespace

void AddToolbarIcons(std::vector<NamedIcon>& icons) {
    const struct {
        const char* name;
        Picture picture;
        const char* label;
    } kButtons[] = {
        {"Bat", BatPicture, "Bat"},
        {"Bowl", BowlPicture, "Bowl"},
        {"Team", TeamPicture, "Team"},
        {"NewBowl", NewBowlerPicture, "New"},
        {"Declare", DeclarePicture, "Dec"},
        {"Scorebrd", ScoreboardPicture, "Card"},
        {"Continue", ContinuePicture, "Next"},
    };
    for (const auto& button : kButtons) {
        for (const Look& look : kLooks) {
            // Names join the three parts, as in "Menu_BatNorm"; the label painted on the button
            // may differ from the name, as "Card" does for "Scorebrd".
            icons.emplace_back(std::string("Menu_") + button.name + look.suffix,
                               Button(look, button.picture, button.label));
        }
    }
}

} // namespace resources
