// Naming and opening the ball-by-ball scorecard and the commentary log of a Test.
#include "engine/match_log_files.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include "data/file_opening.h"
#include "data/folders.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/match_logs.h"
#include "engine/state.h"
#include "platform/message_box.h"

namespace {

constexpr int kLastLogNumber = 9999;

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
bool IsTaken(const std::filesystem::path& folder, const char* name) {
    std::error_code error;
    return std::filesystem::exists(
        std::filesystem::symlink_status(FileInFolder(folder, name), error));
}

// Creates the first log of the pattern whose name is free beside the database, and gives its
// name; null after the failure message when none can be created.
std::FILE* CreateLog(const char* pattern, const char* failure, std::string& name) {
    const std::filesystem::path folder = DatabaseFolder();
    for (int number = 1; number <= kLastLogNumber; ++number) {
        char candidate[16];
        std::snprintf(candidate, sizeof candidate, pattern, number);
        if (IsTaken(folder, candidate)) {
            continue;
        }
        if (std::FILE* file = CreateFileNoFollow(folder / candidate, ExistingFile::Taken)) {
            name = candidate;
            return file;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    platform::ShowMessageBox(failure, "Quillmont", platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
    return nullptr;
}

void WriteRule(int lineEnds) {
    WriteBallByBallText(std::string(78, '-') + std::string(std::size_t(lineEnds), '\n'));
}

} // namespace

void OpenMatchLogs(int testIndex, bool withCommentary) {
    CloseMatchLogFiles();
    if (CurrentSeries.ballByBallWanted == 1) {
        std::string name;
        BallByBallFile = CreateLog("BBB-%04d.TXT", "Unable to open Ball by Ball Test file.", name);
        if (BallByBallFile != nullptr) {
            SetTextField(CurrentSeries.ballByBallNames[testIndex], name);
            WriteRule(1);
            WriteBallByBallText(kBallByBallKey);
            WriteRule(2);
        }
    }
    if (withCommentary) {
        std::string name;
        CommentaryFile = CreateLog("COMM%04d.TXT", "Unable to open Commentary Test file.", name);
        if (CommentaryFile != nullptr) {
            SetTextField(CurrentSeries.commentaryNames[testIndex], name);
        }
    }
}
