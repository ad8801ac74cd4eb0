// The ground editor: the times it takes, what the bars store, edits that change nothing, and a
// deleted ground leaving the squads' venues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ground_editor.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "tests/data/editor_fixture.h"
#include "tests/support/headless.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

using GroundEditor = DatabaseEditors;

// Button 150 is the OK of EditGroundBox, and the scripts below also click 150 to finish
// GetGroundBox and GroundDatabaseBox.
constexpr int kOk = 150;
constexpr int kCancel = 151;

// Every case runs the whole Add dialog and checks its return value, its one message and the table.
// The two times must be valid on their own and also lie at least seven hours apart: 1559 to 2259
// is exactly seven hours and is stored, while 0930 to 1629 is one minute short and is refused.
TEST_F(GroundEditor, StartAndSunsetTimesAreTakenOnlyWithinTheirRanges) {
    const struct {
        const char* start;
        const char* sunset;
        // The minutes are checked as well as the range: 1560 is below 1600 as a number and 1675 is
        // below 2330, yet both are refused. A sunset of 1600 is accepted, and an empty start is
        // refused like one out of range.
        const char* message; // null when the ground is stored
    } cases[] = {
        {"1560", "1900",
         "Invalid Start Time entered.  Note must be 24 hour format in range "
         "0800 - 1600"},
        {"0759", "1900",
         "Invalid Start Time entered.  Note must be 24 hour format in range "
         "0800 - 1600"},
        {"", "1900",
         "Invalid Start Time entered.  Note must be 24 hour format in range "
         "0800 - 1600"},
        {"1000", "2330",
         "Invalid Sun Down entered.  Note must be 24 hour format in range 1600 "
         "- 2330"},
        {"1000", "1675",
         "Invalid Sun Down entered.  Note must be 24 hour format in range 1600 "
         "- 2330"},
        {"1000", "1659",
         "Not enough time between Start Time and Sun Down to complete a full "
         "days play."},
        {"1559", "2259", nullptr},
        {"0930", "1629",
         "Not enough time between Start Time and Sun Down to complete a full "
         "days play."},
        {"0800", "1500",
         "Invalid Sun Down entered.  Note must be 24 hour format in range 1600 "
         "- 2330"},
        {"0900", "1600", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " " << c.sunset);
        Headless().shownBoxes.clear();
        // Read afresh for each case, because a ground stored by an earlier case stays in the
        // table. The case 1559 to 2259 adds a row, so the later cases start from a count one
        // higher.
        const int count = TableCounts.grounds;
        // The closing Cancel matters for the refused times: OK then shows the message and leaves
        // the box open, and Cancel is what ends it with kEditCancelled.
        Script("EditGroundBox",
               {DialogAction::type(200, "Newfield"), DialogAction::type(320, c.start),
                DialogAction::type(330, c.sunset), DialogAction::click(kOk),
                DialogAction::click(kCancel)});
        const int result = RunEditGroundBox(EditMode::Add, 65535);
        if (c.message != nullptr) {
            EXPECT_EQ(result, kEditCancelled);
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(TableCounts.grounds, count);
        } else {
            EXPECT_EQ(result, kEditChanged);
            EXPECT_EQ(Messages(), std::vector<std::string>{"New ground added to database."});
            // An assertion that stops the test, since the row at index count is read next and is
            // the new ground only if one was added.
            ASSERT_EQ(TableCounts.grounds, count + 1);
            // Times are kept as plain decimal numbers of hours and minutes. std::stoi reads in
            // base ten, so the leading zero of "0900" does no harm and the stored value is 900.
            EXPECT_EQ(GroundTable[count].startOfPlay, std::stoi(c.start));
            EXPECT_EQ(GroundTable[count].sunset, std::stoi(c.sunset));
        }
    }
}

