// The printed scorecards on the headless printer's page of 4800 by 6600 pixels: where the
// one-page layout puts each innings, its lines and the status; the long layout's pages, teams
// and innings pages; the texts both share.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/none.h"
#include "data/state.h"
#include "reports/print/print_framework.h"
#include "reports/print/scoreboard_print.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/reports/scorecard_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::TextAlignment;

constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// 89 columns by 114 lines, and by 66 lines, on 4800 by 6600.
constexpr PrintGrid kOnePage{53, 57, 41, 51};
constexpr PrintGrid kLong{53, 100, 41, 0};

// Each test prints through the real entry points and then looks up the recorded texts by wording
// or by height on the page. The series is set up afresh for each test, so a test may alter it
// before printing.
class PrintedScorecard : public ::testing::Test {
  protected:
    void SetUp() override { SetUpScorecardSeries(); }

    // Refers into CurrentSeries rather than copying, so changes a test makes there are seen by the
    // next print.
    static const TestStructure& Test(int index) { return CurrentSeries.tests[index]; }

    // The pages of the one document printed.
    static const std::vector<PrintedPage>& Pages() {
        // Exactly one document is expected, so a test that prints several times clears
        // printedDocuments before each print. The pages are returned by reference and do not
        // outlive that clearing.
        EXPECT_EQ(PrintedDocuments().size(), 1u);
        EXPECT_EQ(PrintedDocuments().back().name, "Printing Scoreboard");
        EXPECT_TRUE(PrintedDocuments().back().ended);
        return PrintedDocuments().back().pages;
    }
};

