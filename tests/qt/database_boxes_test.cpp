// The details boxes, pickers and database editors as Qt shows them, with the longest names the
// records hold: every control inside the box with its text in its place, and the box within the
// smallest screen. With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <functional>
#include <string>

#include "data/ground_details_box.h"
#include "data/ground_editor.h"
#include "data/ground_picker.h"
#include "data/player_details_box.h"
#include "data/player_editor.h"
#include "data/player_picker.h"
#include "data/ratings_boxes.h"
#include "data/squad_details_box.h"
#include "data/squad_editor.h"
#include "data/squad_names.h"
#include "data/squad_picker.h"
#include "data/squad_point_adjust.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/windows.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

// Opens the boxes on records filled with long names and wide figures, and reads their controls by
// number while they are open. The fixture fills the tables before it shows the main window, and
// each test then hands LookAtBox a picture name, a control number, a function that runs the box
// and, where needed, a check of the open dialog. The tables are shared global state, so a test
// that wants other records fills them again before it opens a box. This constant is the index of
// the squad that gets the full list of players.
constexpr std::uint16_t kFullSquad = 2;

// Squad 2 with twenty players (or the number given) of the longest names and wide figures; every
// squad and ground named at full length.
void FillLongestRecords(int players = 20) {
    // Starts again from the plain tables, so a second call with another count replaces the squad
    // filled by the first.
    BuildSetupTables();
    for (int s = 0; s < kSetupSquads; ++s) {
        // The digit keeps the names apart and the length at twenty characters, as in "Westmorland
        // Wander0s"; an index of two digits would make it twenty-one.
        SetTextField(SquadTable[s].name, "Westmorland Wander" + std::to_string(s) + "s");
        SetTextField(SquadTable[s].shortName, "WESTMOR");
    }
    for (int g = 0; g < kSetupGrounds; ++g) {
        SetTextField(GroundTable[g].name, "Featherstone Park N" + std::to_string(g));
        // The last four figures add up to the first: 99 + 77 + 11 + 1 = 188. The ground box works
        // out its percentage from such figures.
        GroundTable[g].results = {188, 99, 77, 11, 1};
    }
    SquadStructure& squad = SquadTable[kFullSquad];
    squad.playerCount = std::uint16_t(players);
    squad.results = {188, 99, 77, 11, 1};
    for (int i = 0; i < players; ++i) {
        // Twenty players take the records 40 to 59, thirty take 40 to 69. The tests count on this:
        // player 45 is slot 5, with 15 at the end of the surname.
        const int index = 40 + i;
        squad.players[i] = std::int16_t(index);
        PlayerStructure& player = PlayerTable[index];
        // Counting from 10 gives each slot a suffix of two digits, 10 to 39 for thirty players, so
        // the surnames are equally long.
        SetTextField(player.surname, "Featherstonehaug-" + std::to_string(10 + i));
        SetTextField(player.initials, "A.B.C.D.");
        player.battingClass = 4;
        player.scoringRate = 45;
        player.bowlingType = 16;
        player.bowlingRole = 4;
        player.battingPosition = 11;
        player.battingSkill = 100;
        player.bowlingSkill = 70;
        player.fieldingType = 8;
        player.fieldingSkill = 9;
        player.morale = 0;
        player.battingRating = 999;
        player.highestBattingRating = 999;
        player.bowlingRating = 988;
        player.highestBowlingRating = 999;
        player.fieldingRating = 977;
        player.highestFieldingRating = 999;
        BattingStats& batting = player.career.batting;
        batting = {188, 320, 30, 29000, 99.99f, 333, 1, 99, 88, 61000, 999, 199};
        BowlingStats& bowling = player.career.bowling;
        bowling = {188, 36000, 1234, 17000, 777, 21.88f, 10, 123, 44, 11, 0, 0};
        player.career.fielding = {188, 199, 0, 0};
        player.career.points = {188, 99999, 1999.99f, 2999};
    }
    for (int s = 0; s < kSetupSquads; ++s) {
        // Runs last so that it works from the final records; display names built before the loops
        // above would miss the long names.
        RebuildSquadDisplayNames(SquadTable[s]);
    }
}

class QtDatabaseBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        FillLongestRecords();
        const platform::WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 1024, 768}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }
};

TEST_F(QtDatabaseBoxes, TheDetailsBoxesShowTheFirstRecordAndItsFigures) {
    LookAtBox("PlayerBox.png", 150, RunPlayerBox, [](QWidget* dialog) {
        auto* list = ControlOf<QComboBox>(dialog, 200);
        // A failed ASSERT leaves only this lambda, not the test, but it does so before the null
        // pointer is used.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), "Featherstonehaug-10, A.B.C.D.");
        EXPECT_EQ(ControlOf<QLabel>(dialog, 210)->text(),
                  "Stroke Playing All Rounder Batsman/Bowler");
        EXPECT_EQ(ControlOf<QLabel>(dialog, 227)->text(), "Very Occasional Medium Fast Bowler");
        // The bowling figure 36000 divided by six gives the 6000.0 shown here.
        EXPECT_EQ(ControlOf<QLabel>(dialog, 228)->text(), "6000.0");
        EXPECT_EQ(ControlOf<QPushButton>(dialog, 152)->text(), "Print");
        EXPECT_EQ(ControlOf<QPushButton>(dialog, 154)->text(), "Mail");
    });
    LookAtBox("SquadBox.png", 150, RunSquadBox, [](QWidget* dialog) {
        EXPECT_EQ(ControlOf<QComboBox>(dialog, 200)->currentText(), "Westmorland Wander0s");
        // FillLongestRecords gives results to squad 2 alone, so squad 0 has nothing played, and
        // its percentage must read as zero although there is nothing to divide by.
        EXPECT_EQ(ControlOf<QLabel>(dialog, 201)->text(), "0");
        EXPECT_EQ(ControlOf<QLabel>(dialog, 206)->text(), "[0%]");
    });
    LookAtBox("GroundBox.png", 150, RunGroundBox, [](QWidget* dialog) {
        EXPECT_EQ(ControlOf<QLabel>(dialog, 201)->text(), "188");
        // 99 of 188 is 52.66 per cent, shown rounded to one decimal place.
        EXPECT_EQ(ControlOf<QLabel>(dialog, 206)->text(), "[52.7%]");
    });
    LookAtBox("HighestRatingsBox.png", 150, [] { RunHighestRatingsBox(kFullSquad); });
    LookAtBox(
        "CurrentRatingsBox.png", 150, [] { RunCurrentRatingsBox(kFullSquad); },
        [this](QWidget* dialog) {
            // The last row is painted above the OK button.
            const QImage face = backend->faceOf(OpenBox("CurrentRatingsBox"));
            const QRect button = ControlOf<QPushButton>(dialog, 150)->geometry();
            // The search ends at the top edge of the button, so paint beside or below that edge is
            // not taken for a row. The limit of 60 then shows that the list reaches down close to
            // the button.
            const QRect rows = PaintedArea(face, QRect(0, 0, face.width(), button.top()));
            EXPECT_GT(rows.bottom(), button.top() - 60);
            EXPECT_LT(rows.bottom(), button.top());
            // The right edge is the last painted column itself, so this leaves at least three
            // clear columns at the side of the box.
            EXPECT_LE(rows.right(), face.width() - 4);
        });
}

// A squad of thirty, as an import can make, has its ratings in boxes within the smallest screen,
// the last row above the OK button.
TEST_F(QtDatabaseBoxes, TheListsOfASquadOfThirtyFitTheSmallestScreen) {
    FillLongestRecords(30);
    const auto rowsAboveOk = [this](const char* templateName) {
        // The inner lambda copies templateName because it runs after rowsAboveOk has returned; the
        // pointer stays valid since both calls pass a string literal.
        return [this, templateName](QWidget* dialog) {
            const QImage face = backend->faceOf(OpenBox(templateName));
            const QRect button = ControlOf<QPushButton>(dialog, 150)->geometry();
            // The whole face is searched here, so a row painted level with the button or below it
            // pulls the bottom edge down and fails the second check.
            const QRect rows = PaintedArea(face, face.rect());
            EXPECT_GT(rows.bottom(), button.top() - 60);
            EXPECT_LT(rows.bottom(), button.top());
        };
    };
    LookAtBox(
        "ThirtyCurrentRatingsBox.png", 150, [] { RunCurrentRatingsBox(kFullSquad); },
        rowsAboveOk("CurrentRatingsBox"));
    LookAtBox(
        "ThirtyHighestRatingsBox.png", 150, [] { RunHighestRatingsBox(kFullSquad); },
        rowsAboveOk("HighestRatingsBox"));
}

