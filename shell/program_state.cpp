// Putting the whole program's process-wide state back as it is at start-up.
#include "shell/program_state.h"

#include "competition/state.h"
#include "data/state.h"
#include "engine/state.h"
#include "reports/state.h"
#include "shell/state.h"

void ResetProgramState() {
    ResetShellState();
    ResetReportsState();
    ResetCompetitionState();
    ResetEngineState();
    ResetDataState();
}