TEST_F(PrintedScorecard, TheOnePageLayoutGivesEachInningsItsBlockAndTheStatusItsLine) {
    ASSERT_TRUE(PrintScoreboard(CurrentSeries, Test(0), 0));
    ASSERT_EQ(Pages().size(), 1u);
    const PrintedPage& page = Pages()[0];
    const PrintGrid& g = kOnePage;
    // FindPrinted gives a null pointer for a text that is not on the page, so dereferencing it
    // assumes the text was printed.
    EXPECT_EQ(*FindPrinted(page, "Marsh & Fen vs Tarn \"Select\" <XI>"),
              Printed(g.x(45), 0, "Marsh & Fen vs Tarn \"Select\" <XI>", g.title(), kCentre));
    EXPECT_EQ(*FindPrinted(page, "Played at Holm <Vale> & Oval"),
              Printed(g.x(45), g.y(3), "Played at Holm <Vale> & Oval", g.head(), kCentre));
    const char* headings[] = {"Marsh & Fen 1st Innings", "Tarn \"Select\" <XI> 1st Innings",
                              "Tarn \"Select\" <XI> 2nd Innings Following On",
                              "Marsh & Fen 2nd Innings"};
    for (int innings = 0; innings < 4; ++innings) {
        EXPECT_EQ(PrintedRow(page, g.y(5 + 26 * innings)),
                  PrintedPage{Printed(g.x(45), g.y(5 + 26 * innings), headings[innings], g.head(),
                                      kCentre)});
    }
    // The first innings: a batsman who batted, one who did not, the extras and the total.
    EXPECT_EQ(PrintedRow(page, g.y(7)),
              (PrintedPage{Printed(g.x(0), g.y(7), "Ashdown", g.body()),
                           Printed(g.x(23), g.y(7), "ct  Oakes", g.body()),
                           Printed(g.x(50), g.y(7), "b  Upton", g.body()),
                           Printed(g.x(77), g.y(7), "45", g.body(), kRight),
                           Printed(g.x(82), g.y(7), "80", g.body(), kRight),
                           Printed(g.x(85), g.y(7), "6", g.body(), kRight),
                           Printed(g.x(88), g.y(7), "0", g.body(), kRight)}));
    EXPECT_EQ(PrintedRow(page, g.y(16)),
              PrintedPage{Printed(g.x(0), g.y(16), "J. Jessop", g.body())});
    // The extras follow the eleventh batting line, and their figure is the sum of the parts in
    // brackets: 4 + 3 + 2 + 1 = 10.
    EXPECT_EQ(PrintedRow(page, g.y(18)),
              (PrintedPage{Printed(g.x(0), g.y(18), "Extras", g.body()),
                           Printed(g.x(48), g.y(18), "(byes 4   leg byes 3   no balls 2   wides 1)",
                                   g.body(), kCentre),
                           Printed(g.x(77), g.y(18), "10", g.body(), kRight)}));
    EXPECT_EQ(
        PrintedRow(page, g.y(19)),
        (PrintedPage{Printed(g.x(0), g.y(19), "Total", g.bold()),
                     Printed(g.x(48), g.y(19), "(7 Wkts Declared 92.3 Overs)", g.bold(), kCentre),
                     Printed(g.x(77), g.y(19), "261", g.bold(), kRight)}));
    // The fall of wickets and the bowlers, one and a half lines apart, then one line apart.
    const int fall = g.y(19) + g.h * 3 / 2;
    // Eight texts are the label and seven wickets, centred 5 columns apart: the first at 24, the
    // seventh at 24 + 6 * 5 = 54.
    const PrintedPage falls = PrintedRow(page, fall);
    ASSERT_EQ(falls.size(), 8u);
    EXPECT_EQ(falls[0], Printed(g.x(0), fall, "Fall of Wkts", g.body()));
    EXPECT_EQ(falls[1], Printed(g.x(24), fall, "30", g.body(), kCentre));
    EXPECT_EQ(falls[7], Printed(g.x(54), fall, "240", g.body(), kCentre));
    // In whole pixels 57 * 3 / 2 is 85, and it is rounded for each step: two steps make 170, not
    // the 171 of three full lines. Grouping it as 3 / 2 first would give a step of only one line.
    const int bowlers = fall + g.h * 3 / 2;
    EXPECT_EQ(PrintedRow(page, bowlers),
              (PrintedPage{Printed(g.x(0), bowlers, "Vickers", g.body()),
                           Printed(g.x(30), bowlers, "25", g.body(), kRight),
                           Printed(g.x(36), bowlers, "4", g.body(), kRight),
                           Printed(g.x(42), bowlers, "70", g.body(), kRight),
                           Printed(g.x(47), bowlers, "2", g.body(), kRight),
                           Printed(g.x(55), bowlers, "2", g.body(), kRight),
                           Printed(g.x(60), bowlers, "0", g.body(), kRight)}));
    // 147 balls: 24 complete overs, and the 3 balls of the unfinished one just right of them.
    const PrintedPage upton = PrintedRow(page, bowlers + g.h);
    ASSERT_GE(upton.size(), 3u);
    // The complete overs stay right-aligned at column 30 like the other bowlers' and the odd balls
    // are a separate text starting one pixel further right, so an unfinished over does not shift
    // the figure out of line.
    EXPECT_EQ(upton[1], Printed(g.x(30), bowlers + g.h, "24", g.body(), kRight));
    EXPECT_EQ(upton[2], Printed(g.x(30) + 1, bowlers + g.h, ".3", g.body()));
    EXPECT_EQ(PrintedRow(page, g.y(109)),
              PrintedPage{
                  Printed(g.x(45), g.y(109), "Marsh & Fen won by 10 wickets.", g.head(), kCentre)});
    EXPECT_NE(FindPrinted(page, "Quillmont"), nullptr);
}

// Whatever margin the page leaves around the grid, the status stands clear of the footer.
TEST_F(PrintedScorecard, TheOnePageLayoutKeepsTheStatusClearOfTheFooter) {
    // Divided into 114 lines of whole pixels, these heights give lines of 57, 58 and 61 pixels and
    // leave 102, 108 and 46 over, so the margin differs each time. Comparing with an empty page
    // makes a failure show the offending texts.
    for (const int height : {6600, 6720, 7000}) {
        SCOPED_TRACE(height);
        Headless().printedDocuments.clear();
        Headless().printerPage = {4800, height};
        ASSERT_TRUE(PrintScoreboard(CurrentSeries, Test(0), 0));
        EXPECT_EQ(TextsOverTheFooter(Pages()[0], height), PrintedPage{});
    }
}