TEST_F(QtDatabaseBoxes, ThePickersListEveryNameWithTheChosenOneShown) {
    // Closing with 150 straight away must give back the player passed in. Number 45 is slot 5 of
    // the full squad, hence the suffix 15 in the current row.
    LookAtBox(
        "GetPlayerBox.png", 150, [] { EXPECT_EQ(RunGetPlayerBox(45), 45); },
        [](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>();
            EXPECT_EQ(list->currentItem()->text(), "Featherstonehaug-15, A.B.C.D.");
            // Both rectangles are in viewport coordinates. If they overlap, at least part of the
            // chosen row is in view, so the list has scrolled to it.
            EXPECT_TRUE(
                list->viewport()->rect().intersects(list->visualItemRect(list->currentItem())));
        });
    LookAtBox("GetSquadBox.png", 150, [] { EXPECT_EQ(RunGetSquadBox(3), 3); });
    LookAtBox("GetGroundBox.png", 150, [] { EXPECT_EQ(RunGetGroundBox(0), 0); });
}

TEST_F(QtDatabaseBoxes, TheEditorsShowEveryFieldOfTheirRecord) {
    LookAtBox("PlayerDatabaseBox.png", 150, RunPlayerDatabaseBox);
    LookAtBox("SquadDatabaseBox.png", 150, RunSquadDatabaseBox);
    LookAtBox("GroundDatabaseBox.png", 150, RunGroundDatabaseBox);
    LookAtBox(
        "EditPlayerBox.png", 151, [] { RunEditPlayerBox(EditMode::Edit, 40); },
        [](QWidget* dialog) {
            EXPECT_EQ(dialog->windowTitle(), "Edit Player");
            // Asking for QAbstractButton lets the check work for a radio button and a check box
            // alike.
            EXPECT_TRUE(ControlOf<QAbstractButton>(dialog, 206)->isChecked());
            EXPECT_TRUE(ControlOf<QAbstractButton>(dialog, 220)->isChecked());
            EXPECT_TRUE(ControlOf<QAbstractButton>(dialog, 234)->isChecked());
        });
    LookAtBox("EditGroundBox.png", 151, [] { RunEditGroundBox(EditMode::Edit, 1); });
    LookAtBox(
        "EditSquadLargeBox.png", 151, [] { EditSquad(EditMode::Edit, kFullSquad); },
        [](QWidget* dialog) {
            // The twentieth player sits in slot 19, and 10 + 19 gives the suffix 29, so the list
            // is filled to its end.
            EXPECT_EQ(ControlOf<QLabel>(dialog, 419)->text(), "Featherstonehaug-29");
            EXPECT_EQ(ControlOf<QLabel>(dialog, 705)->text(), "Featherstone Park N7");
        });
    LookAtBox("EditSquadBox.png", 151, [] { EditSquad(EditMode::Delete, 3); });
    LookAtBox(
        "SquadPointAdjustBox.png", 0, [] { RunSquadPointAdjustBox(SquadTable[kFullSquad]); },
        [](QWidget* dialog) {
            auto* last = ControlOf<QScrollBar>(dialog, 319);
            ASSERT_NE(last, nullptr);
            // The bar's lower edge must lie above the OK button, so the rows of a squad of twenty
            // do not run into it.
            EXPECT_LT(last->geometry().bottom(),
                      ControlOf<QPushButton>(dialog, 150)->geometry().top());
            EXPECT_EQ(last->value(), 27);
        });
}

} // namespace
