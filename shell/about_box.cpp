// The About box.
#include "shell/about_box.h"

#include <ctime>
#include <string>

#include "engine/random_generator.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace {

// Runs the About dialog: its procedure prepares the box, opens the mail or home page address on
// request and closes on OK or the close message. Opening the box also seeds the random generator,
// so it has an effect beyond the display. The two address buttons leave the box open and give the
// focus back to OK.
constexpr int kOkButton = 150;
constexpr int kMailButton = 154;
constexpr int kHomePageButton = 156;
constexpr std::string_view kMailScheme = "mailto:";

// Hands the address to the desktop's opener; when nothing there can open it, the user is told.
void OpenAddress(const std::string& address) {
    if (platform::OpenAddress(address)) {
        return;
    }
    // The scheme prefix decides which message is shown, and it is cut off so that the user reads
    // the bare mail address.
    const bool mail = address.starts_with(kMailScheme);
    const std::string text =
        mail ? "Unable to write an e-mail message to " + address.substr(kMailScheme.size()) +
                   ":\nno mail program is set up on this desktop."
             : "Unable to open " + address + ":\nno web browser is set up on this desktop.";
    platform::ShowMessageBox(text, "About Quillmont", platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
}

} // namespace

void RunAboutBox() {
    platform::RunDialog("AboutBox", AboutBoxProc);
}

void AboutBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        // The seed is the time in whole seconds, so two openings within the same second start the
        // same random sequence.
        SeedRandom(std::uint64_t(std::time(nullptr)));
        CentreDialog(box);
        platform::FocusControl(box, kOkButton);
        break;
    case platform::kCommandMessage:
        // The control's id is in the low 16 bits of wParam; the mask drops whatever the high bits
        // carry.
        switch (message.wParam & 0xFFFF) {
        case kOkButton:
            platform::EndDialog(box, 0);
            break;
        case kMailButton:
            OpenAddress(kContactMailAddress);
            platform::FocusControl(box, kOkButton);
            break;
        case kHomePageButton:
            OpenAddress(kHomePageAddress);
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
