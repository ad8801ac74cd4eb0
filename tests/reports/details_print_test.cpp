// The printed squad, player and ground details on the headless printer: where the results, the
// averages and ratings tables, the player's blocks and the ground's rows stand on their grids,
// what each shows or leaves out, and the subjects that start no job.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/squad_names.h"
#include "data/state.h"
#include "data/text_field.h"
#include "reports/print/ground_details_print.h"
#include "reports/print/player_details_print.h"
#include "reports/print/squad_details_print.h"
#include "reports/text/squad_details_text.h"
#include "tests/competition/averages_fixture.h"
#include "tests/reports/details_fixture.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"

namespace {

using platform::TextAlignment;

constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// 85 columns by 90 lines and by 85 lines on 4800 by 6600; 60 by 60 on 4850 by 6650.
constexpr PrintGrid kSquadPage{56, 73, 20, 15};
// 85 lines of 77 make 6545, and half of the 55 left over, rounded down, is the top margin of 27.
// On the squad page 90 lines of 73 make 6570 and leave 15 above and below.
constexpr PrintGrid kPlayerPage{56, 77, 20, 27};
// 60 cells of 80 make 4800 and 60 lines of 110 make 6600, which leaves a margin of 25 all round on
// 4850 by 6650. The ground test must set that paper size before it prints.
constexpr PrintGrid kGroundPage{80, 110, 25, 25};

class PrintedDetails : public ::testing::Test {
  protected:
    void SetUp() override { SetUpDetailsRecords(); }

