// The starter database loaded with the whole game around it, as a player starts it: the main
// window with the steps of play and of series and the menu, the database's folder a fresh one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/temp_folder.h"

class StarterGame : public ::testing::Test {
  protected:
    // Loads the starter database, takes the default options and seeds the generator.
    void OpenStarterGame(std::uint64_t seed);

    TempFolder folder;
};
