// The boxes that show the record lists.
#include "competition/record_list_boxes.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "competition/averages_grid.h"
#include "competition/fixed_list_cells.h"
#include "competition/ranked_list_cells.h"
#include "competition/record_list_box_layouts.h"
#include "competition/state.h"
#include "data/state.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialog_template.h"
#include "platform/dialogs.h"
#include "platform/windows.h"
#include "reports/html/record_lists_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/print/record_lists_print.h"
#include "reports/saved_report.h"
#include "reports/state.h"
#include "reports/text/record_lists_text.h"

namespace {

// These ids must match the controls in the dialog templates, since RecordListBoxProc tells the
// buttons apart by comparing them with the id a command message carries. The OK id also serves
// EndShowingBox and is where the focus returns after a button has done its work.
constexpr int kOkButton = 150;
constexpr int kPrintButton = 152;
constexpr int kFileButton = 153;
constexpr int kMailButton = 154;
constexpr int kHtmlButton = 155;
// Rows of the text grid, counted from 0. Row 2 is left unpainted, which sets the heads apart from
// the entries that start on row 3.
constexpr int kHeadsAboveLine = 0;
constexpr int kHeadsLine = 1;
constexpr int kFirstEntryLine = 3;
// The buttons' top, in dialog units; the list stays above it.
constexpr int kButtonsTop = 192;

// What an open box shows and what its buttons print, save and mail. The box keeps its own
// entries, so it shows the list as it was when it opened whatever ranks the players meanwhile.
struct ShownList {
    // A reference and not a copy, so the look must outlive the box.
    const RecordListBoxLook& look;
    std::string caption; // empty for the template's
    std::vector<ListCells> entries;
    // The file names handed to SaveReportAsText and SaveReportAsHtml along with the matching
    // writer below.
    const char* textFile;
    const char* htmlFile;
    // These four take no arguments, so RecordListBoxProc can treat fixed and ranked lists alike;
    // whatever a report needs is bound in when the ShownList is built. They don't use the entries
    // above: a report is made from its source at the moment the button is pressed.
    std::function<void()> writeText;
    std::function<void()> writeHtml;
    std::function<void()> print;
    std::function<void()> mail;
    // All zero until the box's init message lays it out, as the layout needs the window. PaintList
    // must not run before that.
    TextGrid grid{};
};

// The pixels kept clear between a name and the text after it.
constexpr int kNameGap = 4;

// Where the text of a placement begins on its line.
int TextLeft(const AveragesPainter& painter, const TextGrid& grid, const ListPlacement& placement,
             std::string_view text) {
    // Columns count character cells and may be fractional, so the product is cut to whole pixels
    // only at the end. With a left margin of 10, a cell width of 8 and column 2.5, x is 30; a text
    // 12 pixels wide then begins at 30 if left-aligned, 18 if right-aligned and 24 if centred.
    const int x = grid.leftMargin + int(placement.column * float(grid.cellWidth));
    switch (placement.align) {
    case ListAlign::Left:
        break;
    case ListAlign::Right:
        return x - painter.width(text);
    case ListAlign::Centre:
        return x - painter.width(text) / 2;
    }
    return x;
}

// A player's or a stand's names shortened from their end to the room before the next text, so
// that the longest names never run into the figures beside them.
void FitNames(const AveragesPainter& painter, int room, std::string& text) {
    // The width is measured anew after each character is dropped, so this holds for proportional
    // fonts too. A room of zero or less empties any name that has a width, and the test for empty
    // text keeps pop_back from being called on nothing.
    while (!text.empty() && painter.width(text) > room) {
        text.pop_back();
    }
}

// Paints one row of the box, heads and entries alike, by taking the text of each placement from
// the cells. The layout has to list its placements from left to right, because a name's room is
// measured up to the placement that follows it in the span.
void PaintLine(AveragesPainter& painter, const TextGrid& grid, std::span<const ListPlacement> line,
               const ListCells& cells, int lineNumber) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        const ListPlacement& placement = line[i];
        std::string text = PlacedText(placement, cells);
        const bool names =
            placement.cell == ListCell::Player || placement.cell == ListCell::Batsmen;
        // Shortening suits left-aligned names, whose start stays put as their end is cut. The last
        // placement of a line is painted in full, as it has no neighbour to run into.
        if (names && placement.align == ListAlign::Left && i + 1 < line.size()) {
            const ListPlacement& next = line[i + 1];
            // The neighbour's own text is measured because a right-aligned or centred figure
            // starts further left the wider it is, so the room can differ from entry to entry. If
            // the name starts at 40 and the next text at 200, the name may take 200 - 40 - 4 = 156
            // pixels.
            const int room = TextLeft(painter, grid, next, PlacedText(next, cells)) -
                             TextLeft(painter, grid, placement, text) - kNameGap;
            FitNames(painter, room, text);
        }
        // Left and right alignment pass the painter a whole cell number, while centring keeps the
        // fraction, so a text can be centred between two cells.
        switch (placement.align) {
        case ListAlign::Left:
            painter.left(text, int(placement.column), lineNumber);
            break;
        case ListAlign::Right:
            painter.right(text, int(placement.column), lineNumber);
            break;
        case ListAlign::Centre:
            painter.centre(text, placement.column, lineNumber);
            break;
        }
    }
}

