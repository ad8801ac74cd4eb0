// Printing through the real Qt back end: a scorecard and the stands' record list come out of a PDF
// printer served by a print server of the test's own, with their texts, fonts and pages; Cancel
// drops the job before any of it reaches the printer; and with no printer at all, Print says so.
// With ZOVURID_DIALOG_IMAGES set to a folder, the printed PDFs and the stopping box's picture are
// saved there.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "data/state.h"
#include "platform/message_queue.h"
#include "platform/printing.h"
#include "platform/windows.h"
#include "reports/print/record_lists_print.h"
#include "reports/print/scoreboard_print.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/qt/pdf_printer.h"
#include "tests/qt/qt_fixture.h"
#include "tests/reports/scorecard_fixture.h"

namespace {

using namespace std::chrono_literals;

// The test's own message number. The main window's handler counts these messages, which shows when
// play is held back and when it goes on.
constexpr std::uint32_t kPlayStep = platform::kFirstProgramMessage + 7;

// Answers every message box that opens with OK and keeps its text.
class MessageBoxWatcher {
  public:
    MessageBoxWatcher() {
        // The code under test blocks inside the message box, but the box's own event loop still
        // runs this timer. A watcher therefore has to exist before the call that may open a box.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts.push_back(box->text().toStdString());
                box->accept();
            }
        });
        timer_.start(10);
    }
    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

// Whether a line of the text holds the words in this order, whatever the blanks between them.
bool HasLineWith(const std::string& text, const std::vector<std::string>& words) {
    std::string pattern;
    for (const std::string& word : words) {
        // Special characters are escaped so that names and figures match literally: {"Extras",
        // "(byes 4"} becomes Extras\s+\(byes 4. The separator goes in only once the pattern has
        // something in it, so it never leads.
        pattern += (pattern.empty() ? "" : "\\s+") +
                   std::regex_replace(word, std::regex(R"([.^$|()\[\]{}*+?\\])"), R"(\$&)");
    }
    // The search is not anchored, so other text may stand before and after the words. Blanks
    // inside a single word string must match exactly; only those between strings may vary.
    return std::regex_search(text, std::regex(pattern));
}

// The pages of pdftotext's output: each ends with a form feed.
std::vector<std::string> Pages(const std::string& text) {
    std::vector<std::string> pages;
    std::size_t start = 0;
    // Whatever follows the last form feed is left out, so "a\fb\f" gives the two pages "a" and "b"
    // and no empty third one. Text without a form feed gives no pages.
    for (std::size_t end = text.find('\f'); end != std::string::npos;
         end = text.find('\f', start)) {
        pages.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pages;
}

// Without the variable this does nothing. A failed copy, such as one into a folder that does not
// exist, is ignored, because saving pictures must not decide whether a test passes.
void KeepCopy(const std::filesystem::path& file, const char* name) {
    if (const char* folder = std::getenv("ZOVURID_DIALOG_IMAGES")) {
        std::error_code ignored;
        std::filesystem::copy_file(file, std::filesystem::path(folder) / name,
                                   std::filesystem::copy_options::overwrite_existing, ignored);
    }
}

class RealPrint : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        SetUpScorecardSeries();
        // The handler counts play steps in the fixture, so a test can tell whether a posted
        // message was delivered during a job or only after it.
        main = platform::CreateMainWindow({"Quillmont",
                                           {0, 0, 640, 480},
                                           {0, 128, 0},
                                           "Zovurid",
                                           [this](platform::WindowId, const platform::Message& m) {
                                               if (m.number == kPlayStep) {
                                                   ++steps;
                                               }
                                           }});
        platform::ShowWindow(main, true);
    }

    // The main window is usable again and nothing of the job is left.
    void ExpectJobGone() const {
        // The window is disabled while the stopping box is up, as the Cancel test checks, so being
        // enabled again is part of the job's end.
        EXPECT_TRUE(backend->widgetOf(main)->isEnabled());
        EXPECT_FALSE(platform::IsPrinterOpen());
        EXPECT_FALSE(platform::IsModalOpen());
        EXPECT_TRUE(platform::ChildWindows(main).empty());
    }

    platform::WindowId main = platform::kNoWindow;
    int steps = 0;
};

// The same with the PDF printer of a print server of the test's own as the default printer,
// started once for all these tests.
class PdfPrint : public RealPrint {
  protected:
    // The server is shared by the whole suite and destroyed with its last test, not at program
    // exit.
    static void SetUpTestSuite() { printer = std::make_unique<PdfPrinter>(); }
    static void TearDownTestSuite() { printer.reset(); }

    void SetUp() override {
        RealPrint::SetUp();
        // Without root the test is skipped and the printer's failure text is given as the reason.
        // As root, that same text makes the test fail. In both cases the test body does not run.
        if (geteuid() != 0) {
            GTEST_SKIP() << printer->failure();
        }
        ASSERT_TRUE(printer->failure().empty()) << printer->failure();
    }

