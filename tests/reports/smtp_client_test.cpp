// The mail client against a scripted server inside the test: the exact bytes of a mail, the
// refusals and broken connections it reports, texts it will not send, the lines of the mail's
// text and the Date header.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/tcp_connection.h"
#include "reports/mail/mail_date.h"
#include "reports/mail/mail_lines.h"
#include "reports/mail/smtp_client.h"
#include "reports/state.h"
#include "tests/reports/fake_mail_server.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Has to match the client's closing lines byte for byte, starting with the empty line that parts
// them from the report.
const std::string kFooter = "\r\n--\r\nThis report was written by Quillmont v2.01,\r\n"
                            "a Test cricket management and simulation game:\r\n"
                            "https://quillmont.example.org/\r\n";

// The client takes its settings from globals, so SetUp fills them before each test. A test then
// changes the one it is about, starts a fake server and calls Send.
class MailClient : public ::testing::Test {
  protected:
    void SetUp() override {
        // Short because the silent server case has to wait until it runs out.
        MailTimeout = std::chrono::milliseconds(300);
        PrepareMail();
    }

    // Settings and a mail that can be sent, with a report of four lines.
    void PrepareMail() {
        SetTextField(Mail.server, "127.0.0.1");
        SetTextField(Mail.address, "scorer@example.org");
        SetTextField(Mail.name, "Sam Fielder");
        SetTextField(Mail.recipient, "fan@example.net");
        SetTextField(Mail.subject, "Quillmont - Scoreboard");
        MailReportFile = folder / "report.txt";
        // Holds a line that begins with a period, an empty line and a lone period. In SMTP a lone
        // period ends the mail, so the client has to double it on the way out.
        WriteFileBytes(MailReportFile, "Scoreboard\n.Dotted line\n\n.\n");
    }

    // Connects and sends as the Send Email dialog does: the result of the send, or -1 when no
    // connection was made.
    static int Send(const FakeMailServer& server) {
        // Each fake server has a port of its own, so the client is pointed at it anew for every
        // send.
        MailServerPort = server.port();
        platform::TcpConnection connection;
        if (!ConnectMailServer(connection)) {
            return -1;
        }
        // A 0 means that the connection was made but the mail failed on the way, which the tests
        // keep apart from the -1 above.
        const int result = SendMailMessage(connection);
        connection.close();
        return result;
    }

