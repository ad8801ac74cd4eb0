// The per-over steps of the first three innings: aggression by progress and declarations.
#include "engine/declarations.h"

#include "data/innings_record.h"
#include "data/state.h"
#include "data/toolbar_record.h"
#include "engine/aggression_moves.h"
#include "engine/match_position.h"
#include "engine/replay_log.h"
#include "engine/side_control.h"
#include "engine/test_access.h"
#include "platform/menu.h"

namespace {

constexpr int kDeclareButton = 4;
constexpr int kDeclareInningsItem = 1305;

// A computer batting side that has made enough declares: the over's end closes its innings.
bool DeclareWhen(bool enough) {
    if (!enough || !IsComputerSide(BattingSide())) {
        return false;
    }
    CurrentInnings->state = kInningsDeclared;
    AppendReplayByte(CurrentTest->replayLog, kDeclarationMarker);
    return true;
}

void OfferDeclarationWhenAhead(int lead) {
    ToolbarStructure& button = ToolbarButtons.buttons[kDeclareButton];
    if (IsPersonSide(BattingSide()) && lead > 0 && button.state == kButtonDisabled) {
        button.state = kButtonNormal;
        platform::EnableMenuItem(kDeclareInningsItem, true);
    }
}

} // namespace

bool AdjustAggressionByProgress() {
    MoveAggressionByProgress();
    return DeclareWhen(OversElapsed() >= 40 * Options.testDays && CurrentInnings->runs >= 400);
}

bool AdjustAggressionByLead() {
    MoveAggressionByProgress();
    const int total = CurrentInnings->runs;
    const int lead = BattingSideLead();
    return DeclareWhen((3 * OversLeft() < lead && lead > 200) || (total >= 600 && lead >= 250));
}

bool CheckComputerDeclaration() {
    const int lead = BattingSideLead();
    OfferDeclarationWhenAhead(lead);
    MoveAggressionByProgress();
    return DeclareWhen((4 * OversLeft() < lead && lead > 250) || lead >= 500);
}
