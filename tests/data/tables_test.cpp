// The tables: allocation with spare slots, growth, replacement, refused counts and failed memory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "data/state.h"
#include "data/tables.h"
#include "tests/support/headless.h"

namespace {

// An allocator that fails at one chosen call and counts every call.
int allocationCalls = 0;
// Calls are counted from 1, so 0 never matches and lets every request through.
int failingCall = 0;

// The counter rises before the comparison, so a test that sets allocationCalls to 0 and
// failingCall to 1 has its next request refused. Other requests get zeroed memory from calloc.
void* FailAtChosenCall(std::size_t bytes) {
    ++allocationCalls;
    return allocationCalls == failingCall ? nullptr : std::calloc(1, bytes);
}

class Tables : public ::testing::Test {
  protected:
    void SetUp() override {
        allocationCalls = 0;
        failingCall = 0;
        SetTableAllocator(FailAtChosenCall);
    }
    // Takes the counting allocator out again, so that tables built by later tests in the same
    // program do not go through it.
    void TearDown() override { SetTableAllocator(nullptr); }

    // The fields run players, squads, grounds, records, countries: 40, 4, 8, 5 and 3 here. The
    // last counted player is therefore slot 39 and the first spare one is slot 40.
    static NumberStructure SmallCounts() { return NumberStructure{40, 4, 8, 5, 3, 0, 0}; }

