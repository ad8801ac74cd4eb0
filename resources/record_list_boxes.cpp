// The templates of the record-list boxes; their procedures paint the lists above the buttons.
#include <array>

#include "resources/dialog_templates.h"

namespace resources {

namespace {

using platform::ControlKind;
using platform::DialogTemplate;
using platform::TextAlignment;

constexpr int kListBoxHeight = 216;

// The boxes are a fifth wider than their cells would need in the dialogs' own font, so that the
// lists' figures, drawn in a font as high as the dialogs', keep to their cells.
constexpr int Widened(int width) {
    return width * 6 / 5;
}

// OK in the middle, Print and File from the left and Mail and HTML from the right edge, all along
// the bottom; Print, Mail and HTML are wide enough for their words.
constexpr int kPrintButtonWidth = 26;
constexpr int kMailButtonWidth = 22;
constexpr int kHtmlButtonWidth = 30;

template <int Width, int ButtonWidth = 22>
constexpr std::array<platform::ControlTemplate, 5> kButtons = {{
    {ControlKind::PushButton, 150, "OK", (Width - 32) / 2, 192, 32, 16, TextAlignment::Centre,
     true},
    {ControlKind::PushButton, 152, "Print", 8, 193, kPrintButtonWidth, 14, TextAlignment::Centre},
    {ControlKind::PushButton, 153, "File", 10 + kPrintButtonWidth, 193, ButtonWidth, 14,
     TextAlignment::Centre},
    {ControlKind::PushButton, 154, "Mail", Width - 8 - kHtmlButtonWidth - kMailButtonWidth, 193,
     kMailButtonWidth, 14, TextAlignment::Centre},
    {ControlKind::PushButton, 155, "HTML", Width - 8 - kHtmlButtonWidth, 193, kHtmlButtonWidth, 14,
     TextAlignment::Centre},
}};

template <int Width, int ButtonWidth = 22>
constexpr DialogTemplate ListBox(std::string_view name, std::string_view caption) {
    return {name, caption, Widened(Width), kListBoxHeight, kButtons<Widened(Width), ButtonWidth>};
}

constexpr DialogTemplate kBoxes[] = {
    ListBox<172>("HighestInningsBox", "Highest Innings"),
    ListBox<158>("LowestInningsBox", "Lowest Innings"),
    ListBox<246>("HighestScoresBox", "Highest Scores"),
    ListBox<312>("HighestPartnershipsBox", "Highest Wicket Stands"),
    ListBox<256>("WicketsInningsBox", "Best Bowling in an Innings"),
    ListBox<256>("WicketsTestBox", "Best Bowling in a Test"),
    ListBox<242>("FielderInningsBox", "Most Catches in an Innings"),
    ListBox<242>("FielderTestBox", "Most Catches in a Test"),
    ListBox<268>("KeeperInningsBox", "Most Dismissals in an Innings"),
    ListBox<268>("KeeperTestBox", "Most Dismissals in a Test"),
    ListBox<256>("PointsTestBox", "Most Performance Points in a Test"),
    ListBox<274>("RunsSeriesBox", "Most Runs in a Series"),
    ListBox<312>("WktsSeriesBox", "Most Wickets in a Series"),
    ListBox<172>("FielderSeriesBox", "Most Catches in a Series"),
    ListBox<200>("KeeperSeriesBox", "Most Dismissals in a Series"),
    ListBox<242>("PointsSeriesBox", "Most Performance Points in a Series"),
    ListBox<264>("RunsTestsBox", "Most Runs in Tests"),
    ListBox<264>("BattingAverageBox", "Best Batting Average"),
    ListBox<136, 20>("HundredsBox", "Most Hundreds"),
    ListBox<312>("WicketsBox", "Most Wickets"),
    ListBox<312>("BowlingAverageBox", "Best Bowling Average"),
    ListBox<144>("FielderTestsBox", "Most Catches in Tests"),
    ListBox<190>("KeeperTestsBox", "Most Dismissals in Tests"),
    ListBox<210>("PointsTestsBox", "Most Performance Points in Tests"),
    ListBox<210>("RatingAverageBox", "Best Performance Points Average"),
    ListBox<166>("BattingRatingBox", "Highest Rated Batsman"),
    ListBox<166>("HighestBattingRatingBox", "Highest Ever Rated Batsman"),
    ListBox<166>("BowlingRatingBox", "Highest Rated Bowlers"),
    ListBox<166>("HighestBowlingRatingBox", "Highest Ever Rated Bowlers"),
    ListBox<166>("FieldingRatingBox", "Highest Rated Fielders"),
    ListBox<166>("HighestFieldingRatingBox", "Highest Ever Rated Fielders"),
    ListBox<158>("BattingSRBox", "Scoring Rate per 100 Balls"),
    ListBox<190>("Percent50Box", "% Innings of 50 or more"),
    ListBox<158>("BowlingSRBox", "Bowling Strike Rate"),
    ListBox<192>("EconomyBox", "Bowling Economy Rate"),
};

} // namespace

constexpr std::span<const DialogTemplate> kRecordListBoxes = kBoxes;

} // namespace resources
