// The print framework on the headless printer: the grid, margins and fonts a page of a given
// size gives, the footer, the job's document and pages, the main window and the queue held while
// a job runs, Cancel, and every failure's message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_queue.h"
#include "platform/printing.h"
#include "platform/windows.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::Font;
using platform::FontFamily;
using platform::PrintFailure;

// Runs print jobs on the headless printer and checks the documents, pages, message boxes and
// window states that it records. The fixture's main window counts play steps, which shows whether
// queued messages get through during a job. Tests set up the printer's page size, availability or
// failure beforehand, or act from inside the job through the page callback or the whilePrinting
// hook. Recorded documents and boxes pile up, so loops over cases clear the ones they look at
// before each run.
constexpr std::uint32_t kPlayStep = platform::kFirstProgramMessage + 3;
constexpr int kStopButton = 151;

class PrintJob : public ::testing::Test {
  protected:
    void SetUp() override {
        main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", [this](auto, const auto& message) {
                 if (message.number == kPlayStep) {
                     ++steps;
                 }
             }});
        platform::ShowWindow(main, true);
    }

    // A report of the given pages, each holding its number as its one text.
    bool PrintPages(int pages) {
        return PrintReport("Test Pages", 80, 60, pages, [](int page) {
            PrintTextAt(PrintColumnX(0), PrintLineY(0), std::to_string(page + 1), PrintBodyFont);
        });
    }

    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    // Whatever the job did, the main window is usable again and nothing of the job is left; a
    // job that began gives the main window the focus back.
    void ExpectJobGone(bool begun = true) const {
        EXPECT_TRUE(platform::IsWindowEnabled(main));
        // A job that never began is not to touch the focus, so kNoWindow is expected then. That
        // holds only if nothing had the focus before the job.
        EXPECT_EQ(Headless().focusedControl, begun ? main : platform::kNoWindow);
        EXPECT_FALSE(platform::IsPrinterOpen());
        EXPECT_FALSE(platform::IsModalOpen());
        EXPECT_TRUE(platform::ChildWindows(main).empty());
        EXPECT_EQ(PrintStopWindow, platform::kNoWindow);
        // A value-initialised font means that the job's own font was given up and the global
        // reset.
        EXPECT_EQ(PrintBodyFont, Font{});
    }

    platform::WindowId main = platform::kNoWindow;
    int steps = 0;
};

