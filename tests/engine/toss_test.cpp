// The toss: called and chosen by the computer or a person, set by hand, and read back in a replay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/options_record.h"
#include "data/series_record.h"
#include "data/state.h"
#include "data/test_record.h"
#include "engine/random_generator.h"
#include "engine/replay_log.h"
#include "engine/state.h"
#include "engine/toss.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// A value no toss draw gives, scripted after the toss's own to show how many it took.
constexpr std::uint32_t kAfterToss = 777;

// Plays tosses through PlayToss with scripted draws and scripted dialogs, and compares the winner,
// the sides batting and fielding, the boxes shown and the words logged. Side 0 is Northland, at
// home, and side 1 is Southland, which makes the call. NewToss prepares another toss within a test
// by emptying the log, while StartReplay keeps the log and has the next PlayToss read its result
// from there.
class Toss : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
    }

    // The toss winner and the side batting first as the log holds them.
    static std::vector<int> LoggedWords() {
        // Reading moves the log's own cursor: it is rewound here and left behind the last word
        // read, so a replay has to rewind it again.
        ReplayLog& log = CurrentTest->replayLog;
        std::vector<int> words;
        log.cursor = 0;
        std::uint16_t word = 0;
        while (log.cursor < log.length && ReadReplayWord(log, word)) {
            words.push_back(word);
        }
        return words;
    }

    // Collects the texts in the order shown and checks on the way that every box has the toss's
    // title, a lone OK button and no icon.
    static std::vector<std::string> TossMessages() {
        std::vector<std::string> texts;
        for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
            EXPECT_EQ(box.title, "The Toss");
            EXPECT_EQ(box.buttons, platform::MessageButtons::Ok);
            EXPECT_EQ(box.icon, platform::MessageIcon::None);
            texts.push_back(box.text);
        }
        return texts;
    }

    // A new Test's toss, nothing shown yet.
    static void NewToss() {
        ClearReplayLog(CurrentTest->replayLog);
        Headless().shownBoxes.clear();
    }

    // The results are zeroed so that a winner of 1 afterwards must come from the log. Batting and
    // fielding side both 0 is a state that no finished toss leaves. The list of shown dialogs is
    // kept.
    static void StartReplay() {
        CurrentSeries.sideControl[0] = kReplayedSide;
        CurrentSeries.sideControl[1] = kReplayedSide;
        CurrentTest->replayLog.cursor = 0;
        CurrentTest->tossWinner = 0;
        Current.sideBattingFirst = 0;
        Current.sideFieldingFirst = 0;
        Headless().shownBoxes.clear();
    }
};

struct ComputerTossCase {
    std::vector<std::uint32_t> draws; // the call, the coin, the winner's draw of six
    int weather;
    int winner;
    int battingFirst;
    std::vector<std::string> messages;
};

TEST_F(Toss, TheComputerCallsAndChoosesByItsDrawsAndTheWeather) {
    // With {0, 1, 4} Southland calls heads, the coin falls tails and Northland wins; its 4 means
    // bat in weather 29 but field in weather 44. A 5 fields even in 29, and a 0 that bats in 29
    // fields in 30.
    const ComputerTossCase cases[] = {
        {{0, 0, 0},
         29,
         1,
         1,
         {"Southland choose Heads.", "Southland won the toss.\nThey have elected to bat."}},
        {{1, 0, 5},
         29,
         0,
         1,
         {"Southland choose Tails.", "Northland won the toss.\nThey have elected to field."}},
        {{0, 1, 4},
         29,
         0,
         0,
         {"Southland choose Heads.", "Northland won the toss.\nThey have elected to bat."}},
        {{1, 1, 0},
         30,
         1,
         0,
         {"Southland choose Tails.", "Southland won the toss.\nThey have elected to field."}},
        {{0, 1, 4},
         44,
         0,
         1,
         {"Southland choose Heads.", "Northland won the toss.\nThey have elected to field."}},
    };
    for (const ComputerTossCase& c : cases) {
        SCOPED_TRACE(c.messages.back());
        NewToss();
        // Without this bit a toss between two computer sides shows no boxes, and there would be no
        // messages to compare.
        Options.gameBits |= kWatchComputerSeries;
        Current.weather = std::uint16_t(c.weather);
        std::vector<std::uint32_t> draws = c.draws;
        draws.push_back(kAfterToss);
        ScriptRandomValues(draws);
        PlayToss();
        EXPECT_EQ(CurrentTest->tossWinner, c.winner);
        EXPECT_EQ(Current.sideBattingFirst, c.battingFirst);
        EXPECT_EQ(Current.sideFieldingFirst, 1 - c.battingFirst);
        // Gives 777 only if PlayToss took exactly the three draws scripted before it.
        EXPECT_EQ(Draw(1000), int(kAfterToss));
        EXPECT_EQ(TossMessages(), c.messages);
        EXPECT_EQ(LoggedWords(), (std::vector<int>{c.winner, c.battingFirst}));
    }
}

