// Reading the fields of a squad's line in a text database.
#include "data/text_squad_line.h"

#include <algorithm>
#include <optional>
#include <string>

#include "data/none.h"
#include "data/state.h"
#include "data/text_database_fields.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"

namespace {

// Reads a squad's line of the form name, short name, "Players", player ids, "Grounds", ground ids.
// The three steps run in that order, each picking up where the one before stopped: ParsePlayers
// hands ParseGrounds the index of the "Grounds" field. Ids are checked against ImportMap, so the
// file's players and grounds must have been mapped before a squad that uses them is parsed. The
// squad keeps the file's ids, and its counts are set only when a list is complete.
constexpr int kMinSquadPlayers = 11;
constexpr int kMaxSquadPlayers = 20;

bool IsDefined(const ImportTableMap& map, int id) {
    // A negative id becomes a huge std::size_t and fails the size test, so the map is not read
    // outside its bounds.
    return std::size_t(id) < map.slotOfId.size() && !IsNone16(map.slotOfId[std::size_t(id)]);
}

// The names; 0 after a message.
int ParseNames(SquadStructure& squad, const std::vector<std::string_view>& fields, int line) {
    if (fields.empty()) {
        ShowDatabaseError("Invalid Squad format in line %d.", line);
        return 0;
    }
    const std::string name(fields[0]);
    // The name must be shorter than the array, so that the terminating zero still fits. The same
    // holds for the short name.
    if (name.size() >= sizeof squad.name) {
        ShowDatabaseLineError(line, "The squad name %s is longer than 20 characters.",
                              name.c_str());
        return 0;
    }
    // Stored at once, since the messages that follow name the squad by it.
    SetTextField(squad.name, name);
    if (fields.size() < 2) {
        ShowDatabaseLineError(line, "%s has no defined short name.", squad.name);
        return 0;
    }
    const std::string shortName(fields[1]);
    if (shortName.size() >= sizeof squad.shortName) {
        ShowDatabaseLineError(line, "The short name %s of %s is longer than 8 characters.",
                              shortName.c_str(), squad.name);
        return 0;
    }
    SetTextField(squad.shortName, shortName);
    if (fields.size() < 3 || !IsKeyword(fields[2], "Players")) {
        ShowDatabaseLineError(line, "%s has invalid Player format.", squad.name);
        return 0;
    }
    return 1;
}

// The player ids from the field after "Players" up to "Grounds"; the index of the "Grounds"
// field, or none after a message.
std::optional<std::size_t> ParsePlayers(SquadStructure& squad,
                                        const std::vector<std::string_view>& fields, int line) {
    int count = 0;
    std::size_t field = 3;
    for (;; ++field) {
        // Reached when the line ends without a "Grounds" field, however many players were read.
        if (field >= fields.size()) {
            ShowDatabaseLineError(line, "%s has only %d players in it.", squad.name, count);
            return std::nullopt;
        }
        // Tested before the limit below, so a squad of exactly 20 players followed by "Grounds" is
        // accepted.
        if (IsKeyword(fields[field], "Grounds")) {
            break;
        }
        // Keeps the store below inside the 20 entries allowed. It comes before the number is read,
        // so after 20 players any field other than "Grounds" ends the line with this message, even
        // one that is not a number.
        if (count == kMaxSquadPlayers) {
            ShowDatabaseLineError(
                line, "%s has invalid Ground format.  Are too many players listed?", squad.name);
            return std::nullopt;
        }
        const std::optional<int> id = FieldNumber(fields[field]);
        // A field that is not a number is skipped and not counted.
        if (!id) {
            continue;
        }
        if (*id < 0 || *id >= kPlayerIdLimit) {
            ShowDatabaseLineError(line, "%s has out of range Player Id of %d.", squad.name, *id);
            return std::nullopt;
        }
        if (!IsDefined(ImportMap.players, *id)) {
            ShowDatabaseLineError(line, "%s includes undefined Player Id of %d.", squad.name, *id);
            return std::nullopt;
        }
        // Only the first count entries are searched, because those beyond them have not been set
        // by this line.
        if (std::find(squad.players, squad.players + count, std::int16_t(*id)) !=
            squad.players + count) {
            ShowDatabaseLineError(line, "%s has Player Id %d included more than once.", squad.name,
                                  *id);
            return std::nullopt;
        }
        // The id is stored as the file gives it. SameSquadMembers looks it up in the player map
        // when it needs the slot.
        squad.players[count++] = std::int16_t(*id);
    }
    if (count < kMinSquadPlayers) {
        ShowDatabaseLineError(line, "%s has only %d players in it.", squad.name, count);
        return std::nullopt;
    }
    squad.playerCount = std::uint16_t(count);
    return field;
}

// The six ground ids after "Grounds"; 0 after a message.
int ParseGrounds(SquadStructure& squad, const std::vector<std::string_view>& fields,
                 std::size_t field, int line) {
    int count = 0;
    // The index passed in is that of "Grounds" itself, so the loop first steps past it.
    for (++field; field < fields.size(); ++field) {
        const std::optional<int> id = FieldNumber(fields[field]);
        if (!id) {
            continue;
        }
        // Comes after the test for a number, so text after the last ground is ignored and only a
        // further number is refused. Unlike players, the same ground may be listed more than once.
        if (count == kSquadGroundSlots) {
            ShowDatabaseLineError(line, "%s has more than %d Grounds defined.", squad.name,
                                  kSquadGroundSlots);
            return 0;
        }
        if (*id < 0 || *id >= kGroundIdLimit) {
            ShowDatabaseLineError(line, "%s has out of range Ground Id of %d.", squad.name, *id);
            return 0;
        }
        if (!IsDefined(ImportMap.grounds, *id)) {
            ShowDatabaseLineError(line, "%s includes undefined Ground Id of %d.", squad.name, *id);
            return 0;
        }
        squad.grounds[count++] = std::int16_t(*id);
    }
    if (count < kSquadGroundSlots) {
        ShowDatabaseLineError(line, "%s has only %d Grounds defined.", squad.name, count);
        return 0;
    }
    squad.groundCount = std::uint16_t(count);
    return 1;
}

} // namespace

// Returns 1 only if all three steps succeed. After a 0 the squad may hold names and ids from the
// part already read, so its contents should not be used.
int ParseSquadLine(SquadStructure& squad, const std::vector<std::string_view>& fields, int line) {
    if (ParseNames(squad, fields, line) == 0) {
        return 0;
    }
    const std::optional<std::size_t> groundsField = ParsePlayers(squad, fields, line);
    return groundsField ? ParseGrounds(squad, fields, *groundsField, line) : 0;
}
