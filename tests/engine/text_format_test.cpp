// The formatting of the texts of play, by format or piece by piece, writes exactly what
// std::snprintf writes, whole or cut.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/match_text.h"
#include "engine/text_format.h"

namespace {

// Both writers, into buffers of a size that takes the whole text, of sizes that cut it, and of
// none; the bytes of the buffers behind what either wrote must stay as they were.
template <class... Values> void ExpectAsSnprintf(const char* format, Values... values) {
    for (const std::size_t size : {48, 7, 1, 0}) {
        SCOPED_TRACE(testing::Message() << '"' << format << "\" into " << size << " bytes");
        char ours[48];
        char theirs[48];
        std::memset(ours, '#', sizeof ours);
        std::memset(theirs, '#', sizeof theirs);
        const int ourLength = FormatText(ours, size, format, values...);
        const int theirLength = std::snprintf(theirs, size, format, values...);
        EXPECT_EQ(ourLength, theirLength);
        EXPECT_EQ(std::string(ours, sizeof ours), std::string(theirs, sizeof theirs));
    }
}

TEST(FormatText, WholeNumbersWithWidthsAndFlags) {
    for (const int value : {0, 7, -7, 42, 12345, -12345, INT_MAX, INT_MIN}) {
        SCOPED_TRACE(value);
        ExpectAsSnprintf("%d", value);
        ExpectAsSnprintf("[%3d]", value);
        ExpectAsSnprintf("[%-4d]", value);
        ExpectAsSnprintf("%02d:%02d", value, value);
        ExpectAsSnprintf("[%-05d]", value);
        ExpectAsSnprintf("[%*d]", 6, value);
        ExpectAsSnprintf("[%*d]", -6, value);
    }
}

TEST(FormatText, TextsCutAndPadded) {
    for (const char* value :
         {"", "Abe", "Wellington-Smythe", "a name longer than thirty characters"}) {
        SCOPED_TRACE(value);
        ExpectAsSnprintf("%s", value);
        ExpectAsSnprintf("%.3s|%.30s.", value, value);
        ExpectAsSnprintf("%-18.18s|Rns|", value);
        ExpectAsSnprintf("[%10s]", value);
        ExpectAsSnprintf("[%*s]", 8, value);
        ExpectAsSnprintf("[%*s]", -8, value);
        ExpectAsSnprintf("Ball     : %.*s.", 2, value);
        ExpectAsSnprintf("%.*s", -1, value);
    }
}

TEST(FormatText, CharactersPercentSignsAndPlainText) {
    ExpectAsSnprintf("%c%3c%-3c|", 'a', 'b', 'c');
    ExpectAsSnprintf("100%% of %d%%", 50);
    ExpectAsSnprintf("no conversion at all, and a long line of it");
    ExpectAsSnprintf("");
    ExpectAsSnprintf("%s [%d-%d-%d-%d] has been replaced by %.30s.", "Bowler", 12, 3, 41, 2,
                     "Change");
}

// What the texts of play never use still comes out as the C library writes it.
TEST(FormatText, OtherConversionsAsTheCLibraryWritesThem) {
    ExpectAsSnprintf("%5.2f and %d", 3.14159, 7);
    ExpectAsSnprintf("%d then %ld", 7, 1234567890123L);
    ExpectAsSnprintf("%x %o", 255u, 8u);
    ExpectAsSnprintf("%+d % d %#x", 5, 5, 255u);
    ExpectAsSnprintf("%.3d", 7);
}

// Pieces put together as the format that they stand for writes them.
TEST(MatchText, WritesWhatTheFormatWrites) {
    for (const int number : {0, 9, 10, 99, 100, -1, -9, 1234, INT_MIN, INT_MAX}) {
        SCOPED_TRACE(number);
        MatchText text;
        text << "Day " << number << ":  " << Cut("Wellington-Smythe", 5) << " [" << number << "]";
        EXPECT_EQ(text.view(), Format("Day %d:  %.5s [%d]", number, "Wellington-Smythe", number));
        EXPECT_EQ(std::strlen(text.c_str()), text.view().size());
    }
    // A text longer than the 255 characters a format's text holds is cut where that one is.
    const std::string name(100, 'n');
    MatchText text;
    text << name << " and " << name << " and " << name;
    EXPECT_EQ(text.view(), Format("%s and %s and %s", name.c_str(), name.c_str(), name.c_str()));
    EXPECT_EQ(text.view().size(), 255u);
    // A number that reaches the end of the room, whole or cut.
    for (const std::size_t before : {243u, 244u, 245u, 250u, 254u, 255u}) {
        SCOPED_TRACE(before);
        const std::string lead(before, 'x');
        MatchText ending;
        ending << lead << INT_MIN << 7;
        EXPECT_EQ(ending.view(), Format("%s%d%d", lead.c_str(), INT_MIN, 7));
        EXPECT_EQ(std::strlen(ending.c_str()), ending.view().size());
    }
    // Numbers below 100 with room for both their digits, for one of them and for none.
    for (const std::size_t before : {252u, 253u, 254u, 255u}) {
        SCOPED_TRACE(before);
        const std::string lead(before, 'x');
        MatchText ending;
        ending << lead << 42 << 7;
        EXPECT_EQ(ending.view(), Format("%s%d%d", lead.c_str(), 42, 7));
        EXPECT_EQ(std::strlen(ending.c_str()), ending.view().size());
    }
}

} // namespace
