// A stand-in for the engine's steps: it records every call and plays a short innings of
// scripted deliveries, posting the next message as the real steps do.
#pragma once

#include <string>
#include <vector>

struct RecordingEngine {
    // The calls made, as "StartOver 1" or "PlayDelivery".
    std::vector<std::string> calls;
    // Deliveries in the order bowled; 'w' is a wide, anything else a legal ball.
    std::string deliveries = "......"
                             "......";
    int oversInInnings = 2;
};

// Installs the stand-in as the chain's steps; the one returned is used until the next call.
RecordingEngine& InstallRecordingEngine();

// How many calls begin with the name.
int CountCalls(const RecordingEngine& engine, const std::string& name);
