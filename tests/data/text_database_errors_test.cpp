// Text databases with faults: each gives its message with the line at fault and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "data/state.h"
#include "data/text_database_modes.h"
#include "data/text_import.h"
#include "tests/data/text_database_fixture.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Sends damaged copies of the small database text through the import and checks that each is
// refused with one message, at the right line, with the tables untouched. A row of the fault table
// describes one substitution and the message it must cause. The parameterised test makes the
// substitution, works out the expected line number from the changed text and compares the box that
// was shown. Table snapshots taken before and after the import must match. The rows run in three
// import modes, and a separate test at the end covers a file that cannot be opened.
const NumberStructure kCounts{30, 4, 10, 5, 3, 0, 0};

// One fault, made by a single substitution in kSmallDatabaseText. Only the first occurrence is
// replaced, so a new row needs a `from` that meets the intended line first. That is why many rows
// begin with the id and the name: \"0:North Vale,\" picks out a ground line, while \"0:\" alone
// would hit the first player.
struct BadText {
    // Becomes the first part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // Must occur in the small text exactly as written, commas included. When it is not found,
    // Replaced records a failure and returns the text unchanged.
    const char* from;
    // The expected line is where the first occurrence of this string starts. A string that spans
    // two lines therefore reports the first of them, and one that also occurs earlier in the
    // changed text would give the wrong number.
    const char* to;      // holds the line at fault
    // The whole box text is compared, so punctuation and line breaks count too.
    const char* message; // "{L}" stands for the line's number
};

// GoogleTest finds this overload through the type's namespace and uses it when it prints a
// parameter. A failure then shows the row's name instead of the raw contents of the struct.
void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.name;
}

std::string WithLine(std::string message, int line) {
    const std::size_t at = message.find("{L}");
    // The 3 is the length of the marker and has to change with it.
    return at == std::string::npos ? message : message.replace(at, 3, std::to_string(line));
}

