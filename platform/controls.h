// The controls of a dialog or window, addressed by their parent and id.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/types.h"

namespace platform {

void SetControlText(WindowId parent, int id, std::string_view text);
std::string ControlText(WindowId parent, int id);

// Check boxes and radio buttons show what the procedure sets; a click only reports itself.
void CheckControl(WindowId parent, int id, bool checked);
bool IsControlChecked(WindowId parent, int id);
// Checks one radio button of the ids first..last and clears the others.
void CheckRadioButton(WindowId parent, int first, int last, int checked);

void EnableControl(WindowId parent, int id, bool enabled);
bool IsControlEnabled(WindowId parent, int id);
void ShowControl(WindowId parent, int id, bool visible);
bool IsControlVisible(WindowId parent, int id);
void FocusControl(WindowId parent, int id);

// The most characters a text edit takes from the user, line ends counted as two; 0 for no limit.
void LimitControlText(WindowId parent, int id, int characters);

// A static icon's picture, by icon name.
void SetControlIcon(WindowId parent, int id, std::string_view iconName);

// What an unsigned-number edit holds.
struct NumberEntry {
    enum class Status { Number, Empty, NotNumber };
    Status status = Status::Empty;
    std::uint32_t value = 0;
};
// Blanks around the digits are allowed; anything else, or a value above 32 bits, is no number.
NumberEntry ReadUnsignedNumber(WindowId parent, int id);
void SetUnsignedNumber(WindowId parent, int id, std::uint32_t value);

// Scroll bars; the range may be negative. A position is kept within the range.
void SetScrollRange(WindowId parent, int id, int minimum, int maximum);
void SetScrollPosition(WindowId parent, int id, int position);
int ScrollPosition(WindowId parent, int id);

// List and combo boxes: entries in the order given, one of them chosen or none (-1). Choosing an
// entry from the program notifies nobody; a combo box then shows the entry's text.
void SetListItems(WindowId parent, int id, std::vector<std::string> items);
int ListItemCount(WindowId parent, int id);
std::string ListItemText(WindowId parent, int id, int index);
void SelectListItem(WindowId parent, int id, int index);
int SelectedListItem(WindowId parent, int id);

// A list of several choices: each entry is chosen or not, and new entries come unchosen. Choosing
// from the program notifies nobody.
void ChooseListItem(WindowId parent, int id, int index, bool chosen);
bool IsListItemChosen(WindowId parent, int id, int index);

} // namespace platform
