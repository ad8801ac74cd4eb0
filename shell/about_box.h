// The About box: shown at start-up and from the Help menu; opening it seeds the generator.
#pragma once

#include "platform/types.h"

// The program's contact addresses, handed to the desktop's opener.
inline constexpr const char* kContactMailAddress = "mailto:contact@quillmont.example.org";
inline constexpr const char* kHomePageAddress = "https://quillmont.example.org/";

void RunAboutBox();
void AboutBoxProc(platform::WindowId box, const platform::Message& message);