// The heads and the entries that fit above the buttons.
void PaintList(platform::WindowId box, const ShownList& shown) {
    AveragesPainter painter(box, shown.grid);
    // The heads go through PaintLine with blank cells, so what they show has to come from their
    // placements and not from any player or stand.
    const ListCells none{};
    PaintLine(painter, shown.grid, shown.look.layout.headsAbove, none, kHeadsAboveLine);
    PaintLine(painter, shown.grid, shown.look.layout.heads, none, kHeadsLine);
    // The button top is given in dialog units, as in the template, but the grid answers in pixels;
    // the two can be compared only after this conversion.
    const int room = platform::DialogUnitsToPixelsY(kButtonsTop);
    for (std::size_t i = 0; i < shown.entries.size(); ++i) {
        const int line = kFirstEntryLine + int(i);
        // The top of the following row is the bottom of this one, so a row that would be cut by
        // the buttons is left out whole. With room at 312, a row ending at 310 is painted and one
        // ending at 328 ends the loop, since the rows after it lie lower still. Entries left out
        // here stay in the list but are not shown.
        if (shown.grid.y(line + 1) > room) {
            break;
        }
        PaintLine(painter, shown.grid, shown.look.layout.entry, shown.entries[i], line);
    }
}

// Saves through the Save As dialog; a cancelled choice leaves the focus where it was.
void Save(platform::WindowId box, bool html, const ShownList& shown) {
    if (html) {
        SaveReportAsHtml(shown.htmlFile, shown.writeHtml);
    } else {
        SaveReportAsText(shown.textFile, shown.writeText);
    }
    // CurrentFileName is shared report state and is what tells a finished choice from a cancelled
    // one here, as the save calls' results are not used. It has to be read straight after the
    // save.
    if (!CurrentFileName.empty()) {
        platform::FocusControl(box, kOkButton);
    }
}

