// What the mail dialogs and the mail client check in the texts of a mail.
#include "reports/mail/mail_fields.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/message_box.h"

// Small helpers for mail texts: tests for control characters and for the form of an address, the
// reading of an edit cut to length, and a notice box.
bool HoldsControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

bool LooksLikeMailAddress(std::string_view address) {
    // Only the presence of both signs is tested, not their order or number: "a.b@" passes.
    return address.find('@') != std::string_view::npos &&
           address.find('.') != std::string_view::npos && !HoldsControlCharacter(address);
}

std::string TypedMailField(platform::WindowId box, int id) {
    return platform::ControlText(box, id).substr(0, kMailFieldCharacters);
}

void ShowMailNotice(const std::string& text, const char* title) {
    platform::ShowMessageBox(text, title, platform::MessageButtons::Ok,
                             platform::MessageIcon::Information);
}
