// The database file: header, counts, players, squads, grounds and records rows.
#include "data/database_file.h"

#include <cstring>
#include <string>

#include "data/atomic_file.h"
#include "data/file_opening.h"
#include "data/loaded_text.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/message_box.h"

namespace {

// The oldest database version whose records this version can read.
constexpr std::uint32_t kOldestReadableVersion = 20000;
// Offset of the first player record, right after the header and the counts.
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
    // A smaller size is allowed, as ReadTable copies just the stored bytes into the larger slot; a
    // larger one would run over into the next record.
    return stored != 0 && stored <= current;
}

// Refuses versions outside the readable range, newer ones included, and record sizes that do not
// fit. The country size is left out because country records are not in the file.
bool HeaderIsReadable(const DatabaseHeader& header) {
    return header.version >= kOldestReadableVersion && header.version <= kFileVersion &&
           SizeFits(header.playerSize, sizeof(PlayerStructure)) &&
           SizeFits(header.squadSize, sizeof(SquadStructure)) &&
           SizeFits(header.groundSize, sizeof(GroundStructure)) &&
           SizeFits(header.recordsSize, sizeof(RecordsStructure));
}

// The call picks the EndTextFields overload for the record type. It is needed after a raw copy,
// since text from a file may lack its terminating zero.
template <class T> void EndEveryTextField(T* table, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        EndTextFields(table[i]);
    }
}

std::string ReadFailure(const char* block, const char* source) {
    return std::string("Unable to read ") + block + " from " + source + ".";
}

std::string WriteFailure(const char* block, const char* target) {
    return std::string("Unable to write ") + block + " to " + target + ".";
}

// Steps through the file by the stored size but through memory by sizeof(T): with records stored
// in 90 bytes, the third starts 180 bytes after start. The stored size must have passed SizeFits,
// or the copy would overrun the slot.
template <class T>
void ReadTable(T* table, std::size_t count, std::size_t storedSize, const char* start,
               std::uint32_t version, void (*upgrade)(T&, std::uint32_t)) {
    for (std::size_t i = 0; i < count; ++i) {
        std::memcpy(static_cast<void*>(&table[i]), start + i * storedSize, storedSize);
        upgrade(table[i], version);
    }
}

bool SameCounts(const NumberStructure& a, const NumberStructure& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The name and path come from where the file was opened, not from its header; just the flags are
// taken from that. The name is cut to the first 70 characters of the path.
void SetHeaderAfterLoad(const DatabaseHeader& fileHeader, const std::filesystem::path& path) {
    const std::string text = path.string();
    SetTextField(DbHeader.name, std::string_view(text).substr(0, 70));
    SetTextField(DbHeader.path, text);
    TakeDatabaseHeaderFlags(fileHeader);
}

// An empty table counts as written without its pointer being looked at.
template <class T> bool WriteRecords(AtomicFile& file, const T* table, int count) {
    return count == 0 || file.write(table, std::size_t(count) * sizeof(T));
}

// The order is that of the tables in the file, and the index is the same one as in tableStart: 0
// players, 1 squads, 2 grounds, 3 records.
const char* const kTableBlocks[kDatabaseTables] = {"Player Structure", "Squad Structure",
                                                   "Ground Structure", "Records Structure"};

// Whether a squad names only players and grounds that the file holds: no more players or venues
// than it has slots, each player counted, each venue counted or none. A squad without a name is
// an unused slot, which nothing plays.
bool SquadIndicesFit(const SquadStructure& squad, const NumberStructure& counts) {
    if (squad.name[0] == '\0') {
        return true;
    }
    // Checked before the loop below, which would otherwise read past the last player slot.
    if (squad.playerCount > kSquadPlayerSlots || squad.groundCount > kSquadGroundSlots) {
        return false;
    }
    for (int i = 0; i < squad.playerCount; ++i) {
        // The unsigned cast lets one comparison catch both ends: an index of -1 becomes 65535 and
        // fails as too large.
        if (std::uint16_t(squad.players[i]) >= std::uint16_t(counts.players)) {
            return false;
        }
    }
    // Goes through every ground slot, not just the first groundCount, so a slot beyond the count
    // must also be none or a ground in the file.
    for (const std::int16_t ground : squad.grounds) {
        if (!IsNone16(ground) && std::uint16_t(ground) >= std::uint16_t(counts.grounds)) {
            return false;
        }
    }
    return true;
}

// Each squad as it will be read: its stored bytes over a new squad.
bool StoredSquadsFit(const std::string& bytes, const DatabaseImage& image) {
    const std::size_t size = image.header.squadSize;
    for (int i = 0; i < image.counts.squads; ++i) {
        SquadStructure squad;
        // Fields that a shorter stored record does not reach keep the values of a new squad, so
        // the check never reads unset memory.
        InitSquadStructure(squad, i + 1);
        std::memcpy(static_cast<void*>(&squad), bytes.data() + image.tableStart[1] + i * size,
                    size);
        if (!SquadIndicesFit(squad, image.counts)) {
            return false;
        }
    }
    return true;
}

} // namespace

