// The Send Email and Configure Email dialogs on the headless back end: what they check before a
// mail goes, what they store and save, and how each way out leaves the mail.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "reports/mail/config_mail_box.h"
#include "reports/mail/new_mail_box.h"
#include "reports/state.h"
#include "tests/reports/fake_mail_server.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

using namespace std::string_literals;

// Plays scripted clicks and typing into the two mail dialogs and checks the messages shown, the
// settings in Mail, the saved file and what a fake server received. A test queues its scripts in
// Headless() before it runs the box, because the run returns only when the box has ended.
// RunNewMail does this for the sending box and checks that nothing is left open; ConfigScript
// builds the script for the settings box. Mail, MailServerPort and the headless lists are globals,
// so tests that send set the port first, and loops clear the shown boxes between cases.
enum NewMailIds {
    kOk = 150,
    kCancel = 151,
    kTo = 200,
    kStatus = 201,
    kSubject = 202,
    kText = 203,
    kConfigure = 204
};
// The numbers 200 to 202 stand for other controls here than in the sending box, so an id is good
// only with the box it belongs to. kOk and kCancel serve both boxes.
enum ConfigIds { kName = 200, kServer = 201, kAddress = 202 };

// The first paragraph of the notice, compared character for character, double blanks included.
const char* kConfiguredStart =
    "You have now configured your Mail Server for email within Quillmont.  These details will be "
    "saved. If you wist to alter them in the future click on the Configure button in the Send "
    "Mail dialog box.";

class MailBoxes : public ::testing::Test {
  protected:
    // The config home moves into the temporary folder, so a saved MAIL.DAT lands there. The short
    // timeout keeps a test from waiting long on a server that does not answer, and the report file
    // has to exist because it becomes the body of the mail.
    void SetUp() override {
        folder.useAsConfigHome();
        MailTimeout = std::chrono::milliseconds(300);
        MailReportFile = folder / "report.txt";
        WriteFileBytes(MailReportFile, "The report\n");
        SetTextField(Mail.subject, "Quillmont - Scoreboard");
    }

    // Fills in the settings directly, without the settings box, so no file is saved and a mail can
    // pass the check for missing details.
    static void Configure() {
        SetTextField(Mail.server, "127.0.0.1");
        SetTextField(Mail.address, "scorer@example.org");
        SetTextField(Mail.name, "Sam Fielder");
    }

    // Points the mail at a port nobody listens on, so a mail that passes the checks ends at
    // once.
    static void NoServerListening() {
        // The server is there only to obtain a port; it is destroyed at the end of this function,
        // before any mail is tried.
        const FakeMailServer gone({});
        MailServerPort = gone.port();
    }

    // The first paragraph of every message shown.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            // A message without a blank line is kept whole, since find then returns npos and
            // substr takes everything.
            texts.push_back(box.text.substr(0, box.text.find("\n\n")));
        }
        return texts;
    }

    // The Send Email dialog with the actions, and the dialogs opened from it; its result.
    static int RunNewMail(std::vector<DialogAction> actions,
                          std::vector<platform::DialogScript> opened = {}) {
        // The sending box's script is queued ahead of those for the boxes opened from it, in the
        // order in which they appear.
        Headless().dialogScripts.push_back({"NewMailBox", std::move(actions)});
        Headless().dialogScripts.insert(Headless().dialogScripts.end(), opened.begin(),
                                        opened.end());
        const int result = RunNewMailBox();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        // Checked after each run, whatever its result: the window is forgotten and the mail is
        // idle again, so a test may run the box repeatedly.
        EXPECT_EQ(MailDialogWindow, platform::kNoWindow);
        EXPECT_EQ(Mail.state, kMailIdle);
        return result;
    }

    // The Configure Email dialog typed into and confirmed.
    static platform::DialogScript ConfigScript(const char* server, const char* address,
                                               const char* name,
                                               std::vector<DialogAction> after = {}) {
        std::vector<DialogAction> actions = {
            DialogAction::type(kServer, server), DialogAction::type(kAddress, address),
            DialogAction::type(kName, name), DialogAction::click(kOk)};
        // The further actions are needed when OK does not end the box: without a closing click at
        // the end a refused box would stay open.
        actions.insert(actions.end(), after.begin(), after.end());
        return {"ConfigMailBox", actions};
    }

    TempFolder folder;
};

DialogAction ExpectOpen(bool open = true) {
    // The flag is captured by value because the check runs later, when the script reaches it and
    // this function has long returned.
    return DialogAction::look(
        [open](WindowId box) { EXPECT_EQ(!platform::FindWindow(box)->ended, open); });
}

