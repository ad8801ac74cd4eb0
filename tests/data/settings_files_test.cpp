// The option and mail settings files in the per-user program folder.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "data/folders.h"
#include "data/mail_file.h"
#include "data/option_file.h"
#include "data/state.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks how Options and Mail travel between memory and their files, by comparing raw file bytes
// with the globals on both sides of a save or load. SetUp points the config home at a temporary
// folder and resets Options, so a test begins with default options and no files. Mail is not reset
// there, so the mail tests fill it themselves or count on the load to overwrite it. The boxes
// recorded by Headless() tell a silent outcome from a reported one.
class SettingsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        folder.useAsConfigHome();
        SetDefaultOptions(Options);
    }

    std::filesystem::path programFile(const char* name) const { return folder / "zovurid" / name; }

    // Builds the image from a separate OptionData, so asking for the default bytes does not
    // disturb the Options under test.
    static std::string DefaultOptionBytes() {
        OptionData defaults;
        SetDefaultOptions(defaults);
        return std::string(reinterpret_cast<const char*>(&defaults), sizeof defaults);
    }

    static std::string OptionBytes() {
        return std::string(reinterpret_cast<const char*>(&Options), sizeof Options);
    }

    TempFolder folder;
};

TEST_F(SettingsFiles, OptionsSaveAsTheirTwentyFourBytesAndLoadBack) {
    Options.testDays = 4;
    Options.gameBits |= kSelectToss;
    ASSERT_EQ(SaveOptions(), 1);
    EXPECT_EQ(ReadFileBytes(programFile("OPTION.DAT")), OptionBytes());
    const std::string saved = OptionBytes();
    // Without this reset the last comparison would pass on what memory still held; now the four
    // test days and the toss bit can only come back from the file.
    SetDefaultOptions(Options);
    ASSERT_EQ(LoadOptions(), 1);
    EXPECT_EQ(OptionBytes(), saved);
}

TEST_F(SettingsFiles, EveryLoadedOptionIsBroughtWithinItsDialogsRange) {
    struct Field {
        const char* name;
        std::size_t offset;
        std::uint8_t stored;
        int expected;
        int (*read)();
    };
    // Offsets are byte positions in the file. The aggression bytes are signed: 200 reads as -56
    // and 255 as -1, so both come up to 0, while overs per day is unsigned and 200 comes down to
    // 120. The 7 is already within range and must pass through unchanged.
    const Field fields[] = {
        {"resolution 9", 2, 9, 5, [] { return int(Options.resolution); }},
        {"team batting aggression 200 (negative)", 4, 200, 0,
         [] { return int(Options.teamBattingAggression); }},
        {"team bowling aggression 12", 5, 12, 10,
         [] { return int(Options.teamBowlingAggression); }},
        {"player batting aggression 255", 6, 255, 0,
         [] { return int(Options.playerBattingAggression); }},
        {"player bowling aggression 7", 7, 7, 7,
         [] { return int(Options.playerBowlingAggression); }},
        {"days 0", 12, 0, 1, [] { return int(Options.testDays); }},
        {"days 11", 12, 11, 10, [] { return int(Options.testDays); }},
        {"overs per day 3", 13, 3, 6, [] { return int(Options.oversPerDay); }},
        {"overs per day 200", 13, 200, 120, [] { return int(Options.oversPerDay); }},
        {"overs before the new ball 1", 14, 1, 4, [] { return int(Options.oversBeforeNewBall); }},
        {"follow-on runs 2", 16, 2, 5, [] { return int(Options.followOnRuns); }},
        {"no-ball runs 3", 18, 3, 2, [] { return int(Options.noBallRuns); }},
        {"wide runs 9", 19, 9, 2, [] { return int(Options.wideRuns); }},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        // Each row starts from a fresh default image, so only the field under test is out of
        // range.
        std::string bytes = DefaultOptionBytes();
        bytes[field.offset] = char(field.stored);
        // Follow-on runs take two bytes; clearing the high one makes the stored value exactly 2,
        // whatever the default's high byte holds.
        if (field.offset == 16) {
            bytes[17] = 0;
        }
        std::filesystem::create_directories(folder / "zovurid");
        WriteFileBytes(programFile("OPTION.DAT"), bytes);
        SetDefaultOptions(Options);
        ASSERT_EQ(LoadOptions(), 1);
        EXPECT_EQ(field.read(), field.expected);
    }
    // The upper limit of follow-on runs does not fit in the table's single byte. Low byte first,
    // 0xE8 + 0x03 x 256 = 232 + 768 = 1000, which comes down to 300.
    std::string bytes = DefaultOptionBytes();
    bytes[16] = char(0xE8); // 1000 follow-on runs
    bytes[17] = 0x03;
    WriteFileBytes(programFile("OPTION.DAT"), bytes);
    ASSERT_EQ(LoadOptions(), 1);
    EXPECT_EQ(Options.followOnRuns, 300);
}

