// Reading the data files of the game's older form into the tables in use.
#include "data/old_data_files.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "data/database_file.h"
#include "data/file_opening.h"
#include "data/folders.h"
#include "data/loaded_text.h"
#include "data/state.h"
#include "data/tables.h"
#include "platform/message_box.h"

namespace {

constexpr std::size_t kNumberRecordBytes = 12;
constexpr std::size_t kOldPlayerBytes = 256;
constexpr std::size_t kOldSquadBytes = 1024;
constexpr std::size_t kOldGroundBytes = 64;
constexpr std::size_t kOldGroundFields = 60;
constexpr std::size_t kOldRecordsRowBytes = 380;
constexpr std::size_t kOldHolderBytes = 6;
constexpr int kOldSquadPlayers = 20;
constexpr int kOldDisplayNameBytes = 21;

static_assert(kOldPlayerBytes == offsetof(PlayerStructure, reserved));
static_assert(kOldGroundFields == sizeof(GroundStructure));

// One old file: its name, the size of its records, the most the table can hold, and the word its
// messages name it by.
struct OldFile {
    const char* name;
    std::size_t recordBytes;
    int maxRecords;
    const char* what;
};

constexpr OldFile kNumberFile{"NUMBER.DAT", kNumberRecordBytes, 1, "Number"};
constexpr OldFile kPlayerFile{"PLAYER.DAT", kOldPlayerBytes, kMaxPlayerCount, "Player"};
constexpr OldFile kSquadFile{"SQUAD.DAT", kOldSquadBytes, kMaxSquadCount, "Squad"};
constexpr OldFile kGroundFile{"GROUND.DAT", kOldGroundBytes, kMaxGroundCount, "Ground"};
constexpr OldFile kRecordFile{"RECORD.DAT", kOldRecordsRowBytes, kMaxRecordsCount, "Record"};

void ShowLoadingError(const std::string& text) {
    platform::ShowMessageBox(text, "Loading Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

void ShowFileError(const OldFile& file) {
    ShowLoadingError(std::string("Error loading ") + file.what + " Data.");
}

enum class OldFileRead { Read, Missing, Failed };

// The file's whole bytes, when it is a regular file no larger than its table can take (a piece
// of a record at its end is passed over); a missing file is told only when it must be there.
OldFileRead ReadOldFile(const std::filesystem::path& folder, const OldFile& file, bool optional,
                        std::string& bytes) {
    const std::size_t maxBytes = (std::size_t(file.maxRecords) + 1) * file.recordBytes - 1;
    const LoadOpening opening =
        ReadFileForLoading(FileInFolder(folder, file.name), maxBytes, bytes);
    if (opening == LoadOpening::Opened) {
        return OldFileRead::Read;
    }
    if (opening == LoadOpening::Missing) {
        if (!optional) {
            ShowLoadingError(std::string("No ") + file.what + " Data found.");
        }
        return OldFileRead::Missing;
    }
    ShowFileError(file);
    return OldFileRead::Failed;
}

// Fits the table to the file's number of records when it holds another, after saying so.
bool FitTable(const OldFile& file, std::int16_t count, int records, int (*reallocate)(std::int16_t),
              OldDataNotes& notes) {
    if (records == count) {
        return true;
    }
    if (reallocate(std::int16_t(records)) == 0) {
        return false;
    }
    const std::string what = file.what;
    platform::ShowMessageBox(
        "Unexpected " + what + " Database found\nAdjusting " + what + " Database as necessary.",
        "Loading Message", platform::MessageButtons::Ok, platform::MessageIcon::Information);
    notes.adjusted = true;
    return true;
}

// Reads a file's records into the slots of its table from 0, each by the widening given.
template <class T>
bool LoadOldTable(const std::filesystem::path& folder, const OldFile& file, T*& table,
                  std::int16_t& count, int (*reallocate)(std::int16_t), OldDataNotes& notes,
                  void (*widen)(T& slot, const unsigned char* old)) {
    std::string bytes;
    if (ReadOldFile(folder, file, false, bytes) != OldFileRead::Read) {
        return false;
    }
    const int records = int(bytes.size() / file.recordBytes);
    if (!FitTable(file, count, records, reallocate, notes)) {
        return false;
    }
    const auto* old = reinterpret_cast<const unsigned char*>(bytes.data());
    for (int i = 0; i < records; ++i) {
        widen(table[i], old + std::size_t(i) * file.recordBytes);
    }
    count = std::int16_t(records);
    return true;
}

// The bowling role an old record left undefined, from the bowling skill and type.
std::uint8_t DerivedBowlingRole(const PlayerStructure& player) {
    constexpr std::int8_t kFastMedium = 32;
    const int skill = player.bowlingSkill;
    if (skill >= 40 && player.bowlingType >= kFastMedium) {
        return 128;
    }
    if (skill >= 32) {
        return 64;
    }
    if (skill >= 25) {
        return 16;
    }
    if (skill >= 15) {
        return 8;
    }
    return skill >= 5 ? 4 : 2;
}

// Mends what an old player record may hold that this version reads otherwise: a bowling average
// left over a wicket count gone wrong, a scoring rate kept as a style code, a bowling role kept
// as never (255) or undefined (0).
void FixOldPlayerRecord(PlayerStructure& old) {
    BowlingStats& bowling = old.career.bowling;
    if (bowling.wickets > 32767) {
        bowling.average = float(bowling.runsConceded) / float(bowling.wickets);
    }
    switch (old.scoringRate) {
    case 1:
        old.scoringRate = 35;
        break;
    case 2:
        old.scoringRate = 45;
        break;
    case 4:
        old.scoringRate = 55;
        break;
    case 8:
        old.scoringRate = 65;
        break;
    default:
        break;
    }
    if (old.bowlingRole == 255) {
        old.bowlingRole = 1;
    } else if (old.bowlingRole == 0) {
        old.bowlingRole = DerivedBowlingRole(old);
    }
}

void WidenOldPlayerRecord(PlayerStructure& player, const unsigned char* bytes) {
    PlayerStructure old{};
    std::memcpy(&old, bytes, kOldPlayerBytes);
    FixOldPlayerRecord(old);
    std::memcpy(player.surname, old.surname, sizeof player.surname);
    std::memcpy(player.initials, old.initials, sizeof player.initials);
    player.injuryTests = old.injuryTests;
    player.battingClass = old.battingClass;
    player.scoringRate = old.scoringRate;
    player.bowlingType = old.bowlingType;
    player.bowlingRole = old.bowlingRole;
    player.fieldingType = old.fieldingType;
    player.morale = old.morale;
    player.battingPosition = old.battingPosition;
    player.battingSkill = old.battingSkill;
    player.bowlingSkill = old.bowlingSkill;
    player.paceFigure = old.paceFigure;
    // The old record kept the whole fielding skill, this version a third of it.
    player.fieldingSkill = std::uint8_t(old.fieldingSkill / 3);
    player.battingRating = old.battingRating;
    player.bowlingRating = old.bowlingRating;
    player.fieldingRating = old.fieldingRating;
    player.highestBattingRating = old.highestBattingRating;
    player.highestBowlingRating = old.highestBowlingRating;
    player.highestFieldingRating = old.highestFieldingRating;
    std::memcpy(player.battingRatingHistory, old.battingRatingHistory,
                sizeof player.battingRatingHistory);
    std::memcpy(player.bowlingRatingHistory, old.bowlingRatingHistory,
                sizeof player.bowlingRatingHistory);
    std::memcpy(player.fieldingRatingHistory, old.fieldingRatingHistory,
                sizeof player.fieldingRatingHistory);
    player.career = old.career;
    EndTextFields(player);
    UpgradePlayerStructure(player, kFileVersion);
}

// Where the bytes of an old record go in this version's record.
struct MovedBytes {
    std::size_t from;
    std::size_t size;
    std::size_t to;
};

constexpr MovedBytes kOldSquadFields[] = {
    {0, 21, 0},       // name
    {21, 9, 21},      // short name
    {630, 2, 930},    // number of players
    {632, 2, 932},    // number of grounds
    {634, 40, 934},   // players 0-19
    {674, 12, 994},   // grounds
    {686, 2, 1006},   // reserved words
    {688, 2, 1008},   //
    {690, 10, 1010},  // results
    {700, 2, 1020},   // reserved word
    {702, 30, 1022},  // the three texts
    {732, 30, 1052},  //
    {782, 30, 1102},  //
    {832, 6, 1152},   // three reserved words
    {838, 120, 1158}, // the first 120 bytes of the league block
    {958, 2, 1318},   // league slot
};

void Move(void* record, const unsigned char* old, const MovedBytes& moved) {
    std::memcpy(static_cast<unsigned char*>(record) + moved.to, old + moved.from, moved.size);
}

void WidenOldSquadRecord(SquadStructure& squad, const unsigned char* old) {
    for (const MovedBytes& moved : kOldSquadFields) {
        Move(&squad, old, moved);
    }
    constexpr std::size_t kOldDisplayNames = 30;
    constexpr std::size_t kDisplayNameBytes = sizeof squad.displayNames[0];
    for (int i = 0; i < kOldSquadPlayers; ++i) {
        std::memcpy(squad.displayNames[i], old + kOldDisplayNames + std::size_t(i) * 30,
                    kOldDisplayNameBytes);
        std::memset(squad.displayNames[i] + kOldDisplayNameBytes, 0,
                    kDisplayNameBytes - kOldDisplayNameBytes);
    }
    EndTextFields(squad);
    UpgradeSquadStructure(squad, kFileVersion);
}

// An old ground whose times and weather were never set plays as a neutral ground.
void FixOldGroundRecord(GroundStructure& old) {
    if (old.timesSet != 0) {
        return;
    }
    std::memset(&old.help, 0, sizeof old.help);
    old.startOfPlay = 1100;
    old.sunset = 2000;
    std::memset(&old.weather, 6, sizeof old.weather);
    old.pitch = 0;
    old.bounce = 0;
    old.timesSet = 1;
}

void WidenOldGroundRecord(GroundStructure& ground, const unsigned char* bytes) {
    GroundStructure old{};
    std::memcpy(&old, bytes, kOldGroundFields);
    FixOldGroundRecord(old);
    std::memcpy(ground.name, old.name, sizeof ground.name);
    ground.help = old.help;
    ground.results = old.results;
    ground.timesSet = old.timesSet;
    ground.startOfPlay = old.startOfPlay;
    ground.sunset = old.sunset;
    ground.weather = old.weather;
    ground.pitch = old.pitch;
    ground.bounce = old.bounce;
    EndTextFields(ground);
    UpgradeGroundStructure(ground, kFileVersion);
}

// Each entry of an old records row, by its place and size there and its place in this version's
// row: its value fields, then the first three words of its holder.
constexpr MovedBytes kOldRecordEntries[] = {
    {0, 10, offsetof(RecordsStructure, highestInnings)},
    {10, 8, offsetof(RecordsStructure, lowestInnings)},
    {18, 12, offsetof(RecordsStructure, highestScore)},
    {30, 38, offsetof(RecordsStructure, mostRunsSeries)},
    {208, 12, offsetof(RecordsStructure, bestBowlingInnings)},
    {220, 12, offsetof(RecordsStructure, bestBowlingTest)},
    {232, 38, offsetof(RecordsStructure, mostWicketsSeries)},
    {270, 12, offsetof(RecordsStructure, mostDismissalsInnings)},
    {282, 12, offsetof(RecordsStructure, mostDismissalsTest)},
    {294, 16, offsetof(RecordsStructure, mostDismissalsSeries)},
    {310, 12, offsetof(RecordsStructure, mostCatchesInnings)},
    {322, 12, offsetof(RecordsStructure, mostCatchesTest)},
    {334, 16, offsetof(RecordsStructure, mostCatchesSeries)},
    {350, 10, offsetof(RecordsStructure, mostPointsTest)},
    {360, 20, offsetof(RecordsStructure, mostPointsSeries)},
};

constexpr std::size_t kOldPartnerships = 68;
constexpr std::size_t kOldPartnershipBytes = 14;

// The entry's values and its holder's first words; the rest of the holder keeps its initial
// values.
void WidenOldEntry(RecordsStructure& row, const unsigned char* old, const MovedBytes& entry) {
    const std::size_t values = entry.size - kOldHolderBytes;
    Move(&row, old, {entry.from, values, entry.to});
    Move(&row, old, {entry.from + values, kOldHolderBytes, entry.to + values});
}

void WidenOldRecordsRow(RecordsStructure& row, const unsigned char* old) {
    for (const MovedBytes& entry : kOldRecordEntries) {
        WidenOldEntry(row, old, entry);
    }
    for (std::size_t wicket = 0; wicket < 10; ++wicket) {
        WidenOldEntry(
            row, old,
            {kOldPartnerships + wicket * kOldPartnershipBytes, kOldPartnershipBytes,
             offsetof(RecordsStructure, partnerships) + wicket * sizeof(PartnershipRecord)});
    }
    UpgradeRecordsStructure(row, kFileVersion);
}

} // namespace

bool LoadNumberDat(const std::filesystem::path& folder, NumberStructure& counts) {
    std::string bytes;
    if (ReadOldFile(folder, kNumberFile, false, bytes) != OldFileRead::Read) {
        return false;
    }
    NumberStructure read = TableCounts;
    if (bytes.size() < kNumberRecordBytes) {
        ShowFileError(kNumberFile);
        return false;
    }
    std::memcpy(&read, bytes.data(), kNumberRecordBytes);
    if (!CountsFitTables(read)) {
        ShowFileError(kNumberFile);
        return false;
    }
    counts = read;
    return true;
}

bool LoadPlayerDat(const std::filesystem::path& folder, OldDataNotes& notes) {
    return LoadOldTable(folder, kPlayerFile, PlayerTable, TableCounts.players,
                        ReallocatePlayerTable, notes, WidenOldPlayerRecord);
}

bool LoadSquadDat(const std::filesystem::path& folder, OldDataNotes& notes) {
    return LoadOldTable(folder, kSquadFile, SquadTable, TableCounts.squads, ReallocateSquadTable,
                        notes, WidenOldSquadRecord);
}

bool LoadGroundDat(const std::filesystem::path& folder, OldDataNotes& notes) {
    return LoadOldTable(folder, kGroundFile, GroundTable, TableCounts.grounds,
                        ReallocateGroundTable, notes, WidenOldGroundRecord);
}

bool LoadRecordDat(const std::filesystem::path& folder, const OldDataNotes& notes) {
    std::string bytes;
    const OldFileRead read = ReadOldFile(folder, kRecordFile, true, bytes);
    if (read == OldFileRead::Failed) {
        return false;
    }
    if (read == OldFileRead::Read) {
        const int rows = int(bytes.size() / kOldRecordsRowBytes);
        if (rows > TableCounts.records && ReallocateRecordsTable(std::int16_t(rows)) == 0) {
            return false;
        }
        const auto* old = reinterpret_cast<const unsigned char*>(bytes.data());
        for (int i = 0; i < rows; ++i) {
            WidenOldRecordsRow(RecordsTable[i], old + std::size_t(i) * kOldRecordsRowBytes);
        }
        TableCounts.records = std::int16_t(rows);
    }
    if (notes.adjusted) {
        platform::ShowMessageBox(
            "One or more databases used with Quillmont was different than expected.  This is "
            "probably due to using a new PLAYER.DAT, SQUAD.DAT or GROUND.DAT file without the "
            "corresponding NUMBER.DAT file.  The databases have been adjusted accordingly but as "
            "a result RECORD.DAT might be invalid\n\nIt is recommended that unless you have got "
            "the new RECORD.DAT file as well that the databases be reset.\n\nThese new databases "
            "will only be saved if you update the data.  Until this happens these messages will "
            "appear every time you start Quillmont.",
            "Quillmont - Message", platform::MessageButtons::Ok,
            platform::MessageIcon::Information);
    }
    return true;
}

bool CheckConvertedSquads() {
    for (int s = 0; s < TableCounts.squads; ++s) {
        const SquadStructure& squad = SquadTable[s];
        if (squad.name[0] == '\0') {
            continue;
        }
        bool fits = squad.playerCount <= kOldSquadPlayers && squad.groundCount <= kSquadGroundSlots;
        for (int i = 0; fits && i < squad.playerCount; ++i) {
            fits = std::uint16_t(squad.players[i]) < std::uint16_t(TableCounts.players);
        }
        for (int i = 0; fits && i < squad.groundCount; ++i) {
            fits = std::uint16_t(squad.grounds[i]) < std::uint16_t(TableCounts.grounds);
        }
        if (!fits) {
            ShowFileError(kSquadFile);
            return false;
        }
    }
    return true;
}
