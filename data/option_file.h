// The options file OPTION.DAT in the program folder.
#pragma once

// Reads the options over the defaults, every field brought within the range its dialog allows.
// A missing file keeps the defaults silently (0); a short one keeps them with a message (0).
int LoadOptions();

// Writes the options; 1 when written, else 0 after a message with the old file kept.
int SaveOptions();
