// The batting, bowling and points averages boxes on the headless back end: what they paint where,
// their buttons, and printing or saving both tables as text and HTML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "competition/averages_source.h"
#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/rating_averages_box.h"
#include "data/state.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/competition/averages_fixture.h"
#include "tests/engine/painted_texts.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/fixtures.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::TextAlignment;
using platform::WindowId;

// What a box showed as its script looked at it.
struct Seen {
    std::string caption;
    std::vector<PaintedText> painted;
    // Ids from 150 to 155 of the controls that exist and are visible, in ascending order.
    std::vector<int> buttons;
    bool focusOnOk = false;
    int width = 0;
};

// The action keeps a reference to seen and fills it when the script runs, so the object must live
// until the box has closed.
DialogAction Look(Seen& seen) {
    return DialogAction::look([&seen](WindowId box) {
        seen.caption = platform::WindowText(box);
        seen.painted = PaintedTexts(box);
        for (const int id : {150, 151, 152, 153, 154, 155}) {
            if (platform::ControlWindow(box, id) != platform::kNoWindow &&
                platform::IsControlVisible(box, id)) {
                seen.buttons.push_back(id);
            }
        }
        // Focus is compared by window, so the control's id is first turned into its window.
        seen.focusOnOk = Headless().focusedControl == platform::ControlWindow(box, 150);
        seen.width = platform::ClientSize(box).width;
    });
}

// The grid of a box: its width in columns, half the rest as margin, lines of the list's font
// (13 pixels and its leading on this back end).
struct Grid {
    int width;
    int columns;
    // A width of 840 with 83 columns gives cells of 10 pixels and a rest of 10, hence a margin of
    // 5; column 1 then starts at 15.
    int x(int column) const {
        const int cell = width / columns;
        return (width - cell * columns) / 2 + column * cell;
    }
    static int y(int line) { return line * 14; }
    // Builds the text expected at a grid position, for comparison with what was painted: a left
    // text starts at its column, while a right text ends there.
    PaintedText left(const char* text, int column, int line) const {
        return {TextAlignment::Left, x(column), y(line), text};
    }
    PaintedText right(const char* text, int column, int line) const {
        return {TextAlignment::Right, x(column), y(line), text};
    }
};

// The texts painted on one line, in the order drawn.
std::vector<PaintedText> OnLine(const std::vector<PaintedText>& painted, int line) {
    std::vector<PaintedText> row;
    for (const PaintedText& text : painted) {
        // The match is exact, so a text even one pixel off its line is missing from the row and
        // the test fails.
        if (text.y == Grid::y(line)) {
            row.push_back(text);
        }
    }
    return row;
}

// Runs a box under a script and hands back what it showed. Each test sets up the squads and a main
// window first, then compares the painted texts with positions computed from the box's own width.
class AveragesBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpAveragesSquads();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
    }

    Seen Show(const char* name, void (*run)(std::uint16_t, std::uint16_t), std::uint16_t subject,
              std::uint16_t kind) {
        Seen seen;
        // The script is queued before the box runs, because run does not return until the box is
        // closed. Look comes first, while the controls still exist; the click on OK (150) then
        // ends the box.
        Headless().dialogScripts.push_back({name, {Look(seen), DialogAction::click(150)}});
        run(subject, kind);
        // Catches a script that did not go as planned, which would otherwise leave seen partly or
        // wholly empty.
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return seen;
    }
};

