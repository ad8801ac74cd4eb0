// Mailing the reports from their dialogs' Mail buttons: the report written to a temporary file of
// its own under the launcher's subject, that file's text as the mail's body, the file removed
// afterwards and nobody's file touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/league_boxes.h"
#include "competition/record_list_boxes.h"
#include "data/ground_details_box.h"
#include "data/player_details_box.h"
#include "data/squad_details_box.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "reports/mail/mail_lines.h"
#include "reports/state.h"
#include "reports/text/averages_text.h"
#include "reports/text/ground_details_text.h"
#include "reports/text/league_text.h"
#include "reports/text/line_output.h"
#include "reports/text/player_details_text.h"
#include "reports/text/record_lists_text.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/squad_details_text.h"
#include "reports/text/summary_text.h"
#include "shell/series_summary_box.h"
#include "tests/competition/averages_fixture.h"
#include "tests/competition/league_fixture.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/reports/fake_mail_server.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/list_choice.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// A fixed list written from the database's records table.
template <void (*Write)(const RecordsStructure* table, std::int16_t rows)>
void WriteFromRecordsTable() {
    // The table and the row count are read when this function runs, not when the case table is
    // built, so it writes the records the fixture has just set up.
    Write(RecordsTable, TableCounts.records);
}

// The averages squads with a ground where Tests were played.
void SetUpDetailsRecords() {
    SetUpAveragesSquads();
    // The ampersand and angle brackets are special in markup. The ground's report is compared byte
    // for byte with the writer's text, so a change to them on the mail's side alone would show.
    SetTextField(GroundTable[0].name, "Lord's & <Oval>");
    GroundTable[0].results = {3, 1, 0, 2, 0};
}