// These four leave a record as it was read. ReadTable calls the matching one for each record
// straight after copying it, with the file's version, so a conversion between versions belongs
// here.
void UpgradePlayerStructure(PlayerStructure&, std::uint32_t) {}
void UpgradeSquadStructure(SquadStructure&, std::uint32_t) {}
void UpgradeGroundStructure(GroundStructure&, std::uint32_t) {}
void UpgradeRecordsStructure(RecordsStructure&, std::uint32_t) {}

// Works on the bytes alone and touches none of the tables in use. Each step relies on the one
// before: the header gives the record sizes, the counts give the number of records, and both give
// the table offsets. After a false return, image may be partly filled and failure holds the
// message.
bool CheckDatabaseImage(const std::string& bytes, const char* source, DatabaseImage& image,
                        std::string& failure) {
    if (bytes.size() < sizeof image.header) {
        failure = ReadFailure("Database Header", source);
        return false;
    }
    std::memcpy(&image.header, bytes.data(), sizeof image.header);
    // The sizes in the header are used for offsets and copies further down, so they have to be
    // accepted first.
    if (!HeaderIsReadable(image.header)) {
        failure = ReadFailure("Database Header", source);
        return false;
    }
    if (bytes.size() < kBlocksStart) {
        failure = ReadFailure("Number Structure", source);
        return false;
    }
    std::memcpy(&image.counts, bytes.data() + sizeof image.header, sizeof image.counts);
    // Must come before the casts to size_t, where a negative count would become enormous.
    if (!CountsFitTables(image.counts)) {
        failure = ReadFailure("Number Structure", source);
        return false;
    }
    const std::size_t counts[kDatabaseTables] = {
        std::size_t(image.counts.players), std::size_t(image.counts.squads),
        std::size_t(image.counts.grounds), std::size_t(image.counts.records)};
    const std::size_t sizes[kDatabaseTables] = {image.header.playerSize, image.header.squadSize,
                                                image.header.groundSize, image.header.recordsSize};
    std::size_t start = kBlocksStart;
    for (int table = 0; table < kDatabaseTables; ++table) {
        image.tableStart[table] = start;
        start += counts[table] * sizes[table];
        // Tested after each table, so the message names the first one that is cut short. With 10
        // players of 100 bytes, the squads start 1000 bytes after kBlocksStart, and a file ending
        // before that fails on the players.
        if (bytes.size() < start) {
            failure = ReadFailure(kTableBlocks[table], source);
            return false;
        }
    }
    // Bytes after the last table are not refused; end tells the caller where they begin.
    image.end = start;
    // Has to follow the loop, which has shown that the whole squad table lies within the bytes.
    if (!StoredSquadsFit(bytes, image)) {
        failure = ReadFailure(kTableBlocks[1], source);
        return false;
    }
    return true;
}

// Expects an image that CheckDatabaseImage filled from these same bytes, as no offset or size is
// checked again. Returns 0, before any record is copied, when the tables cannot be allocated.
int PutDatabaseImage(const std::string& bytes, const DatabaseImage& image) {
    // Tables that already have the right counts are reused and overwritten in place; a null
    // PlayerTable means there are none to reuse.
    if (!SameCounts(image.counts, TableCounts) || PlayerTable == nullptr) {
        if (ReallocateAndInitTables(image.counts) == 0) {
            return 0;
        }
    }
    const DatabaseHeader& header = image.header;
    const char* data = bytes.data();
    ReadTable(PlayerTable, std::size_t(image.counts.players), header.playerSize,
              data + image.tableStart[0], header.version, UpgradePlayerStructure);
    ReadTable(SquadTable, std::size_t(image.counts.squads), header.squadSize,
              data + image.tableStart[1], header.version, UpgradeSquadStructure);
    ReadTable(GroundTable, std::size_t(image.counts.grounds), header.groundSize,
              data + image.tableStart[2], header.version, UpgradeGroundStructure);
    ReadTable(RecordsTable, std::size_t(image.counts.records), header.recordsSize,
              data + image.tableStart[3], header.version, UpgradeRecordsStructure);
    EndEveryTextField(PlayerTable, std::size_t(image.counts.players));
    EndEveryTextField(SquadTable, std::size_t(image.counts.squads));
    EndEveryTextField(GroundTable, std::size_t(image.counts.grounds));
    return 1;
}

