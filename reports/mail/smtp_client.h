// Sending the prepared mail over SMTP: the settings and the mail of Mail, the covering text and
// the text of the report file, with the progress shown in the Send Email dialog.
#pragma once

#include "platform/tcp_connection.h"

// The message for the first of the server, the addresses, the name and the subject that holds a
// line break or another control character, which would reach the server as commands; null when
// every one can be sent.
const char* UnsendableMailField();

// Connects to the configured server. False, after a message and with the mail finished, when the
// fields cannot be sent or no connection was made.
bool ConnectMailServer(platform::TcpConnection& server);

// Sends the mail on the connection: 1 when the server took it (the mail then finished); 0 at the
// first failure or refusal, after QUIT and a message with what the server answered.
int SendMailMessage(platform::TcpConnection& server);
