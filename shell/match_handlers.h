// The steps the main window's message chain calls, installed by the code that carries them out.
#pragma once

#include <cstdint>

// A step that is not installed is not taken; the program offers no command that would need it.
struct MatchHandlers {
    void (*startSeries)(std::uint32_t oneOffTest) = nullptr;
    void (*playNextLeagueTest)() = nullptr;
    void (*startTest)(std::uint32_t testIndex) = nullptr;
    void (*startTestReplay)(std::uint32_t testIndex) = nullptr;
    void (*startInnings)(std::uint32_t inningsIndex) = nullptr;
    void (*endInnings)() = nullptr;
    void (*startOver)(std::uint32_t oversBowled) = nullptr;
    void (*endOver)(std::uint32_t oversBowled) = nullptr;
    void (*playDelivery)() = nullptr;
    void (*endTest)() = nullptr;
    void (*endSeries)() = nullptr;
    // The main window's own face and the full scoreboard a right click opens.
    void (*paintTitleScreen)() = nullptr;
    void (*runScoreboardBox)() = nullptr;
    // Writes the closing line to each open match log and closes it.
    void (*closeMatchLogs)(const char* closingLine) = nullptr;
};

void InstallMatchHandlers(const MatchHandlers& handlers);
const MatchHandlers& InstalledMatchHandlers();
