#pragma once
// Marks a trampoline (tagged "Trampoline"): a fighter whose body part touches its trigger bounces
// (CharacterScript::Trampoline). Where it stands is kept for the record; nothing reads it.
#include "engine/Component.h"

class Trampoline : public engine::Component {
    ENGINE_COMPONENT(Trampoline)
public:
    enum class POS : int { CENTER = 0, LEFT = 1, RIGHT = 2 };
    POS pos = POS::CENTER;
};
