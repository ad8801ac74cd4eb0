// A small database for the record lists' tests: named players with careers and ratings, two
// squads and grounds, and a records table of four rows with entries in every kind of list.
#pragma once

#include <cstdint>

// The players by number.
enum FixturePlayer : std::uint16_t {
    kReid,
    kKhan,
    kLowe, // no initials, never out
    kMoss,
    kPark,
    kQuinn, // played without facing a ball
    kRoss,  // the keeper
    kShaw,  // bowled without a wicket
    kUnnamed,
    kTate,
    kUnderwood, // never played
    kVance,
    kFixturePlayers,
};

// Builds the tables and fills them.
void SetUpRecordListsFixture();
