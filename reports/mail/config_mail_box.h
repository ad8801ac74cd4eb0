// The Configure Email dialog: the mail server, the sender's address and name, kept in MAIL.DAT.
#pragma once

// Shows the dialog over the main window: 1 when the settings were stored and saved, 0 when it was
// cancelled or closed.
int RunConfigMailBox();
