// The record-list boxes on the headless back end: every Records command's box with its caption,
// heads and buttons, the entries each shows and where they end, the group commands, the Print,
// File and HTML buttons, and the rates a rate list's box holds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "competition/ranked_lists.h"
#include "competition/record_list_boxes.h"
#include "competition/state.h"
#include "data/state.h"
#include "platform/controls.h"
#include "platform/dialog_template.h"
#include "platform/menu.h"
#include "platform/windows.h"
#include "reports/html/html_page.h"
#include "reports/html/record_lists_html.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "reports/text/record_lists_text.h"
#include "shell/menu_commands.h"
#include "tests/competition/record_lists_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::TextAlignment;
using platform::WindowId;

// Lines of the list's font (13 pixels and its leading on this back end).
constexpr int kLineHeight = 14;

// What a box showed as its script looked at it.
struct Seen {
    // Left empty by Look, which does not know the template; Shown fills it in afterwards.
    std::string templateName;
    std::string caption;
    // In the order painted, heads before entries, so the tests can pick texts out by index.
    std::vector<PaintedText> painted;
    std::vector<int> buttons;
    bool focusOnOk = false;
    int width = 0;

    // Matches the exact height of the line, so a text painted a pixel off is not found. The texts
    // come back in the order painted, not sorted from left to right.
    std::vector<std::string> textsOnLine(int line) const {
        std::vector<std::string> texts;
        for (const PaintedText& text : painted) {
            if (text.y == line * kLineHeight) {
                texts.push_back(text.text);
            }
        }
        return texts;
    }
    int entryLines() const {
        int lines = 0;
        while (!textsOnLine(3 + lines).empty()) {
            ++lines;
        }
        return lines;
    }
    // Where a text of the grid of that many cells stands.
    PaintedText at(TextAlignment alignment, float cell, int cells, int line,
                   const char* text) const {
        // The cell width is a whole number of pixels and the remainder is split between the two
        // margins. In a box 800 wide with 88 cells, a cell is 9 pixels and the grid 792, so it
        // starts at 4 and cell 5 stands at 49.
        const int cellWidth = width / cells;
        return {alignment, (width - cellWidth * cells) / 2 + int(cell * float(cellWidth)),
                line * kLineHeight, text};
    }
};

// Returns a script step that records the box while it is open. It keeps a reference to the vector,
// so the vector must outlive the command that runs the script.
DialogAction Look(std::vector<Seen>& seen) {
    return DialogAction::look([&seen](WindowId box) {
        Seen shown;
        shown.caption = platform::WindowText(box);
        shown.painted = PaintedTexts(box);
        for (const int id : {150, 151, 152, 153, 154, 155}) {
            // The control is looked up first, since a box need not have each of these ids; one
            // that exists but is hidden is left out as well.
            if (platform::ControlWindow(box, id) != platform::kNoWindow &&
                platform::IsControlVisible(box, id)) {
                shown.buttons.push_back(id);
            }
        }
        shown.focusOnOk = Headless().focusedControl == platform::ControlWindow(box, 150);
        shown.width = platform::ClientSize(box).width;
        seen.push_back(shown);
    });
}

class RecordListBoxes : public ::testing::Test {
  protected:
    // The database path lies in the test's own temporary folder. The main window gets no message
    // handler here, so the tests call DispatchMenuCommand themselves, except the one for the keys.
    void SetUp() override {
        SetUpRecordListsFixture();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        DatabasePath = folder / "Test.db";
    }

    // Looks at each of the boxes named, closing it with OK, while the command runs.
    std::vector<Seen> Shown(int command, const std::vector<std::string>& boxes) {
        std::vector<Seen> seen;
        // The scripts are queued before the command is dispatched, because the command does not
        // return until its boxes are closed. Without a closing click a box would have nothing to
        // end it.
        for (const std::string& box : boxes) {
            Headless().dialogScripts.push_back({box, {Look(seen), DialogAction::click(150)}});
        }
        // Drops what earlier commands showed, so that the comparison below covers this command
        // alone, including the order of its boxes.
        Headless().shownDialogs.clear();
        DispatchMenuCommand(command, 0);
        EXPECT_TRUE(Headless().scriptFaults.empty()) << command;
        EXPECT_EQ(Headless().shownDialogs, boxes) << command;
        // Each script looks once, so the n-th record belongs to the n-th box.
        for (std::size_t i = 0; i < seen.size(); ++i) {
            seen[i].templateName = boxes[i];
        }
        return seen;
    }

