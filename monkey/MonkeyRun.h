#pragma once
// One monkey run inside the real game program (headless, its own store and log): random play
// for a number of frames, then a way home that must reach the hub within a budget, which proves
// the game still answers. Every event the monkey sent is written as an input script, so a run
// can be replayed by the game itself (inkblade --headless --input <recording> with the same
// flags and seed).
//
// Exit codes: 0 the hub was reached; 3 a soft lock (no way on, a fade or a cover that never
// ends); 4 a fight that did not end (the soft lock of a fight); anything else comes from the game
// (a crash, a sanitizer report).
//
// While it runs it prints a progress line on stdout every 30 frames ("frame N <screen>") for the
// set runner's hang watch.
#include <cstdint>
#include <string>

namespace monkey {

struct RunConfig {
    uint32_t seed = 1;
    long frames = 3000;        // of random play
    long wayHomeFrames = 3600;  // to get back to the hub afterwards (a minute of game time)
    std::string ad;            // --ad of the game; empty: its default
    std::string ab;            // --ab of the game; empty: none given
    bool developer = false;
    std::string dir;  // the run's own folder: store, log, recording
};

// The game flags a seed runs with, so that every mix comes round in a set and a seed alone
// names a run.
RunConfig ConfigForSeed(uint32_t seed, long frames);
// The game's command line for a config (for reports and replays).
std::string GameFlags(const RunConfig& config);

inline constexpr int kSoftLock = 3;
inline constexpr int kFightStalled = 4;
int RunOne(const RunConfig& config);

}  // namespace monkey
