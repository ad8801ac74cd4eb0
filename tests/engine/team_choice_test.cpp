// The computer's team choice on small squads: surface, keeper, injuries, bowler list and counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "data/league_record.h"
#include "data/none.h"
#include "data/series_record.h"
#include "data/state.h"
#include "engine/team_choice.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

// Builds small squads by hand and checks the team the computer makes of them. SetSquad writes a
// list of Members into the squad's slots and sets the pitch; PickComputerTeam then chooses an XI,
// while CheckPickedTeam works on the XI already stored. Both leave the keeper, the XI and the
// bowler list in CurrentTest and Current, which the helpers below turn back into squad slots.
// Slots follow the order of the list, so the expected numbers can be read straight from each
// squad.
constexpr int kSide = 0;

// The fields without a default come first, so the makers below can fill them in order and leave
// the rest. Moving a field would silently change what their braces set.
struct Member {
    int batting;
    int bowling;
    int role;
    int type;
    int battingClass;
    int position;
    bool injured = false;
    int fieldingType = 2;
    int fieldingSkill = 10;
    int morale = 3;
    int battingRating = 0;
};

// The keeping skill travels in the bowling field. The type of -1 and the fielding type of 16 set a
// keeper apart from the other members, whose fielding type is 2.
Member Keeper(int batting, int keeping, int position = 7) {
    return Member{batting, keeping, 1, -1, 2, position, false, 16};
}
Member Opener(int batting, int position) {
    return Member{batting, 5, 1, 0, 1, position};
}
// Differs from an opener in role and batting class: role 2 is below the 4 at which the expected
// bowler lists begin.
Member Batsman(int batting, int position) {
    return Member{batting, 5, 2, 0, 2, position};
}
Member Bowler(int bowling, int role, int type, int position = 9) {
    return Member{15, bowling, role, type, 16, position};
}

// Squad slots follow the order of the members.
void SetSquad(const std::vector<Member>& members, int pitch, int bounce) {
    // The match is set up before the players are written, as SquadPlayer gives access to the squad
    // that this call prepares.
    SetUpMatch(int(members.size()));
    Current.pitch = std::uint16_t(pitch);
    Current.bounce = std::uint16_t(bounce);
    for (std::size_t slot = 0; slot < members.size(); ++slot) {
        const Member& m = members[slot];
        PlayerStructure& player = SquadPlayer(kSide, int(slot));
        player.battingSkill = std::uint8_t(m.batting);
        player.bowlingSkill = std::uint8_t(m.bowling);
        player.bowlingRole = std::uint8_t(m.role);
        player.bowlingType = std::int8_t(m.type);
        player.battingClass = std::uint8_t(m.battingClass);
        player.battingPosition = std::uint8_t(m.position);
        player.injuryTests = m.injured ? 2 : 0;
        player.fieldingType = std::uint8_t(m.fieldingType);
        player.fieldingSkill = std::uint8_t(m.fieldingSkill);
        player.morale = std::int8_t(m.morale);
        player.battingRating = std::int16_t(m.battingRating);
    }
}

// The index is the place in the XI and the value is the squad slot, so this keeps the batting
// order.
std::vector<int> StoredXI() {
    std::vector<int> xi;
    for (int position = 0; position < 11; ++position) {
        xi.push_back(CurrentTest->xi[position][kSide]);
    }
    return xi;
}

// Drops the order for tests that ask only who was picked. A slot picked twice would make the set
// smaller than eleven.
std::set<int> XISlots() {
    const std::vector<int> xi = StoredXI();
    return std::set<int>(xi.begin(), xi.end());
}

// A list entry holds a place in the XI, not a slot, so it is looked up a second time. Empty
// entries become -1, which no slot can equal, and must be tested before the lookup.
std::vector<int> BowlerListSlots() {
    std::vector<int> slots;
    for (int entry = 0; entry < 11; ++entry) {
        const int position = Current.bowlerList[entry][kSide];
        slots.push_back(IsNone16(position) ? -1 : CurrentTest->xi[position][kSide]);
    }
    return slots;
}

// Keeper, two openers, four batsmen, five bowlers of role main and two occasional ones.
std::vector<Member> FullSquad() {
    return {Keeper(40, 50),        Opener(80, 1),         Opener(78, 2),
            Batsman(75, 3),        Batsman(70, 4),        Batsman(65, 5),
            Batsman(60, 6),        Bowler(60, 64, 64, 8), Bowler(58, 64, 32, 9),
            Bowler(56, 64, 8, 10), Bowler(54, 64, 1, 11), Bowler(40, 64, 2, 11),
            Bowler(10, 4, 8, 11),  Bowler(10, 4, 8, 11)};
}

