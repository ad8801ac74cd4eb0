// The computer captains' aggression in the fourth innings, from the state of the chase.
#include "engine/aggression_chase.h"

#include "data/state.h"
#include "engine/aggression_moves.h"
#include "engine/match_position.h"
#include "engine/side_control.h"
#include "engine/test_access.h"

namespace {

constexpr int kBaseStep = 30;
constexpr int kStages = 4;

// One stage of the chase: the runs c that the overs left allow at a rate, the step's additions
// for few wickets in hand or a long chase, and its change when the stage ends the search.
struct ChaseStage {
    int rateInHalfRuns; // c = rate x overs left / 2, truncated toward zero
    int lastWicketsAdd; // fewer than 3 in hand and more than 100 needed
    int fewWicketsAdd;  // fewer than 5 in hand and more than 150 needed
    int longChase;      // both the runs needed and c above it
    int longChaseAdd;
    int runsPerWicket; // fewer needed than this for each wicket in hand
    int runsPerWicketCut;
    int finalChange;
};

// The batting side's search ends at the first stage whose c exceeds the runs needed.
constexpr ChaseStage kBattingStages[kStages] = {
    {6, 10, 8, 500, 6, 0, 0, 0},
    {7, 16, 12, 300, 4, 0, 0, -8},
    {8, 16, 12, 200, 10, 0, 0, -16},
    {10, 24, 18, 150, 12, 0, 0, -24},
};

// The fielding side's search ends at the first stage whose c is below the runs needed.
constexpr ChaseStage kFieldingStages[kStages] = {
    {6, 8, 6, 500, 8, 15, 16, 0},
    {7, 10, 8, 300, 10, 13, 16, 4},
    {8, 16, 12, 200, 10, 12, 26, 10},
    {10, 24, 18, 150, 16, 11, 26, 12},
};

// The runs that the overs left allow at the stage's rate.
int AllowedRuns(const ChaseStage& stage, int oversLeft) {
    return stage.rateInHalfRuns * oversLeft / 2;
}

// The step of the stage that ends the search, or of the last stage without its change. Only that
// stage's step counts, so the search finds the stage first and works out one step.
int ChaseStep(const ChaseStage (&stages)[kStages], bool endsBelowNeed, int need, int wicketsInHand,
              int oversLeft) {
    int last = 0;
    bool ended = false;
    for (int i = 0; i < kStages && !ended; ++i) {
        last = i;
        const int c = AllowedRuns(stages[i], oversLeft);
        ended = endsBelowNeed ? need > c : need < c;
    }
    const ChaseStage& stage = stages[last];
    int step = kBaseStep;
    if (wicketsInHand < 3 && need > 100) {
        step += stage.lastWicketsAdd;
    }
    if (wicketsInHand < 5 && need > 150) {
        step += stage.fewWicketsAdd;
    }
    if (need > stage.longChase && AllowedRuns(stage, oversLeft) > stage.longChase) {
        step += stage.longChaseAdd;
    }
    if (need < stage.runsPerWicket * wicketsInHand) {
        step -= stage.runsPerWicketCut;
    }
    return ended ? step + stage.finalChange : step;
}

} // namespace

int ChaseBattingStep(int need, int wicketsInHand, int oversLeft) {
    return ChaseStep(kBattingStages, false, need, wicketsInHand, oversLeft);
}

int ChaseFieldingStep(int need, int wicketsInHand, int oversLeft) {
    return ChaseStep(kFieldingStages, true, need, wicketsInHand, oversLeft);
}

// Kept out of line: inlined, the chase's work makes the rule after every over of every innings save
// registers.
[[gnu::noinline]] bool AdjustAggressionForChase() {
    const int need = 1 - BattingSideLead();
    const int wicketsInHand = 10 - CurrentInnings->wickets;
    const int oversLeft = OversLeft();
    if (IsComputerSide(BattingSide())) {
        const int step = ChaseBattingStep(need, wicketsInHand, oversLeft);
        RaiseBattingAggressionByRuns(step / 2, step);
    }
    if (IsComputerSide(FieldingSide())) {
        const int step = ChaseFieldingStep(need, wicketsInHand, oversLeft);
        LowerBowlingAggressionByRuns(step / 2, step);
    }
    return false;
}
