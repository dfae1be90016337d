#pragma once
// The sword in a fighter's hand: the copy of the hub's drawing. For now it only marks the copy;
// the swing, the hit area and the trail come with the fight.
#include "engine/Component.h"

class SwordScript : public engine::Component {
    ENGINE_COMPONENT(SwordScript)
};
