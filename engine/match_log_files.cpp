// Naming and opening the ball-by-ball scorecard and the commentary log of a Test.
#include "engine/match_log_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/file_opening.h"
#include "data/folders.h"
#include "data/match_log_names.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_logs.h"
#include "engine/state.h"
#include "platform/message_box.h"

namespace {

// Creates the two match logs of a Test, or takes them up again from a saved position.
// OpenMatchLogs has CreateLog find a free numbered name and stores it in CurrentSeries under the
// Test's index; ReopenMatchLogs later reads that name back and ReopenLog appends to the file. Both
// set the shared BallByBallFile and CommentaryFile, which stay null after a failure, so the
// writing calls then do nothing and play goes on without that log.
constexpr const char* kBallByBallFailure = "Unable to open Ball by Ball Test file.";
constexpr const char* kCommentaryFailure = "Unable to open Commentary Test file.";

// Written once, between two rules, when the file is created; a reopened log gets only the
// continuing notice.
const char* const kBallByBallKey = "Quillmont - Ball By Ball Output\n"
                                   "\n"
                                   "Key:\n"
                                   "\n"
                                   " .     Dot Ball\n"
                                   " 1     1 run scored\n"
                                   " 2     2 runs scored\n"
                                   " 3     3 runs scored\n"
                                   " 4     4 runs scored\n"
                                   " 6     6 runs scored\n"
                                   "WD     WiDe ball bowled\n"
                                   "NB     No Ball bowled\n"
                                   "N1     No ball 1 run scored\n"
                                   "N2     No ball 2 runs scored\n"
                                   "N3     No ball 3 runs scored\n"
                                   "N4     No ball 4 runs scored\n"
                                   "N6     No ball 6 runs scored\n"
                                   "L1     1 Leg bye scored\n"
                                   "L2     2 Leg byes scored\n"
                                   "L4     4 Leg byes scored\n"
                                   "B1     1 Bye scored\n"
                                   "B2     2 Byes scored\n"
                                   "B4     4 Byes scored\n"
                                   "LA     Lbw Appeal turned down\n"
                                   "DC     Dropped Catch\n"
                                   "RM     Run out Missed\n"
                                   "R1     Run out missed 1 run scored\n"
                                   "R2     Run out missed 2 runs scored\n"
                                   "R3     Run out missed 3 runs scored\n"
                                   "MS     Missed Stumping\n"
                                   "W!     Wicket\n";

// Whether a name stands in the folder in any case; a link, dangling or not, counts.
bool IsTaken(const std::filesystem::path& folder, const std::string& name) {
    // The link itself is examined, not its target: a status that followed links would report a
    // dangling one as not found and its name as free. The error code keeps a failed lookup from
    // throwing.
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(FileInFolder(folder, name), error));
}

// Creates the first log of its pattern whose name is free beside the database, and gives its
// name; null after the failure message when none can be created.
std::FILE* CreateLog(MatchLog log, const char* failure, std::string& name) {
    const std::filesystem::path folder = DatabaseFolder();
    // Numbers are tried from 1 upwards, so gaps are filled first: with 0001 and 0003 taken, the
    // new log gets 0002.
    for (int number = 1; number <= kLastMatchLogNumber; ++number) {
        const std::string candidate = MatchLogFileName(log, number);
        if (IsTaken(folder, candidate)) {
            continue;
        }
        // The look above can be out of date by now, so the creation itself also refuses an
        // existing file.
        if (std::FILE* file = CreateFileNoFollow(folder / candidate, ExistingFile::Taken)) {
            name = candidate;
            return file;
        }
        // EEXIST means that the name was taken since the look, and the next number is tried.
        // Another error ends the search at once, with one message instead of thousands of further
        // attempts.
        if (errno != EEXIST) {
            break;
        }
    }
    platform::ShowMessageBox(failure, "Quillmont", platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
    return nullptr;
}

// Opens a log that the series names again, to go on at its end: only a bare log name beside the
// database, never through a link; null after the failure message otherwise.
std::FILE* ReopenLog(MatchLog log, const char (&name)[13], const char* failure) {
    std::FILE* file = nullptr;
    // The name comes from the series record, so it must match the log's pattern before a path is
    // built from it. A name that fails leaves the file null and gets the same message as a failed
    // opening.
    if (IsMatchLogFileName(log, TextOfField(name))) {
        file = CreateFileNoFollow(FileInFolder(DatabaseFolder(), TextOfField(name)),
                                  ExistingFile::Appended);
    }
    if (file == nullptr) {
        platform::ShowMessageBox(failure, "Quillmont", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
    }
    return file;
}

// One line end puts the next text directly below the 78 dashes; two leave a blank line between.
void WriteRule(int lineEnds) {
    WriteBallByBallText(std::string(78, '-') + std::string(std::size_t(lineEnds), '\n'));
}

} // namespace

void OpenMatchLogs(int testIndex, bool withCommentary) {
    // Both file pointers are overwritten below, so a log still open from an earlier Test must be
    // closed first or its handle would be lost.
    CloseMatchLogFiles();
    if (CurrentSeries.ballByBallWanted == 1) {
        std::string name;
        BallByBallFile = CreateLog(MatchLog::BallByBall, kBallByBallFailure, name);
        if (BallByBallFile != nullptr) {
            // Stored only once the file exists, as ReopenMatchLogs relies on this name. A name
            // such as BBB-0001.TXT has 12 characters, which with a NUL fill the 13 that ReopenLog
            // expects.
            SetTextField(CurrentSeries.ballByBallNames[testIndex], name);
            WriteRule(1);
            WriteBallByBallText(kBallByBallKey);
            WriteRule(2);
        }
    }
    if (withCommentary) {
        std::string name;
        CommentaryFile = CreateLog(MatchLog::Commentary, kCommentaryFailure, name);
        if (CommentaryFile != nullptr) {
            SetTextField(CurrentSeries.commentaryNames[testIndex], name);
        }
    }
}

// Unlike OpenMatchLogs, takes the wish for a commentary from the series and not from an argument.
// The notice starts with a line end, so it stands on its own line even if the log stopped in the
// middle of one.
void ReopenMatchLogs(int testRecord) {
    constexpr std::string_view kContinuing = "\nContinuing from saved Position\n";
    CloseMatchLogFiles();
    if (CurrentSeries.ballByBallWanted == 1) {
        BallByBallFile = ReopenLog(MatchLog::BallByBall, CurrentSeries.ballByBallNames[testRecord],
                                   kBallByBallFailure);
        // Needs no check of the file: after a failed reopening it is null and the text is dropped.
        WriteBallByBallText(kContinuing);
    }
    if (CurrentSeries.commentaryWanted != 0) {
        CommentaryFile = ReopenLog(MatchLog::Commentary, CurrentSeries.commentaryNames[testRecord],
                                   kCommentaryFailure);
        WriteCommentaryText(kContinuing);
    }
}