// Handles the messages of an open box. The init message must come first, since it fills in the
// grid that painting depends on; Windows sends it before the dialog is displayed.
void RecordListBoxProc(platform::WindowId box, const platform::Message& message, ShownList& shown) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        // An empty caption keeps the template's title, so only lists that share a template between
        // several boxes need to set one.
        if (!shown.caption.empty()) {
            platform::SetWindowText(box, shown.caption);
        }
        shown.grid = LayOutAveragesGrid(box, shown.look.cells);
        CentreDialog(box);
        platform::FocusControl(box, kOkButton);
        break;
    case platform::kPaintMessage:
        PaintList(box, shown);
        break;
    default:
        // EndShowingBox gets the first look at the message. When it returns true nothing more is
        // done with it, and otherwise only command messages go on to the buttons below.
        if (platform::EndShowingBox(box, message, kOkButton) ||
            message.number != platform::kCommandMessage) {
            break;
        }
        // The low 16 bits of a command's wParam hold the control id and the high bits a
        // notification code, so the mask is needed before comparing. For example, 0x00010099 gives
        // 0x99, which is 153, the File button.
        if (const int id = int(message.wParam & 0xFFFF); id == kFileButton || id == kHtmlButton) {
            Save(box, id == kHtmlButton, shown);
        } else if (id == kPrintButton) {
            // Whether the printing succeeded is not known here, because the std::function returns
            // nothing; the focus goes back to OK either way.
            shown.print();
            platform::FocusControl(box, kOkButton);
        } else if (id == kMailButton) {
            shown.mail();
            platform::FocusControl(box, kOkButton);
        }
        break;
    }
}

// Returns the result of the dialog. The handler holds the ShownList by reference and writes its
// grid, so the caller must keep the object alive until this returns, as the two callers do with a
// local variable.
int ShowList(ShownList& shown) {
    return platform::RunDialog(shown.look.templateName,
                               [&shown](platform::WindowId box, const platform::Message& message) {
                                   RecordListBoxProc(box, message, shown);
                               });
}

using FixedWriter = void (*)(const RecordsStructure* table, std::int16_t rows);
using FixedPrinter = bool (*)(const RecordsStructure* table, std::int16_t rows);

// What the buttons of one fixed list call. The functions are given the table and row count when
// they run, so one row of kFixedButtons serves any records table.
struct FixedListButtons {
    const char* textFile;
    const char* htmlFile;
    FixedWriter writeText;
    FixedWriter writeHtml;
    FixedPrinter print;
    std::function<void(const RecordsStructure* table, std::int16_t rows)> mail;
};

// Indexed by the value of FixedList, so the rows must stay in the order of that enum. The stands
// have a single row, which all ten of their boxes share.
const FixedListButtons kFixedButtons[] = {
    {"HighInns.txt", "HighInns.htm", WriteHighestInningsText, WriteHighestInningsHtml,
     PrintHighestInnings, MailHighestInnings},
    {"LowInns.txt", "LowInns.htm", WriteLowestInningsText, WriteLowestInningsHtml,
     PrintLowestInnings, MailLowestInnings},
    {"HiScores.txt", "HiScores.htm", WriteHighestScoresText, WriteHighestScoresHtml,
     PrintHighestScores, MailHighestScores},
    {"HighPart.txt", "HighPart.htm", WriteHighestPartnershipsText, WriteHighestPartnershipsHtml,
     PrintHighestPartnerships, MailHighestPartnerships},
    {"WktsInns.txt", "WktsInns.htm", WriteBestBowlingInningsText, WriteBestBowlingInningsHtml,
     PrintBestBowlingInnings, MailBestBowlingInnings},
    {"WktsTest.txt", "WktsTest.htm", WriteBestBowlingTestText, WriteBestBowlingTestHtml,
     PrintBestBowlingTest, MailBestBowlingTest},
    {"CtInns.txt", "CtInns.htm", WriteMostCatchesInningsText, WriteMostCatchesInningsHtml,
     PrintMostCatchesInnings, MailMostCatchesInnings},
    {"CtTest.txt", "CtTest.htm", WriteMostCatchesTestText, WriteMostCatchesTestHtml,
     PrintMostCatchesTest, MailMostCatchesTest},
    {"DisInns.txt", "DisInns.htm", WriteMostDismissalsInningsText, WriteMostDismissalsInningsHtml,
     PrintMostDismissalsInnings, MailMostDismissalsInnings},
    {"DisTest.txt", "DisTest.htm", WriteMostDismissalsTestText, WriteMostDismissalsTestHtml,
     PrintMostDismissalsTest, MailMostDismissalsTest},
    {"PtsTest.txt", "PtsTest.htm", WriteMostPointsTestText, WriteMostPointsTestHtml,
     PrintMostPointsTest, MailMostPointsTest},
    {"RunsSrs.txt", "RunsSrs.htm", WriteMostRunsSeriesText, WriteMostRunsSeriesHtml,
     PrintMostRunsSeries, MailMostRunsSeries},
    {"WktsSrs.txt", "WktsSrs.htm", WriteMostWicketsSeriesText, WriteMostWicketsSeriesHtml,
     PrintMostWicketsSeries, MailMostWicketsSeries},
    {"CtSrs.txt", "CtSrs.htm", WriteMostCatchesSeriesText, WriteMostCatchesSeriesHtml,
     PrintMostCatchesSeries, MailMostCatchesSeries},
    {"DisSrs.txt", "DisSrs.htm", WriteMostDismissalsSeriesText, WriteMostDismissalsSeriesHtml,
     PrintMostDismissalsSeries, MailMostDismissalsSeries},
    {"PtsSrs.txt", "PtsSrs.htm", WriteMostPointsSeriesText, WriteMostPointsSeriesHtml,
     PrintMostPointsSeries, MailMostPointsSeries},
};