    // Each line of the page from the top: its y and the first text drawn on it.
    static std::vector<std::pair<int, std::string>> Lines(const PrintedPage& page) {
        // Texts placed from another edge than the top are passed over, which keeps the footer out
        // of the list. The lines stay in the order they were drawn and are not sorted, so
        // comparing the list also checks that the page is drawn from the top down.
        std::vector<std::pair<int, std::string>> lines;
        for (const platform::PrintedText& text : page) {
            if (text.reference != platform::VerticalReference::Top) {
                continue;
            }
            bool known = false;
            for (const auto& line : lines) {
                known = known || line.first == text.at.y;
            }
            if (!known) {
                lines.emplace_back(text.at.y, text.text);
            }
        }
        return lines;
    }
};

// A squad of thirty who all batted and bowled has its three tables above the footer, down to
// the last ratings row.
TEST_F(PrintedDetails, TheSquadPageOfThirtyPlayersKeepsItsTablesAboveTheFooter) {
    SquadStructure& squad = SquadTable[kCareerSquad];
    squad.playerCount = 30;
    for (int slot = 0; slot < 30; ++slot) {
        // The thirty players take records 32 to 61, clear of the career squad's own at 20 to 23.
        const int index = 32 + slot;
        squad.players[slot] = std::int16_t(index);
        SetTextField(PlayerTable[index].surname, "Player" + std::to_string(slot));
        // The figures with slot added differ from player to player, so no two of the thirty have
        // the same record.
        PlayerStats& career = PlayerTable[index].career;
        SetBatting(career, {5, 8, 1, 300 + slot, 90, 0, 0, 2, 500});
        SetBowling(career, {5, 600, 10, 300, 10 + slot, 4, 40});
    }
    // Comes after the new players and surnames are in place, since the display names are made from
    // them and the search below looks for "Player29".
    RebuildSquadDisplayNames(squad);
    for (const std::uint16_t ratings : {kHighestRatingsTable, kCurrentRatingsTable}) {
        SCOPED_TRACE(ratings);
        // Drops the page of the round before, so that the single page looked at below is this
        // round's.
        Headless().printedDocuments.clear();
        ASSERT_TRUE(PrintSquadDetails(kCareerSquad, ratings));
        const PrintedPage& page = OnlyPrintedPage("Printing Squad Details");
        EXPECT_EQ(TextsOverTheFooter(page, 6600), PrintedPage{});
        int lastRow = 0;
        // The last player's name occurs in more than one table, and the greatest y is its lowest
        // place on the page.
        for (const platform::PrintedText& text : page) {
            if (text.text.find("Player29") != std::string::npos) {
                lastRow = std::max(lastRow, text.at.y);
            }
        }
        // Without this check a page that left out its ratings rows would pass the footer check as
        // well. The last player has to appear below the ratings table's "Fielding" head.
        EXPECT_GT(lastRow, FindPrinted(page, "Fielding")->at.y);
    }
}

TEST_F(PrintedDetails, TheSquadPageStacksItsResultsAveragesAndRatingsTable) {
    // Three Tests split one and two give shares that have to be rounded.
    SquadTable[kCareerSquad].results = {3, 1, 2, 0, 0};
    const struct {
        // 0 asks for no ratings table.
        std::uint16_t ratings;
        const char* title;     // of the ratings table, none when empty
        const char* wadeValue; // Wade's batting value and change
        const char* wadeChange;
    } cases[] = {
        {kHighestRatingsTable, "Highest Ratings - Harbour \"Old\" Boys", "700", "[+88]"},
        {kCurrentRatingsTable, "Current Ratings - Harbour \"Old\" Boys", "612", "[-3]"},
        {0, "", "", ""},
    };
    const PrintGrid& g = kSquadPage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratings);
        Headless().printedDocuments.clear();
        ASSERT_TRUE(PrintSquadDetails(kCareerSquad, c.ratings));
        const PrintedPage& page = OnlyPrintedPage("Printing Squad Details");
        EXPECT_EQ(*FindPrinted(page, "Harbour \"Old\" Boys"),
                  Printed(g.x(43), g.top, "Harbour \"Old\" Boys", g.title(), kCentre));
        // The results rows four thirds of a cell apart, shares from the second.
        const int step = g.h * 4 / 3;
        const int played = g.y(3);
        // The first row has a label and a count but no share, since it is the total that the other
        // shares are taken from.
        EXPECT_EQ(PrintedRow(page, played),
                  (PrintedPage{Printed(g.x(30), played, "Played", g.bold()),
                               Printed(g.x(43), played, "3", g.body(), kRight)}));
        // One Test of three is 33.3% and two are 66.7%, with one decimal, while a zero share is
        // written without decimals.
        const char* const shares[] = {"[33.3%]", "[66.7%]", "[0%]", "[0%]"};
        // Starts at the second row, so the share for a row is found one place earlier in the list.
        // Each row has three texts: label, count and share.
        for (int row = 1; row < 5; ++row) {
            const PrintedPage texts = PrintedRow(page, played + row * step);
            ASSERT_EQ(texts.size(), 3u) << row;
            EXPECT_EQ(texts[2],
                      Printed(g.x(55), played + row * step, shares[row - 1], g.body(), kRight));
        }
        EXPECT_EQ(PrintedRow(page, played + 4 * step).front().text, "Tied");
        // The career tables from three cells below the last results row, two apart; three
        // batsmen and two bowlers have rows. No league tables on paper.
        const int rows = 2 * g.h + g.h * 3 / 2;
        // From the first results row, the batting title is 4 * 97 + 3 * 73 = 607 lower. With rows
        // at 146 + 109 = 255, the bowling title is at 1227 and the ratings title at 1774. The 3
        // and the 2 in the sums are the batsmen and bowlers who have rows.
        const int batting = played + 4 * step + 3 * g.h;
        const int bowling = batting + rows + 3 * g.h + 2 * g.h;
        const int ratings = bowling + rows + 2 * g.h + 2 * g.h;
        EXPECT_EQ(FindPrinted(page, "Career Batting Averages - Harbour \"Old\" Boys")->at.y,
                  batting);
        EXPECT_EQ(FindPrinted(page, "Career Bowling Averages - Harbour \"Old\" Boys")->at.y,
                  bowling);
        EXPECT_EQ(FindPrinted(page, "League Batting Averages - Harbour \"Old\" Boys"), nullptr);
        // Without a ratings table its place must be empty and its heads absent. The round ends
        // here, because the checks that follow all read that table.
        if (*c.title == '\0') {
            EXPECT_EQ(PrintedRow(page, ratings), PrintedPage{});
            EXPECT_EQ(FindPrinted(page, "Fielding"), nullptr);
            continue;
        }
        EXPECT_EQ(PrintedRow(page, ratings),
                  PrintedPage{Printed(g.x(43), ratings, c.title, g.head(), kCentre)});
        const int heads = ratings + 2 * g.h;
        EXPECT_EQ(PrintedRow(page, heads),
                  (PrintedPage{Printed(g.x(7), heads, "Player", g.head()),
                               Printed(g.x(39), heads, "Batting", g.head()),
                               Printed(g.x(54), heads, "Bowling", g.head()),
                               Printed(g.x(69), heads, "Fielding", g.head())}));
        const int wade = ratings + rows;
        const PrintedPage wadeRow = PrintedRow(page, wade);
        // The row's length is asserted first because the next checks index into it.
        ASSERT_GE(wadeRow.size(), 3u);
        EXPECT_EQ(wadeRow[0], Printed(g.x(7), wade, "M.N. Wade", g.body()));
        // The value ends at column 41 and its change begins at 43. In the highest table the change
        // is the highest less the present rating, 700 - 612 = +88; in the current table it is the
        // present less the starting one, 612 - 615 = -3.
        EXPECT_EQ(wadeRow[1], Printed(g.x(41), wade, c.wadeValue, g.body(), kRight));
        EXPECT_EQ(wadeRow[2], Printed(g.x(43), wade, c.wadeChange, g.body()));
        // Xavier never bowled: his fielding value follows his batting change. Zeller has no
        // Test: his name alone, the last row.
        const PrintedPage xavierRow = PrintedRow(page, wade + g.h);
        // Name, batting value and batting change are texts 0 to 2. As an empty bowling column adds
        // no text, text 3 is already the fielding value at column 71.
        ASSERT_GE(xavierRow.size(), 4u);
        EXPECT_EQ(xavierRow[3].at.x, g.x(71));
        EXPECT_EQ(PrintedRow(page, wade + 3 * g.h),
                  PrintedPage{Printed(g.x(7), wade + 3 * g.h, "Q.R. Zeller", g.body())});
        // Nothing measured from the top may come after Zeller's row, so the table ends with him.
        EXPECT_EQ(Lines(page).back().first, wade + 3 * g.h);
    }
}