    // Comparing this whole list with a list of one text also proves that no second box appeared.
    static std::vector<std::string> Shown() {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    TempFolder folder;
};

// The commands up to DATA as the client sends them.
std::string CommandsBeforeData() {
    // The host name is asked for at run time because it differs between machines. The addresses
    // repeat those of PrepareMail and must change with them.
    return "HELO " + platform::LocalHostName() +
           "\r\nMAIL FROM:<scorer@example.org>\r\nRCPT TO:<fan@example.net>\r\nDATA\r\n";
}

// The transcript with its Date header's value, which must have the mail form, taken out.
std::string WithoutDate(const std::string& transcript) {
    // The time of sending differs on each run, so the value is replaced by an asterisk before the
    // transcript is compared. The group stops at the carriage return and so takes in that one line
    // only.
    static const std::regex kDate("Date: ([^\r]*)\r\n");
    std::smatch found;
    if (!std::regex_search(transcript, found, kDate)) {
        ADD_FAILURE() << "no Date header";
        // The unchanged transcript still goes to the caller, whose comparison then shows what was
        // really sent.
        return transcript;
    }
    // Checks the shape of the date only; exact values are compared in the MailDate test.
    static const std::regex kForm("(Mon|Tue|Wed|Thu|Fri|Sat|Sun), [0-3][0-9] "
                                  "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{4} "
                                  "[0-2][0-9]:[0-5][0-9]:[0-6][0-9] [+-][0-9]{4}");
    EXPECT_TRUE(std::regex_match(found[1].str(), kForm)) << found[1];
    return found.prefix().str() + "Date: *\r\n" + found.suffix().str();
}

TEST_F(MailClient, SendsTheWholeMailAfterTheGreetingAndEndsWithQuit) {
    SetTextField(Mail.text, "Dear fan,\r\n.\r\nSee below.\r\n\r\n");
    FakeMailServer server(AcceptingServer());
    EXPECT_EQ(Send(server), 1);
    // The typed text comes first, then the report with its line feeds turned into CRLF, then the
    // footer. The empty line before the report is the one that ends the typed text. Both lone
    // periods go out as two, which leaves the one after the footer as the only line that can end
    // the mail.
    EXPECT_EQ(WithoutDate(server.transcript()), CommandsBeforeData() +
                                                    "Date: *\r\n"
                                                    "From: Sam Fielder <scorer@example.org>\r\n"
                                                    "To: fan@example.net\r\n"
                                                    "Subject: Quillmont - Scoreboard\r\n"
                                                    "X-Mail-Agent: Quillmont v2.01\r\n"
                                                    "\r\n"
                                                    "Dear fan,\r\n..\r\nSee below.\r\n\r\n"
                                                    "Scoreboard\r\n..Dotted line\r\n\r\n..\r\n" +
                                                    kFooter + ".\r\nQUIT\r\n");
    EXPECT_EQ(Mail.state, kMailFinished);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Mail sent successfully.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont");
}

TEST_F(MailClient, AMissingReportIsNamedInTheMailAndANameWithCommasIsQuoted) {
    // An empty path stands for a report that is not there. The mail still goes out and counts as
    // sent, with a notice in the report's place.
    MailReportFile.clear();
    SetTextField(Mail.name, "Fielder, S. \"Sam\"");
    FakeMailServer server(AcceptingServer());
    EXPECT_EQ(Send(server), 1);
    const std::string transcript = server.transcript();
    // The comma puts the name in quotation marks, and each quotation mark inside it gets a
    // backslash.
    EXPECT_NE(transcript.find("From: \"Fielder, S. \\\"Sam\\\"\" <scorer@example.org>\r\n"),
              std::string::npos);
    EXPECT_NE(transcript.find("X-Mail-Agent: Quillmont v2.01\r\n\r\nMail File not found.\r\n" +
                              kFooter + ".\r\nQUIT\r\n"),
              std::string::npos)
        << transcript;
}

TEST_F(MailClient, RepliesArrivingAByteAtATimeAndInSeveralLinesAreReadWhole) {
    std::vector<ServerTurn> turns;
    for (ServerTurn turn : AcceptingServer()) {
        turns.push_back(ReplyByteByByte(turn.text));
    }
    // Turn 0 is the greeting, so this one answers HELO. A hyphen after the code means that more
    // lines follow, and a space marks the last. All three lines are one reply; any left unread
    // would be taken as answers to later commands.
    turns[1] = ReplyByteByByte("250-fake.example.org\r\n250-SIZE 10240000\r\n250 HELP\r\n");
    FakeMailServer server(turns);
    EXPECT_EQ(Send(server), 1);
    EXPECT_EQ(Shown(), std::vector<std::string>{"Mail sent successfully."});
    const std::string transcript = server.transcript();
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(transcript.rfind(CommandsBeforeData(), 0), 0u);
    // The expected ending is 11 characters long: CRLF, the period, CRLF, QUIT and CRLF.
    EXPECT_EQ(transcript.substr(transcript.size() - 11), "\r\n.\r\nQUIT\r\n");
}

TEST_F(MailClient, ARefusalOrABrokenConnectionEndsTheMailWithQuitAndSaysWhatHappened) {
    const std::string greeting = "220 fake.example.org ESMTP\r\n";
    const std::string ok = "250 OK\r\n";
    const std::string helo = "HELO " + platform::LocalHostName() + "\r\n";
    const std::string from = "MAIL FROM:<scorer@example.org>\r\n";
    // The box shows the server's reply under the client's own sentence, with CRLF turned into a
    // line feed and the last one dropped. For the refused recipient the expected commands lose
    // their last 6 characters, DATA and its CRLF, since the client must go straight to QUIT.
    const struct {
        const char* name;
        // One turn for each step, in order: the greeting, then the answers to HELO, MAIL FROM,
        // RCPT TO and DATA. The last turn is where the case goes wrong.
        std::vector<ServerTurn> turns;
        std::string message;
        std::optional<std::string> transcript; // none where the server went before QUIT
    } cases[] = {
        {"refused greeting",
         {Reply("554 No service here\r\n")},
         "Mail - The Mail Server did not take the connection.\n\n554 No service here",
         "QUIT\r\n"},
        {"not an SMTP server",
         {Reply("hello there\r\n")},
         "Mail - The Mail Server did not take the connection.\n\nhello there",
         "QUIT\r\n"},
        {"refused recipient",
         {Reply(greeting), Reply(ok), Reply(ok),
          Reply("550-5.1.1 <fan@example.net>: no such user\r\n550 5.1.1 Try another\r\n")},
         "Mail - The Mail Server refused the recipient.\n\n"
         "550-5.1.1 <fan@example.net>: no such user\n550 5.1.1 Try another",
         CommandsBeforeData().substr(0, CommandsBeforeData().size() - 6) + "QUIT\r\n"},
        {"refused DATA",
         {Reply(greeting), Reply(ok), Reply(ok), Reply(ok),
          Reply("554 5.5.1 No valid recipients\r\n")},
         "Mail - The Mail Server refused to take the mail.\n\n554 5.5.1 No valid recipients",
         CommandsBeforeData() + "QUIT\r\n"},
        {"silent server",
         {Silence()},
         "Mail - Unable to receive data from Mail Server.",
         "QUIT\r\n"},
        {"closed after MAIL FROM",
         {Reply(greeting), Reply(ok), CloseConnection()},
         "Mail - Unable to receive data from Mail Server.",
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().shownBoxes.clear();
        // The case before leaves the state at kMailSending, so it is put back along with the list
        // of boxes.
        Mail.state = kMailIdle;
        FakeMailServer server(c.turns);
        // Not -1, even for a refused greeting: ConnectMailServer only opens the connection, and
        // the greeting is read by SendMailMessage.
        EXPECT_EQ(Send(server), 0);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_EQ(Headless().shownBoxes.back().title, "Quillmont - Error");
        // A mail that fails in mid-conversation keeps the sending state, whereas a failure before
        // the connection ends in kMailFinished.
        EXPECT_EQ(Mail.state, kMailSending);
        const std::string transcript = server.transcript();
        if (c.transcript) {
            EXPECT_EQ(transcript, *c.transcript);
        } else {
            // The server left after MAIL FROM, so that is the last command it can have recorded.
            EXPECT_EQ(transcript, helo + from);
        }
    }
}

TEST_F(MailClient, AFieldWithALineBreakOrControlCharacterIsRefusedBeforeAnyConnection) {
    const struct {
        // A reference to the array itself, so that a row can name the setting it spoils. Each
        // setting listed must therefore be exactly 128 characters wide.
        char (&field)[128];
        const char* text;
        // Null stands for the shared message about the settings below; only the recipient has its
        // own.
        const char* message;
    } cases[] = {
        {Mail.recipient, "fan@example.net>\r\nRCPT TO:<spy@example.com",
         "Invalid email address entered."},
        {Mail.server, "127.0.0.1\n", nullptr},
        {Mail.address, "scorer@example.org\t", nullptr},
        {Mail.name, "Sam\rFielder", nullptr},
    };
    const char* settings = "Mail - The mail settings hold a line break or another control "
                           "character. Configure them again.";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Restores the setting spoilt by the case before, so that each case has just one bad
        // field.
        PrepareMail();
        Headless().shownBoxes.clear();
        SetTextField(c.field, c.text);
        FakeMailServer server(AcceptingServer());
        EXPECT_EQ(Send(server), -1);
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message != nullptr ? c.message : settings});
        EXPECT_EQ(Mail.state, kMailFinished);
        EXPECT_FALSE(server.connected());
    }
    // The last case left a carriage return in the name, which has to go before the subject can be
    // tested alone.
    PrepareMail();
    Headless().shownBoxes.clear();
    SetTextField(Mail.subject, "Scores\r\nBcc: spy@example.com");
    FakeMailServer server(AcceptingServer());
    EXPECT_EQ(Send(server), -1);
    EXPECT_EQ(Shown(), std::vector<std::string>{
                           "The subject may not hold a line break or another control character."});
    EXPECT_FALSE(server.connected());
}