// Catches a missing or surplus row but not two rows swapped: the 16 rows require MostPointsSeries
// to be 15. A list added after MostPointsSeries needs this line to name the new last one.
static_assert(std::size(kFixedButtons) == std::size_t(FixedList::MostPointsSeries) + 1);

// The counterpart for the ranked lists, whose functions take no table. Where a writer or mailer
// does need an argument, as for the rate lists, its row wraps it in a lambda without captures,
// which still converts to a plain function pointer.
struct RankedListButtons {
    const char* textFile;
    const char* htmlFile;
    void (*writeText)();
    void (*writeHtml)();
    bool (*print)();
    std::function<void()> mail;
};

// The rate lists' boxes hold their rates, so their writers use them.
const RankedListButtons kRankedButtons[] = {
    {"RunsTest.txt", "RunsTest.htm", WriteMostRunsInTestsText, WriteMostRunsInTestsHtml,
     PrintMostRunsInTests, MailMostRunsInTests},
    {"BatAve.txt", "BatAve.htm", WriteHighestAverageText, WriteHighestAverageHtml,
     PrintHighestAverage, MailHighestAverage},
    {"Hundreds.txt", "Hundreds.htm", WriteMostHundredsText, WriteMostHundredsHtml,
     PrintMostHundreds, MailMostHundreds},
    {"Wickets.txt", "Wickets.htm", WriteMostWicketsInTestsText, WriteMostWicketsInTestsHtml,
     PrintMostWicketsInTests, MailMostWicketsInTests},
    {"Bowling.txt", "Bowling.htm", WriteBestBowlingAverageText, WriteBestBowlingAverageHtml,
     PrintBestBowlingAverage, MailBestBowlingAverage},
    {"Fielder.txt", "Fielder.htm", WriteMostCatchesInTestsText, WriteMostCatchesInTestsHtml,
     PrintMostCatchesInTests, MailMostCatchesInTests},
    {"Keeper.txt", "Keeper.htm", WriteMostDismissalsInTestsText, WriteMostDismissalsInTestsHtml,
     PrintMostDismissalsInTests, MailMostDismissalsInTests},
    {"PerPts.txt", "PerPts.htm", WriteMostPointsInTestsText, WriteMostPointsInTestsHtml,
     PrintMostPointsInTests, MailMostPointsInTests},
    {"Rating.txt", "Rating.htm", WriteBestPointsAverageText, WriteBestPointsAverageHtml,
     PrintBestPointsAverage, MailBestPointsAverage},
    {"BatRate.txt", "BatRate.htm", WriteBattingRatingsText, WriteBattingRatingsHtml,
     PrintBattingRatings, MailBattingRatings},
    {"HiBatRte.txt", "HiBatRte.htm", WriteHighestBattingRatingsText, WriteHighestBattingRatingsHtml,
     PrintHighestBattingRatings, MailHighestBattingRatings},
    {"BowlRate.txt", "BowlRate.htm", WriteBowlingRatingsText, WriteBowlingRatingsHtml,
     PrintBowlingRatings, MailBowlingRatings},
    {"HiBwlRte.txt", "HiBwlRte.htm", WriteHighestBowlingRatingsText, WriteHighestBowlingRatingsHtml,
     PrintHighestBowlingRatings, MailHighestBowlingRatings},
    {"FieldRte.txt", "FieldRte.htm", WriteFieldingRatingsText, WriteFieldingRatingsHtml,
     PrintFieldingRatings, MailFieldingRatings},
    {"HiFldRte.txt", "HiFldRte.htm", WriteHighestFieldingRatingsText,
     WriteHighestFieldingRatingsHtml, PrintHighestFieldingRatings, MailHighestFieldingRatings},
    {"BatSR.txt", "BatSR.htm", [] { WriteScoringRateText(0); }, [] { WriteScoringRateHtml(0); },
     PrintScoringRate, [] { MailScoringRate(0); }},
    {"Per50.txt", "Per50.htm", [] { WriteFiftiesPercentText(0); },
     [] { WriteFiftiesPercentHtml(0); }, PrintFiftiesPercent, [] { MailFiftiesPercent(0); }},
    {"BowlSR.txt", "BowlSR.htm", [] { WriteBowlingStrikeRateText(0); },
     [] { WriteBowlingStrikeRateHtml(0); }, PrintBowlingStrikeRate,
     [] { MailBowlingStrikeRate(0); }},
    {"Economy.txt", "Economy.htm", [] { WriteEconomyRateText(0); }, [] { WriteEconomyRateHtml(0); },
     PrintEconomyRate, [] { MailEconomyRate(0); }},
};