// The sum of pitch and bounce decides: 200 + 175 = 375 gives four bowlers, and one less gives
// five, with slot 11 coming in for the batsman in slot 6.
TEST(TeamChoice, PitchAndBounceDecideBetweenFourAndFiveBowlers) {
    struct Case {
        int pitch, bounce;
        std::set<int> xi;
    };
    const Case cases[] = {
        {200, 175, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},  // 375: four batsmen, four bowlers
        {200, 174, {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}}, // 374: three and five
    };
    for (const Case& c : cases) {
        SetSquad(FullSquad(), c.pitch, c.bounce);
        PickComputerTeam(kSide);
        EXPECT_EQ(XISlots(), c.xi) << c.bounce;
        EXPECT_EQ(StoredXI()[0], 1); // in batting order: the openers first
        EXPECT_EQ(StoredXI()[1], 2);
        EXPECT_EQ(CurrentTest->keeper[kSide], 0);
    }
}

// A search for the best remaining merit that marks the keeper with -1 would take him before a
// bowler of -3, so this squad has one of each.
TEST(TeamChoice, TheKeeperIsNeverInTheBowlerListEvenBelowNegativeMerits) {
    // Ten bowlers of some role; the one who bats first has no skill and a pitch that does not
    // suit him (merit -3), below the keeper's -1, and the keeper bats last.
    std::vector<Member> squad = {Keeper(40, 50, 11)};
    // These take slots 1 to 9 with skills 30 to 38, all above the merit of the last bowler, who is
    // added afterwards as slot 10.
    for (int i = 0; i < 9; ++i) {
        squad.push_back(Bowler(30 + i, i < 4 ? 64 : 4, 64, 2 + i));
    }
    squad.push_back(Bowler(0, 4, 8, 1));
    SetSquad(squad, 0, 0);
    PickComputerTeam(kSide);
    const std::vector<int> list = BowlerListSlots();
    EXPECT_EQ(std::count(list.begin(), list.end(), 0), 0);
    EXPECT_EQ(list[10], -1);
    // Eleven places less the keeper leave ten bowlers, so exactly one entry is empty.
    EXPECT_EQ(std::count(list.begin(), list.end(), -1), 1);
    EXPECT_EQ(list[9], 10); // the weakest bowler ends the list
    EXPECT_EQ(CurrentTest->keeper[kSide], 0);
}