    Seen ShownOne(int command, const std::string& box) {
        const std::vector<Seen> seen = Shown(command, {box});
        // An empty record stands in for a box that never opened, so the caller's expectations fail
        // instead of reading past the end of the vector.
        return seen.empty() ? Seen{} : seen[0];
    }

    TempFolder folder;
};

// What one command of the Records menu must show when its single box opens.
struct BoxCase {
    int command;
    const char* templateName;
    const char* caption;
    std::vector<std::string> heads; // line 1, in the order drawn
    // The number of entries the fixture's data gives, which cannot pass the depth of four rows.
    int entries;
};

// Command 1624 is not in this table because it opens ten boxes in a row; the stands have a test of
// their own. The group commands 1601 to 1605 are tested separately too.
const BoxCase kBoxes[] = {
    {1610, "BattingRatingBox", "Highest Rated Batsman", {"Rating", "Player"}, 4},
    {1611, "HighestBattingRatingBox", "Highest Ever Rated Batsman", {"Rating", "Player"}, 4},
    {1612, "BowlingRatingBox", "Highest Rated Bowlers", {"Rating", "Player"}, 4},
    {1613, "HighestBowlingRatingBox", "Highest Ever Rated Bowlers", {"Rating", "Player"}, 4},
    {1614, "FieldingRatingBox", "Highest Rated Fielders", {"Rating", "Player"}, 4},
    {1615, "HighestFieldingRatingBox", "Highest Ever Rated Fielders", {"Rating", "Player"}, 4},
    {1620, "HighestInningsBox", "Highest Innings", {"Runs", "Venue"}, 3},
    {1621, "LowestInningsBox", "Lowest Innings", {"Runs", "Venue"}, 1},
    {1622, "HighestScoresBox", "Highest Scores", {"Runs", "Player", "Venue"}, 3},
    {1623,
     "RunsSeriesBox",
     "Most Runs in a Series",
     {"Runs", "Player", "T", "I", "NO", "Avge", "HS", "100", "50"},
     2},
    {1625,
     "RunsTestsBox",
     "Most Runs in Tests",
     {"Runs", "Player", "M", "I", "NO", "Avge", "HS", "100", "50"},
     4},
    {1626,
     "BattingAverageBox",
     "Best Batting Average",
     {"Avge", "Player", "T", "I", "NO", "Runs", "HS", "100", "50"},
     4},
    {1627, "HundredsBox", "Most Hundreds", {"100s", "Player", "T"}, 3},
    {1628, "BattingSRBox", "Scoring Rate per 100 Balls", {"S/R", "Player", "Runs"}, 4},
    {1629, "Percent50Box", "% Innings of 50 or more", {"%", "Player", "I", "100s", "50s"}, 4},
    {1630, "WicketsInningsBox", "Best Bowling in an Innings", {"Analysis", "Player", "Venue"}, 2},
    {1631, "WicketsTestBox", "Best Bowling in a Test", {"Analysis", "Player", "Venue"}, 1},
    {1632,
     "WktsSeriesBox",
     "Most Wickets in a Series",
     {"Wkts", "Player", "T", "O", "M", "Runs", "Avge", "Best", "wI", "wM"},
     2},
    {1633,
     "WicketsBox",
     "Most Wickets",
     {"Wkts", "Player", "T", "O", "M", "Runs", "Avge", "Best", "wI", "wM"},
     4},
    {1634,
     "BowlingAverageBox",
     "Best Bowling Average",
     {"Avge", "Player", "T", "O", "M", "Runs", "Wkts", "Best", "wI", "wM"},
     4},
    {1635, "BowlingSRBox", "Bowling Strike Rate", {"S/R", "Player", "Wkts"}, 4},
    {1636, "EconomyBox", "Bowling Economy Rate", {"E/R", "Player", "O", "R"}, 4},
    {1640,
     "KeeperInningsBox",
     "Most Dismissals in an Innings",
     {"Total", "Player", "Ct", "St", "Venue"},
     1},
    {1641,
     "KeeperTestBox",
     "Most Dismissals in a Test",
     {"Total", "Player", "Ct", "St", "Venue"},
     1},
    {1642,
     "KeeperSeriesBox",
     "Most Dismissals in a Series",
     {"Total", "Player", "T", "Ct", "St"},
     1},
    {1643, "KeeperTestsBox", "Most Dismissals in Tests", {"Total", "Player", "M", "Ct", "St"}, 1},
    {1644, "FielderInningsBox", "Most Catches in an Innings", {"Ct", "Player", "Venue"}, 1},
    {1645, "FielderTestBox", "Most Catches in a Test", {"Ct", "Player", "Venue"}, 1},
    {1646, "FielderSeriesBox", "Most Catches in a Series", {"Ct", "Player", "T"}, 1},
    {1647, "FielderTestsBox", "Most Catches in Tests", {"Ct", "Player", "T"}, 4},
    {1651, "PointsTestBox", "Most Performance Points in a Test", {"Pts", "Player", "Venue"}, 2},
    {1652,
     "PointsSeriesBox",
     "Most Performance Points in a Series",
     {"Pts", "Player", "T", "Ave", "Best"},
     1},
    {1653,
     "PointsTestsBox",
     "Most Performance Points in Tests",
     {"Pts", "Player", "T", "Ave", "Best"},
     4},
    {1654,
     "RatingAverageBox",
     "Best Performance Points Average",
     {"Ave", "Player", "T", "Pts", "Best"},
     4},
};

