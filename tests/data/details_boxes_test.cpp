// The squad, player and ground details boxes: the first record by name as they open, the fields
// of the one chosen, their buttons printing and saving its report, and the painted ratings boxes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ground_details_box.h"
#include "data/player_details_box.h"
#include "data/squad_details_box.h"
#include "data/state.h"
#include "data/text_field.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "reports/text/line_output.h"
#include "reports/text/player_details_text.h"
#include "tests/competition/averages_fixture.h"
#include "tests/reports/printed_texts.h"
#include "tests/support/headless.h"
#include "tests/support/list_choice.h"
#include "tests/support/temp_folder.h"

namespace {

using platform::DialogAction;
using platform::WindowId;

// The career squad's players: Wade has a full career, Zeller no Test yet.
constexpr std::uint16_t kWade = 20;

// Each test queues scripts of a user's steps and then calls a box's Run function, which plays them
// and returns once control 150 is clicked, so the queueing has to come first. In these boxes 200
// is the list of names, the fields start at 201 and 152 prints. SetUp gives one player and the
// career squad known figures; the tests compare them with the texts of the controls, the painted
// text, the printed pages and the saved files.
class DetailsBoxes : public ::testing::Test {
  protected:
    void SetUp() override {
        SetUpAveragesSquads();
        platform::CreateMainWindow({"Quillmont", {0, 0, 800, 600}, {0, 128, 0}, "", nullptr});
        PlayerTable[kWade].battingRating = 612;
        // Three above the present 612, which the ratings box later draws as [-3].
        PlayerTable[kWade].battingRatingHistory[0] = 615;
        PlayerTable[kWade].highestBattingRating = 700;
        PlayerTable[kWade].fieldingSkill = 7;
        // The first number is the total the others are measured against: 3 of 4 shows as [75.0%]
        // and 1 of 4 as [25.0%].
        SquadTable[kCareerSquad].results = {4, 3, 1, 0, 0};
    }
    // The Run functions return nothing, so a fault noted while a script played is brought out
    // here.
    void TearDown() override { EXPECT_TRUE(Headless().scriptFaults.empty()); }

    // Both ends are included: 201 to 244 gives 44 texts, and index i holds control 201 + i.
    static std::vector<std::string> Fields(WindowId box, int first, int last) {
        std::vector<std::string> texts;
        for (int id = first; id <= last; ++id) {
            texts.push_back(platform::ControlText(box, id));
        }
        return texts;
    }