// Works on a copy, so the header passed in stays as it is. The sizes must be those of the
// structures in memory, because WriteRecords writes whole records of sizeof(T).
DatabaseHeader CurrentVersionHeader(const DatabaseHeader& header) {
    DatabaseHeader current = header;
    current.version = kFileVersion;
    current.playerSize = sizeof(PlayerStructure);
    current.squadSize = sizeof(SquadStructure);
    current.groundSize = sizeof(GroundStructure);
    current.recordsSize = sizeof(RecordsStructure);
    current.countrySize = sizeof(CountryStructure);
    return current;
}

// Takes only the two flags from the file. Version and sizes become this version's, whatever the
// file had, since the records in memory now have the current layout; name and path are left alone.
void TakeDatabaseHeaderFlags(const DatabaseHeader& fileHeader) {
    const DatabaseHeader current = CurrentVersionHeader(DbHeader);
    DbHeader.version = current.version;
    DbHeader.flagA = fileHeader.flagA;
    DbHeader.flagB = fileHeader.flagB;
    DbHeader.playerSize = current.playerSize;
    DbHeader.squadSize = current.squadSize;
    DbHeader.groundSize = current.groundSize;
    DbHeader.recordsSize = current.recordsSize;
    DbHeader.countrySize = current.countrySize;
}

// Writes the blocks in the order CheckDatabaseImage reads them and stops at the first that fails,
// which the message then names. Creating the file beforehand and committing it afterwards are the
// caller's part.
bool WriteDatabaseImage(AtomicFile& file, const DatabaseHeader& header, const char* target,
                        std::string& failure) {
    const char* block = nullptr;
    if (!file.write(&header, sizeof header)) {
        block = "Database Header";
    } else if (!file.write(&TableCounts, sizeof TableCounts)) {
        block = "Number Structure";
    } else if (!WriteRecords(file, PlayerTable, TableCounts.players)) {
        block = kTableBlocks[0];
    } else if (!WriteRecords(file, SquadTable, TableCounts.squads)) {
        block = kTableBlocks[1];
    } else if (!WriteRecords(file, GroundTable, TableCounts.grounds)) {
        block = kTableBlocks[2];
    } else if (!WriteRecords(file, RecordsTable, TableCounts.records)) {
        block = kTableBlocks[3];
    }
    if (block != nullptr) {
        failure = WriteFailure(block, target);
        return false;
    }
    return true;
}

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
    DatabaseImage image;
    std::string failure;
    // Every check on the contents is over before the tables are touched, so a bad file leaves the
    // database in use as it was.
    if (!CheckDatabaseImage(bytes, "Database", image, failure)) {
        ShowLoadingError(failure.c_str());
        return 0;
    }
    if (PutDatabaseImage(bytes, image) == 0) {
        return 0;
    }
    // Done last, so the header and DatabasePath never name a file whose records were not put in
    // place.
    SetHeaderAfterLoad(image.header, path);
    DatabasePath = path;
    return 1;
}

int SaveDatabase(const std::filesystem::path& path) {
    AtomicFile file(path);
    if (!file.create()) {
        ShowSavingError("Database file could not be created.");
        return 0;
    }
    // The current version and sizes go into a separate header, leaving DbHeader unchanged if the
    // save fails.
    const DatabaseHeader header = CurrentVersionHeader(DbHeader);
    std::string failure;
    if (!WriteDatabaseImage(file, header, "Database", failure)) {
        ShowSavingError(failure.c_str());
        return 0;
    }
    if (!file.commit()) {
        ShowSavingError("Database file could not be created.");
        return 0;
    }
    // Reached only once the new file has replaced the old. The flags passed are DbHeader's own, so
    // just its version and record sizes can change.
    TakeDatabaseHeaderFlags(header);
    return 1;
}
