#pragma once
// The data of a creature enemy (a non-human fighter): its kind, its own weapon and the colour
// of its blood.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class WeaponScript;

class CreatureScript : public engine::Component {
    ENGINE_COMPONENT(CreatureScript)
public:
    enum class CreatureType : int {
        GIANT_BEE = 0,
        ONE_EYED_BAT = 1,
        MAGMA = 2,
        SPIDERLING_VENOM = 3,
        TREASURE_CHEST = 4,
        TREANT = 5,
        KING_COBRA = 6,
        WOLF = 7,
        GOLEM = 8,
        DRAGON = 9,
    };
    static constexpr int CREATURE_TYPE_NUM = 10;

    CreatureType creatureType = CreatureType::GIANT_BEE;
    engine::Ref<WeaponScript> weaponObj;
    // Red at 80 %, unless the template sets another.
    engine::Color bloodColor = engine::Color(1.0f, 0.0f, 0.0f, 1.0f) * 0.8f;

    engine::Color BloodColor() const { return bloodColor; }
};
