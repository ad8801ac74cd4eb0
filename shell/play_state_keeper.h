// Keeps the state of play with the Test and innings it points at while something shows or writes
// another Test, and puts them back.
#pragma once

#include "data/state.h"

class PlayStateKeeper {
  public:
    PlayStateKeeper() : current_(Current), test_(CurrentTest), innings_(CurrentInnings) {}
    ~PlayStateKeeper() {
        Current = current_;
        CurrentTest = test_;
        CurrentInnings = innings_;
    }
    PlayStateKeeper(const PlayStateKeeper&) = delete;
    PlayStateKeeper& operator=(const PlayStateKeeper&) = delete;

  private:
    CurrentStructure current_;
    TestStructure* test_;
    InningsStructure* innings_;
};
