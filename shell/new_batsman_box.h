// The box in which a person's batting side picks its next batsman, and may declare.
#pragma once

#include <string>

// Opens the box over the main window: the chosen XI position, or -1 when it was closed from its
// title bar. A confirmed declaration leaves the innings declared.
int RunNewBatsmanBox();

// The declaration offered at the batting side's lead: "Declare: Ahead by 3 runs" and the like.
std::string DeclarationText(int lead);
