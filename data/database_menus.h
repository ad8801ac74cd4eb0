// The menu items that follow what the database holds: the record lists, the series and the
// league offered after the database was replaced or partly cleared.
#pragma once

// Greys the ratings lists of every player (those a reset of the averages leaves empty).
void GreyPlayerRatingsItems();
// Greys every record list but the ratings lists.
void GreyRecordListItems();
// Greys what a database emptied of its series, league and record lists no longer offers:
// the series averages and results, the league's boxes, every record list, Write Data and the
// archiving of the series and league; enables the squads file of the whole database.
void SetMenusForReplacedDatabase();
