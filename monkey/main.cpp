// The monkey: random play over the real game, headless, to find crashes, hangs and soft locks.
//
//   monkey run --seed N [--frames F] [--way-home W] [--dir D]
//       one run in this process; the game's flags follow the seed
//   monkey set [--runs N] [--frames F] [--way-home W] [--first-seed S] [--jobs J] [--hang-seconds H] [--dir D]
//       runs in child processes, J at a time (by default as many as the machine has idle cores and
//       memory for); exit 1 on any finding
// F frames of random play, then at most W frames to get back to the hub. --allow-stalled-fights
// (set) counts a fight that never ends instead of failing on it.
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "monkey/MonkeyRun.h"
#include "monkey/MonkeySet.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: monkey run --seed N [--frames F] [--way-home W] [--dir D]\n"
                 "       monkey set [--runs N] [--frames F] [--way-home W] [--first-seed S] [--jobs J] [--hang-seconds H]"
                 " [--dir D] [--allow-stalled-fights]\n");
    return 64;
}

bool ReadNumber(const char* text, long lo, long hi, long& out) {
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || !end || *end != '\0' || end == text || v < lo || v > hi) return false;
    out = static_cast<long>(v);
    return true;
}

std::string SelfPath(const char* argv0) {
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : p.string();
}

// A run under the sanitizers holds up to about 1 GB.
constexpr long kMegabytesPerRun = 1200;

long AvailableMegabytes() {
    std::ifstream in("/proc/meminfo");
    std::string key;
    long kb = 0;
    std::string unit;
    while (in >> key >> kb >> unit)
        if (key == "MemAvailable:") return kb / 1024;
    return -1;
}

// As many runs at once as there are cores not busy now (at least a quarter of them), and memory
// for them.
long DefaultJobs() {
    const long cores = std::max(1u, std::thread::hardware_concurrency());
    double load = 0;
    const long idle = getloadavg(&load, 1) == 1 ? cores - static_cast<long>(load + 0.5) : cores;
    const long memory = AvailableMegabytes();
    // A busy machine still gives the set a quarter of its cores.
    long jobs = std::clamp(idle, std::max(1L, cores / 4), cores);
    if (memory > 0) jobs = std::min(jobs, std::max(1L, memory / kMegabytesPerRun));
    std::printf("monkey set: %ld runs at a time (%ld cores, load %.1f, %ld MB free; --jobs sets another count)\n", jobs,
                cores, load, memory);
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    long seed = 1, frames = 3000, runs = 8, jobs = 0, hang = 120, wayHome = monkey::RunConfig{}.wayHomeFrames;
    std::string dir;
    bool allowStalled = false;
    for (int i = 2; i < argc; ++i) {
        const std::string flag = argv[i];
        if (flag == "--allow-stalled-fights") {
            allowStalled = true;
            continue;
        }
        // Minutes of whole-game runs: ./game.sh test (and so CI) runs them, a plain ctest skips.
        if (flag == "--skip-unless-full-tests") {
            if (!std::getenv("INKBLADE_FULL_TESTS")) {
                std::printf("monkey: skipped; set INKBLADE_FULL_TESTS=1 (./game.sh test does)\n");
                return 77;
            }
            continue;
        }
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        bool ok = true;
        if (flag == "--seed" || flag == "--first-seed") ok = ReadNumber(value, 0, UINT32_MAX, seed);
        else if (flag == "--frames") ok = ReadNumber(value, 1, 10000000, frames);
        else if (flag == "--way-home") ok = ReadNumber(value, 1, 10000000, wayHome);
        else if (flag == "--runs") ok = ReadNumber(value, 1, 1000000, runs);
        else if (flag == "--jobs") ok = ReadNumber(value, 1, 64, jobs);
        else if (flag == "--hang-seconds") ok = ReadNumber(value, 5, 86400, hang);
        else if (flag == "--dir") dir = value;
        else ok = false;
        if (!ok) return Usage();
    }
    if (mode == "run") {
        monkey::RunConfig config = monkey::ConfigForSeed(static_cast<uint32_t>(seed), frames);
        config.wayHomeFrames = wayHome;
        config.dir = dir.empty() ? "monkey-" + std::to_string(seed) : dir;
        return monkey::RunOne(config);
    }
    if (mode == "set") {
        monkey::SetConfig set;
        set.runs = static_cast<int>(runs);
        set.frames = frames;
        set.wayHomeFrames = wayHome;
        set.firstSeed = static_cast<uint32_t>(seed);
        set.jobs = static_cast<int>(jobs > 0 ? jobs : DefaultJobs());
        set.hangSeconds = static_cast<int>(hang);
        set.dir = dir.empty() ? "monkey-runs" : dir;
        set.self = SelfPath(argv[0]);
        set.allowStalledFights = allowStalled;
        return monkey::RunSet(set) ? 0 : 1;
    }
    return Usage();
}