TEST_F(AveragesBoxes, TheBattingBoxListsTheBestAverageFirstAndTheNeverOutAfterTheOthers) {
    const Seen seen = Show("BattingAveragesBox", RunBattingAveragesBox, 0, kSeriesAverages);
    // The column count belongs to this box's layout: 83 here, 86 for bowling and 55 for points. A
    // wrong count shifts every expected x.
    const Grid grid{seen.width, 83};
    EXPECT_EQ(seen.caption, "Series Batting Averages - Northland");
    // 151 is not in the list, so that control must be absent or hidden for series averages.
    EXPECT_EQ(seen.buttons, (std::vector<int>{150, 152, 153, 154, 155}));
    EXPECT_TRUE(seen.focusOnOk);
    EXPECT_EQ(OnLine(seen.painted, 1),
              (std::vector<PaintedText>{
                  grid.left("Player", 1, 1), grid.right("T", 30, 1), grid.right("I", 36, 1),
                  grid.right("NO", 41, 1), grid.right("Runs", 49, 1), grid.right("Avge", 57, 1),
                  grid.right("HS", 63, 1), grid.right("100", 68, 1), grid.right("50", 72, 1),
                  grid.right("Ct", 78, 1), grid.right("St", 82, 1)}));
    EXPECT_EQ(OnLine(seen.painted, 3),
              (std::vector<PaintedText>{
                  grid.left("Reid", 1, 3), grid.right("3", 30, 3), grid.right("5", 36, 3),
                  grid.right("1", 41, 3), grid.right("245", 49, 3), grid.right("61.25", 57, 3),
                  grid.right("112", 63, 3), grid.right("1", 68, 3), grid.right("1", 72, 3),
                  grid.right("2", 78, 3), grid.right("0", 82, 3)}));
    // Of the two with 45.00, the order the passes leave; a not-out highest score is starred.
    EXPECT_EQ(OnLine(seen.painted, 4).front(), grid.left("F Quinn", 1, 4));
    const std::vector<PaintedText> khan = OnLine(seen.painted, 5);
    // One text more than the usual 11: the star is drawn separately, one column to the right of
    // the highest score, and follows it as index 7.
    ASSERT_EQ(khan.size(), 12u);
    EXPECT_EQ(khan[0], grid.left("Khan", 1, 5));
    EXPECT_EQ(khan[7], grid.right("*", 64, 5));
    // The keeper's catches behind the stumps count with his others.
    const std::vector<PaintedText> keeper = OnLine(seen.painted, 6);
    ASSERT_EQ(keeper.size(), 11u);
    // Without a star, index 9 is the Ct column and index 10 the St column.
    EXPECT_EQ(keeper[9], grid.right("8", 78, 6));
    EXPECT_EQ(keeper[10], grid.right("2", 82, 6));
    // Never out: no average; the more runs first.
    const std::vector<PaintedText> lowe = OnLine(seen.painted, 7);
    // Still 11 texts: the average is missing, but a star is added. The highest score therefore
    // moves up to index 5.
    ASSERT_EQ(lowe.size(), 11u);
    EXPECT_EQ(lowe[0], grid.left("Lowe", 1, 7));
    EXPECT_EQ(lowe[5], grid.right("20", 63, 7));
    EXPECT_EQ(OnLine(seen.painted, 8).front(), grid.left("Moss", 1, 8));
    // The player who faced no ball keeps his line empty, and so does the one who did not play.
    EXPECT_TRUE(OnLine(seen.painted, 9).empty());
    EXPECT_TRUE(OnLine(seen.painted, 10).empty());
    // The headings and six players, with Khan's star, make 78 texts. The total also rules out
    // stray texts on lines not checked above.
    EXPECT_EQ(seen.painted.size(), 11u + 11 + 11 + 12 + 11 + 11 + 11);
}