TEST_F(PrintedDetails, ThePlayerPageRunsDownItsBlocksByWholeAndHalfCells) {
    ASSERT_TRUE(PrintPlayerDetails(kWade));
    const PrintedPage& page = OnlyPrintedPage("Printing Player Details");
    const PrintGrid& g = kPlayerPage;
    // One and a half cells of 77 come to 115, the fraction dropped. Two such advances make 230 and
    // not 231, so the positions have to be added up step by step and cannot be worked out from a
    // total number of cells.
    const int half = g.h * 3 / 2;
    // From the name down: an advance of whole cells or of one and a half before each line.
    const std::pair<int, const char*> steps[] = {{0, "M.N. Wade"},
                                                 {3 * g.h, "Tests"},
                                                 {2 * g.h, "Morale"},
                                                 {2 * g.h, "Ratings"},
                                                 {2 * g.h, "Batting"},
                                                 {half, "Bowling"},
                                                 {half, "Fielding"},
                                                 {2 * g.h, "Batting"},
                                                 {2 * g.h, "Type"},
                                                 {half, "Innings"},
                                                 {half, "100s"},
                                                 {half, "Balls"},
                                                 {2 * g.h, "Bowling"},
                                                 {2 * g.h, "Type"},
                                                 {half, "Overs"},
                                                 {half, "Best"},
                                                 {2 * g.h, "Fielding"},
                                                 {2 * g.h, "Type"},
                                                 {2 * g.h, "Performance Points"},
                                                 {2 * g.h, "Total"}};
    std::vector<std::pair<int, std::string>> expected;
    int y = g.top;
    // The first advance is 0, which puts the name at the top margin, and each later line adds its
    // own advance to the one before.
    for (const auto& [advance, text] : steps) {
        y += advance;
        expected.emplace_back(y, text);
    }
    // Stops the test if a line is missing or shifted, since all the later checks look up their
    // rows at these positions.
    ASSERT_EQ(Lines(page), expected);
    // Gives the y of a line by its place in steps: 4 to 6 are the ratings, 7 to 11 the batting
    // block, 12 to 15 the bowling, 16 and 17 the fielding, and 18 and 19 the points.
    const auto at = [&expected](std::size_t line) { return expected[line].first; };

    EXPECT_EQ(PrintedRow(page, g.top),
              PrintedPage{Printed(g.x(43), g.top, "M.N. Wade", g.title(), kCentre)});
    // The label ends at column 41 and the number begins at 45, two columns to either side of the
    // page's middle at 43.
    EXPECT_EQ(PrintedRow(page, at(1)),
              (PrintedPage{Printed(g.x(41), at(1), "Tests", g.bold(), kRight),
                           Printed(g.x(45), at(1), "41", g.body())}));
    EXPECT_EQ(PrintedRow(page, at(3)),
              PrintedPage{Printed(g.x(43), at(3), "Ratings", g.head(), kCentre)});
    EXPECT_EQ(PrintedRow(page, at(4)),
              (PrintedPage{Printed(g.x(10), at(4), "Batting", g.bold()),
                           Printed(g.x(35), at(4), "612", g.body(), kRight),
                           Printed(g.x(45), at(4), "Highest Batting", g.bold()),
                           Printed(g.x(75), at(4), "700", g.body(), kRight)}));
    // A type row has its words at column 6, close behind the label, and they take up the room of
    // several figures, so the next label is only at column 51.
    EXPECT_EQ(PrintedRow(page, at(8)),
              (PrintedPage{Printed(g.x(0), at(8), "Type", g.bold()),
                           Printed(g.x(6), at(8), "Aggressive Opening Batsman", g.body()),
                           Printed(g.x(51), at(8), "Position", g.bold()),
                           Printed(g.x(66), at(8), "1", g.body(), kRight),
                           Printed(g.x(68), at(8), "Skill", g.bold()),
                           Printed(g.x(83), at(8), "88", g.body(), kRight)}));
    // The highest score ends at column 83 and its not-out mark begins there.
    EXPECT_EQ(PrintedRow(page, at(9)),
              (PrintedPage{Printed(g.x(0), at(9), "Innings", g.bold()),
                           Printed(g.x(15), at(9), "70", g.body(), kRight),
                           Printed(g.x(17), at(9), "Not Outs", g.bold()),
                           Printed(g.x(32), at(9), "8", g.body(), kRight),
                           Printed(g.x(34), at(9), "Runs", g.bold()),
                           Printed(g.x(49), at(9), "2890", g.body(), kRight),
                           Printed(g.x(51), at(9), "Average", g.bold()),
                           Printed(g.x(66), at(9), "46.61", g.body(), kRight),
                           Printed(g.x(68), at(9), "Highest", g.bold()),
                           Printed(g.x(83), at(9), "201", g.body(), kRight),
                           Printed(g.x(83), at(9), "*", g.body())}));
    // No boundary: the share of fours and sixes stays blank.
    EXPECT_EQ(PrintedRow(page, at(11)).back(), Printed(g.x(68), at(11), "%4/6s", g.bold()));
    EXPECT_EQ(PrintedRow(page, at(15)).front(), Printed(g.x(0), at(15), "Best", g.bold()));
    // Here the best bowling is one text ending at column 15, not the two halves that the averages
    // table lines up on the dash.
    EXPECT_EQ(PrintedRow(page, at(15))[1], Printed(g.x(15), at(15), "3-22", g.body(), kRight));
    // The row's texts are listed as they were drawn, not from left to right: the skill at column
    // 68 comes before the catches at 34. The fixture stores 7 as Wade's fielding skill and the
    // page shows 21, while his batting skill of 88 is printed as stored.
    EXPECT_EQ(PrintedRow(page, at(17)),
              (PrintedPage{Printed(g.x(0), at(17), "Type", g.bold()),
                           Printed(g.x(6), at(17), "Slip Fielder", g.body()),
                           Printed(g.x(68), at(17), "Skill", g.bold()),
                           Printed(g.x(83), at(17), "21", g.body(), kRight),
                           Printed(g.x(34), at(17), "Caught", g.bold()),
                           Printed(g.x(49), at(17), "33", g.body(), kRight),
                           Printed(g.x(51), at(17), "Stumped", g.bold()),
                           Printed(g.x(66), at(17), "0", g.body(), kRight)}));
    // On paper the points average is labelled "Average".
    EXPECT_EQ(PrintedRow(page, at(19)),
              (PrintedPage{Printed(g.x(17), at(19), "Total", g.bold()),
                           Printed(g.x(32), at(19), "4100", g.body(), kRight),
                           Printed(g.x(34), at(19), "Average", g.bold()),
                           Printed(g.x(49), at(19), "100.00", g.body(), kRight),
                           Printed(g.x(51), at(19), "Best", g.bold()),
                           Printed(g.x(66), at(19), "190", g.body(), kRight)}));
    // The footer is looked up by itself because the list of lines leaves it out.
    EXPECT_NE(FindPrinted(page, "Quillmont"), nullptr);
}

