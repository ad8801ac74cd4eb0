// Conversion of the game's Windows-1252 texts to and from Qt's Unicode strings.
#include "platform/qt/text_codec.h"

#include <array>
#include <cstdint>

namespace platform {

namespace {

// Unicode of the bytes 0x80-0x9F; 0 where Windows-1252 defines no character.
constexpr std::array<char16_t, 32> kHighControlBlock = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Bytes outside 0x80-0x9F have the same number in Unicode. Within it the table decides: 0x93 is
// entry 19, U+201C. An undefined byte such as 0x81 keeps its number as U+0081.
char16_t UnicodeOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = kHighControlBlock[byte - 0x80];
        return mapped != 0 ? mapped : char16_t(byte);
    }
    return char16_t(byte);
}

char ByteOfUnicode(char16_t unit) {
    // This also takes U+0000 out before the search, where it would match the table's zeros for
    // undefined bytes.
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return char(unit);
    }
    for (std::size_t i = 0; i < kHighControlBlock.size(); ++i) {
        if (kHighControlBlock[i] == unit) {
            // The entry's place gives the byte: U+201C is found at 19, so the result is 0x80 + 19
            // = 0x93.
            return char(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString FromWindows1252(std::string_view bytes) {
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (const char byte : bytes) {
        text.append(QChar(UnicodeOfByte(static_cast<unsigned char>(byte))));
    }
    return text;
}

std::string ToWindows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text.at(i);
        // A surrogate pair is one character, so both halves are used up for a single '?'. A lone
        // half goes to ByteOfUnicode, which also gives '?'.
        if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            ++i;
            bytes.push_back('?');
            continue;
        }
        bytes.push_back(ByteOfUnicode(unit.unicode()));
    }
    return bytes;
}

} // namespace platform
