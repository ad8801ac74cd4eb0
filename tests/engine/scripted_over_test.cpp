// One over of the starter database with every draw scripted: its notices, highlights and
// recorded bytes, and the same over replayed from those bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "data/state.h"
#include "engine/condition_modifiers.h"
#include "engine/delivery.h"
#include "engine/delivery_decision.h"
#include "engine/innings_set_up.h"
#include "engine/over_start_end.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "engine/test_access.h"
#include "engine/test_start.h"
#include "engine/toss.h"
#include "platform/message_queue.h"
#include "tests/engine/starter_series_fixture.h"
#include "tests/support/headless.h"

namespace {

constexpr int kDropper = 4;
constexpr int kCatcher = 5;

// The draws of each delivery, worked out from its figures as it is about to be bowled.
using Script = std::vector<std::uint32_t> (*)(const DeliveryFigures&);

std::uint32_t U(int value) {
    return std::uint32_t(value);
}

// A stroke whose draw lands just above a run threshold, off the middle of the bat.
std::vector<std::uint32_t> Stroke(const DeliveryFigures& f, int threshold) {
    const int r = threshold + 1 - OutfieldModifier() + CurrentSeries.fieldingStrength;
    return {U(f.batsmanStrength - 1), 0, 0, U(r)};
}

const Script kOver[] = {
    // A dot ball: beaten by the bowler's draw.
    [](const DeliveryFigures& f) {
        return std::vector<std::uint32_t>{1, 0, U(f.bowlerStrength - 1)};
    },
    // Four.
    [](const DeliveryFigures& f) { return Stroke(f, RunThresholds.t4); },
    // An extra of v = 1; the extra's draw 0 is a wide.
    [](const DeliveryFigures& f) {
        return std::vector<std::uint32_t>{1, 0, U(2 * f.ratio - 1), 0};
    },
    // A chance at once; a catch, to a fielder who drops it.
    [](const DeliveryFigures&) {
        return std::vector<std::uint32_t>{0, 0, 40, kDropper, 6};
    },
    // A chance at once; a catch, held.
    [](const DeliveryFigures&) {
        return std::vector<std::uint32_t>{0, 0, 40, kCatcher, 3};
    },
    // A single.
    [](const DeliveryFigures& f) { return Stroke(f, RunThresholds.t1); },
    // A dot ball to end the over.
    [](const DeliveryFigures& f) {
        return std::vector<std::uint32_t>{1, 0, U(f.bowlerStrength - 1)};
    },
};

class ScriptedOver : public StarterSeries {
  protected:
    void SetUp() override {
        SetUpSeries(0, 3, 1, 99);
        Options.gameBits |= kWatchComputerSeries;
        StartTest(0);
        Current.weather = 0;
        Current.timeOfDay = 1130;
        PlayToss();
        BeginInnings(0);
        platform::ResetMessageQueue();
        Fielder(kDropper).fieldingSkill = 2;
        Fielder(kCatcher).fieldingSkill = 9;
        before = Current;
        testBefore = std::make_unique<TestStructure>(*CurrentTest);
    }

    PlayerStructure& Fielder(int position) {
        const int side = CurrentInnings->fieldingSide;
        return PlayerTable[SideSquad(side).players[CurrentTest->xi[position][side]]];
    }

    void PlayOver(bool scripted) {
        Headless().shownBoxes.clear();
        StartOver();
        for (const Script script : kOver) {
            if (scripted) {
                ScriptRandomValues(script(WorkOutDeliveryFigures(CurrentPairing())));
            }
            PlayDelivery();
        }
    }

