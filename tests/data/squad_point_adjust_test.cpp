// The squad point adjustment: each bar's steps and range, what is written at OK (only the players
// that moved), and the rows and totals it paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/squad_editor.h"
#include "data/squad_names.h"
#include "data/state.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/windows.h"
#include "tests/data/editor_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// Opens the point adjustment from inside the squad editor, moves its bars by script and checks the
// positions, the stored players and the painted text. A bar's number is its kind plus the row: 100
// for batting, 200 for bowling and 300 for fielding or keeping. Bars work in points, where a
// fielding skill counts three times, so a stored 5 shows as 15. Changes accepted with OK are
// stored even though the squad editor around it is then cancelled.
constexpr std::uint16_t kEastmark = 2;

class PointAdjust : public DatabaseEditors {
  protected:
    // The values give each kind of row its own behaviour. The keeper's fieldingSkill is a third of
    // his keeping skill, rounded down: 40 / 3 = 13.
    void SetUp() override {
        DatabaseEditors::SetUp();
        // Row 0 keeps wicket with a keeping skill of 40; row 1 bowls; the rest only bat.
        for (int p = 40; p < 54; ++p) {
            PlayerStructure& player = PlayerTable[p];
            player.battingSkill = 50;
            player.fieldingType = 2;
            player.fieldingSkill = 5;
        }
        PlayerTable[40].bowlingType = -1;
        PlayerTable[40].fieldingType = 16;
        PlayerTable[40].bowlingSkill = 40;
        PlayerTable[40].fieldingSkill = 13;
        PlayerTable[41].bowlingType = 8;
        PlayerTable[41].bowlingSkill = 35;
        RebuildSquadDisplayNames(SquadTable[kEastmark]);
    }

    // Opens the adjustment from the squad editor, which is then cancelled.
    void Adjust(std::vector<DialogAction> actions) {
        Script("EditSquadLargeBox", {DialogAction::click(202), DialogAction::click(151)});
        Script("SquadPointAdjustBox", std::move(actions));
        EditSquad(EditMode::Edit, kEastmark);
    }
};

TEST_F(PointAdjust, OkWithoutAMoveWritesNothing) {
    const std::vector<PlayerStructure> before(PlayerTable + 40, PlayerTable + 54);
    Adjust({DialogAction::click(150)});
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Saved());
    // The keeper's skill of 40, not a multiple of 3, stays as it is.
    EXPECT_EQ(PlayerTable[40].bowlingSkill, 40);
    EXPECT_EQ(PlayerTable[41].bowlingSkill, 35);
}

// The moves build on one another, so their order matters. Batting goes 50, 47, 48, then stops at
// 1, and bowling stops at 70. Fielding moves by 3 even for a line step, stops at 27, and a release
// at 20 drops to 18. Keeping stops at 50, and the keeper's bowling bar stays at 0.
TEST_F(PointAdjust, EachBarKeepsToItsStepsAndRangeAndOnlyThePlayersMovedAreWritten) {
    const struct {
        int bar;
        platform::ScrollRequest request;
        int position;
        int value; // the value the bar then shows
    } moves[] = {
        {101, platform::kScrollPageLeft, 0, 47},
        {101, platform::kScrollLineRight, 0, 48},
        {101, platform::kScrollThumbReleased, 0, 1},
        {101, platform::kScrollLineLeft, 0, 1},
        {201, platform::kScrollPageRight, 0, 38},
        {201, platform::kScrollThumbReleased, 90, 70},
        {301, platform::kScrollLineRight, 0, 18},
        {301, platform::kScrollPageRight, 0, 21},
        {301, platform::kScrollThumbReleased, 48, 27},
        {301, platform::kScrollThumbReleased, 20, 18},
        {300, platform::kScrollThumbReleased, 50, 50},
        {300, platform::kScrollLineRight, 0, 50},
        {300, platform::kScrollLineLeft, 0, 47},
        {200, platform::kScrollPageRight, 0, 0},
        {302, platform::kScrollLineLeft, 0, 12},
        {302, platform::kScrollLineRight, 0, 15},
    };
    std::vector<DialogAction> actions;
    std::vector<int> shown;
    for (const auto& move : moves) {
        actions.push_back(DialogAction::scroll(move.bar, move.request, move.position));
        // Copied for the lambda, which runs later, inside the dialog; the position is read after
        // each move, so clamping shows at once.
        const int bar = move.bar;
        actions.push_back(DialogAction::look(
            [&shown, bar](WindowId box) { shown.push_back(platform::ScrollPosition(box, bar)); }));
    }
    // The keeper cannot be given bowling points, and with 14 players there is no row 14 at all.
    actions.push_back(DialogAction::look([](WindowId box) {
        EXPECT_FALSE(platform::IsControlEnabled(box, 200));
        EXPECT_TRUE(platform::IsControlEnabled(box, 201));
        EXPECT_EQ(platform::ControlWindow(box, 114), platform::kNoWindow);
    }));
    actions.push_back(DialogAction::click(150));
    const PlayerStructure untouched = PlayerTable[43];
    Adjust(actions);
    std::vector<int> expected;
    for (const auto& move : moves) {
        expected.push_back(move.value);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(PlayerTable[40].bowlingSkill, 47);
    // The keeper's move to 47 sets both skills: 47 / 3 = 15 after rounding down.
    EXPECT_EQ(PlayerTable[40].fieldingSkill, 15);
    EXPECT_EQ(PlayerTable[41].battingSkill, 1);
    EXPECT_EQ(PlayerTable[41].bowlingSkill, 70);
    EXPECT_EQ(PlayerTable[41].fieldingSkill, 6);
    // This bar went to 12 and back to 15, so the stored skill is still 5.
    EXPECT_EQ(PlayerTable[42].fieldingSkill, 5);
    EXPECT_EQ(std::memcmp(&PlayerTable[43], &untouched, sizeof untouched), 0);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Players updated in database."});
    EXPECT_TRUE(Saved());
}

TEST_F(PointAdjust, EachRowShowsItsValuesChangesAndTotalAndTheTeamItsSums) {
    Adjust({DialogAction::scroll(101, platform::kScrollLineRight), DialogAction::click(150)});
    std::vector<std::string> texts;
    // Gathers the texts of all windows together, so a match shows that a string was painted, not
    // where.
    for (const auto& [window, call] : Headless().drawCalls) {
        if (call.kind == platform::DrawCall::Kind::Text) {
            texts.push_back(call.text);
        }
    }
    // Compares whole strings, so the padding spaces in the expected texts count.
    const auto drawn = [&texts](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    // Row 1 after the move: batting 51 [+1], bowling 35 [-], fielding 15 [-], "= 101".
    EXPECT_TRUE(drawn("  51"));
    EXPECT_TRUE(drawn("[+1]   "));
    EXPECT_TRUE(drawn("= 101   "));
    // The keeper's row keeps his 40 and shows no bowling change: 50 + 0 + 40.
    EXPECT_TRUE(drawn("= 90   "));
    // Team: batting 14 x 50 + 1, bowling 35, fielding 40 + 13 x 15; Total: their sum.
    EXPECT_TRUE(drawn("  701"));
    EXPECT_TRUE(drawn("  35"));
    EXPECT_TRUE(drawn("  235"));
    EXPECT_TRUE(drawn("  971"));
    EXPECT_TRUE(drawn("Team"));
    EXPECT_TRUE(drawn("Total"));
}

} // namespace