TEST_F(PrintJob, TheGridIsCentredOnThePageAndTheFontsAndFooterFollowItsCells) {
    // Divisions drop their remainders. For 84 by 66 on 4800 by 6600 the cell is 4800 / 84 = 57 by
    // 6600 / 66 = 100, and the left margin is half of what the columns leave, (4800 - 84 * 57) / 2
    // = 6. The fonts follow the cell height: bold 100 * 8 / 7 = 114, title 100 * 3 / 2 = 150, head
    // 100 * 5 / 4 = 125. The footer's character width is 57 * 4 / 5 = 45.
    const struct {
        platform::Size page;
        int columns, lines;
        int cellWidth, cellHeight, left, top;
        int body, bold, title, head, footerWidth;
    } cases[] = {
        {{4800, 6600}, 84, 66, 57, 100, 6, 0, 100, 114, 150, 125, 45},
        {{4800, 6600}, 89, 112, 53, 58, 41, 52, 58, 66, 87, 72, 42},
        {{600, 845}, 85, 72, 7, 11, 2, 26, 11, 12, 16, 13, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        Headless().printedDocuments.clear();
        Headless().printerPage = c.page;
        int seen[4] = {};
        Font fonts[5];
        // The grid and fonts are copied out inside the page callback because they belong to the
        // running job; ExpectJobGone checks below that the body font is reset once it is over.
        EXPECT_TRUE(PrintReport("Grid", c.columns, c.lines, 1, [&](int) {
            seen[0] = PrintCellWidth;
            seen[1] = PrintCellHeight;
            seen[2] = PrintLeftMargin;
            seen[3] = PrintTopMargin;
            const Font made[5] = {PrintBodyFont, PrintBoldFont, PrintTitleFont, PrintHeadFont,
                                  PrintFooterFont};
            std::copy(std::begin(made), std::end(made), fonts);
            PrintFooter();
        }));
        EXPECT_EQ((std::vector<int>(std::begin(seen), std::end(seen))),
                  (std::vector<int>{c.cellWidth, c.cellHeight, c.left, c.top}));
        EXPECT_EQ(fonts[0], (Font{c.body, 400, false, FontFamily::Swiss, 0}));
        EXPECT_EQ(fonts[1], (Font{c.bold, 700, false, FontFamily::Swiss, 0}));
        EXPECT_EQ(fonts[2], (Font{c.title, 700, false, FontFamily::Swiss, 0}));
        EXPECT_EQ(fonts[3], (Font{c.head, 700, false, FontFamily::Swiss, 0}));
        EXPECT_EQ(fonts[4], (Font{c.head, 700, false, FontFamily::Swiss, c.footerWidth}));
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        // The footer stands on its bottom edge one cell above the foot of the page, centred: at
        // (2400, 6500) in the first case.
        const PrintedPage expected = {{{c.page.width / 2, c.page.height - c.cellHeight},
                                       "Quillmont",
                                       fonts[4],
                                       platform::TextAlignment::Centre,
                                       platform::VerticalReference::Bottom}};
        EXPECT_EQ(PrintedDocuments()[0].pages, std::vector<PrintedPage>{expected});
        ExpectJobGone();
    }
}

TEST_F(PrintJob, AJobPrintsItsDocumentWhilePlayWaitsAndTheMainWindowIsDisabled) {
    // Posted before the job starts, so the step is already waiting in the queue while the pages
    // are printed.
    platform::PostWindowMessage(main, {kPlayStep, 0, 0});
    std::vector<bool> mainEnabled;
    std::vector<std::string> boxes;
    Headless().whilePrinting = [&] {
        mainEnabled.push_back(platform::IsWindowEnabled(main));
        EXPECT_EQ(steps, 0);
        const platform::WindowRecord* stop = platform::FindWindow(PrintStopWindow);
        ASSERT_NE(stop, nullptr);
        EXPECT_EQ(stop->templateName, "PrintStop");
        EXPECT_EQ(stop->text, "Printing...");
        EXPECT_TRUE(stop->visible);
    };
    EXPECT_TRUE(PrintPages(3));
    // The hook runs four times for three pages, and the main window is disabled each time.
    EXPECT_EQ(mainEnabled, (std::vector<bool>{false, false, false, false}));
    ASSERT_EQ(PrintedDocuments().size(), 1u);
    const platform::PrintedDocument& document = PrintedDocuments()[0];
    EXPECT_EQ(document.name, "Printing Test Pages");
    EXPECT_TRUE(document.ended);
    ASSERT_EQ(document.pages.size(), 3u);
    // The callback's page number counts from zero, so the page at index 2 prints "3".
    EXPECT_EQ(document.pages[2][0].text, "3");
    EXPECT_TRUE(Headless().shownBoxes.empty());
    ExpectJobGone();
    // The step is held back rather than lost: it is still undelivered when the job returns, and
    // running the queue then delivers it exactly once.
    EXPECT_EQ(steps, 0);
    Headless().runUntilIdle();
    EXPECT_EQ(steps, 1);
}

TEST_F(PrintJob, CancelStopsTheJobAtTheNextPageAndSaysTheJobWasCancelled) {
    const struct {
        const char* how;
        platform::Message message;
    } cases[] = {
        {"its button", {platform::kCommandMessage, kStopButton, 0}},
        {"its title bar", {platform::kCloseMessage, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Headless().printedDocuments.clear();
        Headless().shownBoxes.clear();
        Headless().whilePrinting = [&c] {
            // The message is posted, not handled on the spot, so the job notices it only when it
            // next works through its queue. PrintStopWindow is read here, inside the job, because
            // the window exists only while one runs.
            platform::PostWindowMessage(PrintStopWindow, c.message);
        };
        EXPECT_FALSE(PrintPages(3));
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        // A cancelled document stays in the record with the one page it had reached, but is not
        // marked as ended.
        EXPECT_FALSE(PrintedDocuments()[0].ended);
        EXPECT_EQ(PrintedDocuments()[0].pages.size(), 1u);
        ASSERT_EQ(BoxTexts(), std::vector<std::string>{"Print job cancelled."});
        EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Printer Error");
        EXPECT_EQ(Headless().shownBoxes[0].icon, platform::MessageIcon::Warning);
        ExpectJobGone();
    }
}

TEST_F(PrintJob, EachFailureShowsItsMessageAndEndsTheJob) {
    using Call = PrintFailure::Call;
    // The number in a failure says which call of its kind fails. StartPage failing at its second
    // call leaves one page, while EndPage failing at its first also leaves one, since a page is
    // recorded before its end is reported. A failing EndDocument comes after both pages. Only a
    // failing StartDocument shows two boxes, the spooler's message and then the general one.
    const struct {
        bool printer;
        PrintFailure failure;
        std::vector<std::string> boxes;
        std::size_t pages;
    } cases[] = {
        {false, {}, {"Unable to setup Printer."}, 0},
        {true,
         {Call::StartDocument, 1, platform::kPrintErrorGeneral},
         {"General Printer Error", "Could not activate printer."},
         0},
        {true,
         {Call::StartPage, 2, platform::kPrintErrorOutOfDisk},
         {"Not enough disk space to spool Print job."},
         1},
        {true,
         {Call::EndPage, 1, platform::kPrintErrorOutOfMemory},
         {"Not enough memory available to spool Print job."},
         1},
        {true,
         {Call::EndDocument, 1, platform::kPrintErrorAbortedBySpooler},
         {"Print Job was aborted from Print Manager."},
         2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boxes.front());
        Headless().printedDocuments.clear();
        Headless().shownBoxes.clear();
        // The previous case may have left the focus on the main window, which would spoil the
        // check for a job that never began.
        Headless().focusedControl = platform::kNoWindow;
        Headless().printerAvailable = c.printer;
        Headless().printFailure = c.failure;
        EXPECT_FALSE(PrintPages(2));
        EXPECT_EQ(BoxTexts(), c.boxes);
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            EXPECT_EQ(box.title, box.text == "Could not activate printer."
                                     ? "Quillmont - Error"
                                     : "Quillmont - Printer Error");
            EXPECT_EQ(box.icon, platform::MessageIcon::Warning);
        }
        const bool begun = !PrintedDocuments().empty();
        // Without a document there is no element 0 to read, so the page count is taken as zero.
        EXPECT_EQ(begun ? PrintedDocuments()[0].pages.size() : 0u, c.pages);
        EXPECT_FALSE(begun && PrintedDocuments()[0].ended);
        // What counts for the focus is that the printer was available, not that a document came of
        // it: the main window gets the focus back even when StartDocument fails.
        ExpectJobGone(c.printer);
    }
}

TEST_F(PrintJob, EverySpoolerCodeHasItsMessage) {
    // The codes -5 to 0 each have a text of their own. The last two cases lie just outside that
    // range, one on either side, and share the fallback.
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {-5, "Not enough memory available to spool Print job."},
        {-4, "Not enough disk space to spool Print job."},
        {-3, "Print Job was aborted from Print Manager."},
        {-2, "Print job cancelled."},
        {-1, "General Printer Error"},
        {0, "Print Job was not implemented."},
        {-6, "Unknown error with Print job."},
        {1, "Unknown error with Print job."},
    };
    for (const auto& c : cases) {
        ShowPrintError(c.code);
    }
    // Fatal on purpose: the loop below indexes the boxes by case and would run past the end if one
    // were missing.
    ASSERT_EQ(Headless().shownBoxes.size(), std::size(cases));
    for (std::size_t box = 0; box < std::size(cases); ++box) {
        EXPECT_EQ(Headless().shownBoxes[box].text, cases[box].text) << cases[box].code;
    }
}

TEST_F(PrintJob, OneJobRunsAtATime) {
    // Starts as true so that the test fails if the page callback never runs.
    bool secondOpened = true;
    PrintReport("Grid", 84, 66, 1, [&](int) {
        // Asks for a different grid, so a second job that got through would show: 112 lines on a
        // page 6600 high give cells of 58, while the running job's 66 lines give 100.
        secondOpened = BeginPrint(89, 112) != 0;
        EXPECT_EQ(PrintCellHeight, 100);
        EXPECT_TRUE(platform::IsPrinterOpen());
        EXPECT_FALSE(platform::IsWindowEnabled(main));
    });
    EXPECT_FALSE(secondOpened);
    // The refusal uses the same message as a missing printer, and the first job still ends
    // normally.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Unable to setup Printer."});
    ASSERT_EQ(PrintedDocuments().size(), 1u);
    EXPECT_TRUE(PrintedDocuments()[0].ended);
    ExpectJobGone();
}

} // namespace