// Only three help bars are moved for the bowling, spin (300), medium (301) and fast (302), yet
// eight help values are compared, so the others must be worked out when OK is clicked. The
// repeated scrolls check that a bar already at its end stays there.
TEST_F(GroundEditor, TheBarsStoreTheSetHelpsTheWeatherAndTheHelpsDerivedFromThem) {
    std::vector<DialogAction> actions = {
        DialogAction::type(200, "Windy Point"),
        DialogAction::scroll(300, platform::kScrollPageRight),         // spin 0 -> 5
        DialogAction::scroll(300, platform::kScrollLineLeft),          // 4
        DialogAction::scroll(301, platform::kScrollThumbReleased, -2), // medium -2
        DialogAction::scroll(302, platform::kScrollPageRight),         // fast 5
        DialogAction::scroll(302, platform::kScrollLineRight),         // stays 5
        DialogAction::scroll(310, platform::kScrollPageLeft),          // size -3
        DialogAction::scroll(310, platform::kScrollLineLeft),          // stays -3
        DialogAction::scroll(408, platform::kScrollPageRight),         // rain 6 -> 12
        DialogAction::scroll(400, platform::kScrollPageLeft),          // very sunny 6 -> 1
        DialogAction::scroll(400, platform::kScrollLineLeft),          // stays 1
        DialogAction::scroll(411, platform::kScrollThumbReleased, 9),
        DialogAction::click(423),
        DialogAction::click(431),
        DialogAction::click(kOk),
    };
    Script("EditGroundBox", actions);
    ASSERT_EQ(RunEditGroundBox(EditMode::Add, 65535), kEditChanged);
    // A new ground takes the row after the last one, so after the edit it sits at the count minus
    // one.
    const GroundStructure& ground = GroundTable[TableCounts.grounds - 1];
    const GroundHelp& help = ground.help;
    // Spin ends at 4, medium at -2 and fast at 5. Slow lies halfway between spin and medium: (4 -
    // 2) / 2 = 1. Medium-fast 0 and fast-medium 2 lie between medium and fast, one third and two
    // thirds of the way being 0.33 and 2.67 before the fraction is dropped.
    EXPECT_EQ(std::vector<int>({help.size, help.offSpin, help.legSpin, help.slow, help.medium,
                                help.mediumFast, help.fastMedium, help.fast}),
              std::vector<int>({-3, 4, 5, 1, -2, 0, 2, 5}));
    EXPECT_EQ(ground.weather.rain, 12);
    EXPECT_EQ(ground.weather.verySunny, 1);
    EXPECT_EQ(ground.weather.showerLength, 9);
    // This bar is never scrolled, so it shows that a new ground starts its weather at 6.
    EXPECT_EQ(ground.weather.fine, 6);
    EXPECT_EQ(ground.pitch, 3);
    EXPECT_EQ(ground.bounce, 1);
    // Negative helps round toward zero: spin -5, medium 0, fast -4.
    Script("EditGroundBox", {DialogAction::type(200, "Low Road"),
                             DialogAction::scroll(300, platform::kScrollPageLeft),
                             DialogAction::scroll(302, platform::kScrollThumbReleased, -4),
                             DialogAction::click(kOk)});
    ASSERT_EQ(RunEditGroundBox(EditMode::Add, 65535), kEditChanged);
    const GroundHelp& low = GroundTable[TableCounts.grounds - 1].help;
    // Slow is (-5 + 0) / 2 = -2.5, stored as -2; rounding down would give -3. The same holds
    // between medium 0 and fast -4, where -1.33 and -2.67 become -1 and -2.
    EXPECT_EQ(
        std::vector<int>({low.offSpin, low.legSpin, low.slow, low.mediumFast, low.fastMedium}),
        std::vector<int>({-5, -4, -2, -1, -2}));
}

// The same ground is opened twice. The first visit clicks OK with nothing altered and must give no
// message and no save; the second moves one weather bar and must give both.
TEST_F(GroundEditor, AnUnchangedEditSavesNothingAndAPlayedGroundKeepsItsName) {
    // Having matches played is what greys the name field, control 200, when the box opens; it must
    // be set before the dialogs run.
    GroundTable[2].results.played = 4;
    Script("GroundDatabaseBox", {DialogAction::click(201), DialogAction::click(150)});
    Script("GetGroundBox", {DialogAction::type(200, "Road"), DialogAction::click(150)});
    // The look step runs while the box is open, before OK, so it sees the fields as they were
    // filled from row 2.
    Script("EditGroundBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Edit Ground");
                                 EXPECT_EQ(platform::ControlText(box, 200), "Road");
                                 EXPECT_EQ(platform::ControlText(box, 320), "1100");
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 200));
                             }),
                             DialogAction::click(kOk)});
    RunGroundDatabaseBox();
    EXPECT_TRUE(Messages().empty());
    EXPECT_FALSE(Saved());
    Script("GroundDatabaseBox", {DialogAction::click(201), DialogAction::click(150)});
    Script("GetGroundBox", {DialogAction::type(200, "Road"), DialogAction::click(150)});
    Script("EditGroundBox",
           {DialogAction::scroll(406, platform::kScrollLineRight), DialogAction::click(kOk)});
    RunGroundDatabaseBox();
    EXPECT_EQ(GroundTable[2].weather.veryOvercast, 7);
    // The edit writes the weather back without disturbing the results the ground already has.
    EXPECT_EQ(GroundTable[2].results.played, 4);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Ground updated in database."});
    EXPECT_TRUE(Saved());
}

