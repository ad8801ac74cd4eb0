// The box in which the user moves the drawn starting conditions of a Test to other classes.
#include "engine/test_settings_box.h"

#include <algorithm>
#include <cstdint>

#include "data/state.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"

namespace {

constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;

// A condition's group of radio buttons, one per class, and the width of its classes.
struct ClassGroup {
    std::uint16_t CurrentStructure::*value;
    int firstButton;
    int classes;
    int width;
};

constexpr ClassGroup kGroups[] = {
    {&CurrentStructure::pitch, 100, 5, 150},
    {&CurrentStructure::bounce, 200, 5, 100},
    {&CurrentStructure::outfield, 300, 5, 100},
    {&CurrentStructure::weather, 400, 9, 5},
};
constexpr int kGroupCount = 4;

// The values' places within their classes, kept from the opening of the box to its OK.
struct Remainders {
    int of[kGroupCount] = {};
};

int LastButton(const ClassGroup& group) {
    return group.firstButton + group.classes - 1;
}

// Checks each value's class and keeps its remainder; a value past the last class counts in it.
void InitTestSettingsBox(platform::WindowId box, Remainders& remainders) {
    for (int g = 0; g < kGroupCount; ++g) {
        const ClassGroup& group = kGroups[g];
        const int value = Current.*group.value;
        const int grade = std::min(value / group.width, group.classes - 1);
        remainders.of[g] = value - grade * group.width;
        platform::CheckRadioButton(box, group.firstButton, LastButton(group),
                                   group.firstButton + grade);
    }
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
}

void TakeCheckedClasses(platform::WindowId box, const Remainders& remainders) {
    for (int g = 0; g < kGroupCount; ++g) {
        const ClassGroup& group = kGroups[g];
        for (int grade = 0; grade < group.classes; ++grade) {
            if (platform::IsControlChecked(box, group.firstButton + grade)) {
                Current.*group.value = std::uint16_t(remainders.of[g] + grade * group.width);
            }
        }
    }
}

// A click on a radio button checks it and clears the others of its group.
void CheckClickedClass(platform::WindowId box, int id) {
    for (const ClassGroup& group : kGroups) {
        if (id >= group.firstButton && id <= LastButton(group)) {
            platform::CheckRadioButton(box, group.firstButton, LastButton(group), id);
        }
    }
}

} // namespace

void RunTestSettingsBox() {
    Remainders remainders;
    platform::RunDialog("TestSettingsBox",
                        [&remainders](platform::WindowId box, const platform::Message& message) {
                            switch (message.number) {
                            case platform::kInitDialogMessage:
                                InitTestSettingsBox(box, remainders);
                                break;
                            case platform::kCommandMessage: {
                                const int id = int(message.wParam & 0xFFFF);
                                if (id == kOkButton) {
                                    TakeCheckedClasses(box, remainders);
                                    platform::EndDialog(box, 1);
                                } else if (id == kCancelButton) {
                                    platform::EndDialog(box, 0);
                                } else {
                                    CheckClickedClass(box, id);
                                }
                                break;
                            }
                            case platform::kCloseMessage:
                                platform::EndDialog(box, 0);
                                break;
                            default:
                                break;
                            }
                        });
}
