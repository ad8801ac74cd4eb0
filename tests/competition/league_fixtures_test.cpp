// The fixture table of a league: the rounds of four and three squads exactly as the league plays
// them, and for every size every pairing home and away once, a squad in one fixture a round, a
// bye last in its round and the others in the order of their home squads' names.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "competition/league_fixtures.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"

namespace {

// A league of squads named as given, in slots 0 up.
void MakeLeague(const std::vector<std::string>& names) {
    // The tables get room for exactly as many squads as there are names, which keeps each slot
    // below within SquadTable. A failure here leaves only this helper, not the test that called
    // it.
    ASSERT_EQ(
        ReallocateAndInitTables(NumberStructure{20, std::int16_t(names.size()), 2, 10, 1, 0, 0}),
        1);
    InitLeagueStructure(CurrentLeague);
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        // Names have to be in place before BuildLeagueFixtures runs, since the order of a round's
        // fixtures depends on them.
        SetTextField(SquadTable[slot].name, names[slot]);
        CurrentLeague.squad[slot] = std::int16_t(slot);
    }
    CurrentLeague.squadCount = std::int16_t(names.size());
    BuildLeagueFixtures(int(names.size()));
}

std::string Name(std::uint16_t slot) {
    return IsNone16(slot) ? "-" : std::string(TextOfField(SquadTable[slot].name));
}

// Each round as "Home v Away" pairings, a bye shown with "-".
std::vector<std::string> Rounds(int rounds) {
    std::vector<std::string> shown;
    for (int round = 0; round < rounds; ++round) {
        std::string line;
        for (const LeagueFixture& fixture : CurrentLeague.fixtures[round]) {
            // Only an entry with both sides empty is left out. One empty side is a bye and stays
            // in the line, as in "- v B", while a round with no fixtures gives an empty string.
            if (IsNone16(fixture.homeSlot) && IsNone16(fixture.awaySlot)) {
                continue;
            }
            line += (line.empty() ? "" : ", ") + Name(fixture.homeSlot) + " v " +
                    Name(fixture.awaySlot);
        }
        shown.push_back(line);
    }
    return shown;
}

TEST(LeagueFixtures, FourAndThreeSquadsMeetInTheirOrder) {
    // Four squads need 6 rounds, and the other 14 of the 20 stay empty. Rounds 4 to 6 repeat
    // rounds 1 to 3 with the home side changed and the order sorted again: "C v A, D v B" returns
    // as "A v C, B v D".
    MakeLeague({"A", "B", "C", "D"});
    EXPECT_EQ(Rounds(kLeagueRounds), (std::vector<std::string>{"C v A, D v B",
                                                               "B v A, D v C",
                                                               "A v D, C v B",
                                                               "A v C, B v D",
                                                               "A v B, C v D",
                                                               "B v C, D v A",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               "",
                                                               ""}));
    // Three squads are drawn as if there were four, the empty place giving a bye. It can fall on
    // either side and stands last, although "-" would sort before the letters.
    MakeLeague({"A", "B", "C"});
    EXPECT_EQ(Rounds(7),
              (std::vector<std::string>{"C v A, - v B", "B v A, - v C", "C v B, A v -",
                                        "A v C, B v -", "A v B, C v -", "B v C, - v A", ""}));
    MakeLeague({"A", "B"});
    EXPECT_EQ(Rounds(3), (std::vector<std::string>{"A v B", "B v A", ""}));
}

TEST(LeagueFixtures, EverySizeMeetsHomeAndAwayOnceRoundByRound) {
    // The lower-case "apple" makes the order check depend on character codes: it belongs after
    // "Zell", not before "Arno".
    const std::vector<std::string> names = {"Jura",   "apple",  "Bex",   "Zell",   "Arno",
                                            "Mornay", "Cluses", "Evian", "Tignes", "Sion"};
    for (int squads = 2; squads <= 10; ++squads) {
        SCOPED_TRACE(squads);
        MakeLeague(std::vector<std::string>(names.begin(), names.begin() + squads));
        // An odd count is rounded up to make room for the bye. Five squads give m = 6, so 2 * (6 -
        // 1) = 10 rounds of 3 pairings are filled and everything beyond them must be empty.
        const int m = squads + squads % 2;
        std::set<std::pair<int, int>> met;
        for (int round = 0; round < kLeagueRounds; ++round) {
            std::set<int> playing;
            std::string lastHome;
            bool byeSeen = false;
            for (int p = 0; p < kLeaguePairings; ++p) {
                const LeagueFixture& fixture = CurrentLeague.fixtures[round][p];
                const bool empty = IsNone16(fixture.homeSlot) && IsNone16(fixture.awaySlot);
                if (round >= 2 * (m - 1) || p >= m / 2) {
                    EXPECT_TRUE(empty) << "round " << round << " pairing " << p;
                    continue;
                }
                ASSERT_FALSE(empty);
                // A bye leaves the loop before the name and duplicate checks, because its empty
                // side is no squad and its "-" would upset the order of home names.
                if (IsNone16(fixture.homeSlot) || IsNone16(fixture.awaySlot)) {
                    EXPECT_EQ(squads % 2, 1);
                    EXPECT_EQ(p, m / 2 - 1) << "a bye stands last";
                    byeSeen = true;
                    continue;
                }
                EXPECT_FALSE(byeSeen);
                const std::string home = Name(fixture.homeSlot);
                EXPECT_LE(lastHome, home) << "pairings in the order of their home squads";
                lastHome = home;
                // An insert reports false for a value already present, so a squad found twice in a
                // round fails here. The set is new for each round, while the set of meetings lasts
                // the whole league.
                EXPECT_TRUE(playing.insert(fixture.homeSlot).second);
                EXPECT_TRUE(playing.insert(fixture.awaySlot).second);
                EXPECT_TRUE(met.insert({fixture.homeSlot, fixture.awaySlot}).second);
            }
        }
        // With repeats already ruled out, the right count means no pairing is missing. Five squads
        // fill 30 places, of which 10 are byes, leaving 5 * 4 = 20 meetings.
        EXPECT_EQ(int(met.size()), squads * (squads - 1)) << "each ordered pairing once";
    }
}

TEST(LeagueFixtures, UpperCaseHomeSquadsComeBeforeLowerCase) {
    MakeLeague({"alder", "Birch", "cedar", "Dogwood"});
    for (int round = 0; round < 6; ++round) {
        const std::string first = Name(CurrentLeague.fixtures[round][0].homeSlot);
        const std::string second = Name(CurrentLeague.fixtures[round][1].homeSlot);
        // The comparison can be strict because the names differ and a squad has one fixture a
        // round.
        EXPECT_LT(first, second);
        // The cast is needed because std::islower is undefined for a negative char. Once a
        // lower-case home squad has come first, no upper-case one may follow it.
        if (std::islower(static_cast<unsigned char>(first[0])) != 0) {
            EXPECT_NE(std::islower(static_cast<unsigned char>(second[0])), 0);
        }
    }
}

} // namespace