TEST_F(GroundEditor, ADeletedGroundLeavesTheVenuesRepeatingTheRestFromTheFirst) {
    // Squad 3 plays at Fields, Bay, Green, Point, Heath, Oval (3, 4, 5, 6, 7, 0).
    SquadStructure& westholm = SquadTable[3];
    // Ground 5, which is Green, stands third. Taking it out leaves 2, 0, 3, 1, 7, and the sixth
    // place is filled by starting again at 2.
    const std::int16_t venues[] = {2, 0, 5, 3, 1, 7};
    std::copy(std::begin(venues), std::end(venues), westholm.grounds);
    SquadStructure& southby = SquadTable[4];
    // With ground 5 in all six places nothing is left to repeat, so this squad ends with no
    // venues, a count of 0 and a message of its own before the one for the deletion.
    std::fill(std::begin(southby.grounds), std::end(southby.grounds), std::int16_t(5));
    Script("GroundDatabaseBox", {DialogAction::click(202), DialogAction::click(150)});
    Script("GetGroundBox", {DialogAction::type(200, "Green"), DialogAction::click(150)});
    Script("EditGroundBox", {DialogAction::look([](WindowId box) {
                                 EXPECT_EQ(platform::WindowText(box), "Delete Ground");
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 300));
                                 EXPECT_FALSE(platform::IsControlEnabled(box, 320));
                             }),
                             DialogAction::click(kOk)});
    RunGroundDatabaseBox();
    EXPECT_EQ(std::vector<int>(westholm.grounds, westholm.grounds + 6),
              (std::vector<int>{2, 0, 3, 1, 7, 2}));
    EXPECT_EQ(westholm.groundCount, 6);
    EXPECT_EQ(std::vector<int>(southby.grounds, southby.grounds + 6), std::vector<int>(6, -1));
    EXPECT_EQ(southby.groundCount, 0);
    // The row is blanked where it stands and later rows don't move up. Squad venue numbers above 5
    // therefore keep their meaning, as the 7 above does.
    EXPECT_EQ(GroundTable[5].name[0], 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Southby has no defined Test venues.",
                                                    "Ground deleted from database."}));
    EXPECT_TRUE(Saved());
}

// Calls RemoveVenue directly, with 9 as the ground to remove. The survivors keep their order and
// are repeated until six places are full: 9, 1, 9, 2, 9, 3 becomes 1, 2, 3, 1, 2, 3. The result is
// false only when no venue survives.
TEST(GroundVenues, RemovingAGroundClosesUpAndRepeatsFromTheFirst) {
    const struct {
        std::vector<int> before;
        std::vector<int> after;
        bool kept;
    } cases[] = {
        {{10, 11, 9, 12, 13, 14}, {10, 11, 12, 13, 14, 10}, true},
        {{9, 1, 9, 2, 9, 3}, {1, 2, 3, 1, 2, 3}, true},
        {{9, 9, 9, 9, 9, 4}, {4, 4, 4, 4, 4, 4}, true},
        {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, true},
        {{9, 9, 9, 9, 9, 9}, {65535, 65535, 65535, 65535, 65535, 65535}, false},
    };
    for (const auto& c : cases) {
        SquadStructure squad{};
        squad.groundCount = 6;
        for (int v = 0; v < 6; ++v) {
            squad.grounds[v] = std::int16_t(c.before[std::size_t(v)]);
        }
        EXPECT_EQ(RemoveVenue(squad, 9), c.kept);
        std::vector<int> after;
        for (const std::int16_t venue : squad.grounds) {
            // Venues are signed 16-bit numbers, so an empty place holds -1; read as unsigned it is
            // the 65535 of the last case.
            after.push_back(std::uint16_t(venue));
        }
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(squad.groundCount, c.kept ? 6 : 0);
    }
}

} // namespace
