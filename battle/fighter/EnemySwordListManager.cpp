/*
 * Copies swords out of the scene's list; the random variant only picks a number and leaves the
 * checks to InstantiateSword.
 */
#include "battle/fighter/EnemySwordListManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"

SwordScript* EnemySwordListManager::InstantiateSword(int _no) {
    if (_no < 0 || _no >= GetNum() || !swordList[static_cast<size_t>(_no)]) {
        engine::Log::Error("EnemySwordListManager: no sword " + std::to_string(_no));
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(swordList[static_cast<size_t>(_no)]->gameObject());
    return copy ? copy->GetComponent<SwordScript>() : nullptr;
}

// The upper bound is excluded, so the draw stays inside a filled list. With an empty list no
// number passes the check, and the result is null.
SwordScript* EnemySwordListManager::InstantiateRandomSword() { return InstantiateSword(engine::Random::Range(0, GetNum())); }
