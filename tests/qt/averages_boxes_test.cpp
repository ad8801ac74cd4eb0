// The averages boxes as Qt shows them: their captions and buttons, and lists that fit the box.
// With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved there.
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <string>
#include <vector>

#include "competition/averages_source.h"
#include "competition/batting_averages_box.h"
#include "competition/bowling_averages_box.h"
#include "competition/rating_averages_box.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/windows.h"
#include "tests/competition/averages_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

// A full squad of thirty with names of the greatest length the records hold and wide figures.
void FillUnusedSquad() {
    SquadStructure& squad = SquadTable[kUnusedSquad];
    SetTextField(squad.name, "Westmorland Wanderer");
    squad.playerCount = 30;
    for (int slot = 0; slot < 30; ++slot) {
        // Slots 0 to 29 take the player records 30 to 59, so other users of PlayerTable in these
        // tests must expect that range to be overwritten.
        const int index = 30 + slot;
        squad.players[slot] = std::int16_t(index);
        PlayerStructure& player = PlayerTable[index];
        SetTextField(player.initials, "A.B.C.D.");
        SetTextField(player.surname, "Featherstonehaugh-" + std::to_string(10 + slot));
        // Taking slot away keeps the thirty rows from being equal: the fourth figure falls from
        // 29000 in slot 0 to 28971 in slot 29. The bowling and points figures below vary by slot
        // in the same way.
        SetBatting(player.career, {188, 320, 30, 29000 - slot, 333, 1, 99, 88, 61000, 199, 0, 0});
        SetBowling(player.career, {188, 36000 + slot, 1234, 17000, 777, 10, 123, 44, 11});
        SetPoints(player.career, 188, 99999 - slot, 999);
    }
}

class QtAveragesBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        // The full squad is written after the fixture's squads, so its records are the ones that
        // stand when a box opens.
        SetUpAveragesSquads();
        FillUnusedSquad();
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }

    // What the box shows, taken while it is open; the box is then closed with OK.
    struct Shown {
        QString caption;
        std::vector<QString> buttons;
        QImage face;
        QRect buttonsArea;
        bool insideScreen = false;
        QSize size;
    };

    Shown Show(void (*run)(std::uint16_t, std::uint16_t), std::uint16_t subject, std::uint16_t kind,
               const char* image) {
        Shown shown;
        // The callback is handed over before run is called, because run does not return until the
        // box is closed. It writes to shown by reference, which works because shown outlives that
        // call.
        WhenModal([&](QWidget* dialog) {
            shown.caption = dialog->windowTitle();
            for (const int id : {150, 151, 152, 153, 154, 155}) {
                // A number without a button, or with a hidden one, is skipped, so the texts come
                // out in the order of the numbers and a box with OK alone gives a list of one.
                if (auto* button = ControlOf<QPushButton>(dialog, id);
                    button != nullptr && button->isVisible()) {
                    shown.buttons.push_back(button->text());
                    // Uniting with the empty starting rectangle gives the first button's own
                    // rectangle; after the loop the area spans all the visible buttons.
                    shown.buttonsArea |= button->geometry();
                }
            }
            // The open box is taken to be the last child of the main window, so no other child may
            // be created after it.
            shown.face = backend->faceOf(platform::ChildWindows(platform::MainWindow()).back());
            // frameGeometry counts the window frame, while size below leaves it out; that is why
            // the size limits in the test allow for a title bar.
            shown.insideScreen = dialog->screen()->geometry().contains(dialog->frameGeometry());
            shown.size = dialog->size();
            if (const char* folder = std::getenv("ZOVURID_DIALOG_IMAGES")) {
                dialog->grab().save(QDir(QString::fromUtf8(folder)).filePath(image));
            }
            // This must stay the last step: the click ends the box and lets run return, so
            // everything has to be read from the dialog before it.
            ControlOf<QPushButton>(dialog, 150)->click();
        });
        run(subject, kind);
        return shown;
    }
};

// The rows of the face holding anything but the dialog's own colour.
std::vector<int> InkedRows(const QImage& face) {
    // The corner pixel stands for the dialog's colour, so nothing may be painted there.
    const QRgb background = face.pixel(0, 0);
    std::vector<int> rows;
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            if (face.pixel(x, y) != background) {
                rows.push_back(y);
                // One differing pixel is enough, and leaving the row at once lists it a single
                // time. Rows come out in rising order, so the last entry is the lowest painted
                // row.
                break;
            }
        }
    }
    return rows;
}

TEST_F(QtAveragesBoxes, ShowTheirTitleAndButtonsAndAWholeSquadAboveTheButtons) {
    struct Box {
        void (*run)(std::uint16_t, std::uint16_t);
        std::uint16_t subject;
        std::uint16_t kind;
        const char* image;
        QString caption;
        std::vector<QString> buttons;
    };
    // The first two boxes show squads of the fixture, the other three the full squad. The
    // ampersand and angle brackets in the second caption must arrive unchanged, neither taken as a
    // shortcut mark nor as markup.
    const Box boxes[] = {
        {RunBattingAveragesBox,
         0,
         kSeriesAverages,
         "BattingAveragesBox.png",
         "Series Batting Averages - Northland",
         {"OK", "Print", "File", "Mail", "HTML"}},
        {RunBowlingAveragesBox,
         1,
         kSeriesAverages,
         "BowlingAveragesBox.png",
         "Series Bowling Averages - Fen & <Marsh>",
         {"OK", "Print", "File", "Mail", "HTML"}},
        {RunBattingAveragesBox,
         kUnusedSquad,
         kCareerAverages,
         "FullBattingAveragesBox.png",
         "Career Batting Averages - Westmorland Wanderer",
         {"OK", "Print", "File", "Mail", "HTML"}},
        {RunBowlingAveragesBox,
         kUnusedSquad,
         kCareerAverages,
         "FullBowlingAveragesBox.png",
         "Career Bowling Averages - Westmorland Wanderer",
         {"OK", "Print", "File", "Mail", "HTML"}},
        {RunRatingAveragesBox,
         kUnusedSquad,
         kCareerAverages,
         "FullRatingAveragesBox.png",
         "Career Performance Points Averages - Westmorland Wanderer",
         {"OK"}},
    };
    for (const Box& box : boxes) {
        SCOPED_TRACE(box.image);
        const Shown shown = Show(box.run, box.subject, box.kind, box.image);
        EXPECT_EQ(shown.caption, box.caption);
        EXPECT_EQ(shown.buttons, box.buttons);
        EXPECT_TRUE(shown.insideScreen);
        // Within the smallest screen, with room for a title bar.
        EXPECT_LE(shown.size.width(), 640);
        EXPECT_LE(shown.size.height(), 450);
        const std::vector<int> inked = InkedRows(shown.face);
        // An empty list would make back() below undefined, so the test has to stop here.
        ASSERT_FALSE(inked.empty());
        // The face has to hold the painted text without the button widgets, or the buttons' own
        // rows would count as inked and this could not hold.
        EXPECT_LT(inked.back(), shown.buttonsArea.top());
    }
}

} // namespace
