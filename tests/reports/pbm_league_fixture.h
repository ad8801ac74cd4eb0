// Leagues of two squads of the starter database, set up in the New League box and played headless
// to their ends through the main window's message chain; the database lies in a folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "tests/support/temp_folder.h"

// The league's two squads: slot 0 is named with markup and has a short name that climbs out of
// the folder.
inline constexpr const char* kMarkupName = "Tarn & <i>Co</i>";
inline constexpr const char* kFenmoorName = "Fenmoor";

class PlayedLeague : public ::testing::Test {
  protected:
    void SetUp() override;

    // Starts a play-by-mail league whose Tests keep both match logs.
    void StartPbmLeague();
    // Starts it and plays its two rounds,
    // answering the question of the league's pages after each as given; afterRound runs when a
    // round's files are written.
    void PlayPbmLeague(const std::function<void()>& afterRound = {},
                       std::array<bool, 2> pagesWanted = {true, true});
    // A league of one-Test fixtures, started and played at once to its end.
    void PlayLeagueOfSeries();

    TempFolder folder;
    const std::filesystem::path site = folder / "db";
};

// The names of the files in a folder.
std::set<std::string> FilesIn(const std::filesystem::path& folder);
