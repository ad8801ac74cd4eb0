// The page of the whole database: every named squad with its players and its home grounds.
#include "reports/html/database_html.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "data/state.h"
#include "data/text_field.h"
#include "platform/message_box.h"
#include "reports/file_run.h"
#include "reports/formatted.h"
#include "reports/html/html_escape.h"
#include "reports/html/html_page.h"
#include "reports/player_figures.h"
#include "reports/squad_players.h"
#include "reports/text/line_output.h"

namespace {

// Builds a page that gives each named squad a table of players, one row apiece, and a table of
// grounds turned on its side, with a column for each ground and a row for each property.
// WriteDatabaseHtml opens the page through a FileRun, has the body written and closes the page
// before it asks for failures, since a failed write is noted only at the close. The body walks the
// squads by index and hands each to the two table writers, which send their markup out piece by
// piece.
constexpr const char* kTableStart =
    "<table border = \"1\" cellspacing = \"1\" cellpadding = \"1\">\n";
constexpr const char* kRowStart = "  <tr>\n";
constexpr int kMostStars = 15;
constexpr int kBarHalf = 5;

// Only the low five bits count, one for each class: 34 is masked to 2 and gives "Specialist". A
// value with none of these bits or several, such as 3, gives "Undefined".
const char* BattingClassWord(int battingClass) {
    switch (battingClass & 0x1F) {
    case 1:
        return "Opener";
    case 2:
        return "Specialist";
    case 4:
        return "Allrounder";
    case 8:
        return "Late Order";
    case 16:
        return "Tailender";
    default:
        return "Undefined";
    }
}

// The result is never null, which WritePlayerRow relies on when it appends it to a std::string. A
// type that BowlingTypeName does not know therefore becomes "Undefined" here.
const char* BowlingTypeWord(int bowlingType) {
    switch (bowlingType) {
    case -1:
        return "";
    case 1:
        return "Finger Spin";
    case 2:
        return "Wrist Spin";
    default:
        const char* name = BowlingTypeName(bowlingType);
        return name != nullptr ? name : "Undefined";
    }
}

// The value is compared whole, without the mask BattingClassWord uses, so 20 (16 + 4) gives
// "Undefined" and not "Slip".
const char* FieldingTypeWord(int fieldingType) {
    switch (fieldingType) {
    case 1:
        return "Poor";
    case 2:
        return "Normal";
    case 4:
        return "Slip";
    case 8:
        return "Specialist";
    case 16:
        return "Wicket Keeper";
    default:
        return "Undefined";
    }
}

// The text goes out as it is, so names must be escaped by the caller. The cell is left without an
// end tag, which HTML allows: the next cell or row ends it.
void WriteCell(const char* align, const std::string& text) {
    WriteHtmlText(std::string("    <td align=\"") + align + "\" nowrap>" + text + "\n");
}

void WritePlayerRow(const PlayerStructure& player) {
    // Either mark alone makes a keeper. The one bowlingSkill figure serves two columns: a keeper's
    // goes in the last one, under Fielding, and leaves the bowling figure blank; for other players
    // it is the reverse.
    const bool keeper = player.bowlingType == -1 || player.fieldingType == 16;
    WriteHtmlText(kRowStart);
    WriteCell("left", EscapeHtml(PlayerFullName(player)));
    WriteCell("center", BattingClassWord(player.battingClass));
    WriteCell("center", BattingStyleWord(player.scoringRate));
    WriteCell("right", Formatted("%d", int(player.battingSkill)));
    WriteCell("center", std::string(BowlingRoleWord(player.bowlingRole)) +
                            BowlingTypeWord(player.bowlingType));
    WriteCell("right", keeper ? std::string() : Formatted("%d", int(player.bowlingSkill)));
    WriteCell("center", FieldingTypeWord(player.fieldingType));
    WriteCell("right", keeper ? Formatted("%d", int(player.bowlingSkill)) : std::string());
}

void WritePlayerTable(const SquadStructure& squad) {
    WriteHtmlText(kTableStart);
    WriteHtmlText(kRowStart);
    // The spans 1 + 3 + 2 + 2 make eight columns, the number of cells WritePlayerRow writes; a
    // cell added there needs a wider span here.
    WriteHtmlText("    <td align=\"left\" colspan=\"1\"><strong>Name</strong>\n"
                  "    <td align=\"center\" colspan=\"3\"><strong>Batting</strong>\n"
                  "    <td align=\"center\" colspan=\"2\"><strong>Bowling</strong>\n"
                  "    <td align=\"center\" colspan=\"2\"><strong>Fielding</strong>\n");
    // A slot without a player is passed over, so the table can have fewer rows than the count.
    for (int slot = 0; slot < SquadPlayerCount(squad); ++slot) {
        if (const PlayerStructure* player = SquadPlayerAt(squad, slot)) {
            WritePlayerRow(*player);
        }
    }
    WriteHtmlText("</table>\n");
}

// The rows of the ground table: a heading, how its cells show a value and the value of each
// ground.
enum class CellKind { Bar, Stars, Time };
struct GroundRow {
    const char* heading;
    CellKind kind;
    int (*value)(const GroundStructure& ground);
};

using G = const GroundStructure&;
// The rows appear on the page in this order. Lambdas without captures convert to plain function
// pointers, which lets the table be constexpr. Two rows shift the stored value: pitch 0 shows one
// star, and bounce runs backwards, 1 showing four stars and 4 showing one.
constexpr GroundRow kGroundRows[] = {
    {"Size", CellKind::Bar, [](G g) { return int(g.help.size); }},
    {"Spin", CellKind::Bar, [](G g) { return int(g.help.offSpin); }},
    {"Medium", CellKind::Bar, [](G g) { return int(g.help.medium); }},
    {"Fast", CellKind::Bar, [](G g) { return int(g.help.fast); }},
    {"Pitch", CellKind::Stars, [](G g) { return g.pitch + 1; }},
    {"Bounce", CellKind::Stars, [](G g) { return 5 - g.bounce; }},
    {"Start Time", CellKind::Time, [](G g) { return int(g.startOfPlay); }},
    {"Sunset Time", CellKind::Time, [](G g) { return int(g.sunset); }},
    {"Weather Changes", CellKind::Stars, [](G g) { return int(g.weather.changeability); }},
    {"Rain Duration", CellKind::Stars, [](G g) { return int(g.weather.showerLength); }},
    {"Rain", CellKind::Stars, [](G g) { return int(g.weather.rain); }},
    {"Bad Light", CellKind::Stars, [](G g) { return int(g.weather.badLight); }},
    {"Very Overcast", CellKind::Stars, [](G g) { return int(g.weather.veryOvercast); }},
    {"Overcast", CellKind::Stars, [](G g) { return int(g.weather.overcast); }},
    {"Cloudy", CellKind::Stars, [](G g) { return int(g.weather.cloudy); }},
    {"Partly Cloudy", CellKind::Stars, [](G g) { return int(g.weather.partlyCloudy); }},
    {"Fine", CellKind::Stars, [](G g) { return int(g.weather.fine); }},
    {"Sunny", CellKind::Stars, [](G g) { return int(g.weather.sunny); }},
    {"Very Sunny", CellKind::Stars, [](G g) { return int(g.weather.verySunny); }},
};

void WriteGroundCell(std::string& scratch, CellKind kind, int value) {
    switch (kind) {
    case CellKind::Bar:
        WriteHtmlBarCell(scratch, value);
        break;
    case CellKind::Stars:
        WriteHtmlStarsCell(scratch, value);
        break;
    case CellKind::Time:
        // The time is held as hours times 100 plus minutes: 1130 gives 11 and 30, shown as 11:30.
        scratch = Formatted("    <td align=\"center\" nowrap> %02d:%02d </td>\n", value / 100,
                            value % 100);
        WriteHtmlText(scratch);
        break;
    }
}

void WriteGroundTable(const SquadStructure& squad) {
    // The grounds are gathered once, without the empty slots, so that the heading and every row
    // below have the same columns in the same order.
    std::vector<const GroundStructure*> grounds;
    for (int slot = 0; slot < SquadGroundCount(squad); ++slot) {
        if (const GroundStructure* ground = SquadGroundAt(squad, slot)) {
            grounds.push_back(ground);
        }
    }
    WriteHtmlText(kTableStart);
    WriteHtmlText(kRowStart);
    WriteHtmlText("    <td align=\"left\" nowrap><strong>Name</strong>\n");
    for (const GroundStructure* ground : grounds) {
        WriteCell("center", EscapeHtml(TextOfField(ground->name)));
    }
    std::string scratch;
    for (const GroundRow& row : kGroundRows) {
        WriteHtmlText(kRowStart);
        // The size row's heading has no line end of its own.
        WriteHtmlText(std::string("    <td align=\"left\" nowrap><strong>") + row.heading +
                      (&row == &kGroundRows[0] ? "</strong>" : "</strong>\n"));
        for (const GroundStructure* ground : grounds) {
            WriteGroundCell(scratch, row.kind, row.value(*ground));
        }
    }
    WriteHtmlText("</table>\n");
}

} // namespace

