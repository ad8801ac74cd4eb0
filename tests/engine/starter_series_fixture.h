// A series between two squads of the starter database, computer against computer, ready for its
// first Test, with the database's folder in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/temp_folder.h"

class StarterSeries : public ::testing::Test {
  protected:
    // Loads the starter database and sets up a series of the given Tests between the two squads,
    // each Test at one of the home squad's first two grounds, with the generator seeded.
    void SetUpSeries(int home, int away, int tests, std::uint64_t seed);

    TempFolder folder;
};
