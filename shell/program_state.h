// Putting the whole program's process-wide state back as it is at start-up.
#pragma once

// Resets the state of every subsystem: data, engine, competition and reports.
void ResetProgramState();
