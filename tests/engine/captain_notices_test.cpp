// The texts that announce the computer captain's bowling decisions.
#include <gtest/gtest.h>

#include "data/state.h"
#include "engine/captain_notices.h"
#include "tests/engine/match_fixture.h"

namespace {

TEST(CaptainNotices, TheTextsNameTheBowlersTheirSpellsAndTheSquad) {
    SetUpMatch();
    char text[kNoticeLength];
    FormatStartingBowlers(text, 3, 7);
    EXPECT_STREQ(text, "Starting bowlers are S3 & S7.");
    FielderSpell& spell = Current.fielders[4];
    spell.spellBalls = 44;
    spell.spellMaidens = 2;
    spell.spellRuns = 31;
    spell.spellWickets = 1;
    FormatBowlingChange(text, 4, 6);
    EXPECT_STREQ(text, "S4 [7.2-2-31-1] has been replaced by S6.");
    spell.spellBalls = 42;
    FormatBowlingChange(text, 4, 6);
    EXPECT_STREQ(text, "S4 [7-2-31-1] has been replaced by S6.");
    FormatNewBall(text);
    EXPECT_STREQ(text, "Southland have taken the new ball.");
}

} // namespace