    static std::unique_ptr<PdfPrinter> printer;
};

std::unique_ptr<PdfPrinter> PdfPrint::printer;

TEST_F(PdfPrint, TheScorecardComesOutOfThePdfPrinterWithItsTextsOnOnePage) {
    MessageBoxWatcher boxes;
    EXPECT_TRUE(PrintScoreboard(CurrentSeries, CurrentSeries.tests[0], 0));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});
    ExpectJobGone();

    // The PDF is waited for after the print call has returned, for up to 60 seconds; an empty path
    // means that none came.
    const std::filesystem::path pdf = printer->waitForPdf(60s);
    ASSERT_FALSE(pdf.empty()) << "no PDF came out of the printer";
    KeepCopy(pdf, "Scoreboard.pdf");
    const std::string text = PdfText(pdf);
    const std::vector<std::string> pages = Pages(text);
    // The page count is asserted, not just expected, because pages[0] is read next.
    ASSERT_EQ(pages.size(), 1u) << text;
    const std::string& page = pages[0];
    // Each inner list is one row of the card, split where the column gaps fall, so the check does
    // not depend on how many blanks pdftotext puts between columns.
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
             {"Marsh & Fen vs Tarn \"Select\" <XI>"},
             {"Played at Holm <Vale> & Oval"},
             {"Marsh & Fen 1st Innings"},
             {"Ashdown", "ct", "Oakes", "b", "Upton", "45", "80", "6", "0"},
             {"J. Garside", "ct", "Moss", "b", "Thwaite", "31", "60", "2", "1"},
             {"A.B.C. Featherstonehaugh", "b", "Thwaite", "103", "190", "12", "2"},
             {"Extras", "(byes 4", "leg byes 3", "no balls 2", "wides 1)", "10"},
             {"Total", "(7 Wkts Declared 92.3 Overs)", "261"},
             {"Fall of Wkts", "30", "58", "170", "171", "200", "214", "240"},
             {"Vickers", "25", "4", "70", "2", "2", "0"},
             {"Tarn \"Select\" <XI> 2nd Innings Following On"},
             {"Marsh & Fen won by 10 wickets."},
             {"Quillmont"}}) {
        EXPECT_TRUE(HasLineWith(page, line)) << line.front() << "\n" << page;
    }
    // The footer stands below everything else on the page.
    EXPECT_GT(page.rfind("Quillmont"), page.find("Marsh & Fen won by 10 wickets."));

    std::string fonts;
    RunProgram({"pdffonts", pdf.string()}, &fonts);
    EXPECT_NE(fonts.find("LiberationSans-Bold"), std::string::npos) << fonts;
    // A blank or a comma has to follow the name; otherwise LiberationSans-Bold would also pass for
    // the regular face.
    EXPECT_TRUE(std::regex_search(fonts, std::regex("LiberationSans(\\s|,)"))) << fonts;
}

TEST_F(PdfPrint, TheLongScorecardComesOutAsAPageOfTeamsAndAPageForEachInnings) {
    MessageBoxWatcher boxes;
    EXPECT_TRUE(PrintLongScoreboard(CurrentSeries, CurrentSeries.tests[0], 0));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});
    const std::filesystem::path pdf = printer->waitForPdf(60s);
    ASSERT_FALSE(pdf.empty()) << "no PDF came out of the printer";
    KeepCopy(pdf, "LongScoreboard.pdf");
    const std::vector<std::string> pages = Pages(PdfText(pdf));
    // One page of teams and four innings make five, so page n holds the nth innings: pages[3] is
    // the third, with the follow-on, and pages[4] the fourth.
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_TRUE(HasLineWith(pages[0], {"Marsh & Fen", "Tarn \"Select\" <XI>"}));
    EXPECT_TRUE(HasLineWith(pages[0], {"Ashdown", "Lamb"}));
    EXPECT_TRUE(HasLineWith(pages[0], {"Quillmont"}));
    EXPECT_TRUE(HasLineWith(pages[1], {"Runs", "Balls", "4s", "6s"}));
    EXPECT_TRUE(HasLineWith(pages[1], {"Fall of Wickets"}));
    EXPECT_TRUE(HasLineWith(pages[3], {"Tarn \"Select\" <XI> 2nd Innings Following On"}));
    EXPECT_TRUE(HasLineWith(pages[4], {"Marsh & Fen 2nd Innings"}));
    // The count starts at 1 because the program's name is expected on the page of teams alone.
    for (std::size_t page = 1; page < pages.size(); ++page) {
        EXPECT_FALSE(HasLineWith(pages[page], {"Quillmont"})) << page;
    }
}

