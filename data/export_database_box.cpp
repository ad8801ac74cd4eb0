// The Export Database box and the export it runs.
#include "data/export_database_box.h"

#include <string>

#include "data/editor_modes.h"
#include "data/none.h"
#include "data/state.h"
#include "data/text_database_modes.h"
#include "data/text_database_writer.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/windows.h"
#include "reports/file_choice.h"

namespace {

// Exports the database as text in two steps: first the player, ground and squad marks are set to
// say which records go out, then the writer is run. The marks are shared state; for a partial
// export kNone16 leaves a record out and 0 takes it in. The box only gathers the file name, the
// choice and the squads and passes them on, and the result of the export decides whether the box
// closes.
constexpr int kOkButton = 150;
constexpr int kFileName = 201;
constexpr int kBrowse = 202;
constexpr int kEverything = 203;
constexpr int kActiveData = 204;
constexpr int kSelectedData = 205;
constexpr int kSquadList = 206;

bool IsNamedSquad(int index) {
    return SquadTable[index].name[0] != '\0';
}

// The table index of each entry of the squad list: every named squad, in table order.
std::vector<std::uint16_t> ListedSquads() {
    // Unnamed rows are skipped, so list rows and table indices can differ: with names in rows 0
    // and 2 only, the result is 0, 2 and the second entry means squad 2.
    std::vector<std::uint16_t> squads;
    for (int i = 0; i < TableCounts.squads; ++i) {
        if (IsNamedSquad(i)) {
            squads.push_back(std::uint16_t(i));
        }
    }
    return squads;
}

void MarkSquadWithItsPlayersAndGrounds(std::uint16_t index) {
    const SquadStructure& squad = SquadTable[index];
    SquadExportMarks[index] = 0;
    // Stops at the last slot even when the stored count is larger, so the loop cannot read past
    // the array.
    for (int i = 0; i < squad.playerCount && i < kSquadPlayerSlots; ++i) {
        // As an unsigned value a stored -1 becomes 65535 and fails the range test below, so it
        // marks nothing.
        const std::uint16_t player = std::uint16_t(squad.players[i]);
        if (player < TableCounts.players) {
            // A player named by two chosen squads is marked twice with the same value, which does
            // no harm.
            PlayerExportMarks[player] = 0;
        }
    }
    for (int i = 0; i < squad.groundCount && i < kSquadGroundSlots; ++i) {
        const std::uint16_t ground = std::uint16_t(squad.grounds[i]);
        if (ground < TableCounts.grounds) {
            GroundExportMarks[ground] = 0;
        }
    }
}

void InitExportDatabaseBox(platform::WindowId box, const std::vector<std::uint16_t>& listed) {
    platform::CheckRadioButton(box, kEverything, kSelectedData, kEverything);
    std::vector<std::string> names;
    for (const std::uint16_t squad : listed) {
        names.emplace_back(TextOfField(SquadTable[squad].name));
    }
    platform::SetListItems(box, kSquadList, std::move(names));
    // The list starts disabled to match the Everything button checked above.
    platform::EnableControl(box, kSquadList, false);
    platform::FocusControl(box, kOkButton);
}

ExportChoice CheckedChoice(platform::WindowId box) {
    if (platform::IsControlChecked(box, kActiveData)) {
        return ExportChoice::ActiveData;
    }
    // With neither of the other two buttons checked, the choice falls back to Everything.
    return platform::IsControlChecked(box, kSelectedData) ? ExportChoice::SelectedSquads
                                                          : ExportChoice::Everything;
}

std::vector<std::uint16_t> ChosenSquads(platform::WindowId box,
                                        const std::vector<std::uint16_t>& listed) {
    std::vector<std::uint16_t> chosen;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (platform::IsListItemChosen(box, kSquadList, int(i))) {
            chosen.push_back(listed[i]);
        }
    }
    return chosen;
}

} // namespace

int ExportDatabase(const std::filesystem::path& file, ExportChoice choice,
                   const std::vector<std::uint16_t>& selectedSquads) {
    // Tested before the marks are touched, so a refusal leaves them as they were.
    if (choice == ExportChoice::SelectedSquads && selectedSquads.empty()) {
        platform::ShowMessageBox("Choose the squads to export in the list.", "Databases Export");
        return 0;
    }
    if (choice == ExportChoice::Everything) {
        MarkEverythingForExport();
    } else {
        // Each list starts with everything left out and is sized to the current count, because the
        // marking below indexes it directly.
        PlayerExportMarks.assign(std::size_t(TableCounts.players), kNone16);
        GroundExportMarks.assign(std::size_t(TableCounts.grounds), kNone16);
        SquadExportMarks.assign(std::size_t(TableCounts.squads), kNone16);
        const std::vector<std::uint16_t> squads =
            choice == ExportChoice::ActiveData ? ListedSquads() : selectedSquads;
        for (const std::uint16_t squad : squads) {
            // The range test has to come first because the name test indexes the table.
            if (squad < TableCounts.squads && IsNamedSquad(squad)) {
                MarkSquadWithItsPlayersAndGrounds(squad);
            }
        }
    }
    if (WriteDatabaseText(file) == 0) {
        return 0;
    }
    platform::ShowMessageBox("Successfully exported databases", "Databases Export");
    return 1;
}

void RunExportDatabaseBox() {
    // Taken once and used both to fill the list and to read it back, so row numbers keep their
    // meaning while the box is open.
    const std::vector<std::uint16_t> listed = ListedSquads();
    RunEditorBox(
        "ExportDatabaseBox",
        [&listed](platform::WindowId box) { InitExportDatabaseBox(box, listed); },
        [&listed](platform::WindowId box) {
            // A refused or failed export gives kEditCancelled, which keeps the box open for
            // another try.
            return ExportDatabase(platform::ControlText(box, kFileName), CheckedChoice(box),
                                  ChosenSquads(box, listed)) == 1
                       ? kEditChanged
                       : kEditCancelled;
        },
        [](platform::WindowId box, const platform::Message& message) {
            if (message.number != platform::kCommandMessage) {
                return;
            }
            const int id = platform::CommandIdOf(message);
            if (id == kBrowse) {
                BrowseIntoEdit(box, kFileName, "Data.txt", false);
            } else if (id >= kEverything && id <= kSelectedData) {
                platform::CheckRadioButton(box, kEverything, kSelectedData, id);
                platform::EnableControl(box, kSquadList, id == kSelectedData);
            }
        });
}
