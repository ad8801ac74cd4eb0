// The mail settings file MAIL.DAT in the program folder: server, sender address, sender name.
#pragma once

// Reads the three stored settings and empties the mail being prepared; a missing file leaves
// the settings empty. Always 1.
int LoadMailSettings();

// Writes the three stored settings, each as its text padded with zeros to 128 bytes; 1 when
// written, else 0 after a message with the old file kept.
int SaveMailSettings();
