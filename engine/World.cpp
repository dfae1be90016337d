/*
 * Brings the engine's shared state back to a known start, then runs the registered callbacks last,
 * so they find the engine already reset.
 */
#include "engine/World.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// A function-local static is built on first use, so OnReset works from another file's static
// initialiser whatever the initialisation order.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void World::Reset(const WorldOptions& options) {
    Engine::Reset();
    if (options.keepAssets)
        Resources::ClearTemplates();
    else
        Resources::Clear();
    Layers::Reset();
    Random::InitState(options.seed);
    if (options.memoryStore) PlayerPrefs::UseMemory();
    Log::SetEnabled(options.log);
    for (auto& reset : Resets()) reset();
}

bool World::OnReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
    return true;
}

}  // namespace engine
