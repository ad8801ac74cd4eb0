// Links, pipes, devices and left-over temporary files in the game's saves, loads and new files.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/archive_files.h"
#include "data/atomic_file.h"
#include "data/database_file.h"
#include "data/folders.h"
#include "data/mail_file.h"
#include "data/option_file.h"
#include "data/position_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_writer.h"
#include "data/text_field.h"
#include "data/text_import.h"
#include "engine/match_log_files.h"
#include "engine/match_logs.h"
#include "reports/state.h"
#include "reports/text/line_output.h"
#include "tests/support/headless.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Checks what loads, saves and reports do when a path holds something other than a plain file, or
// when a killed save left its temporary file behind. Loads must end at once instead of waiting or
// reading without end, saves must write through a link to its target, and reports and match logs
// must not follow links at all. The fixture keeps everything in one temporary folder, where the
// folder named outside is the place the links lead to.
const NumberStructure kCounts{12, 1, 6, 5, 3, 0, 0};

class FileSafety : public ::testing::Test {
  protected:
    void SetUp() override {
        // The options and mail settings are loaded without being given a path, from the
        // configuration folder, so that is moved into the temporary folder first. The program's
        // folder is then made by hand, because tests put files straight into it.
        folder.useAsConfigHome();
        fs::create_directories(programFolder());
        fs::create_directories(outside());
        ASSERT_EQ(ReallocateAndInitTables(kCounts), 1);
        SetDefaultOptions(Options);
    }

    fs::path programFolder() const { return folder / "zovurid"; }
    fs::path outside() const { return folder / "outside"; }

