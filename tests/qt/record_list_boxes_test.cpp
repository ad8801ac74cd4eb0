// The record-list boxes as Qt shows them, each full to its depth with the longest names the
// records hold: captions, buttons that fit their words, and lists that stay inside the face and
// above the buttons. With ZOVURID_DIALOG_IMAGES set to a folder, each box's picture is saved
// there.
#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "competition/averages_grid.h"
#include "competition/record_list_box_layouts.h"
#include "competition/record_list_boxes.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_field.h"
#include "platform/qt/qt_painting.h"
#include "platform/windows.h"
#include "tests/competition/averages_fixture.h"
#include "tests/qt/qt_fixture.h"

namespace {

using platform::WindowId;

// There are more players than rows, so ranked lists have enough names to fill their depth, and a
// stand's second player, row + 1, is at most 20 and so always in the table.
constexpr int kPlayers = 40;
constexpr int kRows = 20;

void FillTables() {
    // The counts are set before the allocation, which takes no arguments, and the tables are
    // filled only after they have been constructed.
    TableCounts = NumberStructure{kPlayers, 2, 2, kRows, 1, 0, 0};
    AllocateTables();
    ConstructTables();
    for (int squad = 0; squad < 2; ++squad) {
        SetTextField(SquadTable[squad].name, "Westmorland Wanderer");
        SetTextField(SquadTable[squad].shortName, squad == 0 ? "WES" : "HAR");
        SetTextField(GroundTable[squad].name, "Featherstonehaugh Pk");
    }
    for (int i = 0; i < kPlayers; ++i) {
        PlayerStructure& player = PlayerTable[i];
        SetTextField(player.initials, "A.B.C.D.");
        // Suffixes run from 10 to 49, so the names differ but all have the same number of
        // characters.
        SetTextField(player.surname, "Featherstonehaugh-" + std::to_string(10 + i));
        // The i in the runs, balls bowled and points gives each player figures of his own: runs
        // fall from 29000 to 28961 while balls bowled rise from 36000 to 36039.
        SetBatting(player.career, {188, 320, 30, 29000 - i, 333, 1, 99, 88, 61000, 199, 999, 99});
        SetBowling(player.career, {188, 36000 + i, 1234, 17000, 777, 10, 123, 44, 11});
        SetPoints(player.career, 188, 99999 - i, 999);
        player.career.fielding.tests = 188;
        // The current ratings fall from 999 to 960, so they stay three digits wide and no two
        // players tie.
        player.battingRating = player.bowlingRating = player.fieldingRating = std::int16_t(999 - i);
        player.highestBattingRating = player.highestBowlingRating = player.highestFieldingRating =
            999;
        player.battingRatingHistory[0] = 1999;
    }
    for (int row = 0; row < kRows; ++row) {
        RecordsStructure& r = RecordsTable[row];
        RecordHolder holder;
        InitRecordHolder(holder);
        holder.squad = 0;
        holder.opposingSquad = 1;
        holder.ground = 1;
        const std::uint16_t player = std::uint16_t(row);
        r.highestInnings = {952, 10, holder};
        r.lowestInnings = {952, holder};
        r.highestScore = {player, 452, 1, holder};
        for (PartnershipRecord& stand : r.partnerships) {
            stand = {player, std::uint16_t(row + 1), 452, 1, holder};
        }
        r.bestBowlingInnings = {player, 10, 252, holder};
        r.bestBowlingTest = {player, 20, 352, holder};
        r.mostCatchesInnings = {player, 10, 0, holder};
        r.mostCatchesTest = {player, 10, 0, holder};
        r.mostDismissalsInnings = {player, 10, 10, holder};
        r.mostDismissalsTest = {player, 10, 10, holder};
        r.mostPointsTest = {player, -999, holder};
        // The ground changes only after the innings and Test records have copied the holder with
        // ground 1, so just the series records below carry 65535. Moving this line up would change
        // the others too.
        holder.ground = 65535;
        // The series records borrow the career figures set above, so those have to be filled in
        // first.
        r.mostRunsSeries = {player, PlayerTable[row].career.batting, holder};
        r.mostWicketsSeries = {player, PlayerTable[row].career.bowling, holder};
        r.mostCatchesSeries = {player, PlayerTable[row].career.fielding, holder};
        r.mostDismissalsSeries = {player, PlayerTable[row].career.fielding, holder};
        r.mostPointsSeries = {player, PlayerTable[row].career.points, holder};
    }
}

// The look of the box of the template named; null for none.
const RecordListBoxLook* LookOfBox(const char* templateName) {
    // The search runs from 0 to the value named here, so a list placed after it in the enum would
    // not be found. The same holds for the ranked lists below.
    for (int list = 0; list <= int(FixedList::MostPointsSeries); ++list) {
        const RecordListBoxLook& look = FixedListBoxLook(FixedList(list));
        // Comparing through string_view compares the characters; two plain char pointers would be
        // compared by address.
        if (std::string_view(look.templateName) == templateName) {
            return &look;
        }
    }
    for (int list = 0; list <= int(RankedList::EconomyRate); ++list) {
        const RecordListBoxLook& look = RankedListBoxLook(RankedList(list));
        if (std::string_view(look.templateName) == templateName) {
            return &look;
        }
    }
    return nullptr;
}

// Each head of a line stands clear of the next by a few pixels, in the font the list is painted
// in and on the grid of the box's face.
void ExpectHeadsApart(platform::WindowId box, const RecordListBoxLook& look) {
    const TextGrid grid = LayOutAveragesGrid(box, look.cells);
    const QFontMetrics metrics(platform::QtFont(ListFont()));
    // The two lines of heads are checked apart, since a head may well stand right above another.
    for (const std::span<const ListPlacement> line : {look.layout.headsAbove, look.layout.heads}) {
        std::vector<std::pair<int, int>> spans;
        for (const ListPlacement& head : line) {
            const int width = metrics.horizontalAdvance(QString::fromLatin1(head.text));
            const int x = grid.leftMargin + int(head.column * float(grid.cellWidth));
            // A head at x = 200 that is 40 pixels wide covers 200 to 240 when left-aligned, 160 to
            // 200 when right-aligned and 180 to 220 when centred.
            const int left = head.align == ListAlign::Left    ? x
                             : head.align == ListAlign::Right ? x - width
                                                              : x - width / 2;
            spans.emplace_back(left, left + width);
        }
        // Alignment can put a later head further left, so the spans are sorted before neighbours
        // are compared. A line with no heads or just one has nothing to compare and passes.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i) {
            EXPECT_GE(spans[i].first - spans[i - 1].second, 3)
                << "the head ending at " << spans[i - 1].second << " and the one from "
                << spans[i].first;
        }
    }
}

