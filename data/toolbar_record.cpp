// The toolbar's starting contents.
#include "data/toolbar_record.h"

#include "data/none.h"
#include "data/text_field.h"

namespace {

// Fills a Toolbar with its starting state. InitToolbar takes each button's command and icon base
// name from a table in button order, and SetIconName adds the suffix for each of the three looks.
struct ButtonStart {
    const char* iconBase;
    std::uint32_t command;
};

// The last command skips from 1306 to 1308, so a command cannot be worked out from the button's
// index.
constexpr ButtonStart kButtonStarts[kToolbarButtonCount] = {
    {"Menu_Bat", 1301},      {"Menu_Bowl", 1302},    {"Menu_Team", 1303},
    {"Menu_NewBowl", 1304},  {"Menu_Declare", 1305}, {"Menu_Scorebrd", 1306},
    {"Menu_Continue", 1308},
};

void SetIconName(char (&field)[20], const char* base, const char* suffix) {
    // The longest base has 13 characters; with a suffix of 4 it makes 17, which fits the 20-byte
    // field.
    char name[20 + 8];
    std::snprintf(name, sizeof name, "%s%s", base, suffix);
    SetTextField(field, name);
}

} // namespace

void InitToolbar(Toolbar& toolbar) {
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        ToolbarStructure& button = toolbar.buttons[i];
        button.state = kButtonDisabled;
        SetIconName(button.normalIcon, kButtonStarts[i].iconBase, "Norm");
        SetIconName(button.disabledIcon, kButtonStarts[i].iconBase, "Gray");
        SetIconName(button.hotIcon, kButtonStarts[i].iconBase, "Sltd");
        button.command = kButtonStarts[i].command;
    }
    toolbar.hotButton = kNoHotButton;
    toolbar.previousHotButton = kNone16;
}
