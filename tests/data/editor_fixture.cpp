// The tables the database editors' tests work on.
#include "tests/data/editor_fixture.h"

#include <filesystem>

#include "data/state.h"
#include "platform/windows.h"
#include "tests/competition/setup_tables_fixture.h"
#include "tests/support/headless.h"

// Gives the editors' tests filled tables, a database path in a fresh folder and a main window. A
// test queues its scripts before it opens an editor, then looks at the messages shown and at
// whether a save happened, which the file's mere existence tells because the folder starts empty.
void DatabaseEditors::SetUp() {
    BuildSetupTables();
    DatabasePath = folder / "Test.db";
    platform::CreateMainWindow({"Quillmont", {0, 0, 640, 480}, {0, 128, 0}, "", nullptr});
}

void DatabaseEditors::TearDown() {
    EXPECT_TRUE(Headless().scriptFaults.empty())
        << (Headless().scriptFaults.empty() ? "" : Headless().scriptFaults.front());
    // A script still queued means that a box the test expected never opened.
    EXPECT_TRUE(Headless().dialogScripts.empty());
}

void DatabaseEditors::Script(const char* templateName,
                             std::vector<platform::DialogAction> actions) {
    Headless().dialogScripts.push_back({templateName, std::move(actions)});
}

std::vector<std::string> DatabaseEditors::Messages() const {
    std::vector<std::string> texts;
    for (const platform::MessageBoxRequest& box : Headless().shownBoxes) {
        texts.push_back(box.text);
    }
    return texts;
}

bool DatabaseEditors::Saved() const {
    return std::filesystem::exists(DatabasePath);
}
