// The box that announces a Test: its ordinal and ground, its two squads and their controllers.
#include "engine/new_test_box.h"

#include "data/state.h"
#include "data/test_ordinal.h"
#include "data/text_field.h"
#include "engine/test_access.h"
#include "engine/text_format.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"
#include "platform/windows.h"

namespace {

// Announces the Test about to be played in a dialog that only displays. RunNewTestBox opens it;
// NewTestBoxProc fills it through InitNewTestBox on the first message and leaves the others to
// EndShowingBox. The texts come from Current and CurrentSeries, which must already describe this
// Test.
constexpr int kHomeController = 100;
constexpr int kHomeSquad = 101;
constexpr int kAwayController = 102;
constexpr int kAwaySquad = 103;
constexpr int kOkButton = 150;
constexpr int kReadyBox = 203;

void InitNewTestBox(platform::WindowId box) {
    const GroundStructure* ground = TestGround();
    // The ground's name is cut to 20 characters; with " Test - " and the NUL that leaves 35 of the
    // 64 for the ordinal. Without a ground the title ends after the dash.
    char title[64];
    FormatText(title, sizeof title, "%s Test - %.20s", FormatTestOrdinal(Current.testIndex),
               ground != nullptr ? ground->name : "");
    platform::SetWindowText(box, title);
    platform::SetControlText(box, kHomeController, TextOfField(CurrentSeries.controllerName[0]));
    platform::SetControlText(box, kHomeSquad, TextOfField(SideSquad(0).name));
    platform::SetControlText(box, kAwayController, TextOfField(CurrentSeries.controllerName[1]));
    platform::SetControlText(box, kAwaySquad, TextOfField(SideSquad(1).name));
    // Hidden and also disabled, since hiding a control does not by itself disable it.
    platform::ShowControl(box, kReadyBox, false);
    platform::EnableControl(box, kReadyBox, false);
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
}

} // namespace

void RunNewTestBox() {
    platform::RunDialog("NewTestBox", NewTestBoxProc);
}

void NewTestBoxProc(platform::WindowId box, const platform::Message& message) {
    if (message.number == platform::kInitDialogMessage) {
        InitNewTestBox(box);
        return;
    }
    platform::EndShowingBox(box, message, kOkButton);
}
