// Turns the starter database's text form into a database file through the game's own import.
#include <cstdio>

#include "data/database_file.h"
#include "data/state.h"
#include "data/tables.h"
#include "data/text_database_modes.h"
#include "data/text_import.h"
#include "platform/headless/headless_backend.h"

// Builds a database file from a text file without a screen: it sets up empty tables, imports the
// text in replace mode and saves the result. The exit code is 0 on success, 1 when a step fails
// and 2 for wrong arguments.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DATA.TXT DATABASE.DB\n", argv[0]);
        return 2;
    }
    platform::HeadlessBackend backend;
    platform::InstallBackend(backend);
    ImportMode = kImportReplace;
    // The chain stops at the first step that does not return 1, so a failed import never reaches
    // the save.
    const bool made = ReallocateAndInitTables(StartUpTableCounts()) == 1 &&
                      ImportDatabaseText(argv[1]) == 1 && SaveDatabase(argv[2]) == 1;
    // Message boxes raised on the way are kept by the headless backend and printed here, whether
    // or not the run succeeded.
    for (const platform::MessageBoxRequest& box : backend.shownBoxes) {
        std::fprintf(stderr, "%s: %s\n", box.title.c_str(), box.text.c_str());
    }
    FreeTables();
    return made ? 0 : 1;
}
