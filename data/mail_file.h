// The mail settings file MAIL.DAT in the program folder: server, sender address, sender name.
#pragma once

// Reads the three stored settings, each kept to its first line, and empties the mail being
// prepared; a missing file, or one that is not a file of a size three fields can have, leaves
// the settings empty. Always 1.
int LoadMailSettings();

// Writes the three stored settings, each as its first line padded with zeros to 128 bytes; 1 when
// written, else 0 after a message with the old file kept.
int SaveMailSettings();
