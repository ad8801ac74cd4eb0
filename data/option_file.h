// The options file OPTION.DAT in the program folder.
#pragma once

// Reads the options over the defaults, every field brought within the range its dialog allows;
// a file shorter than the record changes only its leading fields. A missing file keeps the
// defaults silently (0); an empty one, or one that is not a file of at most the record's size,
// keeps them with a message (0).
int LoadOptions();

// Writes the options; 1 when written, else 0 after a message with the old file kept.
int SaveOptions();
