#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// One save of 200 changed keys of all three types to a real file: as the frame sees it (the
// save handed to the writer thread; Arg 0), and with the wait for the durable commit (Arg 1).
void BM_PrefsSave200ChangedKeys(benchmark::State& state) {
    const bool durable = state.range(0) != 0;
    std::string pattern = (std::filesystem::temp_directory_path() / "prefs-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temp folder");
        return;
    }
    const std::string path = pattern + "/prefs.db";
    if (!PlayerPrefs::Open(path)) {
        state.SkipWithError("cannot open the preference file");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < 200; ++i) keys.push_back("IS_SKIN_UNLOCK" + std::to_string(i % 6) + "_" + std::to_string(i));

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 0; i < 200; ++i) {
            switch (i % 3) {
                case 0: PlayerPrefs::SetInt(keys[i], round + i); break;
                case 1: PlayerPrefs::SetFloat(keys[i], static_cast<float>(round) * 0.5f + i); break;
                default: PlayerPrefs::SetString(keys[i], std::to_string(round) + "|" + std::to_string(i)); break;
            }
        }
        state.ResumeTiming();
        if (!PlayerPrefs::Save() || (durable && !PlayerPrefs::Flush())) {
            state.SkipWithError("save failed");
            break;
        }
        if (!durable) {
            state.PauseTiming();
            PlayerPrefs::Flush();  // each round starts with the writer idle
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * 200);

    PlayerPrefs::UseMemory();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_PrefsSave200ChangedKeys)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
