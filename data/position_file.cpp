// The saved position: the database and everything in play in one file beside the database.
#include "data/position_file.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "data/atomic_file.h"
#include "data/database_file.h"
#include "data/file_opening.h"
#include "data/folders.h"
#include "data/loaded_records.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/message_box.h"

namespace {

constexpr std::uint32_t kOldestReadableVersion = 20000;
constexpr const char* kSavedData = "Saved Data";

// Every block a position can hold behind its database part, the largest grid included.
constexpr std::size_t kLargestBlocks =
    4 * sizeof(FileHeader) + sizeof(SeriesStructure) + sizeof(CurrentStructure) +
    sizeof(ToolbarStructure) * kToolbarButtonCount + sizeof(LeagueStructure) +
    sizeof(SeriesStructure) * kMaxLeagueSquads * kMaxLeagueSquads;

void ShowLoadingError(const std::string& text) {
    platform::ShowMessageBox(text, "Loading Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

void ShowSavingError(const std::string& text) {
    platform::ShowMessageBox(text, "Saving Error", platform::MessageButtons::Ok,
                             platform::MessageIcon::Error);
}

std::string ReadFailure(const std::string& block) {
    return "Unable to read " + block + " from Saved Data.";
}

std::string WriteFailure(const std::string& block) {
    return "Unable to write " + block + " to Saved Data.";
}

std::string HeaderBlock(const char* block) {
    return std::string("File Header (") + block + ")";
}

// The header of the database part as a position writes it: the name cut to 70 characters, the
// flags, this version's number and record sizes, nothing else.
DatabaseHeader PositionHeader() {
    DatabaseHeader header;
    std::memset(&header, 0, sizeof header);
    SetTextField(header.name, TextOfField(DbHeader.name).substr(0, 70));
    header.flagA = DbHeader.flagA;
    header.flagB = DbHeader.flagB;
    return CurrentVersionHeader(header);
}

bool WriteWithHeader(AtomicFile& file, const void* record, std::size_t size, const char* block,
                     std::string& failure) {
    const FileHeader header{kFileVersion, std::uint32_t(size)};
    if (!file.write(&header, sizeof header)) {
        failure = WriteFailure(HeaderBlock(block));
        return false;
    }
    if (!file.write(record, size)) {
        failure = WriteFailure(block);
        return false;
    }
    return true;
}

bool WriteGrid(AtomicFile& file, std::string& failure) {
    const char* block = "League Series Structure";
    const int squads = CurrentLeague.squadCount;
    const FileHeader header{kFileVersion, std::uint32_t(sizeof(SeriesStructure))};
    if (!file.write(&header, sizeof header)) {
        failure = WriteFailure(HeaderBlock(block));
        return false;
    }
    if (squads < 0 || squads > kMaxLeagueSquads || (squads > 0 && LeagueSeriesGrid == nullptr)) {
        failure = WriteFailure(block);
        return false;
    }
    for (int home = 0; home < squads; ++home) {
        for (int away = 0; away < squads; ++away) {
            if (!file.write(&LeagueSeriesGrid[LeagueGridIndex(home, away)],
                            sizeof(SeriesStructure))) {
                failure = WriteFailure(block);
                return false;
            }
        }
    }
    return true;
}

bool WriteToolbar(AtomicFile& file, std::string& failure) {
    if (!file.write(ToolbarButtons.buttons, sizeof ToolbarButtons.buttons)) {
        failure = WriteFailure("Toolbar Structure");
        return false;
    }
    return true;
}

bool WritePosition(AtomicFile& file, std::string& failure) {
    return WriteDatabaseImage(file, PositionHeader(), kSavedData, failure) &&
           WriteWithHeader(file, &CurrentSeries, sizeof CurrentSeries, "Series Structure",
                           failure) &&
           WriteWithHeader(file, &Current, sizeof Current, "Current Structure", failure) &&
           WriteToolbar(file, failure) &&
           WriteWithHeader(file, &CurrentLeague, sizeof CurrentLeague, "League Structure",
                           failure) &&
           WriteGrid(file, failure);
}

// Reads the blocks after the database part in file order, each checked before the next.
class BlockReader {
  public:
    BlockReader(const std::string& bytes, std::size_t start) : bytes_(bytes), cursor_(start) {}

    // Reads a block's FileHeader; its version must be one this version can read and its size fit
    // a record of the size given.
    bool readHeader(FileHeader& header, std::size_t recordSize) {
        if (!take(&header, sizeof header)) {
            return false;
        }
        return header.version >= kOldestReadableVersion && header.version <= kFileVersion &&
               header.size != 0 && header.size <= recordSize;
    }

    // Reads the first size bytes of a record; the rest of it stays as it was.
    template <class T> bool readRecord(T& record, std::size_t size) { return take(&record, size); }

    // The next size bytes, which the reader passes; null when the file has fewer.
    const char* takeBytes(std::size_t size) {
        if (bytes_.size() - cursor_ < size) {
            return nullptr;
        }
        const char* start = bytes_.data() + cursor_;
        cursor_ += size;
        return start;
    }

    bool atEnd() const { return cursor_ == bytes_.size(); }

  private:
    bool take(void* destination, std::size_t size) {
        const char* start = takeBytes(size);
        if (start != nullptr) {
            std::memcpy(destination, start, size);
        }
        return start != nullptr;
    }

    const std::string& bytes_;
    std::size_t cursor_;
};

// What a position holds behind its database part, read and checked before anything is put in
// place.
struct PositionBlocks {
    std::unique_ptr<SeriesStructure> series = std::make_unique<SeriesStructure>(CurrentSeries);
    std::unique_ptr<CurrentStructure> current = std::make_unique<CurrentStructure>(Current);
    std::unique_ptr<LeagueStructure> league = std::make_unique<LeagueStructure>(CurrentLeague);
    ToolbarStructure toolbar[kToolbarButtonCount];
    std::vector<SeriesStructure> grid;
    std::uint32_t currentVersion = kFileVersion;
};

// Reads a block behind its FileHeader into a record, runs the record's version hook when it has
// one and checks the record; false with the message of what failed.
template <class T>
bool ReadCheckedBlock(BlockReader& reader, T& record, const char* block,
                      void (*upgrade)(T&, std::uint32_t), bool (*prepare)(T&),
                      std::uint32_t& version, std::string& failure) {
    FileHeader header;
    if (!reader.readHeader(header, sizeof(T))) {
        failure = ReadFailure(HeaderBlock(block));
        return false;
    }
    if (!reader.readRecord(record, header.size)) {
        failure = ReadFailure(block);
        return false;
    }
    version = header.version;
    if (upgrade != nullptr) {
        upgrade(record, version);
    }
    if (!prepare(record)) {
        failure = ReadFailure(block);
        return false;
    }
    return true;
}

// The toolbar's states; its icons and commands are the program's own.
bool ReadToolbarBlock(BlockReader& reader, PositionBlocks& blocks, std::string& failure) {
    if (!reader.readRecord(blocks.toolbar, sizeof blocks.toolbar)) {
        failure = ReadFailure("Toolbar Structure");
        return false;
    }
    for (const ToolbarStructure& button : blocks.toolbar) {
        if (button.state > kButtonHot) {
            failure = ReadFailure("Toolbar Structure");
            return false;
        }
    }
    return true;
}

// The league's N x N cells of the grid, home slot by home slot, each behind the one header.
bool ReadGridBlock(BlockReader& reader, PositionBlocks& blocks, std::string& failure) {
    const char* block = "League Series Structure";
    FileHeader header;
    if (!reader.readHeader(header, sizeof(SeriesStructure))) {
        failure = ReadFailure(HeaderBlock(block));
        return false;
    }
    const int squads = blocks.league->squadCount;
    const std::size_t cells = std::size_t(squads) * std::size_t(squads);
    const char* stored = reader.takeBytes(cells * header.size);
    if (stored == nullptr ||
        !ReadLoadedGrid(stored, header.size, squads, header.version, blocks.grid)) {
        failure = ReadFailure(block);
        return false;
    }
    if (!reader.atEnd()) {
        failure = ReadFailure(block);
        return false;
    }
    return true;
}

// The state of play is brought up to date once the series and league read with it are known.
bool ReadPositionBlocks(BlockReader& reader, PositionBlocks& blocks, std::string& failure) {
    std::uint32_t version = 0;
    return ReadCheckedBlock(reader, *blocks.series, "Series Structure", UpgradeSeriesStructure,
                            PrepareLoadedSeries, version, failure) &&
           ReadCheckedBlock<CurrentStructure>(reader, *blocks.current, "Current Structure", nullptr,
                                              PrepareLoadedStateOfPlay, blocks.currentVersion,
                                              failure) &&
           ReadToolbarBlock(reader, blocks, failure) &&
           ReadCheckedBlock(reader, *blocks.league, "League Structure", UpgradeLeagueStructure,
                            PrepareLoadedLeague, version, failure) &&
           ReadGridBlock(reader, blocks, failure);
}

// A series under way plays on with squads of the position's database; a side without a squad
// (a play-by-mail league before its first fixture) waits for the next fixture's.
bool SeriesSquadsFit(const SeriesStructure& series, const NumberStructure& counts) {
    return !IsSeriesUnderWay(series) ||
           std::all_of(
               std::begin(series.squad), std::end(series.squad), [&counts](std::int16_t squad) {
                   return IsNone16(squad) || std::uint16_t(squad) < std::uint16_t(counts.squads);
               });
}

void PutBlocksInPlace(const PositionBlocks& blocks) {
    CurrentSeries = *blocks.series;
    Current = *blocks.current;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        ToolbarButtons.buttons[i].state = blocks.toolbar[i].state;
    }
    ToolbarButtons.hotButton = kNoHotButton;
    ToolbarButtons.previousHotButton = kNone16;
    CurrentLeague = *blocks.league;
    PutLoadedGrid(blocks.grid, CurrentLeague.squadCount);
    CurrentTest = nullptr;
    CurrentInnings = nullptr;
}

} // namespace

int SaveCurrentPosition(int confirm) {
    std::filesystem::path path;
    GetSavedPositionPath(&path);
    AtomicFile file(path);
    if (!file.create()) {
        ShowSavingError("Unable to create Saved Data file.");
        return 0;
    }
    std::string failure;
    if (!WritePosition(file, failure)) {
        ShowSavingError(failure);
        return 0;
    }
    if (!file.commit()) {
        ShowSavingError("Unable to create Saved Data file.");
        return 0;
    }
    if (confirm == 1) {
        platform::ShowMessageBox("Current data position successfully saved.",
                                 "Quillmont - Message");
    }
    return 1;
}

int LoadSavedPosition() {
    std::filesystem::path path;
    GetSavedPositionPath(&path);
    std::string bytes;
    const LoadOpening opening = ReadFileForLoading(path, kMaxDatabaseBytes + kLargestBlocks, bytes);
    if (opening == LoadOpening::Missing) {
        ShowLoadingError("Saved Position not found.");
        return 0;
    }
    if (opening != LoadOpening::Opened) {
        ShowLoadingError("Database not found.");
        return 0;
    }
    DatabaseImage image;
    std::string failure;
    if (!CheckDatabaseImage(bytes, kSavedData, image, failure)) {
        ShowLoadingError(failure);
        return 0;
    }
    BlockReader reader(bytes, image.end);
    PositionBlocks blocks;
    if (!ReadPositionBlocks(reader, blocks, failure)) {
        ShowLoadingError(failure);
        return 0;
    }
    if (!SeriesSquadsFit(*blocks.series, image.counts)) {
        ShowLoadingError(ReadFailure("Series Structure"));
        return 0;
    }
    UpgradeCurrentStructure(*blocks.current, blocks.currentVersion, *blocks.series, *blocks.league);
    if (PutDatabaseImage(bytes, image) == 0) {
        return 0;
    }
    PutBlocksInPlace(blocks);
    TakeDatabaseHeaderFlags(image.header);
    return 1;
}
