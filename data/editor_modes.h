// What the database editors share: their modes, their results and their messages.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "platform/types.h"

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

// Runs an editor's box, or another box of the Database menu, over the main window: centred and
// filled as it opens; OK ends it with what ok gives unless that is kEditCancelled (a refused entry
// keeps it open); Cancel and a close end it with kEditCancelled; every other message goes to other.
// Returns how it ended.
int RunEditorBox(std::string_view templateName, const std::function<void(platform::WindowId)>& fill,
                 const std::function<int(platform::WindowId)>& ok,
                 const std::function<void(platform::WindowId, const platform::Message&)>& other);

// The box of a record to delete: every field, list, bar and button is disabled but OK, which
// reads "Delete", and Cancel.
void ShowForDeleting(platform::WindowId box);

// After an editor's box: when it ended with a change, the record is added, updated or deleted by
// the mode. The editor's result; kEditCancelled when a new record could not be stored.
int StoreEdit(EditMode mode, int result, const std::function<bool()>& add,
              const std::function<void()>& update, const std::function<void()>& remove);

// Where a scroll request moves a bar's value: by the line or page step given, or to the released
// thumb; none for a request that moves nothing (dragging, the ends, the end of a scroll).
std::optional<int> ScrolledValue(const platform::Message& message, int value, int line, int page);
