// A change to the whole database made away from the tables in use: the tables and the records
// that go with them are kept aside while the change works, and come back unless it is kept.
#pragma once

#include <memory>

class DatabaseChange {
  public:
    DatabaseChange();
    // Puts back what was kept aside, unless the change was kept.
    ~DatabaseChange();
    DatabaseChange(const DatabaseChange&) = delete;
    DatabaseChange& operator=(const DatabaseChange&) = delete;

    // Keeps the tables aside and puts copies of them in their place; false after a message when
    // there is no memory for the copies, with nothing changed.
    bool workOnCopies();
    // Keeps the tables aside and leaves none in use, for a change that builds new ones.
    void workOnNewTables();
    // Keeps the change: what was kept aside is freed.
    void keep();

  private:
    struct KeptAside;
    std::unique_ptr<KeptAside> kept_;
};
