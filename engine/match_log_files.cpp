// Naming and opening the ball-by-ball scorecard and the commentary log of a Test.
#include "engine/match_log_files.h"

#include <cstdio>
#include <filesystem>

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

std::string NextFreeName(const char* pattern) {
    const std::filesystem::path folder = DatabaseFolder();
    for (int number = 1; number <= kLastLogNumber; ++number) {
        char name[16];
        std::snprintf(name, sizeof name, pattern, number);
        std::error_code error;
        if (!std::filesystem::exists(FileInFolder(folder, name), error)) {
            return name;
        }
    }
    return "";
}

std::FILE* CreateLog(const std::string& name, const char* failure) {
    std::FILE* file = name.empty() ? nullptr : std::fopen((DatabaseFolder() / name).c_str(), "w");
    if (file == nullptr) {
        platform::ShowMessageBox(failure, "Quillmont", platform::MessageButtons::Ok,
                                 platform::MessageIcon::Warning);
    }
    return file;
}

void WriteRule(int lineEnds) {
    WriteBallByBallText(std::string(78, '-') + std::string(std::size_t(lineEnds), '\n'));
}

} // namespace

std::string NextBallByBallFileName() {
    return NextFreeName("BBB-%04d.TXT");
}

std::string NextCommentaryFileName() {
    return NextFreeName("COMM%04d.TXT");
}

void OpenMatchLogs(int testIndex, bool withCommentary) {
    CloseMatchLogFiles();
    if (CurrentSeries.ballByBallWanted == 1) {
        const std::string name = NextBallByBallFileName();
        BallByBallFile = CreateLog(name, "Unable to open Ball by Ball Test file.");
        if (BallByBallFile != nullptr) {
            SetTextField(CurrentSeries.ballByBallNames[testIndex], name);
            WriteRule(1);
            WriteBallByBallText(kBallByBallKey);
            WriteRule(2);
        }
    }
    if (withCommentary) {
        const std::string name = NextCommentaryFileName();
        CommentaryFile = CreateLog(name, "Unable to open Commentary Test file.");
        if (CommentaryFile != nullptr) {
            SetTextField(CurrentSeries.commentaryNames[testIndex], name);
        }
    }
}
