// Windows, dialogs and controls as the program sees them: one record each, kept here for both
// back ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

enum class WindowKind { TopLevel, Child, Dialog, Control };

enum class ControlKind {
    PushButton,
    CheckBox,    // the procedure checks it itself
    RadioButton, // the procedure checks it itself
    StaticText,
    StaticIcon,
    NumberEdit,
    TextEdit, // one line of text
    HorizontalScrollBar,
    GroupBox,
    ListBox,         // one choice, entries in the order given
    MultiChoiceList, // any number of entries chosen, each click choosing or unchoosing one
    DropDownCombo,   // the choice shown, the list opened on demand
    SimpleCombo,     // an edit line over a list that stays open; typing chooses the first match
    MultiLineEdit,   // lines of text with a vertical scroll bar
};

enum class TextAlignment { Left, Centre, Right };

// A control as a template or a window procedure creates it; the rectangle is in pixels of the
// parent's client area.
struct ControlSpec {
    ControlKind kind = ControlKind::StaticText;
    int id = -1;
    std::string text;
    Rect rect;
    TextAlignment alignment = TextAlignment::Left;
    bool isDefault = false; // the default push button
    bool readOnly = false;  // a multi-line edit that only shows its text
    bool visible = true;
    bool enabled = true;
};

// What a window without a procedure does with a message: lets it go.
inline void IgnoreMessage(WindowId, const Message&) {}

struct WindowRecord {
    WindowId id = kNoWindow;
    WindowId parent = kNoWindow;
    WindowKind kind = WindowKind::TopLevel;
    std::string text; // title, caption or control text; Windows-1252 bytes
    Rect rect;        // top-level windows and dialogs: on the screen; others: in the parent
    bool visible = false;
    bool enabled = true;
    Colour background{192, 192, 192};
    bool border = false;
    std::string iconName; // a top-level window's icon or a static icon's picture
    Insets frame;         // a top-level window: its title bar, borders and menu bar
    WindowProcedure procedure;
    // How the procedure is called: the procedure itself when it is a plain function, so that
    // the std::function's own call is saved, else a call of the std::function or, without a
    // procedure, one that lets the message go. Never null, so that a call needs no test.
    void (*callProcedure)(WindowId window, const Message& message) = IgnoreMessage;
    // The calls of the procedure now under way; more by a large mark once the window is gone
    // from the windows while they run (see windows.cpp).
    int runningCalls = 0;

    // Controls.
    ControlKind control = ControlKind::StaticText;
    int controlId = -1;
    TextAlignment alignment = TextAlignment::Left;
    bool isDefault = false;
    bool checked = false;
    int scrollMinimum = 0;
    int scrollMaximum = 100;
    int scrollPosition = 0;
    bool readOnly = false;
    int textLimit = 0; // the most characters an edit takes; 0 for no limit
    // List and combo boxes: the entries, the chosen one (-1 none) and a count of the times the
    // entries were replaced. A combo box's text is that of its chosen entry or what was typed.
    std::vector<std::string> items;
    int selection = -1;
    std::uint32_t itemsVersion = 0;
    // A list of several choices: whether each entry is chosen.
    std::vector<bool> chosenItems;

    // Dialogs.
    std::string templateName;
    bool modeless = false; // shown without a loop of its own, until it is destroyed
    bool ended = false;
    int result = 0;
};

struct TopLevelSpec {
    std::string title;
    Rect rect; // on the screen
    Colour background;
    std::string iconName;
    WindowProcedure procedure;
};

// The main window: the owner of every dialog and box and the target of the program's messages.
WindowId CreateMainWindow(const TopLevelSpec& spec);
WindowId MainWindow();

// A child window with its own face; hidden until shown.
WindowId CreateChildWindow(WindowId parent, const Rect& rect, Colour background, bool border,
                           WindowProcedure procedure);

// A control in a window or dialog; its events arrive at the parent's procedure.
WindowId CreateControl(WindowId parent, const ControlSpec& spec);

// Removes a window with its children; messages still queued for them are dropped.
void DestroyWindow(WindowId window);

// The record of a window; null when there is none.
const WindowRecord* FindWindow(WindowId window);
// The control of a window or dialog by its id; kNoWindow when there is none.
WindowId ControlWindow(WindowId parent, int controlId);
// The windows whose parent is the given one, oldest first.
std::vector<WindowId> ChildWindows(WindowId parent);

void MoveWindow(WindowId window, const Rect& rect);
// A top-level window's rectangle is its whole frame on the screen, title bar and menu bar
// included; the face is what the frame leaves of it.
Rect WindowRectangle(WindowId window);
// The size of the window's face.
Size ClientSize(WindowId window);
void ShowWindow(WindowId window, bool visible);
bool IsWindowVisible(WindowId window);
void EnableWindow(WindowId window, bool enabled);
bool IsWindowEnabled(WindowId window);
void SetWindowText(WindowId window, std::string_view text);
// Gives the window the keyboard focus; a top-level window is brought to the front for it.
void FocusWindow(WindowId window);
std::string WindowText(WindowId window);

// Calls the window's procedure at once and returns when it has handled the message.
void SendWindowMessage(WindowId window, const Message& message);
// Has the window draw its face now: its procedure gets a paint message before this returns.
void RepaintWindow(WindowId window);
// Puts the window with its controls on the screen as they now are, for a procedure that keeps
// the program busy before it returns.
void UpdateWindowNow(WindowId window);

// For the back ends: the user typed into a control; its text is now this, cut at the edit's
// limit. In a simple combo box
// the first entry the text begins (whatever the case) is chosen, as a chosen entry is below.
void NoteControlText(WindowId control, std::string_view text);
// For the back ends: what a top-level window's frame now takes of its rectangle.
void NoteFrameInsets(WindowId window, const Insets& frame);
// For the back ends: the user chose an entry of a list or combo box (-1 none); the parent hears
// of a change.
void NoteListSelection(WindowId control, int index);
// For the back ends: the entries of a list of several choices the user has chosen now, one flag
// per entry; the parent hears of a change.
void NoteListChoices(WindowId control, const std::vector<bool>& chosen);
// For the back ends: the user double-clicked the chosen entry of a list, or pressed Enter on it.
void NoteListActivated(WindowId control);

// The first entry that the text begins, letters compared without case; -1 for an empty text or
// no such entry.
int TypeAheadEntry(const std::vector<std::string>& items, std::string_view typed);

// For the back ends and the tests: every window and the queue forgotten, as at start-up.
void ResetWindows();

// For the window layer: a new window from its record, which gets its id here.
WindowId AddWindow(WindowRecord record);
// For the window layer: the record itself; null when there is none.
WindowRecord* MutableWindow(WindowId window);
// For the queue: the record whose procedure a message to the window is handed to. For a window
// that is gone, one with the id kNoWindow whose procedure lets every message go.
WindowRecord& RecordToHandTo(WindowId window);
// For the window layer: tells the back end a record changed.
void NotifyWindowChanged(WindowId window);
// For the window layer: calls the procedure of a window found in its records; its window may be
// gone by the time it returns.
void CallWindowProcedure(WindowRecord& record, const Message& message);

} // namespace platform
