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
    // The runs are asked first: the overs are worked out only once they are enough.
    return DeclareWhen(CurrentInnings->runs >= 400 && OversElapsed() >= 40 * Options.testDays);
}

bool AdjustAggressionByLead() {
    MoveAggressionByProgress();
    const int total = CurrentInnings->runs;
    const int lead = BattingSideLead();
    return DeclareWhen((lead > 200 && 3 * OversLeft() < lead) || (total >= 600 && lead >= 250));
}

bool CheckComputerDeclaration() {
    const int lead = BattingSideLead();
    OfferDeclarationWhenAhead(lead);
    MoveAggressionByProgress();
    return DeclareWhen(lead >= 500 || (lead > 250 && 4 * OversLeft() < lead));
}