TEST_F(AveragesBoxes, TheBowlingBoxListsTheLowestAverageFirstAndBowlersWithoutAWicketAfter) {
    const Seen seen = Show("BowlingAveragesBox", RunBowlingAveragesBox, 0, kSeriesAverages);
    const Grid grid{seen.width, 86};
    EXPECT_EQ(seen.caption, "Series Bowling Averages - Northland");
    EXPECT_EQ(seen.buttons, (std::vector<int>{150, 152, 153, 154, 155}));
    EXPECT_EQ(OnLine(seen.painted, 0),
              (std::vector<PaintedText>{grid.right("5", 81, 0), grid.right("10", 85, 0)}));
    EXPECT_EQ(OnLine(seen.painted, 1),
              (std::vector<PaintedText>{grid.left("Player", 1, 1), grid.right("T", 30, 1),
                                        grid.right("O", 39, 1), grid.right("M", 46, 1),
                                        grid.right("Runs", 55, 1), grid.right("Wkts", 61, 1),
                                        grid.right("Avge", 69, 1), grid.right("Best", 76, 1),
                                        grid.right("wI", 81, 1), grid.right("wM", 85, 1)}));
    // 37 runs for 5 wickets average 7.40. The best figures are two texts that meet at column 74:
    // "5-" ends there and "37" starts there, so the dash lines up from row to row.
    EXPECT_EQ(OnLine(seen.painted, 3),
              (std::vector<PaintedText>{
                  grid.left("Khan", 1, 3), grid.right("3", 30, 3), grid.right("16.4", 39, 3),
                  grid.right("2", 46, 3), grid.right("37", 55, 3), grid.right("5", 61, 3),
                  grid.right("7.40", 69, 3), grid.right("5-", 74, 3), grid.left("37", 74, 3),
                  grid.right("1", 81, 3), grid.right("0", 85, 3)}));
    EXPECT_EQ(OnLine(seen.painted, 4).front(), grid.left("F Quinn", 1, 4));
    EXPECT_EQ(OnLine(seen.painted, 5).front(), grid.left("Park", 1, 5));
    // No wicket: no average, the fewer runs first.
    const std::vector<PaintedText> lowe = OnLine(seen.painted, 6);
    // A full row has 11 texts, as the best figures count twice. Without the average 10 remain,
    // with the wickets at index 5 and the first half of the best figures at index 6.
    ASSERT_EQ(lowe.size(), 10u);
    EXPECT_EQ(lowe[0], grid.left("Lowe", 1, 6));
    EXPECT_EQ(lowe[5], grid.right("0", 61, 6));
    EXPECT_EQ(lowe[6], grid.right("0-", 74, 6));
    EXPECT_EQ(OnLine(seen.painted, 7).front(), grid.left("Moss", 1, 7));
    // Those who never bowled have empty lines.
    for (int line = 8; line <= 10; ++line) {
        // The line number is added to the message so that a failure inside the loop can be placed.
        EXPECT_TRUE(OnLine(seen.painted, line).empty()) << line;
    }
}

TEST_F(AveragesBoxes, ThePointsBoxHasOnlyOkAndNoLeagueList) {
    const Seen career =
        Show("RatingAveragesBox", RunRatingAveragesBox, kCareerSquad, kCareerAverages);
    const Grid grid{career.width, 55};
    EXPECT_EQ(career.caption, "Career Performance Points Averages - Harbour \"Old\" Boys");
    // One button is expected, in contrast to the five of the batting and bowling boxes.
    EXPECT_EQ(career.buttons, std::vector<int>{150});
    EXPECT_EQ(OnLine(career.painted, 1),
              (std::vector<PaintedText>{grid.left("Player", 1, 1), grid.right("T", 30, 1),
                                        grid.right("Pts", 39, 1), grid.right("Avge", 48, 1),
                                        grid.right("Best", 54, 1)}));
    // 2500 points in 25 Tests give the average of 100.00.
    EXPECT_EQ(OnLine(career.painted, 3),
              (std::vector<PaintedText>{grid.left("P Young & Co", 1, 3), grid.right("25", 30, 3),
                                        grid.right("2500", 39, 3), grid.right("100.00", 48, 3),
                                        grid.right("160", 54, 3)}));
    EXPECT_EQ(OnLine(career.painted, 4).front(), grid.left("M.N. Wade", 1, 4));
    EXPECT_EQ(OnLine(career.painted, 5).front(), grid.left("Xavier", 1, 5));
    EXPECT_TRUE(OnLine(career.painted, 6).empty());

    SetUpAveragesLeague();
    // Forgets what the career box drew, so that the check for no texts below concerns the second
    // box alone.
    Headless().drawCalls.clear();
    const Seen league =
        Show("RatingAveragesBox", RunRatingAveragesBox, kCareerSquad, kLeagueAverages);
    // The same squad has points in its career table, so the empty caption and list come from
    // asking for league averages.
    EXPECT_EQ(league.caption, "");
    EXPECT_TRUE(league.painted.empty());
}

