// The names of the files the program names after squads (the sites' squad pages, the
// play-by-mail files) and the links to them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The squads of one run of pages or files, each with a stem of its own: its short name with only
// letters, digits, '-' and '_' kept, never the stem of another squad of the run (whatever the
// case), nor the name of one of the sites' own pages. The same squads in the same order always
// get the same stems.
class SquadFileNames {
  public:
    explicit SquadFileNames(const std::vector<std::int16_t>& squads);

    // The stem of a squad of the run; empty for any other.
    const std::string& stem(std::int16_t squad) const;
    // "stem.htm" in lower case, as the page opener and the link writer name it.
    std::string pageName(std::int16_t squad) const;
    // "stem-00.qlm" for the starting file (turn 0), "stem-01.qlm" for the first turn.
    std::string turnFileName(std::int16_t squad, int turn) const;
    // The link to the squad's page, labelled with its name.
    void writePageLink(std::int16_t squad) const;

  private:
    std::vector<std::int16_t> squads_;
    std::vector<std::string> stems_;
};