    // Every name in a folder.
    static std::vector<std::string> Names(const fs::path& where) {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(where)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory listing comes in no set order, so the names are sorted for comparison with a
        // fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    TempFolder folder;
};

// What a loader does with the thing at its path: refuse it, with the tables, options or
// settings as they were.
struct Loader {
    const char* name;
    std::function<fs::path()> path;
    std::function<void()> loadAndCheckRefused;
};

// Something that is not a file a loader may read, made at a path.
struct BadThing {
    const char* name;
    std::function<void(const fs::path&)> make;
};

void ExpectOneBox(const char* text) {
    // A failed ASSERT_EQ leaves only this helper, not the calling test; it keeps the next line
    // from reading an empty list.
    ASSERT_EQ(Headless().shownBoxes.size(), 1u);
    EXPECT_EQ(Headless().shownBoxes[0].text, text);
}

TEST_F(FileSafety, LoadersReadOnlyRegularFilesOfASizeTheirFormatAllows) {
    const Loader loaders[] = {
        {"database", [this] { return folder / "League.db"; },
         [this] {
             // The same pointer and count after the refusal show that the tables were not rebuilt.
             PlayerStructure* const players = PlayerTable;
             EXPECT_EQ(LoadDatabase(folder / "League.db"), 0);
             EXPECT_EQ(Headless().shownBoxes.size(), 1u);
             EXPECT_EQ(PlayerTable, players);
             EXPECT_EQ(TableCounts.players, kCounts.players);
         }},
        {"text database", [this] { return folder / "Data.txt"; },
         [this] {
             std::string text;
             EXPECT_EQ(LoadDatabaseTextFile(folder / "Data.txt", text), 0);
             ExpectOneBox("Unable to open data file.");
         }},
        {"options", [this] { return programFolder() / "OPTION.DAT"; },
         [] {
             // A marker value, which must still be there after the refusal.
             Options.testDays = 7;
             EXPECT_EQ(LoadOptions(), 0);
             ExpectOneBox("Error loading Option Data.");
             EXPECT_EQ(Options.testDays, 7);
         }},
        {"mail settings", [this] { return programFolder() / "MAIL.DAT"; },
         [] {
             // Mail settings differ from the other loaders: the load returns 1, leaves the server
             // empty and shows no box, where the others return 0.
             SetTextField(Mail.server, "old");
             EXPECT_EQ(LoadMailSettings(), 1);
             EXPECT_STREQ(Mail.server, "");
             EXPECT_TRUE(Headless().shownBoxes.empty());
         }},
        {"saved position", [this] { return folder / "League.dat"; },
         [this] {
             // LoadSavedPosition takes no path; it starts from DatabasePath, and League.db leads
             // it to League.dat.
             DatabasePath = folder / "League.db";
             CurrentSeries.testCount = 4;
             EXPECT_EQ(LoadSavedPosition(), 0);
             ExpectOneBox("Database not found.");
             EXPECT_EQ(CurrentSeries.testCount, 4);
         }},
        {"archived series", [this] { return folder / "Series.ser"; },
         [this] {
             CurrentSeries.testCount = 4;
             EXPECT_EQ(LoadArchivedSeries(folder / "Series.ser"), 0);
             ExpectOneBox("No Series Data found.");
             EXPECT_EQ(CurrentSeries.testCount, 4);
         }},
        {"archived league", [this] { return folder / "League.lea"; },
         [this] {
             CurrentLeague.squadCount = 6;
             EXPECT_EQ(LoadArchivedLeague(folder / "League.lea"), 0);
             ExpectOneBox("No League Data found.");
             EXPECT_EQ(CurrentLeague.squadCount, 6);
         }},
        {"inserted match log", [this] { return folder / "BBB-0001.TXT"; },
         [this] {
             // The inserted text goes into the open output file, so the refusal is looked for in
             // the report itself.
             ASSERT_EQ(OpenOutputFileNamed(folder / "report.txt"), 1);
             EXPECT_EQ(InsertTextFile(folder / "BBB-0001.TXT"), 0);
             CloseOutputFile();
             EXPECT_NE(
                 ReadFileBytes(folder / "report.txt").find("Intended Inserted File Not Found"),
                 std::string::npos);
         }},
    };
    // A plain open and read would go wrong on each of these. A pipe with no writer blocks the
    // open, /dev/zero never reaches an end, and resize_file stretches an empty file to 1073741824
    // bytes, more than the loaders accept.
    const BadThing things[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }},
        {"a link to an endless device",
         [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"a file of a gigabyte",
         [](const fs::path& p) {
             WriteFileBytes(p, "");
             fs::resize_file(p, std::uintmax_t(1) << 30);
         }},
    };
    for (const Loader& loader : loaders) {
        for (const BadThing& thing : things) {
            SCOPED_TRACE(std::string(loader.name) + " at " + thing.name);
            Headless().reset();
            const fs::path path = loader.path();
            thing.make(path);
            loader.loadAndCheckRefused();
            // The next thing is made at the same path, which must be free by then. remove_all
            // deletes a link itself and not what it points at.
            fs::remove_all(path);
        }
    }
}

// A match log goes out in a turn file: a link with a log's name never brings in the file it
// points at.
TEST_F(FileSafety, AnInsertedMatchLogIsNeverReadThroughALink) {
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    WriteFileBytes(elsewhere / "private.txt", "not for the other players\n");
    // The target is a small ordinary file, so the link alone is the reason for the refusal.
    fs::create_symlink(elsewhere / "private.txt", folder / "BBB-0001.TXT");
    ASSERT_EQ(OpenOutputFileNamed(folder / "report.txt"), 1);
    EXPECT_EQ(InsertTextFile(folder / "BBB-0001.TXT"), 0);
    CloseOutputFile();
    const std::string report = ReadFileBytes(folder / "report.txt");
    EXPECT_EQ(report.find("not for the other players"), std::string::npos);
    EXPECT_NE(report.find("Intended Inserted File Not Found"), std::string::npos);
}

TEST_F(FileSafety, TheLargestFileTheOptionFormatHoldsIsItsRecord) {
    // One byte past the record's size is enough for a refusal.
    WriteFileBytes(programFolder() / "OPTION.DAT", std::string(sizeof(OptionData) + 1, '\x01'));
    EXPECT_EQ(LoadOptions(), 0);
    ExpectOneBox("Error loading Option Data.");
}