    static bool AllZero(const void* bytes, std::size_t size) {
        const auto* p = static_cast<const std::uint8_t*>(bytes);
        for (std::size_t i = 0; i < size; ++i) {
            if (p[i] != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(Tables, StartUpTablesAreConstructedAndTheirSpareSlotsLeftZero) {
    ASSERT_EQ(AllocateTables(), 1);
    // Allocation alone does not name the records, so construction has to follow it. Names count
    // from 1 while slots count from 0, which is why slot 4095 holds number 4096.
    ConstructTables();
    EXPECT_EQ(TableCounts.players, 4096);
    EXPECT_STREQ(PlayerTable[4095].surname, "Player No. 4096");
    EXPECT_STREQ(SquadTable[255].name, "Squad No. 256");
    EXPECT_STREQ(GroundTable[1023].name, "Ground No. 1024");
    EXPECT_STREQ(CountryTable[9].name, "Country No. 10");
    EXPECT_EQ(RecordsTable[19].highestInnings.runs, 65535);
    // Spare slots sit in the same array, straight after the counted records, so the first one's
    // index equals the count.
    EXPECT_TRUE(AllZero(&PlayerTable[4096], kSparePlayerSlots * sizeof(PlayerStructure)));
    EXPECT_TRUE(AllZero(&SquadTable[256], kSpareSquadSlots * sizeof(SquadStructure)));
    EXPECT_TRUE(AllZero(&GroundTable[1024], kSpareGroundSlots * sizeof(GroundStructure)));
    EXPECT_EQ(LeagueSeriesGrid[99].sideControl[0], 65535);
    EXPECT_EQ(CurrentSeries.squad[1], -1);
}

TEST_F(Tables, FreeingTwiceIsSafe) {
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    FreeTables();
    // The first call has already released the tables, so this one must cope with having nothing
    // left to free.
    FreeTables();
    EXPECT_EQ(PlayerTable, nullptr);
    EXPECT_EQ(LeagueSeriesGrid, nullptr);
}

TEST_F(Tables, GrowingKeepsTheCountedRecordsAndConstructsTheNewOnes) {
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    std::strcpy(PlayerTable[39].surname, "Marrow");
    std::strcpy(SquadTable[3].name, "Tarnwick");
    std::strcpy(GroundTable[7].name, "Holloway Park");
    // Growing to 41 brings this slot into the counted range. Its old contents must give way to a
    // newly constructed record, hence the skill of 0 expected below.
    PlayerTable[40].battingSkill = 77; // a spare slot in use by a series

    ASSERT_EQ(GrowPlayerTable(41), 1);
    ASSERT_EQ(GrowSquadTable(5), 1);
    ASSERT_EQ(GrowGroundTable(9), 1);

    EXPECT_STREQ(PlayerTable[39].surname, "Marrow");
    EXPECT_STREQ(PlayerTable[40].surname, "Player No. 41");
    EXPECT_EQ(PlayerTable[40].battingSkill, 0);
    // The spare area moves up with the count and now begins at 41, with its full number of slots.
    EXPECT_TRUE(AllZero(&PlayerTable[41], kSparePlayerSlots * sizeof(PlayerStructure)));
    EXPECT_STREQ(SquadTable[3].name, "Tarnwick");
    // The number is padded to two places, so a single digit has an extra space before it.
    EXPECT_STREQ(SquadTable[4].name, "Squad No.  5");
    EXPECT_STREQ(GroundTable[7].name, "Holloway Park");
    EXPECT_STREQ(GroundTable[8].name, "Ground No.  9");
    EXPECT_EQ(TableCounts.players, 41);
    EXPECT_EQ(TableCounts.squads, 5);
    EXPECT_EQ(TableCounts.grounds, 9);
}

TEST_F(Tables, AFailedReallocationShowsItsTableAndKeepsTheOldTables) {
    // The order is that of the allocations: entry 0 belongs to the first request and entry 5 to
    // the sixth. A change in the order of allocation has to be made here as well.
    const char* const messages[] = {
        "Unable to allocate memory for Player data.",
        "Unable to allocate memory for Country data.",
        "Unable to allocate memory for Squad data.",
        "Unable to allocate memory for Ground data.",
        "Unable to allocate memory for Records data.",
        "Unable to allocate memory for League data.",
    };
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    std::strcpy(PlayerTable[0].surname, "Marrow");
    // The addresses are kept because equal contents alone would not show that the old tables
    // stayed in place.
    PlayerStructure* const players = PlayerTable;
    SeriesStructure* const grid = LeagueSeriesGrid;
    const NumberStructure bigger{500, 20, 30, 20, 10, 0, 0};

    // Each round refuses a later request. With failing at 3, the Player and Country tables are
    // obtained and the Squad table is refused. The boxes and the call counter are reset each time,
    // so a round sees only its own message.
    for (int failing = 1; failing <= 6; ++failing) {
        SCOPED_TRACE(messages[failing - 1]);
        Headless().reset();
        allocationCalls = 0;
        failingCall = failing;
        EXPECT_EQ(ReallocateAndInitTables(bigger), 0);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, messages[failing - 1]);
        EXPECT_EQ(Headless().shownBoxes[0].title, "Zovurid - Fatal Error");
        // In the sixth round five new tables have already been obtained, yet the old pointers must
        // still stand. The new set may take over only once the last request has succeeded.
        EXPECT_EQ(PlayerTable, players);
        EXPECT_EQ(LeagueSeriesGrid, grid);
        EXPECT_EQ(TableCounts.players, 40);
        EXPECT_STREQ(PlayerTable[0].surname, "Marrow");
    }
    failingCall = 0;
    EXPECT_EQ(ReallocateAndInitTables(bigger), 1);
    EXPECT_STREQ(PlayerTable[499].surname, "Player No. 500");
}

TEST_F(Tables, AFailedSingleTableReallocationOrGrowthKeepsTheOldTable) {
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    std::strcpy(PlayerTable[2].surname, "Marrow");
    std::strcpy(GroundTable[2].name, "Holloway Park");
    allocationCalls = 0;
    failingCall = 1;
    EXPECT_EQ(ReallocatePlayerTable(100), 0);
    // failingCall is still 1, so resetting the counter makes the first request of the growth fail
    // too.
    allocationCalls = 0;
    EXPECT_EQ(GrowGroundTable(12), 0);
    EXPECT_EQ(TableCounts.players, 40);
    EXPECT_EQ(TableCounts.grounds, 8);
    EXPECT_STREQ(PlayerTable[2].surname, "Marrow");
    EXPECT_STREQ(GroundTable[2].name, "Holloway Park");
    EXPECT_EQ(Headless().shownBoxes.size(), 2u);
}

TEST_F(Tables, CountsThatCannotBeHeldAreRefusedBeforeAnyAllocation) {
    struct CountCase {
        const char* name;
        NumberStructure counts;
        const char* message;
    };
    // Each case spoils one count and keeps the SmallCounts values elsewhere, so the message must
    // name the table of that one count. The values 32767 and -32768 are the ends of the 16-bit
    // range.
    const CountCase cases[] = {
        {"negative players", {-1, 4, 8, 5, 3, 0, 0}, "Unable to allocate memory for Player data."},
        {"players past the spare slots",
         {std::int16_t(kMaxPlayerCount + 1), 4, 8, 5, 3, 0, 0},
         "Unable to allocate memory for Player data."},
        {"negative countries",
         {40, 4, 8, 5, -3, 0, 0},
         "Unable to allocate memory for Country data."},
        {"squads past the spare slots",
         {40, 32767, 8, 5, 3, 0, 0},
         "Unable to allocate memory for Squad data."},
        {"negative grounds",
         {40, 4, -32768, 5, 3, 0, 0},
         "Unable to allocate memory for Ground data."},
        {"negative records",
         {40, 4, 8, -20, 3, 0, 0},
         "Unable to allocate memory for Records data."},
    };
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    PlayerStructure* const players = PlayerTable;
    for (const CountCase& c : cases) {
        SCOPED_TRACE(c.name);
        Headless().reset();
        allocationCalls = 0;
        EXPECT_FALSE(CountsFitTables(c.counts));
        EXPECT_EQ(ReallocateAndInitTables(c.counts), 0);
        // The refusal has to come from the counts themselves, before the allocator is asked for
        // even the first table.
        EXPECT_EQ(allocationCalls, 0);
        ASSERT_EQ(Headless().shownBoxes.size(), 1u);
        EXPECT_EQ(Headless().shownBoxes[0].text, c.message);
        EXPECT_EQ(PlayerTable, players);
    }
    EXPECT_EQ(ReallocatePlayerTable(-5), 0);
    // There are 4 squads, so 2 would be a shrink, which growth refuses. The counter still stands
    // at 0 from the last round of the loop, so the check below covers this call and the one before
    // it.
    EXPECT_EQ(GrowSquadTable(2), 0);
    EXPECT_EQ(allocationCalls, 0);
    EXPECT_EQ(TableCounts.squads, 4);
}

TEST_F(Tables, ANewLeagueResetsTheGridAndTheSquadsButKeepsItsKind) {
    ASSERT_EQ(ReallocateAndInitTables(SmallCounts()), 1);
    CurrentLeague.kind = 3;
    LeagueSeriesGrid[12].testCount = 3;
    SquadTable[1].leagueSlot = 4;
    SquadTable[1].reservedWords[2] = 9;
    PlayerTable[6].injuryTests = 2;
    // The argument is the league alone, but the call also reaches the global series grid, squads
    // and players. That is why a value was planted in each of them first.
    InitLeagueStructure(CurrentLeague);
    EXPECT_EQ(CurrentLeague.kind, 3);
    EXPECT_EQ(LeagueSeriesGrid[12].testCount, 0);
    EXPECT_EQ(SquadTable[1].leagueSlot, -1);
    EXPECT_EQ(SquadTable[1].reservedWords[2], 0);
    EXPECT_EQ(PlayerTable[6].injuryTests, 0);
}

} // namespace