TEST_F(MailClient, AServerThatCannotBeFoundOrReachedIsNamed) {
    const struct {
        const char* server;
        const char* message;
    } cases[] = {
        {"", "Mail - Could not get IP address!"},
        {"127.0.0.1", "Mail - Error connecting socket!!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        Headless().shownBoxes.clear();
        SetTextField(Mail.server, c.server);
        // A port nobody listens on: the fake server's, once it has gone.
        std::uint16_t port = 0;
        {
            // The inner block ends the server's life before the client tries the port; with the
            // server still there the connection would succeed.
            FakeMailServer gone({});
            port = gone.port();
        }
        MailServerPort = port;
        platform::TcpConnection connection;
        // Called directly, because Send takes its port from a living server and keeps the
        // connection to itself.
        EXPECT_FALSE(ConnectMailServer(connection));
        EXPECT_FALSE(connection.isOpen());
        EXPECT_EQ(Shown(), std::vector<std::string>{c.message});
        EXPECT_EQ(Mail.state, kMailFinished);
    }
}

TEST(MailLines, EveryLineEndsWithCrLfAndALeadingPeriodIsDoubled) {
    // CRLF, a lone CR and a lone LF each count as one line break, so "one\r\ntwo\rthree" gives
    // three lines, and the unfinished last one gets its CRLF too. Only a period at the very start
    // of a line is doubled: "..x" becomes "...x", while a period after a space stays single.
    const struct {
        const char* text;
        const char* sent;
    } cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"one\ntwo\n", "one\r\ntwo\r\n"},
        {"one\r\ntwo\rthree", "one\r\ntwo\r\nthree\r\n"},
        {"\n\n", "\r\n\r\n"},
        {".\n", "..\r\n"},
        {"..x\n.\r\n", "...x\r\n..\r\n"},
        {"a\n.b\r.c", "a\r\n..b\r\n..c\r\n"},
        {" .not first\n", " .not first\r\n"},
    };
    for (const auto& c : cases) {
        // Text already in the message shows that the lines are added to it and do not replace it.
        std::string message = "kept";
        AppendMailLines(message, c.text);
        EXPECT_EQ(message, std::string("kept") + c.sent) << c.text;
    }
}

