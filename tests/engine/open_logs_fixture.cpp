// A Test in play with both match logs open in a fresh folder, and what each log holds.
#include "tests/engine/open_logs_fixture.h"

#include <cstdio>

#include "engine/state.h"
#include "tests/engine/match_fixture.h"

void OpenLogs::SetUp() {
    SetUpMatch();
    BallByBallFile = std::fopen((folder / "BBB-0001.TXT").c_str(), "w");
    CommentaryFile = std::fopen((folder / "COMM0001.TXT").c_str(), "w");
    ASSERT_NE(BallByBallFile, nullptr);
    ASSERT_NE(CommentaryFile, nullptr);
}

std::string OpenLogs::BallByBall() const {
    return ReadFileBytes(folder / "BBB-0001.TXT");
}

std::string OpenLogs::Commentary() const {
    return ReadFileBytes(folder / "COMM0001.TXT");
}