// Where a player's name is followed by his Tests (188 in every row here), the longest names
// leave the pixels just left of that figure clear on every entry line.
void ExpectNamesClearOfTheirTests(platform::WindowId box, const RecordListBoxLook& look,
                                  const QImage& face, int buttonsTop) {
    const std::span<const ListPlacement> entry = look.layout.entry;
    // Writing i + 1 < size keeps an empty entry out of the loop, where size - 1 would wrap round
    // to a huge number.
    for (std::size_t i = 0; i + 1 < entry.size(); ++i) {
        if (entry[i].cell != ListCell::Player || entry[i + 1].cell != ListCell::Tests) {
            continue;
        }
        const TextGrid grid = LayOutAveragesGrid(box, look.cells);
        const QFontMetrics metrics(platform::QtFont(ListFont()));
        // The Tests figure is right-aligned at its column, so taking off the width of "188" gives
        // its left edge. With the column at 300 and a width of 21 that is 279, and the strip
        // checked covers pixels 276 to 278.
        const int tests = grid.leftMargin + int(entry[i + 1].column * float(grid.cellWidth)) -
                          metrics.horizontalAdvance("188");
        const QRect beforeTests(tests - 3, grid.y(2), 3, buttonsTop - grid.y(2));
        EXPECT_TRUE(PaintedArea(face, beforeTests).isEmpty())
            << "a name runs up to the Tests at " << tests;
    }
}

