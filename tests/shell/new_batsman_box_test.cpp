// The next batsman box: the batting side's names and classes, who may still go in, the choice it
// proposes, the declaration it offers at each innings' lead, and what OK and a close give back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/state.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "shell/main_window.h"
#include "shell/new_batsman_box.h"
#include "tests/engine/match_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::MessageResult;
using platform::WindowId;

// The batsman at position p, from 0 to 10, has his radio button at 100 + p and his class word at
// 200 + p. Position 6 is therefore controls 106 and 206.
constexpr int kFirstRadio = 100;
constexpr int kFirstWord = 200;
// Lies beyond the eleven radio buttons, 100 to 110, so no position's id can reach it.
constexpr int kDeclare = 140;
constexpr int kOk = 150;

// What the box showed as it opened.
struct ShownBox {
    std::string caption;
    // The four lists are indexed by batting position. Look appends to them without clearing, so
    // each look needs a fresh ShownBox.
    std::vector<std::string> names;
    std::vector<std::string> words;
    std::vector<bool> enabled;
    std::vector<bool> checked;
    bool focusedOnChoice = false;
    bool declarationShown = false;
    bool declarationEnabled = false;
    std::string declaration;
};

class NewBatsmanBox : public ::testing::Test {
  protected:
    // The side's captain is set after SetUpMatch, so that the human captain is what the box finds
    // when it opens.
    void SetUp() override {
        SetUpMatch();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", ZovuridProc});
        CurrentSeries.sideControl[kBattingSide] = kHumanCaptain;
    }

    // The actions have to be queued before the box runs, because RunNewBatsmanBox does not return
    // until the box has closed. A problem met while playing the script fails the test here, even
    // if the answer happens to be right.
    static int Run(std::vector<DialogAction> actions) {
        Headless().dialogScripts.push_back({"NewBatsmanBox", std::move(actions)});
        const int answer = RunNewBatsmanBox();
        EXPECT_TRUE(Headless().scriptFaults.empty());
        return answer;
    }

    // Nothing is read when Look is called: the action runs later, inside Run, and writes through
    // the reference. The ShownBox must therefore outlive that Run.
    static DialogAction Look(ShownBox& shown) {
        return DialogAction::look([&shown](WindowId box) {
            shown.caption = platform::WindowText(box);
            for (int p = 0; p < 11; ++p) {
                shown.names.push_back(platform::ControlText(box, kFirstRadio + p));
                shown.words.push_back(platform::ControlText(box, kFirstWord + p));
                // Counts as enabled when the radio button and the word both are, so a row that is
                // half greyed reads as not enabled.
                shown.enabled.push_back(platform::IsControlEnabled(box, kFirstRadio + p) &&
                                        platform::IsControlEnabled(box, kFirstWord + p));
                shown.checked.push_back(platform::IsControlChecked(box, kFirstRadio + p));
                // Focus is looked at for the checked row alone. If no row is checked,
                // focusedOnChoice stays false.
                if (shown.checked.back()) {
                    shown.focusedOnChoice =
                        Headless().focusedControl == platform::ControlWindow(box, kFirstRadio + p);
                }
            }
            // Visible and enabled are kept apart, because a declaration that is not offered must
            // be both hidden and disabled.
            shown.declarationShown = platform::IsControlVisible(box, kDeclare);
            shown.declarationEnabled = platform::IsControlEnabled(box, kDeclare);
            shown.declaration = platform::ControlText(box, kDeclare);
        });
    }

    // Writes to whichever innings CurrentInnings points at when it is called.
    static void SetHowOut(int position, std::uint16_t howOut) {
        CurrentInnings->batsmen[position].howOut = howOut;
    }
};

