// The text output framework: one output stream and one line buffer written line by line.
#include "reports/text/line_output.h"

#include <cstring>
#include <string>

#include "data/file_opening.h"
#include "reports/html/html_escape.h"
#include "reports/state.h"

namespace {

// Composes report lines in the shared LineBuffer and sends them to the shared OutputFile. Texts
// are placed at columns of a buffer that ClearLineBuffer has blanked, then FlushLine trims the
// line and passes it to WriteLineToStream, which escapes it for HTML when EscapeFlushedLines is
// set. Centred lines skip the buffer but take the same escaping path, while raw text and empty
// lines go straight to the stream. The stream has to be opened first: with none open the writing
// functions return without output, and CloseOutputFile brings that state back.
constexpr const char* kMissingInsertedFile = "** Intended Inserted File Not Found **";
// An inserted file is read in pieces of this many characters.
constexpr int kInsertPiece = 89;
// Far more than the longest match log.
constexpr std::size_t kMaxInsertedFileBytes = std::size_t(64) << 20;

// Needs an open stream, which its callers check. Escaping comes after placement, so columns count
// unescaped characters: an "&" takes one column however long its escaped form is.
void WriteLineToStream(std::string_view line) {
    if (EscapeFlushedLines) {
        const std::string escaped = EscapeHtml(line);
        std::fwrite(escaped.data(), 1, escaped.size(), OutputFile);
    } else {
        std::fwrite(line.data(), 1, line.size(), OutputFile);
    }
    std::fputc('\n', OutputFile);
    std::fflush(OutputFile);
}

// After a piece that filled its buffer, takes the line end that may follow, so a line of exactly
// one piece gives no empty line behind it.
void ConsumeLineEnd(std::FILE* file) {
    int next = std::fgetc(file);
    if (next == '\r') {
        next = std::fgetc(file);
    }
    // A character of the next line is pushed back so that the next fgets starts with it.
    if (next != '\n' && next != EOF) {
        std::ungetc(next, file);
    }
}

} // namespace

void ClearLineBuffer() {
    ClearLineBufferTo(kReportWidth);
}

void ClearLineBufferTo(int width) {
    // At least 13 zero bytes stay behind the widest line, so the text in the buffer has a
    // terminator.
    LineWidth = width < 0 ? 0 : width > kLineBufferSize - 13 ? kLineBufferSize - 13 : width;
    std::memset(LineBuffer, ' ', std::size_t(LineWidth));
    std::memset(LineBuffer + LineWidth, 0, std::size_t(kLineBufferSize - LineWidth));
}

void PutTextAt(std::string_view text, int column) {
    const int start = column < 0 ? 0 : column;
    // Past the cleared width, a line that already ends at the width hides the text.
    if (start >= kLineBufferSize - 1 || (start >= LineWidth && LineBuffer[LineWidth] == '\0')) {
        return;
    }
    // The last byte is kept for the terminator; a longer text is cut.
    const int room = kLineBufferSize - 1 - start;
    const int length = int(text.size()) < room ? int(text.size()) : room;
    std::memcpy(LineBuffer + start, text.data(), std::size_t(length));
    const int end = start + length;
    // The column just behind the text is overwritten: "Type" at 0 blanks column 4, so texts that
    // touch must be placed from left to right. At width 78, a text whose end is 78 or more puts a
    // zero there instead.
    LineBuffer[end] = end < LineWidth ? ' ' : '\0';
}

// The column itself stays free: "105" aligned to 13 fills 10 to 12. A text longer than its column
// starts at 0 and runs past it.
void PutTextRightAligned(std::string_view text, int column) {
    PutTextAt(text, column - int(text.size()));
}

int PutTextCentred(std::string_view text, int column) {
    // Five characters centred on 39 start at 37 and the function returns 42.
    int start = column - int(text.size()) / 2;
    if (start < 0) {
        start = 0;
    }
    PutTextAt(text, start);
    return start + int(text.size());
}

