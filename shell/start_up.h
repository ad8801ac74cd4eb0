// The steps of start-up between the main window and the message loop.
#pragma once

// Sets the default options, then reads the option file over them.
void LoadStartUpOptions();

// Sizes and centres the main window by the screen-size option and sets the layout size; with
// redraw, the window is painted again from its background.
void SizeMainWindow(bool redraw);

// Asks for the database until one is chosen; false when the user cancels, which ends the game.
bool PickDatabaseFile();

// Allocates and builds the tables and loads the chosen database and the mail settings; false
// after a message when that fails.
bool LoadChosenDatabase();

// Enables the record lists for which the database holds records, and Read Data when the
// database has a saved position.
void EnableMenusForRecordedData();

// Enables the record lists for which the tables hold records and greys the others.
void SetRecordListItems();
