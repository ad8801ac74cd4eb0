// The player picker other boxes open to choose a player, and the list of players it shows.
#include "data/player_picker.h"

#include <algorithm>
#include <string_view>

#include "data/state.h"
#include "data/text_field.h"

namespace {

// Turns the player table into sorted picker entries and hands them to the record picker. Table
// indices are collected first, sorted by names read from the table, and only then turned into
// text, so each entry keeps the index of its player. The byte comparison here orders both surnames
// and initials.
bool BytesBefore(std::string_view a, std::string_view b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Plain char may be signed, which would put byte 0xE9 before 'A'; as unsigned it is 233
        // and sorts after 'z'.
        return std::uint8_t(x) < std::uint8_t(y);
    });
}

bool NamedBefore(std::uint16_t a, std::uint16_t b) {
    const PlayerStructure& first = PlayerTable[a];
    const PlayerStructure& second = PlayerTable[b];
    const std::string_view firstSurname = TextOfField(first.surname);
    const std::string_view secondSurname = TextOfField(second.surname);
    if (firstSurname != secondSurname) {
        return BytesBefore(firstSurname, secondSurname);
    }
    return BytesBefore(TextOfField(first.initials), TextOfField(second.initials));
}

} // namespace

std::vector<PickerEntry> PlayerListEntries(std::uint16_t filter) {
    std::vector<std::uint16_t> listed;
    for (int index = 0; PlayerTable != nullptr && index < TableCounts.players; ++index) {
        const PlayerStructure& player = PlayerTable[index];
        if (player.surname[0] != 0 &&
            (filter != kNeverInTestFilter || player.career.batting.tests == 0)) {
            listed.push_back(std::uint16_t(index));
        }
    }
    // Equal names compare false both ways, so the stable sort leaves them in the loop's ascending
    // index order.
    std::stable_sort(listed.begin(), listed.end(), NamedBefore);
    std::vector<PickerEntry> entries;
    entries.reserve(listed.size());
    for (const std::uint16_t index : listed) {
        const PlayerStructure& player = PlayerTable[index];
        std::string name(TextOfField(player.surname));
        if (player.initials[0] != 0) {
            name += ", ";
            name += TextOfField(player.initials);
        }
        entries.push_back({std::move(name), index});
    }
    return entries;
}

std::uint16_t RunGetPlayerBox(std::uint16_t argument) {
    // The argument is both filter and first choice: 12 lists every named player and asks for
    // player 12.
    return RunRecordPicker("GetPlayerBox", PlayerListEntries(argument), argument);
}