TEST_F(MailBoxes, TheConfigureBoxRefusesIncompleteSettingsAndKeepsThoseItHad) {
    const struct {
        const char *server, *address, *name, *message;
    } cases[] = {
        {"", "scorer@example.org", "Sam", "No mail server entered."},
        {"localhost", "scorer@example.org", "Sam", "Mail server does not have correct form."},
        {"mail.example.org\r\nRSET", "scorer@example.org", "Sam",
         "Mail server does not have correct form."},
        {"mail.example.org", "", "Sam", "No mail address entered."},
        {"mail.example.org", "scorer@example", "Sam", "Mail address does not have correct form."},
        {"mail.example.org", "scorer.example.org", "Sam",
         "Mail address does not have correct form."},
        {"mail.example.org", "scorer@example.org\n", "Sam",
         "Mail address does not have correct form."},
        {"mail.example.org", "scorer@example.org", "", "No mail name entered."},
        {"mail.example.org", "scorer@example.org", "Sam\r\nBcc",
         "Mail name does not have correct form."},
    };
    // Gives the box earlier settings, so the loop can tell kept values from refused ones.
    Configure();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Headless().shownBoxes.clear();
        // The refused OK leaves the box open, which the script confirms before it cancels.
        Headless().dialogScripts.push_back(ConfigScript(
            c.server, c.address, c.name, {ExpectOpen(), DialogAction::click(kCancel)}));
        EXPECT_EQ(RunConfigMailBox(), 0);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_EQ(Headless().shownBoxes.back().title, "Quillmont - Error");
        // The settings are taken together or not at all: in the last case the server typed is
        // acceptable and just the name is refused, yet the old server stays.
        EXPECT_EQ(TextOfField(Mail.server), "127.0.0.1");
        EXPECT_EQ(TextOfField(Mail.name), "Sam Fielder");
    }
    // Checked once after the loop, as a file saved by any of the cases would still be there.
    EXPECT_FALSE(std::filesystem::exists(folder / "zovurid" / "MAIL.DAT"));
}

TEST_F(MailBoxes, TheConfigureBoxStoresAndSavesTheSettingsAfterItsNotice) {
    // Two blanks as the name count as entered; just an empty name is refused.
    Headless().dialogScripts.push_back(
        ConfigScript("smtp.example.org", "scorer@example.org", "  "));
    EXPECT_EQ(RunConfigMailBox(), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{kConfiguredStart});
    const platform::MessageBoxRequest& notice = Headless().shownBoxes[0];
    EXPECT_EQ(notice.title, "Quillmont - Message");
    // Shown() drops the later paragraphs, so the last one is compared here from its blank line on.
    EXPECT_EQ(notice.text.substr(notice.text.rfind("\n\n")),
              "\n\nAny queries send to contact@quillmont.example.org");
    EXPECT_EQ(TextOfField(Mail.server), "smtp.example.org");
    EXPECT_EQ(TextOfField(Mail.address), "scorer@example.org");
    EXPECT_EQ(TextOfField(Mail.name), "  ");
    const std::string saved = ReadFileBytes(folder / "zovurid" / "MAIL.DAT");
    // The file has a fixed size, with the server at offset 0 and the address at 128, each ended by
    // a null.
    ASSERT_EQ(saved.size(), 384u);
    // The s suffix keeps the null inside the expected string: 16 letters and the null make 17
    // bytes. As a plain literal it would end at the null and not match.
    EXPECT_EQ(saved.substr(0, 17), "smtp.example.org\0"s);
    EXPECT_EQ(saved.substr(128, 19), "scorer@example.org\0"s);

    // The box opens with the settings it saved; its close box keeps them.
    Headless().dialogScripts.push_back(
        {"ConfigMailBox",
         {DialogAction::look([](WindowId box) {
              EXPECT_EQ(platform::ControlText(box, kServer), "smtp.example.org");
              EXPECT_EQ(platform::ControlText(box, kName), "  ");
          }),
          DialogAction::type(kServer, "other.example.org"), DialogAction::close()}});
    // The server typed before closing is dropped, and the result is 0 as for Cancel.
    EXPECT_EQ(RunConfigMailBox(), 0);
    EXPECT_EQ(TextOfField(Mail.server), "smtp.example.org");
}

