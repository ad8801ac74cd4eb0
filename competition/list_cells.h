// The texts of one entry of a record list, by what they show, and where a list's layout puts
// them; the boxes, the text reports and the HTML pages each have a layout of their own.
#pragma once

#include <array>
#include <span>
#include <string>

#include "data/stats_records.h"

enum class ListCell {
    None, // a placement of its text alone
    Player,
    Batsmen, // a stand's two batsmen
    Squads,  // the holder's squad against the other
    Venue,
    Total, // a team innings
    Runs,
    RunsOrBlank, // runs, nothing for none
    NotOutMark,  // "*" behind a not-out score or an unbroken stand
    Wickets,
    Catches,
    Stumpings,
    Dismissals, // catches and stumpings together
    Points,
    Tests,
    Innings,
    NotOuts,
    Average, // nothing when there is none
    Highest,
    HighestNotOutMark,
    Hundreds,
    Fifties,
    Overs,
    Maidens,
    BestWickets, // with its dash
    BestRuns,
    FiveWicketInnings,
    TenWicketTests,
    Best,
    Rating,
    Change,
    Rate,
    Count,
};

using ListCells = std::array<std::string, std::size_t(ListCell::Count)>;

inline const std::string& CellText(const ListCells& cells, ListCell cell) {
    return cells[std::size_t(cell)];
}

inline std::string& CellText(ListCells& cells, ListCell cell) {
    return cells[std::size_t(cell)];
}

// The cells of a block of figures: its Tests and the rest of what the lists show of it.
void SetBattingCells(ListCells& cells, const BattingStats& batting);
void SetBowlingCells(ListCells& cells, const BowlingStats& bowling);
void SetPointsCells(ListCells& cells, const PointsStats& points);

enum class ListAlign { Left, Right, Centre };

// A text of a heads line, or a cell of an entry line followed by a text, placed from a column,
// ending at one or centred on one. The boxes centre a few texts between two cells.
struct ListPlacement {
    ListAlign align;
    float column;
    ListCell cell;
    const char* text = "";
};

// Placements as the layouts are written: a text or a cell (with a text behind it) from a column,
// ending at one, or centred on one.
namespace placed {
constexpr ListPlacement Left(float column, const char* text) {
    return {ListAlign::Left, column, ListCell::None, text};
}
constexpr ListPlacement Left(float column, ListCell cell, const char* behind = "") {
    return {ListAlign::Left, column, cell, behind};
}
constexpr ListPlacement Right(float column, const char* text) {
    return {ListAlign::Right, column, ListCell::None, text};
}
constexpr ListPlacement Right(float column, ListCell cell, const char* behind = "") {
    return {ListAlign::Right, column, cell, behind};
}
constexpr ListPlacement Centre(float column, const char* text) {
    return {ListAlign::Centre, column, ListCell::None, text};
}
} // namespace placed

// The text a placement puts down; empty when its cell is.
inline std::string PlacedText(const ListPlacement& placement, const ListCells& cells) {
    if (placement.cell == ListCell::None) {
        return placement.text;
    }
    const std::string& text = CellText(cells, placement.cell);
    return text.empty() ? text : text + placement.text;
}

// The lines of one layout: a line of heads above the heads (may be empty), the heads, an entry.
struct ListLayout {
    std::span<const ListPlacement> headsAbove;
    std::span<const ListPlacement> heads;
    std::span<const ListPlacement> entry;
};
