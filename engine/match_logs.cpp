// Writing texts to the open match logs, the ball-by-ball scorecard and the commentary.
#include "engine/match_logs.h"

#include <cstdio>

#include "engine/state.h"

void WriteToOpenLog(std::FILE* log, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), log);
    std::fflush(log);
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
