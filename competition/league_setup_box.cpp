// The box that sets up a new league.
#include "competition/league_setup_box.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "competition/squad_checks.h"
#include "competition/state.h"
#include "data/none.h"
#include "data/squad_picker.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace {

// Lets the user choose a new league's squads, captains and length, checks them on OK and only then
// writes them to the current league. Until then each change goes straight into the setup choices,
// which outlast the box, so a cancelled box leaves its changes there for the next opening. The
// chosen rows are kept without gaps from row 0, and the row just below them offers the button for
// adding another. Control ids are a base plus the row, or plus twice the row for the pair of
// captain buttons. The final checks run in a fixed order, because later ones index tables with
// numbers the earlier ones have checked.
constexpr int kRows = kMaxLeagueSquads;
constexpr int kFirstGetButton = 200;
constexpr int kFirstName = 300;
constexpr int kFirstRadio = 400;
constexpr int kFirstClearButton = 500;
constexpr int kTestsLabel = 599;
constexpr int kTestCount = 600;
constexpr int kTestsUnit = 601;
constexpr int kPlayByMailBox = 700;
constexpr int kNameLabel = 799;
constexpr int kLeagueName = 800;
constexpr int kBallByBallBox = 900;
constexpr int kCommentaryBox = 901;
constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;

constexpr int kXIPlayers = 11;
constexpr std::size_t kLongestLeagueName = 77;
constexpr std::string_view kErrorTitle = "Quillmont - Error";

LeagueChoices& Choices() {
    return LeagueSetupChoices;
}

bool PlayByMail() {
    return Choices().playByMail != 0;
}

int Rows() {
    // kNone16 means that no rows were ever proposed, which differs from a list emptied by the
    // user; ProposeFirstSquads acts only on the former.
    return Choices().rows == kNone16 ? 0 : std::min<int>(Choices().rows, kRows);
}

int SquadSlots() {
    return SquadTable != nullptr ? TableCounts.squads : 0;
}

std::string SquadNameOf(std::uint16_t squad) {
    // A number past the table, such as that of an emptied row, gives an empty name.
    return SquadTable != nullptr && squad < TableCounts.squads
               ? std::string(TextOfField(SquadTable[squad].name))
               : "";
}

void ShowRowControl(platform::WindowId box, int id, bool shown) {
    platform::ShowControl(box, id, shown);
    platform::EnableControl(box, id, shown);
}

void ShowRadios(platform::WindowId box, int row, bool shown) {
    ShowRowControl(box, kFirstRadio + 2 * row, shown);
    ShowRowControl(box, kFirstRadio + 2 * row + 1, shown);
}

void CheckController(platform::WindowId box, int row) {
    // Row 3 has buttons 406 and 407. The mask keeps the checked one within the row's own pair.
    const int first = kFirstRadio + 2 * row;
    platform::CheckRadioButton(box, first, first + 1, first + (Choices().controller[row] & 1));
}

// A chosen row: its button, its squad's name, its captain (outside a play-by-mail league) and
// its Clear button.
void ShowChosenRow(platform::WindowId box, int row) {
    ShowRowControl(box, kFirstGetButton + row, true);
    ShowRowControl(box, kFirstName + row, true);
    ShowRadios(box, row, !PlayByMail());
    ShowRowControl(box, kFirstClearButton + row, true);
    CheckController(box, row);
}

void HideRow(platform::WindowId box, int row) {
    ShowRowControl(box, kFirstGetButton + row, false);
    ShowRowControl(box, kFirstName + row, false);
    ShowRadios(box, row, false);
    ShowRowControl(box, kFirstClearButton + row, false);
}

// The row below the chosen ones offers its Get Squad button while more squads may be added.
void OfferRowForAdding(platform::WindowId box) {
    const int rows = Rows();
    // Since a squad may be in the league once only, there is no use for more rows than the table
    // has squads.
    if (rows < SquadSlots() && rows < kRows) {
        ShowRowControl(box, kFirstGetButton + rows, true);
    }
}

