// The About box.
#include "shell/about_box.h"

#include <ctime>

#include "engine/random_generator.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"

namespace {

constexpr int kOkButton = 150;
constexpr int kMailButton = 154;
constexpr int kHomePageButton = 156;

} // namespace

void RunAboutBox() {
    platform::RunDialog("AboutBox", AboutBoxProc);
}

void AboutBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        SeedRandom(std::uint64_t(std::time(nullptr)));
        CentreDialog(box);
        platform::FocusControl(box, kOkButton);
        break;
    case platform::kCommandMessage:
        switch (message.wParam & 0xFFFF) {
        case kOkButton:
            platform::EndDialog(box, 0);
            break;
        case kMailButton:
            platform::OpenAddress(kContactMailAddress);
            platform::FocusControl(box, kOkButton);
            break;
        case kHomePageButton:
            platform::OpenAddress(kHomePageAddress);
            platform::FocusControl(box, kOkButton);
            break;
        default:
            break;
        }
        break;
    case platform::kCloseMessage:
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}