TEST_F(FileSafety, ASavedPositionIsOfferedOnlyWhenItIsAFile) {
    DatabasePath = folder / "League.db";
    // A check for mere existence would accept both the pipe and the folder, so the kind of file
    // has to be looked at.
    ASSERT_EQ(mkfifo((folder / "League.dat").c_str(), 0600), 0);
    EXPECT_FALSE(GetSavedPositionPath(nullptr));
    fs::remove(folder / "League.dat");
    fs::create_directory(folder / "League.dat");
    EXPECT_FALSE(GetSavedPositionPath(nullptr));
}

// A save that writes to a path and the bytes it then holds.
struct Saver {
    const char* name;
    const char* fileName;
    bool inProgramFolder;
    // Gets the link's path, but the options, mail settings and saved position ignore it and find
    // their own, so fileName and inProgramFolder must agree with where those write.
    std::function<int(const fs::path&)> save;
};

TEST_F(FileSafety, ASaveOverALinkWritesTheFileItPointsToAndKeepsTheLink) {
    const Saver savers[] = {
        {"database", "League.db", false, [](const fs::path& p) { return SaveDatabase(p); }},
        {"text database", "Data.txt", false,
         [](const fs::path& p) { return WriteDatabaseText(p); }},
        {"options", "OPTION.DAT", true, [](const fs::path&) { return SaveOptions(); }},
        {"saved position", "League.dat", false,
         [this](const fs::path&) {
             DatabasePath = folder / "League.db";
             return SaveCurrentPosition(0);
         }},
        {"archived series", "Series.ser", false,
         [](const fs::path& p) { return SaveArchivedSeries(p); }},
        {"archived league", "League.lea", false,
         [](const fs::path& p) { return SaveArchivedLeague(p); }},
        {"mail settings", "MAIL.DAT", true,
         [](const fs::path&) {
             SetTextField(Mail.server, "mail.example.org");
             return SaveMailSettings();
         }},
    };
    for (const Saver& saver : savers) {
        SCOPED_TRACE(saver.name);
        const fs::path where = saver.inProgramFolder ? programFolder() : folder.path();
        const fs::path link = where / saver.fileName;
        const fs::path real = outside() / saver.fileName;
        WriteFileBytes(real, "old");
        // The link is relative, such as ../outside/OPTION.DAT in the program's folder, so a save
        // has to resolve it from the link's folder and not from the working directory.
        fs::create_symlink(fs::relative(real, where), link);

        ASSERT_EQ(saver.save(link), 1);

        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(ReadFileBytes(real), "old");
        const std::string written = ReadFileBytes(real);
        ASSERT_EQ(saver.save(link), 1);
        EXPECT_EQ(ReadFileBytes(real), written);
        // The single name also shows that no temporary file stayed beside the target.
        EXPECT_EQ(Names(outside()), std::vector<std::string>{saver.fileName});
        fs::remove(link);
        fs::remove(real);
    }
}

TEST_F(FileSafety, ASaveThroughALinkToALinkReachesTheLastFile) {
    const fs::path real = outside() / "League.db";
    WriteFileBytes(real, "old");
    fs::create_symlink(real, outside() / "middle.db");
    fs::create_symlink("outside/middle.db", folder / "League.db");

    ASSERT_EQ(SaveDatabase(folder / "League.db"), 1);

    EXPECT_TRUE(fs::is_symlink(folder / "League.db"));
    EXPECT_TRUE(fs::is_symlink(outside() / "middle.db"));
    // The target held just the three bytes of "old", too few for a header, so a successful load
    // shows that the save reached it through both links.
    ASSERT_EQ(LoadDatabase(real), 1);
    EXPECT_EQ(TableCounts.players, kCounts.players);
}