// One box to open: run blocks until the user is done with it, and boxes says how many open one
// after another in that time.
struct Box {
    const char* templateName;
    QString caption;
    std::function<void()> run;
    int boxes = 1;
};

// The caption is that of the first box to open. The partnerships entry opens ten in a row, so it
// is listed with the 1st wicket's caption and a count of 10.
const Box kBoxes[] = {
    {"HighestInningsBox", "Highest Innings", RunWithRecordsTable<RunHighestInningsBox>},
    {"LowestInningsBox", "Lowest Innings", RunWithRecordsTable<RunLowestInningsBox>},
    {"HighestScoresBox", "Highest Scores", RunWithRecordsTable<RunHighestScoresBox>},
    {"HighestPartnershipsBox", "Highest 1st Wicket Partnerships",
     RunWithRecordsTable<RunHighestPartnershipsBox>, 10},
    {"WicketsInningsBox", "Best Bowling in an Innings", RunWithRecordsTable<RunWicketsInningsBox>},
    {"WicketsTestBox", "Best Bowling in a Test", RunWithRecordsTable<RunWicketsTestBox>},
    {"FielderInningsBox", "Most Catches in an Innings", RunWithRecordsTable<RunFielderInningsBox>},
    {"FielderTestBox", "Most Catches in a Test", RunWithRecordsTable<RunFielderTestBox>},
    {"KeeperInningsBox", "Most Dismissals in an Innings", RunWithRecordsTable<RunKeeperInningsBox>},
    {"KeeperTestBox", "Most Dismissals in a Test", RunWithRecordsTable<RunKeeperTestBox>},
    {"PointsTestBox", "Most Performance Points in a Test", RunWithRecordsTable<RunPointsTestBox>},
    {"RunsSeriesBox", "Most Runs in a Series", RunWithRecordsTable<RunRunsSeriesBox>},
    {"WktsSeriesBox", "Most Wickets in a Series", RunWithRecordsTable<RunWktsSeriesBox>},
    {"FielderSeriesBox", "Most Catches in a Series", RunWithRecordsTable<RunFielderSeriesBox>},
    {"KeeperSeriesBox", "Most Dismissals in a Series", RunWithRecordsTable<RunKeeperSeriesBox>},
    {"PointsSeriesBox", "Most Performance Points in a Series",
     RunWithRecordsTable<RunPointsSeriesBox>},
    {"RunsTestsBox", "Most Runs in Tests", RunRunsTestsBox},
    {"BattingAverageBox", "Best Batting Average", RunBattingAverageBox},
    {"HundredsBox", "Most Hundreds", RunHundredsBox},
    {"WicketsBox", "Most Wickets", RunWicketsBox},
    {"BowlingAverageBox", "Best Bowling Average", RunBowlingAverageBox},
    {"FielderTestsBox", "Most Catches in Tests", RunFielderTestsBox},
    {"KeeperTestsBox", "Most Dismissals in Tests", RunKeeperTestsBox},
    {"PointsTestsBox", "Most Performance Points in Tests", RunPointsTestsBox},
    {"RatingAverageBox", "Best Performance Points Average", RunRatingAverageBox},
    {"BattingRatingBox", "Highest Rated Batsman", RunBattingRatingBox},
    {"HighestBattingRatingBox", "Highest Ever Rated Batsman", RunHighestBattingRatingBox},
    {"BowlingRatingBox", "Highest Rated Bowlers", RunBowlingRatingBox},
    {"HighestBowlingRatingBox", "Highest Ever Rated Bowlers", RunHighestBowlingRatingBox},
    {"FieldingRatingBox", "Highest Rated Fielders", RunFieldingRatingBox},
    {"HighestFieldingRatingBox", "Highest Ever Rated Fielders", RunHighestFieldingRatingBox},
    {"BattingSRBox", "Scoring Rate per 100 Balls", [] { RunBattingSRBox(); }},
    {"Percent50Box", "% Innings of 50 or more", [] { RunPercent50Box(); }},
    {"BowlingSRBox", "Bowling Strike Rate", [] { RunBowlingSRBox(); }},
    {"EconomyBox", "Bowling Economy Rate", [] { RunEconomyBox(); }},
};

