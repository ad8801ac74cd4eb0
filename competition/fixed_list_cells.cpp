// The texts of the entries of the fixed record lists.
#include "competition/fixed_list_cells.h"

#include "competition/record_lists.h"
#include "data/innings_record.h"
#include "data/state.h"
#include "data/text_field.h"
#include "engine/text_format.h"

namespace {

std::string Count(int value) {
    return Format("%d", value);
}

// Only the counted squads are accepted. A number beyond them, or a missing table, gives an empty
// name rather than a read outside the table.
std::string SquadShortName(std::uint16_t squad) {
    if (SquadTable == nullptr || squad >= TableCounts.squads) {
        return {};
    }
    return std::string(TextOfField(SquadTable[squad].shortName));
}

// The squads of the entry and, unless it is a series entry, its ground.
void SetHolder(ListCells& cells, const RecordHolder& holder) {
    // The " vs " is written even when a squad number gives no name, so one unknown side leaves its
    // half blank and keeps the other.
    CellText(cells, ListCell::Squads) =
        SquadShortName(holder.squad) + " vs " + SquadShortName(holder.opposingSquad);
    // A ground number outside the table leaves the venue as Fill cleared it, which is how an entry
    // without a ground comes out blank.
    if (GroundTable != nullptr && holder.ground < TableCounts.grounds) {
        CellText(cells, ListCell::Venue) =
            std::string(TextOfField(GroundTable[holder.ground].name));
    }
}

std::string Mark(bool shown) {
    return shown ? "*" : "";
}

// The best bowling of an innings and of a Test share this record type, so both lists are filled
// here.
void SetBowlingFigures(ListCells& cells, const BowlingFiguresRecord& entry) {
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    CellText(cells, ListCell::Wickets) = Count(entry.wickets);
    CellText(cells, ListCell::Runs) = Count(entry.runs);
    SetHolder(cells, entry.holder);
}

void SetDismissals(ListCells& cells, const DismissalRecord& entry) {
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    CellText(cells, ListCell::Catches) = Count(entry.catches);
    CellText(cells, ListCell::Stumpings) = Count(entry.second);
    // The total is not stored but added up from the two parts: 4 catches and 1 in second show as 5
    // dismissals.
    CellText(cells, ListCell::Dismissals) = Count(entry.catches + entry.second);
    SetHolder(cells, entry.holder);
}

// The list decides by its own test whether the entry is empty, and the setter then writes just the
// cells its list has. Both are tied to the same entry type, so a setter for another record does
// not compile.
template <class Entry>
bool Fill(const RecordList<Entry>& list, const Entry& entry, ListCells& cells,
          void (*set)(ListCells&, const Entry&)) {
    if (list.isEmpty(entry)) {
        return false;
    }
    // The same cells are used for row after row, and a setter leaves some of them alone. Without
    // the clearing, a venue from the row before could show beside an entry that has none.
    cells.fill(std::string());
    set(cells, entry);
    return true;
}

void SetHighestInnings(ListCells& cells, const TeamInningsRecord& entry) {
    CellText(cells, ListCell::Total) = Count(entry.runs);
    CellText(cells, ListCell::Wickets) = Count(entry.wickets);
    SetHolder(cells, entry.holder);
}

void SetLowestInnings(ListCells& cells, const LowestInningsRecord& entry) {
    CellText(cells, ListCell::Total) = Count(entry.runs);
    SetHolder(cells, entry.holder);
}

void SetHighestScore(ListCells& cells, const IndividualScoreRecord& entry) {
    CellText(cells, ListCell::Runs) = Count(entry.runs);
    // The star has a cell apart from the runs, so the runs remain a plain number. It is set for
    // kNotOut and stays empty for the other ways out.
    CellText(cells, ListCell::NotOutMark) = Mark(entry.howOut == kNotOut);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    SetHolder(cells, entry.holder);
}

void SetPartnership(ListCells& cells, const PartnershipRecord& entry) {
    CellText(cells, ListCell::Runs) = Count(entry.runs);
    // Exactly 1 marks the stand as unbroken; another value leaves the mark empty.
    CellText(cells, ListCell::NotOutMark) = Mark(entry.unbroken == 1);
    CellText(cells, ListCell::Batsmen) =
        RecordPlayerName(entry.firstBatsman) + " & " + RecordPlayerName(entry.secondBatsman);
    SetHolder(cells, entry.holder);
}

void SetPointsTest(ListCells& cells, const TestPointsRecord& entry) {
    CellText(cells, ListCell::Points) = Count(entry.points);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    SetHolder(cells, entry.holder);
}

void SetRunsSeries(ListCells& cells, const SeriesBattingRecord& entry) {
    // The figures come from the shared filler for batting stats. The player and the squads are not
    // part of those stats and are added from the entry.
    SetBattingCells(cells, entry.stats);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    SetHolder(cells, entry.holder);
}

void SetWicketsSeries(ListCells& cells, const SeriesBowlingRecord& entry) {
    SetBowlingCells(cells, entry.stats);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    SetHolder(cells, entry.holder);
}

void SetCatchesSeries(ListCells& cells, const SeriesFieldingRecord& entry) {
    // This list and the series dismissals read the same record type but different fields: here the
    // catches field, there the keeper's catches and the stumpings.
    CellText(cells, ListCell::Catches) = Count(entry.stats.catches);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    CellText(cells, ListCell::Tests) = Count(entry.stats.tests);
    SetHolder(cells, entry.holder);
}

void SetDismissalsSeries(ListCells& cells, const SeriesFieldingRecord& entry) {
    // Catches made as a fielder are left out of the sum. With 20 keeper catches and 3 stumpings
    // the entry shows 23 dismissals, whatever its catches field holds.
    CellText(cells, ListCell::Dismissals) =
        Count(entry.stats.keeperCatches + entry.stats.stumpings);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    CellText(cells, ListCell::Tests) = Count(entry.stats.tests);
    CellText(cells, ListCell::Catches) = Count(entry.stats.keeperCatches);
    CellText(cells, ListCell::Stumpings) = Count(entry.stats.stumpings);
    SetHolder(cells, entry.holder);
}

void SetPointsSeries(ListCells& cells, const SeriesPointsRecord& entry) {
    SetPointsCells(cells, entry.stats);
    CellText(cells, ListCell::Player) = RecordPlayerName(entry.player);
    SetHolder(cells, entry.holder);
}

} // namespace

