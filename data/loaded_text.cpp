// Ending the text fields of records read from a file, so that no text runs on into the next field.
#include "data/loaded_text.h"

#include "data/text_field.h"

// Ends the text of each kind of loaded record through an overload chosen by the record's type, so
// that a loader makes the same call for all of them. The overloads name each field by hand and
// pass it to EndTextField, so a text field added to a record has to be added here too.
void EndTextFields(PlayerStructure& player) {
    EndTextField(player.surname);
    EndTextField(player.initials);
}

void EndTextFields(SquadStructure& squad) {
    EndTextField(squad.name);
    EndTextField(squad.shortName);
    for (auto& name : squad.displayNames) {
        EndTextField(name);
    }
}

void EndTextFields(GroundStructure& ground) {
    EndTextField(ground.name);
}

void EndTextFields(SeriesStructure& series) {
    for (TestStructure& test : series.tests) {
        EndTextField(test.status);
        EndTextField(test.manOfTheMatchText);
    }
    for (auto& name : series.controllerName) {
        EndTextField(name);
    }
    for (auto& name : series.ballByBallNames) {
        EndTextField(name);
    }
    for (auto& name : series.commentaryNames) {
        EndTextField(name);
    }
    for (SeriesSquadCopy& squad : series.squadCopy) {
        EndTextField(squad.name);
        EndTextField(squad.shortName);
    }
    // The copies are walked in full and not up to a squad's playerCount, so entries past the count
    // are ended as well.
    for (auto& slot : series.playerCopy) {
        for (SeriesPlayerCopy& player : slot) {
            EndTextField(player.surname);
            EndTextField(player.initials);
        }
    }
    for (SeriesGroundCopy& ground : series.groundCopy) {
        EndTextField(ground.name);
    }
}

// The progress marker is left alone, because PrepareLoadedStateOfPlay compares its four bytes with
// memcmp, which needs no NUL.
void EndTextFields(CurrentStructure& current) {
    for (auto& line : current.highlights) {
        EndTextField(line);
    }
    for (auto& line : current.sessions) {
        EndTextField(line);
    }
}

void EndTextFields(LeagueStructure& league) {
    EndTextField(league.name);
}