// Rows for missing fields cut a line back step by step, which also fixes the order in which fields
// are checked. Rows for values often stand one step past a limit, such as 101 for a batting skill
// of 1-100. Some alter a second field so that only one rule is broken: StartAt1600 moves the
// sunset to 2330, and SunsetBefore1600 moves the start to 830, which leaves 7 hours 29 minutes.
// DayTooShort has two acceptable times, 1130 and 1829, that are only 6 hours 59 minutes apart.
const BadText kBadTexts[] = {
    // Lines, ids and sections.
    {"NoColon", "7:Holtimer", "7 Holtimer", "Unexpected format found at line {L}."},
    {"NoId", "9:Jessamy", "J9:Jessamy", "Unexpected format found at line {L}."},
    {"FallingId", "8:Ingrove", "6:Ingrove", "Unexpected ID 6 found at line {L}."},
    {"RepeatedId", "8:Ingrove", "7:Ingrove", "Unexpected ID 7 found at line {L}."},
    {"IdBeyondTables", "20:Ulverdine", "40000:Ulverdine", "Unexpected ID 40000 found at line {L}."},
    {"GroundsFirst", "[Players]", "[Grounds]",
     "Incorrect section [Grounds] found.  Expecting [Players].\nAt line {L}."},
    {"SquadsBeforeGrounds", "[Grounds]", "[Squads]",
     "Incorrect section [Squads] found.  Expecting [Grounds].\nAt line {L}."},
    {"SectionAfterSquads", "0:Testers", "[Umpires]\n0:Testers",
     "Unexpected section [Umpires] found.\nAt line {L}."},
    // Players: missing fields, in order.
    {"PlayerWithoutFields", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:,,,", "Invalid Player format in line {L}."},
    {"NoInitials", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre", "Dunvarre has no defined initials.\nAt line {L}."},
    {"NoBatSkill", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F", "E F Dunvarre has no defined Batting Skill.\nAt line {L}."},
    {"NoBatRate", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44", "E F Dunvarre has no defined Batting Strike Rate.\nAt line {L}."},
    {"NoBatPosition", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER", "E F Dunvarre has no defined Batting Position.\nAt line {L}."},
    {"NoBowlSkill", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER,4", "E F Dunvarre has no defined Bowling Skill.\nAt line {L}."},
    {"NoBowlRole", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER,4,10",
     "E F Dunvarre has no defined Bowling Position.\nAt line {L}."},
    {"NoBowlType", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL",
     "E F Dunvarre has no defined Bowling Type.\nAt line {L}."},
    {"NoFieldSkill", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN",
     "E F Dunvarre has no defined Fielding Skill.\nAt line {L}."},
    {"NoFieldType", "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27,SPECIALIST",
     "3:Dunvarre,E F,44,SLOGGER,4,10,VERY_OCCASIONAL,LEGSPIN,27",
     "E F Dunvarre has no defined Fielding Type\n(Also Check that Initials are defined "
     "correctly).\nAt line {L}."},
    // Players: values.
    {"BatSkillZero", "2:Corrimond,D,50,", "2:Corrimond,D,0,",
     "D Corrimond has invalid batting skill.  Must be in range 1-100.\nAt line {L}."},
    {"BatSkillAbove100", "2:Corrimond,D,50,", "2:Corrimond,D,101,",
     "D Corrimond has invalid batting skill.  Must be in range 1-100.\nAt line {L}."},
    {"BatSkillNotNumber", "2:Corrimond,D,50,", "2:Corrimond,D,fifty,",
     "D Corrimond has invalid batting skill.  Must be in range 1-100.\nAt line {L}."},
    {"BatRateBelow10", "0:Arvelin,A B,45,GRAFTER,", "0:Arvelin,A B,45,9,",
     "A B Arvelin has invalid batting aggression.  Must be in range 10-120 runs per 100 "
     "balls\nAt line {L}."},
    {"BatRateAbove120", "0:Arvelin,A B,45,GRAFTER,", "0:Arvelin,A B,45,121,",
     "A B Arvelin has invalid batting aggression.  Must be in range 10-120 runs per 100 "
     "balls\nAt line {L}."},
    {"BatRateLowerCase", "0:Arvelin,A B,45,GRAFTER,", "0:Arvelin,A B,45,grafter,",
     "A B Arvelin has invalid batting aggression.  Must be in range 10-120 runs per 100 "
     "balls\nAt line {L}."},
    {"BatPositionTwelve", "4:Eldquist,G,38,50,5,", "4:Eldquist,G,38,50,12,",
     "G Eldquist has no defined batting position.\nAt line {L}."},
    {"BatPositionZero", "4:Eldquist,G,38,50,5,", "4:Eldquist,G,38,50,0,",
     "G Eldquist has no defined batting position.\nAt line {L}."},
    {"UnknownBowlType", "VERY_OCCASIONAL,LEGSPIN,27", "VERY_OCCASIONAL,WRISTSPIN,27",
     "E F Dunvarre has no defined bowling style.\nAt line {L}."},
    {"KeeperWhoBowls", "6:Gilvane,J,30,50,7,0,NEVER,KEEPER,40,KEEPER",
     "6:Gilvane,J,30,50,7,0,NEVER,MEDIUM,40,KEEPER",
     "J Gilvane has a bowling style and is also a keeper.\nAt line {L}."},
    {"UnknownFieldType", "9:Jessamy,M,8,65,TAILENDER,44,NEWBALL,FAST,9,POOR",
     "9:Jessamy,M,8,65,TAILENDER,44,NEWBALL,FAST,9,GOOD",
     "M Jessamy has no defined fielding style or skill.\nAt line {L}."},
    {"FieldSkillNotNumber", "9:Jessamy,M,8,65,TAILENDER,44,NEWBALL,FAST,9,POOR",
     "9:Jessamy,M,8,65,TAILENDER,44,NEWBALL,FAST,nine,POOR",
     "M Jessamy has no defined fielding style or skill.\nAt line {L}."},
    {"FielderAbove27", "4:Eldquist,G,38,50,5,0,NEVER,NONE,18,NORMAL",
     "4:Eldquist,G,38,50,5,0,NEVER,NONE,30,NORMAL",
     "G Eldquist has fielding skill > 27 and is not a keeper.\nAt line {L}."},
    {"KeepingSkillAbove50", "6:Gilvane,J,30,50,7,0,NEVER,KEEPER,40,KEEPER",
     "6:Gilvane,J,30,50,7,0,NEVER,KEEPER,51,KEEPER",
     "J Gilvane has invalid keeping skill.  Must be in range 1-50.\nAt line {L}."},
    {"BowlSkillAbove70", "5:Farnholm,H,33,45,ALLROUNDER,32,", "5:Farnholm,H,33,45,ALLROUNDER,71,",
     "H Farnholm has invalid bowling skill.  Must be in range 0-70.\nAt line {L}."},
    {"SurnameTooLong", "0:Arvelin,", "0:Arvelinmorrowfieldshire,",
     "The surname Arvelinmorrowfieldshire is longer than 20 characters.\nAt line {L}."},
    {"InitialsTooLong", "0:Arvelin,A B,", "0:Arvelin,A B C D E,",
     "The initials A B C D E of Arvelin are longer than 8 characters.\nAt line {L}."},
    // Grounds: missing fields.
    {"GroundWithoutFields", "1:East Mallow,3,-1,-2,1,1,0,1000,1800,3,4,2,2,1,2,3,5,8,10,12", "1:,,",
     "Invalid Ground format in line {L}."},
    {"NoSpin", "2:South Brink,-2,4,3,-1,3,4,1100,1900,9,8,7,6,5,4,3,2,1,1,1", "2:South Brink",
     "South Brink has no defined Spin rating.\nAt line {L}."},
    {"NoStartTime", "3:West Harrow Oval,1,1,1,3,4,3,930,1700,5,5,5,5,5,5,5,5,5,5,5",
     "3:West Harrow Oval,1,1,1,3,4,3", "West Harrow Oval has no defined Start time.\nAt line {L}."},
    {"NoVerySunny", "0:North Vale,0,1,2,0,2,2,1030,1830,6,6,6,6,6,6,6,6,6,6,6",
     "0:North Vale,0,1,2,0,2,2,1030,1830,6,6,6,6,6,6,6,6,6,6",
     "North Vale has no defined Very Sunny rating.\nAt line {L}."},
    // Grounds: values.
    {"SpinNotNumber", "1:East Mallow,3,", "1:East Mallow,x,",
     "East Mallow has invalid Spin rating of x.\nAt line {L}."},
    {"SpinAbove5", "1:East Mallow,3,", "1:East Mallow,6,",
     "East Mallow has out of range Spin rating of 6.\nAt line {L}."},
    {"SizeBelowMinus3", "2:South Brink,-2,4,3,-1,", "2:South Brink,-2,4,3,-4,",
     "South Brink has out of range Ground Size rating of -4.\nAt line {L}."},
    {"PitchAbove4", "3:West Harrow Oval,1,1,1,3,4,", "3:West Harrow Oval,1,1,1,3,5,",
     "West Harrow Oval has out of range Ground Pitch rating of 5.\nAt line {L}."},
    {"BounceNotNumber", "3:West Harrow Oval,1,1,1,3,4,3,", "3:West Harrow Oval,1,1,1,3,4,high,",
     "West Harrow Oval has invalid Ground Bounce rating of high.\nAt line {L}."},
    {"WeatherChangeMinus1", "1000,1800,3,4,2,", "1000,1800,-1,4,2,",
     "East Mallow has out of range Weather Change rating of -1.\nAt line {L}."},
    {"RainingZero", "1000,1800,3,4,2,", "1000,1800,3,4,0,",
     "East Mallow has out of range Raining rating of 0.\nAt line {L}."},
    {"PartlyCloudyNotNumber", "1000,1800,3,4,2,2,1,2,3,5,", "1000,1800,3,4,2,2,1,2,3,some,",
     "East Mallow has invalid Partly Cloudy rating of some.\nAt line {L}."},
    {"VerySunnyAbove12", ",8,10,12\n", ",8,10,13\n",
     "East Mallow has out of range Very Sunny rating of 13.\nAt line {L}."},
    {"StartNotNumber", "0:North Vale,0,1,2,0,2,2,1030,", "0:North Vale,0,1,2,0,2,2,ten,",
     "North Vale has invalid Start Time of ten.\nAt line {L}."},
    {"StartBefore0800", "0:North Vale,0,1,2,0,2,2,1030,", "0:North Vale,0,1,2,0,2,2,759,",
     "North Vale has invalid Start Time 759 entered.  Note must be 24 hour format in range "
     "0800 - 1600\nAt line {L}."},
    {"StartAt1600", "0:North Vale,0,1,2,0,2,2,1030,1830,", "0:North Vale,0,1,2,0,2,2,1600,2330,",
     "North Vale has invalid Start Time 1600 entered.  Note must be 24 hour format in range "
     "0800 - 1600\nAt line {L}."},
    {"StartMinutes60", "0:North Vale,0,1,2,0,2,2,1030,", "0:North Vale,0,1,2,0,2,2,1060,",
     "North Vale has invalid Start Time 1060 entered.  Note must be 24 hour format in range "
     "0800 - 1600\nAt line {L}."},
    {"SunsetNotNumber", "0:North Vale,0,1,2,0,2,2,1030,1830,",
     "0:North Vale,0,1,2,0,2,2,1030,dusk,",
     "North Vale has invalid Sunset Time of dusk.\nAt line {L}."},
    {"SunsetBefore1600", "0:North Vale,0,1,2,0,2,2,1030,1830,",
     "0:North Vale,0,1,2,0,2,2,830,1559,",
     "North Vale has invalid Sunset Time 1559 entered.  Note must be 24 hour format in range "
     "1600 - 2330\nAt line {L}."},
    {"SunsetAfter2330", "0:North Vale,0,1,2,0,2,2,1030,1830,",
     "0:North Vale,0,1,2,0,2,2,1030,2331,",
     "North Vale has invalid Sunset Time 2331 entered.  Note must be 24 hour format in range "
     "1600 - 2330\nAt line {L}."},
    {"SunsetMinutes75", "0:North Vale,0,1,2,0,2,2,1030,1830,",
     "0:North Vale,0,1,2,0,2,2,1030,1875,",
     "North Vale has invalid Sunset Time 1875 entered.  Note must be 24 hour format in range "
     "1600 - 2330\nAt line {L}."},
    {"DayTooShort", "0:North Vale,0,1,2,0,2,2,1030,1830,", "0:North Vale,0,1,2,0,2,2,1130,1829,",
     "North Vale has not enough time between Start Time [1130] and Sunset [1829] to complete a "
     "full days play.\nAt line {L}."},
    {"GroundNameTooLong", "1:East Mallow,", "1:East Mallow Recreation Field,",
     "The ground name East Mallow Recreation Field is longer than 20 characters.\nAt line {L}."},
    // Squads.
    {"SquadWithoutFields", "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,Grounds,0,1,2,3,4,5",
     "0:,", "Invalid Squad format in line {L}."},
    {"NoShortName", "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,Grounds,0,1,2,3,4,5",
     "0:Testers", "Testers has no defined short name.\nAt line {L}."},
    {"NoPlayersWord", "0:Testers,TST,Players,", "0:Testers,TST,Playrs,",
     "Testers has invalid Player format.\nAt line {L}."},
    {"TenPlayers", "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,",
     "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,",
     "Testers has only 10 players in it.\nAt line {L}."},
    {"NoGroundsWord", "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,Grounds,0,1,2,3,4,5",
     "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11",
     "Testers has only 12 players in it.\nAt line {L}."},
    {"PlayerIdOutOfRange", "0:Testers,TST,Players,0,", "0:Testers,TST,Players,40000,",
     "Testers has out of range Player Id of 40000.\nAt line {L}."},
    {"PlayerIdNegative", "0:Testers,TST,Players,0,", "0:Testers,TST,Players,-1,",
     "Testers has out of range Player Id of -1.\nAt line {L}."},
    {"UndefinedPlayer", "0:Testers,TST,Players,0,", "0:Testers,TST,Players,21,",
     "Testers includes undefined Player Id of 21.\nAt line {L}."},
    {"PlayerTwice", "0:Testers,TST,Players,0,1,", "0:Testers,TST,Players,0,0,",
     "Testers has Player Id 0 included more than once.\nAt line {L}."},
    {"TwentyOnePlayers", "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,",
     "0:Testers,TST,Players,0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,",
     "Testers has invalid Ground format.  Are too many players listed?\nAt line {L}."},
    {"FiveGrounds", "Grounds,0,1,2,3,4,5", "Grounds,0,1,2,3,4",
     "Testers has only 5 Grounds defined.\nAt line {L}."},
    {"GroundIdOutOfRange", "Grounds,0,1,2,3,4,5", "Grounds,0,1,2,3,4,40000",
     "Testers has out of range Ground Id of 40000.\nAt line {L}."},
    {"UndefinedGround", "Grounds,0,1,2,3,4,5", "Grounds,0,1,2,3,4,6",
     "Testers includes undefined Ground Id of 6.\nAt line {L}."},
    {"SevenGrounds", "Grounds,0,1,2,3,4,5", "Grounds,0,1,2,3,4,5,0",
     "Testers has more than 6 Grounds defined.\nAt line {L}."},
    {"SquadNameTooLong", "0:Testers,", "0:Testers of the Northern Vale,",
     "The squad name Testers of the Northern Vale is longer than 20 characters.\nAt line {L}."},
    {"ShortNameTooLong", "0:Testers,TST,", "0:Testers,TESTERSXI,",
     "The short name TESTERSXI of Testers is longer than 8 characters.\nAt line {L}."},
};

// The parameter pairs a fault row with an import mode. The mode is kept as a 16-bit number, the
// type ImportText takes, and CaseName also uses it as an index.
class BadTextDatabase : public ::testing::TestWithParam<std::tuple<BadText, std::uint16_t>> {};

// The order matters: tables are built, some slots are freed, the snapshot is taken, and only then
// is the damaged text imported. Both the message and the unchanged tables are checked, since an
// import that complains after it has begun to write would pass on the message alone.
TEST_P(BadTextDatabase, ShowsItsMessageAtItsLineAndChangesNothing) {
    const auto& [bad, mode] = GetParam();
    // Room for 30 players, 4 squads and 10 grounds is more than the 21, 1 and 6 in the text, so
    // the text's own ids lie inside the tables. Building them afresh keeps one case from affecting
    // the next.
    MakeTables(kCounts);
    // Free slots, so that an ADD import marks some as taken before it meets the fault.
    FreePlayerSlot(3);
    // Slots 4 to 6 stay taken, so the two free player slots are not neighbours.
    FreePlayerSlot(7);
    FreeGroundSlot(2);
    FreeSquadSlot(1);
    // Taken after the slots are freed, or the freeing itself would show up as a change. The
    // snapshot is a copy of the bytes, so later writes to the tables cannot alter it.
    const std::string before = TableSnapshot();
    // Works on a copy, so the shared text stays whole for the other cases.
    const std::string text = Replaced(kSmallDatabaseText, bad.from, bad.to);

    // A 0 can come from either pass. If the check refuses the text, the applying pass is not run.
    EXPECT_EQ(ImportText(text, mode), 0);

    // Exactly one box is wanted, so a second message about the same fault fails as well. The fatal
    // form ends the test here, which keeps the lines below from reading a box that does not exist.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, WithLine(bad.message, LineOf(text, bad.to)));
    EXPECT_EQ(Headless().shownBoxes[0].title, "Database Error");
    // Covers the three record counts along with the counted players, squads and grounds, byte for
    // byte, so even a slot marked as taken and not restored would show.
    EXPECT_EQ(TableSnapshot(), before);
}

// Joins the row's name and the mode's name, so the row NoColon yields NoColonReplace, NoColonAdd
// and NoColonMerge. Without the mode, the three runs of one row would share a name, which
// GoogleTest does not accept.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<BadText, std::uint16_t>>& info) {
    // Indexed by the mode's numeric value, so the order must follow the values of the mode
    // constants. Overwrite keeps its place, although no case runs in that mode, so that Merge and
    // Replace stay at their own indexes.
    static const char* const kModes[] = {"Add", "Overwrite", "Merge", "Replace"};
    return std::string(std::get<0>(info.param).name) + kModes[std::get<1>(info.param)];
}

// Combine crosses the two lists, so a new row in the table gives three more tests without any
// change here. A mode added to this list needs an entry in kModes as well.
INSTANTIATE_TEST_SUITE_P(EveryFault, BadTextDatabase,
                         ::testing::Combine(::testing::ValuesIn(kBadTexts),
                                            ::testing::Values(kImportReplace, kImportAdd,
                                                              kImportMerge)),
                         CaseName);

// A plain test, because it needs no tables and no fault row. It calls the loader on its own, so
// neither the checking nor the applying pass takes part.
TEST(TextDatabaseFile, ThatCannotBeOpenedIsRefused) {
    TempFolder folder;
    std::string text;
    // The file is never created in the temporary folder, so opening it must fail. The result is 0,
    // as for a refused import.
    EXPECT_EQ(LoadDatabaseTextFile(folder / "Missing.txt", text), 0);
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Unable to open data file.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Database Error");
}

} // namespace
