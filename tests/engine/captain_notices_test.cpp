// The texts that announce the computer captain's bowling decisions, and where each one goes: the
// match logs, the highlights and, for a person who watches, its box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/none.h"
#include "data/state.h"
#include "engine/captain_notices.h"
#include "engine/match_clock.h"
#include "engine/match_logs.h"
#include "engine/over_start_end.h"
#include "engine/random_generator.h"
#include "engine/state.h"
#include "engine/weather_interruption.h"
#include "platform/message_queue.h"
#include "tests/engine/match_fixture.h"
#include "tests/engine/open_logs_fixture.h"
#include "tests/support/headless.h"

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
    EXPECT_EQ(BowlingChangeText(4, 6).view(), "S4 [7.2-2-31-1] has been replaced by S6.");
    spell.spellBalls = 42;
    EXPECT_EQ(BowlingChangeText(4, 6).view(), "S4 [7-2-31-1] has been replaced by S6.");
    FormatNewBall(text);
    EXPECT_STREQ(text, "Southland have taken the new ball.");
}

// Whether a person watches, and whether he asked for the notice.
struct Watching {
    const char* name;
    bool watched;
    bool wanted;
};

const Watching kWatching[] = {
    {"watched, notice wanted", true, true},
    {"watched, notice not wanted", true, false},
    {"nobody watching", false, true},
};

// The computer captains the fielding side, bowlers 1 and 2 at the top of its list.
class CaptainNoticesInPlay : public OpenLogs {
  protected:
    void SetUp() override {
        CloseMatchLogFiles();
        OpenLogs::SetUp();
        platform::ResetMessageQueue();
        for (int entry = 0; entry < 11; ++entry) {
            Current.bowlerList[entry][kFieldingSide] =
                entry < 5 ? std::uint16_t(entry + 1) : kNone16;
        }
        Current.frontLineBowlers[kFieldingSide] = 4;
        Current.rotationBowlers[kFieldingSide] = 5;
        Current.rotationLength = 4;
        Current.rotationPosition = 2;
        for (FielderSpell& spell : Current.fielders) {
            spell.normalSpell = 6;
            spell.spellLimit = 50;
        }
        Current.day = 1;
        Current.minimumOversToday = 90;
        CurrentInnings->balls = 120;
    }

    static void Watch(const Watching& watching, int messageBit) {
        Options.gameBits = std::uint16_t(watching.watched ? kWatchComputerSeries : 0);
        Options.messageBits = std::uint16_t(watching.wanted ? 1u << messageBit : 0u);
        Headless().shownBoxes.clear();
    }

    // The box shown, when one should be, with the notice under its title.
    static void ExpectBox(const Watching& watching, const std::string& title,
                          const std::string& text) {
        const std::vector<platform::MessageBoxRequest>& boxes = Headless().shownBoxes;
        if (!(watching.watched && watching.wanted)) {
            EXPECT_TRUE(boxes.empty()) << boxes.front().title;
            return;
        }
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, title);
        EXPECT_EQ(boxes[0].text, text);
    }

    static std::string LatestHighlight() { return Current.highlights[kHighlightLines - 1]; }

    // The log holds the text as a line of its own, after an empty line.
    static bool HoldsNoticeLine(const std::string& log, const std::string& text) {
        return log.rfind(text + "\n", 0) == 0 ||
               log.find("\n\n" + text + "\n") != std::string::npos;
    }

    static bool EndsWith(const std::string& text, const std::string& end) {
        return text.size() >= end.size() &&
               text.compare(text.size() - end.size(), end.size(), end) == 0;
    }
};

