// The career squad's players, a ground and their results for the details reports' tests.
#include "tests/reports/details_fixture.h"

#include "data/state.h"
#include "data/text_field.h"
#include "tests/competition/averages_fixture.h"

namespace {

// Each group of three goes batting, bowling, fielding: the present ratings, the starting ones and
// the highest. The starting ratings go into the first entry of each history, and the reports
// derive their changes from these figures.
void SetRatings(PlayerStructure& player, int batting, int bowling, int fielding, int startBatting,
                int startBowling, int startFielding, int highestBatting, int highestBowling,
                int highestFielding) {
    player.battingRating = std::int16_t(batting);
    player.bowlingRating = std::int16_t(bowling);
    player.fieldingRating = std::int16_t(fielding);
    player.battingRatingHistory[0] = std::uint16_t(startBatting);
    player.bowlingRatingHistory[0] = std::uint16_t(startBowling);
    player.fieldingRatingHistory[0] = std::uint16_t(startFielding);
    player.highestBattingRating = std::int16_t(highestBatting);
    player.highestBowlingRating = std::int16_t(highestBowling);
    player.highestFieldingRating = std::int16_t(highestFielding);
}

// Takes plain ints and narrows them to the record's 8-bit fields, so values must fit. Bowling type
// and morale are signed and may be -1; the role is unsigned and can hold 128.
void SetTypes(PlayerStructure& player, int battingClass, int rate, int bowlingType, int role,
              int fieldingType, int position, int battingSkill, int bowlingSkill, int fieldingSkill,
              int morale) {
    player.battingClass = std::uint8_t(battingClass);
    player.scoringRate = std::uint8_t(rate);
    player.bowlingType = std::int8_t(bowlingType);
    player.bowlingRole = std::uint8_t(role);
    player.fieldingType = std::uint8_t(fieldingType);
    player.battingPosition = std::uint8_t(position);
    player.battingSkill = std::uint8_t(battingSkill);
    player.bowlingSkill = std::uint8_t(bowlingSkill);
    player.fieldingSkill = std::uint8_t(fieldingSkill);
    player.morale = std::int8_t(morale);
}

} // namespace

void SetUpDetailsRecords() {
    // Has to come first, as the lines below add to the squads it sets up.
    SetUpAveragesSquads();
    SetTypes(PlayerTable[kWade], 1, 55, 2, 8, 4, 1, 88, 22, 7, 5);
    // Wade is at 612 now, began at 615 and stood at 700 at best, which the squad page shows as
    // changes of -3 and +88.
    SetRatings(PlayerTable[kWade], 612, 140, 230, 615, 140, 221, 700, 155, 230);
    SetTypes(PlayerTable[kXavier], 8, 39, -1, 1, 16, 7, 41, 60, 20, 9);
    SetRatings(PlayerTable[kXavier], 310, 0, 402, 290, 0, 402, 330, 0, 410);
    SetTypes(PlayerTable[kYoung], 16, 60, 64, 128, 1, 11, 12, 61, 2, -1);
    SetRatings(PlayerTable[kYoung], 80, 655, 90, 80, 640, 99, 95, 662, 112);
    // Zeller gets types but no ratings, as a player without a Test.
    SetTypes(PlayerTable[kZeller], 2, 45, 0, 1, 2, 3, 60, 0, 5, 3);
    // The first number is the Tests played and the other four divide it up: 3 + 1 + 0 + 0 = 4.
    SquadTable[kCareerSquad].results = {4, 3, 1, 0, 0};
    GroundStructure& ground = GroundTable[0];
    SetTextField(ground.name, "Lord's & <Oval>");
    ground.results = {3, 1, 0, 2, 0};
}
