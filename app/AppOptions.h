#pragma once
// Command-line settings of the game program.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    long frames = -1;  // stop after this many frames; -1 runs until quit
    uint32_t seed = 0;
    bool seedSet = false;
    std::string prefsPath;  // empty: the user's data folder
    std::string inputPath;  // scripted touches and keys
    struct Screenshot {
        std::string file;
        long frame = 0;
    };
    std::vector<Screenshot> screenshots;
    std::string abType;    // A..E
    std::string adMode;    // ready | none | fail | close
    bool developer = false;
    bool showHelp = false;
    // Not a flag: a driver built into another program (the monkey) sets itself up here, on the
    // fresh world with the first scene requested, before the first frame.
    std::function<void()> onWorldReady;

    // Parses argv; on a bad argument returns an error text and leaves the rest as parsed.
    std::optional<std::string> Parse(int argc, char** argv);
    static const char* Usage();
};
