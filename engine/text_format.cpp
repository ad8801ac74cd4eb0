// Formatting the short texts of the match with printf's rules.
#include "engine/text_format.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Puts characters into the text while there is room, and counts every one as std::snprintf
// counts them.
class TextWriter {
  public:
    TextWriter(char* text, std::size_t size) : text_(text), size_(size) {}

    void put(char c) {
        // The last byte is kept for the terminator: with size 8, only indexes 0 to 6 take
        // characters. Adding to the length instead of subtracting from the size also keeps size 0
        // from wrapping round.
        if (length_ + 1 < size_) {
            text_[length_] = c;
        }
        ++length_;
    }
    void put(const char* characters, std::size_t count) {
        if (length_ + 1 < size_) {
            // With size 8 and 5 characters written there is room for 2. Of 4 more, 2 are copied,
            // yet the length grows to 9.
            const std::size_t room = size_ - 1 - length_;
            std::memcpy(text_ + length_, characters, count < room ? count : room);
        }
        length_ += count;
    }
    void pad(char c, int count) {
        // A negative count writes nothing, so callers may pass the width less the length
        // unchecked.
        for (int i = 0; i < count; ++i) {
            put(c);
        }
    }
    // Ends the text behind what fitted; the length of the whole text.
    int finish() {
        if (size_ != 0) {
            // A length of 5 in size 8 ends at index 5, and a length of 9 ends at index 7. Size 0
            // leaves the buffer untouched, so text may then be null.
            text_[length_ < size_ - 1 ? length_ : size_ - 1] = '\0';
        }
        return int(length_);
    }

  private:
    char* text_;
    std::size_t size_;
    std::size_t length_ = 0;
};

// One conversion: '%', flags, a width, a precision and the conversion's letter.
struct Conversion {
    bool leftAligned = false;
    bool zeroPadded = false;
    int width = 0;
    int precision = -1; // none
    char letter = 0;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads the conversion behind a '%'; false for one that is not written here (a flag, a length
// or a letter the texts of play never use).
bool ReadConversion(const char*& at, Conversion& conversion, va_list& arguments) {
    // Leaves the pointer on the conversion's letter, which the loop in WriteFormat then steps
    // over. A leading 0 is a flag and not part of the width, so \"%05d\" means zero padding to
    // width 5.
    for (;; ++at) {
        if (*at == '-') {
            conversion.leftAligned = true;
        } else if (*at == '0') {
            conversion.zeroPadded = true;
        } else {
            break;
        }
    }
    if (*at == '*') {
        ++at;
        conversion.width = va_arg(arguments, int);
        // As in printf, a negative width from an argument means left alignment: -6 becomes width
        // 6, left aligned.
        if (conversion.width < 0) {
            conversion.leftAligned = true;
            conversion.width = -conversion.width;
        }
    } else {
        while (IsDigit(*at)) {
            conversion.width = conversion.width * 10 + (*at++ - '0');
        }
    }
    if (*at == '.') {
        ++at;
        if (*at == '*') {
            ++at;
            conversion.precision = va_arg(arguments, int);
            if (conversion.precision < 0) {
                conversion.precision = -1;
            }
        } else {
            // A point without digits means precision 0, so \"%.s\" writes no characters.
            conversion.precision = 0;
            while (IsDigit(*at)) {
                conversion.precision = conversion.precision * 10 + (*at++ - '0');
            }
        }
    }
    // If the format ends here the letter is the terminator, which is refused below like any other
    // unsupported letter.
    conversion.letter = *at;
    if (conversion.letter == 'd') {
        // A number with a precision is left to the C library.
        return conversion.precision < 0;
    }
    return (conversion.letter == 's' || conversion.letter == 'c') && !conversion.zeroPadded;
}

void WritePadded(TextWriter& writer, const Conversion& conversion, const char* characters,
                 std::size_t count) {
    const int padding = conversion.width - int(count);
    if (!conversion.leftAligned) {
        writer.pad(' ', padding);
    }
    writer.put(characters, count);
    if (conversion.leftAligned) {
        writer.pad(' ', padding);
    }
}

void WriteNumber(TextWriter& writer, const Conversion& conversion, int value) {
    // Room for the ten digits of the largest 32-bit magnitude; the sign is written separately.
    char digits[12];
    int count = 0;
    // The magnitude as unsigned, so that the most negative int has one too.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        // Digits are filled in from the back, lowest first: 305 takes indexes 11, 10 and 9, and
        // the text then starts at 12 - 3 = 9. The loop runs at least once, so 0 gives one digit.
        digits[sizeof digits - 1 - count++] = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    const bool negative = value < 0;
    const int length = count + (negative ? 1 : 0);
    const int padding = conversion.width - length;
    // The sign goes before zeros but after blanks: -7 is \"-007\" with \"%04d\" and \"  -7\" with
    // \"%4d\". Left alignment overrides the zero flag.
    if (conversion.zeroPadded && !conversion.leftAligned) {
        if (negative) {
            writer.put('-');
        }
        writer.pad('0', padding);
    } else {
        if (!conversion.leftAligned) {
            writer.pad(' ', padding);
        }
        if (negative) {
            writer.put('-');
        }
    }
    writer.put(digits + sizeof digits - count, std::size_t(count));
    if (conversion.leftAligned) {
        writer.pad(' ', padding);
    }
}

void WriteString(TextWriter& writer, const Conversion& conversion, const char* value) {
    if (value == nullptr) {
        value = "(null)";
    }
    // With a precision, no more than that many characters are examined, so the value need not be
    // terminated within them.
    const std::size_t count = conversion.precision < 0
                                  ? std::strlen(value)
                                  : strnlen(value, std::size_t(conversion.precision));
    WritePadded(writer, conversion, value, count);
}

// Writes the whole format; false as soon as it meets a conversion that is not written here.
bool WriteFormat(TextWriter& writer, const char* format, va_list& arguments) {
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            const char* plain = at;
            // Plain text is gathered up to the next '%' and copied in one go. The pointer stops on
            // its last character because the outer loop advances once more.
            while (at[1] != '\0' && at[1] != '%') {
                ++at;
            }
            writer.put(plain, std::size_t(at - plain + 1));
            continue;
        }
        ++at;
        if (*at == '%') {
            writer.put('%');
            continue;
        }
        Conversion conversion;
        if (!ReadConversion(at, conversion, arguments)) {
            // Text may already be written and arguments consumed by now, so the caller has to
            // start over.
            return false;
        }
        if (conversion.letter == 'd') {
            WriteNumber(writer, conversion, va_arg(arguments, int));
        } else if (conversion.letter == 'c') {
            const char c = char(va_arg(arguments, int));
            WritePadded(writer, conversion, &c, 1);
        } else {
            WriteString(writer, conversion, va_arg(arguments, const char*));
        }
    }
    return true;
}

} // namespace

int FormatText(char* text, std::size_t size, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    va_list again;
    // The copy still stands at the first argument, so std::vsnprintf can redo the whole format and
    // overwrite whatever was written before the refusal.
    va_copy(again, arguments);
    TextWriter writer(text, size);
    const int length = WriteFormat(writer, format, arguments)
                           ? writer.finish()
                           : std::vsnprintf(text, size, format, again);
    va_end(again);
    va_end(arguments);
    return length;
}