// A missing file and an empty one both return 0; only the empty one shows a box.
TEST_F(SettingsFiles, AMissingOptionFileKeepsTheDefaultsSilently) {
    EXPECT_EQ(LoadOptions(), 0);
    EXPECT_EQ(OptionBytes(), DefaultOptionBytes());
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(SettingsFiles, AShortOptionFileChangesOnlyTheFieldsItHolds) {
    OptionData saved;
    SetDefaultOptions(saved);
    // These values lie within the dialogs' ranges, so loading does not adjust them and the bytes
    // can be compared directly.
    saved.messageBits = 0x1234;
    saved.resolution = 3;
    saved.teamBattingAggression = 9;
    saved.playerBowlingAggression = 1;
    saved.outputBits = 0x0006;
    saved.gameBits = 0x0201;
    saved.testDays = 4;
    saved.oversPerDay = 100;
    saved.followOnRuns = 150;
    saved.wideRuns = 2;
    saved.matchBits = 0x01020302;
    const std::string savedBytes(reinterpret_cast<const char*>(&saved), sizeof saved);
    // A cut may fall inside a field: length 17 holds only the low byte of followOnRuns at offset
    // 16, and its high byte must stay the default one.
    for (const std::size_t length :
         {std::size_t(1), std::size_t(3), std::size_t(13), std::size_t(17), std::size_t(23)}) {
        SCOPED_TRACE(length);
        Headless().reset();
        std::filesystem::create_directories(folder / "zovurid");
        WriteFileBytes(programFile("OPTION.DAT"), savedBytes.substr(0, length));
        SetDefaultOptions(Options);
        EXPECT_EQ(LoadOptions(), 1);
        EXPECT_EQ(OptionBytes(),
                  savedBytes.substr(0, length) + DefaultOptionBytes().substr(length));
        EXPECT_TRUE(Headless().shownBoxes.empty());
    }
}

TEST_F(SettingsFiles, AnEmptyOptionFileKeepsTheDefaultsAndSaysSo) {
    std::filesystem::create_directories(folder / "zovurid");
    WriteFileBytes(programFile("OPTION.DAT"), "");
    EXPECT_EQ(LoadOptions(), 0);
    EXPECT_EQ(OptionBytes(), DefaultOptionBytes());
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, "Error loading Option Data.");
    EXPECT_EQ(Headless().shownBoxes[0].title, "Loading Error");
}

// The last check needs a file system that tells upper from lower case; elsewhere both names would
// reach the same file.
TEST_F(SettingsFiles, AnOptionFileOfAnyCaseIsReadAndSavedUnderItsOwnName) {
    std::filesystem::create_directories(folder / "zovurid");
    std::string bytes = DefaultOptionBytes();
    bytes[12] = 3;
    WriteFileBytes(programFile("option.dat"), bytes);
    ASSERT_EQ(LoadOptions(), 1);
    EXPECT_EQ(Options.testDays, 3);
    ASSERT_EQ(SaveOptions(), 1);
    EXPECT_EQ(ReadFileBytes(programFile("option.dat")), OptionBytes());
    EXPECT_FALSE(std::filesystem::exists(programFile("OPTION.DAT")));
}

TEST_F(SettingsFiles, MailSettingsAreThreeZeroPaddedFields) {
    // The filler shows what the save does with bytes after a string's end: strcpy leaves 'j'
    // there, yet the file must hold zeros up to 128 bytes a field.
    std::memset(&Mail, 'j', sizeof Mail);
    std::strcpy(Mail.server, "mail.example.org");
    std::strcpy(Mail.address, "captain@example.org");
    std::strcpy(Mail.name, "The Captain");
    ASSERT_EQ(SaveMailSettings(), 1);
    std::string expected;
    for (const char* field : {"mail.example.org", "captain@example.org", "The Captain"}) {
        std::string padded(128, '\0');
        padded.replace(0, std::strlen(field), field);
        expected += padded;
    }
    EXPECT_EQ(ReadFileBytes(programFile("MAIL.DAT")), expected);

    // Filling again proves that the load also empties recipient, subject and text, which the file
    // does not hold.
    std::memset(&Mail, 'j', sizeof Mail);
    ASSERT_EQ(LoadMailSettings(), 1);
    EXPECT_STREQ(Mail.server, "mail.example.org");
    EXPECT_STREQ(Mail.address, "captain@example.org");
    EXPECT_STREQ(Mail.name, "The Captain");
    EXPECT_STREQ(Mail.recipient, "");
    EXPECT_STREQ(Mail.subject, "");
    EXPECT_STREQ(Mail.text, "");
}

