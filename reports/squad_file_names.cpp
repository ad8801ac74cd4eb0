// The names of the files the program names after squads and the links to them.
#include "reports/squad_file_names.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <regex>

#include "data/text_field.h"
#include "reports/html/html_page.h"
#include "reports/squad_players.h"

namespace {

// Gives the squads of one run a file name stem each and builds page names, turn file names and
// links from it. The constructor does all the choosing, in the order of the list, and keeps the
// stem at the same place as its squad; the other methods only look it up. Stems keep their case
// but are compared in lower case, because page names are written in lower case and two stems
// differing only in case would share a page.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The short name with only ASCII letters, digits, '-' and '_' left; "squad" when nothing is.
std::string SafeStem(std::string_view shortName) {
    std::string stem;
    for (const char c : shortName) {
        const unsigned char u = static_cast<unsigned char>(c);
        // The limit of 128 keeps out letters a locale may add, and isalnum needs the unsigned
        // value since a negative char is not a valid argument.
        if (u < 128 && (std::isalnum(u) || c == '-' || c == '_')) {
            stem += c;
        }
    }
    return stem.empty() ? std::string("squad") : stem;
}

// The pages the sites write under names of their own, which no squad page may replace.
bool IsSitePageStem(const std::string& lowerStem) {
    static const std::regex kSitePages("recindex|leaindex|pbmindex|database|data|table|fixture|"
                                       "rating[0-9]{2}|record[0-9]{2}|round[0-9]{2}|"
                                       "test[0-9]{4}|series[0-9]{2}");
    // The whole stem has to match, and in lower case: "rating07" is reserved, "rating7" is not.
    return std::regex_match(lowerStem, kSitePages);
}

} // namespace

SquadFileNames::SquadFileNames(const std::vector<std::int16_t>& squads) : squads_(squads) {
    std::vector<std::string> taken;
    for (const std::int16_t squad : squads_) {
        const SquadStructure* record = SquadAt(squad);
        const std::string base =
            SafeStem(record != nullptr ? TextOfField(record->shortName) : std::string_view());
        std::string stem = base;
        // The plain stem is tried first, then numbers from 2: three squads called ENG become ENG,
        // ENG_2 and ENG_3, and one called Table becomes Table_2.
        for (int n = 2;; ++n) {
            const std::string lower = LowerCase(stem);
            if (!IsSitePageStem(lower) &&
                std::find(taken.begin(), taken.end(), lower) == taken.end()) {
                taken.push_back(lower);
                break;
            }
            stem = base + "_" + std::to_string(n);
        }
        stems_.push_back(stem);
    }
}

const std::string& SquadFileNames::stem(std::int16_t squad) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNoStem;
    const auto it = std::find(squads_.begin(), squads_.end(), squad);
    return it == squads_.end() ? kNoStem : stems_[std::size_t(it - squads_.begin())];
}

std::string SquadFileNames::pageName(std::int16_t squad) const {
    return LowerCase(stem(squad) + ".htm");
}

std::string SquadFileNames::turnFileName(std::int16_t squad, int turn) const {
    char number[16];
    std::snprintf(number, sizeof number, "-%02d.qlm", turn);
    return stem(squad) + number;
}

void SquadFileNames::writePageLink(std::int16_t squad) const {
    const SquadStructure* record = SquadAt(squad);
    // A squad outside the run has an empty stem, and its link would point to a bare ".htm".
    if (record != nullptr && !stem(squad).empty()) {
        WriteHtmlLink(pageName(squad), TextOfField(record->name));
    }
}
