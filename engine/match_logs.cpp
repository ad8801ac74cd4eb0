// Writing texts to the open match logs, the ball-by-ball scorecard and the commentary.
#include "engine/match_logs.h"

#include <cstdio>

#include "engine/state.h"

namespace {

void WriteLogText(std::FILE* log, std::string_view text) {
    if (log == nullptr) {
        return;
    }
    std::fwrite(text.data(), 1, text.size(), log);
    std::fflush(log);
}

} // namespace

void WriteBallByBallText(std::string_view text) {
    WriteLogText(BallByBallFile, text);
}

void WriteCommentaryText(std::string_view text) {
    WriteLogText(CommentaryFile, text);
}

bool AnyMatchLogOpen() {
    return BallByBallFile != nullptr || CommentaryFile != nullptr;
}

void CloseMatchLogFiles() {
    for (std::FILE** log : {&BallByBallFile, &CommentaryFile}) {
        if (*log != nullptr) {
            std::fclose(*log);
            *log = nullptr;
        }
    }
}
