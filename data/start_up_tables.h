// Building the tables at start-up and loading the chosen database and the mail settings into them.
#pragma once

// Constructs every counted record, the league and the current series, then loads the database
// at DatabasePath and the mail settings; 0 when the database cannot be loaded (its message has
// been shown). Afterwards no Test is current.
int InitTablesAndLoadDatabase();