TEST_F(FileSafety, TheNextSaveRemovesTheTemporaryFileOfASaveKilledMidway) {
    const fs::path path = folder / "League.db";
    ASSERT_EQ(SaveDatabase(path), 1);
    const std::string saved = ReadFileBytes(path);
    for (int kill = 0; kill < 3; ++kill) {
        // The child dies by SIGKILL, which runs no destructors, so AtomicFile cannot remove its
        // temporary file. If create or write fails, _exit(1) ends the child without the exit
        // handlers it inherited, and WIFSIGNALED tells the two outcomes apart.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFile file(path);
            if (file.create() && file.write("half a save", 11)) {
                raise(SIGKILL);
            }
            _exit(1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));
    }
    // Starts with the database's name, yet must survive the clean-up. With League.db, one
    // temporary file and the two folders it makes five names; three leftovers would make seven.
    WriteFileBytes(folder / "League.db.notes", "the user's own");
    // Each killed save removed the one before it; the last one's file is still there.
    ASSERT_EQ(Names(folder.path()).size(), 5u);

    ASSERT_EQ(SaveDatabase(path), 1);

    EXPECT_EQ(Names(folder.path()),
              (std::vector<std::string>{"League.db", "League.db.notes", "outside", "zovurid"}));
    EXPECT_EQ(ReadFileBytes(path), saved);
}

TEST_F(FileSafety, AMatchLogNameThatIsALinkIsTakenAndNothingIsWrittenThroughIt) {
    DatabasePath = folder / "League.db";
    CurrentSeries.ballByBallWanted = 1;
    // The link's target does not exist, so a check that follows links would take the name for
    // free, and writing to it would create stolen.txt outside.
    fs::create_symlink(outside() / "stolen.txt", folder / "BBB-0001.TXT");
    // Lower case, while the name chosen below is COMM0002.TXT: names are compared without regard
    // to case, so number 1 counts as taken.
    fs::create_symlink(outside() / "COMMENTS.TXT", folder / "comm0001.txt");
    WriteFileBytes(outside() / "COMMENTS.TXT", "kept");

    OpenMatchLogs(0, true);
    CloseMatchLogFiles();

    EXPECT_STREQ(CurrentSeries.ballByBallNames[0], "BBB-0002.TXT");
    EXPECT_STREQ(CurrentSeries.commentaryNames[0], "COMM0002.TXT");
    // symlink_status looks at the entry itself, so this shows a real file and not a link to one.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "BBB-0002.TXT")));
    EXPECT_EQ(Names(outside()), std::vector<std::string>{"COMMENTS.TXT"});
    EXPECT_EQ(ReadFileBytes(outside() / "COMMENTS.TXT"), "kept");
    EXPECT_TRUE(Headless().shownBoxes.empty());
}

TEST_F(FileSafety, AReportReplacesAFileOfItsNameButNeverWritesThroughALink) {
    WriteFileBytes(folder / "Averages.txt", "an older report, longer than the new one");
    ASSERT_EQ(OpenOutputFileNamed(folder / "Averages.txt"), 1);
    // Shorter than the old text, so any remains of the earlier report would show behind it.
    WriteRawText("new");
    CloseOutputFile();
    EXPECT_EQ(ReadFileBytes(folder / "Averages.txt"), "new");

    // The missing target matters too: writing through that link would create the file, and the
    // listing of outside would show it.
    for (const char* target : {"kept.txt", "missing.txt"}) {
        SCOPED_TRACE(target);
        WriteFileBytes(outside() / "kept.txt", "kept");
        fs::create_symlink(outside() / target, folder / "Linked.htm");
        EXPECT_EQ(OpenOutputFileNamed(folder / "Linked.htm"), 0);
        EXPECT_EQ(OutputFile, nullptr);
        EXPECT_EQ(Names(outside()), std::vector<std::string>{"kept.txt"});
        EXPECT_EQ(ReadFileBytes(outside() / "kept.txt"), "kept");
        fs::remove(folder / "Linked.htm");
    }
    // Opening a pipe for writing can wait for a reader, so the refusal has to come without that
    // wait.
    ASSERT_EQ(mkfifo((folder / "Pipe.txt").c_str(), 0600), 0);
    EXPECT_EQ(OpenOutputFileNamed(folder / "Pipe.txt"), 0);
}

} // namespace
