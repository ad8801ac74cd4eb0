// The texts of play written most often, put together piece by piece as printf would write their
// %s, %.Ns and %d, without a format to read.
#pragma once

#include <array>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <string_view>

// The two digits of each number below 100, "00" to "99".
inline constexpr std::array<std::array<char, 2>, 100> kTwoDigits = [] {
    std::array<std::array<char, 2>, 100> digits{};
    for (int n = 0; n < 100; ++n) {
        digits[n] = {char('0' + n / 10), char('0' + n % 10)};
    }
    return digits;
}();

// A text of at most 255 characters, ended by a NUL where it is read as one; what does not fit
// is cut.
class MatchText {
  public:
    // Inlined, so that a literal piece that fits is copied as a known number of characters.
    [[gnu::always_inline]] MatchText& operator<<(std::string_view piece) {
        const std::size_t room = kRoom - length_;
        if (piece.size() <= room) {
            std::memcpy(text_ + length_, piece.data(), piece.size());
            length_ += piece.size();
        } else {
            std::memcpy(text_ + length_, piece.data(), room);
            length_ = kRoom;
        }
        return *this;
    }
    // Inlined as the pieces are: most numbers of play are below 100, and their digits are
    // written without a conversion.
    [[gnu::always_inline]] MatchText& operator<<(int number) {
        const unsigned value = unsigned(number);
        if (value < 100 && kRoom - length_ >= 2) {
            char* end = text_ + length_;
            if (value < 10) {
                *end++ = char('0' + value);
            } else {
                std::memcpy(end, kTwoDigits[value].data(), 2);
                end += 2;
            }
            length_ = std::size_t(end - text_);
            return *this;
        }
        return AppendConverted(number);
    }

    std::string_view view() const { return {text_, length_}; }
    // The NUL is written only here, not after every piece.
    const char* c_str() const {
        text_[length_] = '\0';
        return text_;
    }

  private:
    // Kept out of line, so that the common numbers above need no registers saved.
    [[gnu::noinline]] MatchText& AppendConverted(int number) {
        // Written in place while the widest int fits, else cut as any other piece.
        if (kRoom - length_ >= kWidestInt) {
            char* end = std::to_chars(text_ + length_, text_ + kRoom, number).ptr;
            length_ = std::size_t(end - text_);
            return *this;
        }
        char digits[16];
        const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, number);
        return *this << std::string_view(digits, std::size_t(written.ptr - digits));
    }

    static constexpr std::size_t kRoom = 255;
    static constexpr std::size_t kWidestInt = 11; // "-2147483648"
    mutable char text_[kRoom + 1];
    std::size_t length_ = 0;
};

// At most so many of a name's characters, as %.Ns takes them.
inline std::string_view Cut(const char* text, std::size_t most) {
    return {text, strnlen(text, most)};
}
