// The About box: shown at start-up and from the Help menu; opening it seeds the generator.
#pragma once

#include "data/program_info.h"
#include "platform/types.h"

void RunAboutBox();
void AboutBoxProc(platform::WindowId box, const platform::Message& message);
