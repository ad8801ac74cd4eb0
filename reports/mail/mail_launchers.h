// The mail launchers: each mails one report, written by its text writer with the launcher's
// arguments, under its own subject.
#pragma once

#include <string_view>

#include "reports/mail/mailed_report.h"
#include "reports/text/averages_text.h"
#include "reports/text/ground_details_text.h"
#include "reports/text/league_text.h"
#include "reports/text/player_details_text.h"
#include "reports/text/record_lists_text.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/squad_details_text.h"
#include "reports/text/summary_text.h"

// A launcher called as its writer is, MailSquadAverages(subject, kind) for example.
template <auto Writer> struct MailLauncher {
    // The only thing a launcher stores. The writer is part of the type, so launchers with
    // different writers have different types and cannot share a plain array. The braced literal of
    // each launcher fills this member by position; a member added before it would take the literal
    // instead. The view does not own its text: a literal lasts for the whole run, but a subject
    // built at run time would have to be kept alive elsewhere.
    std::string_view subject;
    // Arguments are copied in with the types deduced from the call and are converted to the
    // writer's parameter types only at the inner call. Writer acts as a function pointer here, so
    // default arguments in a writer's declaration do not apply and every argument must be given. A
    // wrong number of them fails to compile. The operator is const because the launchers are
    // constexpr objects.
    template <typename... Arguments> void operator()(Arguments... arguments) const {
        // The writer runs when MailReportText calls the lambda, not before. The lambda refers to
        // the copies above, which end with this call, so it must not be kept for later use. A
        // result returned by a writer would be dropped.
        MailReportText(subject, [&] { Writer(arguments...); });
    }
};

// The scoreboard of CurrentTest, the Test of CurrentSeries whose index Current holds.
inline constexpr MailLauncher<static_cast<void (*)()>(WriteScoreboardText)> MailScoreboard{
    "Quillmont - Scoreboard"};
// Named without a cast, which works only while the name stands for a single function, as an auto
// template parameter cannot choose between overloads. If a second form is declared, this needs a
// static_cast to the wanted signature, as the scoreboard has.
inline constexpr MailLauncher<WriteSeriesSummaryText> MailSeriesSummary{
    "Quillmont - Series Summary"};
// The subject ends in a space and is handed on with it; the launcher neither trims it nor adds a
// squad's name.
inline constexpr MailLauncher<WriteSquadAveragesText> MailSquadAverages{"Quillmont - Averages "};
inline constexpr MailLauncher<WriteSquadDetailsText> MailSquadDetails{"Quillmont - Squad Details "};
inline constexpr MailLauncher<WritePlayerDetailsText> MailPlayerDetails{
    "Quillmont - Player Details"};
inline constexpr MailLauncher<WriteGroundDetailsText> MailGroundDetails{
    "Quillmont - Ground Details"};
// Being inline, a launcher can be defined in this header and included by many source files, and
// all of them share one object.
inline constexpr MailLauncher<WriteLeagueTableText> MailLeagueTable{"Quillmont - League Table"};
inline constexpr MailLauncher<WriteLeagueResultsText> MailLeagueResults{
    "Quillmont - League Results"};
// The fixed record lists, from a records table and its row count.
inline constexpr MailLauncher<WriteHighestInningsText> MailHighestInnings{
    "Quillmont - Highest Innings"};
// Only this line ties the subject to the writer. Naming another writer with the same parameters
// would still compile and would mail one list under the title of another.
inline constexpr MailLauncher<WriteLowestInningsText> MailLowestInnings{
    "Quillmont - Lowest Innings"};
inline constexpr MailLauncher<WriteHighestScoresText> MailHighestScores{
    "Quillmont - Highest Scores"};
inline constexpr MailLauncher<WriteHighestPartnershipsText> MailHighestPartnerships{
    "Quillmont - Highest Wicket Partnerships"};
inline constexpr MailLauncher<WriteBestBowlingInningsText> MailBestBowlingInnings{
    "Quillmont - Best Bowling in an Innings"};
inline constexpr MailLauncher<WriteBestBowlingTestText> MailBestBowlingTest{
    "Quillmont - Best Bowling in a Test"};
inline constexpr MailLauncher<WriteMostCatchesInningsText> MailMostCatchesInnings{
    "Quillmont - Most Catches in an Innings"};
inline constexpr MailLauncher<WriteMostCatchesTestText> MailMostCatchesTest{
    "Quillmont - Most Catches in a Test"};
