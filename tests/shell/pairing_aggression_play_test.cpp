// Whole Tests on the starter database with a side a person captains, played through the main
// window's message chain: the batting and bowling aggression boxes are answered as they open, or
// stay shut when they are not shown automatically, and every Test plays to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/match_screen.h"
#include "engine/state.h"
#include "shell/match_boxes.h"
#include "shell/pairing_aggression_boxes.h"
#include "shell/series_runner.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

constexpr int kAnswer = 9;

int BattingBoxesAnswered = 0;
int BowlingBoxesAnswered = 0;
// Whether every pairing at the crease held the answer after each box.
bool AnswersHeld = true;

bool CreaseHolds(bool batting, int value) {
    for (const int shown : Current.shownBatsmen) {
        for (const int bowler : {Current.bowler, Current.otherBowler}) {
            const int batsman = shown % 11;
            const int at = batting ? Current.setBattingAggression[batsman][bowler % 11]
                                   : Current.setBowlingAggression[bowler % 11][batsman];
            if (at != value) {
                return false;
            }
        }
    }
    return true;
}

// A person who sets every bar of the box to the answer and accepts it; every other box he closes
// from its title bar, which must not hold up play either.
template <bool Batting> void AnswerBox(bool force) {
    int& answered = Batting ? BattingBoxesAnswered : BowlingBoxesAnswered;
    std::vector<DialogAction> actions;
    if (answered % 2 == 0) {
        for (int bar = 100; bar <= 103; ++bar) {
            actions.push_back(DialogAction::scroll(bar, platform::kScrollThumbReleased, kAnswer));
        }
        actions.push_back(DialogAction::click(150));
    } else {
        actions.push_back(DialogAction::close());
    }
    Headless().dialogScripts.push_back(
        {Batting ? "BattingFactorBox" : "BowlingFactorBox", std::move(actions)});
    const int result = Batting ? RunBattingFactorBox(force) : RunBowlingFactorBox(force);
    if (result == 1) {
        AnswersHeld = AnswersHeld && CreaseHolds(Batting, kAnswer);
    }
    ++answered;
}

int Shown(const std::string& templateName) {
    const std::vector<std::string>& shown = Headless().shownDialogs;
    return int(std::count(shown.begin(), shown.end(), templateName));
}

class PairingAggressionInPlay : public StarterSeries {
  protected:
    // Plays one Test with the sides captained as told; the boxes are answered by the person
    // above when they are shown automatically.
    void Play(std::uint16_t home, std::uint16_t away, bool automatic, std::uint64_t seed) {
        SetUpSeries(0, 3, 1, seed);
        CurrentSeries.sideControl[0] = home;
        CurrentSeries.sideControl[1] = away;
        Options.messageBits = automatic ? 0 : kNoAutomaticAggressionBoxes;
        OpenUnattendedMainWindow();
        InstallMatchBoxes();
        MatchScreen screen = InstalledMatchScreen();
        // The other choices of a captain are left to the computer here.
        screen.runNewBatsmanBox = nullptr;
        screen.runNewBowlerBox = nullptr;
        screen.runSelectTeamBox = nullptr;
        screen.runTeamFactorBox = nullptr;
        screen.runScoreboardBox = nullptr;
        screen.runTestRatingBox = nullptr;
        if (automatic) {
            screen.runBattingFactorBox = AnswerBox<true>;
            screen.runBowlingFactorBox = AnswerBox<false>;
        }
        InstallMatchScreen(screen);
        BattingBoxesAnswered = BowlingBoxesAnswered = 0;
        AnswersHeld = true;
        Current.testIndex = 0;
        PlaySeriesUnattended();
    }
};

TEST_F(PairingAggressionInPlay, ATestWithAPersonsSidePlaysToItsEnd) {
    const struct {
        std::uint16_t home;
        std::uint16_t away;
        bool automatic;
    } cases[] = {
        {kHumanCaptain, kComputerCaptain, true},
        {kHumanCaptain, kComputerCaptain, false},
        {kComputerCaptain, kHumanCaptain, true},
        {kHumanCaptain, kHumanCaptain, false},
    };
    for (const auto& c : cases) {
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            SCOPED_TRACE(testing::Message() << "home " << c.home << " away " << c.away
                                            << " automatic " << c.automatic << " seed " << seed);
            Play(c.home, c.away, c.automatic, seed);
            const TestStructure& test = CurrentSeries.tests[0];
            const std::string status(test.status, strnlen(test.status, sizeof test.status));
            EXPECT_NE(status.rfind("In progress", 0), 0u) << status;
            EXPECT_NE(status, "Not yet played.");
            EXPECT_EQ(Current.testIndex, 1);
            // The boxes that start a Test go unanswered here; each aggression box met its
            // script.
            for (const std::string& fault : Headless().scriptFaults) {
                EXPECT_EQ(fault.find("FactorBox"), std::string::npos) << fault;
            }
            const int battingShown = Shown("BattingFactorBox");
            const int bowlingShown = Shown("BowlingFactorBox");
            if (c.automatic) {
                // The side a person captains bats and fields; its boxes opened and were
                // answered.
                EXPECT_GT(BattingBoxesAnswered, 2);
                EXPECT_GT(BowlingBoxesAnswered, 2);
                EXPECT_EQ(battingShown, BattingBoxesAnswered);
                EXPECT_EQ(bowlingShown, BowlingBoxesAnswered);
                EXPECT_TRUE(AnswersHeld);
            } else {
                EXPECT_EQ(battingShown, 0);
                EXPECT_EQ(bowlingShown, 0);
            }
            Headless().reset();
        }
    }
}

} // namespace
