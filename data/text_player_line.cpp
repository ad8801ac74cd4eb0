// Reading the fields of a player's line in a text database.
#include "data/text_player_line.h"

#include <optional>
#include <string>

#include "data/text_database_fields.h"
#include "data/text_database_keywords.h"
#include "data/text_database_messages.h"
#include "data/text_field.h"

namespace {

// Turns the split fields of one player's line into a PlayerStructure, stopping with a message at
// the first fault. ParseNames runs first: it stores the names, which the later messages print, and
// makes sure that every field in this order is present, so that ParsePlayerLine can index them
// freely. The bowling and fielding types are worked out before the skills, because they decide
// which range a skill must lie in. Most numbers are stored only at the end, but the names and the
// batting position are written on the way, so a refused line leaves the player partly filled.
enum PlayerField {
    kSurname,
    kInitials,
    kBatSkill,
    kBatRate,
    kBatPosition,
    kBowlSkill,
    kBowlRole,
    kBowlType,
    kFieldSkill,
    kFieldType,
    kPlayerFieldCount
};

// A fielder's skill, divided by 3, may not exceed this; a keeper's keeping skill may reach 50.
constexpr int kMaxFielderThird = 9;
constexpr int kMaxKeepingSkill = 50;

// Indexed by PlayerField. The first two entries are null because ParseNames reports missing names
// itself and starts its loop at kBatSkill. Each message takes the initials and then the surname.
const char* const kMissingFieldMessages[kPlayerFieldCount] = {
    nullptr,
    nullptr,
    "%s %s has no defined Batting Skill.",
    "%s %s has no defined Batting Strike Rate.",
    "%s %s has no defined Batting Position.",
    "%s %s has no defined Bowling Skill.",
    "%s %s has no defined Bowling Position.",
    "%s %s has no defined Bowling Type.",
    "%s %s has no defined Fielding Skill.",
    "%s %s has no defined Fielding Type\n(Also Check that Initials are defined correctly)."};

// A keyword gives its table value without a range check; otherwise the field must be a number from
// 10 to 120. The keyword must equal the field exactly here, as this compares with == and not
// through IsKeyword.
std::optional<int> ScoringRate(std::string_view field) {
    for (const TextKeyword& keyword : kScoringRateKeywords) {
        if (field == keyword.text) {
            return keyword.value;
        }
    }
    const std::optional<int> rate = FieldNumber(field);
    if (rate && *rate >= 10 && *rate <= 120) {
        return rate;
    }
    return std::nullopt;
}

// Sets the batting position and class; false when the field is neither a keyword nor 1-11.
bool SetBattingPosition(PlayerStructure& player, std::string_view field) {
    // Keywords carry their own class, so a keyword and a number that give the same position need
    // not give the same class.
    for (const BattingPositionKeyword& keyword : kBattingPositionKeywords) {
        if (IsKeyword(field, keyword.text)) {
            player.battingPosition = std::uint8_t(keyword.position);
            player.battingClass = std::uint8_t(keyword.battingClass);
            return true;
        }
    }
    const std::optional<int> position = FieldNumber(field);
    if (!position || *position < 1 || *position > 11) {
        return false;
    }
    player.battingPosition = std::uint8_t(*position);
    // Positions 1-2 give class 1, 3-6 give 2, 7-9 give 8 and 10-11 give 16. Position 7, for
    // example, fails the first two tests and gets 8.
    player.battingClass = *position <= 2 ? 1 : *position <= 6 ? 2 : *position <= 9 ? 8 : 16;
    return true;
}

// The first entry that matches wins, so the order of a table matters if two of its keywords can
// match one field.
template <class Table> std::optional<int> KeywordValue(const Table& table, std::string_view field) {
    for (const TextKeyword& keyword : table) {
        if (IsKeyword(field, keyword.text)) {
            return keyword.value;
        }
    }
    return std::nullopt;
}

std::optional<int> FieldingType(std::string_view field) {
    std::optional<int> type;
    // The loop does not stop at a match: when a field holds several of the keywords, the last one
    // in the table decides.
    for (const TextKeyword& keyword : kFieldingTypeKeywords) {
        if (HoldsKeyword(field, keyword.text)) {
            type = keyword.value;
        }
    }
    return type;
}

// The names and the count of fields; 0 after a message.
int ParseNames(PlayerStructure& player, const std::vector<std::string_view>& fields, int line) {
    if (fields.empty()) {
        ShowDatabaseError("Invalid Player format in line %d.", line);
        return 0;
    }
    const std::string surname(fields[kSurname]);
    // A text as long as the array is refused as well, which leaves a byte for the terminating
    // zero.
    if (surname.size() >= sizeof player.surname) {
        ShowDatabaseLineError(line, "The surname %s is longer than 20 characters.",
                              surname.c_str());
        return 0;
    }
    // Stored before the initials are looked at, because the messages below print player.surname.
    SetTextField(player.surname, surname);
    if (fields.size() <= kInitials) {
        ShowDatabaseLineError(line, "%s has no defined initials.", player.surname);
        return 0;
    }
    const std::string initials(fields[kInitials].front() == ' ' ? "" : fields[kInitials]);
    if (initials.size() >= sizeof player.initials) {
        ShowDatabaseLineError(line, "The initials %s of %s are longer than 8 characters.",
                              initials.c_str(), player.surname);
        return 0;
    }
    SetTextField(player.initials, initials);
    // Reports the first missing field only. Once the loop ends, every index below
    // kPlayerFieldCount is valid in fields.
    for (int field = kBatSkill; field < kPlayerFieldCount; ++field) {
        if (fields.size() <= std::size_t(field)) {
            ShowDatabaseLineError(line, kMissingFieldMessages[field], player.initials,
                                  player.surname);
            return 0;
        }
    }
    return 1;
}

} // namespace