TEST(TeamChoice, AnInjuredPlayerIsNeverPickedWhileAFitOneIsLeft) {
    // The injured are the best opener and the best keeper; the fit batsmen rate below -1.
    std::vector<Member> squad = {Keeper(60, 70),     Keeper(30, 40),    Opener(99, 1),
                                 Opener(50, 2),      Batsman(0, 5),     Batsman(0, 6),
                                 Batsman(0, 7),      Batsman(0, 8),     Bowler(50, 64, 64),
                                 Bowler(48, 64, 32), Bowler(46, 16, 8), Bowler(44, 16, 1),
                                 Bowler(42, 8, 2)};
    squad[0].injured = true;
    squad[2].injured = true;
    // Zero morale and a rating of -400 push these four below a merit of -1, so an injury shown
    // merely as a low merit would let the injured in before them.
    for (const int slot : {4, 5, 6, 7}) {
        squad[std::size_t(slot)].morale = 0;
        squad[std::size_t(slot)].battingRating = -400;
    }
    SetSquad(squad, 0, 0);
    PickComputerTeam(kSide);
    // Thirteen players less slots 0 and 2 leave exactly eleven, so every fit one must be in. Slot
    // 1 keeps although slot 0 is much better.
    EXPECT_EQ(XISlots(), (std::set<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(CurrentTest->keeper[kSide], 1);

    // With ten fit players the eleventh place goes to an injured one, and none stays empty.
    squad[12].injured = true;
    SetSquad(squad, 0, 0);
    PickComputerTeam(kSide);
    const std::set<int> xi = XISlots();
    EXPECT_EQ(xi.size(), 11u);
    // Which of the three injured fills the last place is left open; just one of them may.
    EXPECT_EQ(xi.count(0) + xi.count(2) + xi.count(12), 1u);
}

// No member here has the fielding type of a keeper, so the choice falls back on fielding skill,
// and the player chosen must then stay out of the bowler list like a real keeper.
TEST(TeamChoice, ASquadOfElevenIsPickedWholeAndWithoutAKeeperTheBestFielderKeeps) {
    std::vector<Member> squad = {Opener(80, 1), Opener(70, 2), Batsman(60, 3), Batsman(50, 4),
                                 Batsman(40, 5)};
    for (int i = 0; i < 6; ++i) {
        squad.push_back(Bowler(40 + i, i < 3 ? 128 : 16, 64, 6 + i));
    }
    squad[3].fieldingSkill = 30; // the best fielder below the main bowlers
    squad[6].fieldingSkill = 40; // better, but he bowls with the new ball
    SetSquad(squad, 0, 0);
    PickComputerTeam(kSide);
    std::vector<int> xi = StoredXI();
    std::sort(xi.begin(), xi.end());
    EXPECT_EQ(xi, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(CurrentTest->keeper[kSide], 3);
    const std::vector<int> list = BowlerListSlots();
    EXPECT_EQ(std::count(list.begin(), list.end(), 3), 0);
}

// An XI given in squad slot order, checked without reordering.
void CheckXIOfRoles(const std::vector<int>& roles, int bounce) {
    // The keeper takes slot 0, so roles[0] is a placeholder that is never read and the loop starts
    // at 1.
    std::vector<Member> squad = {Keeper(40, 50, 11)};
    for (std::size_t i = 1; i < roles.size(); ++i) {
        squad.push_back(Bowler(40, roles[i], 8, int(i)));
    }
    SetSquad(squad, 200, bounce);
    CheckPickedTeam(kSide, 0);
}

// The figures match counts of roles from 64 up, from 16 up and from 4 up, none below four. In the
// first row 128, 128, 64, 64 give 4, the 16 makes 5, and the 8 and the 4 make 7. The second row
// has two of 64 or more and still gets a front line of 4.
TEST(TeamChoice, TheBowlersRolesGiveTheFrontLineTheRotationAndTheListLength) {
    struct Case {
        const char* name;
        std::vector<int> roles; // after the keeper's
        int bounce;
        int frontLine, rotation, length;
    };
    const Case cases[] = {
        {"enough of every kind", {0, 128, 128, 64, 64, 16, 8, 4, 2, 2, 1}, 175, 4, 5, 7},
        {"too few main bowlers", {0, 128, 64, 16, 16, 8, 4, 1, 1, 1, 1}, 175, 4, 4, 6},
        {"too few of any role", {0, 16, 8, 1, 1, 1, 1, 1, 1, 1, 1}, 175, 4, 4, 4},
        {"five wanted", {0, 128, 128, 64, 64, 16, 16, 8, 8, 4, 4}, 174, 4, 6, 10},
        {"rotation raised to the front line",
         {0, 128, 128, 64, 64, 64, 8, 8, 8, 8, 2},
         175,
         5,
         5,
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckXIOfRoles(c.roles, c.bounce);
        EXPECT_EQ(Current.frontLineBowlers[kSide], c.frontLine);
        EXPECT_EQ(Current.rotationBowlers[kSide], c.rotation);
        const std::vector<int> list = BowlerListSlots();
        // Filled entries are counted as eleven less the empty ones.
        EXPECT_EQ(11 - std::count(list.begin(), list.end(), -1), c.length);
        EXPECT_EQ(std::count(list.begin(), list.end(), 0), 0);
        // Even the rows with too few bowlers show no box, because the side belongs to the
        // computer.
        EXPECT_TRUE(Headless().shownBoxes.empty());
    }
}

// The first half repeats the short XI for the computer, which must stay silent. In the second half
// only slots 1 and 2 have a bowling role of 4 or more, and the list is filled up to four with
// batsmen.
TEST(TeamChoice, APersonsSideWithTooFewBowlersIsWarnedAndStillGetsFour) {
    CheckXIOfRoles({0, 16, 8, 1, 1, 1, 1, 1, 1, 1, 1}, 175);
    EXPECT_TRUE(Headless().shownBoxes.empty());
    SetSquad({Keeper(40, 50, 11), Bowler(40, 16, 8, 1), Bowler(40, 8, 8, 2), Batsman(40, 3),
              Batsman(40, 4), Batsman(40, 5), Batsman(40, 6), Batsman(40, 7), Batsman(40, 8),
              Batsman(40, 9), Batsman(40, 10)},
             200, 175);
    CurrentSeries.sideControl[kSide] = kHumanCaptain;
    CheckPickedTeam(kSide, 0);
    // Stops here when no box was shown, since the next lines read the first element.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Not enough bowlers selected.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Quillmont - Warning");
    const std::vector<int> list = BowlerListSlots();
    EXPECT_EQ(11 - std::count(list.begin(), list.end(), -1), 4);
}

// Slot 5 leads with skill 10 because its role and type come before merit. Among the three of role
// 16, slot 3 is last in spite of its 70, as the fast bowlers 2 and 1 go first, ordered 50 before
// 30.
TEST(TeamChoice, TheListRunsByRoleThenFastBowlersFirstThenMerit) {
    SetSquad({Keeper(40, 50, 11), Bowler(30, 16, 64, 1), Bowler(50, 16, 64, 2),
              Bowler(70, 16, 1, 3), Bowler(20, 64, 8, 4), Bowler(10, 64, 64, 5), Batsman(40, 6),
              Batsman(40, 7), Batsman(40, 8), Batsman(40, 9), Batsman(40, 10)},
             200, 175);
    CheckPickedTeam(kSide, 0);
    const std::vector<int> list = BowlerListSlots();
    // The sixth entry is compared too, so that a batsman added after the five bowlers would be
    // noticed.
    EXPECT_EQ(std::vector<int>(list.begin(), list.begin() + 6),
              (std::vector<int>{5, 4, 2, 1, 3, -1}));
}

// The same XI is checked twice: with 0 the stored places stay as they are, with 1 they follow the
// batting positions. Slots 5 and 6 share position 4 and come out in that order.
TEST(TeamChoice, ThePickedXIIsReorderedOnlyWhenAsked) {
    SetSquad({Batsman(40, 6), Opener(60, 1), Keeper(30, 50), Opener(55, 2), Batsman(50, 3),
              Batsman(45, 4), Batsman(44, 4), Bowler(40, 64, 64, 8), Bowler(40, 64, 64, 9),
              Bowler(40, 64, 8, 10), Bowler(40, 64, 1, 11)},
             200, 175);
    CheckPickedTeam(kSide, 0);
    EXPECT_EQ(StoredXI(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    CheckPickedTeam(kSide, 1);
    EXPECT_EQ(StoredXI(), (std::vector<int>{1, 3, 4, 5, 6, 0, 2, 7, 8, 9, 10}));
}

// The two opening bowlers stand or fall together: in the last two rows one bad entry drops both,
// and the list starts with 6 and 7, the best of role 128. A keeper outside the XI is replaced
// alone, and the bowlers entered with him still count.
TEST(TeamChoice, TheLeaguesEnteredKeeperAndOpeningBowlersAreUsedWhenTheyAreXIPlaces) {
    struct Case {
        const char* name;
        int keeper, firstBowler, secondBowler;
        int expectedKeeperSlot, expectedFirst, expectedSecond;
    };
    const Case cases[] = {
        {"entered", 4, 9, 2, 4, 9, 2},
        {"keeper out of the XI", 12, 9, 2, 0, 9, 2},
        {"the keeper as an opening bowler", 9, 9, 2, 9, 6, 7},
        {"the same bowler twice", 4, 9, 9, 4, 6, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetSquad({Keeper(40, 50, 11), Batsman(40, 1), Batsman(40, 2), Batsman(40, 3),
                  Batsman(40, 4), Batsman(40, 5), Bowler(60, 128, 64, 6), Bowler(58, 128, 64, 7),
                  Bowler(56, 64, 32, 8), Bowler(54, 64, 8, 9), Bowler(52, 16, 1, 10)},
                 200, 175);
        CurrentLeague.kind = kPlayByMailLeague;
        // Entered anew for each case, because CheckPickedTeam writes its own choice of keeper into
        // the same field. The XI is in slot order here, so a place and a slot are the same number.
        CurrentTest->keeper[kSide] = std::uint16_t(c.keeper);
        CurrentTest->firstOpeningBowler[kSide] = std::uint16_t(c.firstBowler);
        CurrentTest->secondOpeningBowler[kSide] = std::uint16_t(c.secondBowler);
        CheckPickedTeam(kSide, 0);
        EXPECT_EQ(CurrentTest->keeper[kSide], c.expectedKeeperSlot);
        const std::vector<int> list = BowlerListSlots();
        EXPECT_EQ(list[0], c.expectedFirst);
        EXPECT_EQ(list[1], c.expectedSecond);
        // Whether entered or chosen, the keeper must not bowl.
        EXPECT_EQ(std::count(list.begin(), list.end(), c.expectedKeeperSlot), 0);
    }
}

// Slot 2 keeps better, 60 against 50, so choosing again would give 2. Storing 0 first shows that a
// replay leaves the recorded keeper alone, even when the choice would now differ.
TEST(TeamChoice, AReplayKeepsTheKeeperOfTheTestThatWasPlayed) {
    SetSquad({Keeper(40, 50, 11), Batsman(40, 1), Keeper(40, 60, 2), Batsman(40, 3), Batsman(40, 4),
              Batsman(40, 5), Bowler(60, 128, 64, 6), Bowler(58, 128, 64, 7), Bowler(56, 64, 32, 8),
              Bowler(54, 64, 8, 9), Bowler(52, 16, 1, 10)},
             200, 175);
    CheckPickedTeam(kSide, 0);
    EXPECT_EQ(CurrentTest->keeper[kSide], 2); // the better keeper
    CurrentTest->keeper[kSide] = 0;
    CurrentSeries.sideControl[0] = kReplayedSide;
    CurrentSeries.sideControl[1] = kReplayedSide;
    CheckPickedTeam(kSide, 0);
    EXPECT_EQ(CurrentTest->keeper[kSide], 0);
}

} // namespace
