// The printed series summary on the headless printer's page of 4800 by 6600 pixels: a block for
// every Test begun on its rows, each innings in its quarter with its leaders on rows of their
// own, the Man of the Match, the status and how the series stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "reports/print/summary_print.h"
#include "tests/reports/print_grid.h"
#include "tests/reports/printed_texts.h"
#include "tests/reports/scorecard_fixture.h"

namespace {

using platform::TextAlignment;

constexpr auto kRight = TextAlignment::Right;
constexpr auto kCentre = TextAlignment::Centre;

// 89 columns by 112 lines on 4800 by 6600.
constexpr PrintGrid g{53, 58, 41, 52};

class PrintedSummary : public ::testing::Test {
  protected:
    void SetUp() override { SetUpScorecardSeries(); }
};

TEST_F(PrintedSummary, SixTestsStandInBlocksOfSeventeenRowsAboveTheSeriesLine) {
    // Copies of the finished first Test fill the other five blocks, so each block has a third
    // innings to look for.
    CurrentSeries.testCount = 6;
    for (int test = 1; test < 6; ++test) {
        CurrentSeries.tests[test] = CurrentSeries.tests[0];
    }
    ASSERT_TRUE(PrintSeriesSummary(CurrentSeries));
    const PrintedPage& page = OnlyPrintedPage("Printing Series Summary");
    EXPECT_EQ(*FindPrinted(page, "Marsh & Fen vs Tarn \"Select\" <XI> - Series Summary"),
              Printed(g.x(45), 0, "Marsh & Fen vs Tarn \"Select\" <XI> - Series Summary", g.title(),
                      kCentre));
    const char* headings[] = {
        "1st Test played at Holm <Vale> & Oval.", "2nd Test played at Brack Lane.",
        "3rd Test played at Cotter Park.",        "4th Test played at Holm <Vale> & Oval.",
        "5th Test played at Brack Lane.",         "6th Test played at Cotter Park."};
    // Each block takes 17 rows: 4 + 5 * 17 = 89 for the sixth. Its last row is 89 + 16 = 105,
    // which stays clear of the series line on row 108.
    const int rows[] = {4, 21, 38, 55, 72, 89};
    // The first innings' line stands two rows below the block's heading, so the third innings'
    // line is at 2 + 6 = 8 rows below it.
    for (int test = 0; test < 6; ++test) {
        EXPECT_EQ(*FindPrinted(page, headings[test]),
                  Printed(g.x(0), g.y(rows[test]), headings[test], g.head()));
        // The third and fourth innings start six rows below the first and second.
        EXPECT_EQ(PrintedRow(page, g.y(rows[test] + 8)).front().text,
                  "Tarn \"Select\" <XI> 2nd Innings Following On");
    }
    // The whole row is compared, so a second text on it would fail too. Six copies of a won Test
    // still give 1 - 0, because the standing comes from the series' results and is not counted
    // from its Tests.
    EXPECT_EQ(PrintedRow(page, g.y(108)),
              PrintedPage{Printed(g.x(45), g.y(108), "Marsh & Fen won the series 1 - 0.", g.head(),
                                  kCentre)});
}

TEST_F(PrintedSummary, EachInningsHasItsQuarterOfTheBlockWithItsLeadersOnRowsOfTheirOwn) {
    ASSERT_TRUE(PrintSeriesSummary(CurrentSeries));
    const PrintedPage& page = OnlyPrintedPage("Printing Series Summary");
    // Row 4 holds the heading of the first Test's block. The rows below are offsets from it, in
    // line heights.
    const int y = g.y(4);
    // The right half repeats the left half's layout from column 48. Its innings total therefore
    // ends at 48 + 40 = 88, and its players' figures end at 48 + 27 = 75.
    const int x1 = g.x(48);
    // The first innings on the left, the second on the right.
    EXPECT_EQ(PrintedRow(page, y + 2 * g.h),
              (PrintedPage{Printed(g.x(0), y + 2 * g.h, "Marsh & Fen 1st Innings", g.body()),
                           Printed(g.x(40), y + 2 * g.h, "261 for 7 dec.", g.body(), kRight),
                           Printed(x1, y + 2 * g.h, "Tarn \"Select\" <XI> 1st Innings", g.body()),
                           Printed(x1 + 40 * g.w, y + 2 * g.h, "98 all out", g.body(), kRight)}));
    // Rows 3 and 4 belong to the two leading batsmen of each innings. Both halves share a row, so
    // one comparison covers the left and the right innings and their order on the page.
    EXPECT_EQ(PrintedRow(page, y + 3 * g.h),
              (PrintedPage{Printed(g.x(0), y + 3 * g.h, "Featherstonehaugh", g.body()),
                           Printed(g.x(27), y + 3 * g.h, "103", g.body(), kRight),
                           Printed(x1, y + 3 * g.h, "Lamb", g.body()),
                           Printed(x1 + 27 * g.w, y + 3 * g.h, "20", g.body(), kRight)}));
    // The second innings' second batsman (15, out) is not named: his row stays empty.
    EXPECT_EQ(PrintedRow(page, y + 4 * g.h),
              (PrintedPage{Printed(g.x(0), y + 4 * g.h, "Ashdown", g.body()),
                           Printed(g.x(27), y + 4 * g.h, "45", g.body(), kRight)}));
    // The bowlers start on row 5 whatever the batsmen's rows hold. Kettle stays level with Upton
    // although the row above him is empty on the right. A layout that closed up empty rows would
    // put him on row 4.
    EXPECT_EQ(PrintedRow(page, y + 5 * g.h),
              (PrintedPage{Printed(g.x(0), y + 5 * g.h, "Upton", g.body()),
                           Printed(g.x(27), y + 5 * g.h, "2 for 60", g.body(), kRight),
                           Printed(x1, y + 5 * g.h, "Kettle", g.body()),
                           Printed(x1 + 27 * g.w, y + 5 * g.h, "4 for 31", g.body(), kRight)}));
    // The fourth innings: both batsmen not out.
    EXPECT_EQ(PrintedRow(page, y + 9 * g.h),
              (PrintedPage{Printed(g.x(0), y + 9 * g.h, "Nutley", g.body()),
                           Printed(g.x(27), y + 9 * g.h, "40", g.body(), kRight),
                           Printed(x1, y + 9 * g.h, "Ashdown", g.body()),
                           Printed(x1 + 27 * g.w, y + 9 * g.h, "5", g.body(), kRight),
                           Printed(x1 + 28 * g.w, y + 9 * g.h, "not out", g.body())}));
    // Rows 14 and 16 are counted from the block's heading and not from the last innings line, so
    // the number of players named does not move them. Row 16 is the last of the block's 17 rows.
    EXPECT_EQ(PrintedRow(page, y + 14 * g.h),
              PrintedPage{Printed(g.x(45), y + 14 * g.h,
                                  "Man of the Match: A.B.C. Featherstonehaugh (Marsh & Fen)",
                                  g.body(), kCentre)});
    EXPECT_EQ(PrintedRow(page, y + 16 * g.h),
              PrintedPage{Printed(g.x(45), y + 16 * g.h, "Marsh & Fen won by 10 wickets.", g.bold(),
                                  kCentre)});
}

TEST_F(PrintedSummary, ATestInProgressListsTheNotOutBatsmanBelowTheEmptyRowOfTheOneOut) {
    ASSERT_TRUE(PrintSeriesSummary(CurrentSeries));
    const PrintedPage& page = OnlyPrintedPage("Printing Series Summary");
    // The second Test's block starts at 4 + 17 = 21.
    const int y = g.y(21);
    // The batsman who was out leads but is not named. He still keeps the first row, so the not out
    // batsman is expected on the second and does not move up.
    EXPECT_TRUE(PrintedRow(page, y + 3 * g.h).empty());
    // The figure is aligned to the right at column 27 and the words start at column 28, so runs of
    // one, two or three digits all end just before "not out".
    EXPECT_EQ(PrintedRow(page, y + 4 * g.h),
              (PrintedPage{Printed(g.x(0), y + 4 * g.h, "Moss", g.body()),
                           Printed(g.x(27), y + 4 * g.h, "15", g.body(), kRight),
                           Printed(g.x(28), y + 4 * g.h, "not out", g.body())}));
    EXPECT_EQ(PrintedRow(page, y + 5 * g.h).front().text, "Holloway");
    // Only one bowler is named here, and the second bowler's row stays empty.
    EXPECT_TRUE(PrintedRow(page, y + 6 * g.h).empty());
    EXPECT_EQ(FindPrinted(page, "In progress.")->at.y, y + 16 * g.h);
    // The third Test has not begun: nothing in its block.
    for (const platform::PrintedText& text : page) {
        // Row 38 = 4 + 2 * 17 is where the third block would begin. The range stops before row 108
        // because the series line is printed there whatever the number of Tests begun.
        EXPECT_FALSE(text.at.y >= g.y(38) && text.at.y < g.y(108)) << text.text;
    }
    // The last Test has not been finished, so the line says "currently winning" where the full
    // series above says "won". It stays on row 108 and does not move up under the last block
    // printed.
    EXPECT_EQ(FindPrinted(page, "Marsh & Fen are currently winning 1 - 0.")->at.y, g.y(108));
}

TEST_F(PrintedSummary, WithNoInningsDrawnTheManOfTheMatchLineKeepsTheHeadingsFont) {
    // The third Test has no innings in the fixture. Giving it a status and a text is enough for
    // its block to be printed, with nothing on the innings rows between the heading and row 14.
    TestStructure& test = CurrentSeries.tests[2];
    SetTextField(test.status, "In progress.");
    SetTextField(test.manOfTheMatchText, "Man of the Match: to come");
    ASSERT_TRUE(PrintSeriesSummary(CurrentSeries));
    const PrintedPage& page = OnlyPrintedPage("Printing Series Summary");
    // The line is on row 38 + 14 = 52 in the heading's font. In a Test with innings the same line
    // is in the body font, which the innings lines bring in. Here no such line comes between, so
    // the choice of font depends on what was printed before.
    EXPECT_EQ(*FindPrinted(page, "Man of the Match: to come"),
              Printed(g.x(45), g.y(38 + 14), "Man of the Match: to come", g.head(), kCentre));
}

} // namespace