// The fixed lists' depth of four rows also bounds the ranked lists.
TEST_F(RecordListBoxes, EachCommandShowsItsListUnderItsCaptionAndHeads) {
    for (const BoxCase& box : kBoxes) {
        SCOPED_TRACE(box.templateName);
        const Seen seen = ShownOne(box.command, box.templateName);
        EXPECT_EQ(seen.caption, box.caption);
        EXPECT_EQ(seen.textsOnLine(1), box.heads);
        EXPECT_EQ(seen.entryLines(), box.entries);
        // Control 151 is not among the visible buttons of any of these boxes.
        EXPECT_EQ(seen.buttons, (std::vector<int>{150, 152, 153, 154, 155}));
        EXPECT_TRUE(seen.focusOnOk);
    }
}

// The stands are ten boxes in a row, the 1st wicket's to the 10th's.
TEST_F(RecordListBoxes, TheStandsShowOneBoxForEachWicket) {
    // The ten boxes share one template, so the scripts are told apart by their order alone, and
    // the records come back in the order of the wickets.
    const std::vector<Seen> seen =
        Shown(1624, std::vector<std::string>(10, "HighestPartnershipsBox"));
    ASSERT_EQ(seen.size(), 10u);
    EXPECT_EQ(seen[0].caption, "Highest 1st Wicket Partnerships");
    EXPECT_EQ(seen[1].caption, "Highest 2nd Wicket Partnerships");
    EXPECT_EQ(seen[2].caption, "Highest 3rd Wicket Partnerships");
    EXPECT_EQ(seen[9].caption, "Highest 10th Wicket Partnerships");
    // The fixture has stands for the 1st and 3rd wickets only. The other boxes still open, with
    // their heads and no entries.
    const int entries[10] = {2, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int wicket = 0; wicket < 10; ++wicket) {
        EXPECT_EQ(seen[std::size_t(wicket)].textsOnLine(1),
                  (std::vector<std::string>{"Runs", "Players", "Venue"}));
        EXPECT_EQ(seen[std::size_t(wicket)].entryLines(), entries[wicket]) << wicket;
    }
    const Seen& first = seen[0];
    // The runs are right-aligned at cell 5 and the star of an unbroken stand is left-aligned at
    // the same cell, so the star follows the last digit however many digits there are.
    const std::vector<PaintedText> expected = {
        first.at(TextAlignment::Right, 5, 88, 3, "210"),
        first.at(TextAlignment::Left, 5, 88, 3, "*"),
        first.at(TextAlignment::Left, 7, 88, 3, "A Reid & B.C. Khan"),
        first.at(TextAlignment::Left, 52, 88, 3, "NTH vs F&<M>"),
        first.at(TextAlignment::Left, 67, 88, 3, "Kingsfold Road")};
    std::vector<PaintedText> row;
    // Picks out the first entry with its positions; textsOnLine would give the words alone.
    for (const PaintedText& text : first.painted) {
        if (text.y == 3 * kLineHeight) {
            row.push_back(text);
        }
    }
    EXPECT_EQ(row, expected);
}