TEST_F(CaptainNoticesInPlay, ABowlerReplacedAtTheOversEndIsToldWithHisSpell) {
    for (const Watching& watching : kWatching) {
        SCOPED_TRACE(watching.name);
        SetUp();
        Watch(watching, 2);
        // The over of bowler 1 has ended; bowler 3, due at the other end, has bowled his spell.
        Current.bowler = 1;
        Current.otherBowler = 3;
        Current.legalBalls = 6;
        Current.timeOfDay = 1200;
        Current.oversToday = 30;
        FielderSpell& spent = Current.fielders[3];
        spent.spellOvers = 6;
        spent.spellLimit = 6;
        spent.spellBalls = 36;
        spent.spellMaidens = 1;
        spent.spellRuns = 25;
        spent.spellWickets = 2;
        EndOver(20);
        const int newBowler = Current.bowler;
        EXPECT_EQ(newBowler, 4);
        const std::string text = "S3 [6-1-25-2] has been replaced by S4.";
        EXPECT_TRUE(HoldsNoticeLine(BallByBall(), text)) << BallByBall();
        EXPECT_NE(Commentary().find("  " + text + "\n"), std::string::npos) << Commentary();
        EXPECT_TRUE(EndsWith(LatestHighlight(), text)) << LatestHighlight();
        ExpectBox(watching, "Bowling Change", text);
    }
}

TEST_F(CaptainNoticesInPlay, TheComputersNewBallIsShownInItsBox) {
    for (const Watching& watching : kWatching) {
        SCOPED_TRACE(watching.name);
        SetUp();
        Watch(watching, 13);
        Current.ballOvers = std::uint16_t(Options.oversBeforeNewBall - 1);
        Current.bowler = 3;
        Current.otherBowler = 1;
        Current.legalBalls = 6;
        Current.timeOfDay = 1200;
        Current.oversToday = 30;
        EndOver(79);
        const int ballOvers = Current.ballOvers;
        EXPECT_EQ(ballOvers, 0);
        const std::string text = "Southland have taken the new ball.";
        EXPECT_NE(BallByBall().find(text + "\n"), std::string::npos) << BallByBall();
        EXPECT_NE(Commentary().find("  " + text + "\n"), std::string::npos) << Commentary();
        ExpectBox(watching, "New Ball", text);
    }
}

// The bowlers who start a new day, after the close or after a stoppage that ran into it: the
// notice stands on a line of its own in the ball-by-ball file, with a line end before and after
// it, and never in the commentary.
TEST_F(CaptainNoticesInPlay, TheBowlersOfANewDayAreToldInTheBallByBallFileAndTheHighlights) {
    const struct {
        const char* name;
        int bowler; // due to bowl the next over
        int other;
        void (*reachNewDay)();
        const char* text; // named in the order they bowl
    } cases[] = {
        {"at the close", 4, 3,
         [] {
             Current.timeOfDay = 1803;
             bool stopped = false;
             EXPECT_FALSE(CheckSessionBreaks(stopped, 0));
         },
         "Starting bowlers are S1 & S2."},
        {"after a stoppage", 3, 1,
         [] {
             Current.timeOfDay = 1750;
             Current.weather = 35;
             // The light stays bad past the close; the new day's weather and outfield.
             ScriptRandomValues({14, 14, 14, 0, 0, 10});
             EXPECT_EQ(CheckWeatherInterruption(), 0);
         },
         "Starting bowlers are S2 & S1."},
    };
    for (const auto& c : cases) {
        for (const Watching& watching : kWatching) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << watching.name);
            SetUp();
            Watch(watching, 1);
            Current.bowler = std::uint16_t(c.bowler);
            Current.otherBowler = std::uint16_t(c.other);
            Current.legalBalls = 0;
            Current.oversToday = 90;
            c.reachNewDay();
            ASSERT_EQ(Current.day, 2);
            const int bowler = Current.bowler, other = Current.otherBowler;
            EXPECT_EQ(bowler, 2);
            EXPECT_EQ(other, 1);
            EXPECT_TRUE(HoldsNoticeLine(BallByBall(), c.text)) << BallByBall();
            EXPECT_EQ(Commentary().find(c.text), std::string::npos) << Commentary();
            EXPECT_TRUE(EndsWith(LatestHighlight(), c.text)) << LatestHighlight();
            ExpectBox(watching, "New day bowlers", c.text);
        }
    }
}

} // namespace
