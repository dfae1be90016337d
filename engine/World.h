#pragma once
// One reset of everything a run keeps between scenes: the engine's objects and modules, the
// resource registry, the layer names, the random source, the logging switch, the preference
// store and the game's own statics. Tests start every case from it; the program starts from it.
#include <cstdint>
#include <functional>

namespace engine {

struct WorldOptions {
    uint32_t seed = 12345;    // the random source starts here (also a fresh process's seed)
    bool memoryStore = true;  // an empty in-memory preference store; false keeps the open store
    bool keepAssets = false;  // painted sprites and clips serve every world; templates always go
    bool log = true;          // the logging switch afterwards
};

class World {
public:
    static void Reset(const WorldOptions& options = {});
    // A reset of statics that live outside the engine, run by every Reset in the order they
    // were added. Returns true, so it can initialise a static in the file that owns them:
    //   const bool kResets = engine::World::OnReset([] { Shop::lastItem = -1; });
    static bool OnReset(std::function<void()> reset);
};

}  // namespace engine