// What the entries show where: a dash centred between two cells, a point below zero, a box
// that ends its averages at the first batsman never out, a rating list that passes over a
// player who never faced a ball though he is rated highest.
TEST_F(RecordListBoxes, EntriesShowTheirFiguresInTheirCells) {
    const Seen innings = ShownOne(1620, "HighestInningsBox");
    EXPECT_EQ(innings.textsOnLine(3),
              (std::vector<std::string>{"452", "-", "7", "NTH vs F&<M>", "Kingsfold Road"}));
    // Index 2 is the first text of the first entry, as the heads Runs and Venue are painted before
    // it.
    EXPECT_EQ(innings.painted[2], innings.at(TextAlignment::Right, 5, 48, 3, "452"));
    EXPECT_EQ(innings.painted[3], innings.at(TextAlignment::Centre, 6, 48, 3, "-"));
    const Seen bowling = ShownOne(1630, "WicketsInningsBox");
    // The half cell puts the centre of this head between two cells; the position is cut to a whole
    // pixel.
    EXPECT_EQ(bowling.painted[0], bowling.at(TextAlignment::Centre, 4.5f, 72, 1, "Analysis"));
    EXPECT_EQ(ShownOne(1651, "PointsTestBox").textsOnLine(4),
              (std::vector<std::string>{"-1", "B.C. Khan", "NTH vs F&<M>", "Vellum Bay Ground"}));
    const Seen ratings = ShownOne(1610, "BattingRatingBox");
    // The two batsmen on 612 also show a signed number in brackets, while J Tate at 420 shows
    // none, so an entry can have two texts or three.
    EXPECT_EQ(ratings.textsOnLine(3), (std::vector<std::string>{"612", "[+14]", "A Reid"}));
    EXPECT_EQ(ratings.textsOnLine(4), (std::vector<std::string>{"612", "[-18]", "B.C. Khan"}));
    EXPECT_EQ(ratings.textsOnLine(5), (std::vector<std::string>{"420", "J Tate"}));
    const Seen sr = ShownOne(1628, "BattingSRBox");
    EXPECT_EQ(sr.textsOnLine(6), (std::vector<std::string>{"40.00", "E Park", "200"}));
    // Deep enough for every batsman: the list ends at the first who was never out (Quinn, who
    // never batted), where the report goes on with those never out.
    TableCounts.records = 20;
    const Seen average = ShownOne(1626, "BattingAverageBox");
    // The average is 2890 runs over 70 innings less 8 not out: 2890 / 62 = 46.61. The star is a
    // text of its own after the highest score.
    EXPECT_EQ(average.textsOnLine(4), (std::vector<std::string>{"46.61", "A Reid", "40", "70", "8",
                                                                "2890", "201", "*", "7", "15"}));
    EXPECT_EQ(average.entryLines(), 8);
    EXPECT_EQ(average.textsOnLine(10)[1], "H Shaw");
}

TEST_F(RecordListBoxes, NoBoxShowsMoreEntriesThanTheFixedListsHold) {
    // Lowers the depth below the three and four entries these lists have with a depth of four.
    // Both a fixed list and the ranked ones must follow it.
    TableCounts.records = 2;
    EXPECT_EQ(ShownOne(1620, "HighestInningsBox").entryLines(), 2);
    EXPECT_EQ(ShownOne(1625, "RunsTestsBox").entryLines(), 2);
    EXPECT_EQ(ShownOne(1611, "HighestBattingRatingBox").entryLines(), 2);
    TableCounts.records = 0;
    const Seen none = ShownOne(1633, "WicketsBox");
    EXPECT_EQ(none.entryLines(), 0);
    // With a depth of 0 the box still opens and paints its head lines, here the one above the
    // column heads.
    EXPECT_EQ(none.textsOnLine(0), (std::vector<std::string>{"5", "10"}));
}