void ForEachFixedEntry(FixedList list, const RecordsStructure* table, int rows, int wicket,
                       const std::function<void(const ListCells&)>& entry) {
    ListCells cells;
    // A null table is caught in the loop condition, before the first row is formed, so the list
    // simply comes out empty.
    for (int row = 0; table != nullptr && row < rows; ++row) {
        // False also comes back for a partnership wicket outside 0 to 9, in which case no entry is
        // handed on.
        if (!FixedEntryCells(list, table[row], wicket, cells)) {
            return;
        }
        // The callback gets a reference to cells that the next row overwrites, so it must copy
        // what it wants to keep.
        entry(cells);
    }
}

const char* WicketOrdinal(int wicket) {
    static const char* const kOrdinals[10] = {"1st", "2nd", "3rd", "4th", "5th",
                                              "6th", "7th", "8th", "9th", "10th"};
    // A wicket out of range gives an empty text and not null, so the result can be printed as it
    // is. The texts are static and must not be freed.
    return wicket >= 0 && wicket < 10 ? kOrdinals[wicket] : "";
}

std::string RecordPlayerName(std::uint16_t player) {
    if (PlayerTable == nullptr || player >= TableCounts.players) {
        return {};
    }
    return PlayerFullName(PlayerTable[player]);
}

// Each case joins three things that must match: the list's description, the field of the row and
// the setter. A list added to FixedList needs a case here, or it falls through to the false at the
// end and appears empty.
bool FixedEntryCells(FixedList list, const RecordsStructure& row, int wicket, ListCells& cells) {
    switch (list) {
    case FixedList::HighestInnings:
        return Fill(kHighestInnings, row.highestInnings, cells, SetHighestInnings);
    case FixedList::LowestInnings:
        return Fill(kLowestInnings, row.lowestInnings, cells, SetLowestInnings);
    case FixedList::HighestScores:
        return Fill(kHighestScores, row.highestScore, cells, SetHighestScore);
    case FixedList::HighestPartnerships:
        // The range is tested first because the wicket indexes both the ten descriptions and the
        // row's stands; the && stops before either is touched.
        return wicket >= 0 && wicket < 10 &&
               Fill(kPartnerships[wicket], row.partnerships[wicket], cells, SetPartnership);
    case FixedList::BestBowlingInnings:
        return Fill(kBestBowlingInnings, row.bestBowlingInnings, cells, SetBowlingFigures);
    case FixedList::BestBowlingTest:
        return Fill(kBestBowlingTest, row.bestBowlingTest, cells, SetBowlingFigures);
    case FixedList::MostCatchesInnings:
        // The four catches and dismissals lists for an innings or a Test share SetDismissals and
        // differ in the field they read and the description they are tested by.
        return Fill(kMostCatchesInnings, row.mostCatchesInnings, cells, SetDismissals);
    case FixedList::MostCatchesTest:
        return Fill(kMostCatchesTest, row.mostCatchesTest, cells, SetDismissals);
    case FixedList::MostDismissalsInnings:
        return Fill(kMostDismissalsInnings, row.mostDismissalsInnings, cells, SetDismissals);
    case FixedList::MostDismissalsTest:
        return Fill(kMostDismissalsTest, row.mostDismissalsTest, cells, SetDismissals);
    case FixedList::MostPointsTest:
        return Fill(kMostPointsTest, row.mostPointsTest, cells, SetPointsTest);
    case FixedList::MostRunsSeries:
        return Fill(kMostRunsSeries, row.mostRunsSeries, cells, SetRunsSeries);
    case FixedList::MostWicketsSeries:
        return Fill(kMostWicketsSeries, row.mostWicketsSeries, cells, SetWicketsSeries);
    case FixedList::MostCatchesSeries:
        return Fill(kMostCatchesSeries, row.mostCatchesSeries, cells, SetCatchesSeries);
    case FixedList::MostDismissalsSeries:
        return Fill(kMostDismissalsSeries, row.mostDismissalsSeries, cells, SetDismissalsSeries);
    case FixedList::MostPointsSeries:
        return Fill(kMostPointsSeries, row.mostPointsSeries, cells, SetPointsSeries);
    }
    // Reached just for a value that is none of the names in FixedList.
    return false;
}
