// The details of one player on one printed page.
#include "reports/print/player_details_print.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "reports/formatted.h"
#include "reports/player_figures.h"
#include "reports/print/print_framework.h"
#include "reports/print/printed_report.h"
#include "reports/text/player_details_text.h"

namespace {

using platform::TextAlignment;

// Draws one player's details on a single page, from his name down to his performance points.
// PlayerPage works out the career texts once when it is built and keeps y_, the height of the
// current line, which the section methods share and move down. The sections must therefore run in
// page order, and print() adds the gaps between most of them. Parts without figures are left out,
// which moves what follows up the page.
constexpr int kColumns = 85;
constexpr int kLines = 85;
constexpr int kMiddleColumn = 43;

void Label(int column, int y, std::string_view text,
           TextAlignment alignment = TextAlignment::Left) {
    PrintTextAtColumn(column, y, text, PrintBoldFont, alignment);
}

void Value(int column, int y, std::string_view text,
           TextAlignment alignment = TextAlignment::Left) {
    // A figure without a value arrives as an empty text; its label still stands, with a blank
    // beside it.
    if (!text.empty()) {
        PrintTextAtColumn(column, y, text, PrintBodyFont, alignment);
    }
}

void Heading(int y, const char* heading) {
    PrintTextAtColumn(kMiddleColumn, y, heading, PrintHeadFont, TextAlignment::Centre);
}

// One line of the statistics grid at y: up to five labels with their values.
struct GridPair {
    const char* label;
    const std::string& value;
};

void PrintGridLine(int y, std::initializer_list<GridPair> pairs) {
    // Each label has a value that ends two columns before the next label: 0 to 15, then 17 to 32.
    // Pairs are placed by their position in the list, so there must be no more than five, and a
    // shorter list fills the grid from the left.
    static constexpr int kLabels[] = {0, 17, 34, 51, 68};
    static constexpr int kValueEnds[] = {15, 32, 49, 66, 83};
    int column = 0;
    for (const GridPair& pair : pairs) {
        Label(kLabels[column], y, pair.label);
        Value(kValueEnds[column], y, pair.value, TextAlignment::Right);
        ++column;
    }
}

std::string Number(int value) {
    return Formatted("%d", value);
}

// The page, drawn down from the top margin; y is where the next line stands.
class PlayerPage {
  public:
    // The page keeps a reference to the player, who must outlive it, but the career texts are
    // copies made here. Whether he has played is judged by his Tests, not by his innings, as he
    // may have played without batting.
    explicit PlayerPage(const PlayerStructure& player)
        : player_(player), texts_(CareerTextsOf(player)), played_(player.career.batting.tests != 0),
          y_(PrintTopMargin) {}

    void print() {
        PrintFooter();
        PrintTextAtColumn(kMiddleColumn, y_, PlayerFullName(player_), PrintTitleFont,
                          TextAlignment::Centre);
        advance(3);
        Label(41, y_, "Tests", TextAlignment::Right);
        Value(45, y_, Number(player_.career.batting.tests));
        advance(2);
        Label(41, y_, "Morale", TextAlignment::Right);
        Value(45, y_, MoraleWord(player_.morale));
        advance(2);
        // The ratings section adds its own gap at its end, so the batting heading moves up into
        // its place when it is left out.
        if (played_) {
            printRatings();
        }
        printBatting();
        advance(2);
        printBowling();
        advance(2);
        printFielding();
        if (played_) {
            advance(2);
            printPoints();
        }
    }

  private:
    void advance(int cells) { y_ += cells * PrintCellHeight; }
    // A cell and a half needs its own helper because advance() takes whole cells only.
    void advanceOneAndAHalf() { y_ += PrintCellHeights(3, 2); }

    void printRatings() {
        Heading(y_, "Ratings");
        advance(2);
        const std::array<RatingLine, 3> rows = RatingLinesOf(player_);
        for (std::size_t line = 0; line < rows.size(); ++line) {
            const RatingLine& row = rows[line];
            // The gap goes before each line but the first, so y_ stays on the last line drawn and
            // the closing advance(2) measures from there.
            if (line > 0) {
                advanceOneAndAHalf();
            }
            Label(10, y_, row.label);
            Value(35, y_, Number(row.rating), TextAlignment::Right);
            Label(45, y_, row.highestLabel);
            Value(75, y_, Number(row.highest), TextAlignment::Right);
        }
        advance(2);
    }