TEST_F(PrintedScorecard, InningsNotPlayedLeaveTheirBlocksEmpty) {
    ASSERT_TRUE(PrintScoreboard(CurrentSeries, Test(1), 1));
    const PrintedPage& page = Pages()[0];
    const PrintGrid& g = kOnePage;
    EXPECT_NE(FindPrinted(page, "Tarn \"Select\" <XI> 1st Innings"), nullptr);
    for (const platform::PrintedText& text : page) {
        const bool footer = text.reference == platform::VerticalReference::Bottom;
        EXPECT_TRUE(footer || text.at.y < g.y(31) || text.at.y == g.y(109)) << text.text;
    }
    EXPECT_EQ(FindPrinted(page, "In progress.")->at.y, g.y(109));
    EXPECT_EQ(FindPrinted(page, "Played at Brack Lane")->at.y, g.y(3));
}

TEST_F(PrintedScorecard, DismissalsAndOversReadAsTheLayoutWantsThem) {
    InningsStructure& first = CurrentSeries.tests[0].innings[0];
    SetBatsman(first, 3, 0, kLbw, 9, kNone8);
    SetBowler(first, 9, 24, 3, 60, 2);
    // A bowler's own catch has no fielder's name. The "&" is pushed right by leading blanks so
    // that it reads on into "b  Vickers" at column 50.
    const std::string caughtAndBowled = "ct   &";
    // The layouts differ in the blanks before "ct" and in the heights of the rows. Upton is the
    // second bowler: in the long layout that is 700 + 11 * 133 to the extras, 150 to the total,
    // 300 to the first bowler and 133 more, or 2746.
    const struct {
        bool longLayout;
        int blanks;
        PrintGrid grid;
        int bellamyY, uptonY;
    } cases[] = {
        {false, 63, kOnePage, kOnePage.y(8),
         kOnePage.y(19) + 2 * (kOnePage.h * 3 / 2) + kOnePage.h},
        {true, 35, kLong, kLong.y(7) + 133, kLong.y(7) + 11 * 133 + 150 + 300 + 133},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.longLayout ? "long" : "one page");
        Headless().printedDocuments.clear();
        ASSERT_TRUE(c.longLayout ? PrintLongScoreboard(CurrentSeries, Test(0), 0)
                                 : PrintScoreboard(CurrentSeries, Test(0), 0));
        // The long layout's first page holds the teams, so its first innings is on page 1; the
        // one-page layout has page 0 only.
        const PrintedPage& page = Pages()[c.longLayout ? 1 : 0];
        const PrintGrid& g = c.grid;
        const PrintedPage bellamy = PrintedRow(page, c.bellamyY);
        ASSERT_GE(bellamy.size(), 3u);
        EXPECT_EQ(bellamy[1], Printed(g.x(23), c.bellamyY,
                                      std::string(c.blanks, ' ') + caughtAndBowled, g.body()));
        EXPECT_EQ(bellamy[2], Printed(g.x(50), c.bellamyY, "b  Vickers", g.body()));
        // These texts all start at column 23. Their leading blanks, part of the text itself, move
        // the visible word to the right, and both layouts use the same number of them.
        EXPECT_EQ(FindPrinted(page, std::string(11, ' ') + "lbw")->at.x, g.x(23));
        EXPECT_EQ(FindPrinted(page, std::string(9, ' ') + "run out")->at.x, g.x(23));
        EXPECT_EQ(FindPrinted(page, std::string(31, ' ') + "not out")->at.x, g.x(23));
        EXPECT_EQ(FindPrinted(page, "st  Rudd")->at.x, g.x(23));
        // 24 balls are 4 overs, with nothing after them.
        const PrintedPage upton = PrintedRow(page, c.uptonY);
        ASSERT_GE(upton.size(), 2u);
        EXPECT_EQ(upton[0].text, "Upton");
        EXPECT_EQ(upton[1], Printed(g.x(30), c.uptonY, "4", g.body(), kRight));
        // The third text is already the next column's figure. With an unfinished over it would be
        // the odd balls, like the ".3" of 147 balls.
        EXPECT_EQ(upton[2].text, "3");
    }
}