TEST_F(AveragesBoxes, LeagueBoxesShowTheLeagueFiguresAndNothingForASquadOutsideIt) {
    SetUpAveragesLeague();
    const Seen inLeague =
        Show("BattingAveragesBox", RunBattingAveragesBox, kCareerSquad, kLeagueAverages);
    EXPECT_EQ(inLeague.caption, "League Batting Averages - Harbour \"Old\" Boys");
    ASSERT_FALSE(OnLine(inLeague.painted, 3).empty());
    EXPECT_EQ(OnLine(inLeague.painted, 3)[4].text, "300");
    // Both boxes must treat a squad outside the league alike. The dialog's name has to match the
    // function that is run, or the script would wait for another box.
    for (auto run : {RunBattingAveragesBox, RunBowlingAveragesBox}) {
        Headless().drawCalls.clear();
        const char* name =
            run == RunBattingAveragesBox ? "BattingAveragesBox" : "BowlingAveragesBox";
        const Seen outside = Show(name, run, kUnusedSquad, kLeagueAverages);
        EXPECT_EQ(outside.caption, "") << name;
        EXPECT_TRUE(outside.painted.empty()) << name;
    }
}

class AveragesBoxSaves : public AveragesBoxes {
  protected:
    void SetUp() override {
        // The base set-up has to run as well, since it provides the squads and the main window.
        AveragesBoxes::SetUp();
        // Places the database in the temporary folder; the save tests expect the Save As dialog to
        // start in that folder.
        DatabasePath = folder / "Test.db";
    }

    // Clicks one button of the box, with the Save As dialog answered by the path given (or
    // cancelled for an empty one), and closes the box with OK.
    bool SaveFrom(const char* name, void (*run)(std::uint16_t, std::uint16_t), int button,
                  const std::filesystem::path& answer) {
        // An empty path queues no answer, which makes the dialog act as cancelled. Printing passes
        // an empty path too, as it should ask for no file.
        if (!answer.empty()) {
            Headless().fileAnswers.push_back({answer, 1});
        }
        bool focusOnOk = false;
        // The look sits between the two clicks to see whether focus is back on OK once the
        // button's work is done. The second click then closes the box.
        Headless().dialogScripts.push_back(
            {name,
             {DialogAction::click(button), DialogAction::look([&focusOnOk](WindowId box) {
                  focusOnOk = Headless().focusedControl == platform::ControlWindow(box, 150);
              }),
              DialogAction::click(150)}});
        run(kCareerSquad, kCareerAverages);
        EXPECT_TRUE(Headless().scriptFaults.empty());
        // Callers expect true after a save, a print, a cancelled dialog and a failed write alike.
        return focusOnOk;
    }

    // Googletest builds a new fixture object for each test, so every test starts with its own
    // folder.
    TempFolder folder;
};

struct SaveCase {
    const char* box;
    void (*run)(std::uint16_t, std::uint16_t);
    // 153 saves as text and 155 as HTML; the print test uses 152 instead of this field.
    int button;
    const char* defaultName;
    const char* golden;
};

// The batting and the bowling box share their expected files, because either one writes both
// tables.
const SaveCase kSaves[] = {
    {"BattingAveragesBox", RunBattingAveragesBox, 153, "Averages.txt", "averages_career.txt"},
    {"BattingAveragesBox", RunBattingAveragesBox, 155, "Averages.htm", "averages_career.htm"},
    {"BowlingAveragesBox", RunBowlingAveragesBox, 153, "Averages.txt", "averages_career.txt"},
    {"BowlingAveragesBox", RunBowlingAveragesBox, 155, "Averages.htm", "averages_career.htm"},
};