TEST_F(MailBoxes, SettingsThatCannotBeSavedAreUsedAndTheBoxStaysOpen) {
    // A plain file in the folder's place makes saving fail after the settings have passed their
    // checks.
    WriteFileBytes(folder / "zovurid", "a file where the program folder should be");
    Headless().dialogScripts.push_back(ConfigScript("smtp.example.org", "scorer@example.org", "Sam",
                                                    {ExpectOpen(), DialogAction::click(kCancel)}));
    EXPECT_EQ(RunConfigMailBox(), 0);
    // The notice comes before the attempt to save, so both messages appear.
    EXPECT_EQ(Shown(),
              (std::vector<std::string>{kConfiguredStart, "Unable to create Mail Data file."}));
    // The new server is in use in memory, although the box was left with Cancel and returned 0.
    EXPECT_EQ(TextOfField(Mail.server), "smtp.example.org");
}

TEST_F(MailBoxes, TheFirstMailIsConfiguredFromTheSendBoxAndThenSent) {
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    // The first OK finds no settings, shows a message and leaves the box open. Configure then runs
    // the second script, and the second OK sends the mail with the settings just entered.
    const int result = RunNewMail(
        {
            DialogAction::look([](WindowId box) {
                EXPECT_EQ(platform::ControlText(box, kTo), "");
                EXPECT_EQ(platform::ControlText(box, kSubject), "Quillmont - Scoreboard");
                EXPECT_EQ(platform::ControlText(box, kText), "");
                EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, kOk));
            }),
            DialogAction::type(kTo, "fan@example.net"),
            DialogAction::click(kOk),
            ExpectOpen(),
            DialogAction::click(kConfigure),
            DialogAction::look([](WindowId box) {
                // The recipient typed earlier survives the visit to the settings box, and the
                // focus is back on OK.
                EXPECT_EQ(platform::ControlText(box, kTo), "fan@example.net");
                EXPECT_EQ(Headless().focusedControl, platform::ControlWindow(box, kOk));
            }),
            DialogAction::type(kSubject, "Scores"),
            DialogAction::click(kOk),
        },
        {ConfigScript("127.0.0.1", "scorer@example.org", "Sam")});
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"You need to configure your mail details",
                                                 kConfiguredStart}));
    const std::string transcript = server.transcript();
    EXPECT_NE(transcript.find("RCPT TO:<fan@example.net>\r\n"), std::string::npos);
    EXPECT_NE(transcript.find("Subject: Scores\r\n"), std::string::npos);
    // The blank line ends the headers, and the report's single line feed goes out as a carriage
    // return and line feed.
    EXPECT_NE(transcript.find("\r\n\r\nThe report\r\n"), std::string::npos);

    // The recipient is offered again for the next mail.
    RunNewMail({DialogAction::look([](WindowId box) {
                    // The recipient was stored by the mail that was sent; the cancelling test at
                    // the end shows that a cancelled box stores none.
                    EXPECT_EQ(platform::ControlText(box, kTo), "fan@example.net");
                }),
                DialogAction::click(kCancel)});
}

TEST_F(MailBoxes, ARecipientWithoutAnAtAndADotOrWithALineBreakIsRefused) {
    Configure();
    NoServerListening();
    // The check asks for an at sign and a dot anywhere, not for a well-formed address, so ".@"
    // passes and the mail goes on to fail at the connection.
    const struct {
        const char* to;
        bool refused;
    } cases[] = {
        {"", true},
        {"f", true},
        {"fan@example", true},
        {"fan.example.net", true},
        {"fan@example.net\r\nRCPT TO:<spy@example.com>", true},
        {".@", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        Headless().shownBoxes.clear();
        std::vector<DialogAction> actions = {DialogAction::type(kTo, c.to),
                                             DialogAction::click(kOk)};
        // A refused recipient leaves the box open, so the script must cancel it. An accepted one
        // ends the box by itself when the connection fails.
        if (c.refused) {
            actions.push_back(ExpectOpen());
            actions.push_back(DialogAction::click(kCancel));
        }
        EXPECT_EQ(RunNewMail(actions), 0);
        // Both outcomes return 0, so the message is what tells a refusal from a failed connection.
        EXPECT_EQ(Shown(),
                  std::vector<std::string>{c.refused ? "Invalid email address entered."
                                                     : "Mail - Error connecting socket!!"});
    }
}

TEST_F(MailBoxes, ASubjectWithALineBreakIsRefusedAndNothingConnects) {
    Configure();
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    EXPECT_EQ(RunNewMail({DialogAction::type(kTo, "fan@example.net"),
                          DialogAction::type(kSubject, "Scores\r\nBcc: spy@example.com"),
                          DialogAction::click(kOk), ExpectOpen(), DialogAction::click(kCancel)}),
              0);
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "The subject may not hold a line break or another control character."});
    // The server would have accepted the mail, so no connection means that the subject is checked
    // before a socket is opened.
    EXPECT_FALSE(server.connected());
}

