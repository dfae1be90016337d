/*
 * Makes a fresh copy of a stored template on each request; callers must be ready for null.
 */
#include "battle/gimmicks/GimmickListManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

engine::GameObject* GimmickListManager::InstantiateBom() {
    if (bomList.empty()) {
        engine::Log::Error("GimmickListManager: no bomb templates");
        return nullptr;
    }
    // Range leaves out its upper bound, so five templates draw 0 to 4. An unset entry gives null
    // without a log.
    const auto& t = bomList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bomList.size())))];
    return t ? engine::Instantiate(t.get()) : nullptr;
}

engine::GameObject* GimmickListManager::InstantiateTrampoline() {
    if (!trampoline) {
        engine::Log::Error("GimmickListManager: no trampoline template");
        return nullptr;
    }
    return engine::Instantiate(trampoline.get());
}
