// The box that shows the playing conditions, an icon and a sentence for each.
#pragma once

#include "platform/types.h"

// Shows the box over the main window and returns when it closes.
void RunConditionsBox();

// OK ends the box with 1, closing it with 0.
void ConditionsBoxProc(platform::WindowId box, const platform::Message& message);

// Fills the box, centres it over the main window and puts the focus on OK.
void InitConditionsBox(platform::WindowId box);

// Sets each condition's icon and description into its controls.
void FillConditionsBox(platform::WindowId box);