inline constexpr MailLauncher<WriteMostDismissalsInningsText> MailMostDismissalsInnings{
    "Quillmont - Most Dismissals in an Innings"};
inline constexpr MailLauncher<WriteMostDismissalsTestText> MailMostDismissalsTest{
    "Quillmont - Most Dismissals in a Test"};
// The points lists, here and further down, can be mailed although the table of site lists gives
// them no page.
inline constexpr MailLauncher<WriteMostPointsTestText> MailMostPointsTest{
    "Quillmont - Most Performance Points in a Test"};
inline constexpr MailLauncher<WriteMostRunsSeriesText> MailMostRunsSeries{
    "Quillmont - Most Runs in a Series"};
inline constexpr MailLauncher<WriteMostWicketsSeriesText> MailMostWicketsSeries{
    "Quillmont - Most Wickets in a Series"};
inline constexpr MailLauncher<WriteMostCatchesSeriesText> MailMostCatchesSeries{
    "Quillmont - Most Catches in a Series"};
inline constexpr MailLauncher<WriteMostDismissalsSeriesText> MailMostDismissalsSeries{
    "Quillmont - Most Dismissals in a Series"};
inline constexpr MailLauncher<WriteMostPointsSeriesText> MailMostPointsSeries{
    "Quillmont - Most Points in a Series"};
// The career and rating lists as they rank now.
inline constexpr MailLauncher<WriteMostRunsInTestsText> MailMostRunsInTests{
    "Quillmont - Most Runs in Tests"};
inline constexpr MailLauncher<WriteHighestAverageText> MailHighestAverage{
    "Quillmont - Highest Average in Tests"};
inline constexpr MailLauncher<WriteMostHundredsText> MailMostHundreds{"Quillmont - Most Hundreds"};
inline constexpr MailLauncher<WriteMostWicketsInTestsText> MailMostWicketsInTests{
    "Quillmont - Most Wickets in Tests"};
inline constexpr MailLauncher<WriteBestBowlingAverageText> MailBestBowlingAverage{
    "Quillmont - Best Bowling Average in Tests"};
inline constexpr MailLauncher<WriteMostCatchesInTestsText> MailMostCatchesInTests{
    "Quillmont - Most Catches in Tests"};
inline constexpr MailLauncher<WriteMostDismissalsInTestsText> MailMostDismissalsInTests{
    "Quillmont - Most Dismissals in Tests"};
inline constexpr MailLauncher<WriteMostPointsInTestsText> MailMostPointsInTests{
    "Quillmont - Points in Tests"};
inline constexpr MailLauncher<WriteBestPointsAverageText> MailBestPointsAverage{
    "Quillmont - Best points Average in Tests"};
// The ratings come in pairs whose subjects differ by the word "Ever": the plain writer first, then
// its Highest counterpart. The bowling and fielding launchers below follow the same pattern.
inline constexpr MailLauncher<WriteBattingRatingsText> MailBattingRatings{
    "Quillmont - Highest Rated Batsman"};
inline constexpr MailLauncher<WriteHighestBattingRatingsText> MailHighestBattingRatings{
    "Quillmont - Highest Ever Rated Batsman"};
inline constexpr MailLauncher<WriteBowlingRatingsText> MailBowlingRatings{
    "Quillmont - Highest Rated Bowlers"};
inline constexpr MailLauncher<WriteHighestBowlingRatingsText> MailHighestBowlingRatings{
    "Quillmont - Highest Ever Rated Bowlers"};
inline constexpr MailLauncher<WriteFieldingRatingsText> MailFieldingRatings{
    "Quillmont - Highest Rated Fielders"};
inline constexpr MailLauncher<WriteHighestFieldingRatingsText> MailHighestFieldingRatings{
    "Quillmont - Highest Ever Rated Fielders"};
// The rate lists, with the rate-data flag.
inline constexpr MailLauncher<WriteScoringRateText> MailScoringRate{
    "Quillmont - Scoring Rate per 100 Balls"};
// The percent sign is plain text, so this subject must not be used as a printf-style format.
inline constexpr MailLauncher<WriteFiftiesPercentText> MailFiftiesPercent{
    "Quillmont - % Innings of 50 or more"};
inline constexpr MailLauncher<WriteBowlingStrikeRateText> MailBowlingStrikeRate{
    "Quillmont - Bowling Strike Rate"};
inline constexpr MailLauncher<WriteEconomyRateText> MailEconomyRate{
    "Quillmont - Bowling Economy Rate"};