TEST_F(Toss, ATossBetweenComputersThatNobodyWatchesShowsNothingButIsDrawnAndLogged) {
    // Tails called and tails thrown: Southland wins and its 5 elects to field, so the log holds
    // side 1 as winner and side 0 as batting first.
    ScriptRandomValues({1, 1, 5, kAfterToss});
    PlayToss();
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_TRUE(Headless().shownDialogs.empty());
    EXPECT_EQ(Draw(1000), int(kAfterToss));
    EXPECT_EQ(LoggedWords(), (std::vector<int>{1, 0}));
}

TEST_F(Toss, PersonsCallAndChooseInTheBoxesCaptionedWithTheirSquads) {
    CurrentSeries.sideControl[1] = kHumanCaptain;
    std::string callCaption, choiceCaption;
    bool openAfterClose = false;
    // The person calls for side 1, and control 201 is tails. A close is tried first and must be
    // ignored: the box stays until a call is made.
    Headless().dialogScripts.push_back(
        {"ChooseTossBox",
         {DialogAction::look([&](WindowId box) { callCaption = platform::WindowText(box); }),
          DialogAction::close(), DialogAction::look([&](WindowId box) {
              openAfterClose = !platform::FindWindow(box)->ended;
          }),
          DialogAction::click(201)}});
    // In this box 201 elects to field, so Northland, side 0, bats first.
    Headless().dialogScripts.push_back(
        {"WonTossBox",
         {DialogAction::look([&](WindowId box) { choiceCaption = platform::WindowText(box); }),
          DialogAction::close(), DialogAction::click(201)}});
    ScriptRandomValues({1, kAfterToss}); // the coin: tails, as called
    PlayToss();
    EXPECT_EQ(callCaption, "Southland");
    EXPECT_EQ(choiceCaption, "Southland");
    EXPECT_TRUE(openAfterClose);
    EXPECT_TRUE(Headless().scriptFaults.empty());
    EXPECT_EQ(CurrentTest->tossWinner, 1);
    EXPECT_EQ(Current.sideBattingFirst, 0);
    // The coin is the only draw, as the person's clicks replace both the computer's call and its
    // draw of six.
    EXPECT_EQ(Draw(1000), int(kAfterToss));
    // The person's call and choice are not announced.
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(Toss, AHomePersonWhoWinsChoosesWhileTheComputersCallIsAnnounced) {
    CurrentSeries.sideControl[0] = kHumanCaptain;
    Headless().dialogScripts.push_back({"WonTossBox", {DialogAction::click(200)}});
    // Heads called and tails thrown, so the person at home wins. There is no draw of six before
    // 777, because the choice to bat comes from control 200.
    ScriptRandomValues({0, 1, kAfterToss});
    PlayToss();
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"WonTossBox"}));
    EXPECT_EQ(TossMessages(), (std::vector<std::string>{"Southland choose Heads."}));
    EXPECT_EQ(CurrentTest->tossWinner, 0);
    EXPECT_EQ(Current.sideBattingFirst, 0);
    EXPECT_EQ(Draw(1000), int(kAfterToss));
}

