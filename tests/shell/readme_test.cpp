// The README tells of what the program does now: each thing it names comes with the command or
// button that does it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/menu.h"
#include "resources/dialog_templates.h"
#include "shell/menu_commands.h"

namespace {

// Words of the README and what the program must offer before it may use them: a menu command,
// or a button of the report boxes.
struct Offer {
    const char* words; // a pattern, matched without regard to case
    int command;       // 0 when a button stands for it
    const char* button;
};

const Offer kOffers[] = {
    {"\\bleagues?\\b", 1800, nullptr},      {"\\bplay-by-mail\\b", 1806, nullptr},
    {"\\brecord lists?\\b", 1601, nullptr}, {"\\bprint(ed|ing|outs?)?\\b", 0, "Print"},
    {"\\be-?mail\\b", 0, "Mail"},
};

bool SummaryBoxHasButton(const char* text) {
    const platform::DialogTemplate* box = resources::FindDialogTemplate("SeriesSummaryBox");
    return box != nullptr &&
           std::any_of(box->controls.begin(), box->controls.end(), [text](const auto& control) {
               return control.kind == platform::ControlKind::PushButton &&
                      std::string_view(control.text) == text;
           });
}

TEST(Readme, NamesOnlyWhatTheProgramOffers) {
    std::ifstream file(ZOVURID_README);
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    ASSERT_NE(readme.find("Test cricket"), std::string::npos);
    InstallMainMenu();
    for (const Offer& offer : kOffers) {
        if (!std::regex_search(readme, std::regex(offer.words, std::regex::icase))) {
            continue;
        }
        if (offer.command != 0) {
            EXPECT_NE(platform::MenuItemStateOf(offer.command), platform::MenuItemState::Missing)
                << offer.words;
        } else {
            EXPECT_TRUE(SummaryBoxHasButton(offer.button)) << offer.words;
        }
    }
}

} // namespace
