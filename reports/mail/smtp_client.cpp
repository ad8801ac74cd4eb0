// Sending the prepared mail over SMTP, every reply of the server checked before the next step.
#include "reports/mail/smtp_client.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "data/program_info.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "reports/mail/mail_date.h"
#include "reports/mail/mail_fields.h"
#include "reports/mail/mail_lines.h"
#include "reports/mail/smtp_replies.h"
#include "reports/state.h"

namespace {

constexpr const char* kErrorTitle = "Quillmont - Error";
constexpr const char* kAgent = "Quillmont v2.01";
constexpr int kStatusLine = 201;
constexpr std::uint16_t kDefaultMailPort = 25;
// The most of a server's answer a message shows.
constexpr std::size_t kShownReplyBytes = 1000;

void ShowMailError(const std::string& text) {
    platform::ShowMessageBox(text, kErrorTitle, platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

// The dialog's status line says what is being done; the screen shows it although the exchange
// holds the program until it ends.
void ShowStatus(const char* text) {
    if (MailDialogWindow != platform::kNoWindow) {
        platform::SetControlText(MailDialogWindow, kStatusLine, text);
        platform::UpdateWindowNow(MailDialogWindow);
    }
}

// A display name as a From header carries it: quoted when it holds a character that has a
// meaning in an address.
std::string DisplayName(std::string_view name) {
    if (name.find_first_of("()<>[]:;@\\,.\"") == std::string_view::npos) {
        return std::string(name);
    }
    std::string quoted = "\"";
    for (const char c : name) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
        }
        quoted += c;
    }
    return quoted + '"';
}

// What the server answered, fit for a message: control characters shown as "?", cut when long.
std::string ShownReply(std::string_view text) {
    std::string shown(text.substr(0, kShownReplyBytes));
    for (char& c : shown) {
        if (c != '\n' && HoldsControlCharacter(std::string_view(&c, 1))) {
            c = '?';
        }
    }
    return shown;
}

// The text of the report being mailed; the line "Mail File not found." when it cannot be read.
std::string ReportText() {
    std::ifstream file;
    if (!MailReportFile.empty()) {
        file.open(MailReportFile, std::ios::binary);
    }
    if (!file.is_open()) {
        return "Mail File not found.\n";
    }
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string Footer() {
    return std::string("\n--\nThis report was written by ") + kAgent +
           ",\na Test cricket management and simulation game:\n" + kHomePageAddress + "\n";
}

// The headers, the covering text, the report and the footer, ended by the line ".".
std::string MailMessageText() {
    const std::string address(TextOfField(Mail.address));
    const std::string recipient(TextOfField(Mail.recipient));
    std::string message = "Date: " + FormatMailDate(std::time(nullptr)) + "\r\n";
    message += "From: " + DisplayName(TextOfField(Mail.name)) + " <" + address + ">\r\n";
    message += "To: " + recipient + "\r\n";
    message += "Subject: " + std::string(TextOfField(Mail.subject)) + "\r\n";
    message += std::string("X-Mail-Agent: ") + kAgent + "\r\n\r\n";
    AppendMailLines(message, std::string(TextOfField(Mail.text)) + ReportText() + Footer());
    return message + ".\r\n";
}

// One conversation with the server: each step sends its command and requires one of the codes
// in the whole reply; a failed step ends the conversation with QUIT and says why.
class Conversation {
  public:
    explicit Conversation(platform::TcpConnection& server) : server_(server), replies_(server) {}

    bool step(std::string_view command, std::initializer_list<int> accepted, const char* refusal) {
        if (server_.send(command, MailTimeout) != platform::TcpStatus::Done) {
            return fail("Mail - Unable to send data to Mail Server.");
        }
        SmtpReply reply;
        if (replies_.read(reply, MailTimeout) != platform::TcpStatus::Done) {
            return fail("Mail - Unable to receive data from Mail Server.");
        }
        if (std::find(accepted.begin(), accepted.end(), reply.code) != accepted.end()) {
            return true;
        }
        return fail(std::string(refusal) + "\n\n" + ShownReply(reply.text));
    }

    // Says goodbye after the mail was taken; the mail is sent whatever the server answers.
    void quit() {
        if (server_.send("QUIT\r\n", MailTimeout) == platform::TcpStatus::Done) {
            SmtpReply reply;
            replies_.read(reply, MailTimeout);
        }
    }

  private:
    bool fail(const std::string& message) {
        server_.send("QUIT\r\n", MailTimeout);
        ShowMailError(message);
        return false;
    }

    platform::TcpConnection& server_;
    SmtpReplyReader replies_;
};

} // namespace

const char* UnsendableMailField() {
    if (HoldsControlCharacter(TextOfField(Mail.server)) ||
        HoldsControlCharacter(TextOfField(Mail.address)) ||
        HoldsControlCharacter(TextOfField(Mail.name))) {
        return "Mail - The mail settings hold a line break or another control character. "
               "Configure them again.";
    }
    if (HoldsControlCharacter(TextOfField(Mail.recipient))) {
        return "Invalid email address entered.";
    }
    if (HoldsControlCharacter(TextOfField(Mail.subject))) {
        return "The subject may not hold a line break or another control character.";
    }
    return nullptr;
}

bool ConnectMailServer(platform::TcpConnection& server) {
    if (const char* problem = UnsendableMailField()) {
        ShowMailError(problem);
        Mail.state = kMailFinished;
        return false;
    }
    ShowStatus("Connecting to Mail Server.");
    Mail.state = kMailSending;
    const std::uint16_t port =
        MailServerPort != 0 ? MailServerPort : platform::ServicePort("mail", kDefaultMailPort);
    const platform::TcpStatus status =
        server.connect(std::string(TextOfField(Mail.server)), port, MailTimeout);
    if (status == platform::TcpStatus::Done) {
        return true;
    }
    ShowMailError(status == platform::TcpStatus::NoHost     ? "Mail - Could not get IP address!"
                  : status == platform::TcpStatus::NoSocket ? "Mail - Invalid socket!!"
                                                            : "Mail - Error connecting socket!!");
    Mail.state = kMailFinished;
    return false;
}

int SendMailMessage(platform::TcpConnection& server) {
    if (const char* problem = UnsendableMailField()) {
        ShowMailError(problem);
        return 0;
    }
    ShowStatus("Sending Mail Message.");
    Conversation conversation(server);
    const std::string address(TextOfField(Mail.address));
    const std::string recipient(TextOfField(Mail.recipient));
    if (!conversation.step("", {220}, "Mail - The Mail Server did not take the connection.") ||
        !conversation.step("HELO " + platform::LocalHostName() + "\r\n", {250},
                           "Mail - The Mail Server refused the greeting.") ||
        !conversation.step("MAIL FROM:<" + address + ">\r\n", {250},
                           "Mail - The Mail Server refused the sender's address.") ||
        !conversation.step("RCPT TO:<" + recipient + ">\r\n", {250, 251},
                           "Mail - The Mail Server refused the recipient.") ||
        !conversation.step("DATA\r\n", {354}, "Mail - The Mail Server refused to take the mail.") ||
        !conversation.step(MailMessageText(), {250}, "Mail - The Mail Server refused the mail.")) {
        return 0;
    }
    conversation.quit();
    if (MailDialogWindow != platform::kNoWindow) {
        ShowStatus("Mail sent successfully.");
    } else {
        platform::ShowMessageBox("Mail sent successfully.", "Quillmont",
                                 platform::MessageButtons::Ok, platform::MessageIcon::Information);
    }
    Mail.state = kMailFinished;
    return 1;
}