TEST_F(PrintedDetails, APlayerWithNoTestHasNoRatingsCareerOrPoints) {
    ASSERT_TRUE(PrintPlayerDetails(kZeller));
    const PrintedPage& page = OnlyPrintedPage("Printing Player Details");
    const PrintGrid& g = kPlayerPage;
    // "Batting" two cells below the morale line; the bowling "Type" stands alone.
    const int morale = g.top + 5 * g.h;
    // With no ratings or career rows all the advances are whole cells: each block is a title with
    // its type line two cells below, and the next title follows two cells after that.
    const std::vector<std::pair<int, std::string>> expected = {
        {g.top, "Q.R. Zeller"},     {g.top + 3 * g.h, "Tests"},
        {morale, "Morale"},         {morale + 2 * g.h, "Batting"},
        {morale + 4 * g.h, "Type"}, {morale + 6 * g.h, "Bowling"},
        {morale + 8 * g.h, "Type"}, {morale + 10 * g.h, "Fielding"},
        {morale + 12 * g.h, "Type"}};
    EXPECT_EQ(Lines(page), expected);
    // Zeller has bowling type 0 and bowling skill 0, and the row then shows neither words nor a
    // skill.
    EXPECT_EQ(PrintedRow(page, morale + 8 * g.h),
              PrintedPage{Printed(g.x(0), morale + 8 * g.h, "Type", g.bold())});
    // Four texts are the type and the skill with their labels. Wade's row has eight, as his
    // catches and stumpings are added.
    EXPECT_EQ(PrintedRow(page, morale + 12 * g.h).size(), 4u);
}