TEST_F(SettingsFiles, AMailFileWrittenInTextModeLoadsWithEachFieldEnded) {
    std::string server = std::string("smtp.example.org") + '\0';
    // The text and its zero take 17 bytes, so the 'y' run is 128 - 17 - 61 = 50. On disk the field
    // has 129 bytes, but CR LF counts as one, giving 128. Counted as two, it would push the last
    // 'y' into the address.
    server += std::string(60, 'x') + "\r\n" + std::string(128 - server.size() - 61, 'y');
    const std::string address(128, 'a'); // no terminator of its own
    std::string name = std::string("Skipper") + '\0';
    name += std::string(128 - name.size(), '\0');
    std::filesystem::create_directories(folder / "zovurid");
    // The line breaks after the third field are surplus and must not affect the load.
    WriteFileBytes(programFile("MAIL.DAT"), server + address + name + "\r\n\r\n");
    ASSERT_EQ(LoadMailSettings(), 1);
    EXPECT_STREQ(Mail.server, "smtp.example.org");
    EXPECT_EQ(std::string(Mail.address), std::string(127, 'a'));
    EXPECT_STREQ(Mail.name, "Skipper");
}

// A field of MAIL.DAT as it lies on disk: text mode stores each line feed as CR LF.
std::string MailFieldOnDisk(const std::string& inMemory) {
    // Padding comes before the line feeds are widened, so a field with one line feed takes 129
    // bytes on disk. The text must not exceed 128 characters, or the unsigned subtraction wraps
    // round.
    std::string padded = inMemory + std::string(128 - inMemory.size(), '\0');
    std::string disk;
    for (char c : padded) {
        disk += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return disk;
}

// The servers cover CR LF, a doubled CR, a lone LF and a lone CR; whichever break comes first ends
// the value.
TEST_F(SettingsFiles, AMailFieldHoldingALineBreakKeepsItsFirstLineAndTheFieldsTheirPlaces) {
    const char* const servers[] = {"smtp.example.org\r\nRCPT TO:<x@example.org>",
                                   "smtp.example.org\r\r\n", "smtp.example.org\nmore",
                                   "smtp.example.org\rmore"};
    std::filesystem::create_directories(folder / "zovurid");
    for (const char* server : servers) {
        SCOPED_TRACE(server);
        WriteFileBytes(programFile("MAIL.DAT"), MailFieldOnDisk(server) +
                                                    MailFieldOnDisk("captain@example.org") +
                                                    MailFieldOnDisk("The Captain"));
        ASSERT_EQ(LoadMailSettings(), 1);
        EXPECT_STREQ(Mail.server, "smtp.example.org");
        EXPECT_STREQ(Mail.address, "captain@example.org");
        EXPECT_STREQ(Mail.name, "The Captain");

        // Repeating save and load shows that the result is stable: no field creeps along, and the
        // file ends as three plain padded fields.
        for (int round = 0; round < 2; ++round) {
            ASSERT_EQ(SaveMailSettings(), 1);
            ASSERT_EQ(LoadMailSettings(), 1);
            EXPECT_STREQ(Mail.server, "smtp.example.org");
            EXPECT_STREQ(Mail.address, "captain@example.org");
            EXPECT_STREQ(Mail.name, "The Captain");
        }
        EXPECT_EQ(ReadFileBytes(programFile("MAIL.DAT")),
                  MailFieldOnDisk("smtp.example.org") + MailFieldOnDisk("captain@example.org") +
                      MailFieldOnDisk("The Captain"));
    }
}

// The name is checked too, because a break left in the address could shift the field after it.
TEST_F(SettingsFiles, AMailSettingSavedWithALineBreakIsStoredAsItsFirstLine) {
    std::strcpy(Mail.server, "smtp.example.org");
    std::strcpy(Mail.address, "captain@example.org\r\nBcc: all@example.org");
    std::strcpy(Mail.name, "The Captain");
    ASSERT_EQ(SaveMailSettings(), 1);
    ASSERT_EQ(LoadMailSettings(), 1);
    EXPECT_STREQ(Mail.address, "captain@example.org");
    EXPECT_STREQ(Mail.name, "The Captain");
}

// Unlike the options, missing mail settings count as a successful load: it returns 1 and clears
// what was in memory.
TEST_F(SettingsFiles, AMissingMailFileLeavesTheSettingsEmpty) {
    std::strcpy(Mail.server, "old");
    EXPECT_EQ(LoadMailSettings(), 1);
    EXPECT_STREQ(Mail.server, "");
    EXPECT_STREQ(Mail.name, "");
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

} // namespace