TEST_F(NewBatsmanBox, OnlyThoseStillToBatMayBeChosenAndTheFirstOfThemIsProposed) {
    // The values cover single bits, none and mixtures. 0 and 3 both read "Unknown", yet 33, which
    // is 32 + 1, reads "Opener", so the lowest set bit alone does not decide the word. Positions 0
    // and 2 are out, so their classes stay unseen.
    const int classes[11] = {1, 2, 4, 8, 16, 0, 3, 33, 8, 16, 16};
    for (int p = 0; p < 11; ++p) {
        SquadPlayer(kBattingSide, p).battingClass = std::uint8_t(classes[p]);
    }
    // With 0 and 2 out and 1 at the crease, position 3 is the first still to bat.
    SetHowOut(0, kCaught);
    SetHowOut(1, kNotOut);
    SetHowOut(2, kBowled);
    ShownBox shown;
    // Nothing but OK is clicked, so the answer is the box's own proposal.
    EXPECT_EQ(Run({Look(shown), DialogAction::click(kOk)}), 3);
    EXPECT_EQ(shown.caption, "Select Batsman");
    EXPECT_EQ(shown.names, (std::vector<std::string>{"N0", "N1", "N2", "N3", "N4", "N5", "N6", "N7",
                                                     "N8", "N9", "N10"}));
    // Out batsmen show no class; the one in shows his, but neither may go in again.
    EXPECT_EQ(shown.words,
              (std::vector<std::string>{"", "Specialist", "", "Late Order", "Tail", "Unknown",
                                        "Unknown", "Opener", "Late Order", "Tail", "Tail"}));
    EXPECT_EQ(shown.enabled, (std::vector<bool>{false, false, false, true, true, true, true, true,
                                                true, true, true}));
    EXPECT_EQ(shown.checked, (std::vector<bool>{false, false, false, true, false, false, false,
                                                false, false, false, false}));
    EXPECT_TRUE(shown.focusedOnChoice);
}

TEST_F(NewBatsmanBox, AClickChoosesOnlyABatsmanStillToBat) {
    SetHowOut(0, kNotOut);
    SetHowOut(1, kNotOut);
    SetHowOut(4, kLbw);
    ShownBox shown;
    // The valid click comes first on purpose. If the click on 4, who is out, or on 1, who is in,
    // were accepted, the answer would no longer be 6.
    EXPECT_EQ(Run({DialogAction::click(kFirstRadio + 6), DialogAction::click(kFirstRadio + 4),
                   DialogAction::click(kFirstRadio + 1), Look(shown), DialogAction::click(kOk)}),
              6);
    EXPECT_TRUE(shown.checked[6]);
    // Choosing 6 must also clear the radio button that was proposed at the start.
    EXPECT_EQ(std::count(shown.checked.begin(), shown.checked.end(), true), 1);
}