// A play-by-mail league is named and has no captains to choose; a league of series has its
// number of Tests.
void ShowMode(platform::WindowId box) {
    const bool playByMail = PlayByMail();
    ShowRowControl(box, kTestsLabel, !playByMail);
    ShowRowControl(box, kTestsUnit, !playByMail);
    ShowRowControl(box, kNameLabel, playByMail);
    ShowRowControl(box, kLeagueName, playByMail);
    // Only chosen rows get their captains back; the row for adding has none until its squad is
    // picked.
    for (int row = 0; row < Rows(); ++row) {
        ShowRadios(box, row, !playByMail);
    }
    platform::CheckControl(box, kPlayByMailBox, playByMail);
}

// With no rows chosen before, the named squads among the first ten of the table.
void ProposeFirstSquads() {
    if (Choices().rows != kNone16) {
        return;
    }
    // Unnamed squads leave no gap: if 0, 2 and 3 are named, they fill rows 0, 1 and 2.
    int rows = 0;
    for (int squad = 0; squad < std::min(SquadSlots(), kRows); ++squad) {
        if (SquadTable[squad].name[0] != 0) {
            Choices().squad[rows] = std::uint16_t(squad);
            Choices().controller[rows] = 0;
            ++rows;
        }
    }
    Choices().rows = std::uint16_t(rows);
}

void InitNewLeagueBox(platform::WindowId box) {
    platform::SetUnsignedNumber(box, kTestCount, std::uint32_t(Choices().testCount));
    // Must come before the rows are counted, since it may set their number.
    ProposeFirstSquads();
    const int rows = Rows();
    for (int row = 0; row < kRows; ++row) {
        if (row < rows) {
            platform::SetControlText(box, kFirstName + row, SquadNameOf(Choices().squad[row]));
            ShowChosenRow(box, row);
        } else {
            HideRow(box, row);
            // Unused rows start from squad 0, which is what the picker is given when a squad is
            // added there.
            Choices().squad[row] = 0;
            Choices().controller[row] = 0;
        }
    }
    OfferRowForAdding(box);
    // The logs follow the game options at each opening, not what was last ticked in this box.
    Choices().ballByBall = (Options.gameBits & kFullBallByBallOutput) != 0 ? 1 : 0;
    Choices().commentary = (Options.gameBits & kCommentaryOutput) != 0 ? 1 : 0;
    platform::CheckControl(box, kBallByBallBox, Choices().ballByBall != 0);
    platform::CheckControl(box, kCommentaryBox, Choices().commentary != 0);
    ShowMode(box);
    platform::SetControlText(box, kLeagueName, TextOfField(Choices().name));
    platform::FocusControl(box, kFirstGetButton);
    CentreDialog(box);
}

// A squad chosen for a row; a picker closed without a choice leaves the row as it was.
void PickLeagueSquad(platform::WindowId box, int row) {
    const int rows = Rows();
    // A row equal to the count is the one for adding; beyond it a choice would leave a gap.
    if (row > rows || row >= kRows) {
        return;
    }
    // A squad already in another row is accepted here; ProblemOfRow refuses it on OK.
    const std::uint16_t squad = RunGetSquadBox(Choices().squad[row]);
    if (!IsNone16(squad)) {
        Choices().squad[row] = squad;
        platform::SetControlText(box, kFirstName + row, SquadNameOf(squad));
        if (row == rows && rows < SquadSlots() && rows < kRows) {
            ShowChosenRow(box, row);
            // The count goes up before the next row is offered, because OfferRowForAdding reads
            // it. Picking in row 3 with three rows chosen makes four, and row 4 gets its button.
            Choices().rows = std::uint16_t(rows + 1);
            OfferRowForAdding(box);
        }
    }
    platform::FocusControl(box, kFirstGetButton + row);
}

// The rows below move up, and the last becomes the row for adding a squad.
void RemoveLeagueSquad(platform::WindowId box, int row) {
    const int rows = Rows();
    if (row < 0 || row >= rows) {
        return;
    }
    // Going upwards copies each row before it is overwritten. With four rows, clearing row 1 moves
    // row 2 to 1 and row 3 to 2, and row 3 is freed.
    for (int moved = row + 1; moved < rows; ++moved) {
        Choices().squad[moved - 1] = Choices().squad[moved];
        Choices().controller[moved - 1] = Choices().controller[moved];
        platform::SetControlText(box, kFirstName + moved - 1,
                                 SquadNameOf(Choices().squad[moved - 1]));
        CheckController(box, moved - 1);
    }
    const int freed = rows - 1;
    Choices().rows = std::uint16_t(freed);
    Choices().squad[freed] = kNone16;
    Choices().controller[freed] = 0;
    platform::SetControlText(box, kFirstName + freed, "");
    CheckController(box, freed);
    // The row after the freed one was the row for adding, if there was one. The limits match those
    // in OfferRowForAdding, so no id past the last row is touched.
    if (freed < SquadSlots() - 1 && freed < kRows - 1) {
        HideRow(box, freed + 1);
    }
    // The freed row keeps its Get Squad button, as it is now the row for adding.
    ShowRadios(box, freed, false);
    ShowRowControl(box, kFirstClearButton + freed, false);
}

