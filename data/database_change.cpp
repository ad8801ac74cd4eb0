// A change to the whole database made away from the tables in use.
#include "data/database_change.h"

#include "data/state.h"
#include "data/tables.h"

// Everything a change of the whole database may alter.
struct DatabaseChange::KeptAside {
    // KeptAside has no destructor that frees these tables: they either go back into use through
    // PutTables or are freed by keep().
    TableSet tables;
    NumberStructure counts;
    DatabaseHeader header;
    std::filesystem::path databasePath;
    SeriesStructure series;
    CurrentStructure current;
    LeagueStructure league;
    TestStructure* test;
    InningsStructure* innings;
};

DatabaseChange::DatabaseChange() = default;

DatabaseChange::~DatabaseChange() {
    if (kept_ == nullptr) {
        return;
    }
    PutTables(kept_->tables);
    TableCounts = kept_->counts;
    DbHeader = kept_->header;
    DatabasePath = kept_->databasePath;
    CurrentSeries = kept_->series;
    Current = kept_->current;
    CurrentLeague = kept_->league;
    CurrentTest = kept_->test;
    CurrentInnings = kept_->innings;
}

// The copies are made before anything is taken away, so running out of memory leaves the tables in
// use untouched.
bool DatabaseChange::workOnCopies() {
    TableSet copies;
    if (!CopyTables(copies)) {
        return false;
    }
    workOnNewTables();
    PutTables(copies);
    return true;
}

void DatabaseChange::workOnNewTables() {
    // The braces are evaluated from left to right, in the order of the struct's fields, so a new
    // field must be added at the same place in both.
    kept_.reset(new KeptAside{TakeTables(), TableCounts, DbHeader, DatabasePath, CurrentSeries,
                              Current, CurrentLeague, CurrentTest, CurrentInnings});
}

void DatabaseChange::keep() {
    if (kept_ != nullptr) {
        FreeTableSet(kept_->tables);
        // With kept_ empty the destructor returns at once and the changed tables stay in use.
        kept_.reset();
    }
}
