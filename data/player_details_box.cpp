// The Player Details box: the players by name and the chosen one's types, ratings and career.
#include "data/player_details_box.h"

#include <string>

#include "data/details_box.h"
#include "data/none.h"
#include "data/player_picker.h"
#include "platform/controls.h"
#include "reports/formatted.h"
#include "reports/html/player_details_html.h"
#include "reports/mail/mail_launchers.h"
#include "reports/player_figures.h"
#include "reports/print/player_details_print.h"
#include "reports/text/player_details_text.h"

namespace {

// Turns a player record into a list of texts, one for each control id of the box, and writes the
// whole list whenever a player is shown. RunPlayerBox hands the list of players, the display
// function and the report actions to RunDetailsBox. The index in its local variable ties them
// together, as each report action reads it when it runs.
constexpr int kFirstField = 201;
constexpr int kLastField = 244;

// The texts of the detail fields by id, empty where a field shows nothing.
std::vector<std::string> DetailTexts(const PlayerStructure& player) {
    // One text for each id from 201 to 244, 44 in all, stored at id - 201; set does no range
    // check, so its ids must stay within these limits.
    std::vector<std::string> fields(std::size_t(kLastField - kFirstField + 1));
    const auto set = [&fields](int id, std::string text) {
        fields[std::size_t(id - kFirstField)] = std::move(text);
    };
    const auto number = [](int value) { return Formatted("%d", value); };
    set(201, number(player.battingRating));
    set(202, number(player.highestBattingRating));
    set(203, number(player.bowlingRating));
    set(204, number(player.highestBowlingRating));
    set(205, number(player.fieldingRating));
    set(206, number(player.highestFieldingRating));
    set(207, number(player.career.batting.tests));
    set(208, MoraleWord(player.morale));
    set(209, number(player.battingSkill));
    set(210, BattingTypeWording(player));
    set(211, number(player.battingPosition));
    if (player.bowlingSkill != 0) {
        set(225, number(player.bowlingSkill));
        set(227, BowlingTypeWording(player));
    }
    set(238, FieldingTypeWording(player.fieldingType));
    set(239, number(ShownFieldingSkill(player)));
    // Without a test there are no career figures, so ids 212 to 224, 228 to 237 and 240 to 244
    // stay empty.
    if (player.career.batting.tests == 0) {
        return fields;
    }
    PlayerCareerTexts t = CareerTextsOf(player);
    // A highest score of -1 means there is none, and its field is left blank.
    if (player.career.batting.highestScore == -1) {
        t.highest.clear();
    }
    // The order here is the order of the controls, from 212 for innings to 224 for the boundary
    // share; a new entry must also change the loop's count.
    const std::string* batting[] = {&t.innings,      &t.notOuts,    &t.runs,    &t.average,
                                    &t.highest,      &t.hundreds,   &t.fifties, &t.fiftiesShare,
                                    &t.ballsFaced,   &t.strikeRate, &t.fours,   &t.sixes,
                                    &t.boundaryShare};
    for (int i = 0; i < 13; ++i) {
        set(212 + i, *batting[i]);
    }
    // A player who never bowled a ball gets blanks at 228 to 237, but his fielding and points
    // figures still follow.
    if (player.career.bowling.ballsBowled > 0) {
        const std::string* bowling[] = {&t.overs,
                                        &t.maidens,
                                        &t.runsConceded,
                                        &t.wickets,
                                        &t.bowlingAverage,
                                        &t.best,
                                        &t.fiveWicketInnings,
                                        &t.tenWicketTests,
                                        &t.bowlingStrikeRate,
                                        &t.economyRate};
        for (int i = 0; i < 10; ++i) {
            set(228 + i, *bowling[i]);
        }
    }
    set(240, t.caught);
    set(241, t.stumped);
    set(242, t.totalPoints);
    set(243, t.averagePoints);
    set(244, t.bestPoints);
    return fields;
}

void ShowPlayerDetails(platform::WindowId box, std::uint16_t index) {
    const PlayerStructure* player = ReportedPlayer(index);
    const std::vector<std::string> fields =
        player != nullptr ? DetailTexts(*player)
                          : std::vector<std::string>(std::size_t(kLastField - kFirstField + 1));
    // Empty texts are written too, which wipes what the player shown before left behind.
    for (int id = kFirstField; id <= kLastField; ++id) {
        platform::SetControlText(box, id, fields[std::size_t(id - kFirstField)]);
    }
}

} // namespace

void RunPlayerBox() {
    const std::vector<PickerEntry> entries = PlayerListEntries(0);
    // The report actions hold this variable by reference, so they must not be run after this
    // function returns.
    std::uint16_t shown = kNone16;
    const ReportButtons report{"Player.txt",
                               "Player.htm",
                               [&shown] { WritePlayerDetailsText(shown); },
                               [&shown] { WritePlayerDetailsHtml(shown); },
                               [&shown] { PrintPlayerDetails(shown); },
                               [&shown] { MailPlayerDetails(shown); }};
    RunDetailsBox("PlayerBox", entries, ShowPlayerDetails, shown, report);
}
