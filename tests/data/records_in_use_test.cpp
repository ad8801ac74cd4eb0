// The player, ground and squad that a series still being played or the league uses are kept by
// the editors' Delete, with a message; once the series is over they go as any other.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/ground_editor.h"
#include "data/player_editor.h"
#include "data/squad_editor.h"
#include "data/state.h"
#include "data/text_field.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/data/editor_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;

using RecordsInUse = DatabaseEditors;

constexpr int kOk = 150;
constexpr int kCancel = 151;

// Eastmark (squad 2) with its player S2P1 (41) and its venue Road (ground 2), at home to
// Westholm in a series of one Test at Road.
constexpr std::uint16_t kPlayer = 41;
constexpr std::uint16_t kGround = 2;
constexpr std::uint16_t kSquad = 2;

void SeriesAtRoad(const char* status) {
    InitSeriesStructure(CurrentSeries);
    CurrentSeries.squad[0] = kSquad;
    CurrentSeries.squad[1] = 3;
    CurrentSeries.testCount = 1;
    CurrentSeries.testGround[0] = kGround;
    SetTextField(CurrentSeries.tests[0].status, status);
}

struct Deletion {
    const char* box;
    std::function<int()> run;
    std::function<bool()> gone;
    const char* kept;
};

TEST_F(RecordsInUse, ARecordOfASeriesStillToBePlayedOrOfTheLeagueIsKept) {
    const Deletion deletions[] = {
        {"EditPlayerBox", [] { return RunEditPlayerBox(EditMode::Delete, kPlayer); },
         [] { return PlayerTable[kPlayer].surname[0] == 0; },
         "A B S2P1 is playing in the current series or league and cannot be deleted."},
        {"EditGroundBox", [] { return RunEditGroundBox(EditMode::Delete, kGround); },
         [] { return GroundTable[kGround].name[0] == 0; },
         "Road is a ground of the current series or league and cannot be deleted."},
        {"EditSquadBox", [] { return EditSquad(EditMode::Delete, kSquad); },
         [] { return SquadTable[kSquad].name[0] == 0; },
         "Eastmark is playing in the current series or league and cannot be deleted."},
    };
    const struct {
        const char* name;
        std::function<void()> arrange;
        bool playerAndGroundKept;
        bool squadKept;
    } cases[] = {
        {"a series with a Test to play", [] { SeriesAtRoad("Not yet played."); }, true, true},
        {"a Test being played", [] { SeriesAtRoad("In progress."); }, true, true},
        {"a play-by-mail league between its Tests",
         [] {
             CurrentLeague.kind = 255;
             CurrentLeague.squadCount = 2;
             CurrentLeague.squad[0] = 0;
             CurrentLeague.squad[1] = kSquad;
         },
         true, true},
        // The finished series is shown from its own copies from now on; its squads stay.
        {"a finished series", [] { SeriesAtRoad("Eastmark won by 5 wkts."); }, false, true},
        {"nothing", [] {}, false, false},
    };
    for (const auto& c : cases) {
        for (const Deletion& deletion : deletions) {
            SCOPED_TRACE(std::string(c.name) + ", " + deletion.box);
            BuildSetupTables();
            Headless().shownBoxes.clear();
            c.arrange();
            const bool kept =
                deletion.box == std::string("EditSquadBox") ? c.squadKept : c.playerAndGroundKept;
            std::vector<DialogAction> actions = {DialogAction::click(kOk)};
            if (kept) {
                // The refusal leaves the box open.
                actions.push_back(DialogAction::click(kCancel));
            }
            Script(deletion.box, actions);
            EXPECT_EQ(deletion.run(), kept ? kEditCancelled : kEditChanged);
            EXPECT_EQ(deletion.gone(), !kept);
            if (kept) {
                EXPECT_EQ(Messages(), std::vector<std::string>{deletion.kept});
            }
            InitSeriesStructure(CurrentSeries);
            CurrentLeague.kind = 0;
        }
    }
}

} // namespace
