/*
 * Creates enemies from the scene's template lists. Boss and several-enemies requests share InTurn,
 * which logs a bad index and wraps it, while ordinary ones use the character list's own lookup.
 */
#include "battle/fighter/EnemyListManager.h"

#include <string>

#include "battle/fighter/CharacterListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

engine::GameObject* InTurn(const std::vector<engine::Ref<engine::GameObject>>& list, int no, const char* what) {
    const int n = static_cast<int>(list.size());
    if (n == 0) {
        engine::Log::Error(std::string("EnemyListManager: no ") + what + " templates");
        return nullptr;
    }
    if (no < 0 || no >= n) {
        engine::Log::Error(std::string("EnemyListManager: ") + what + " number out of range --> " + std::to_string(no));
        // The remainder keeps the sign of the dividend, hence the second step: with 3 templates,
        // -1 gives -1, then 2, and 4 gives 1.
        no = ((no % n) + n) % n;
    }
    const auto& templ = list[static_cast<size_t>(no)];
    return templ ? engine::Instantiate(templ.get()) : nullptr;
}

}  // namespace

engine::GameObject* EnemyListManager::InstantiateBoss(int _no) { return InTurn(bossChara, _no, "boss"); }

engine::GameObject* EnemyListManager::InstantiateMultiEnemies(int _no) { return InTurn(multiEnemiesChara, _no, "several-enemies"); }

engine::GameObject* EnemyListManager::InstantiateChara(int _no) { return CharacterListManager::InstantiateFrom(normalCharas, _no); }
