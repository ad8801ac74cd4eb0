// The message box of the match engine and series, and the two network calls of the mail sender.
#pragma once

#include <string_view>

#include "platform/message_box.h"

// Shows a modal box over the main window with the text, title, buttons and icon; whether a
// notice is shown at all is the caller's choice.
platform::MessageResult ShowGameMessage(std::string_view text, std::string_view caption,
                                        platform::MessageButtons buttons,
                                        platform::MessageIcon icon);

// Whether the mail sender may use the network: always.
int IsWinsockAvailable();
// The network's closing step at shutdown; it has nothing to release.
int NetShutdown();