TEST_F(PdfPrint, TheStandsComeOutOfThePdfPrinterFourWicketsToAPage) {
    SetUpRecordListsFixture();
    MessageBoxWatcher boxes;
    EXPECT_TRUE(PrintHighestPartnerships(RecordsTable, TableCounts.records));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{});
    ExpectJobGone();
    const std::filesystem::path pdf = printer->waitForPdf(60s);
    ASSERT_FALSE(pdf.empty()) << "no PDF came out of the printer";
    KeepCopy(pdf, "Partnerships.pdf");
    const std::vector<std::string> pages = Pages(PdfText(pdf));
    ASSERT_EQ(pages.size(), 3u);
    for (const std::vector<std::string>& line : std::vector<std::vector<std::string>>{
             {"1st Wicket"},
             {"Runs", "Players", "Venue"},
             {"210*", "A Reid & B.C. Khan", "NTH vs F&<M>", "Kingsfold Road"},
             {"45", "Lowe & D Moss", "NTH vs F&<M>", "Vellum Bay Ground"},
             {"2nd Wicket"},
             {"88", "B.C. Khan & Lowe", "NTH vs F&<M>", "Vellum Bay Ground"},
             {"4th Wicket"}}) {
        EXPECT_TRUE(HasLineWith(pages[0], line)) << line.front() << "\n" << pages[0];
    }
    // Ten wickets at four to a page fall as 4, 4 and 2, so the pages end with the 4th, 8th and
    // 10th. The array is indexed by page, which the assertion of three pages above keeps in range.
    const char* const lastWickets[] = {"4th Wicket", "8th Wicket", "10th Wicket"};
    for (std::size_t page = 0; page < pages.size(); ++page) {
        EXPECT_TRUE(HasLineWith(pages[page], {"Highest Wicket Partnerships"})) << page;
        EXPECT_TRUE(HasLineWith(pages[page], {lastWickets[page]})) << page;
        // The footer stands below the last wicket's heads.
        EXPECT_GT(pages[page].rfind("Quillmont"), pages[page].find(lastWickets[page])) << page;
    }
    // The second page starts at the 5th wicket, so the 4th must not be repeated there.
    EXPECT_FALSE(HasLineWith(pages[1], {"4th Wicket"}));
}

TEST_F(PdfPrint, CancelDropsTheJobBeforeItReachesThePrinterAndPlayWaitsMeanwhile) {
    // The listing takes in finished jobs as well as waiting ones. Comparing it with a second
    // listing at the end shows a job that reached the server even if it was already done by then.
    std::string jobsBefore;
    RunProgram({"lpstat", "-W", "all", "-o"}, &jobsBefore);
    // The step is posted before printing starts, so it is waiting in the queue for the whole job.
    // It must still be undelivered while the box is up and when the print call returns.
    platform::PostWindowMessage(main, {kPlayStep, 0, 0});
    bool looked = false;
    // A zero timer fires once an event loop runs, which here is inside the print call with the
    // stopping box open. The assertion only leaves the lambda, so looked tells the test whether
    // the checks were reached.
    QTimer::singleShot(0, [&] {
        QWidget* stop = QApplication::activeModalWidget();
        ASSERT_NE(stop, nullptr);
        looked = true;
        EXPECT_EQ(stop->windowTitle(), "Printing...");
        EXPECT_EQ(ControlOf<QPushButton>(stop, 151)->text(), "Cancel");
        EXPECT_NE(stop->findChild<QLabel*>(), nullptr);
        ExpectNothingCut(stop);
        SaveImage(stop, "PrintStop.png");
        EXPECT_FALSE(backend->widgetOf(main)->isEnabled());
        EXPECT_EQ(steps, 0);
        // Cancel is clicked last because the checks above need the box open and the job still
        // going.
        ControlOf<QPushButton>(stop, 151)->click();
    });
    MessageBoxWatcher boxes;
    EXPECT_FALSE(PrintLongScoreboard(CurrentSeries, CurrentSeries.tests[0], 0));
    EXPECT_TRUE(looked);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Print job cancelled."});
    ExpectJobGone();
    EXPECT_EQ(steps, 0);
    // The held step arrives only now that events are processed again, and it must arrive exactly
    // once.
    ProcessEventsUntil([this] { return steps == 1; });
    EXPECT_EQ(steps, 1);
    std::string jobs;
    RunProgram({"lpstat", "-W", "all", "-o"}, &jobs);
    EXPECT_EQ(jobs, jobsBefore);
}

// This uses the plain fixture because it needs no PDF printer, so it also runs without root.
TEST_F(RealPrint, WithNoPrinterPrintSaysSoAndLeavesNothingOpen) {
    const TempFolder folder;
    UseNoPrintServer(folder);
    MessageBoxWatcher boxes;
    EXPECT_FALSE(PrintScoreboard(CurrentSeries, CurrentSeries.tests[0], 0));
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Unable to setup Printer."});
    ExpectJobGone();
}

} // namespace
