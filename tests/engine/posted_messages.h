// A main window for the engine's tests that keeps every message posted to it.
#pragma once

#include <vector>

#include "platform/types.h"

// Creates the main window; the messages delivered to it are kept until they are read.
void CreateRecordingMainWindow();

// Delivers the messages waiting and gives every one delivered since the last call, in order.
std::vector<platform::Message> PostedMessages();
