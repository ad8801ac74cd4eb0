// The checks of a series or one-off Test set-up, in their order, with their exact messages.
#include <gtest/gtest.h>

#include <functional>

#include "competition/series_setup_checks.h"
#include "data/state.h"
#include "data/text_field.h"
#include "tests/competition/setup_tables_fixture.h"

namespace {

using platform::MessageIcon;

// Each row of the case table holds a change to the squad, ground or player tables, a set-up
// request and the message and icon expected from CheckSeriesSetup. The single test at the end
// walks through the rows, rebuilds the tables, applies the change and compares the first problem
// reported. Several rows contain two faults at once, which fixes the order of the checks as well
// as their wording.
struct CheckCase {
    const char* name;
    std::function<void()> change; // applied to the tables first
    SetupRequest request;
    const char* message; // nullptr when the set-up passes
    MessageIcon icon;
};

// Calling an empty std::function throws, so rows that change nothing still need a function to
// call.
void Nothing() {}

// Squad 0's slot takes squad 2's player there.
void SharePlayer(int homeSlot, int awaySlot) {
    // Squads 0 and 2 are the pair that Series() and OneOff() request. The home slot's former
    // player is overwritten, so the number of players stays the same.
    SquadTable[0].players[homeSlot] = SquadTable[2].players[awaySlot];
}

// The ground is 65535, meaning none, because a series takes its venues from the home squad.
SetupRequest Series(std::uint32_t tests) {
    return {0, 2, false, tests, 65535};
}

// The number of Tests is fixed at 1 but is not checked for a one-off Test; a later row passes with
// 0.
SetupRequest OneOff(std::uint16_t ground) {
    return {0, 2, true, 1, ground};
}

// A null message means the set-up passes. Shortages of players, fit players or venues come without
// an icon, the other refusals with a warning.
const CheckCase kCases[] = {
    {"a series of six at six venues", Nothing, Series(6), nullptr, MessageIcon::None},
    {"a series of one", Nothing, Series(1), nullptr, MessageIcon::None},
    {"a one-off Test at a ground", Nothing, OneOff(7), nullptr, MessageIcon::None},
    {"no home squad",
     Nothing,
     {65535, 1, false, 3, 65535},
     "No Home Squad has been selected.",
     MessageIcon::Warning},
    {"no away squad",
     Nothing,
     {0, 65535, false, 3, 65535},
     "No Away Squad has been selected.",
     MessageIcon::Warning},
    {"no squad on either side",
     Nothing,
     {65535, 65535, false, 3, 65535},
     "No Home Squad has been selected.",
     MessageIcon::Warning},
    {"a squad index past the table",
     Nothing,
     {0, 5, false, 3, 65535},
     "No Away Squad has been selected.",
     MessageIcon::Warning},
    {"a one-off Test without a ground", Nothing, OneOff(65535), "No Ground has been selected.",
     MessageIcon::Warning},
    {"a one-off Test at a ground past the table", Nothing, OneOff(8),
     "No Ground has been selected.", MessageIcon::Warning},
    {"a one-off Test at a ground slot without a name", [] { GroundTable[2].name[0] = 0; },
     OneOff(2), "No Ground has been selected.", MessageIcon::Warning},
    {"a one-off Test at the last Test ground", [] { BuildSetupTables(320); }, OneOff(254), nullptr,
     MessageIcon::None},
    {"a one-off Test at the ground whose byte means none", [] { BuildSetupTables(320); },
     OneOff(255), "This Ground cannot be used for a Test.", MessageIcon::Warning},
    {"a one-off Test at ground 300", [] { BuildSetupTables(320); }, OneOff(300),
     "This Ground cannot be used for a Test.", MessageIcon::Warning},
    {"a series with a venue past the last Test ground",
     [] {
         // The rebuild with 320 grounds makes ground 300 exist. It has to come before the change
         // to the squad, which it would otherwise overwrite.
         BuildSetupTables(320);
         // The second venue is among the three that a series of three needs. Ground 300 is a real
         // ground but no Test venue, and the squad's later venues do not make up for it.
         SquadTable[0].grounds[1] = 300;
     },
     Series(3), "Home Squad does not have enough Test venues.", MessageIcon::None},
    {"the same squad twice",
     Nothing,
     {3, 3, false, 3, 65535},
     "Selected same Squad twice!",
     MessageIcon::Warning},
    {"a player in both squads", [] { SharePlayer(4, 9); }, Series(3), "A B S2P9 is in both Squads!",
     MessageIcon::Warning},
    {"two shared players name the one last in the away list",
     [] {
         // The first pair is away slot 11 and the second away slot 2. The message names slot 11,
         // so the away list decides and not the order of the home list, where that player comes
         // first.
         SharePlayer(0, 11);
         SharePlayer(13, 2);
     },
     Series(3), "A B S2P11 is in both Squads!", MessageIcon::Warning},
    {"a shared player without initials is named by his surname",
     [] {
         SharePlayer(2, 5);
         // Player 45 is slot 5 of squad 2, the player just shared. Without initials the message
         // starts directly with the surname, with no leading space.
         SetTextField(PlayerTable[45].initials, "");
     },
     Series(3), "S2P5 is in both Squads!", MessageIcon::Warning},
    {"no Tests", Nothing, Series(0), "Invalid number of Tests.", MessageIcon::Warning},
    {"seven Tests", Nothing, Series(7), "Invalid number of Tests.", MessageIcon::Warning},
    {"a one-off Test has no number to check",
     Nothing,
     {0, 2, true, 0, 3},
     nullptr,
     MessageIcon::None},
    {"ten home players", [] { SquadTable[0].playerCount = 10; }, Series(3),
     "Home Squad does not have enough players.", MessageIcon::None},
    {"ten away players", [] { SquadTable[2].playerCount = 10; }, Series(3),
     "Away Squad does not have enough players.", MessageIcon::None},
    {"a slot that names no player is no player",
     [] {
         // The count says eleven, but the last slot names nobody, which leaves ten. The check
         // therefore has to look at the slots and not only at the count.
         SquadTable[2].playerCount = 11;
         SquadTable[2].players[10] = -1;
     },
     Series(3), "Away Squad does not have enough players.", MessageIcon::None},
    {"eleven home players, one injured",
     [] {
         // Cut to exactly eleven so that a single injury leaves ten fit. The squad is large
         // enough, and the message is about fitness instead.
         SquadTable[0].playerCount = 11;
         PlayerTable[3].injuryTests = 2;
     },
     Series(3), "Home Squad does not have enough fit players.", MessageIcon::None},
    {"eleven away players, one injured",
     [] {
         // Player 40 belongs to squad 2, so the same shortage is now on the away side; one Test of
         // injury is enough to rule him out.
         SquadTable[2].playerCount = 11;
         PlayerTable[40].injuryTests = 1;
     },
     Series(3), "Away Squad does not have enough fit players.", MessageIcon::None},
    {"four venues take four Tests", [] { SquadTable[0].groundCount = 4; }, Series(4), nullptr,
     MessageIcon::None},
    {"four venues refuse five Tests", [] { SquadTable[0].groundCount = 4; }, Series(5),
     "Home Squad does not have enough Test venues.", MessageIcon::None},
    {"the away squad's venues are never checked", [] { SquadTable[2].groundCount = 0; }, Series(6),
     nullptr, MessageIcon::None},
    {"a venue that names no ground is no venue", [] { SquadTable[0].grounds[2] = -1; }, Series(3),
     "Home Squad does not have enough Test venues.", MessageIcon::None},
    {"a one-off Test needs no venue of the home squad", [] { SquadTable[0].groundCount = 0; },
     OneOff(2), nullptr, MessageIcon::None},
    {"the order: same squad before the number of Tests",
     Nothing,
     {3, 3, false, 9, 65535},
     "Selected same Squad twice!",
     MessageIcon::Warning},
    {"the order: the number of Tests before the players", [] { SquadTable[0].playerCount = 3; },
     Series(0), "Invalid number of Tests.", MessageIcon::Warning},
};

TEST(SeriesSetupChecks, EachSetUpIsRefusedWithTheMessageOfItsFirstFault) {
    for (const CheckCase& check : kCases) {
        // Adds the row's name to any failure, since all rows share the same assertions.
        SCOPED_TRACE(check.name);
        // The tables are global and each row may damage them, so they are rebuilt before every
        // change. This has to precede the change, which works on the fresh tables.
        BuildSetupTables();
        check.change();
        const std::optional<SetupProblem> problem = CheckSeriesSetup(check.request);
        if (check.message == nullptr) {
            // The streamed text is evaluated only when the expectation fails, that is, when there
            // is a problem to read from.
            EXPECT_FALSE(problem.has_value()) << problem->text;
            continue;
        }
        // An assertion and not an expectation, because the next lines read from the optional. A
        // failure here ends the whole test, so later rows are not run.
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(problem->text, check.message);
        EXPECT_EQ(problem->icon, check.icon);
    }
}

} // namespace