TEST_F(PrintedDetails, TheGroundPageListsItsTestsInRowsACellAndAHalfApart) {
    // Must come before printing: on the paper size used by the other tests the cells and margins
    // would not match this grid.
    Headless().printerPage = {4850, 6650};
    const PrintGrid& g = kGroundPage;
    ASSERT_TRUE(PrintGroundDetails(0));
    const PrintedPage& page = OnlyPrintedPage("Printing Ground Details");
    EXPECT_EQ(PrintedRow(page, g.top),
              PrintedPage{Printed(g.x(30), g.top, "Lord's & <Oval>", g.title(), kCentre)});
    // A null share marks the first row, which is the total. Ground shares have two decimals,
    // 33.33%, where the squad page has one.
    const struct {
        const char* label;
        const char* count;
        const char* share;
    } rows[] = {{"Ground", "3", nullptr},
                {"Home Wins", "1", "[33.33%]"},
                {"Home Loses", "0", "[0%]"},
                {"Draws", "2", "[66.67%]"},
                {"Ties", "0", "[0%]"}};
    int y = g.y(3);
    for (const auto& row : rows) {
        PrintedPage expected = {Printed(g.x(12), y, row.label, g.bold()),
                                Printed(g.x(35), y, row.count, g.body(), kRight)};
        // The share is expected only where the table gives one, so a share printed on the first
        // row fails the comparison.
        if (row.share != nullptr) {
            expected.push_back(Printed(g.x(48), y, row.share, g.body(), kRight));
        }
        EXPECT_EQ(PrintedRow(page, y), expected);
        // 110 * 3 / 2 is exactly 165, so nothing is lost to rounding on this page.
        y += g.h * 3 / 2;
    }
    // The footer, the name, and 14 texts in the rows: five labels, five counts and four shares.
    EXPECT_EQ(page.size(), 1u + 1u + 14u);

    // Where no Test was played, the footer and the name alone.
    GroundTable[0].results = {0, 0, 0, 0, 0};
    // The first page is removed so that the check after it finds a single document again.
    Headless().printedDocuments.clear();
    ASSERT_TRUE(PrintGroundDetails(0));
    EXPECT_EQ(OnlyPrintedPage("Printing Ground Details").size(), 2u);
}

TEST_F(PrintedDetails, NoSquadPlayerOrGroundStartsNoJobAndSaysNothing) {
    // 65535 means no record in all three calls. Each returns false, and the checks at the end show
    // that neither a job nor a message box came of it.
    EXPECT_FALSE(PrintSquadDetails(65535, kHighestRatingsTable));
    EXPECT_FALSE(PrintPlayerDetails(65535));
    EXPECT_FALSE(PrintGroundDetails(65535));
    EXPECT_FALSE(PrintGroundDetails(1)); // beyond the table
    EXPECT_TRUE(PrintedDocuments().empty());
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
