// What the database editors share: their modes, their results and their messages.
#pragma once

#include <cstdint>
#include <string_view>

// What an editor does with the record it opens on.
enum class EditMode : std::uint16_t { Add = 1, Edit = 2, Delete = 4 };

// How an editor ended: cancelled, accepted with a change (always so when adding or deleting),
// or accepted with nothing changed.
inline constexpr int kEditCancelled = 0;
inline constexpr int kEditChanged = 1;
inline constexpr int kEditUnchanged = 2;

// A refused entry, titled "Quillmont - Warning"; the editor stays open.
void ShowEditorWarning(std::string_view text);
// What was stored, titled "Quillmont - Message".
void ShowEditorNotice(std::string_view text);

// Saves the database to its file after the editors changed the tables; the series in progress
// then keeps to its own copies of its squads, players and grounds.
void SaveEditedDatabase();

// The Player, Squad and Ground Database boxes: Create (200) opens the editor on a new record,
// Edit (201) and Delete (202) on the one the picker gives (for Delete, chosen among those that
// have never been in a Test); OK ends the box. The database is saved when the box closes after a
// change.
void RunDatabaseBox(std::string_view templateName, std::uint16_t (*pick)(std::uint16_t argument),
                    int (*edit)(EditMode mode, std::uint16_t record));