// Works with two folders of its own: temporary, where the program is made to put its mail files,
// and written, where the expected texts go. Keeping them apart lets a test take whatever turns up
// in temporary, beside the user's file, as the mail's doing. A test using ExpectMailed sets up its
// tables first, since ExpectMailed takes its picture of the series as it starts.
class MailedReports : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to come before a box is opened, because the Mail button makes its file in the folder
        // named here. The last argument replaces a value that is already set.
        setenv("TMPDIR", temporary.path().c_str(), 1);
        // A bystander in the same folder. MailFiles leaves it out by name, and ExpectMailed reads
        // it again at the end to see that its bytes are the same.
        WriteFileBytes(temporary / "mailtext.txt", "the user's own file\n");
        // The loopback address, so mail goes to the FakeMailServer on this machine. The port is
        // set later, in MailServerPort, because it is known only once a test has made its server.
        SetTextField(Mail.server, "127.0.0.1");
        SetTextField(Mail.address, "scorer@example.org");
        SetTextField(Mail.name, "Sam Fielder");
    }
    // Later tests must not inherit a temporary folder that belongs to this fixture.
    void TearDown() override { unsetenv("TMPDIR"); }

    // The files in the temporary folder but the user's own.
    std::vector<std::filesystem::path> MailFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) {
            // Only the one name is passed over; any other entry counts, whatever it is called, so
            // a leftover under an unexpected name still fails the checks for an empty folder. The
            // order of entries is not fixed, so callers check that there is exactly one before
            // they use the first.
            if (entry.path().filename() != "mailtext.txt") {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // What a text writer writes now.
    std::string Written(const std::function<void()>& write) const {
        // Kept out of the temporary folder, where it would be counted by MailFiles and fail the
        // check that the mail's file is gone.
        const std::filesystem::path path = written / "report.txt";
        // The writers take no path and write to whichever output file is open, so the order is
        // open, write, close, and only then read. The same name serves every case of a loop, so
        // opening it has to replace the previous case's text.
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    // Runs the box with the actions given, then OK; its Mail button's report is to be the text
    // the writer writes, sent under the subject, with the series in play untouched and the mail's
    // file gone.
    void ExpectMailed(const char* box, std::vector<DialogAction> actions,
                      const std::function<void()>& open, const char* subject,
                      const std::function<void()>& write) {
        // A copy of the whole structure, compared byte for byte after the boxes close. Opening the
        // box, writing the report, mailing it and the writer run by Written all fall in between,
        // so a change left behind by one of them fails the test.
        const CurrentStructure before = Current;
        // A new server for each report, so the transcript searched below holds this mail and not
        // one from an earlier case. It has to exist before its port can be asked for.
        FakeMailServer server(AcceptingServer());
        MailServerPort = server.port();
        std::string report;
        // The actions came by value, so this click is added to a copy and not to the caller's
        // table. It closes the report's box once the mail box has come and gone.
        actions.push_back(DialogAction::click(150));
        Headless().dialogScripts.push_back({box, actions});
        Headless().dialogScripts.push_back(
            {"NewMailBox",
             {DialogAction::look([&](WindowId mailBox) {
                  EXPECT_EQ(platform::ControlText(mailBox, 202), subject);
                  const std::vector<std::filesystem::path> files = MailFiles();
                  // A failed ASSERT leaves only this lambda. The report then stays empty, and the
                  // size check after open() ends the method.
                  ASSERT_EQ(files.size(), 1u);
                  // Searching backwards from position 0 can match only at the start, so a result
                  // of 0 means the name begins with the prefix; otherwise the result is npos.
                  EXPECT_EQ(files[0].filename().string().rfind("zovurid-mail-", 0), 0u);
                  report = ReadFileBytes(files[0]);
                  EXPECT_EQ(report, Written(write));
              }),
              DialogAction::type(200, "fan@example.net"), DialogAction::click(150)}});
        open();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(std::memcmp(&before, &Current, sizeof Current), 0);
        // Two empty texts would also be equal, so the report must have real length. This also
        // catches a mail box that never opened, which leaves report empty.
        ASSERT_GT(report.size(), 100u);
        std::string body;
        // The report is put through AppendMailLines first, so that the text searched for has the
        // form of the mail's lines and not that of the file.
        AppendMailLines(body, report);
        const std::string transcript = server.transcript();
        // The line end is part of the search, so the subject must match to its last character.
        // "Quillmont - Averages " has to keep its trailing space.
        EXPECT_NE(transcript.find("Subject: " + std::string(subject) + "\r\n"), std::string::npos);
        // One unbroken string from the last header, over the blank line that ends the headers,
        // through the body to the line with the two dashes. Finding it shows that nothing was put
        // before the report or after it.
        EXPECT_NE(transcript.find("X-Mail-Agent: Quillmont v2.01\r\n\r\n" + body + "\r\n--\r\n"),
                  std::string::npos);
        EXPECT_TRUE(MailFiles().empty());
        EXPECT_EQ(ReadFileBytes(temporary / "mailtext.txt"), "the user's own file\n");
        // Clears the scripts and records of this run, so the next case of a loop starts afresh.
        Headless().reset();
    }

    TempFolder temporary;
    TempFolder written;
};

// Each row names its fixture, the box and clicks that lead to the mail, and the writer whose text
// is expected. The writer's arguments must pick the same record as the box: "Wade, M.N." is player
// 20 and the "Harbour" squad is squad 2, so reordering the fixture's records means changing these
// numbers too.
TEST_F(MailedReports, EachMailButtonSendsItsReportUnderItsSubjectAndRemovesTheFile) {
    const struct {
        const char* name;
        void (*setUp)();
        const char* box;
        std::vector<DialogAction> actions; // up to the Mail button's click
        // A plain pointer accepts only functions of exactly this type. Box functions that take
        // arguments are wrapped in lambdas without captures, which convert to it.
        void (*open)();
        const char* subject;
        std::function<void()> write;
    } cases[] = {
        {"series summary",
         SetUpScorecardSeries,
         "SeriesSummaryBox",
         {DialogAction::click(154)},
         [] { RunSeriesSummaryBox(); },
         "Quillmont - Series Summary",
         WriteSeriesSummaryText},
        {"scoreboard of the first Test",
         SetUpScorecardSeries,
         "SeriesSummaryBox",
         {DialogAction::click(600)},
         [] { RunSeriesSummaryBox(); },
         "Quillmont - Scoreboard",
         [] { WriteScoreboardText(); }},
        {"batting averages",
         SetUpAveragesSquads,
         "BattingAveragesBox",
         {DialogAction::click(154)},
         [] { RunBattingAveragesBox(0, 1); },
         "Quillmont - Averages ",
         [] { WriteSquadAveragesText(0, 1); }},
        {"bowling averages",
         SetUpAveragesSquads,
         "BowlingAveragesBox",
         {DialogAction::click(154)},
         [] { RunBowlingAveragesBox(1, 1); },
         "Quillmont - Averages ",
         [] { WriteSquadAveragesText(1, 1); }},
        // The player and squad boxes mail the record chosen, not the first.
        {"player details",
         SetUpDetailsRecords,
         "PlayerBox",
         {ChooseEntry(200, "Wade, M.N."), DialogAction::click(154)},
         RunPlayerBox,
         "Quillmont - Player Details",
         [] { WritePlayerDetailsText(20); }},
        {"squad details",
         SetUpDetailsRecords,
         "SquadBox",
         {ChooseEntry(200, "Harbour \"Old\" Boys"), DialogAction::click(154)},
         RunSquadBox,
         "Quillmont - Squad Details ",
         [] { WriteSquadDetailsText(2, kHighestRatingsTable); }},
        {"ground details",
         SetUpDetailsRecords,
         "GroundBox",
         {DialogAction::click(154)},
         RunGroundBox,
         "Quillmont - Ground Details",
         [] { WriteGroundDetailsText(0); }},
        {"league table",
         [] { BuildLeagueFixture(false); },
         "LeagueTableBox",
         {DialogAction::click(154)},
         RunLeagueTableBox,
         "Quillmont - League Table",
         WriteLeagueTableText},
        {"league results",
         [] { BuildLeagueFixture(true); },
         "LeagueResultsBox",
         {DialogAction::click(154)},
         RunLeagueResultsBox,
         "Quillmont - League Results",
         WriteLeagueResultsText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before ExpectMailed, which would otherwise copy the series of the previous row
        // and then see it change.
        c.setUp();
        ExpectMailed(c.box, c.actions, c.open, c.subject, c.write);
    }
}

// The fixed lists from the records table, the ranked lists as they rank and the rate lists from
// the rates their boxes hold.
TEST_F(MailedReports, EachRecordListsMailButtonSendsItsListUnderItsSubject) {
    // No clicks or fixture are listed because they are the same for every row: the loop below
    // builds the record lists and clicks 154 once.
    const struct {
        const char* box;
        std::function<void()> open;
        const char* subject;
        std::function<void()> write;
    } cases[] = {
        {"HighestInningsBox", RunWithRecordsTable<RunHighestInningsBox>,
         "Quillmont - Highest Innings", WriteFromRecordsTable<WriteHighestInningsText>},
        {"LowestInningsBox", RunWithRecordsTable<RunLowestInningsBox>, "Quillmont - Lowest Innings",
         WriteFromRecordsTable<WriteLowestInningsText>},
        {"HighestScoresBox", RunWithRecordsTable<RunHighestScoresBox>, "Quillmont - Highest Scores",
         WriteFromRecordsTable<WriteHighestScoresText>},
        // The first of the ten stands' boxes mails every wicket's; the others are closed.
        {"HighestPartnershipsBox",
         [] {
             // Nine scripts for wickets 1 to 9, which with the one ExpectMailed has already queued
             // make ten boxes. They are added here, inside open, so that they come after the
             // script holding the Mail click; queued earlier, they would make the first box close
             // without mailing.
             for (int wicket = 1; wicket < 10; ++wicket) {
                 Headless().dialogScripts.push_back(
                     {"HighestPartnershipsBox", {DialogAction::click(150)}});
             }
             RunWithRecordsTable<RunHighestPartnershipsBox>();
         },
         "Quillmont - Highest Wicket Partnerships",
         WriteFromRecordsTable<WriteHighestPartnershipsText>},
        {"WicketsInningsBox", RunWithRecordsTable<RunWicketsInningsBox>,
         "Quillmont - Best Bowling in an Innings",
         WriteFromRecordsTable<WriteBestBowlingInningsText>},
        {"WicketsTestBox", RunWithRecordsTable<RunWicketsTestBox>,
         "Quillmont - Best Bowling in a Test", WriteFromRecordsTable<WriteBestBowlingTestText>},
        {"FielderInningsBox", RunWithRecordsTable<RunFielderInningsBox>,
         "Quillmont - Most Catches in an Innings",
         WriteFromRecordsTable<WriteMostCatchesInningsText>},
        {"FielderTestBox", RunWithRecordsTable<RunFielderTestBox>,
         "Quillmont - Most Catches in a Test", WriteFromRecordsTable<WriteMostCatchesTestText>},
        {"KeeperInningsBox", RunWithRecordsTable<RunKeeperInningsBox>,
         "Quillmont - Most Dismissals in an Innings",
         WriteFromRecordsTable<WriteMostDismissalsInningsText>},
        {"KeeperTestBox", RunWithRecordsTable<RunKeeperTestBox>,
         "Quillmont - Most Dismissals in a Test",
         WriteFromRecordsTable<WriteMostDismissalsTestText>},
        {"PointsTestBox", RunWithRecordsTable<RunPointsTestBox>,
         "Quillmont - Most Performance Points in a Test",
         WriteFromRecordsTable<WriteMostPointsTestText>},
        {"RunsSeriesBox", RunWithRecordsTable<RunRunsSeriesBox>,
         "Quillmont - Most Runs in a Series", WriteFromRecordsTable<WriteMostRunsSeriesText>},
        {"WktsSeriesBox", RunWithRecordsTable<RunWktsSeriesBox>,
         "Quillmont - Most Wickets in a Series", WriteFromRecordsTable<WriteMostWicketsSeriesText>},
        {"FielderSeriesBox", RunWithRecordsTable<RunFielderSeriesBox>,
         "Quillmont - Most Catches in a Series", WriteFromRecordsTable<WriteMostCatchesSeriesText>},
        {"KeeperSeriesBox", RunWithRecordsTable<RunKeeperSeriesBox>,
         "Quillmont - Most Dismissals in a Series",
         WriteFromRecordsTable<WriteMostDismissalsSeriesText>},
        {"PointsSeriesBox", RunWithRecordsTable<RunPointsSeriesBox>,
         "Quillmont - Most Points in a Series", WriteFromRecordsTable<WriteMostPointsSeriesText>},
        {"RunsTestsBox", RunRunsTestsBox, "Quillmont - Most Runs in Tests",
         WriteMostRunsInTestsText},
        {"BattingAverageBox", RunBattingAverageBox, "Quillmont - Highest Average in Tests",
         WriteHighestAverageText},
        {"HundredsBox", RunHundredsBox, "Quillmont - Most Hundreds", WriteMostHundredsText},
        {"WicketsBox", RunWicketsBox, "Quillmont - Most Wickets in Tests",
         WriteMostWicketsInTestsText},
        {"BowlingAverageBox", RunBowlingAverageBox, "Quillmont - Best Bowling Average in Tests",
         WriteBestBowlingAverageText},
        {"FielderTestsBox", RunFielderTestsBox, "Quillmont - Most Catches in Tests",
         WriteMostCatchesInTestsText},
        {"KeeperTestsBox", RunKeeperTestsBox, "Quillmont - Most Dismissals in Tests",
         WriteMostDismissalsInTestsText},
        {"PointsTestsBox", RunPointsTestsBox, "Quillmont - Points in Tests",
         WriteMostPointsInTestsText},
        {"RatingAverageBox", RunRatingAverageBox, "Quillmont - Best points Average in Tests",
         WriteBestPointsAverageText},
        {"BattingRatingBox", RunBattingRatingBox, "Quillmont - Highest Rated Batsman",
         WriteBattingRatingsText},
        {"HighestBattingRatingBox", RunHighestBattingRatingBox,
         "Quillmont - Highest Ever Rated Batsman", WriteHighestBattingRatingsText},
        {"BowlingRatingBox", RunBowlingRatingBox, "Quillmont - Highest Rated Bowlers",
         WriteBowlingRatingsText},
        {"HighestBowlingRatingBox", RunHighestBowlingRatingBox,
         "Quillmont - Highest Ever Rated Bowlers", WriteHighestBowlingRatingsText},
        {"FieldingRatingBox", RunFieldingRatingBox, "Quillmont - Highest Rated Fielders",
         WriteFieldingRatingsText},
        {"HighestFieldingRatingBox", RunHighestFieldingRatingBox,
         "Quillmont - Highest Ever Rated Fielders", WriteHighestFieldingRatingsText},
        // Written with rates of their own, outside the box.
        {"BattingSRBox", [] { RunBattingSRBox(); }, "Quillmont - Scoring Rate per 100 Balls",
         [] { WriteScoringRateText(1); }},
        {"Percent50Box", [] { RunPercent50Box(); }, "Quillmont - % Innings of 50 or more",
         [] { WriteFiftiesPercentText(1); }},
        {"BowlingSRBox", [] { RunBowlingSRBox(); }, "Quillmont - Bowling Strike Rate",
         [] { WriteBowlingStrikeRateText(1); }},
        {"EconomyBox", [] { RunEconomyBox(); }, "Quillmont - Bowling Economy Rate",
         [] { WriteEconomyRateText(1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Built anew for every list, so that a row does not depend on what an earlier box left in
        // the tables.
        SetUpRecordListsFixture();
        ExpectMailed(c.box, {DialogAction::click(154)}, c.open, c.subject, c.write);
    }
}

// Follows the mail up to the last click with a recipient filled in and a server listening, so that
// the cancel, button 151 instead of 150, is what keeps it from being sent.
TEST_F(MailedReports, ACancelledMailSendsNothingAndRemovesTheFile) {
    SetUpScorecardSeries();
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    // The second click closes the summary box after the mail box has been cancelled.
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox", {DialogAction::click(154), DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"NewMailBox",
         {DialogAction::look([this](WindowId) { EXPECT_EQ(MailFiles().size(), 1u); }),
          DialogAction::type(200, "fan@example.net"), DialogAction::click(151)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(MailFiles().empty());
    // The server was ready to accept, so this means that no connection was tried, not that one
    // failed.
    EXPECT_FALSE(server.connected());
    EXPECT_TRUE(MailReportFile.empty());
}

// Both boxes get the same Mail click but differ in what follows: the ground box still opens the
// mail box, with an empty report file, while the squad box opens none.
TEST_F(MailedReports, WithNoRecordTheGroundBoxMailsOnlyTheCoveringTextAndTheSquadBoxNothing) {
    SetUpAveragesSquads();
    SetTextField(GroundTable[0].name, "");
    // Covers just the squads counted as in use, and by reference, so that the names are blanked in
    // the table itself.
    for (SquadStructure& squad : std::span(SquadTable, TableCounts.squads)) {
        SetTextField(squad.name, "");
    }
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    Headless().dialogScripts.push_back(
        {"SquadBox", {DialogAction::click(154), DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"GroundBox", {DialogAction::click(154), DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"NewMailBox",
         {DialogAction::look([this](WindowId box) {
              EXPECT_EQ(platform::ControlText(box, 202), "Quillmont - Ground Details");
              // The file is there even with nothing to report, at a length of zero, and has to be
              // removed like any other.
              const std::vector<std::filesystem::path> files = MailFiles();
              ASSERT_EQ(files.size(), 1u);
              EXPECT_EQ(std::filesystem::file_size(files[0]), 0u);
          }),
          DialogAction::type(200, "fan@example.net"), DialogAction::type(203, "No ground yet."),
          DialogAction::click(150)}});
    RunSquadBox();
    RunGroundBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    // GroundBox coming straight after SquadBox shows that the squad's Mail click opened no mail
    // box. The single NewMailBox belongs to the ground.
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"SquadBox", "GroundBox", "NewMailBox"}));
    // Three line ends stand between the covering text and the dashes. Lines from a report would
    // come among them, so this match shows that the empty file added none.
    EXPECT_NE(server.transcript().find("X-Mail-Agent: Quillmont v2.01\r\n\r\nNo ground yet.\r\n\r\n"
                                       "\r\n--\r\nThis report was written by"),
              std::string::npos);
    EXPECT_TRUE(MailFiles().empty());
}

} // namespace
