// Mailing the reports from their dialogs' Mail buttons: the report written to a temporary file of
// its own under the launcher's subject, that file's text as the mail's body, the file removed
// afterwards and nobody's file touched.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "reports/mail/mail_lines.h"
#include "reports/state.h"
#include "reports/text/averages_text.h"
#include "reports/text/line_output.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/summary_text.h"
#include "shell/series_summary_box.h"
#include "tests/competition/averages_fixture.h"
#include "tests/reports/fake_mail_server.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

class MailedReports : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("TMPDIR", temporary.path().c_str(), 1);
        WriteFileBytes(temporary / "mailtext.txt", "the user's own file\n");
        SetTextField(Mail.server, "127.0.0.1");
        SetTextField(Mail.address, "scorer@example.org");
        SetTextField(Mail.name, "Sam Fielder");
    }
    void TearDown() override { unsetenv("TMPDIR"); }

    // The files in the temporary folder but the user's own.
    std::vector<std::filesystem::path> MailFiles() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(temporary.path())) {
            if (entry.path().filename() != "mailtext.txt") {
                files.push_back(entry.path());
            }
        }
        return files;
    }

    // What a text writer writes now.
    std::string Written(const std::function<void()>& write) const {
        const std::filesystem::path path = written / "report.txt";
        EXPECT_EQ(OpenOutputFileNamed(path), 1);
        write();
        CloseOutputFile();
        return ReadFileBytes(path);
    }

    TempFolder temporary;
    TempFolder written;
};

TEST_F(MailedReports, EachMailButtonSendsItsReportUnderItsSubjectAndRemovesTheFile) {
    const struct {
        const char* name;
        void (*setUp)();
        const char* box;
        int button;
        void (*open)();
        const char* subject;
        std::function<void()> write;
    } cases[] = {
        {"series summary", SetUpScorecardSeries, "SeriesSummaryBox", 154,
         [] { RunSeriesSummaryBox(); }, "Quillmont - Series Summary", WriteSeriesSummaryText},
        {"scoreboard of the first Test", SetUpScorecardSeries, "SeriesSummaryBox", 600,
         [] { RunSeriesSummaryBox(); }, "Quillmont - Scoreboard", [] { WriteScoreboardText(); }},
        {"batting averages", SetUpAveragesSquads, "BattingAveragesBox", 154,
         [] { RunBattingAveragesBox(0, 1); }, "Quillmont - Averages ",
         [] { WriteSquadAveragesText(0, 1); }},
        {"bowling averages", SetUpAveragesSquads, "BowlingAveragesBox", 154,
         [] { RunBowlingAveragesBox(1, 1); }, "Quillmont - Averages ",
         [] { WriteSquadAveragesText(1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp();
        const CurrentStructure before = Current;
        FakeMailServer server(AcceptingServer());
        MailServerPort = server.port();
        std::string report;
        Headless().dialogScripts.push_back(
            {c.box, {DialogAction::click(c.button), DialogAction::click(150)}});
        Headless().dialogScripts.push_back(
            {"NewMailBox",
             {DialogAction::look([&](WindowId box) {
                  EXPECT_EQ(platform::ControlText(box, 202), c.subject);
                  const std::vector<std::filesystem::path> files = MailFiles();
                  ASSERT_EQ(files.size(), 1u);
                  EXPECT_EQ(files[0].filename().string().rfind("zovurid-mail-", 0), 0u);
                  report = ReadFileBytes(files[0]);
                  EXPECT_EQ(report, Written(c.write));
              }),
              DialogAction::type(200, "fan@example.net"), DialogAction::click(150)}});
        c.open();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        EXPECT_EQ(std::memcmp(&before, &Current, sizeof Current), 0);
        ASSERT_GT(report.size(), 100u);
        std::string body;
        AppendMailLines(body, report);
        const std::string transcript = server.transcript();
        EXPECT_NE(transcript.find("Subject: " + std::string(c.subject) + "\r\n"),
                  std::string::npos);
        EXPECT_NE(transcript.find("X-Mail-Agent: Quillmont v2.01\r\n\r\n" + body + "\r\n--\r\n"),
                  std::string::npos);
        EXPECT_TRUE(MailFiles().empty());
        EXPECT_EQ(ReadFileBytes(temporary / "mailtext.txt"), "the user's own file\n");
        Headless().reset();
    }
}

TEST_F(MailedReports, ACancelledMailSendsNothingAndRemovesTheFile) {
    SetUpScorecardSeries();
    FakeMailServer server(AcceptingServer());
    MailServerPort = server.port();
    Headless().dialogScripts.push_back(
        {"SeriesSummaryBox", {DialogAction::click(154), DialogAction::click(150)}});
    Headless().dialogScripts.push_back(
        {"NewMailBox",
         {DialogAction::look([this](WindowId) { EXPECT_EQ(MailFiles().size(), 1u); }),
          DialogAction::type(200, "fan@example.net"), DialogAction::click(151)}});
    RunSeriesSummaryBox();
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(MailFiles().empty());
    EXPECT_FALSE(server.connected());
    EXPECT_TRUE(MailReportFile.empty());
}

} // namespace