    // The Test as it was before the over, to be replayed from the bytes the over recorded.
    void RewindForReplay(const ReplayLog& played) {
        const std::uint16_t cursor = testBefore->replayLog.length;
        Current = before;
        *CurrentTest = *testBefore;
        CurrentTest->replayLog = played;
        CurrentTest->replayLog.cursor = cursor;
        CurrentSeries.sideControl[0] = kReplayedSide;
        CurrentSeries.sideControl[1] = kReplayedSide;
        platform::ResetMessageQueue();
    }

    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const auto& box : Headless().shownBoxes) {
            texts.push_back(box.title + ": " + box.text);
        }
        return texts;
    }

    std::vector<std::string> Highlights() const {
        std::vector<std::string> lines;
        for (const auto& line : Current.highlights) {
            if (line[0] != '\0') {
                lines.emplace_back(line);
            }
        }
        return lines;
    }

    CurrentStructure before{};
    std::unique_ptr<TestStructure> testBefore;
};

TEST_F(ScriptedOver, RecordsWhatHappenedAndReplaysIt) {
    const int batting = CurrentInnings->battingSide;
    const int fielding = CurrentInnings->fieldingSide;
    const int opener = Current.striker;
    const int partner = Current.nonStriker;
    PlayOver(true);
    const std::string dropper = XIDisplayName(fielding, kDropper);
    const std::string bowler = XIDisplayName(fielding, Current.bowler);
    const std::string batsman = XIDisplayName(batting, opener);

    // Four, a wide, a single; the opener caught after his four.
    const int runs = CurrentInnings->runs, wickets = CurrentInnings->wickets;
    const int legalBalls = Current.legalBalls;
    EXPECT_EQ(runs, 4 + 1 + 1);
    EXPECT_EQ(wickets, 1);
    EXPECT_EQ(legalBalls, 6);
    const BatsmanInnings& out = CurrentInnings->batsmen[opener];
    const int outRuns = out.runs, how = out.howOut, catcher = out.fielder;
    EXPECT_EQ(outRuns, 4);
    EXPECT_EQ(how, kCaught);
    EXPECT_EQ(catcher, kCatcher);
    const int partnerRuns = CurrentInnings->batsmen[partner].runs;
    EXPECT_EQ(partnerRuns, 0);

    const std::string dropped = dropper + " dropped " + batsman + ", a chance off\n" + bowler + ".";
    const std::vector<std::string> notices = Notices();
    EXPECT_NE(std::find(notices.begin(), notices.end(), "Catching Chance: " + dropped),
              notices.end());
    const std::vector<std::string> highlights = Highlights();
    ASSERT_FALSE(highlights.empty());
    const auto mentions = [&](const std::string& text) {
        return std::any_of(highlights.begin(), highlights.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(mentions(dropper + " dropped " + batsman + ", a chance off  " + bowler + "."));

    // The deliveries' bytes after the over's bowler and aggressions: dot, four, a wide of one,
    // the drop with its fielder and difficulty, the catch with its fielder and difficulty and
    // the new batsman's bytes, the single, the dot.
    const ReplayLog played = CurrentTest->replayLog;
    const int start = testBefore->replayLog.length + 4;
    const std::vector<int> opening(played.data + start, played.data + start + 7);
    EXPECT_EQ(opening, (std::vector<int>{1, 5, 8, 21, kDropper * 16 + 6, 33, kCatcher}));
    EXPECT_EQ(played.data[start + 7], 3);

    const auto live = std::make_unique<TestStructure>(*CurrentTest);
    const CurrentStructure liveState = Current;
    const std::vector<std::string> liveNotices = notices;
    RewindForReplay(played);
    PlayOver(false);
    EXPECT_FALSE(ReplayFault);
    const int cursor = CurrentTest->replayLog.cursor, length = played.length;
    EXPECT_EQ(cursor, length);
    EXPECT_EQ(std::memcmp(CurrentTest->innings, live->innings, sizeof live->innings), 0);
    EXPECT_EQ(std::memcmp(CurrentTest->battingPoints, live->battingPoints,
                          3 * sizeof live->battingPoints),
              0);
    EXPECT_EQ(std::memcmp(Current.highlights, liveState.highlights, sizeof Current.highlights), 0);
    EXPECT_EQ(Notices(), liveNotices);
    const int striker = Current.striker, liveStriker = liveState.striker;
    EXPECT_EQ(striker, liveStriker);
}

} // namespace
