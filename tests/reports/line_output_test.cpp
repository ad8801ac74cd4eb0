// The line buffer's placing rules and the output operations, against a golden file.
#include <gtest/gtest.h>

#include <string>

#include "reports/state.h"
#include "reports/text/line_output.h"
#include "tests/support/fixtures.h"
#include "tests/support/temp_folder.h"

namespace {

// Places texts in the shared LineBuffer, flushes them to the open output file and compares the
// result with expected bytes. Letters and Digits build filler whose characters reveal a shift or a
// cut, and WriteEveryRule runs the placing calls in the fixed order of the golden file. Since the
// buffer and the stream are globals, a test clears the buffer before placing and closes the file
// before reading it.
std::string Letters(int count, char first) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += char(first + i % 26);
    }
    return text;
}

std::string Digits(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += char('0' + i % 10);
    }
    return text;
}

// One line of every placing rule, then the centred lines and two inserted files.
void WriteEveryRule(const std::filesystem::path& inserted) {
    ClearLineBuffer();
    PutTextAt("abc", 10);
    FlushLine(true);
    // Texts around the right edge: xyz fills columns 75 to 77, late would begin at 78, and the ten
    // digits placed from 70 on the next line would reach 79.
    PutTextAt("xyz", 75);
    PutTextAt("late", 78);
    FlushLine(true);
    PutTextAt("0123456789", 70);
    FlushLine(true);
    PutTextAt("abcdefghij", 20);
    PutTextAt("", 23);
    FlushLine(true);
    // The bar goes to the column PutTextCentred returns: abcd centred on 10 covers 8 to 11, so the
    // bar stands at 12.
    PutTextAt("|", PutTextCentred("abcd", 10));
    FlushLine(true);
    PutTextRightAligned("abc", 10);
    FlushLine(true);
    // Twelve letters cannot end at column 5 without starting left of the line.
    PutTextRightAligned("abcdefghijkl", 5);
    FlushLine(true);
    FlushLine(true);
    PutTextAt("abc", 0);
    FlushLine(false);
    PutTextAt("def", 10);
    FlushLine(true);
    WriteCentredLine("hello");
    WriteCentredLine("hello!");
    WriteCentredLine(Letters(77, 'a'));
    WriteCentredLine("");
    // Still waiting in the buffer when a centred line is written; the flush after that line puts
    // on record what is left of it.
    PutTextAt("discard me", 0);
    WriteCentredLine("x");
    FlushLine(true);
    EXPECT_EQ(InsertTextFile(inserted.parent_path() / "missing.txt"), 0);
    EXPECT_EQ(InsertTextFile(inserted), 1);
}

TEST(LineOutput, EveryPlacingRuleWritesItsGoldenLine) {
    TempFolder folder;
    const std::filesystem::path inserted = folder / "inserted.txt";
    // The inserted file mixes trailing blanks, both kinds of line end, lines of 100 and 89
    // characters and a last line without an end.
    WriteFileBytes(inserted,
                   "first line   \r\n" + Digits(100) + "\n" + Letters(89, 'A') + "\r\ntail");
    ASSERT_EQ(OpenOutputFileNamed(folder / "report.txt"), 1);
    WriteEveryRule(inserted);
    CloseOutputFile();
    EXPECT_EQ(ReadFileBytes(folder / "report.txt"),
              ReadFileBytes(FixturePath("reports/line_rules.txt")));
}

TEST(LineOutput, CentringReturnsTheColumnBehindTheText) {
    struct Centred {
        int length;
        int column;
        int start;
        int end;
    };
    // The start is the column less half the length, rounded down: 10 - 3/2 = 9. Thirty letters
    // would start at -5 and are moved to 0, so they end at 30.
    const Centred cases[] = {{4, 10, 8, 12}, {3, 10, 9, 12}, {30, 10, 0, 30}};
    for (const Centred& c : cases) {
        SCOPED_TRACE(c.length);
        ClearLineBuffer();
        const std::string text(std::size_t(c.length), 'q');
        EXPECT_EQ(PutTextCentred(text, c.column), c.end);
        EXPECT_EQ(std::string(LineBuffer).find('q'), std::size_t(c.start));
    }
}

TEST(LineOutput, AWiderClearedLineKeepsTextsPastColumn78) {
    TempFolder folder;
    ASSERT_EQ(OpenOutputFileNamed(folder / "wide.txt"), 1);
    ClearLineBufferTo(117);
    PutTextAt("left", 70);
    PutTextAt("right", 100);
    FlushLine(true);
    CloseOutputFile();
    // left ends at column 74, and 26 blanks bring right to 100; the rest of the wide line is not
    // written out.
    EXPECT_EQ(ReadFileBytes(folder / "wide.txt"),
              std::string(70, ' ') + "left" + std::string(26, ' ') + "right\n");
}

TEST(LineOutput, WithoutAStreamNothingIsWrittenAndTheBufferIsKept) {
    ClearLineBuffer();
    PutTextAt("kept   ", 0);
    FlushLine(true);
    WriteCentredLine("gone");
    WriteNewLines(3);
    WriteRawText("raw");
    EXPECT_EQ(std::string(LineBuffer).substr(0, 7), "kept   ");
    TempFolder folder;
    const std::filesystem::path inserted = folder / "read.txt";
    WriteFileBytes(inserted, "line\n");
    // The result tells whether the file could be read, even with no stream to copy it to.
    EXPECT_EQ(InsertTextFile(inserted), 1);
}

TEST(LineOutput, AFileThatCannotBeOpenedLeavesNoStream) {
    TempFolder folder;
    EXPECT_EQ(OpenOutputFileNamed(folder / "no-folder" / "x.txt"), 0);
    EXPECT_EQ(OutputFile, nullptr);
    // The name is recorded although the opening failed.
    EXPECT_EQ(CurrentFileName, folder / "no-folder" / "x.txt");
}

} // namespace