// As for the fixed lists, only the count is checked: 19 rows require EconomyRate to be 18. The
// order still has to be kept in step with RankedList by hand.
static_assert(std::size(kRankedButtons) == std::size_t(RankedList::EconomyRate) + 1);

// Builds the ShownList for one fixed list, fills in its entries and runs the box until it closes.
// The wicket counts from 0 and matters to the stands; the other lists leave it at its default.
void RunFixedListBox(FixedList list, const RecordsStructure* table, std::int16_t rows,
                     int wicket = 0) {
    const FixedListButtons& buttons = kFixedButtons[int(list)];
    // The lambdas capture by value, which copies the row of buttons but only the pointer to the
    // table. The table must therefore stay in place while the box is open, and a report saved from
    // it reflects the table at that moment. The wicket is not passed on, so the buttons make the
    // same calls from any of the ten stand boxes.
    ShownList shown{FixedListBoxLook(list),
                    {},
                    {},
                    buttons.textFile,
                    buttons.htmlFile,
                    [=] { buttons.writeText(table, rows); },
                    [=] { buttons.writeHtml(table, rows); },
                    [=] { buttons.print(table, rows); },
                    [=] { buttons.mail(table, rows); }};
    if (list == FixedList::HighestPartnerships) {
        shown.caption = Format("Highest %s Wicket Partnerships", WicketOrdinal(wicket));
    }
    // The cells are copied into the box's own list before it opens, so painting never goes back to
    // the table.
    ForEachFixedEntry(list, table, rows, wicket,
                      [&shown](const ListCells& cells) { shown.entries.push_back(cells); });
    ShowList(shown);
}

// Ranks under the sorting cursor and shows the best players the list holds, at most as many as
// the fixed lists hold.
int RunRankedListBox(RankedList list, std::vector<float>& rates) {
    const RankedListButtons& buttons = kRankedButtons[int(list)];
    ShownList shown{RankedListBoxLook(list),
                    {},
                    {},
                    buttons.textFile,
                    buttons.htmlFile,
                    buttons.writeText,
                    buttons.writeHtml,
                    buttons.print,
                    buttons.mail};
    // Ranking has to come before the entries are collected, as it sets the order they are read in
    // and yields how many players qualify. If 12 are ranked and the fixed lists hold 20, no more
    // than 12 are listed; if 300 are ranked, no more than 20.
    const int ranked = RankListUnderSortingCursor(list, rates);
    ForEachListedPlayer(list, ranked, rates, true, TableCounts.records,
                        [&shown](const ListCells& cells) { shown.entries.push_back(cells); });
    return ShowList(shown);
}

