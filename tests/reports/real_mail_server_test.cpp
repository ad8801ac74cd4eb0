// Reports mailed through the real dialogs to a real SMTP server on this machine arrive whole, with
// their headers, and lines that begin with a period arrive as they were written.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "competition/batting_averages_box.h"
#include "competition/record_list_boxes.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/state.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "reports/text/record_lists_text.h"
#include "tests/competition/averages_fixture.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/reports/local_mail_server.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;

// The server started for each test, with the program's folder beside its mail.
class RealMailServer : public ::testing::Test {
  protected:
    // Points the configuration at the test's own folder, starts the server on that same folder and
    // hands its port to the mail code. If the server does not start, its log becomes the failure
    // message and the test body is skipped.
    void SetUp() override {
        folder.useAsConfigHome();
        server.emplace(folder.path());
        ASSERT_TRUE(server->started()) << server->log();
        MailServerPort = server->port();
    }

    // What the text writer writes now.
    std::string Written(void (*write)()) const {
        // The expected report comes from the text writer itself, so it has to be taken while the
        // tables hold the same data as the box will show.
        OpenOutputFileNamed(folder / "expected.txt");
        write();
        CloseOutputFile();
        return ReadFileBytes(folder / "expected.txt");
    }

    // Declared before the server, so it is destroyed after it and outlasts the server that uses
    // it.
    TempFolder folder;
    // Optional because the server can be built only in SetUp, once the folder is ready.
    std::optional<LocalMailServer> server;
};

TEST_F(RealMailServer, AMailedReportArrivesWholeWithItsHeadersAndItsDottedLines) {
    SetUpAveragesSquads();
    // Names at the start of a report's line.
    SetTextField(SquadTable[kHomeSquad].displayNames[0], ".Reid");
    // SMTP ends a message at a line holding a single period, so a sender doubles a leading period
    // and the receiver takes one away. Sent without the doubling, ".Reid" would arrive as "Reid"
    // and ".." as a single period or less.
    SetTextField(SquadTable[kHomeSquad].displayNames[1], "..");
    const std::string report = Written([] { WriteSquadAveragesText(kHomeSquad, 1); });
    // Without lines that really begin with a period in the report, the comparison at the end would
    // prove nothing about them.
    ASSERT_NE(report.find("\n.Reid "), std::string::npos);
    ASSERT_NE(report.find("\n.. "), std::string::npos);

    Headless().dialogScripts.push_back(
        {"BattingAveragesBox", {DialogAction::click(154), DialogAction::click(150)}});
    // The covering text holds a line with just a period, which would cut the message short there
    // if it were sent as it stands.
    Headless().dialogScripts.push_back(
        {"NewMailBox",
         {DialogAction::click(204), DialogAction::type(200, "fan@example.net"),
          DialogAction::type(203, "The averages:\r\n.\r\nas they stand"),
          DialogAction::click(150)}});
    // No mail settings are filled in beforehand, so the server, address and name are typed into
    // this box on the way. The address and name turn up again in the From header.
    Headless().dialogScripts.push_back(
        {"ConfigMailBox",
         {DialogAction::type(201, "127.0.0.1"), DialogAction::type(202, "scorer@example.org"),
          DialogAction::type(200, "Sam Fielder"), DialogAction::click(150)}});
    RunBattingAveragesBox(kHomeSquad, 1);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    ASSERT_FALSE(Headless().shownBoxes.empty());
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(Headless().shownBoxes.back().text.rfind("You have now configured", 0), 0u)
        << Headless().shownBoxes.back().text;

    const std::vector<std::string> messages = server->messages();
    ASSERT_EQ(messages.size(), 1u) << server->log();
    const std::string& mail = messages[0];
    const std::size_t bodyStart = mail.find("\n\n");
    ASSERT_NE(bodyStart, std::string::npos);
    // The first empty line ends the headers. One more character is taken so that the last header
    // keeps its line break and can be matched like the others.
    const std::string headers = mail.substr(0, bodyStart + 1);
    for (const char* header :
         {"From: Sam Fielder <scorer@example.org>\n", "To: fan@example.net\n",
          "Subject: Quillmont - Averages \n", "X-Mail-Agent: Quillmont v2.01\n"}) {
        EXPECT_NE(headers.find(header), std::string::npos) << header << " in\n" << headers;
    }
    // The time of sending varies, so only the form of the date is checked, from the start of a
    // line to its end.
    EXPECT_TRUE(
        std::regex_search(headers, std::regex("(^|\n)Date: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} "
                                              "[0-9]{4} [0-9:]{8} [+-][0-9]{4}\n")))
        << headers;
    // Compares the whole body, so a lost, doubled or cut line anywhere fails the test. The breaks
    // typed as \r\n are expected as plain \n in the stored mail.
    EXPECT_EQ(mail.substr(bodyStart + 2), "The averages:\n.\nas they stand\n\n" + report +
                                              "\n--\nThis report was written by Quillmont v2.01,\n"
                                              "a Test cricket management and simulation game:\n"
                                              "https://quillmont.example.org/\n");
}

TEST_F(RealMailServer, AMailedRecordListArrivesAsItsBoxShowsItUnderItsSubject) {
    // With the settings already in place, no script for ConfigMailBox is queued in this test.
    SetTextField(Mail.server, "127.0.0.1");
    SetTextField(Mail.address, "scorer@example.org");
    SetTextField(Mail.name, "Sam Fielder");
    SetUpRecordListsFixture();
    const std::string report =
        Written([] { WriteHighestScoresText(RecordsTable, TableCounts.records); });
    // Makes sure the list was really written, since an empty report would make the body check
    // below trivial.
    ASSERT_NE(report.find("Highest Scores"), std::string::npos);

    Headless().dialogScripts.push_back(
        {"HighestScoresBox", {DialogAction::click(154), DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"NewMailBox", {DialogAction::type(200, "fan@example.net"), DialogAction::click(150)}});
    RunHighestScoresBox(RecordsTable, TableCounts.records);
    EXPECT_TRUE(Headless().scriptFaults.empty());

    const std::vector<std::string> messages = server->messages();
    ASSERT_EQ(messages.size(), 1u) << server->log();
    const std::string& mail = messages[0];
    const std::size_t bodyStart = mail.find("\n\n");
    ASSERT_NE(bodyStart, std::string::npos);
    EXPECT_NE(mail.substr(0, bodyStart + 1).find("Subject: Quillmont - Highest Scores\n"),
              std::string::npos)
        << mail;
    // No covering text: the list comes first, then the footer.
    EXPECT_EQ(mail.substr(bodyStart + 2, report.size() + 4), report + "\n--\n");
}

} // namespace