TEST_F(RecordListBoxes, TheGroupCommandsShowTheirBoxesInTheMenusOrder) {
    // Shown compares the names and the order of the boxes; the sizes checked below show that each
    // of them was also looked at.
    const std::vector<std::string> stands(10, "HighestPartnershipsBox");
    std::vector<std::string> batting = {"HighestInningsBox", "LowestInningsBox", "HighestScoresBox",
                                        "RunsSeriesBox"};
    // The stands go between the series list and the career lists, so command 1602 opens 19 boxes.
    batting.insert(batting.end(), stands.begin(), stands.end());
    batting.insert(batting.end(), {"RunsTestsBox", "BattingAverageBox", "HundredsBox",
                                   "BattingSRBox", "Percent50Box"});
    const std::vector<std::string> bowling = {
        "WicketsInningsBox", "WicketsTestBox", "WktsSeriesBox", "WicketsBox",
        "BowlingAverageBox", "BowlingSRBox",   "EconomyBox"};
    const std::vector<std::string> fielding = {
        "KeeperInningsBox",  "KeeperTestBox",  "KeeperSeriesBox",  "KeeperTestsBox",
        "FielderInningsBox", "FielderTestBox", "FielderSeriesBox", "FielderTestsBox"};
    const std::vector<std::string> points = {"PointsTestBox", "PointsSeriesBox", "PointsTestsBox",
                                             "RatingAverageBox"};
    EXPECT_EQ(Shown(1602, batting).size(), batting.size());
    EXPECT_EQ(Shown(1603, bowling).size(), bowling.size());
    EXPECT_EQ(Shown(1604, fielding).size(), fielding.size());
    EXPECT_EQ(Shown(1605, points).size(), points.size());
    std::vector<std::string> all = batting;
    all.insert(all.end(), bowling.begin(), bowling.end());
    all.insert(all.end(), fielding.begin(), fielding.end());
    all.insert(all.end(), points.begin(), points.end());
    // 19 batting, 7 bowling, 8 fielding and 4 points boxes make 38. The rating boxes are not part
    // of this command.
    EXPECT_EQ(Shown(1601, all).size(), 38u);
}

