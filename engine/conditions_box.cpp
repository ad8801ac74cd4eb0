// The box that shows the playing conditions, an icon and a sentence for each.
#include "engine/conditions_box.h"

#include "engine/condition_descriptions.h"
#include "platform/controls.h"
#include "platform/dialog_placement.h"
#include "platform/dialogs.h"

namespace {

constexpr int kOkButton = 150;
// Each condition's icon control; its description is the control after it.
constexpr int kFirstIcon = 200;

} // namespace

void RunConditionsBox() {
    platform::RunDialog("ConditionsBox", ConditionsBoxProc);
}

void ConditionsBoxProc(platform::WindowId box, const platform::Message& message) {
    if (message.number == platform::kInitDialogMessage) {
        InitConditionsBox(box);
        return;
    }
    platform::EndShowingBox(box, message, kOkButton);
}

void InitConditionsBox(platform::WindowId box) {
    FillConditionsBox(box);
    CentreDialog(box);
    platform::FocusControl(box, kOkButton);
}

void FillConditionsBox(platform::WindowId box) {
    int icon = kFirstIcon;
    for (const Condition condition : kConditions) {
        platform::SetControlIcon(box, icon, ConditionIconName(condition));
        platform::SetControlText(box, icon + 1, ConditionDescription(condition));
        icon += 2;
    }
}
