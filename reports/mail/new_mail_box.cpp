// The Send Email dialog: the recipient, the subject and a covering text, sent from the dialog.
#include "reports/mail/new_mail_box.h"

#include <string>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/tcp_connection.h"
#include "reports/mail/config_mail_box.h"
#include "reports/mail/mail_fields.h"
#include "reports/mail/smtp_client.h"
#include "reports/state.h"

namespace {

// Runs the dialog that collects a recipient, a subject and a covering text and sends the mail
// while it is still open. NewMailBoxProc takes the messages, and the OK button leads to
// SendFromNewMailBox, which checks the input, stores it in the shared Mail record and hands a
// connection to the SMTP client. Mail.state and MailDialogWindow are shared with that client, so
// they are set when the dialog opens and reset by EndNewMailBox whenever it ends here.
constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;
constexpr int kToEdit = 200;
constexpr int kSubjectEdit = 202;
constexpr int kTextEdit = 203;
constexpr int kConfigureButton = 204;
constexpr int kCoveringTextCharacters = 1024;
constexpr const char* kErrorTitle = "Quillmont - Error";

void InitNewMailBox(platform::WindowId box) {
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
    platform::LimitControlText(box, kToEdit, kMailFieldCharacters);
    platform::LimitControlText(box, kSubjectEdit, kMailFieldCharacters);
    platform::LimitControlText(box, kTextEdit, kCoveringTextCharacters);
    platform::SetControlText(box, kToEdit, TextOfField(Mail.recipient));
    platform::SetControlText(box, kSubjectEdit, TextOfField(Mail.subject));
    platform::SetControlText(box, kTextEdit, "");
}

void EndNewMailBox(platform::WindowId box, int result) {
    // The SMTP client writes its status line to this window, so the window is forgotten before it
    // closes.
    MailDialogWindow = platform::kNoWindow;
    Mail.state = kMailIdle;
    platform::EndDialog(box, result);
}

bool SettingsMissing() {
    return TextOfField(Mail.server).empty() || TextOfField(Mail.address).empty() ||
           TextOfField(Mail.name).empty();
}

// A failed check returns with the dialog still open for correction, whereas a failed connection or
// sending closes it with 0.
void SendFromNewMailBox(platform::WindowId box) {
    if (SettingsMissing()) {
        ShowMailNotice("You need to configure your mail details", kErrorTitle);
        return;
    }
    const std::string recipient = TypedMailField(box, kToEdit);
    if (!LooksLikeMailAddress(recipient)) {
        ShowMailNotice("Invalid email address entered.", kErrorTitle);
        return;
    }
    if (Mail.state != kMailIdle) {
        return;
    }
    const std::string subject = TypedMailField(box, kSubjectEdit);
    // The subject goes into its header as it stands, so a line break in it would start another
    // header.
    if (HoldsControlCharacter(subject)) {
        ShowMailNotice("The subject may not hold a line break or another control character.",
                       kErrorTitle);
        return;
    }
    // Stored before connecting, because the SMTP client reads the fields from Mail and not from
    // the controls.
    SetTextField(Mail.recipient, recipient);
    SetTextField(Mail.subject, subject);
    std::string text = platform::ControlText(box, kTextEdit).substr(0, kCoveringTextCharacters);
    // The report follows the covering text directly, so a text of three or more characters gets a
    // blank line after it.
    if (text.size() > 2) {
        text += "\r\n\r\n";
    }
    SetTextField(Mail.text, text);
    platform::EnableControl(box, kConfigureButton, false);
    for (const int id : {kCancelButton, kOkButton}) {
        platform::EnableControl(box, id, false);
        platform::ShowControl(box, id, false);
    }
    platform::TcpConnection server;
    if (!ConnectMailServer(server)) {
        EndNewMailBox(box, 0);
        return;
    }
    const int sent = SendMailMessage(server);
    server.close();
    EndNewMailBox(box, sent);
}

void NewMailBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitNewMailBox(box);
        Mail.state = kMailIdle;
        MailDialogWindow = box;
        break;
    case platform::kCloseMessage:
        // ConnectMailServer sets the sending state; a close message is then ignored, and the
        // exchange keeps its window.
        if (Mail.state != kMailSending) {
            EndNewMailBox(box, 0);
        }
        break;
    case platform::kCommandMessage:
        switch (platform::CommandIdOf(message)) {
        case kOkButton:
            SendFromNewMailBox(box);
            break;
        case kCancelButton:
            if (Mail.state == kMailIdle) {
                EndNewMailBox(box, 0);
            }
            break;
        case kConfigureButton:
            RunConfigMailBox();
            platform::FocusControl(box, kOkButton);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace

int RunNewMailBox() {
    // Only a result of 1, the server having taken the mail, counts as sent; any other becomes 0.
    return platform::RunDialog("NewMailBox", NewMailBoxProc) == 1 ? 1 : 0;
}