    TempFolder folder;
};

TEST_F(DetailsBoxes, ThePlayerBoxOpensOnTheFirstNameAndShowsTheChosenPlayersCareer) {
    // The script's steps fill these by reference while the box is open, when its controls can
    // still be read.
    std::vector<std::string> opened, wade, zeller;
    Headless().fileAnswers.push_back({folder / "Wade.txt", 1});
    Headless().dialogScripts.push_back(
        {"PlayerBox",
         {DialogAction::look([&opened](WindowId box) {
              // The text shown and the list entry at index 1 give the first two names, which is
              // enough to see the sorting.
              opened = {platform::ControlText(box, 200), platform::ListItemText(box, 200, 1)};
          }),
          ChooseEntry(200, "Wade, M.N."),
          DialogAction::look([&wade](WindowId box) { wade = Fields(box, 201, 244); }),
          DialogAction::click(153), ChooseEntry(200, "Zeller, Q.R."),
          DialogAction::look([&zeller](WindowId box) { zeller = Fields(box, 201, 244); }),
          DialogAction::click(150)}});
    RunPlayerBox();
    EXPECT_EQ(opened, (std::vector<std::string>{"Khan, B", "Lowe, C"}));
    const std::vector<std::string> expected = {"612",    "700",
                                               "0",      "0",
                                               "0",      "0",
                                               "41",     "Okay",
                                               "0",      "Defensive Unknown Type Batsman",
                                               "0",      "70",
                                               "8",      "2890",
                                               "46.61",  "201*",
                                               "7",      "15",
                                               "31.43",  "5600",
                                               "51.61",  "0",
                                               "0",      "",
                                               "",       "",
                                               "",       "130.0",
                                               "20",     "401",
                                               "9",      "44.56",
                                               "3-22",   "0",
                                               "0",      "86.67",
                                               "3.08",   "Unknown Type Fielder",
                                               "21",     "33",
                                               "0",      "4100",
                                               "100.00", "190"};
    // The expected figures can be checked by hand: 2890 divided by 70 less 8 is 46.61, 2890 of
    // 5600 is 51.61 percent, and 401 divided by 9 is 44.56. ASSERT_EQ stops here on a short list,
    // which the loop would otherwise read past.
    ASSERT_EQ(wade.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(wade[i], expected[i]) << "field " << 201 + i;
    }
    // No Test yet and no bowling skill: the ratings, batting and fielding skills and types, and
    // no career figure.
    for (std::size_t i = 11; i < zeller.size(); ++i) {
        // Fields 238 and 239, which for Wade hold the fielder type and 21, are filled for Zeller
        // as well; the others from 212 on must be blank.
        const bool always = i == 37 || i == 38;
        EXPECT_EQ(zeller[i].empty(), !always) << "field " << 201 + i;
    }
    // File wrote the report of the player shown then.
    const std::filesystem::path written = folder / "Wade.txt";
    // The expected text comes from calling the report writer directly, between opening and closing
    // the output file it writes to. The click on 153 came before Zeller was chosen, so the saved
    // file must match Wade's report.
    ASSERT_EQ(OpenOutputFileNamed(folder / "expected.txt"), 1);
    WritePlayerDetailsText(kWade);
    CloseOutputFile();
    EXPECT_EQ(ReadFileBytes(written), ReadFileBytes(folder / "expected.txt"));
    EXPECT_EQ(Headless().shownFileDialogs.at(0).fileName, "Player.txt");
}

TEST_F(DetailsBoxes, TheSquadBoxShowsResultsAndOpensTheLeagueAveragesOnlyForALeagueSquad) {
    SetUpAveragesLeague();
    std::vector<std::string> results;
    Headless().dialogScripts.push_back(
        {"SquadBox",
         {DialogAction::look(
              [](WindowId box) { EXPECT_EQ(platform::ControlText(box, 200), "Fen & <Marsh>"); }),
          ChooseEntry(200, "Harbour \"Old\" Boys"),
          DialogAction::look([&results](WindowId box) { results = Fields(box, 201, 209); }),
          DialogAction::click(802), DialogAction::click(804), DialogAction::click(805),
          ChooseEntry(200, "Fen & <Marsh>"), DialogAction::click(803), DialogAction::click(150)}});
    // Four clicks in the squad box lead to six further boxes, so one click can open more than one.
    // Each box needs its own script that closes it, queued in the order the boxes open.
    for (const char* box : {"BattingAveragesBox", "BattingAveragesBox", "RatingAveragesBox",
                            "CurrentRatingsBox", "BowlingAveragesBox", "BowlingAveragesBox"}) {
        Headless().dialogScripts.push_back({box, {DialogAction::click(150)}});
    }
    RunSquadBox();
    // Fields 206 to 209 are fields 202 to 205 as shares of field 201; a zero share is written
    // without a decimal.
    EXPECT_EQ(results, (std::vector<std::string>{"4", "3", "1", "0", "0", "[75.0%]", "[25.0%]",
                                                 "[0%]", "[0%]"}));
    EXPECT_EQ(Headless().shownDialogs,
              (std::vector<std::string>{"SquadBox", "BattingAveragesBox", "BattingAveragesBox",
                                        "RatingAveragesBox", "CurrentRatingsBox",
                                        "BowlingAveragesBox", "BowlingAveragesBox"}));
    // The rating that fell since the series began is drawn with its change.
    bool fall = false;
    // The change is painted and not held in a control, so it is looked for among the drawing
    // calls: 612 less 615 is -3.
    for (const auto& [window, call] : Headless().drawCalls) {
        fall = fall || call.text == "[-3]";
    }
    EXPECT_TRUE(fall);
}

TEST_F(DetailsBoxes, PrintPrintsTheReportOfTheRecordShownAndGivesOKTheFocus) {
    // The ampersand and angle brackets have to reach the list and the printed page as they are,
    // not as markup.
    SetTextField(GroundTable[0].name, "Lord's & <Oval>");
    const struct {
        const char* box;
        void (*run)();
        const char* entry;
        const char* document;
        const char* text; // a text of the chosen record's page
    } cases[] = {
        {"PlayerBox", RunPlayerBox, "Wade, M.N.", "Printing Player Details", "M.N. Wade"},
        {"SquadBox", RunSquadBox, "Harbour \"Old\" Boys", "Printing Squad Details",
         "Highest Ratings - Harbour \"Old\" Boys"},
        {"GroundBox", RunGroundBox, "Lord's & <Oval>", "Printing Ground Details",
         "Lord's & <Oval>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // Drops the document of the previous row, so that exactly one is expected each time.
        Headless().printedDocuments.clear();
        bool focused = false;
        Headless().dialogScripts.push_back({c.box,
                                            {ChooseEntry(200, c.entry), DialogAction::click(152),
                                             DialogAction::look([&focused](WindowId box) {
                                                 // The focus is read after printing but before the
                                                 // click on 150 closes the box, while the control's
                                                 // window still exists to compare with.
                                                 focused = Headless().focusedControl ==
                                                           platform::ControlWindow(box, 150);
                                             }),
                                             DialogAction::click(150)}});
        c.run();
        ASSERT_EQ(PrintedDocuments().size(), 1u);
        EXPECT_EQ(PrintedDocuments()[0].name, c.document);
        ASSERT_EQ(PrintedDocuments()[0].pages.size(), 1u);
        EXPECT_NE(FindPrinted(PrintedDocuments()[0].pages[0], c.text), nullptr);
        EXPECT_TRUE(focused);
    }
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(DetailsBoxes, WithNoRecordTheBoxesShowNothingAndSaveAnEmptyReport) {
    // With this name emptied the list has no entries, as the script's first step checks.
    SetTextField(GroundTable[0].name, "");
    Headless().fileAnswers.push_back({folder / "Ground.htm", 1});
    Headless().dialogScripts.push_back(
        {"GroundBox",
         {DialogAction::look([](WindowId box) {
              EXPECT_EQ(platform::ListItemCount(box, 200), 0);
              EXPECT_EQ(Fields(box, 201, 209), std::vector<std::string>(9));
          }),
          DialogAction::click(155), DialogAction::click(152), DialogAction::click(150)}});
    RunGroundBox();
    // The click on 152 prints no document, while the one on 155 still saves a page.
    EXPECT_TRUE(PrintedDocuments().empty());
    const std::string page = ReadFileBytes(folder / "Ground.htm");
    // The page runs to its closing tag but has no heading for a record.
    EXPECT_EQ(page.find("<h3>"), std::string::npos);
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

} // namespace