class QtRecordListBoxes : public QtBackendTest {
  protected:
    void SetUp() override {
        QtBackendTest::SetUp();
        FillTables();
        const WindowId main = platform::CreateMainWindow(
            {"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "Zovurid", nullptr});
        platform::ShowWindow(main, true);
    }

    // Looks at the first box that opens, then closes it and each box after it with OK, and
    // gives the boxes' captions.
    std::vector<QString> LookAtBoxes(const Box& box) {
        std::vector<QString> captions;
        // The timer lives on the heap and is freed with deleteLater, because it is stopped from
        // inside its own timeout handler, where deleting it outright would pull it from under the
        // running signal.
        auto* timer = new QTimer;
        // A QPointer turns null when its widget is destroyed, so a new box that happens to get the
        // old one's address is not taken for the box already handled.
        auto last = std::make_shared<QPointer<QWidget>>();
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, last, &box, &captions] {
            QWidget* modal = QApplication::activeModalWidget();
            // A tick may come before the last box has gone or the next one is visible; such ticks
            // are passed over, so each box is recorded once.
            if (modal == nullptr || !modal->isVisible() || modal == last->data()) {
                return;
            }
            *last = modal;
            captions.push_back(modal->windowTitle());
            if (captions.size() == 1) {
                Look(modal, box);
            }
            // The timer stops before the last click, so it is no longer running when run returns
            // and cannot answer boxes that belong to the next entry.
            if (int(captions.size()) == box.boxes) {
                timer->stop();
                timer->deleteLater();
            }
            ControlOf<QPushButton>(modal, 150)->click();
        });
        timer->start(10);
        // This returns only after the boxes are closed, so the captions and the box that the
        // lambda holds by reference are alive for as long as it can use them.
        box.run();
        return captions;
    }

    void Look(QWidget* dialog, const Box& box) {
        SaveImage(dialog, (std::string(box.templateName) + ".png").c_str());
        std::vector<QString> buttons;
        QRect buttonsArea;
        // Ids that are missing or hidden are passed over, so the captions collected are those the
        // user sees, in order of id.
        for (const int id : {150, 151, 152, 153, 154, 155}) {
            if (auto* button = ControlOf<QPushButton>(dialog, id);
                button != nullptr && button->isVisible()) {
                buttons.push_back(button->text());
                // The union starts from a null rectangle, which adds nothing, so its top ends up
                // as the top of the highest visible button.
                buttonsArea |= button->geometry();
            }
        }
        EXPECT_EQ(buttons, (std::vector<QString>{"OK", "Print", "File", "Mail", "HTML"}));
        ExpectNothingCut(dialog);
        EXPECT_TRUE(dialog->screen()->geometry().contains(dialog->frameGeometry()));
        const RecordListBoxLook* look = LookOfBox(box.templateName);
        // The assertion leaves this method when no look is found, before the pointer is used
        // below.
        ASSERT_NE(look, nullptr);
        ExpectHeadsApart(OpenBox(box.templateName), *look);
        const QImage face = backend->faceOf(OpenBox(box.templateName));
        ExpectNamesClearOfTheirTests(OpenBox(box.templateName), *look, face, buttonsArea.top());
        const QRect painted = PaintedArea(face, face.rect());
        // Twenty rows at 12 pixels make 240, so a list that stops well short of its full depth
        // fails here.
        EXPECT_GT(painted.height(), kRows * 12);
        EXPECT_LT(painted.bottom(), buttonsArea.top());
        // The last column of pixels has to stay blank: text running off the right edge would be
        // painted up to it.
        EXPECT_LT(painted.right(), face.width() - 1);
    }
};

TEST_F(QtRecordListBoxes, ShowTheirListsInsideTheFaceAndAboveTheButtons) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.templateName);
        const std::vector<QString> captions = LookAtBoxes(box);
        // The count is asserted first because front() needs at least one caption.
        ASSERT_EQ(captions.size(), std::size_t(box.boxes));
        EXPECT_EQ(captions.front(), box.caption);
    }
}

} // namespace