// File and HTML save the list as the writers write it under the name chosen; a cancelled
// choice writes nothing and leaves the focus where it was.
TEST_F(RecordListBoxes, FileAndHtmlSaveTheListUnderTheNameChosen) {
    // One save to try: the command that opens the box, the button to click in it, the name the
    // file dialog must propose, and the writer that produces the same list directly.
    struct Save {
        int command;
        const char* box;
        int button;
        const char* defaultName;
        std::function<void()> write;
        bool html;
    };
    const Save saves[] = {
        {1620, "HighestInningsBox", 153, "HighInns.txt",
         [] { WriteHighestInningsText(RecordsTable, TableCounts.records); }, false},
        {1627, "HundredsBox", 155, "Hundreds.htm", [] { WriteMostHundredsHtml(); }, true},
        {1636, "EconomyBox", 153, "Economy.txt", [] { WriteEconomyRateText(1); }, false},
        {1614, "FieldingRatingBox", 155, "FieldRte.htm", [] { WriteFieldingRatingsHtml(); }, true},
    };
    for (const Save& save : saves) {
        SCOPED_TRACE(save.box);
        // The cancelled choice comes first, since the same name is chosen afterwards and the file
        // would then exist.
        for (const bool cancel : {true, false}) {
            Headless().shownFileDialogs.clear();
            const std::filesystem::path chosen =
                folder / ("Chosen " + std::string(save.defaultName));
            // The headless file dialog takes its result from this queue; with nothing queued, the
            // choice counts as cancelled.
            if (!cancel) {
                Headless().fileAnswers.push_back({chosen, 1});
            }
            WindowId focusAfter = 0, file = 0;
            // Puts the focus on the File button first, even where the HTML button is clicked, to
            // have a known place to compare with. The focus is read again after the save and
            // before OK closes the box.
            Headless().dialogScripts.push_back(
                {save.box,
                 {DialogAction::look([&file](WindowId box) {
                      platform::FocusControl(box, 153);
                      file = Headless().focusedControl;
                  }),
                  DialogAction::click(save.button), DialogAction::look([&focusAfter](WindowId) {
                      focusAfter = Headless().focusedControl;
                  }),
                  DialogAction::click(150)}});
            DispatchMenuCommand(save.command, 0);
            // The dialog is asked for once whether or not it is cancelled, and as a save dialog,
            // not an open one.
            ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
            EXPECT_EQ(Headless().shownFileDialogs[0].fileName, save.defaultName);
            EXPECT_FALSE(Headless().shownFileDialogs[0].open);
            if (cancel) {
                EXPECT_EQ(focusAfter, file);
                EXPECT_FALSE(std::filesystem::exists(chosen));
                // A cancelled choice leaves no file to compare.
                continue;
            }
            // After a save the focus has left the File button, where after a cancelled choice it
            // stays.
            EXPECT_NE(focusAfter, file);
            const std::filesystem::path expected = folder / "expected";
            // The writers put their output in the file named by CurrentFileName, so the name must
            // be set before the file is opened. The close comes before the comparison, so that the
            // whole text is on the disk.
            CurrentFileName = expected;
            if (save.html) {
                // A page that cannot be opened ends the test here, before the writer runs without
                // an output.
                ASSERT_EQ(OpenHtmlPage(), 1);
                save.write();
                CloseHtmlPage();
            } else {
                ASSERT_EQ(OpenOutputFile(), 1);
                save.write();
                CloseOutputFile();
            }
            // Compared byte for byte, so line ends and encoding count too.
            EXPECT_EQ(ReadFileBytes(chosen), ReadFileBytes(expected));
        }
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

// Print prints the box's list, the stands' three pages from any of the ten boxes, and gives OK
// the focus back; a rate list's box keeps the rates it holds.
TEST_F(RecordListBoxes, PrintPrintsTheBoxesListAndGivesOkTheFocus) {
    const struct {
        int command;
        const char* box;
        // The stands' command opens ten boxes, and each needs a script, or the command would not
        // come to its end.
        int boxes; // shown by the command, the first printing
        const char* document;
        std::size_t pages;
        const char* text; // a text of its first page
    } prints[] = {
        {1620, "HighestInningsBox", 1, "Printing Highest Innings", 1, "Kingsfold Road"},
        {1624, "HighestPartnershipsBox", 10, "Printing Highest Partnerships", 3, "1st Wicket"},
        {1627, "HundredsBox", 1, "Printing Hundreds", 1, "A Reid"},
        {1636, "EconomyBox", 1, "Printing Economy Rate", 1, "2.72"},
    };
    for (const auto& print : prints) {
        SCOPED_TRACE(print.box);
        // Leaves just the document of this case, so that a count of one shows that a single click
        // printed once.
        Headless().printedDocuments.clear();
        bool focusOnOk = false;
        std::size_t ratesHeld = 0;
        // Everything is read between the Print click and OK, while the box is still open: the
        // focus has to be back on OK and the rates still have to be there.
        Headless().dialogScripts.push_back(
            {print.box,
             {DialogAction::click(152), DialogAction::look([&](WindowId box) {
                  focusOnOk = Headless().focusedControl == platform::ControlWindow(box, 150);
                  ratesHeld = RateArray.size();
              }),
              DialogAction::click(150)}});
        // Starts at 1 because the script above serves the first box; the rest are simply closed.
        for (int other = 1; other < print.boxes; ++other) {
            Headless().dialogScripts.push_back({print.box, {DialogAction::click(150)}});
        }
        DispatchMenuCommand(print.command, 0);
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        const platform::PrintedDocument& document = PrintedDocuments()[0];
        EXPECT_EQ(document.name, print.document);
        ASSERT_EQ(document.pages.size(), print.pages);
        // One text of the first page is enough to tell the right list: 2.72, for example, is an
        // economy rate.
        EXPECT_NE(FindPrinted(document.pages[0], print.text), nullptr);
        EXPECT_TRUE(focusOnOk);
        // Of these four lists only the economy one, command 1636, works with rates, one for each
        // player of the fixture. The other boxes leave RateArray empty.
        EXPECT_EQ(ratesHeld, print.command == 1636 ? std::size_t(kFixturePlayers) : 0u);
    }
    // Closing the boxes has released the rates again.
    EXPECT_TRUE(RateArray.empty());
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

// The keys of the lists work only while their items are enabled, as after a Test.
TEST_F(RecordListBoxes, TheKeysOpenTheirBoxesOnlyWhileTheirItemsAreEnabled) {
    // This window replaces the fixture's because it needs a handler: a key press arrives as a
    // command message, and the handler passes it on to DispatchMenuCommand.
    platform::CreateMainWindow(
        {"Quillmont", {0, 0, 800, 600}, {}, "", [](WindowId, const platform::Message& message) {
             if (message.number == platform::kCommandMessage) {
                 DispatchMenuCommand(int(message.wParam), message.lParam);
             }
         }});
    InstallMainMenu();
    Headless().shownDialogs.clear();
    // The items start out disabled, so the first Ctrl+B must open nothing. No script is queued for
    // it either.
    platform::PressKey("Ctrl+B");
    Headless().runUntilIdle();
    EXPECT_TRUE(Headless().shownDialogs.empty());
    // The first entry names std::tuple so that the type of the list can be deduced; the other two
    // can then be plain braces.
    for (const auto& [key, item, box] : {std::tuple{"Ctrl+B", 1610, "BattingRatingBox"},
                                         {"Ctrl+O", 1612, "BowlingRatingBox"},
                                         {"Ctrl+F", 1614, "FieldingRatingBox"}}) {
        platform::EnableMenuItem(item, true);
        // The script has to be waiting before the key is handled, as runUntilIdle does not return
        // until the box has been closed.
        Headless().dialogScripts.push_back({box, {DialogAction::click(150)}});
        platform::PressKey(key);
        Headless().runUntilIdle();
    }
    EXPECT_EQ(
        Headless().shownDialogs,
        (std::vector<std::string>{"BattingRatingBox", "BowlingRatingBox", "FieldingRatingBox"}));
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

// A rate list's box holds a rate for every player while it is open, and shows the list as it
// was ranked when it opened even when the players are ranked for another list meanwhile.
TEST_F(RecordListBoxes, ARateListsBoxHoldsItsRatesAndItsEntriesWhileOpen) {
    // Filled in by the script while the box is open, because the rates are gone once
    // RunBowlingSRBox returns.
    std::size_t held = 0;
    std::vector<PaintedText> before, after;
    Headless().dialogScripts.push_back(
        {"BowlingSRBox",
         {DialogAction::look([&](WindowId box) {
              held = RateArray.size();
              before = PaintedTexts(box);
              // Forgets what has been painted so far, so that the texts read afterwards come from
              // the repaint alone.
              Headless().drawCalls.clear();
              // Both rankers write their order into the shared SortIndex. The box must therefore
              // paint from an order of its own, or it would list its players in the order of
              // another list.
              RankHundreds();
              // A vector of its own keeps this ranking away from RateArray, which the open box is
              // using.
              std::vector<float> rates(std::size_t(TableCounts.players));
              RankEconomy(rates);
              // Sent rather than queued, so the box has been painted again before the next line
              // reads its texts.
              platform::SendWindowMessage(box, {platform::kPaintMessage, 0, 0});
              after = PaintedTexts(box);
          }),
          DialogAction::click(150)}});
    EXPECT_EQ(RunBowlingSRBox(), 1);
    EXPECT_EQ(held, std::size_t(kFixturePlayers));
    // Rules out the case where the two paintings are equal because neither shows anything.
    EXPECT_FALSE(before.empty());
    EXPECT_EQ(after, before);
    EXPECT_TRUE(RateArray.empty());
    Headless().dialogScripts.push_back({"EconomyBox", {DialogAction::close()}});
    // Closing the box without OK returns 0 where OK returns 1, and the rates are released either
    // way.
    EXPECT_EQ(RunEconomyBox(), 0);
    EXPECT_TRUE(RateArray.empty());
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

} // namespace
