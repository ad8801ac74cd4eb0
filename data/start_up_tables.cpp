// Building the tables at start-up and loading the chosen database and the mail settings into them.
#include "data/start_up_tables.h"

#include "data/database_file.h"
#include "data/mail_file.h"
#include "data/none.h"
#include "data/state.h"
#include "data/tables.h"

int InitTablesAndLoadDatabase() {
    ConstructTables();
    if (LoadDatabase(DatabasePath) == 0 || LoadMailSettings() == 0) {
        return 0;
    }
    Current.testIndex = kNone16;
    return 1;
}
