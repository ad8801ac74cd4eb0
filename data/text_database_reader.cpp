// Reading a text database with the current import pass.
#include "data/text_database_reader.h"

#include <string>
#include <vector>

#include "data/state.h"
#include "data/text_database_fields.h"
#include "data/text_database_messages.h"
#include "data/text_database_modes.h"
#include "data/text_ground_line.h"
#include "data/text_import_apply.h"
#include "data/text_import_mapping.h"
#include "data/text_player_line.h"
#include "data/text_squad_line.h"

namespace {

// Walks a text database line by line and hands each record to the current import pass. TextReader
// remembers the section and the last id, because sections must come in the order of this enum and
// ids must rise within each. A record is parsed into a local structure first, then mapped when
// ImportPass is 1 and applied otherwise. The first step to return 0 ends the reading and becomes
// the result, and records handled before it are not undone here.
enum Section { kBeforeSections, kPlayers, kGrounds, kSquads };

// Indexed by Section, as is kIdLimits. The null entry is never compared, since readSection looks
// up the section after the current one.
constexpr const char* kSectionNames[] = {nullptr, "[Players]", "[Grounds]", "[Squads]"};
// Exclusive limits: with 60 spare player slots the player limit is 32707, so 32706 is the highest
// id accepted.
constexpr int kIdLimits[] = {0, kPlayerIdLimit, kGroundIdLimit, kSquadIdLimit};
// Keeps std::stoi within int range; a longer run of digits could make it throw.
constexpr int kMaxIdDigits = 9;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The line without its line end and trailing blanks.
std::string_view Trimmed(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

int ReadPlayer(const std::vector<std::string_view>& fields, int id, int line) {
    PlayerStructure player{};
    InitPlayerStructure(player, id);
    if (ParsePlayerLine(player, fields, line) == 0) {
        return 0;
    }
    return ImportPass == 1 ? MapImportedPlayer(player, id, line) : ApplyImportedPlayer(player, id);
}

int ReadGround(const std::vector<std::string_view>& fields, int id, int line) {
    GroundStructure ground{};
    InitGroundStructure(ground, id);
    if (ParseGroundLine(ground, fields, line) == 0) {
        return 0;
    }
    return ImportPass == 1 ? MapImportedGround(ground, id, line) : ApplyImportedGround(ground, id);
}

int ReadSquad(const std::vector<std::string_view>& fields, int id, int line) {
    SquadStructure squad{};
    InitSquadStructure(squad, id);
    if (ParseSquadLine(squad, fields, line) == 0) {
        return 0;
    }
    return ImportPass == 1 ? MapImportedSquad(squad, id, line) : ApplyImportedSquad(squad, id);
}

class TextReader {
  public:
    int readLine(std::string_view text, int line);

  private:
    int readSection(std::string_view text, int line);
    int readRecord(std::string_view text, int line);

    Section section_ = kBeforeSections;
    // Below every possible id, so that a section may start at 0.
    int previousId_ = -1;
};

int TextReader::readLine(std::string_view text, int line) {
    // Only the end is trimmed, so a record or section line with leading blanks fails the format
    // check in readRecord.
    text = Trimmed(text);
    if (text.empty() || text.front() == ';') {
        return 1;
    }
    return text.front() == '[' ? readSection(text, line) : readRecord(text, line);
}

int TextReader::readSection(std::string_view text, int line) {
    const std::string name(text);
    // Nothing follows the squads; without this check the lookup below would run past the end of
    // kSectionNames.
    if (section_ == kSquads) {
        ShowDatabaseLineError(line, "Unexpected section %s found.", name.c_str());
        return 0;
    }
    const Section next = Section(section_ + 1);
    // Case does not matter, so "[players]" is accepted. A skipped or repeated section is refused,
    // because only the direct successor matches.
    if (!IsKeyword(text, kSectionNames[next])) {
        ShowDatabaseLineError(line, "Incorrect section %s found.  Expecting %s.", name.c_str(),
                              kSectionNames[next]);
        return 0;
    }
    section_ = next;
    // Ids start afresh in each section.
    previousId_ = -1;
    return 1;
}

int TextReader::readRecord(std::string_view text, int line) {
    std::size_t digits = 0;
    while (digits < text.size() && IsDigit(text[digits])) {
        ++digits;
    }
    // Blanks may stand between id and colon, as in "12 : ...".
    std::size_t colon = digits;
    while (colon < text.size() && (text[colon] == ' ' || text[colon] == '\t')) {
        ++colon;
    }
    if (digits == 0 || digits > kMaxIdDigits || colon == text.size() || text[colon] != ':') {
        ShowDatabaseError("Unexpected format found at line %d.", line);
        return 0;
    }
    const int id = std::stoi(std::string(text.substr(0, digits)));
    // After id 7 the next must be at least 8, so duplicates are refused as well. Before the first
    // section no upper limit applies.
    if (id <= previousId_ || (section_ != kBeforeSections && id >= kIdLimits[section_])) {
        ShowDatabaseError("Unexpected ID %d found at line %d.", id, line);
        return 0;
    }
    previousId_ = id;
    const std::vector<std::string_view> fields = SplitFields(text.substr(colon + 1));
    switch (section_) {
    case kPlayers:
        return ReadPlayer(fields, id, line);
    case kGrounds:
        return ReadGround(fields, id, line);
    case kSquads:
        return ReadSquad(fields, id, line);
    // A record ahead of the first section must still have a valid form and a rising id, but its
    // fields are ignored and reading goes on.
    case kBeforeSections:
        break;
    }
    return 1;
}

} // namespace

int ReadDatabaseText(std::string_view text) {
    // Done once, before any line is read, so the mapping calls of this pass follow it.
    if (ImportPass == 1) {
        BeginImportMapping();
    }
    // Editors that save UTF-8 may begin the file with a byte-order mark.
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    TextReader reader;
    int line = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        ++line;
        if (reader.readLine(text.substr(0, end), line) == 0) {
            return 0;
        }
        // The last line may lack a line end; it has been read by now, so the loop stops.
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return 1;
}
