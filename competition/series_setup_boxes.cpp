// The boxes that set up a new series and a one-off Test.
#include "competition/series_setup_boxes.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "competition/series_setup_checks.h"
#include "competition/state.h"
#include "data/ground_picker.h"
#include "data/none.h"
#include "data/squad_picker.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"

namespace {

// Runs two dialogs that share most of their controls, each through SetupBoxMessage with its own
// filling, OK and extra commands. Squads, ground, Test number and log choices go into
// SeriesSetupChoices as they are clicked, while the radio buttons for the captains and the plain
// check boxes are read from the controls at OK. Only when the checks pass does StoreSetup write
// CurrentSeries, so a cancelled box leaves the series alone but keeps the clicked choices. The
// callers get 1 for an accepted set-up and 0 otherwise.
constexpr int kHomeName = 100;
// The person's button must stay one above the computer's on each side, since the filling finds it
// by adding 1 and the radio group runs from one to the other.
constexpr int kHomeComputer = 101;
constexpr int kHomePerson = 102;
constexpr int kHomeGet = 103;
constexpr int kAwayName = 104;
constexpr int kAwayComputer = 105;
constexpr int kAwayPerson = 106;
constexpr int kAwayGet = 107;
constexpr int kTestCount = 108;
constexpr int kPickComputerTeamsBox = 109;
constexpr int kNoWeatherBox = 110;
constexpr int kGroundName = 120;
constexpr int kGroundGet = 121;
// Six ids in a row stand for Test numbers 0 to 5, and the number is found by subtracting the
// first. A gap would break both that and the radio group.
constexpr int kFirstTestNumber = 130;
constexpr int kLastTestNumber = 135;
constexpr int kOkButton = 150;
constexpr int kCancelButton = 151;
constexpr int kBallByBallBox = 900;
constexpr int kCommentaryBox = 901;

constexpr std::string_view kErrorTitle = "Quillmont - Error";

const int kNameOfSide[2] = {kHomeName, kAwayName};
const int kComputerOfSide[2] = {kHomeComputer, kAwayComputer};

// Counted squads only; the spare slots behind them are not offered in these boxes.
bool NamesSquad(std::uint16_t squad) {
    return SquadTable != nullptr && squad < TableCounts.squads;
}

bool NamesGround(std::uint16_t ground) {
    return GroundTable != nullptr && ground < TableCounts.grounds;
}

void ShowSquadName(platform::WindowId box, int side) {
    const std::uint16_t squad = SeriesSetupChoices.squad[side];
    platform::SetControlText(box, kNameOfSide[side],
                             NamesSquad(squad) ? TextOfField(SquadTable[squad].name) : "");
}

void ShowGroundName(platform::WindowId box) {
    const std::uint16_t ground = SeriesSetupChoices.oneOffGround;
    platform::SetControlText(box, kGroundName,
                             NamesGround(ground) ? TextOfField(GroundTable[ground].name) : "");
}

// With no squads remembered, the first two named squads of the table are proposed.
void ProposeFirstSquads() {
    // Only the home side is looked at: once it holds a squad, both remembered choices stay as they
    // are.
    if (!IsNone16(SeriesSetupChoices.squad[0])) {
        return;
    }
    int side = 0;
    for (int squad = 0; squad < TableCounts.squads && side < 2; ++squad) {
        // Slots without a name are passed over: if only 2 and 5 are named, they become home and
        // away. The table is read without a null check, which EnoughSquads has done before the box
        // opened.
        if (SquadTable[squad].name[0] != 0) {
            SeriesSetupChoices.squad[side++] = std::uint16_t(squad);
        }
    }
}

// The sides, the options' check boxes and the log choices, as both boxes show them.
void InitSidesAndOptions(platform::WindowId box) {
    // This must come before the names are shown, or a first opening would show blanks.
    ProposeFirstSquads();
    for (int side = 0; side < 2; ++side) {
        ShowSquadName(box, side);
        const int first = kComputerOfSide[side];
        // For the away side this checks 105 for the computer or 106 for a person.
        platform::CheckRadioButton(box, first, first + 1,
                                   first + (SeriesSetupChoices.controller[side] != 0 ? 1 : 0));
    }
    platform::CheckControl(box, kPickComputerTeamsBox,
                           (Options.gameBits & kPickComputerTeams) != 0);
    // The box says the opposite of the option: it is ticked when interruptions are not allowed.
    // StoreSetup turns it round again.
    platform::CheckControl(box, kNoWeatherBox,
                           (Options.gameBits & kAllowWeatherInterruptions) == 0);
    // The log choices start from the options at each opening, so a change made in an earlier box
    // does not carry over.
    SeriesSetupChoices.ballByBall = (Options.gameBits & kFullBallByBallOutput) != 0 ? 1 : 0;
    SeriesSetupChoices.commentary = (Options.gameBits & kCommentaryOutput) != 0 ? 1 : 0;
    platform::CheckControl(box, kBallByBallBox, SeriesSetupChoices.ballByBall != 0);
    platform::CheckControl(box, kCommentaryBox, SeriesSetupChoices.commentary != 0);
}

void InitNewSeriesBox(platform::WindowId box) {
    InitSidesAndOptions(box);
    platform::SetUnsignedNumber(box, kTestCount, std::uint32_t(SeriesSetupChoices.testCount));
    platform::FocusControl(box, kHomeGet);
    CentreDialog(box);
}

// The ground is proposed anew at every opening: the home squad's venue of the Test number.
void InitOneOffTestBox(platform::WindowId box) {
    InitSidesAndOptions(box);
    // Read after the shared filling, which may just have proposed this squad.
    const std::uint16_t home = SeriesSetupChoices.squad[0];
    // A remembered number outside the six buttons is pulled in, so 7 becomes 5, and the bounded
    // number is stored back.
    const int number = std::clamp<int>(SeriesSetupChoices.oneOffTestNumber, 0, 5);
    SeriesSetupChoices.oneOffTestNumber = std::int16_t(number);
    // A squad with fewer grounds than the number asks for gives the none word, and the ground's
    // name then shows blank.
    SeriesSetupChoices.oneOffGround = NamesSquad(home) && number < SquadTable[home].groundCount
                                          ? std::uint16_t(SquadTable[home].grounds[number])
                                          : kNone16;
    ShowGroundName(box);
    platform::CheckRadioButton(box, kFirstTestNumber, kLastTestNumber, kFirstTestNumber + number);
    platform::FocusControl(box, kHomeGet);
    CentreDialog(box);
}

// An entry that is not a number counts as 0 Tests and is left for the checks to judge.
std::uint32_t TypedTestCount(platform::WindowId box) {
    const platform::NumberEntry entry = platform::ReadUnsignedNumber(box, kTestCount);
    return entry.status == platform::NumberEntry::Status::Number ? entry.value : 0;
}

void SetSideController(int side, bool person, bool otherIsPerson) {
    SeriesSetupChoices.controller[side] = person ? 1 : 0;
    CurrentSeries.sideControl[side] = person ? kHumanCaptain : kComputerCaptain;
    // The second player's name is used only when the other side is a person too. The home side is
    // set with false and so is No. 1; an away person is No. 2 against a person but No. 1 against
    // the computer.
    const char* name = !person ? "Computer" : otherIsPerson ? "Player No. 2" : "Player No. 1";
    SetTextField(CurrentSeries.controllerName[side], name);
}

// Fills CurrentSeries from the box once its choices passed the checks.
void StoreSetup(platform::WindowId box, std::uint16_t testCount) {
    // This comes first so that it cannot overwrite the fields filled in below.
    InitSeriesStructure(CurrentSeries);
    // The series holds squad numbers as signed words; the record updates turn them back to
    // unsigned before using them.
    CurrentSeries.squad[0] = std::int16_t(SeriesSetupChoices.squad[0]);
    CurrentSeries.squad[1] = std::int16_t(SeriesSetupChoices.squad[1]);
    CurrentSeries.testCount = testCount;
    const bool homePerson = platform::IsControlChecked(box, kHomePerson);
    SetSideController(0, homePerson, false);
    SetSideController(1, platform::IsControlChecked(box, kAwayPerson), homePerson);
    CurrentSeries.pickComputerTeams = platform::IsControlChecked(box, kPickComputerTeamsBox);
    CurrentSeries.weatherInterrupts = platform::IsControlChecked(box, kNoWeatherBox) ? 0 : 1;
    CurrentSeries.ballByBallWanted = std::uint16_t(SeriesSetupChoices.ballByBall);
    CurrentSeries.commentaryWanted = std::uint32_t(SeriesSetupChoices.commentary);
}

// Tells the first problem of the choices; true when there is none.
bool PassesChecks(const SetupRequest& request) {
    // A problem is shown at once in its own message box, and the false result makes the caller
    // keep the set-up box open.
    const std::optional<SetupProblem> problem = CheckSeriesSetup(request);
    if (problem) {
        platform::ShowMessageBox(problem->text, kErrorTitle, platform::MessageButtons::Ok,
                                 problem->icon);
    }
    return !problem;
}

int ApplyNewSeriesBox(platform::WindowId box) {
    const std::uint32_t tests = TypedTestCount(box);
    // A series has no single ground to check, so the none word goes in its place.
    if (!PassesChecks(
            {SeriesSetupChoices.squad[0], SeriesSetupChoices.squad[1], false, tests, kNone16})) {
        return 0;
    }
    // The number is cut to 16 bits only after the checks have seen all of it; cut sooner, a typed
    // 65537 would pass for 1. A refused number is not remembered.
    SeriesSetupChoices.testCount = std::int16_t(tests);
    StoreSetup(box, std::uint16_t(tests));
    return 1;
}

int ApplyOneOffTestBox(platform::WindowId box) {
    // The count is fixed at 1 and the true marks a one-off Test, for which the ground is checked
    // as well.
    if (!PassesChecks({SeriesSetupChoices.squad[0], SeriesSetupChoices.squad[1], true, 1,
                       SeriesSetupChoices.oneOffGround})) {
        return 0;
    }
    StoreSetup(box, 1);
    return 1;
}

void PickSquad(platform::WindowId box, int side) {
    // The result replaces the remembered choice at once, so it stays even if the set-up box is
    // then cancelled.
    SeriesSetupChoices.squad[side] = RunGetSquadBox(SeriesSetupChoices.squad[side]);
    ShowSquadName(box, side);
    platform::FocusControl(box, side == 0 ? kHomeGet : kAwayGet);
}

void PickGround(platform::WindowId box) {
    SeriesSetupChoices.oneOffGround = RunGetGroundBox(SeriesSetupChoices.oneOffGround);
    ShowGroundName(box);
    platform::FocusControl(box, kGroundGet);
}

void ToggleLogChoice(platform::WindowId box, int id, std::int16_t& choice) {
    // The remembered choice is flipped and the tick follows it, because StoreSetup reads the
    // choice and not the control for the two logs.
    choice = choice != 0 ? 0 : 1;
    platform::CheckControl(box, id, choice != 0);
}

// The clicks both boxes share.
void HandleSharedCommand(platform::WindowId box, int id) {
    switch (id) {
    case kHomeGet:
        PickSquad(box, 0);
        break;
    case kAwayGet:
        PickSquad(box, 1);
        break;
    case kHomeComputer:
    case kHomePerson:
        platform::CheckRadioButton(box, kHomeComputer, kHomePerson, id);
        break;
    case kAwayComputer:
    case kAwayPerson:
        platform::CheckRadioButton(box, kAwayComputer, kAwayPerson, id);
        break;
    case kPickComputerTeamsBox:
    case kNoWeatherBox:
        // These two have no remembered choice; the tick itself is the state until OK reads it.
        platform::CheckControl(box, id, !platform::IsControlChecked(box, id));
        break;
    case kBallByBallBox:
        ToggleLogChoice(box, id, SeriesSetupChoices.ballByBall);
        break;
    case kCommentaryBox:
        ToggleLogChoice(box, id, SeriesSetupChoices.commentary);
        break;
    case kCancelButton:
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

// The two set-up boxes' procedure: each its own filling, OK and further commands (true when the
// command was its own), then the commands both share; closing from the title bar cancels.
void SetupBoxMessage(platform::WindowId box, const platform::Message& message,
                     void (*init)(platform::WindowId), int (*apply)(platform::WindowId),
                     bool (*ownCommand)(platform::WindowId, int)) {
    switch (message.number) {
    case platform::kInitDialogMessage:
        init(box);
        break;
    case platform::kCommandMessage: {
        // In a command message the low word of wParam is the control's id; the high word carries
        // the notification code and must be masked off.
        const int id = int(message.wParam & 0xFFFF);
        if (id == kOkButton) {
            // A refused set-up leaves the box open with the entries in place, so the user can
            // correct them.
            if (apply(box) != 0) {
                platform::EndDialog(box, 1);
            }
        } else if (!ownCommand(box, id)) {
            HandleSharedCommand(box, id);
        }
        break;
    }
    case platform::kCloseMessage:
        platform::EndDialog(box, 0);
        break;
    default:
        break;
    }
}

// The new series box adds no controls to the shared handling, so each command is passed on.
bool NoOwnCommand(platform::WindowId, int) {
    return false;
}

// The one-off Test box's ground and Test number.
bool OneOffTestCommand(platform::WindowId box, int id) {
    if (id == kGroundGet) {
        PickGround(box);
        return true;
    }
    // Id 133 gives Test number 3. The ground stays as it was, since it is proposed only when the
    // box opens.
    if (id >= kFirstTestNumber && id <= kLastTestNumber) {
        SeriesSetupChoices.oneOffTestNumber = std::int16_t(id - kFirstTestNumber);
        platform::CheckRadioButton(box, kFirstTestNumber, kLastTestNumber, id);
        return true;
    }
    return false;
}

void NewSeriesBoxProc(platform::WindowId box, const platform::Message& message) {
    SetupBoxMessage(box, message, InitNewSeriesBox, ApplyNewSeriesBox, NoOwnCommand);
}

void OneOffTestBoxProc(platform::WindowId box, const platform::Message& message) {
    SetupBoxMessage(box, message, InitOneOffTestBox, ApplyOneOffTestBox, OneOffTestCommand);
}

// Neither box opens without two squads to choose from.
bool EnoughSquads() {
    // The filling relies on this null check, because ProposeFirstSquads reads the table directly.
    if (SquadTable != nullptr && TableCounts.squads >= 2) {
        return true;
    }
    platform::ShowMessageBox("Not enough Squads to play a Series.", kErrorTitle,
                             platform::MessageButtons::Ok, platform::MessageIcon::Warning);
    return false;
}

// Anything but 1 from the dialog counts as not accepted, so callers see only 0 or 1.
int Accepted(int result) {
    return result == 1 ? 1 : 0;
}

} // namespace

// With too few squads the message is shown, no dialog runs and the result is 0, the same as for a
// cancel.
int RunNewSeriesBox() {
    return EnoughSquads() ? Accepted(platform::RunDialog("NewSeriesBox", NewSeriesBoxProc)) : 0;
}

int RunOneOffTestBox() {
    return EnoughSquads() ? Accepted(platform::RunDialog("OneOffTestBox", OneOffTestBoxProc)) : 0;
}