int ParsePlayerLine(PlayerStructure& player, const std::vector<std::string_view>& fields,
                    int line) {
    if (ParseNames(player, fields, line) == 0) {
        return 0;
    }
    // These point into the player itself, so they show the names as ParseNames stored them.
    const char* initials = player.initials;
    const char* surname = player.surname;

    const std::optional<int> battingSkill = FieldNumber(fields[kBatSkill]);
    if (!battingSkill || *battingSkill < 1 || *battingSkill > 100) {
        ShowDatabaseLineError(line, "%s %s has invalid batting skill.  Must be in range 1-100.",
                              initials, surname);
        return 0;
    }
    const std::optional<int> scoringRate = ScoringRate(fields[kBatRate]);
    if (!scoringRate) {
        ShowDatabaseLineError(
            line,
            "%s %s has invalid batting aggression.  Must be in range 10-120 runs per 100 balls",
            initials, surname);
        return 0;
    }
    if (!SetBattingPosition(player, fields[kBatPosition])) {
        ShowDatabaseLineError(line, "%s %s has no defined batting position.", initials, surname);
        return 0;
    }
    const std::optional<int> bowlingType = KeywordValue(kBowlingTypeKeywords, fields[kBowlType]);
    if (!bowlingType) {
        ShowDatabaseLineError(line, "%s %s has no defined bowling style.", initials, surname);
        return 0;
    }
    const std::optional<int> fieldingType = FieldingType(fields[kFieldType]);
    // An empty fieldingType compares unequal to the keeper's value, so an unknown type passes this
    // test and is caught by the next one.
    if (fieldingType == kKeeperFieldingType && *bowlingType != kKeeperBowlingType) {
        ShowDatabaseLineError(line, "%s %s has a bowling style and is also a keeper.", initials,
                              surname);
        return 0;
    }
    const std::optional<int> fieldingSkill = FieldNumber(fields[kFieldSkill]);
    // From here on both optionals hold a value and the skill is not negative.
    if (!fieldingType || !fieldingSkill || *fieldingSkill < 0) {
        ShowDatabaseLineError(line, "%s %s has no defined fielding style or skill.", initials,
                              surname);
        return 0;
    }
    const bool fieldsAsKeeper = *fieldingType == kKeeperFieldingType;
    // Keepers are left out because their skill has a limit of its own, checked next.
    if (*fieldingSkill / 3 > kMaxFielderThird && !fieldsAsKeeper) {
        ShowDatabaseLineError(line, "%s %s has fielding skill > 27 and is not a keeper.", initials,
                              surname);
        return 0;
    }
    if (fieldsAsKeeper && (*fieldingSkill < 1 || *fieldingSkill > kMaxKeepingSkill)) {
        ShowDatabaseLineError(line, "%s %s has invalid keeping skill.  Must be in range 1-50.",
                              initials, surname);
        return 0;
    }
    // Only a real bowling type needs a valid bowling skill. For a keeper or a player who does not
    // bowl the field may hold anything.
    const bool bowls = *bowlingType != kKeeperBowlingType && *bowlingType != kNoBowlingType;
    std::optional<int> bowlingSkill = FieldNumber(fields[kBowlSkill]);
    if (bowls && (!bowlingSkill || *bowlingSkill < 0 || *bowlingSkill > 70)) {
        ShowDatabaseLineError(line, "%s %s has invalid bowling skill.  Must be in range 0-70.",
                              initials, surname);
        return 0;
    }
    if (*bowlingType == kKeeperBowlingType) {
        // The keeping skill is kept as it stands, so that every skill the editor allows comes
        // back from a written file as it went out.
        bowlingSkill = *fieldingSkill;
    } else if (!bowlingSkill || *bowlingSkill < 0 || *bowlingSkill > 255) {
        // Reached without an error only by players who do not bowl. A value that fits a byte is
        // kept, so 90 stays 90, while 300 or a text becomes 0.
        bowlingSkill = 0;
    }

    player.battingSkill = std::uint8_t(*battingSkill);
    player.scoringRate = std::uint8_t(*scoringRate);
    // An unknown role is not an error, unlike an unknown bowling type; it is stored as undefined.
    player.bowlingRole = std::uint8_t(
        KeywordValue(kBowlingRoleKeywords, fields[kBowlRole]).value_or(kUndefinedBowlingRole));
    player.bowlingType = std::int8_t(*bowlingType);
    player.bowlingSkill = std::uint8_t(*bowlingSkill);
    player.fieldingType = std::uint8_t(*fieldingType);
    // The division drops the remainder: a keeper's 50 is stored as 16 here, and the full 50 is in
    // bowlingSkill.
    player.fieldingSkill = std::uint8_t(*fieldingSkill / 3);
    return 1;
}
