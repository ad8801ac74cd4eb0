// What the Options boxes share: their buttons and their bits as check boxes.
#pragma once

#include <cstdint>

#include "platform/dialogs.h"
#include "platform/types.h"

inline constexpr int kOptionsOkButton = 150;
inline constexpr int kOptionsCancelButton = 151;

// Checks the boxes first.. for the bits 0.. of count bits.
void CheckBitBoxes(platform::WindowId box, int first, int count, std::uint32_t bits);
// The checked boxes first.. as bits 0..; no other bit is set.
std::uint32_t CheckedBitBoxes(platform::WindowId box, int first, int count);
// A click on a check box of first.. toggles it; false for any other control.
bool ToggleClickedBox(platform::WindowId box, int id, int first, int count);

// Centres the box and puts the focus on OK, as every Options box opens.
void FinishOptionsBoxInit(platform::WindowId box);

// The procedure of an Options box: OK ends it with 1 once its apply step has stored the values
// (answered 1), Cancel and a close end it with -1, any other click goes to the box.
template <class Init, class Click, class Apply>
platform::WindowProcedure OptionsBoxProc(Init init, Click click, Apply apply) {
    return [init, click, apply](platform::WindowId box, const platform::Message& message) {
        switch (message.number) {
        case platform::kInitDialogMessage:
            init(box);
            FinishOptionsBoxInit(box);
            break;
        case platform::kCommandMessage: {
            const int id = int(message.wParam & 0xFFFF);
            if (id == kOptionsOkButton) {
                if (apply(box) == 1) {
                    platform::EndDialog(box, 1);
                }
            } else if (id == kOptionsCancelButton) {
                platform::EndDialog(box, -1);
            } else {
                click(box, id);
            }
            break;
        }
        case platform::kCloseMessage:
            platform::EndDialog(box, -1);
            break;
        default:
            break;
        }
    };
}
