#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// One save of 200 changed keys of all three types, each a full durable commit to a real file.
void BM_PrefsSave200ChangedKeys(benchmark::State& state) {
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
        if (!PlayerPrefs::Save()) {
            state.SkipWithError("save failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 200);

    PlayerPrefs::UseMemory();
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
}
BENCHMARK(BM_PrefsSave200ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
