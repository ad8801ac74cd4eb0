// The result of a finished Test, its Man of the Match, and the counts and league points it adds.
#include "engine/test_result.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "data/none.h"
#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "engine/highlights.h"
#include "engine/match_flow.h"
#include "engine/match_logs.h"
#include "engine/match_screen.h"
#include "engine/match_text.h"
#include "engine/replay_values.h"
#include "engine/test_access.h"
#include "platform/message_box.h"

namespace {

// Works out how the last innings ended the Test, adds that to the standing figures and announces
// it. DecideTestResult drives the steps: it counts the Test as played, derives a Result, counts
// the win or level result and any league figures, then stores the winner and chooses the Man of
// the Match. In a replay the counting steps are skipped, but the result is still derived, stored
// and told. The steps share CurrentTest, CurrentInnings and CurrentLeague, and CurrentInnings must
// still be the last innings played.
enum class Outcome { Drawn, Tied, Won };

struct LeaguePoints {
    int win;
    int draw;
    int tie;
};

LeaguePoints PointsOfLeague() {
    // The larger play by mail values are joined by the first innings bonuses, up to five points
    // for an innings; other leagues add no bonus.
    return CurrentLeague.kind == kPlayByMailLeague ? LeaguePoints{15, 5, 10}
                                                   : LeaguePoints{3, 1, 2};
}

const char* SquadName(int side) {
    // The unsigned cast turns a negative squad number such as -1 into 65535, so the one upper
    // bound below rejects it too. The two slots past the counted squads are accepted.
    const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side & 1]);
    return SquadTable != nullptr && squad < TableCounts.squads + 2 ? SquadTable[squad].name : "";
}

ResultsBlock* SquadResults(int side) {
    const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side & 1]);
    return SquadTable != nullptr && squad < TableCounts.squads + 2 ? &SquadTable[squad].results
                                                                   : nullptr;
}

ResultsBlock* GroundResults() {
    const std::uint16_t ground = CurrentTest->ground;
    return GroundTable != nullptr && ground < TableCounts.grounds + 6 ? &GroundTable[ground].results
                                                                      : nullptr;
}

// The league table row and the home or away figures of a side in the fixture in play.
struct LeagueRowOf {
    // Both pointers lead into CurrentLeague, so counting through them changes the table itself.
    // They are null together when the side has no league slot.
    LeagueTableRow* row;
    LeagueVenueFigures* venue;
};

LeagueRowOf LeagueRow(int side) {
    const int slot = LeagueSlotOfSide(side);
    if (slot < 0) {
        return {nullptr, nullptr};
    }
    LeagueTableRow& row = CurrentLeague.table[slot];
    return {&row, side == 0 ? &row.home : &row.away};
}

LeagueResultCell* LeagueCell() {
    const int home = LeagueSlotOfSide(0);
    const int away = LeagueSlotOfSide(1);
    // The home slot comes first, so the return fixture between the same squads has a cell of its
    // own.
    return home >= 0 && away >= 0 ? &CurrentLeague.results[home][away] : nullptr;
}

bool InLeague() {
    // Once this holds, both rows and the result cell exist, which is why the counting steps use
    // them without testing for null. The kind is tested first because the slot lookup does not
    // consider it.
    return CurrentLeague.kind != 0 && LeagueRow(0).row != nullptr && LeagueRow(1).row != nullptr;
}

// Serves counts that rise alike in the series, both squads and the ground. Wins and losses differ
// from block to block and are handled in CountWin.
template <class Field> void CountInResults(Field field) {
    for (ResultsBlock* block :
         {&CurrentSeries.results, SquadResults(0), SquadResults(1), GroundResults()}) {
        if (block != nullptr) {
            field(*block);
        }
    }
}

void CountPlayed() {
    CountInResults([](ResultsBlock& block) { ++block.played; });
    if (InLeague()) {
        ++LeagueRow(0).row->played;
        ++LeagueRow(1).row->played;
        ++LeagueCell()->tests;
    }
}

