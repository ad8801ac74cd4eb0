// Conversion of the game's Windows-1252 texts to and from Qt's Unicode strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromWindows1252(std::string_view bytes);

// A character with no Windows-1252 byte becomes '?'.
std::string ToWindows1252(const QString& text);

} // namespace platform
