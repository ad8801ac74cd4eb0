// The icons of the playing conditions: ball wear, pitch, bounce, outfield and weather classes.
#include <string>

#include "resources/icon_shapes.h"
#include "resources/icons.h"

namespace resources {

namespace {

using platform::Colour;

// From the first class to the fifth, one channel at a time.
Colour Blend(Colour from, Colour to, int step, int steps) {
    // Multiplying before dividing keeps the integer steps even: red from 220 to 110 at step 2 of 5
    // is 220 - 110 * 2 / 4 = 165. Step 0 gives the first colour and step steps - 1 the last; steps
    // must be at least 2, or the division is by zero.
    auto mix = [&](int a, int b) { return std::uint8_t(a + (b - a) * step / (steps - 1)); };
    return {mix(from.red, to.red), mix(from.green, to.green), mix(from.blue, to.blue)};
}

platform::IconImage BallWear(int grade) {
    const Colour leather = Blend({220, 20, 30}, {110, 70, 50}, grade, 5);
    return IconBuilder()
        .ellipse(4, 4, 28, 28, leather)
        .line(9, 8, 23, 24, {245, 235, 220})
        .line(11, 7, 25, 23, {245, 235, 220})
        .ellipse(9, 11, 13, 15, {255, 200, 200})
        .done();
}

platform::IconImage Pitch(int grade) {
    return IconBuilder()
        .rect(0, 0, 32, 32, {0, 140, 0})
        .rect(9, 1, 23, 31, Blend({120, 190, 90}, {200, 160, 100}, grade, 5))
        .line(9, 6, 23, 6, kWhite)
        .line(9, 26, 23, 26, kWhite)
        .done();
}

platform::IconImage Bounce(int grade) {
    // The ball rises 4 per grade, its top going from 22 at grade 0 to 6 at grade 4. The second
    // line ends at top + 4, the ball's centre, and the ball is drawn last to cover that end.
    const int top = 22 - grade * 4;
    return IconBuilder()
        .rect(0, 28, 32, 32, {200, 160, 100})
        .line(4, 6, 14, 27, {90, 90, 90})
        .line(14, 27, 24, top + 4, {90, 90, 90})
        .ellipse(20, top, 28, top + 8, {200, 20, 30})
        .done();
}

platform::IconImage Outfield(int grade) {
    IconBuilder icon;
    icon.rect(0, 0, 32, 32, Blend({40, 200, 40}, {20, 90, 20}, grade, 5));
    // Higher grades get more and longer grass: one tuft 10 tall at grade 0, five tufts 14 tall at
    // grade 4, the last reaching x = 30 of the 32.
    for (int tuft = 0; tuft <= grade; ++tuft) {
        const int x = 4 + tuft * 6;
        icon.line(x, 28, x + 2, 18 - grade, {10, 60, 10});
    }
    return icon.done();
}

// Classes from very hot and sunny to rain.
platform::IconImage Weather(int weatherClass) {
    IconBuilder icon;
    icon.rect(0, 0, 32, 32, Blend({120, 190, 255}, {90, 90, 110}, weatherClass, 9));
    // The sun shrinks by 2 per class, from 14 across at class 0 to 2 at class 6, and is gone from
    // class 7 on. It is drawn before the cloud, which may cover it.
    const int sun = 14 - weatherClass * 2;
    if (sun > 0) {
        icon.ellipse(4, 4, 4 + sun, 4 + sun, {255, 210, 0});
    }
    if (weatherClass >= 2) {
        // Cloud starts at class 2, so classes 2 to 8 become steps 0 to 6 of the seven shades.
        const Colour cloud = Blend({250, 250, 250}, {100, 100, 110}, weatherClass - 2, 7);
        icon.ellipse(8, 10, 22, 22, cloud)
            .ellipse(16, 8, 30, 22, cloud)
            .rect(10, 16, 28, 22, cloud);
    }
    if (weatherClass >= 6) {
        // Class 6 gets one drop, class 7 two and class 8 three.
        for (int drop = 0; drop < weatherClass - 5; ++drop) {
            const int x = 10 + drop * 5;
            icon.line(x, 24, x - 2, 30, {40, 80, 220}, 2);
        }
    }
    return icon.done();
}

} // namespace

void AddConditionIcons(std::vector<NamedIcon>& icons) {
    for (int grade = 0; grade < 5; ++grade) {
        // Names count from 1 while the drawing functions count from 0, so "Pitch_1" is grade 0.
        const std::string number = std::to_string(grade + 1);
        icons.emplace_back("Ball_" + number, BallWear(grade));
        icons.emplace_back("Pitch_" + number, Pitch(grade));
        icons.emplace_back("Bounce_" + number, Bounce(grade));
        icons.emplace_back("Outfield_" + number, Outfield(grade));
    }
    // The nine classes here must agree with the nine steps Weather passes to Blend, or the darkest
    // sky would no longer fall on the last class.
    for (int weatherClass = 0; weatherClass < 9; ++weatherClass) {
        icons.emplace_back("Weather_" + std::to_string(weatherClass + 1), Weather(weatherClass));
    }
}

} // namespace resources
