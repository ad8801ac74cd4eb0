// Message boxes: the kinds of box the game shows and the answers they give.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageResult { Ok, Yes, No };

// One box as the game asks for it; texts are Windows-1252 bytes.
struct MessageBoxRequest {
    std::string text;
    std::string title;
    MessageButtons buttons = MessageButtons::Ok;
    MessageIcon icon = MessageIcon::None;
};

// Shows a modal box over the main window and waits for the answer.
MessageResult ShowMessageBox(std::string_view text, std::string_view title,
                             MessageButtons buttons = MessageButtons::Ok,
                             MessageIcon icon = MessageIcon::None);

} // namespace platform
