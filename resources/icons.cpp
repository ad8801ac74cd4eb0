// The table of the program's icons, built once from their families.
#include "resources/icons.h"

#include <algorithm>
#include <cctype>

namespace resources {

namespace {

// Passing both ends to std::equal makes names of different lengths unequal, so a prefix never
// matches. The casts matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

const std::vector<NamedIcon>& Icons() {
    // Built on the first call and constant afterwards, so the pointers FindIcon returns stay
    // valid. If two families share a name, the one added first wins.
    static const std::vector<NamedIcon> icons = [] {
        std::vector<NamedIcon> all;
        AddProgramIcons(all);
        AddBallOutcomeIcons(all);
        AddConditionIcons(all);
        AddToolbarIcons(all);
        return all;
    }();
    return icons;
}

} // namespace

const platform::IconImage* FindIcon(std::string_view name) {
    for (const NamedIcon& icon : Icons()) {
        if (SameName(icon.first, name)) {
            return &icon.second;
        }
    }
    return nullptr;
}

} // namespace resources