void RunCareerListBox(RankedList list) {
    // The career and rating lists need no rates, so an empty vector fills the parameter they share
    // with the rate lists.
    std::vector<float> noRates;
    RunRankedListBox(list, noRates);
}

// RateArray is held from before the ranking until the box closes.
int RunRateListBox(RankedList list) {
    // Without the memory no box is opened. The 0 returned is the same value as a close from the
    // title bar, so a caller can't tell the two apart.
    if (!AllocateRates(RateArray)) {
        return 0;
    }
    // The result is kept in a variable so that the rates can be freed after the box closes and
    // before returning. Freeing them earlier would take them from the File, HTML, Print and Mail
    // buttons.
    const int result = RunRankedListBox(list, RateArray);
    FreeRates(RateArray);
    return result;
}

// Each box runs until it is closed before the next one starts. The functions return nothing, so
// closing one box from the title bar doesn't stop the rest of the row.
void RunBoxes(std::initializer_list<void (*)()> boxes) {
    for (void (*run)() : boxes) {
        run();
    }
}

} // namespace

void RunHighestInningsBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::HighestInnings, table, rows);
}
void RunLowestInningsBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::LowestInnings, table, rows);
}
void RunHighestScoresBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::HighestScores, table, rows);
}
void RunHighestPartnershipsBox(const RecordsStructure* table, std::int16_t rows) {
    // Wickets 0 to 9 stand for the 1st to the 10th. Each turn gathers its own entries and opens
    // its own box, so ten boxes have to be closed before this returns.
    for (int wicket = 0; wicket < 10; ++wicket) {
        RunFixedListBox(FixedList::HighestPartnerships, table, rows, wicket);
    }
}
void RunWicketsInningsBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::BestBowlingInnings, table, rows);
}
void RunWicketsTestBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::BestBowlingTest, table, rows);
}
// The Fielder boxes show the lists of catches, and the Keeper boxes below show those of
// dismissals.
void RunFielderInningsBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostCatchesInnings, table, rows);
}
void RunFielderTestBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostCatchesTest, table, rows);
}
void RunKeeperInningsBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostDismissalsInnings, table, rows);
}
void RunKeeperTestBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostDismissalsTest, table, rows);
}
void RunPointsTestBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostPointsTest, table, rows);
}
void RunRunsSeriesBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostRunsSeries, table, rows);
}
void RunWktsSeriesBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostWicketsSeries, table, rows);
}
void RunFielderSeriesBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostCatchesSeries, table, rows);
}
void RunKeeperSeriesBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostDismissalsSeries, table, rows);
}
void RunPointsSeriesBox(const RecordsStructure* table, std::int16_t rows) {
    RunFixedListBox(FixedList::MostPointsSeries, table, rows);
}

