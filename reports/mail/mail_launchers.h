// The mail launchers: each mails one report, written by its text writer with the launcher's
// arguments, under its own subject.
#pragma once

#include <string_view>

#include "reports/mail/mailed_report.h"
#include "reports/text/averages_text.h"
#include "reports/text/ground_details_text.h"
#include "reports/text/player_details_text.h"
#include "reports/text/scoreboard_text.h"
#include "reports/text/squad_details_text.h"
#include "reports/text/summary_text.h"

// A launcher called as its writer is, MailSquadAverages(subject, kind) for example.
template <auto Writer> struct MailLauncher {
    std::string_view subject;
    template <typename... Arguments> void operator()(Arguments... arguments) const {
        MailReportText(subject, [&] { Writer(arguments...); });
    }
};

// The scoreboard of CurrentTest, the Test of CurrentSeries whose index Current holds.
inline constexpr MailLauncher<static_cast<void (*)()>(WriteScoreboardText)> MailScoreboard{
    "Quillmont - Scoreboard"};
inline constexpr MailLauncher<WriteSeriesSummaryText> MailSeriesSummary{
    "Quillmont - Series Summary"};
inline constexpr MailLauncher<WriteSquadAveragesText> MailSquadAverages{"Quillmont - Averages "};
inline constexpr MailLauncher<WriteSquadDetailsText> MailSquadDetails{"Quillmont - Squad Details "};
inline constexpr MailLauncher<WritePlayerDetailsText> MailPlayerDetails{
    "Quillmont - Player Details"};
inline constexpr MailLauncher<WriteGroundDetailsText> MailGroundDetails{
    "Quillmont - Ground Details"};
