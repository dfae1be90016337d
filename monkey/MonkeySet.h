#pragma once
// A set of monkey runs, each in its own child process (this program again, `run` mode) so that
// a crash, a sanitizer report or a hang ends only that run: a run that prints no progress for
// `hangSeconds` is a hang and is ended. Prints a line for every finding with the command that
// replays it, and a summary; true when every run got home clean.
#include <cstdint>
#include <string>

namespace monkey {

struct SetConfig {
    int runs = 8;
    long frames = 3000;
    long wayHomeFrames = 3600;
    uint32_t firstSeed = 1;
    int jobs = 4;  // runs at a time
    int hangSeconds = 120;
    // A fight that does not end is then counted, not failed: while the enemies do not yet come for
    // the player, a fighter out of reach of the other can stand for ever.
    bool allowStalledFights = false;
    std::string dir;  // run folders go here; those of clean runs are removed
    std::string self;  // this program's path
};

bool RunSet(const SetConfig& config);

}  // namespace monkey