// Draws a bar around a middle line, eleven characters wide whatever the value, so that bars line
// up in the fixed-width font. For -3 it is two spaces, "---", "|" and five spaces; for 2 it is
// five spaces, "|", "++" and three spaces. Zero has no marks, and a value beyond 5 either way is
// drawn as 5. The scratch string is overwritten, so its earlier content does not matter.
void WriteHtmlBarCell(std::string& scratch, int value) {
    const int marks = std::min(value < 0 ? -value : value, kBarHalf);
    scratch = "    <td align=\"left\" nowrap><font face=\"Courier\">";
    for (int i = 0; i < kBarHalf - (value < 0 ? marks : 0); ++i) {
        scratch += "&nbsp;";
    }
    if (value < 0) {
        scratch.append(std::size_t(marks), '-');
    }
    scratch += '|';
    if (value > 0) {
        scratch.append(std::size_t(marks), '+');
    }
    for (int i = 0; i < kBarHalf - (value > 0 ? marks : 0); ++i) {
        scratch += "&nbsp;";
    }
    scratch += "</font>\n";
    WriteHtmlText(scratch);
}

void WriteHtmlStarsCell(std::string& scratch, int count) {
    scratch = "    <td align=\"left\" nowrap><font face=\"Courier\">";
    // The clamp comes before the conversion, as a negative count would turn into a huge length. A
    // count of -1 gives no stars and 20 gives 15.
    scratch.append(std::size_t(std::clamp(count, 0, kMostStars)), '*');
    scratch += "</font>\n";
    WriteHtmlText(scratch);
}