    void printBatting() {
        Heading(y_, "Batting");
        advance(2);
        Label(0, y_, "Type");
        Value(6, y_, BattingTypeWording(player_));
        Label(51, y_, "Position");
        Value(66, y_, Number(player_.battingPosition), TextAlignment::Right);
        Label(68, y_, "Skill");
        Value(83, y_, Number(player_.battingSkill), TextAlignment::Right);
        // The type, position and skill are shown even to a player without an innings. Returning
        // here leaves y_ on the line just drawn, as the full section does, so the gap that print()
        // adds fits both cases.
        if (std::int16_t(player_.career.batting.innings) <= 0) {
            return;
        }
        const PlayerCareerTexts& t = texts_;
        // The highest score stands alone; a not-out mark follows it in a text of its own.
        const std::string highest = Number(player_.career.batting.highestScore);
        advanceOneAndAHalf();
        PrintGridLine(y_, {{"Innings", t.innings},
                           {"Not Outs", t.notOuts},
                           {"Runs", t.runs},
                           {"Average", t.average},
                           {"Highest", highest}});
        // The score ends at column 83 and the star starts there, so it follows the last digit
        // without shifting it out of line with the figures below. The text in texts_ already has
        // its star joined on, which is why it is not used here.
        if (player_.career.batting.highestScoreNotOut == 1) {
            Value(83, y_, "*");
        }
        advanceOneAndAHalf();
        // Three pairs fill the first three columns of the grid, and the other two stay blank.
        PrintGridLine(y_, {{"100s", t.hundreds}, {"50s", t.fifties}, {"%50+", t.fiftiesShare}});
        advanceOneAndAHalf();
        PrintGridLine(y_, {{"Balls", t.ballsFaced},
                           {"S/R", t.strikeRate},
                           {"4s", t.fours},
                           {"6s", t.sixes},
                           {"%4/6s", t.boundaryShare}});
    }

    void printBowling() {
        Heading(y_, "Bowling");
        advance(2);
        Label(0, y_, "Type");
        // With a skill of nought, the heading and the "Type" label stand alone, without wording or
        // skill.
        if (player_.bowlingSkill != 0) {
            Value(6, y_, BowlingTypeWording(player_));
            Label(68, y_, "Skill");
            Value(83, y_, Number(player_.bowlingSkill), TextAlignment::Right);
        }
        // This is tested apart from the skill, so a player with a skill who has yet to bowl shows
        // his type but no rows of figures.
        if (player_.career.bowling.ballsBowled == 0) {
            return;
        }
        const PlayerCareerTexts& t = texts_;
        advanceOneAndAHalf();
        PrintGridLine(y_, {{"Overs", t.overs},
                           {"Maidens", t.maidens},
                           {"Runs", t.runsConceded},
                           {"Wickets", t.wickets},
                           {"Average", t.bowlingAverage}});
        advanceOneAndAHalf();
        PrintGridLine(y_, {{"Best", t.best},
                           {"5 wI", t.fiveWicketInnings},
                           {"10 wM", t.tenWicketTests},
                           {"S/R", t.bowlingStrikeRate},
                           {"E/R", t.economyRate}});
    }

    void printFielding() {
        Heading(y_, "Fielding");
        advance(2);
        Label(0, y_, "Type");
        Value(6, y_, FieldingTypeWording(player_.fieldingType));
        Label(68, y_, "Skill");
        // The skill goes through ShownFieldingSkill, since a keeper's is held in another field and
        // a fielder's is scaled by 3.
        Value(83, y_, Number(ShownFieldingSkill(player_)), TextAlignment::Right);
        // Catches and stumpings share the line of the type and skill, in the columns between them,
        // so y_ does not move.
        if (played_) {
            Label(34, y_, "Caught");
            Value(49, y_, texts_.caught, TextAlignment::Right);
            Label(51, y_, "Stumped");
            Value(66, y_, texts_.stumped, TextAlignment::Right);
        }
    }

    // The last section, so it leaves y_ on its line of figures and adds no gap below.
    void printPoints() {
        Heading(y_, "Performance Points");
        advance(2);
        Label(17, y_, "Total");
        Value(32, y_, texts_.totalPoints, TextAlignment::Right);
        Label(34, y_, "Average");
        Value(49, y_, texts_.averagePoints, TextAlignment::Right);
        Label(51, y_, "Best");
        Value(66, y_, texts_.bestPoints, TextAlignment::Right);
    }

    const PlayerStructure& player_;
    // Members are set up in the order they are declared, so the texts are built after player_ and
    // before y_ is set. Both this and played_ are fixed for the life of the page.
    const PlayerCareerTexts texts_;
    const bool played_;
    int y_;
};

} // namespace

bool PrintPlayerDetails(std::uint16_t index) {
    const PlayerStructure* player = ReportedPlayer(index);
    // The lookup comes before the job, so an index without a player ends here and nothing is
    // printed.
    if (player == nullptr) {
        return false;
    }
    // Each call builds a new PlayerPage, so y_ starts again at the top margin whenever the page is
    // drawn.
    return PrintReport("Player Details", kColumns, kLines, 1,
                       [player](int) { PlayerPage(*player).print(); });
}
