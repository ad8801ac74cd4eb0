// The XI a side played with last, and where a league of series keeps it.
#include "shell/last_test_side.h"

#include "data/series_record.h"
#include "data/state.h"
#include "engine/test_access.h"

namespace {

constexpr int kXIPlaces = 11;

// The squad's last league XI is side 0 of the first Test in its own diagonal cell of the grid.
TestStructure* LastLeagueTest(int side) {
    const int slot = LeagueSlotOfSide(side);
    if (LeagueSeriesGrid == nullptr || slot < 0) {
        return nullptr;
    }
    return &LeagueSeriesGrid[slot * (kMaxLeagueSquads + 1)].tests[0];
}

std::array<int, kXIPlaces> XIOf(const TestStructure& test, int side) {
    std::array<int, kXIPlaces> slots{};
    for (int place = 0; place < kXIPlaces; ++place) {
        slots[place] = test.xi[place][side];
    }
    return slots;
}

} // namespace

bool IsLeagueOfSeries() {
    return IsLeagueOfSeriesKind(CurrentLeague.kind);
}

std::optional<std::array<int, 11>> LastTestSide(int side) {
    if (IsLeagueOfSeries()) {
        const TestStructure* last = LastLeagueTest(side);
        if (last == nullptr || LeagueTestsPlayed(side) == 0) {
            return std::nullopt;
        }
        return XIOf(*last, 0);
    }
    const int index = Current.testIndex;
    if (index <= 0 || index >= kMaxSeriesTests || IsOneOffTest(CurrentSeries)) {
        return std::nullopt;
    }
    return XIOf(CurrentSeries.tests[index - 1], side);
}

int LeagueTestsPlayed(int side) {
    const int slot = LeagueSlotOfSide(side);
    return slot < 0 ? 0 : CurrentLeague.table[slot].played;
}

void KeepLastLeagueXI(int side) {
    TestStructure* last = LastLeagueTest(side);
    if (last == nullptr) {
        return;
    }
    for (int place = 0; place < kXIPlaces; ++place) {
        last->xi[place][0] = CurrentTest->xi[place][side];
    }
}
