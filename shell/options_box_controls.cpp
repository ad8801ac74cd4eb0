// What the Options boxes share: their buttons and their bits as check boxes.
#include "shell/options_box_controls.h"

#include "platform/controls.h"
#include "platform/dialog_placement.h"

// Bit i belongs to the control first + i in both directions, so a value shown by CheckBitBoxes
// comes back from CheckedBitBoxes with any bit from count upwards cleared. With first 200, count 3
// and bits 5, controls 200 and 202 are checked and 201 is unchecked.
void CheckBitBoxes(platform::WindowId box, int first, int count, std::uint32_t bits) {
    for (int i = 0; i < count; ++i) {
        platform::CheckControl(box, first + i, (bits >> i & 1) != 0);
    }
}

std::uint32_t CheckedBitBoxes(platform::WindowId box, int first, int count) {
    std::uint32_t bits = 0;
    for (int i = 0; i < count; ++i) {
        if (platform::IsControlChecked(box, first + i)) {
            // The one is unsigned and 32 bits wide, so bit 31 can be set; count must not exceed
            // 32.
            bits |= std::uint32_t(1) << i;
        }
    }
    return bits;
}

bool ToggleClickedBox(platform::WindowId box, int id, int first, int count) {
    if (id < first || id >= first + count) {
        return false;
    }
    platform::CheckControl(box, id, !platform::IsControlChecked(box, id));
    return true;
}

void FinishOptionsBoxInit(platform::WindowId box) {
    CentreDialog(box);
    platform::FocusControl(box, kOptionsOkButton);
}
