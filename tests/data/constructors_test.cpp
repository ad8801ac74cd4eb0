// Each record's constructor, run over a record filled with one known byte, against its layout.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "data/state.h"
#include "tests/data/record_layouts.h"

namespace {

// The record and the expected image both start from this non-zero pattern, so a field set to zero
// can be told from one the constructor left alone.
constexpr std::uint8_t kFill = 0xA5;

// Record types differ, so each case hides its type behind a void pointer; size then tells the test
// how many bytes to allocate, fill and compare.
struct ConstructorCase {
    const char* name;
    std::size_t size;
    std::function<void(void*)> construct;
    std::function<void(LayoutImage&)> expect;
};

// T has to be named at the call: the generic lambdas passed in have no parameter type from which
// it could be deduced. The pointer given to the stored function must address at least sizeof(T)
// bytes, aligned for T.
template <class T>
ConstructorCase Case(const char* name, std::function<void(T&)> construct,
                     std::function<void(LayoutImage&)> expect) {
    // The constructor function is captured by value, because the case outlives this call and its
    // parameters.
    return {name, sizeof(T), [construct](void* record) { construct(*static_cast<T*>(record)); },
            expect};
}

// Players are built with 1 and with 4096 (0x1000), a number that does not fit in one byte. A
// constructor that serves only part of a record, such as the over tables, gets a case of its own.
std::vector<ConstructorCase> ConstructorCases() {
    return {
        Case<PlayerStructure>(
            "player 1", [](auto& r) { InitPlayerStructure(r, 1); },
            [](auto& image) { ExpectNewPlayer(image, 0, 1); }),
        Case<PlayerStructure>(
            "player 4096", [](auto& r) { InitPlayerStructure(r, 4096); },
            [](auto& image) { ExpectNewPlayer(image, 0, 4096); }),
        Case<SquadStructure>(
            "squad 7", [](auto& r) { InitSquadStructure(r, 7); },
            [](auto& image) { ExpectNewSquad(image, 0, 7); }),
        Case<GroundStructure>(
            "ground 12", [](auto& r) { InitGroundStructure(r, 12); },
            [](auto& image) { ExpectNewGround(image, 0, 12); }),
        Case<CountryStructure>(
            "country 3", [](auto& r) { InitCountryStructure(r, 3); },
            [](auto& image) { ExpectNewCountry(image, 0, 3); }),
        Case<RecordsStructure>(
            "records row", [](auto& r) { InitRecordsStructure(r); },
            [](auto& image) { ExpectNewRecordsRow(image, 0); }),
        Case<InningsStructure>(
            "innings", [](auto& r) { InitInningsStructure(r); },
            [](auto& image) { ExpectNewInnings(image, 0); }),
        Case<TestStructure>(
            "new Test", [](auto& r) { InitTestStructure(r); },
            [](auto& image) { ExpectNewTest(image, 0); }),
        Case<TestStructure>(
            "Test ready for its replay", [](auto& r) { ResetTestStructureForReplay(r); },
            [](auto& image) { ExpectTestReadyForReplay(image, 0); }),
        Case<SeriesStructure>(
            "series", [](auto& r) { InitSeriesStructure(r); },
            [](auto& image) { ExpectNewSeries(image, 0); }),
        Case<CurrentStructure>(
            "state of play", [](auto& r) { InitCurrentStructure(r, 90); },
            [](auto& image) { ExpectNewCurrent(image, 0, 90); }),
        Case<CurrentStructure>(
            "state of play's over tables", [](auto& r) { InitCurrentStructureTables(r); },
            [](auto& image) { ExpectNewCurrentTables(image, 0); }),
        Case<LeagueStructure>(
            "league without tables", [](auto& r) { InitLeagueStructure(r); },
            [](auto& image) { ExpectNewLeague(image, 0); }),
    };
}

TEST(RecordConstructors, SetTheirFieldsAndKeepEveryOtherByte) {
    for (const ConstructorCase& c : ConstructorCases()) {
        SCOPED_TRACE(c.name);
        auto record = std::make_unique<std::uint8_t[]>(c.size);
        // make_unique has zeroed the array, so the pattern must be written over it before the
        // constructor runs.
        std::memset(record.get(), kFill, c.size);
        c.construct(record.get());
        // The expectation writes just the fields the constructor should set. Every other byte
        // stays 0xA5 here, so a stray write into the record shows up as a difference.
        LayoutImage expected(c.size, kFill);
        c.expect(expected);
        // Comparing a description instead of a bool puts the differing bytes' description into the
        // failure message.
        EXPECT_EQ(DescribeDifferences(expected, record.get(), c.size), "");
    }
}

TEST(RecordConstructors, NameNewRecordsWithARightAlignedNumber) {
    PlayerStructure player;
    InitPlayerStructure(player, 1);
    // A one-digit number is preceded by two spaces, which is the padding of the right-aligned
    // number.
    EXPECT_STREQ(player.surname, "Player No.  1");
    EXPECT_EQ(MoraleIndex(player.morale), 3);
    SquadStructure squad;
    InitSquadStructure(squad, 7);
    EXPECT_STREQ(squad.name, "Squad No.  7");
    EXPECT_STREQ(squad.shortName, "ABC");
}

// Fields that survive a second initialisation are checked beside battingSkill, which goes from 90
// back to 0 and so proves that the second call did reach the record.
TEST(RecordConstructors, ReinitialisingAUsedRecordKeepsWhatItMustKeep) {
    PlayerStructure player;
    InitPlayerStructure(player, 5);
    player.scoringRate = 65;
    player.bowlingRole = 128;
    player.battingSkill = 90;
    InitPlayerStructure(player, 5);
    EXPECT_EQ(player.scoringRate, 65);
    EXPECT_EQ(player.bowlingRole, 128);
    EXPECT_EQ(player.battingSkill, 0);

    SquadStructure squad;
    InitSquadStructure(squad, 2);
    // The entry is written between the two calls, so finding it afterwards shows that the second
    // one leaves the display names alone.
    std::strcpy(squad.displayNames[4], "Smith J");
    InitSquadStructure(squad, 2);
    EXPECT_STREQ(squad.displayNames[4], "Smith J");
}

// The same filled record goes through both functions in turn: the replay reset first, which
// changes the status but keeps the award text, the elevens and the log length, then the full
// initialisation, which clears the text.
TEST(RecordConstructors, AReplayKeepsTheManOfTheMatchAndANewTestClearsIt) {
    TestStructure test;
    InitTestStructure(test);
    std::strcpy(test.manOfTheMatchText, "Man of the Match: Ashe of Tarnwick");
    test.xi[0][0] = 3;
    test.replayLog.length = 40;
    ResetTestStructureForReplay(test);
    EXPECT_STREQ(test.manOfTheMatchText, "Man of the Match: Ashe of Tarnwick");
    EXPECT_EQ(test.xi[0][0], 3);
    EXPECT_EQ(test.replayLog.length, 40);
    EXPECT_STREQ(test.status, "Being replayed.");
    InitTestStructure(test);
    EXPECT_STREQ(test.manOfTheMatchText, "");
    EXPECT_TRUE(IsUnplayedTest(test));
}

TEST(RecordConstructors, DefaultOptionsAreTheDocumentedTwentyFourBytes) {
    OptionData options;
    // None of the expected bytes is 0xA5, so a byte that SetDefaultOptions failed to write could
    // not match by chance.
    std::memset(&options, kFill, sizeof options);
    SetDefaultOptions(options);
    const std::uint8_t expected[24] = {0xFF, 0x3F, 0x00, 0x00, 0x05, 0x05, 0x05, 0x05,
                                       0x00, 0x00, 0x66, 0x00, 0x05, 0x5A, 0x50, 0x00,
                                       0xC8, 0x00, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::memcmp(&options, expected, sizeof expected), 0);
}

TEST(RecordConstructors, TheToolbarStartsWithSevenDisabledButtons) {
    struct Button {
        const char* normal;
        const char* disabled;
        const char* hot;
        std::uint32_t command;
    };
    // The commands run from 1301 to 1306 and then jump to 1308, so a button's command can't be
    // computed from its index and is listed in full.
    const Button expected[kToolbarButtonCount] = {
        {"Menu_BatNorm", "Menu_BatGray", "Menu_BatSltd", 1301},
        {"Menu_BowlNorm", "Menu_BowlGray", "Menu_BowlSltd", 1302},
        {"Menu_TeamNorm", "Menu_TeamGray", "Menu_TeamSltd", 1303},
        {"Menu_NewBowlNorm", "Menu_NewBowlGray", "Menu_NewBowlSltd", 1304},
        {"Menu_DeclareNorm", "Menu_DeclareGray", "Menu_DeclareSltd", 1305},
        {"Menu_ScorebrdNorm", "Menu_ScorebrdGray", "Menu_ScorebrdSltd", 1306},
        {"Menu_ContinueNorm", "Menu_ContinueGray", "Menu_ContinueSltd", 1308},
    };
    Toolbar toolbar;
    InitToolbar(toolbar);
    for (int i = 0; i < kToolbarButtonCount; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(toolbar.buttons[i].state, kButtonDisabled);
        EXPECT_STREQ(toolbar.buttons[i].normalIcon, expected[i].normal);
        EXPECT_STREQ(toolbar.buttons[i].disabledIcon, expected[i].disabled);
        EXPECT_STREQ(toolbar.buttons[i].hotIcon, expected[i].hot);
        const std::uint32_t command = toolbar.buttons[i].command;
        EXPECT_EQ(command, expected[i].command);
    }
    // Neither starting value is a button index, which runs from 0 to 6, and the two differ from
    // each other.
    EXPECT_EQ(toolbar.hotButton, 65534);
    EXPECT_EQ(toolbar.previousHotButton, 65535);
}

} // namespace