// The false it returns becomes the 0 by which ApplyNewLeagueBox keeps the box open. The focus
// moves before the message is shown, so the user comes back to the control at fault.
bool Refuse(platform::WindowId box, const std::string& text, int focus = -1) {
    if (focus >= 0) {
        platform::FocusControl(box, focus);
    }
    platform::ShowMessageBox(text, kErrorTitle, platform::MessageButtons::Ok,
                             platform::MessageIcon::Warning);
    return false;
}

// The first problem of a row's squad, in the order the user is told of them.
std::optional<std::string> ProblemOfRow(int row, std::uint32_t tests) {
    const std::uint16_t squad = Choices().squad[row];
    // Comes first because the checks below index the squad table with this number.
    if (!NamesSquad(squad)) {
        return "Invalid Squad selected!";
    }
    const std::string name = SquadNameOf(squad);
    // Looks at earlier rows only, so of two equal rows the lower one on the screen is reported.
    for (int earlier = 0; earlier < row; ++earlier) {
        if (Choices().squad[earlier] == squad) {
            return name + " selected more than once.";
        }
    }
    const std::vector<std::uint16_t> players = SquadPlayers(SquadTable[squad]);
    if (players.size() < kXIPlayers) {
        return name + " does not have enough players.";
    }
    if (FitPlayers(players) < kXIPlayers) {
        return name + " does not have enough fit players.";
    }
    if (!HasTestVenues(SquadTable[squad], tests)) {
        return name + " does not have enough Test venues.";
    }
    return std::nullopt;
}

// The last player found in two of the squads, over every ordered pair of rows.
std::optional<std::uint16_t> PlayerInTwoSquads() {
    // Needs rows that have passed ProblemOfRow: their numbers index the table here, and a squad
    // chosen twice would share all its players with itself.
    std::optional<std::uint16_t> shared;
    for (int first = 0; first < Rows(); ++first) {
        const std::vector<std::uint16_t> players = SquadPlayers(SquadTable[Choices().squad[first]]);
        for (int second = 0; second < Rows(); ++second) {
            if (second == first) {
                continue;
            }
            const std::vector<std::uint16_t> others =
                SquadPlayers(SquadTable[Choices().squad[second]]);
            if (const auto player = LastSharedPlayer(players, others)) {
                // Later finds replace earlier ones. If only rows 0 and 1 share players, the one
                // kept comes from the pair 1, 0, so the order of the loops decides which player is
                // named.
                shared = player;
            }
        }
    }
    return shared;
}

void AcceptLeague(std::uint32_t tests, const std::string& name) {
    // The structure is set up afresh before any field is filled, so that nothing written below is
    // lost.
    InitLeagueStructure(CurrentLeague);
    const int rows = Rows();
    for (int slot = 0; slot < rows; ++slot) {
        CurrentLeague.squad[slot] = std::int16_t(Choices().squad[slot]);
        // The box counts captains 0 and 1, the league 1 and 2.
        CurrentLeague.controller[slot] = std::uint16_t(Choices().controller[slot] + 1);
    }
    Choices().testCount = std::int16_t(tests);
    // For a league of series the kind is the number of Tests itself, 1 to 6, and the series of
    // each fixture takes its length from it. A kind of 0 would mean no league.
    CurrentLeague.kind = std::uint16_t(tests);
    CurrentLeague.squadCount = std::int16_t(rows);
    SetTextField(CurrentLeague.name, name);
    // Outside a play-by-mail league the name is empty, so this also clears the name remembered
    // from before.
    SetTextField(Choices().name, name);
    CurrentLeague.ballByBallWanted = std::uint16_t(Choices().ballByBall);
    CurrentLeague.commentaryWanted = std::uint32_t(Choices().commentary);
    if (PlayByMail()) {
        Choices().testCount = 1;
        CurrentLeague.kind = kPlayByMailLeague;
    }
}

