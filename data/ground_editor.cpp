// The ground editor and the Ground Database box that leads to it.
#include "data/ground_editor.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "data/ground_picker.h"
#include "data/none.h"
#include "data/records_in_use.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/windows.h"
#include "reports/formatted.h"

namespace {

// Lets the user add, change or delete a ground through one box. The box is filled from a copy of
// the stored ground or from a new default one; on OK the fields are checked and read into a second
// copy, and the ground table is written only after that. A table of scroll bars drives the
// filling, scrolling and reading alike. A slot with an empty name is free: deleting blanks the
// name and adding takes the first such slot, so the other grounds keep their indexes.
constexpr int kName = 200;
constexpr int kStartTime = 320;
constexpr int kSunset = 330;
constexpr int kFirstPitch = 420;
constexpr int kFirstBounce = 430;

// A scroll bar of the editor: its range and page, and the byte of the ground it shows.
struct GroundBar {
    int id;
    int minimum;
    int maximum;
    int page;
    // Null for the bars that show a ground help instead of a weather weight.
    std::uint8_t WeatherWeights::*weight;
};

// Each bar with a null weight needs its own case in BarValue, whose default follows the member
// pointer, and its own line in ReadFields, whose loop skips it. A new weather bar needs a row here
// and a place in SameEditedFields.
constexpr GroundBar kBars[] = {
    {310, -3, 3, 3, nullptr},
    {300, -5, 5, 5, nullptr},
    {301, -5, 5, 5, nullptr},
    {302, -5, 5, 5, nullptr},
    {400, 1, 12, 6, &WeatherWeights::verySunny},
    {401, 1, 12, 6, &WeatherWeights::sunny},
    {402, 1, 12, 6, &WeatherWeights::fine},
    {403, 1, 12, 6, &WeatherWeights::partlyCloudy},
    {404, 1, 12, 6, &WeatherWeights::cloudy},
    {405, 1, 12, 6, &WeatherWeights::overcast},
    {406, 1, 12, 6, &WeatherWeights::veryOvercast},
    {407, 1, 12, 6, &WeatherWeights::badLight},
    {408, 1, 12, 6, &WeatherWeights::rain},
    {410, 1, 12, 6, &WeatherWeights::changeability},
    {411, 1, 12, 6, &WeatherWeights::showerLength},
};

// The value a bar stands for in the ground: size, the three set helps, or a weather weight.
int BarValue(const GroundStructure& ground, const GroundBar& bar) {
    switch (bar.id) {
    case 310:
        return ground.help.size;
    case 300:
        return ground.help.offSpin;
    case 301:
        return ground.help.medium;
    case 302:
        return ground.help.fast;
    default:
        return ground.weather.*bar.weight;
    }
}

// Null when the id is not one of the editor's bars.
const GroundBar* FindBar(int id) {
    for (const GroundBar& bar : kBars) {
        if (bar.id == id) {
            return &bar;
        }
    }
    return nullptr;
}

void Fill(platform::WindowId box, EditMode mode, const GroundStructure& ground) {
    for (const GroundBar& bar : kBars) {
        // The range goes in before the position, so that the position is set within the bar's own
        // limits.
        platform::SetScrollRange(box, bar.id, bar.minimum, bar.maximum);
        platform::SetScrollPosition(box, bar.id, BarValue(ground, bar));
    }
    // Four digits with leading zeros, so 930 shows as 0930.
    platform::SetControlText(box, kStartTime, Formatted("%04d", int(ground.startOfPlay)));
    platform::SetControlText(box, kSunset, Formatted("%04d", int(ground.sunset)));
    // The stored value is the offset from the group's first button: pitch 3 checks control 423.
    platform::CheckRadioButton(box, kFirstPitch, kFirstPitch + 4, kFirstPitch + ground.pitch);
    platform::CheckRadioButton(box, kFirstBounce, kFirstBounce + 4, kFirstBounce + ground.bounce);
    CentreDialog(box);
    if (mode == EditMode::Add) {
        // The default ground carries a numbered name, which is not shown; the user has to type one
        // or ReadFields refuses the ground.
        platform::SetControlText(box, kName, "");
        platform::SetWindowText(box, "Add Ground");
        return;
    }
    platform::SetControlText(box, kName, TextOfField(ground.name));
    if (mode == EditMode::Edit) {
        platform::SetWindowText(box, "Edit Ground");
        // Once a Test has been played here the name is fixed, while the other fields stay open to
        // change.
        if (ground.results.played > 0) {
            platform::EnableControl(box, kName, false);
        }
        return;
    }
    platform::SetWindowText(box, "Delete Ground");
    ShowForDeleting(box);
}

void CheckRadio(platform::WindowId box, int id) {
    for (const int first : {kFirstPitch, kFirstBounce}) {
        // Each group holds five consecutive ids, so 432 moves the mark within 430 to 434 and
        // leaves the pitch alone. Commands from other controls match neither group.
        if (id >= first && id < first + 5) {
            platform::CheckRadioButton(box, first, first + 4, id);
        }
    }
}

void Scroll(platform::WindowId box, const platform::Message& message) {
    // The scroll message carries the id of its bar in lParam; bars not in the table are ignored.
    const GroundBar* bar = FindBar(message.lParam);
    if (bar == nullptr) {
        return;
    }
    // A line step moves by 1 and a page step by the bar's page. The result is clamped because a
    // step near an end can pass it: a weather bar at 10 paged up by 6 gives 16, which becomes 12.
    if (const std::optional<int> value =
            ScrolledValue(message, platform::ScrollPosition(box, bar->id), 1, bar->page)) {
        platform::SetScrollPosition(box, bar->id, std::clamp(*value, bar->minimum, bar->maximum));
    }
}

// A time of day typed as hhmm within its range, with its minutes below 60.
std::optional<int> TimeOfDay(platform::WindowId box, int id, int earliest, int latest) {
    // Times are plain numbers with the hours in the hundreds, so the last two digits are the
    // minutes: 1075 lies in the range for a start but is refused for its 75 minutes.
    const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, id);
    if (entry.status != platform::NumberEntry::Status::Number ||
        entry.value < std::uint32_t(earliest) || entry.value > std::uint32_t(latest) ||
        entry.value % 100 >= 60) {
        return std::nullopt;
    }
    return int(entry.value);
}