TEST_F(PrintedScorecard, TheLongLayoutHasAPageOfTeamsAndAPageForEachInningsPlayed) {
    // One page for the teams plus one for each innings played: Test 2 has none and takes 1 page,
    // Test 1 has one and takes 2, Test 0 has four and takes 5.
    const struct {
        int test;
        std::size_t pages;
    } cases[] = {{2, 1}, {1, 2}, {0, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        Headless().printedDocuments.clear();
        ASSERT_TRUE(PrintLongScoreboard(CurrentSeries, Test(c.test), c.test));
        ASSERT_EQ(Pages().size(), c.pages);
        for (std::size_t page = 0; page < c.pages; ++page) {
            EXPECT_EQ(FindPrinted(Pages()[page], "Quillmont") != nullptr, page == 0) << page;
        }
    }
}

TEST_F(PrintedScorecard, TheLongLayoutsFirstPageListsBothElevensInXIOrder) {
    // The away side's XI in another order than its squad's: the list follows the XI.
    TestStructure& test = CurrentSeries.tests[0];
    // The first index is the place in the XI and the second the side. Swapping the first and last
    // places puts J. Vickers at the top and Lamb at the bottom, while the home column stays as it
    // was.
    std::swap(test.xi[0][1], test.xi[10][1]);
    ASSERT_TRUE(PrintLongScoreboard(CurrentSeries, test, 0));
    const PrintedPage& page = Pages()[0];
    const PrintGrid& g = kLong;
    EXPECT_EQ(*FindPrinted(page, "Marsh & Fen vs Tarn \"Select\" <XI>"),
              Printed(g.x(45), g.y(10), "Marsh & Fen vs Tarn \"Select\" <XI>", g.title(), kCentre));
    EXPECT_EQ(FindPrinted(page, "Played at Holm <Vale> & Oval")->at.y, g.y(15));
    EXPECT_EQ(PrintedRow(page, g.y(20)),
              (PrintedPage{Printed(g.x(29), g.y(20), "Marsh & Fen", g.bold(), kCentre),
                           Printed(g.x(59), g.y(20), "Tarn \"Select\" <XI>", g.bold(), kCentre)}));
    EXPECT_EQ(PrintedRow(page, g.y(22)),
              (PrintedPage{Printed(g.x(29), g.y(22), "Ashdown", g.body(), kCentre),
                           Printed(g.x(59), g.y(22), "J. Vickers", g.body(), kCentre)}));
    const int last = g.y(22) + 10 * 150;
    EXPECT_EQ(PrintedRow(page, last),
              (PrintedPage{Printed(g.x(29), last, "J. Kettle", g.body(), kCentre),
                           Printed(g.x(59), last, "Lamb", g.body(), kCentre)}));
    EXPECT_EQ(FindPrinted(page, "Marsh & Fen won by 10 wickets.")->at.y, g.y(50));
}

TEST_F(PrintedScorecard, AnInningsPageOfTheLongLayoutStepsByFractionsOfALine) {
    InningsStructure& first = CurrentSeries.tests[0].innings[0];
    // The wickets fall out of batting order, each of the first seven batsmen once. Bellamy, second
    // in the order, must therefore head the list of falls, which shows that the names come from
    // batsmanOut and not from the batting order.
    const int out[7] = {1, 0, 3, 4, 5, 2, 6};
    for (int wicket = 0; wicket < 7; ++wicket) {
        first.fallOfWickets[wicket].batsmanOut = std::uint8_t(out[wicket]);
    }
    ASSERT_TRUE(PrintLongScoreboard(CurrentSeries, Test(0), 0));
    const PrintedPage& page = Pages()[1];
    const PrintGrid& g = kLong;
    // Being the front element, the heading is also the first text printed on the page.
    EXPECT_EQ(page.front(), Printed(g.x(45), g.y(2), "Marsh & Fen 1st Innings", g.head(), kCentre));
    EXPECT_EQ(PrintedRow(page, g.y(5)),
              (PrintedPage{Printed(g.x(77), g.y(5), "Runs", g.footer(), kRight),
                           Printed(g.x(82), g.y(5), "Balls", g.footer(), kRight),
                           Printed(g.x(85), g.y(5), "4s", g.footer(), kRight),
                           Printed(g.x(88), g.y(5), "6s", g.footer(), kRight)}));
    // Eleven batting lines 4/3 of a line apart, the extras a step further, the total one and a
    // half lines below, the bowlers three lines below that, the fall of wickets after them.
    EXPECT_EQ(FindPrinted(page, "Ashdown")->at.y, 700);
    // A step of 4/3 of 100 pixels is cut to 133 before it is multiplied, so ten steps are 1330 and
    // not 1333. The extras follow at 2163 and the total at 2313.
    EXPECT_EQ(FindPrinted(page, "J. Kettle")->at.y, 700 + 10 * 133);
    EXPECT_EQ(FindPrinted(page, "Extras")->at.y, 700 + 11 * 133);
    const int total = 700 + 11 * 133 + 150;
    EXPECT_EQ(*FindPrinted(page, "Total"), Printed(g.x(0), total, "Total", g.bold()));
    // Bowlers go by surname alone: the same man is "J. Vickers" in the teams' list.
    EXPECT_EQ(FindPrinted(page, "Vickers")->at.y, total + 300);
    EXPECT_EQ(FindPrinted(page, "Saltash")->at.y, total + 300 + 3 * 133);
    // Four bowlers from 2613 take 532 pixels, and a gap of 166 brings the heading to 3311. The
    // first wicket follows 200 below it, at 3511.
    const int heading = total + 300 + 4 * 133 + 166;
    EXPECT_EQ(*FindPrinted(page, "Fall of Wickets"),
              Printed(g.x(45), heading, "Fall of Wickets", g.bold(), kCentre));
    EXPECT_EQ(PrintedRow(page, heading + 200),
              (PrintedPage{Printed(g.x(36), heading + 200, "30", g.body(), kRight),
                           Printed(g.x(38), heading + 200, "Bellamy", g.body())}));
    EXPECT_EQ(PrintedRow(page, heading + 200 + 6 * 133),
              (PrintedPage{Printed(g.x(36), heading + 200 + 6 * 133, "240", g.body(), kRight),
                           Printed(g.x(38), heading + 200 + 6 * 133, "Garside", g.body())}));
    // Seven wickets fell, so the row where an eighth would stand must be empty.
    EXPECT_TRUE(PrintedRow(page, heading + 200 + 7 * 133).empty());
}

TEST_F(PrintedScorecard, PlayersAreNamedInFullUnlessTheSeriesPlaysFromItsOwnCopies) {
    const struct {
        std::uint16_t copies;
        const char* batsman;
        const char* nonBatsman;
    } cases[] = {{0, "J. Bellamy", "J. Jessop"}, {1, "Bellamy", "Jessop"}};
    // The setting is read while printing, so each case sets it before its own print. Bellamy
    // batted and Jessop did not, which covers both kinds of batting line, and the teams' page must
    // follow the same naming.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.batsman);
        Headless().printedDocuments.clear();
        Current.useSeriesCopies = c.copies;
        ASSERT_TRUE(PrintLongScoreboard(CurrentSeries, Test(0), 0));
        EXPECT_EQ(FindPrinted(Pages()[1], c.batsman)->at.y, 700 + 133);
        EXPECT_EQ(FindPrinted(Pages()[1], c.nonBatsman)->at.y, 700 + 9 * 133);
        EXPECT_EQ(FindPrinted(Pages()[0], c.batsman)->at.x, kLong.x(29));
    }
}

} // namespace