// The career boxes drop the dialog's result, unlike the rate boxes further down, which return it.
void RunRunsTestsBox() {
    RunCareerListBox(RankedList::MostRuns);
}
void RunBattingAverageBox() {
    RunCareerListBox(RankedList::BattingAverage);
}
void RunHundredsBox() {
    RunCareerListBox(RankedList::MostHundreds);
}
void RunWicketsBox() {
    RunCareerListBox(RankedList::MostWickets);
}
void RunBowlingAverageBox() {
    RunCareerListBox(RankedList::BowlingAverage);
}
void RunFielderTestsBox() {
    RunCareerListBox(RankedList::MostCatches);
}
void RunKeeperTestsBox() {
    RunCareerListBox(RankedList::MostDismissals);
}
void RunPointsTestsBox() {
    RunCareerListBox(RankedList::MostPoints);
}
// This is the average of points, one of the career lists, and not one of the rating lists that
// follow.
void RunRatingAverageBox() {
    RunCareerListBox(RankedList::PointsAverage);
}
void RunBattingRatingBox() {
    RunCareerListBox(RankedList::BattingRating);
}
void RunHighestBattingRatingBox() {
    RunCareerListBox(RankedList::HighestBattingRating);
}
void RunBowlingRatingBox() {
    RunCareerListBox(RankedList::BowlingRating);
}
void RunHighestBowlingRatingBox() {
    RunCareerListBox(RankedList::HighestBowlingRating);
}
void RunFieldingRatingBox() {
    RunCareerListBox(RankedList::FieldingRating);
}
void RunHighestFieldingRatingBox() {
    RunCareerListBox(RankedList::HighestFieldingRating);
}

// The four rate boxes go through RunRateListBox, which holds RateArray for them. They share that
// one array, so one must have closed before another opens.
int RunBattingSRBox() {
    return RunRateListBox(RankedList::ScoringRate);
}
int RunPercent50Box() {
    return RunRateListBox(RankedList::FiftiesPercent);
}
int RunBowlingSRBox() {
    return RunRateListBox(RankedList::BowlingStrikeRate);
}
int RunEconomyBox() {
    return RunRateListBox(RankedList::EconomyRate);
}

void RunBattingRecordsBoxes() {
    // RunWithRecordsTable turns a box that takes a table into a function without parameters and
    // reads RecordsTable and its count when called, not when this list is built. The lambdas
    // discard the int of the rate boxes to fit the same type. A rate box that gets no memory is
    // passed over and the next one follows. With the ten stand boxes, this group comes to 19.
    RunBoxes({RunWithRecordsTable<RunHighestInningsBox>, RunWithRecordsTable<RunLowestInningsBox>,
              RunWithRecordsTable<RunHighestScoresBox>, RunWithRecordsTable<RunRunsSeriesBox>,
              RunWithRecordsTable<RunHighestPartnershipsBox>, RunRunsTestsBox, RunBattingAverageBox,
              RunHundredsBox, [] { RunBattingSRBox(); }, [] { RunPercent50Box(); }});
}

void RunBowlingRecordsBoxes() {
    RunBoxes({RunWithRecordsTable<RunWicketsInningsBox>, RunWithRecordsTable<RunWicketsTestBox>,
              RunWithRecordsTable<RunWktsSeriesBox>, RunWicketsBox, RunBowlingAverageBox,
              [] { RunBowlingSRBox(); }, [] { RunEconomyBox(); }});
}

void RunFieldingRecordsBoxes() {
    // The four lists of dismissals come first, then the four of catches, each running from innings
    // through Test and series to career.
    RunBoxes({RunWithRecordsTable<RunKeeperInningsBox>, RunWithRecordsTable<RunKeeperTestBox>,
              RunWithRecordsTable<RunKeeperSeriesBox>, RunKeeperTestsBox,
              RunWithRecordsTable<RunFielderInningsBox>, RunWithRecordsTable<RunFielderTestBox>,
              RunWithRecordsTable<RunFielderSeriesBox>, RunFielderTestsBox});
}

void RunPointsRecordsBoxes() {
    RunBoxes({RunWithRecordsTable<RunPointsTestBox>, RunWithRecordsTable<RunPointsSeriesBox>,
              RunPointsTestsBox, RunRatingAverageBox});
}

// The groups run strictly in turn, 19 + 7 + 8 + 4 = 38 boxes if the rate lists get their memory.
// The six rating lists, current and highest for batting, bowling and fielding, belong to no group
// and open only through their own functions.
void RunAllRecordsBoxes() {
    RunBattingRecordsBoxes();
    RunBowlingRecordsBoxes();
    RunFieldingRecordsBoxes();
    RunPointsRecordsBoxes();
}
