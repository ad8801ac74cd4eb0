// The message box of the match engine and series, and the two network calls of the mail sender.
#include "shell/game_messages.h"

platform::MessageResult ShowGameMessage(std::string_view text, std::string_view caption,
                                        platform::MessageButtons buttons,
                                        platform::MessageIcon icon) {
    return platform::ShowMessageBox(text, caption, buttons, icon);
}

int IsWinsockAvailable() {
    return 1;
}

int NetShutdown() {
    return 1;
}