int ApplyNewLeagueBox(platform::WindowId box) {
    const int rows = Rows();
    if (rows < 2) {
        return Refuse(box, "Not enough squads currently selected.");
    }
    // A play-by-mail fixture is one Test, so the venue check in ProblemOfRow asks for no more than
    // that.
    std::uint32_t tests = 1;
    std::string name;
    if (PlayByMail()) {
        // Cut before it is measured, so the name checked is the name stored.
        name = platform::ControlText(box, kLeagueName).substr(0, kLongestLeagueName);
        if (name.size() < 2) {
            return Refuse(box, "No League name entered.");
        }
        // An odd number would give one squad a bye in each round.
        if (rows % 2 != 0) {
            return Refuse(box, "Odd number of squads currently selected.");
        }
    } else {
        const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, kTestCount);
        // An entry that is not a number becomes 0 and so meets the same refusal as one out of
        // range.
        tests = entry.status == platform::NumberEntry::Status::Number ? entry.value : 0;
        if (tests < 1 || tests > 6) {
            return Refuse(box, "Invalid number of Tests.");
        }
    }
    for (int row = 0; row < rows; ++row) {
        if (const auto problem = ProblemOfRow(row, tests)) {
            return Refuse(box, *problem, kFirstName + row);
        }
    }
    // Only after every row has passed, as PlayerInTwoSquads does not check the squad numbers
    // itself.
    if (const auto player = PlayerInTwoSquads()) {
        return Refuse(box, PlayerFullName(PlayerTable[*player]) + " is in more than one Squad!");
    }
    AcceptLeague(tests, name);
    return 1;
}

void ToggleChoice(platform::WindowId box, int id, std::int16_t& choice) {
    // The stored choice decides and the tick follows it, so the two cannot drift apart.
    choice = choice != 0 ? 0 : 1;
    platform::CheckControl(box, id, choice != 0);
}

void HandleCommand(platform::WindowId box, int id) {
    if (id >= kFirstGetButton && id < kFirstGetButton + kRows) {
        PickLeagueSquad(box, id - kFirstGetButton);
    } else if (id >= kFirstRadio && id < kFirstRadio + 2 * kRows) {
        // Button 407 gives row 3 and captain 1.
        const int row = (id - kFirstRadio) / 2;
        if (row < Rows()) {
            Choices().controller[row] = std::uint16_t((id - kFirstRadio) % 2);
            CheckController(box, row);
        }
    } else if (id >= kFirstClearButton && id < kFirstClearButton + kRows) {
        RemoveLeagueSquad(box, id - kFirstClearButton);
    } else if (id == kPlayByMailBox) {
        Choices().playByMail = PlayByMail() ? 0 : 1;
        ShowMode(box);
    } else if (id == kBallByBallBox) {
        ToggleChoice(box, id, Choices().ballByBall);
    } else if (id == kCommentaryBox) {
        ToggleChoice(box, id, Choices().commentary);
    } else if (id == kOkButton) {
        // A refused OK leaves the box open with the choices as they are.
        if (ApplyNewLeagueBox(box) != 0) {
            platform::EndDialog(box, 1);
        }
    } else if (id == kCancelButton) {
        platform::EndDialog(box, 0);
    }
}

void NewLeagueBoxProc(platform::WindowId box, const platform::Message& message) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        InitNewLeagueBox(box);
        break;
    case platform::kCommandMessage:
        HandleCommand(box, int(message.wParam & 0xFFFF));
        break;
    case platform::kCloseMessage:
        // Closing the window counts as Cancel.
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

} // namespace

int RunNewLeagueBox() {
    // Also covers a missing squad table, which counts as no squads.
    if (SquadSlots() < 2) {
        platform::ShowMessageBox("Not enough Squads to play a League.", kErrorTitle,
                                 platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return 0;
    }
    // Any result but 1 counts as cancelled, so the caller goes on only after a valid OK.
    return platform::RunDialog("NewLeagueBox", NewLeagueBoxProc) == 1 ? 1 : 0;
}