// The checks of the fields in order; the ground they describe (from the one opened), or none
// after the first warning.
std::optional<GroundStructure> ReadFields(platform::WindowId box, GroundStructure ground) {
    // A longer name is cut to 19 characters, not refused.
    const std::string name = platform::ControlText(box, kName).substr(0, 19);
    if (name.empty()) {
        ShowEditorWarning("No Ground name entered.");
        return std::nullopt;
    }
    const std::optional<int> start = TimeOfDay(box, kStartTime, 800, 1599);
    if (!start) {
        ShowEditorWarning("Invalid Start Time entered.  Note must be 24 hour format in range "
                          "0800 - 1600");
        return std::nullopt;
    }
    const std::optional<int> sunset = TimeOfDay(box, kSunset, 1600, 2329);
    if (!sunset) {
        ShowEditorWarning("Invalid Sun Down entered.  Note must be 24 hour format in range 1600 "
                          "- 2330");
        return std::nullopt;
    }
    // Subtracting hhmm values still tests for seven full hours, as both minutes are below 60. From
    // 1030 to 1730 gives 700 and passes, 1030 to 1729 gives 699 and fails, and 1059 to 1800 gives
    // 741, which is seven hours and one minute.
    if (*sunset - *start < 700) {
        ShowEditorWarning("Not enough time between Start Time and Sun Down to complete a full "
                          "days play.");
        return std::nullopt;
    }
    // Writing starts only after the last check. The ground is a copy of the one opened, so what
    // the box doesn't show, such as the results, carries over unchanged.
    SetTextField(ground.name, name);
    for (const GroundBar& bar : kBars) {
        if (bar.weight != nullptr) {
            ground.weather.*bar.weight = std::uint8_t(platform::ScrollPosition(box, bar.id));
        }
    }
    GroundHelp& help = ground.help;
    help.size = std::int8_t(platform::ScrollPosition(box, 310));
    // Three bars set seven helps, the other four being worked out from them. With spin 3, medium
    // -2 and fast 1, leg spin is 4, slow is 1/2 cut to 0, medium fast is -3/3 = -1 and fast medium
    // is 0/3 = 0. Integer division drops the fraction towards zero.
    const int spin = platform::ScrollPosition(box, 300);
    const int medium = platform::ScrollPosition(box, 301);
    const int fast = platform::ScrollPosition(box, 302);
    help.offSpin = std::int8_t(spin);
    // Leg spin gets one more than off spin but stays within the bars' top value, so 5 gives 5.
    help.legSpin = std::int8_t(std::min(spin + 1, 5));
    help.slow = std::int8_t((spin + medium) / 2);
    help.medium = std::int8_t(medium);
    help.mediumFast = std::int8_t((2 * medium + fast) / 3);
    help.fastMedium = std::int8_t((medium + 2 * fast) / 3);
    help.fast = std::int8_t(fast);
    ground.startOfPlay = std::uint16_t(*start);
    ground.sunset = std::uint16_t(*sunset);
    for (int value = 0; value < 5; ++value) {
        // A group with no button checked leaves the opened ground's value in place.
        if (platform::IsControlChecked(box, kFirstPitch + value)) {
            ground.pitch = std::uint8_t(value);
        }
        if (platform::IsControlChecked(box, kFirstBounce + value)) {
            ground.bounce = std::uint8_t(value);
        }
    }
    return ground;
}

bool SameEditedFields(const GroundStructure& a, const GroundStructure& b) {
    const auto weights = [](const WeatherWeights& w) {
        return std::array{w.verySunny, w.sunny,         w.fine,         w.partlyCloudy,
                          w.cloudy,    w.overcast,      w.veryOvercast, w.badLight,
                          w.rain,      w.changeability, w.showerLength};
    };
    // The four derived helps are left out of the comparison. An untouched default ground has leg
    // spin 0, while ReadFields works out 1 for it; comparing that field would report a change the
    // user never made.
    return TextOfField(a.name) == TextOfField(b.name) && a.help.size == b.help.size &&
           a.help.offSpin == b.help.offSpin && a.help.medium == b.help.medium &&
           a.help.fast == b.help.fast && weights(a.weather) == weights(b.weather) &&
           a.startOfPlay == b.startOfPlay && a.sunset == b.sunset && a.pitch == b.pitch &&
           a.bounce == b.bounce;
}