// Sets the time zone for as long as the object lives and then puts the old one back. The
// environment belongs to the whole process, so two of these must end in the reverse order of their
// start.
class ZoneSetting {
  public:
    explicit ZoneSetting(const char* zone) {
        if (const char* old = std::getenv("TZ")) {
            // Copied into a string, because the pointer from getenv may no longer be valid once
            // setenv has changed the variable.
            old_ = old;
        }
        setenv("TZ", zone, 1);
    }
    ~ZoneSetting() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read the restored variable, so that later tests do not go on with
        // this zone.
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text; the
    // destructor then removes the variable.
    std::optional<std::string> old_;
};

TEST(MailDate, EnglishNamesAFourDigitYearAndTheZonesOffset) {
    // The sign in a TZ text is the reverse of the one in the mail: EST5 lies west and gives -0500,
    // IST-5:30 gives +0530. With NST3:30, 14:07:09 UTC becomes 10:37:09. The EST5EDT rule starts
    // summer time on the second Sunday of March, so the early March moment still has -0500 and the
    // July one -0400. The last moment is one second before midnight UTC, already in the next year
    // nine hours east.
    const struct {
        const char* zone;
        std::time_t moment;
        const char* date;
    } cases[] = {
        {"UTC0", 1362492429, "Tue, 05 Mar 2013 14:07:09 +0000"},
        {"EST5EDT,M3.2.0,M11.1.0", 1362492429, "Tue, 05 Mar 2013 09:07:09 -0500"},
        {"EST5EDT,M3.2.0,M11.1.0", 1120219200, "Fri, 01 Jul 2005 08:00:00 -0400"},
        {"NST3:30", 1362492429, "Tue, 05 Mar 2013 10:37:09 -0330"},
        {"IST-5:30", 1362492429, "Tue, 05 Mar 2013 19:37:09 +0530"},
        {"JST-9", 946684799, "Sat, 01 Jan 2000 08:59:59 +0900"},
    };
    for (const auto& c : cases) {
        // Needs a name: an unnamed object would be destroyed at once and the date formatted in the
        // old zone.
        const ZoneSetting zone(c.zone);
        EXPECT_EQ(FormatMailDate(c.moment), c.date) << c.zone;
    }
}

} // namespace
