// The names of the match logs beside the database.
#include "data/match_log_names.h"

#include <cctype>
#include <cstdio>

namespace {

// Builds the match log names and recognises them again from one pair of patterns, so both
// directions agree. MatchLogFileName puts a number between prefix and extension, and
// IsMatchLogFileName takes a name apart at the same places, letting the case of its letters
// differ.
struct LogPattern {
    std::string_view prefix;
    std::string_view extension;
};

constexpr LogPattern PatternOf(MatchLog log) {
    return log == MatchLog::BallByBall ? LogPattern{"BBB-", ".TXT"} : LogPattern{"COMM", ".TXT"};
}

constexpr std::size_t kNumberDigits = 4;

// The second text must already be in upper case, as just the first is converted. The cast keeps
// toupper from getting a negative value.
bool SameLetters(std::string_view text, std::string_view upper) {
    if (text.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(text[i])) != upper[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string MatchLogFileName(MatchLog log, int number) {
    const LogPattern pattern = PatternOf(log);
    char digits[16];
    // Pads to four digits, so 7 gives 0007; 10000 would give five, which IsMatchLogFileName
    // refuses.
    std::snprintf(digits, sizeof digits, "%04d", number);
    return std::string(pattern.prefix) + digits + std::string(pattern.extension);
}

bool IsMatchLogFileName(MatchLog log, std::string_view name) {
    const LogPattern pattern = PatternOf(log);
    // With the length settled first, the substr calls below stay within the name.
    if (name.size() != pattern.prefix.size() + kNumberDigits + pattern.extension.size()) {
        return false;
    }
    const std::string_view digits = name.substr(pattern.prefix.size(), kNumberDigits);
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') {
            return false;
        }
    }
    return digits != "0000" && SameLetters(name.substr(0, pattern.prefix.size()), pattern.prefix) &&
           SameLetters(name.substr(pattern.prefix.size() + kNumberDigits), pattern.extension);
}
