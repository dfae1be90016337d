#pragma once
// The swords that enemy fighters hold in place of a drawn sword.
#include <vector>

#include "battle/weapons/SwordScript.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class EnemySwordListManager : public SingletonCustom<EnemySwordListManager> {
    ENGINE_COMPONENT(EnemySwordListManager)
public:
    std::vector<engine::Ref<SwordScript>> swordList;  // set in the scene

    // A new instance of an entry; the callers keep the number in range (one outside logs and
    // gives null).
    SwordScript* InstantiateSword(int _no);
    // An entry drawn from the whole list.
    SwordScript* InstantiateRandomSword();
    int GetNum() const { return static_cast<int>(swordList.size()); }
};