bool AddGround(const GroundStructure& ground) {
    int slot = 0;
    // A slot freed by a deletion is used before the table is grown.
    while (slot < TableCounts.grounds && GroundTable[slot].name[0] != 0) {
        ++slot;
    }
    // No free slot was found, so the slot is the old count, the index of the one added: with 50
    // grounds the table grows to 51 and the new one goes to index 50.
    if (slot == TableCounts.grounds &&
        GrowGroundTable(std::int16_t(TableCounts.grounds + 1)) == 0) {
        return false;
    }
    GroundTable[slot] = ground;
    ShowEditorNotice("New ground added to database.");
    return true;
}

void DeleteGround(std::uint16_t index) {
    // The defaults write a numbered name, so the name must be blanked after them for the slot to
    // count as free.
    InitGroundStructure(GroundTable[index], index);
    SetTextField(GroundTable[index].name, "");
    for (int s = 0; s < TableCounts.squads; ++s) {
        SquadStructure& squad = SquadTable[s];
        // False comes back only for a squad that has just lost its last venue; squads that never
        // used the ground give no warning.
        if (squad.name[0] != 0 && !RemoveVenue(squad, index)) {
            ShowEditorWarning(std::string(TextOfField(squad.name)) +
                              " has no defined Test venues.");
        }
    }
    ShowEditorNotice("Ground deleted from database.");
}

} // namespace

bool RemoveVenue(SquadStructure& squad, std::uint16_t ground) {
    int kept = 0;
    for (int venue = 0; venue < kSquadGroundSlots; ++venue) {
        // Venues are stored signed, and the cast makes indexes above 32767 compare equal to the
        // unsigned one. Duplicates of the ground all go.
        if (std::uint16_t(squad.grounds[venue]) != ground) {
            squad.grounds[kept++] = squad.grounds[venue];
        }
    }
    // The ground was not among the venues, so nothing has moved.
    if (kept == kSquadGroundSlots) {
        return true;
    }
    for (int venue = kept; venue < kSquadGroundSlots; ++venue) {
        // Reading kept places back also picks up places just filled, which repeats the cycle.
        // Removing 4 from 4 7 4 4 9 4 keeps 7 9, and the six become 7 9 7 9 7 9. With nothing
        // kept, each place is marked as none.
        squad.grounds[venue] = kept == 0 ? std::int16_t(kNone16) : squad.grounds[venue - kept];
    }
    if (kept == 0) {
        squad.groundCount = 0;
    }
    return kept != 0;
}

int RunEditGroundBox(EditMode mode, std::uint16_t index) {
    GroundStructure opened{};
    // An index outside the table, 65535 included, or one of a free slot turns any mode into Add,
    // so the later steps never work on a ground that isn't there.
    if (mode != EditMode::Add && index < std::uint16_t(TableCounts.grounds) &&
        GroundTable[index].name[0] != 0) {
        opened = GroundTable[index];
    } else {
        mode = EditMode::Add;
        InitGroundStructure(opened, TableCounts.grounds + 1);
    }
    // Filled only when ReadFields succeeds. The add and update steps dereference it, so they may
    // run only after an accepted OK; deleting does not use it.
    std::optional<GroundStructure> accepted;
    const int result = RunEditorBox(
        "EditGroundBox", [&](platform::WindowId box) { Fill(box, mode, opened); },
        [&](platform::WindowId box) {
            if (mode == EditMode::Delete) {
                // A ground is deleted as it is stored, whatever its fields would say; only one in
                // use is kept.
                if (IsGroundInUse(index)) {
                    ShowEditorWarning(std::string(TextOfField(opened.name)) +
                                      " is a ground of the current series or league and cannot "
                                      "be deleted.");
                    return kEditCancelled;
                }
                return kEditChanged;
            }
            accepted = ReadFields(box, opened);
            if (!accepted) {
                return kEditCancelled;
            }
            // Only an edit can end as unchanged; a new ground counts as a change even with default
            // values.
            const bool same = mode == EditMode::Edit && SameEditedFields(*accepted, opened);
            return same ? kEditUnchanged : kEditChanged;
        },
        [](platform::WindowId box, const platform::Message& message) {
            if (message.number == platform::kHorizontalScrollMessage) {
                Scroll(box, message);
            } else if (message.number == platform::kCommandMessage) {
                CheckRadio(box, platform::CommandIdOf(message));
            }
        });
    return StoreEdit(
        mode, result, [&] { return AddGround(*accepted); },
        [&] {
            GroundTable[index] = *accepted;
            ShowEditorNotice("Ground updated in database.");
        },
        [&] { DeleteGround(index); });
}

void RunGroundDatabaseBox() {
    RunDatabaseBox("GroundDatabaseBox", RunGetGroundBox, RunEditGroundBox);
}