// Expects a tie or a draw; any other outcome would be counted as drawn.
void CountLevelResult(Outcome outcome) {
    const bool tied = outcome == Outcome::Tied;
    CountInResults([tied](ResultsBlock& block) { ++(tied ? block.tied : block.drawn); });
    if (!InLeague()) {
        return;
    }
    const LeaguePoints points = PointsOfLeague();
    for (int side = 0; side < 2; ++side) {
        const LeagueRowOf league = LeagueRow(side);
        ++(tied ? league.venue->tied : league.venue->drawn);
        league.row->points = std::uint16_t(league.row->points + (tied ? points.tie : points.draw));
    }
}

void CountWin(int winner) {
    if (ResultsBlock* won = SquadResults(winner)) {
        ++won->won;
    }
    if (ResultsBlock* lost = SquadResults(1 - winner)) {
        ++lost->lost;
    }
    for (ResultsBlock* block : {&CurrentSeries.results, GroundResults()}) {
        if (block != nullptr) {
            // A series or a ground has no side of its own, so its won and lost are seen from side
            // 0. If side 1 wins, squad 1 gains a win, squad 0 a loss, and these two blocks a loss.
            ++(winner == 0 ? block->won : block->lost);
        }
    }
    if (!InLeague()) {
        return;
    }
    const LeagueRowOf winning = LeagueRow(winner);
    ++winning.venue->won;
    winning.row->points = std::uint16_t(winning.row->points + PointsOfLeague().win);
    ++LeagueRow(1 - winner).venue->lost;
    ++(winner == 0 ? LeagueCell()->homeWins : LeagueCell()->awayWins);
}

// Must be called only when InLeague holds, because the venue pointers are dereferenced untested.
void CountLeagueRunsAndWickets() {
    for (const InningsStructure& innings : CurrentTest->innings) {
        // An innings that never began, or whose batting side is neither 0 nor 1, has no row to add
        // to.
        if (innings.state == kInningsNotBegun || innings.battingSide > 1) {
            continue;
        }
        LeagueVenueFigures& batting = *LeagueRow(innings.battingSide).venue;
        LeagueVenueFigures& fielding = *LeagueRow(1 - innings.battingSide).venue;
        batting.runsScored += innings.runs;
        batting.wicketsLost += innings.wickets;
        fielding.runsConceded += innings.runs;
        fielding.wicketsTaken += innings.wickets;
    }
}

// Each bound belongs to the higher band: 224 runs earn 1 and 225 earn 2. BowlingBonus uses the
// same bounds in reverse, so the two always share five points for an innings.
int BattingBonus(int runs) {
    return runs < 150 ? 0 : runs < 225 ? 1 : runs < 300 ? 2 : runs < 375 ? 3 : runs < 450 ? 4 : 5;
}

int BowlingBonus(int runs) {
    return runs < 150 ? 5 : runs < 225 ? 4 : runs < 300 ? 3 : runs < 375 ? 2 : runs < 450 ? 1 : 0;
}

void CountFirstInningsBonus() {
    // Only the first two innings earn bonuses. A total of 310 gives the batting side 3 points and
    // the fielding side 2, on top of the points for the result.
    for (int k = 0; k < 2; ++k) {
        const InningsStructure& innings = CurrentTest->innings[k];
        if (innings.state == kInningsNotBegun || innings.battingSide > 1) {
            continue;
        }
        const LeagueRowOf batting = LeagueRow(innings.battingSide);
        const LeagueRowOf fielding = LeagueRow(1 - innings.battingSide);
        const int battingBonus = BattingBonus(innings.runs);
        const int bowlingBonus = BowlingBonus(innings.runs);
        batting.venue->battingBonus = std::uint16_t(batting.venue->battingBonus + battingBonus);
        batting.row->points = std::uint16_t(batting.row->points + battingBonus);
        fielding.venue->bowlingBonus = std::uint16_t(fielding.venue->bowlingBonus + bowlingBonus);
        fielding.row->points = std::uint16_t(fielding.row->points + bowlingBonus);
    }
}

