// The starter database file the build makes from the text form.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/database_file.h"
#include "data/league_record.h"
#include "data/state.h"
#include "tests/support/temp_folder.h"

namespace {

// Loads the built starter file and checks its length against its own counts, read at offset 452:
// 468 bytes plus a fixed size per player, squad, ground and record. It must also fill a league:
// exactly kMaxLeagueSquads named squads with 16 or more players, and at least two grounds for
// each.
TEST(StarterDatabaseFile, HasTheSizeItsCountsGiveAndLoads) {
    const std::filesystem::path path = ZOVURID_STARTER_DATABASE;
    const std::string bytes = ReadFileBytes(path);
    ASSERT_GE(bytes.size(), 468u);
    NumberStructure counts;
    std::memcpy(&counts, bytes.data() + 452, sizeof counts);
    EXPECT_EQ(bytes.size(),
              468u + std::size_t(counts.players) * 336 + std::size_t(counts.squads) * 1320 +
                  std::size_t(counts.grounds) * 60 + std::size_t(counts.records) * 1080);
    ASSERT_EQ(LoadDatabase(path), 1);
    int squads = 0;
    for (int i = 0; i < TableCounts.squads; ++i) {
        squads += SquadTable[i].name[0] != '\0' && SquadTable[i].playerCount >= 16;
    }
    EXPECT_EQ(squads, kMaxLeagueSquads);
    EXPECT_GE(TableCounts.grounds, 2 * kMaxLeagueSquads);
}

} // namespace
