// Writing the marked players, grounds and squads as a text database.
#include "data/text_database_writer.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "data/atomic_file.h"
#include "data/none.h"
#include "data/state.h"
#include "data/text_database_keywords.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_field.h"

namespace {

// Turns the marked records of the player, ground and squad tables into one text and puts it on
// disk through an AtomicFile. WriteDatabaseText first runs CheckMarkedRecords, then DatabaseText
// numbers the records and appends the three sections to a single string. Numbering comes before
// any writing because squad lines refer to players and grounds by their file ids. The same Writes
// functions choose the records for the check and for the numbering, so what was checked is what
// gets written. The tables and export marks are only read here.
constexpr const char* kFileHeading = ";Quillmont Database v2\n"
                                     "\n"
                                     "; A database has three sections, [Players], [Grounds] and "
                                     "[Squads], which must be\n"
                                     "; present in the order listed.\n"
                                     "; Blank lines are ignored, and lines beginning with ; are "
                                     "comments.\n";

// The field order and units shown here must stay in step with WritePlayer. FieldSkill runs in
// steps of 3 because the table's value is multiplied by 3 on the way out, so a stored 9 appears as
// 27.
constexpr const char* kPlayerComments =
    "; Id:Surname,Initials,BatSkill,BatSR,BatPos,BowlSkill,BowlPos,BowlType,FieldSkill,FieldType\n"
    ";   Id          a number, rising through the section\n"
    ";   Surname     up to 20 characters\n"
    ";   Initials    up to 8 characters; a single blank for none\n"
    ";   BatSkill    1-100\n"
    ";   BatSR       GRAFTER, STROKEPLAYER, AGGRESSIVE, SLOGGER or 10-120 runs per 100 balls\n"
    ";   BatPos      OPENER, SPECIALIST, ALLROUNDER, LATEORDER, TAILENDER or 1-11\n"
    ";   BowlSkill   0-70 (not read for keepers and non-bowlers)\n"
    ";   BowlPos     NEWBALL, MAIN, SUPPORT, OCCASIONAL, VERY_OCCASIONAL, NEVER or UNDEFINED\n"
    ";   BowlType    KEEPER, NONE, OFFSPIN, LEGSPIN, SLOW, MEDIUM, MEDIUMFAST, FASTMEDIUM or "
    "FAST\n"
    ";   FieldSkill  0-27 in steps of 3; for a keeper his keeping skill, 1-50\n"
    ";   FieldType   POOR, NORMAL, SLIP, SPECIALIST or KEEPER\n";

// The names follow the order of the values array in WriteGround, and the limits are those
// ParseGroundLine enforces when the line is read back.
constexpr const char* kGroundComments =
    "; Id:Name,Spin,Medium,Fast,Size,Pitch,Bounce,StartTime,SunSet,WeatherChange,RainLength,\n"
    ";    Raining,BadLight,VeryOvercast,Overcast,Cloudy,PartlyCloudy,Fine,Sunny,VerySunny\n"
    ";   Name               up to 20 characters\n"
    ";   Spin,Medium,Fast   help to each kind of bowling, -5 hinders to 5 helps\n"
    ";   Size               -3 small to 3 large\n"
    ";   Pitch,Bounce       0-4\n"
    ";   StartTime          start of play, 0800-1559 (hhmm)\n"
    ";   SunSet             1600-2330 (hhmm), at least 7 hours after the start\n"
    ";   WeatherChange      how often the weather changes, 1 rarely to 12 often\n"
    ";   RainLength         how long a shower lasts, 1 short to 12 long\n"
    ";   Raining to VerySunny  the weight of each kind of weather, 1-12\n";

// The two id lists vary in length, so the words Players and Grounds stand in the line as fields of
// their own to show where each list begins.
constexpr const char* kSquadComments =
    "; Id:Name,ShortName,Players,<11 to 20 player ids>,Grounds,<6 ground ids>\n"
    ";   Name        up to 20 characters\n"
    ";   ShortName   up to 5 characters, no blanks\n"
    ";   Players     the ids of the squad's players in the [Players] section\n"
    ";   Grounds     the ids of its six home grounds in the [Grounds] section; a ground may "
    "repeat\n";

// Whether a table record is to be written: marked, and in use.
bool IsMarked(const std::vector<std::uint16_t>& marks, int index) {
    // The size test must come first, since it guards the lookup. With three marks, index 3 is
    // simply not marked.
    return std::size_t(index) < marks.size() && !IsNone16(marks[std::size_t(index)]);
}

// An empty text is written as a single blank, so that the field is not skipped.
template <std::size_t N> std::string_view FieldText(const char (&field)[N]) {
    // The result points into the record's own field or at a literal, so it is good only while the
    // record stays unchanged.
    const std::string_view text = TextOfField(field);
    return text.empty() ? std::string_view(" ") : text;
}

// Plain function of an index, so that NumberWritten can take it as a pointer; the index must lie
// inside the table.
bool WritesPlayer(int index) {
    return IsMarked(PlayerExportMarks, index) && !IsUnusedPlayer(PlayerTable[index]);
}

// A ground with an empty name counts as an unused slot, so a mark alone does not get it written.
bool WritesGround(int index) {
    return IsMarked(GroundExportMarks, index) && GroundTable[index].name[0] != '\0';
}

// As for grounds, an empty name means the slot is not in use.
bool WritesSquad(int index) {
    return IsMarked(SquadExportMarks, index) && SquadTable[index].name[0] != '\0';
}

// A text the format cannot hold: a comma would split the field.
bool RefusesName(std::string_view name) {
    // Line ends are refused along with commas because each record is one line, and the format has
    // no way to quote or escape either.
    if (name.find_first_of(",\r\n") == std::string_view::npos) {
        return false;
    }
    // The name is a view with no NUL promised at its end, so its length is passed as the
    // precision, which must be an int.
    ShowDatabaseError("The name %.*s holds a comma or a line end, which a text database cannot "
                      "store.",
                      int(name.size()), name.data());
    return true;
}

// False after a message when a marked record cannot be written.
bool CheckMarkedRecords() {
    // Goes through players, grounds and squads in turn and stops at the first fault, so one failed
    // export shows one message.
    for (int i = 0; i < TableCounts.players; ++i) {
        if (!WritesPlayer(i)) {
            continue;
        }
        const PlayerStructure& player = PlayerTable[i];
        // The empty fallback makes an unknown value come back as an empty text. Bowling role and
        // type need no such test, since they have a keyword to fall back on.
        if (KeywordOfValue(kFieldingTypeKeywords, player.fieldingType, {}).empty()) {
            ShowDatabaseError("%s %s has no defined Fielding Type.",
                              std::string(TextOfField(player.initials)).c_str(),
                              std::string(TextOfField(player.surname)).c_str());
            return false;
        }
        if (RefusesName(TextOfField(player.surname)) || RefusesName(TextOfField(player.initials))) {
            return false;
        }
    }
    for (int i = 0; i < TableCounts.grounds; ++i) {
        if (WritesGround(i) && RefusesName(TextOfField(GroundTable[i].name))) {
            return false;
        }
    }
    for (int i = 0; i < TableCounts.squads; ++i) {
        if (WritesSquad(i) && (RefusesName(TextOfField(SquadTable[i].name)) ||
                               RefusesName(TextOfField(SquadTable[i].shortName)))) {
            return false;
        }
    }
    return true;
}

void Append(std::string& out, std::string_view text) {
    out.append(text);
}

void AppendNumber(std::string& out, int value) {
    out += std::to_string(value);
}

// The id in the file of each table record: each written record of a table takes the next from 0
// in table order, the others none.
struct FileIds {
    // Indexed by table slot, with 65535 for a record that is not written.
    std::vector<std::uint16_t> players;
    std::vector<std::uint16_t> grounds;
    std::vector<std::uint16_t> squads;
};

// Gives ids without gaps. If only slots 1 and 3 of four are written, the result is 65535, 0,
// 65535, 1.
std::vector<std::uint16_t> NumberWritten(int count, bool (*writes)(int)) {
    std::vector<std::uint16_t> ids(std::size_t(count), kNone16);
    std::uint16_t next = 0;
    for (int i = 0; i < count; ++i) {
        if (writes(i)) {
            ids[std::size_t(i)] = next++;
        }
    }
    return ids;
}

FileIds NumberRecords() {
    // All three tables are numbered together, so that WriteSquad can translate its references
    // whatever section is being written.
    return FileIds{NumberWritten(TableCounts.players, WritesPlayer),
                   NumberWritten(TableCounts.grounds, WritesGround),
                   NumberWritten(TableCounts.squads, WritesSquad)};
}

void WritePlayer(std::string& out, int index, std::uint16_t id) {
    const PlayerStructure& player = PlayerTable[index];
    // A keeper's skill is held in bowlingSkill, which changes what two of the later fields are
    // taken from.
    const bool keeper = player.bowlingType == kKeeperBowlingType;
    AppendNumber(out, id);
    out += ':';
    Append(out, FieldText(player.surname));
    out += ',';
    Append(out, FieldText(player.initials));
    out += ',';
    AppendNumber(out, player.battingSkill);
    out += ',';
    // A rate of 0 is written as the first scoring keyword, not as a number, as 0 lies outside the
    // 10-120 the format accepts.
    if (player.scoringRate == 0) {
        Append(out, kScoringRateKeywords[0].text);
    } else {
        AppendNumber(out, player.scoringRate);
    }
    out += ',';
    std::string_view position;
    // A keyword is used only when both position and class agree with it. A player whose position
    // matches but whose class does not gets the bare number. The loop runs on after a match, so
    // the last matching keyword would win.
    for (const BattingPositionKeyword& keyword : kBattingPositionKeywords) {
        if (player.battingPosition == keyword.position &&
            player.battingClass == keyword.battingClass) {
            position = keyword.text;
        }
    }
    if (position.empty()) {
        AppendNumber(out, player.battingPosition);
    } else {
        Append(out, position);
    }
    out += ',';
    // The keeper's skill goes out in the fielding field below, so this place gets 0 to keep the
    // field count right.
    AppendNumber(out, keeper ? 0 : player.bowlingSkill);
    out += ',';
    Append(out, KeywordOfValue(kBowlingRoleKeywords, player.bowlingRole, "UNDEFINED"));
    out += ',';
    Append(out, KeywordOfValue(kBowlingTypeKeywords, player.bowlingType, "NONE"));
    out += ',';
    // For example, a keeper with bowlingSkill 40 writes 40 here, while another player with
    // fieldingSkill 5 writes 15.
    AppendNumber(out, keeper ? player.bowlingSkill : 3 * player.fieldingSkill);
    out += ',';
    // The fallback is not reached in an export, because CheckMarkedRecords has already refused a
    // player with no keyword for this value.
    Append(out, KeywordOfValue(kFieldingTypeKeywords, player.fieldingType, {}));
    out += '\n';
}

void WriteGround(std::string& out, int index, std::uint16_t id) {
    const GroundStructure& ground = GroundTable[index];
    AppendNumber(out, id);
    out += ':';
    Append(out, FieldText(ground.name));
    // The order is that of the file's fields. Only the off spin, medium and fast helps are
    // written; ParseGroundLine works the other kinds of bowling out from these three, so values
    // set apart from that rule do not survive a round trip. Times go out as plain numbers, 0830 as
    // 830.
    const int values[] = {ground.help.offSpin,
                          ground.help.medium,
                          ground.help.fast,
                          ground.help.size,
                          ground.pitch,
                          ground.bounce,
                          ground.startOfPlay,
                          ground.sunset,
                          ground.weather.changeability,
                          ground.weather.showerLength,
                          ground.weather.rain,
                          ground.weather.badLight,
                          ground.weather.veryOvercast,
                          ground.weather.overcast,
                          ground.weather.cloudy,
                          ground.weather.partlyCloudy,
                          ground.weather.fine,
                          ground.weather.sunny,
                          ground.weather.verySunny};
    for (int value : values) {
        out += ',';
        AppendNumber(out, value);
    }
    out += '\n';
}

// Takes the ids of all three tables, since the line holds the squad's own id and those of its
// players and grounds.
void WriteSquad(std::string& out, int index, const FileIds& ids) {
    const SquadStructure& squad = SquadTable[index];
    AppendNumber(out, ids.squads[std::size_t(index)]);
    out += ':';
    Append(out, FieldText(squad.name));
    out += ',';
    Append(out, FieldText(squad.shortName));
    out += ",Players";
    // The count is held to the array's length, so a larger stored count cannot run the loop past
    // the last slot.
    const int players =
        squad.playerCount < kSquadPlayerSlots ? squad.playerCount : kSquadPlayerSlots;
    for (int i = 0; i < players; ++i) {
        // Read as unsigned, a stored -1 becomes 65535 and fails the range test instead of indexing
        // before the table.
        const std::uint16_t player = std::uint16_t(squad.players[i]);
        // A reference to a record that is not written is left out. With players 4 and 7 where 4
        // has file id 0 and 7 has none, the list is just ",0".
        if (player < TableCounts.players && !IsNone16(ids.players[player])) {
            out += ',';
            AppendNumber(out, ids.players[player]);
        }
    }
    out += ",Grounds";
    const int grounds =
        squad.groundCount < kSquadGroundSlots ? squad.groundCount : kSquadGroundSlots;
    for (int i = 0; i < grounds; ++i) {
        const std::uint16_t ground = std::uint16_t(squad.grounds[i]);
        // The range test has to precede the lookup, as for the players. A ground listed twice is
        // written twice.
        if (ground < TableCounts.grounds && !IsNone16(ids.grounds[ground])) {
            out += ',';
            AppendNumber(out, ids.grounds[ground]);
        }
    }
    out += '\n';
}

// Builds the whole file in memory, with the sections in the order the heading demands. A section
// without records still gets its title and comments.
std::string DatabaseText() {
    const FileIds ids = NumberRecords();
    std::string out = kFileHeading;
    out += "[Players]\n\n";
    out += kPlayerComments;
    for (int i = 0; i < TableCounts.players; ++i) {
        if (!IsNone16(ids.players[std::size_t(i)])) {
            WritePlayer(out, i, ids.players[std::size_t(i)]);
        }
    }
    out += "\n[Grounds]\n\n";
    out += kGroundComments;
    for (int i = 0; i < TableCounts.grounds; ++i) {
        if (!IsNone16(ids.grounds[std::size_t(i)])) {
            WriteGround(out, i, ids.grounds[std::size_t(i)]);
        }
    }
    out += "\n[Squads]\n\n";
    out += kSquadComments;
    for (int i = 0; i < TableCounts.squads; ++i) {
        if (!IsNone16(ids.squads[std::size_t(i)])) {
            WriteSquad(out, i, ids);
        }
    }
    return out;
}

} // namespace

// The check and the building of the text are finished before the file is created, so a refused
// name never touches the disk.
int WriteDatabaseText(const std::filesystem::path& path) {
    if (!CheckMarkedRecords()) {
        return 0;
    }
    const std::string text = DatabaseText();
    AtomicFile file(path);
    if (!file.create()) {
        ShowDatabaseError("Unable to create data file.");
        return 0;
    }
    // The commit is tried only after a complete write, so a partly written text is not put in
    // place of the old file.
    if (!file.write(text.data(), text.size()) || !file.commit()) {
        ShowDatabaseError("Unable to write data file.");
        return 0;
    }
    return 1;
}