// Neither opens nor closes the page; the caller does both.
void WriteDatabaseHtmlBody() {
    WriteHtmlH3("Quillmont Database");
    WriteNewLine();
    for (int index = 0; index < TableCounts.squads; ++index) {
        const SquadStructure* listed = SquadAt(index);
        // An entry that is missing or has an empty name is skipped without ending the loop, as
        // named squads may follow it.
        if (listed == nullptr || listed->name[0] == '\0') {
            continue;
        }
        const SquadStructure& squad = *listed;
        WriteHtmlH4(std::string(TextOfField(squad.name)) + " [" +
                    std::string(TextOfField(squad.shortName)) + "]");
        WriteHtmlText("<h4><p><strong>Player Details</strong></p>\n</h4>\n");
        WriteNewLine();
        WritePlayerTable(squad);
        WriteHtmlText("<h4><p><strong>Ground Details</strong></p>\n</h4>\n");
        WriteGroundTable(squad);
    }
}

bool WriteDatabaseHtml() {
    FileRun run;
    if (run.openPage("data.htm")) {
        WriteDatabaseHtmlBody();
        run.close();
    }
    // Covers both ways of failing: a page that could not be opened was noted by openPage, and one
    // not fully written by close(). The message of success is shown only when neither happened.
    if (!run.reportUnwritten()) {
        return false;
    }
    platform::ShowMessageBox("Player, Squad & Ground Databases have been written to DATA.HTM.",
                             "Quillmont - HTML Databases");
    return true;
}