TEST_F(AveragesBoxSaves, FileAndHtmlSaveBothTablesUnderTheNameChosen) {
    for (const SaveCase& save : kSaves) {
        SCOPED_TRACE(std::string(save.box) + " " + save.defaultName);
        // The loop runs several boxes in one test, so the record is emptied to let the count of 1
        // below apply to the current case.
        Headless().shownFileDialogs.clear();
        // The chosen name differs from the default offered, which shows that the file goes to the
        // path answered and not to the suggested one.
        const std::filesystem::path chosen = folder / ("Chosen " + std::string(save.defaultName));
        EXPECT_TRUE(SaveFrom(save.box, save.run, save.button, chosen));
        ASSERT_EQ(Headless().shownFileDialogs.size(), 1u);
        const platform::FileDialogRequest& dialog = Headless().shownFileDialogs[0];
        // False means that the dialog was shown for saving rather than for opening a file.
        EXPECT_FALSE(dialog.open);
        EXPECT_EQ(dialog.fileName, save.defaultName);
        EXPECT_EQ(dialog.folder, folder.path());
        // The comparison is byte for byte, so line endings and spacing count as well as the
        // figures.
        EXPECT_EQ(ReadFileBytes(chosen),
                  ReadFileBytes(FixturePath(std::string("reports/") + save.golden)));
    }
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(AveragesBoxSaves, PrintPrintsBothTablesOfTheBoxesSquad) {
    const AveragesSource career{kCareerSquad, kCareerAverages};
    // Entries 0 and 2 are the batting and the bowling box. Just their name and function are used
    // here; their save button and file names are not.
    for (const SaveCase& box : {kSaves[0], kSaves[2]}) {
        SCOPED_TRACE(box.box);
        Headless().printedDocuments.clear();
        EXPECT_TRUE(SaveFrom(box.box, box.run, 152, {}));
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        const platform::PrintedDocument& document = PrintedDocuments()[0];
        EXPECT_EQ(document.name, "Printing Squad Averages");
        EXPECT_TRUE(document.ended);
        ASSERT_EQ(document.pages.size(), 1u);
        // Both titles are looked for on the single page, whichever box the printing was started
        // from.
        EXPECT_NE(FindPrinted(document.pages[0], BattingAveragesTitle(career)), nullptr);
        EXPECT_NE(FindPrinted(document.pages[0], BowlingAveragesTitle(career)), nullptr);
    }
    // Checked after both boxes: printing must neither ask for a file nor put up a message.
    EXPECT_TRUE(Headless().shownFileDialogs.empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(AveragesBoxSaves, ACancelledSaveWritesAndSaysNothing) {
    for (const SaveCase& save : kSaves) {
        EXPECT_TRUE(SaveFrom(save.box, save.run, save.button, {}));
    }
    // The record is not cleared between cases, so each of the four contributes one dialog. This
    // proves that the dialog was really shown before it was cancelled.
    EXPECT_EQ(Headless().shownFileDialogs.size(), 4u);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    // Nothing else may appear in the folder either, such as an empty file left under the default
    // name.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

// The two paths fail at different points. In the missing folder the file cannot be opened, whereas
// /dev/full, a Linux device, opens normally and then refuses the data, so the result of writing
// has to be checked as well.
TEST_F(AveragesBoxSaves, AFileThatCannotBeWrittenIsNamedInAnErrorBox) {
    // A folder that does not exist, and a device on which every write fails.
    for (const std::filesystem::path& answer :
         {folder / "missing" / "Averages.txt", std::filesystem::path("/dev/full")}) {
        for (const SaveCase& save : kSaves) {
            SCOPED_TRACE(answer.string() + " " + save.box + " " + save.defaultName);
            Headless().shownBoxes.clear();
            // Focus has to return to OK even after the error message.
            EXPECT_TRUE(SaveFrom(save.box, save.run, save.button, answer));
            ASSERT_EQ(Headless().shownBoxes.size(), 1u);
            const platform::MessageBoxRequest& box = Headless().shownBoxes[0];
            EXPECT_EQ(box.title, "Quillmont - Error");
            EXPECT_EQ(box.icon, platform::MessageIcon::Error);
            // The message gives the full path as answered, not just the file's name.
            EXPECT_EQ(box.text, "Unable to write the file " + answer.string() + ".");
        }
    }
    // A failed save must not create the missing folder on its way.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
}

} // namespace
