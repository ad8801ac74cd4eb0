// What the mail dialogs and the mail client check in the texts of a mail.
#pragma once

#include <string>
#include <string_view>

#include "platform/types.h"

// The most characters the dialogs take for an address, a name, a server or a subject.
inline constexpr int kMailFieldCharacters = 127;

// A line break or another control character, which would reach the server as a command.
bool HoldsControlCharacter(std::string_view text);

// An address with an "@" and a "." and nothing that cannot be sent.
bool LooksLikeMailAddress(std::string_view address);

// The text of a dialog's edit, at most kMailFieldCharacters of it.
std::string TypedMailField(platform::WindowId box, int id);

// A message of the mail dialogs, with the information icon.
void ShowMailNotice(const std::string& text, const char* title);
