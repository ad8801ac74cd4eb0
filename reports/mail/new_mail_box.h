// The Send Email dialog: the recipient, the subject and a covering text for the report prepared
// for mailing, sent from the dialog.
#pragma once

// Shows the dialog over the main window with the last recipient and the subject set: 1 when the
// mail was sent, 0 when it was not.
int RunNewMailBox();
