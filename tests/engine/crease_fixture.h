// A Test in play at the crease for the tests of chances and wickets, and the replay of what a
// delivery recorded.
#pragma once

#include <vector>

#include "data/current_record.h"
#include "data/test_record.h"
#include "tests/engine/open_logs_fixture.h"

// Batsmen N0 (striker) and N1 in, N2 next; the leg spinner S3 bowling with skill 30 to batsmen
// of skill 40; keeper S10 of keeping skill 20 and fielding skill 5, the other fielders of
// fielding skill 0; every aggression 5; one legal ball of the over counted; computer captains,
// watched, with every chance's notice on.
class AtTheCrease : public OpenLogs {
  protected:
    void SetUp() override;

    // The bytes recorded since the set-up.
    std::vector<int> Recorded() const;

    // Puts the state back as it was before the delivery, with the log as recorded by it and
    // both sides replayed, and replays the delivery's outcome code and details.
    int ReplayRecordedFrom(const TestStructure& test, const CurrentStructure& current);
};