const char* Plural(int count) {
    return count == 1 ? "" : "s";
}

// The result of the last innings: its wording, and the winner (65535 for a draw or a tie).
struct Result {
    Outcome outcome;
    int winner;
    char text[82];
};

// "<name> won by <count> <unit><s>." with the wording after the count given.
void SetWinText(Result& result, int count, std::string_view before, std::string_view unit) {
    // The winner must already be in the result, since the squad's name is looked up from it.
    MatchText text;
    text << SquadName(result.winner) << before << count << unit << Plural(count) << ".";
    SetTextField(result.text, text.view());
}

Result ResultOfLastInnings() {
    // The draw is the starting answer and stands unless the last innings is marked as having
    // decided the Test.
    Result result{Outcome::Drawn, kNone16, "Test Match Drawn."};
    const InningsStructure& last = *CurrentInnings;
    const int index = int(CurrentInnings - CurrentTest->innings);
    const InningsStructure* innings = CurrentTest->innings;
    if (last.state != kInningsTestDecided) {
        return result;
    }
    // The side that batted second batting again in the third innings means a follow-on, which
    // changes whose totals are added together below.
    const bool followOn =
        innings[2].state != kInningsNotBegun && innings[1].battingSide == innings[2].battingSide;
    const int r0 = innings[0].runs, r1 = innings[1].runs, r2 = innings[2].runs;
    // A deciding innings with wickets in hand was won by the side batting: 7 down gives "won by 3
    // wkts."
    if (last.wickets < 10) {
        result = {Outcome::Won, last.battingSide, ""};
        SetWinText(result, 10 - last.wickets, " won by ", " wkt");
    } else if (index == 2) {
        result = {Outcome::Won, last.fieldingSide, ""};
        // The winner batted once. With a follow-on, 400 against 150 and 200 is an innings and 50
        // runs; otherwise 500 in the second innings against 150 and 250 is an innings and 100.
        SetWinText(result, followOn ? r0 - r1 - r2 : r1 - r0 - r2, " won by an Innings and ",
                   " run");
    } else if (index == 3) {
        const int r3 = innings[3].runs;
        // The margin is the fielding side's two totals less those of the side all out last.
        // Without a follow-on, 300 and 200 against 250 and 230 gives 20; with one, 200 and 350
        // against 400 and 120 gives 30.
        const int margin = followOn ? r1 + r2 - r0 - r3 : r0 + r2 - r1 - r3;
        if (margin == 0) {
            result = {Outcome::Tied, kNone16, "Test was Tied."};
        } else {
            result = {Outcome::Won, last.fieldingSide, ""};
            SetWinText(result, margin, " won by ", " run");
        }
    }
    return result;
}

// The conversion to int truncates toward zero.
int SinglePrecisionPoints(int points, float weight) {
    // Rounding to float before the conversion matters: 10 points at 0.7f round to 7, where a
    // double product would stay just under 7 and become 6.
    return int(float(points) * weight);
}

// "Man of the Match: ..." for the player chosen.
void WriteManOfTheMatchText(TestStructure& test) {
    const int side = test.manOfTheMatchSide;
    const int slot = test.xi[test.manOfTheMatchPosition][side];
    const std::uint16_t squad = std::uint16_t(CurrentSeries.squad[side]);
    // An empty place or a squad outside the table gives an empty name, so the text is still
    // written.
    const char* name = slot >= 0 && slot < kSquadPlayerSlots && SquadTable != nullptr &&
                               squad < TableCounts.squads + 2
                           ? SquadTable[squad].displayNames[slot]
                           : "";
    MatchText text;
    // The cuts bound the length: 18 characters of wording, 29 of name, 4 for " of " and 20 of
    // squad name make 71 at most.
    text << "Man of the Match: " << Cut(name, 29) << " of " << Cut(SquadName(side), 20);
    SetTextField(test.manOfTheMatchText, text.view());
}

