// The Configure Email dialog: the mail server, the sender's address and name, kept in MAIL.DAT.
#include "reports/mail/config_mail_box.h"

#include <string>
#include <string_view>

#include "data/mail_file.h"
#include "data/program_info.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "reports/mail/mail_fields.h"

namespace {

// Runs the dialog in which the mail server, address and name are typed, checked and stored.
// Opening it fills the edits from Mail; OK reads them back, checks them, copies them into Mail and
// saves. A fault shows a notice and leaves the dialog open for correction. The dialog ends with 1
// only after the save has returned 1, and with 0 on Cancel or close.
constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;
// The ids must match the controls of the dialog named "ConfigMailBox", since the edits are reached
// by number alone.
constexpr int kNameEdit = 200;
constexpr int kServerEdit = 201;
constexpr int kAddressEdit = 202;

std::string ConfiguredNotice() {
    // The notice shows what follows the first colon, so "mailto:abc" would give "abc". Without a
    // colon find returns npos, and npos + 1 wraps round to 0, which keeps the whole text.
    const std::string_view contact = kContactMailAddress;
    return "You have now configured your Mail Server for email within Quillmont.  These details "
           "will be saved. If you wist to alter them in the future click on the Configure button "
           "in the Send Mail dialog box.\n\n"
           "To send email from within Quillmont you must already be connected and logged in to "
           "the Internet.  If you use a dial up account connect first before sending any email "
           "from Quillmont.  You do NOT need to be connected for the whole time you are using "
           "Quillmont just for when you want to send email.\n\n"
           "It is advised that you do not run any other Internet applications like browsers, "
           "mail/news programs, etc. whilst using the mail facility of Quillmont as it can cause "
           "the program to crash.\n\n"
           "Any queries send to " +
           std::string(contact.substr(contact.find(':') + 1));
}

void InitConfigMailBox(platform::WindowId box) {
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
    for (const int id : {kNameEdit, kAddressEdit, kServerEdit}) {
        // Bounds what can be typed; TypedMailField cuts to the same length when the edits are
        // read.
        platform::LimitControlText(box, id, kMailFieldCharacters);
    }
    platform::SetControlText(box, kNameEdit, TextOfField(Mail.name));
    platform::SetControlText(box, kAddressEdit, TextOfField(Mail.address));
    platform::SetControlText(box, kServerEdit, TextOfField(Mail.server));
}

// The first fault of the three settings as typed; null when they can be stored.
const char* SettingsFault(const std::string& server, const std::string& address,
                          const std::string& name) {
    // The checks run in the order server, address, name, and only the first fault is told. Each
    // test for an empty field comes before the test of its form, so a blank field gets its own
    // message.
    if (server.empty()) {
        return "No mail server entered.";
    }
    // At least one dot is required, so a bare host name such as "localhost" is refused.
    if (server.find('.') == std::string::npos || HoldsControlCharacter(server)) {
        return "Mail server does not have correct form.";
    }
    if (address.empty()) {
        return "No mail address entered.";
    }
    if (!LooksLikeMailAddress(address)) {
        return "Mail address does not have correct form.";
    }
    if (name.empty()) {
        return "No mail name entered.";
    }
    if (HoldsControlCharacter(name)) {
        return "Mail name does not have correct form.";
    }
    return nullptr;
}

// All three edits are read and checked before Mail is touched, so a fault leaves the stored
// settings as they were. The result is 0 for a fault and otherwise whatever the save returns.
int ApplyConfigMailBox(platform::WindowId box) {
    const std::string server = TypedMailField(box, kServerEdit);
    const std::string address = TypedMailField(box, kAddressEdit);
    const std::string name = TypedMailField(box, kNameEdit);
    if (const char* fault = SettingsFault(server, address, name)) {
        ShowMailNotice(fault, "Quillmont - Error");
        return 0;
    }
    // SaveMailSettings is given no arguments, so the fields of Mail have to be set before it is
    // called.
    SetTextField(Mail.server, server);
    SetTextField(Mail.address, address);
    SetTextField(Mail.name, name);
    ShowMailNotice(ConfiguredNotice(), "Quillmont - Message");
    return SaveMailSettings();
}

void ConfigMailBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitConfigMailBox(box);
        break;
    case platform::kCloseMessage:
        platform::EndDialog(box, 0);
        break;
    case platform::kCommandMessage:
        if (platform::CommandIdOf(message) == kOkButton) {
            // Any result but 1 keeps the box open with the typed text still in its edits.
            if (ApplyConfigMailBox(box) == 1) {
                platform::EndDialog(box, 1);
            }
        } else if (platform::CommandIdOf(message) == kCancelButton) {
            platform::EndDialog(box, 0);
        }
        break;
    default:
        break;
    }
}

} // namespace

int RunConfigMailBox() {
    // Whatever RunDialog returns other than 1 becomes 0, so callers have just two results to
    // handle.
    return platform::RunDialog("ConfigMailBox", ConfigMailBoxProc) == 1 ? 1 : 0;
}