// The lead is the batting side's runs in all innings so far less the other side's. For the
// follow-on row it is 150 + 260 - 400 = 10. In the first two innings a declaration is offered even
// when behind, once a ball has been bowled. In the third it appears here only with a lead, and in
// the fourth not at all.
TEST_F(NewBatsmanBox, TheDeclarationTellsTheLeadWhereTheSideMayDeclare) {
    const struct {
        const char* name;
        int innings;
        int runs[4];
        // These are side numbers, needed because the order can change: {1, 0, 0} is a side batting
        // twice running after the other's first innings.
        int batting[4]; // the side batting each innings
        int balls;
        const char* text; // null where no declaration is offered
    } cases[] = {
        {"first ball not yet bowled", 0, {0}, {0}, 0, nullptr},
        {"first innings, nothing scored", 0, {0}, {0}, 1, "Declare: Scores level"},
        {"first innings, one run", 0, {1}, {0}, 6, "Declare: Ahead by 1 run"},
        {"first innings", 0, {250}, {0}, 400, "Declare: Ahead by 250 runs"},
        {"second innings behind", 1, {200, 188}, {1, 0}, 300, "Declare: Behind by 12 runs"},
        {"second innings one behind", 1, {200, 199}, {1, 0}, 300, "Declare: Behind by 1 run"},
        {"second innings level", 1, {200, 200}, {1, 0}, 300, "Declare: Scores level"},
        {"second innings ahead", 1, {150, 201}, {1, 0}, 300, "Declare: Ahead by 51 runs"},
        {"third innings behind", 2, {200, 250, 30}, {0, 1, 0}, 60, nullptr},
        {"third innings ahead", 2, {200, 150, 10}, {0, 1, 0}, 60, "Declare: Ahead by 60 runs"},
        {"third innings following on",
         2,
         {400, 150, 260},
         {1, 0, 0},
         60,
         "Declare: Ahead by 10 runs"},
        {"third innings following on, behind", 2, {400, 150, 200}, {1, 0, 0}, 60, nullptr},
        {"fourth innings", 3, {200, 150, 100, 30}, {1, 0, 1, 0}, 60, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the innings up to the current one are written. The cases stand in rising order of
        // innings, so no later innings holds runs from an earlier case.
        for (int k = 0; k <= c.innings; ++k) {
            InningsStructure& innings = CurrentTest->innings[k];
            innings.runs = std::uint16_t(c.runs[k]);
            innings.battingSide = std::uint16_t(c.batting[k]);
            innings.fieldingSide = std::uint16_t(1 - c.batting[k]);
        }
        // The index and the pointer both name the innings in progress and have to be moved
        // together.
        Current.inningsIndex = std::uint16_t(c.innings);
        CurrentInnings = &CurrentTest->innings[c.innings];
        // A count of 0 is what keeps the first case from being offered a declaration.
        CurrentInnings->balls = std::uint16_t(c.balls);
        ShownBox shown;
        Run({Look(shown), DialogAction::click(kOk)});
        EXPECT_EQ(shown.declarationShown, c.text != nullptr);
        EXPECT_EQ(shown.declarationEnabled, c.text != nullptr);
        // Where nothing is offered the text is not compared, so a hidden control may hold
        // anything.
        if (c.text != nullptr) {
            EXPECT_EQ(shown.declaration, c.text);
        }
    }
}

TEST_F(NewBatsmanBox, ATickedDeclarationIsAskedOnceMoreAndOnlyYesDeclares) {
    CurrentInnings->runs = 120;
    // The ball count has to be above zero, or no declaration would be offered and the tick would
    // have nothing to act on.
    CurrentInnings->balls = 200;
    // An unticked box must lead to no question at all, and a ticked one to exactly one, whatever
    // the answer to it is.
    const struct {
        bool ticked;
        std::vector<MessageResult> answers;
        std::uint16_t state;
        int questions;
    } cases[] = {
        {false, {}, kInningsInProgress, 0},
        {true, {MessageResult::No}, kInningsInProgress, 1},
        {true, {MessageResult::Yes}, kInningsDeclared, 1},
    };
    for (const auto& c : cases) {
        // The Yes case leaves the innings declared and each question stays listed, so state, boxes
        // and answers are set afresh for each case.
        CurrentInnings->state = kInningsInProgress;
        Headless().shownBoxes.clear();
        Headless().boxAnswers.assign(c.answers.begin(), c.answers.end());
        std::vector<DialogAction> actions;
        if (c.ticked) {
            // A second click would untick it: the box toggles.
            actions = {DialogAction::click(kDeclare), DialogAction::click(kDeclare),
                       DialogAction::click(kDeclare)};
        }
        actions.push_back(DialogAction::click(kOk));
        // The first batsman is returned in all three cases, so a declaration is told by the
        // innings' state and not by the answer.
        EXPECT_EQ(Run(actions), 0) << c.ticked;
        const int state = CurrentInnings->state;
        EXPECT_EQ(state, c.state) << c.ticked;
        // Asserted rather than expected, because the next block reads the first box and needs it
        // to exist.
        ASSERT_EQ(int(Headless().shownBoxes.size()), c.questions);
        if (c.questions == 1) {
            const platform::MessageBoxRequest& box = Headless().shownBoxes[0];
            EXPECT_EQ(box.text, "Are you sure you want to declare");
            EXPECT_EQ(box.title, "Declare Innings");
            EXPECT_EQ(box.buttons, platform::MessageButtons::YesNo);
            EXPECT_EQ(box.icon, platform::MessageIcon::None);
        }
    }
}

TEST_F(NewBatsmanBox, ClosedFromItsTitleBarItChoosesNobodyAndDeclaresNothing) {
    CurrentInnings->runs = 120;
    CurrentInnings->balls = 200;
    // Both a batsman and the declaration are chosen before the close, so the -1, the unchanged
    // state and the missing question show that the choices take effect through OK.
    EXPECT_EQ(Run({DialogAction::click(kFirstRadio + 5), DialogAction::click(kDeclare),
                   DialogAction::close()}),
              -1);
    const int state = CurrentInnings->state;
    EXPECT_EQ(state, kInningsInProgress);
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
