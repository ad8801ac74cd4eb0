// The database file: header, counts, players, squads, grounds and records rows.
#include "data/database_file.h"

#include <cstring>
#include <string>

#include "data/atomic_file.h"
#include "data/file_opening.h"
#include "data/loaded_text.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/message_box.h"

namespace {

// The oldest database version whose records this version can read.
constexpr std::uint32_t kOldestReadableVersion = 20000;
constexpr std::size_t kBlocksStart = sizeof(DatabaseHeader) + sizeof(NumberStructure);

void ShowLoadingError(const char* text) {
    platform::ShowMessageBox(text, "Loading Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

void ShowSavingError(const char* text) {
    platform::ShowMessageBox(text, "Saving Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

// A stored record size must be one this version can hold in a slot of its own size.
bool SizeFits(std::uint16_t stored, std::size_t current) {
    return stored != 0 && stored <= current;
}

bool HeaderIsReadable(const DatabaseHeader& header) {
    return header.version >= kOldestReadableVersion && header.version <= kFileVersion &&
           SizeFits(header.playerSize, sizeof(PlayerStructure)) &&
           SizeFits(header.squadSize, sizeof(SquadStructure)) &&
           SizeFits(header.groundSize, sizeof(GroundStructure)) &&
           SizeFits(header.recordsSize, sizeof(RecordsStructure));
}

// One kind of record in the file: how many, how large, where they begin.
struct Block {
    std::size_t count;
    std::size_t storedSize;
    std::size_t start;
    const char* readError;
};

// The largest file the format holds: every table at its largest count.
constexpr std::size_t kMaxDatabaseBytes = kBlocksStart +
                                          std::size_t(kMaxPlayerCount) * sizeof(PlayerStructure) +
                                          std::size_t(kMaxSquadCount) * sizeof(SquadStructure) +
                                          std::size_t(kMaxGroundCount) * sizeof(GroundStructure) +
                                          std::size_t(kMaxRecordsCount) * sizeof(RecordsStructure);

template <class T>
void ReadBlock(T* table, const Block& block, const std::string& bytes, std::uint32_t version,
               void (*upgrade)(T&, std::uint32_t)) {
    for (std::size_t i = 0; i < block.count; ++i) {
        std::memcpy(static_cast<void*>(&table[i]),
                    bytes.data() + block.start + i * block.storedSize, block.storedSize);
        upgrade(table[i], version);
    }
}

bool SameCounts(const NumberStructure& a, const NumberStructure& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void SetHeaderAfterLoad(const DatabaseHeader& fileHeader, const std::filesystem::path& path) {
    const std::string text = path.string();
    DbHeader.version = kFileVersion;
    SetTextField(DbHeader.name, std::string_view(text).substr(0, 70));
    SetTextField(DbHeader.path, text);
    DbHeader.flagA = fileHeader.flagA;
    DbHeader.flagB = fileHeader.flagB;
    DbHeader.playerSize = sizeof(PlayerStructure);
    DbHeader.squadSize = sizeof(SquadStructure);
    DbHeader.groundSize = sizeof(GroundStructure);
    DbHeader.recordsSize = sizeof(RecordsStructure);
    DbHeader.countrySize = sizeof(CountryStructure);
}

template <class T> void EndEveryTextField(T* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        EndTextFields(table[i]);
    }
}

template <class T> bool WriteRecords(AtomicFile& file, const T* table, int count) {
    return count == 0 || file.write(table, std::size_t(count) * sizeof(T));
}

} // namespace

void UpgradePlayerStructure(PlayerStructure&, std::uint32_t) {}
void UpgradeSquadStructure(SquadStructure&, std::uint32_t) {}
void UpgradeGroundStructure(GroundStructure&, std::uint32_t) {}
void UpgradeRecordsStructure(RecordsStructure&, std::uint32_t) {}

int LoadDatabase(const std::filesystem::path& path) {
    std::string bytes;
    const LoadOpening opening = ReadFileForLoading(path, kMaxDatabaseBytes, bytes);
    if (opening == LoadOpening::Missing) {
        ShowLoadingError("Database not found.");
        return 0;
    }
    if (opening == LoadOpening::Refused) {
        ShowLoadingError("Unable to read Database Header from Database.");
        return 0;
    }
    DatabaseHeader header;
    NumberStructure counts;
    if (bytes.size() < sizeof header) {
        ShowLoadingError("Unable to read Database Header from Database.");
        return 0;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    if (!HeaderIsReadable(header)) {
        ShowLoadingError("Unable to read Database Header from Database.");
        return 0;
    }
    if (bytes.size() < kBlocksStart) {
        ShowLoadingError("Unable to read Number Structure from Database.");
        return 0;
    }
    std::memcpy(&counts, bytes.data() + sizeof header, sizeof counts);
    if (!CountsFitTables(counts)) {
        ShowLoadingError("Unable to read Number Structure from Database.");
        return 0;
    }

    Block blocks[4] = {
        {std::size_t(counts.players), header.playerSize, 0,
         "Unable to read Player Structure from Database."},
        {std::size_t(counts.squads), header.squadSize, 0,
         "Unable to read Squad Structure from Database."},
        {std::size_t(counts.grounds), header.groundSize, 0,
         "Unable to read Ground Structure from Database."},
        {std::size_t(counts.records), header.recordsSize, 0,
         "Unable to read Records Structure from Database."},
    };
    std::size_t start = kBlocksStart;
    for (Block& block : blocks) {
        block.start = start;
        start += block.count * block.storedSize;
        if (bytes.size() < start) {
            ShowLoadingError(block.readError);
            return 0;
        }
    }

    if (!SameCounts(counts, TableCounts) || PlayerTable == nullptr) {
        if (ReallocateAndInitTables(counts) == 0) {
            return 0;
        }
    }
    ReadBlock(PlayerTable, blocks[0], bytes, header.version, UpgradePlayerStructure);
    ReadBlock(SquadTable, blocks[1], bytes, header.version, UpgradeSquadStructure);
    ReadBlock(GroundTable, blocks[2], bytes, header.version, UpgradeGroundStructure);
    ReadBlock(RecordsTable, blocks[3], bytes, header.version, UpgradeRecordsStructure);
    EndEveryTextField(PlayerTable, blocks[0].count);
    EndEveryTextField(SquadTable, blocks[1].count);
    EndEveryTextField(GroundTable, blocks[2].count);
    SetHeaderAfterLoad(header, path);
    DatabasePath = path;
    return 1;
}

int SaveDatabase(const std::filesystem::path& path) {
    AtomicFile file(path);
    if (!file.create()) {
        ShowSavingError("Database file could not be created.");
        return 0;
    }
    DatabaseHeader header = DbHeader;
    header.version = kFileVersion;
    header.playerSize = sizeof(PlayerStructure);
    header.squadSize = sizeof(SquadStructure);
    header.groundSize = sizeof(GroundStructure);
    header.recordsSize = sizeof(RecordsStructure);
    header.countrySize = sizeof(CountryStructure);
    const char* failure = nullptr;
    if (!file.write(&header, sizeof header)) {
        failure = "Unable to write Database Header to Database.";
    } else if (!file.write(&TableCounts, sizeof TableCounts)) {
        failure = "Unable to write Number Structure to Database.";
    } else if (!WriteRecords(file, PlayerTable, TableCounts.players)) {
        failure = "Unable to write Player Structure to Database.";
    } else if (!WriteRecords(file, SquadTable, TableCounts.squads)) {
        failure = "Unable to write Squad Structure to Database.";
    } else if (!WriteRecords(file, GroundTable, TableCounts.grounds)) {
        failure = "Unable to write Ground Structure to Database.";
    } else if (!WriteRecords(file, RecordsTable, TableCounts.records)) {
        failure = "Unable to write Records Structure to Database.";
    } else if (!file.commit()) {
        failure = "Database file could not be created.";
    }
    if (failure != nullptr) {
        ShowSavingError(failure);
        return 0;
    }
    DbHeader.playerSize = header.playerSize;
    DbHeader.squadSize = header.squadSize;
    DbHeader.groundSize = header.groundSize;
    DbHeader.recordsSize = header.recordsSize;
    DbHeader.countrySize = header.countrySize;
    DbHeader.version = kFileVersion;
    return 1;
}
