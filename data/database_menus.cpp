// The menu items that follow what the database holds.
#include "data/database_menus.h"

#include <initializer_list>
#include <utility>

#include "platform/menu.h"

namespace {

// Turns menu items on and off by command id, in ranges whose first and last ids both count, so
// 1610 to 1615 is six items. The ratings range is kept apart from the other record lists so that
// either group can be greyed alone.
constexpr std::pair<int, int> kRatingsItems = {1610, 1615};
constexpr std::pair<int, int> kRecordListItems[] = {
    {1601, 1605}, {1620, 1636}, {1640, 1647}, {1650, 1654}};

void EnableRange(std::pair<int, int> range, bool enabled) {
    for (int id = range.first; id <= range.second; ++id) {
        platform::EnableMenuItem(id, enabled);
    }
}

} // namespace

void GreyPlayerRatingsItems() {
    EnableRange(kRatingsItems, false);
}

void GreyRecordListItems() {
    for (const auto& range : kRecordListItems) {
        EnableRange(range, false);
    }
}

void SetMenusForReplacedDatabase() {
    for (const int id : {1202, 1203, 1205, 1002, 2000, 2001}) {
        platform::EnableMenuItem(id, false);
    }
    EnableRange({1801, 1805}, false);
    GreyPlayerRatingsItems();
    GreyRecordListItems();
    // 1806 lies just past the range greyed above, so that loop leaves it alone.
    platform::EnableMenuItem(1806, true);
}