// Without a stream it returns before clearing, so the composed line stays in the buffer.
void FlushLine(bool clear) {
    if (OutputFile == nullptr) {
        return;
    }
    int length = int(strnlen(LineBuffer, kLineBufferSize - 1));
    while (length > 0 && LineBuffer[length - 1] == ' ') {
        LineBuffer[--length] = '\0';
    }
    WriteLineToStream(std::string_view(LineBuffer, std::size_t(length)));
    if (clear) {
        // The width falls back to 78, so a wider line needs ClearLineBufferTo again each time.
        ClearLineBuffer();
    }
}

void WriteCentredLine(std::string_view text) {
    if (OutputFile == nullptr) {
        return;
    }
    // A text of 20 characters gets 29 blanks; one of 78 or more starts at the margin and is
    // written uncut.
    const int blanks = int(text.size()) >= kReportWidth ? 0 : (kReportWidth - int(text.size())) / 2;
    std::string line(std::size_t(blanks), ' ');
    line += text;
    WriteLineToStream(line);
    ClearLineBuffer();
}

// Leaves the buffer alone, so a line being composed survives.
void WriteNewLine() {
    if (OutputFile == nullptr) {
        return;
    }
    std::fputc('\n', OutputFile);
    std::fflush(OutputFile);
}

void WriteNewLines(int count) {
    for (int i = 0; i < count; ++i) {
        WriteNewLine();
    }
}

// Never escaped and given no line end, so markup passes through unchanged.
void WriteRawText(std::string_view text) {
    if (OutputFile == nullptr) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), OutputFile);
    std::fflush(OutputFile);
}

int InsertTextFile(const std::filesystem::path& path) {
    std::size_t size = 0;
    LoadOpening opening = LoadOpening::Refused;
    // What is inserted goes out to others: never a file elsewhere that a link points at.
    std::FILE* file =
        OpenFileForLoading(path, kMaxInsertedFileBytes, &size, &opening, LinkAtName::Refused);
    if (file == nullptr) {
        WriteInsertedFileNotFound();
        return 0;
    }
    ClearLineBuffer();
    char piece[kInsertPiece + 1];
    // A line of 100 characters arrives as pieces of 89 and 11, each flushed as a line of its own.
    // With 88 characters before a CR LF, the piece ends in the CR: ConsumeLineEnd takes the LF and
    // the CR is cut below.
    while (std::fgets(piece, sizeof piece, file) != nullptr) {
        std::size_t length = std::strlen(piece);
        if (length > 0 && piece[length - 1] == '\n') {
            --length;
        } else if (length == kInsertPiece) {
            ConsumeLineEnd(file);
        }
        if (length > 0 && piece[length - 1] == '\r') {
            --length;
        }
        PutTextAt(std::string_view(piece, length), 0);
        FlushLine(true);
    }
    std::fclose(file);
    return 1;
}

void WriteInsertedFileNotFound() {
    WriteCentredLine(kMissingInsertedFile);
}

int OpenOutputFile() {
    // The pointer is replaced, so an earlier stream has to be closed before this call.
    OutputFile = CurrentFileName.empty()
                     ? nullptr
                     : CreateFileNoFollow(CurrentFileName, ExistingFile::Replaced);
    return OutputFile != nullptr ? 1 : 0;
}

int OpenOutputFileNamed(const std::filesystem::path& path) {
    CurrentFileName = path;
    return OpenOutputFile();
}

bool CloseOutputFile() {
    if (OutputFile == nullptr) {
        return false;
    }
    // The error flag must be read before fclose ends the stream. Closing writes out what is still
    // buffered and can fail by itself, so both results count.
    const bool written = std::ferror(OutputFile) == 0;
    const bool closed = std::fclose(OutputFile) == 0;
    OutputFile = nullptr;
    return written && closed;
}
