// Inserting a candidate into one fixed record list of the records table.
#pragma once

#include <cstdint>

#include "data/records_row.h"

// How a candidate compares with an entry of a list: above, level or below it.
enum class Rank { Above, Level, Below };

// The squads and ground a new entry records.
struct HolderFields {
    std::uint16_t squad;
    std::uint16_t opposingSquad;
    std::uint16_t ground;
    bool withGround; // the series lists leave the ground as it was
};

// One list: where its entry lies in a row, how a candidate ranks against an entry, whether an
// entry is empty, and whether a candidate level with an entry goes above it.
template <class Entry> struct RecordList {
    Entry& (*entryOf)(RecordsStructure& row);
    bool (*isEmpty)(const Entry& entry);
};

// Scans the list from its last place upwards and, when the candidate earns a place, moves the
// entries below it down one place (the last is lost) and writes the candidate's values and
// holder there; the rest of that place's holder keeps what the entry there held. The candidate's
// own holder is never read, so a candidate may leave it zero. The list is a RecordList or any
// other with the same entryOf and isEmpty. Inlined, so that each list's entry and emptiness
// tests are written in rather than called through their pointers.
template <class Entry, class List, class RankAgainst>
[[gnu::always_inline]] inline void InsertRecord(RecordsStructure* table, int rows, const List& list,
                                                const Entry& candidate, const HolderFields& holder,
                                                bool levelGoesAbove, RankAgainst rankAgainst) {
    if (table == nullptr || rows <= 0) {
        return;
    }
    int place = rows;
    for (int i = rows - 1; i >= 0; --i) {
        const Entry& old = list.entryOf(table[i]);
        if (list.isEmpty(old)) {
            place = i;
            continue;
        }
        const Rank rank = rankAgainst(candidate, old);
        if (rank == Rank::Above || (rank == Rank::Level && levelGoesAbove)) {
            place = i;
        } else if (rank == Rank::Below) {
            break;
        }
    }
    if (place == rows) {
        return;
    }
    for (int i = rows - 1; i > place; --i) {
        list.entryOf(table[i]) = list.entryOf(table[i - 1]);
    }
    Entry& entry = list.entryOf(table[place]);
    const RecordHolder kept = entry.holder;
    entry = candidate;
    entry.holder = kept;
    entry.holder.squad = holder.squad;
    entry.holder.opposingSquad = holder.opposingSquad;
    if (holder.withGround) {
        entry.holder.ground = holder.ground;
    }
}

// Ranks two values where the larger ranks higher; the smaller when lowerIsBetter.
template <class T> Rank Compare(T candidate, T old, bool lowerIsBetter = false) {
    if (candidate == old) {
        return Rank::Level;
    }
    return (candidate > old) != lowerIsBetter ? Rank::Above : Rank::Below;
}