TEST_F(Toss, ATossSetByHandDrawsNothingAndItsReplayShowsTheSameToss) {
    Options.gameBits |= kSelectToss;
    std::vector<std::string> names;
    bool startsWithHomeAndBat = false;
    bool clicksChecked = false;
    Headless().dialogScripts.push_back(
        {"TossSettingsBox",
         {DialogAction::look([&](WindowId box) {
              // Controls 100 and 101 pick the winner, 200 and 201 bat or field, and 150 confirms.
              // The box opens on Northland to bat, with the focus on 150.
              names = {platform::ControlText(box, 100), platform::ControlText(box, 101)};
              startsWithHomeAndBat =
                  platform::IsControlChecked(box, 100) && !platform::IsControlChecked(box, 101) &&
                  platform::IsControlChecked(box, 200) && !platform::IsControlChecked(box, 201) &&
                  Headless().focusedControl == platform::ControlWindow(box, 150);
          }),
          DialogAction::click(101), DialogAction::click(201), DialogAction::look([&](WindowId box) {
              // Each click must also clear the other button of its pair.
              clicksChecked =
                  !platform::IsControlChecked(box, 100) && platform::IsControlChecked(box, 101) &&
                  !platform::IsControlChecked(box, 200) && platform::IsControlChecked(box, 201);
          }),
          DialogAction::click(150)}});
    ScriptRandomValues({kAfterToss});
    PlayToss();
    EXPECT_EQ(names, (std::vector<std::string>{"Northland", "Southland"}));
    EXPECT_TRUE(startsWithHomeAndBat);
    EXPECT_TRUE(clicksChecked);
    EXPECT_EQ(CurrentTest->tossWinner, 1);
    EXPECT_EQ(Current.sideBattingFirst, 0);
    EXPECT_EQ(Current.sideFieldingFirst, 1);
    EXPECT_EQ(Draw(1000), int(kAfterToss));
    EXPECT_TRUE(Headless().shownBoxes.empty());
    EXPECT_EQ(LoggedWords(), (std::vector<int>{1, 0}));

    StartReplay();
    PlayToss();
    EXPECT_EQ(CurrentTest->tossWinner, 1);
    EXPECT_EQ(Current.sideBattingFirst, 0);
    EXPECT_EQ(Current.sideFieldingFirst, 1);
    EXPECT_FALSE(ReplayFault);
    // Two words of two bytes each have been read: the winner and the side batting first.
    EXPECT_EQ(CurrentTest->replayLog.cursor, 4);
    // The replay tells the result although the toss set by hand showed no message. No call is
    // told, as the log holds none.
    EXPECT_EQ(TossMessages(),
              (std::vector<std::string>{"Southland won the toss.\nThey have elected to field."}));
    // The single entry is from the live toss, so the replay opened no settings box.
    EXPECT_EQ(Headless().shownDialogs, (std::vector<std::string>{"TossSettingsBox"}));
}

TEST_F(Toss, ATossSettingsBoxCancelledOrClosedLeavesTheTossToBePlayed) {
    for (const DialogAction& leave : {DialogAction::click(151), DialogAction::close()}) {
        NewToss();
        Options.gameBits |= kSelectToss;
        Headless().dialogScripts.push_back({"TossSettingsBox", {DialogAction::click(101), leave}});
        // Heads called and thrown, then bat, gives winner 1 batting first. The abandoned click on
        // 101 would have led to the same result, so it is the 777 below that shows the toss was
        // really drawn.
        ScriptRandomValues({0, 0, 0, kAfterToss});
        PlayToss();
        EXPECT_EQ(CurrentTest->tossWinner, 1);
        EXPECT_EQ(Current.sideBattingFirst, 1);
        EXPECT_EQ(Draw(1000), int(kAfterToss));
    }
    EXPECT_TRUE(Headless().scriptFaults.empty());
}

TEST_F(Toss, AReplayWithABadTossInItsLogFaultsAndAnnouncesNothing) {
    // Sides are numbered 0 and 1, so a winner of 2 is out of range.
    AppendReplayWord(CurrentTest->replayLog, 2);
    AppendReplayWord(CurrentTest->replayLog, 0);
    StartReplay();
    PlayToss();
    EXPECT_TRUE(ReplayFault);
    // Even after the fault the sides must stay within 0 and 1 and differ from each other, although
    // StartReplay had set both to 0.
    EXPECT_LE(CurrentTest->tossWinner, 1);
    EXPECT_LE(Current.sideBattingFirst, 1);
    EXPECT_NE(Current.sideBattingFirst, Current.sideFieldingFirst);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