TEST_F(MailBoxes, TheCoveringTextIsKeptToItsLimitAndSetApartFromTheReport) {
    Configure();
    NoServerListening();
    const std::string full(1024, 'x');
    // Two letters are stored as typed, but from three on a blank line is added to part the text
    // from the report. The limit applies to the typed text before that: 1026 letters are cut to
    // 1024, and the two line breaks bring the stored text to 1028.
    const struct {
        std::string typed;
        std::string stored;
    } cases[] = {
        {"", ""},
        {"Hi", "Hi"},
        {"Hey", "Hey\r\n\r\n"},
        {"Line one\r\nLine two", "Line one\r\nLine two\r\n\r\n"},
        {full, full + "\r\n\r\n"},
        {full + "yz", full + "\r\n\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.size());
        // With no server listening the mail fails after the text has been stored, which is enough
        // to inspect it.
        RunNewMail({DialogAction::type(kTo, "fan@example.net"), DialogAction::type(kText, c.typed),
                    DialogAction::click(kOk)});
        EXPECT_EQ(TextOfField(Mail.text), c.stored);
    }
}

TEST_F(MailBoxes, WhileSendingTheButtonsAreGoneAndTheStatusLineSaysWhatIsBeingDone) {
    Configure();
    std::vector<ServerTurn> refusing = AcceptingServer();
    // Keeps the first three answers of the accepting server and makes the fourth, the one to the
    // recipient, a refusal.
    refusing.resize(3);
    refusing.push_back(Reply("550 No such user\r\n"));
    FakeMailServer server(refusing);
    MailServerPort = server.port();
    std::vector<std::string> statuses;
    // Runs when the failure message is shown, while the sending box is still in its busy state;
    // that is the moment at which the test can look at it. It stays installed for the second run
    // below.
    Headless().onMessageBox = [&statuses](const platform::MessageBoxRequest&) {
        const WindowId box = MailDialogWindow;
        ASSERT_NE(box, platform::kNoWindow);
        statuses.push_back(platform::ControlText(box, kStatus));
        // The status reached the screen although the program is busy.
        ASSERT_FALSE(Headless().updatedNow.empty());
        EXPECT_EQ(Headless().updatedNow.back(), box);
        EXPECT_FALSE(platform::IsControlVisible(box, kOk));
        EXPECT_FALSE(platform::IsControlVisible(box, kCancel));
        EXPECT_FALSE(platform::IsControlEnabled(box, kConfigure));
        // The box cannot be closed while the mail is under way.
        platform::SendWindowMessage(box, {platform::kCloseMessage, 0, 0});
        // The Cancel button is hidden, but its command can still arrive as a message, so it is
        // sent directly and must be ignored like the close request.
        platform::SendWindowMessage(box, {platform::kCommandMessage, kCancel, 0});
        EXPECT_FALSE(platform::FindWindow(box)->ended);
    };
    EXPECT_EQ(RunNewMail({DialogAction::type(kTo, "fan@example.net"), DialogAction::click(kOk)}),
              0);
    EXPECT_EQ(statuses, std::vector<std::string>{"Sending Mail Message."});
    // The full text is compared here, as the server's own answer stands in the second paragraph,
    // without its line end.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text,
              "Mail - The Mail Server refused the recipient.\n\n550 No such user");

    // A server that cannot be reached is reported while the box says it is connecting.
    statuses.clear();
    Headless().shownBoxes.clear();
    NoServerListening();
    EXPECT_EQ(RunNewMail({DialogAction::type(kTo, "fan@example.net"), DialogAction::click(kOk)}),
              0);
    EXPECT_EQ(statuses, std::vector<std::string>{"Connecting to Mail Server."});
    EXPECT_EQ(Shown(), std::vector<std::string>{"Mail - Error connecting socket!!"});
}

TEST_F(MailBoxes, CancelAndTheCloseRequestSendNothing) {
    Configure();
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    // Both ways out run against a server that would accept, so a mail sent by mistake would show
    // as a connection.
    for (const DialogAction& end : {DialogAction::click(kCancel), DialogAction::close()}) {
        EXPECT_EQ(RunNewMail({DialogAction::type(kTo, "fan@example.net"),
                              DialogAction::type(kText, "Never sent"), end}),
                  0);
    }
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_FALSE(server.connected());
    // What was typed into the box is not taken over as the recipient for the next mail.
    EXPECT_EQ(TextOfField(Mail.recipient), "");
}

} // namespace