// Each player's Man of the Match points, the winners' raised and the losers' lowered, and the
// best of them, the earlier player keeping a tie; the text is written once, for the one chosen.
void ChooseManOfTheMatch(int winner) {
    TestStructure& test = *CurrentTest;
    // Starting this low lets a player with a negative total be chosen when nobody did better.
    test.bestManOfTheMatchPoints = -32767;
    bool chosen = false;
    for (int position = 0; position < 11; ++position) {
        for (int side = 0; side < 2; ++side) {
            int points = SinglePrecisionPoints(test.battingPoints[position][side], 1.1f) +
                         SinglePrecisionPoints(test.bowlingPoints[position][side], 1.1f) +
                         SinglePrecisionPoints(test.fieldingPoints[position][side], 0.7f);
            if (!IsNone16(winner)) {
                // This second scaling is in double and truncates again. Points of 100, 20 and 10
                // make 110 + 22 + 7 = 139, which becomes 152 for a winner and 125 for a loser;
                // without a winner it stays 139.
                points = int(points * (side == winner ? 1.1 : 0.9));
            }
            test.manOfTheMatchPoints[position][side] = points;
            // Equal points do not displace the man found first. Both sides are tried at each
            // position, so side 0 comes before side 1 there.
            if (points <= test.bestManOfTheMatchPoints) {
                continue;
            }
            test.bestManOfTheMatchPoints = points;
            test.manOfTheMatchPosition = position;
            test.manOfTheMatchSide = side;
            chosen = true;
        }
    }
    if (chosen) {
        WriteManOfTheMatchText(test);
    }
}

void TellResult(const char* text) {
    const bool interactive = IsInteractivePlay();
    if (interactive) {
        // The title relies on the index still being that of this Test; EndTest advances it only
        // after the result has been told.
        const std::string title = std::string(FormatTestOrdinal(Current.testIndex)) + " Test";
        platform::ShowMessageBox(text, title);
    }
    // The log writers are called whether or not anyone is watching; only the boxes depend on
    // interactive play.
    for (void (*write)(std::string_view) : {WriteBallByBallText, WriteCommentaryText}) {
        write("\n");
        write(text);
        write("\n");
    }
    if (interactive) {
        // The rating box is an optional hook and may not be installed.
        if (const auto box = InstalledMatchScreen().runTestRatingBox) {
            box();
        }
    }
}

} // namespace

void DecideTestResult() {
    if (CurrentTest == nullptr || CurrentInnings == nullptr) {
        return;
    }
    const bool counted = !IsReplay();
    if (counted) {
        CountPlayed();
    }
    // The result is derived in a replay as well, because the winner, the texts and the highlights
    // below need it.
    const Result result = ResultOfLastInnings();
    if (counted) {
        if (result.outcome == Outcome::Won) {
            CountWin(result.winner);
        } else {
            CountLevelResult(result.outcome);
        }
        if (InLeague()) {
            CountLeagueRunsAndWickets();
            // The bonus points go into the same row totals as the points for the result, so both
            // counts must run once per Test.
            if (CurrentLeague.kind == kPlayByMailLeague) {
                CountFirstInningsBonus();
            }
        }
    }
    // A draw or a tie stores kNone16 here, which also tells the choice below to leave the points
    // unscaled.
    CurrentTest->winner = std::uint16_t(result.winner);
    ChooseManOfTheMatch(result.winner);
    SetTextField(CurrentTest->status, result.text);
    // The choice above has to come first, as it writes the text added here.
    AddHighlight(CurrentTest->manOfTheMatchText);
    AddHighlight(result.text);
    TellResult(result.text);
}
