#pragma once
// The weapon side of the character-animation kit: the object that stands for the two-handed
// sword. The action controller shows it when it arms the two-handed sword and hides it when it
// goes unarmed; nothing else here touches it.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {

class WeaponController : public Component {
    ENGINE_COMPONENT(WeaponController)
public:
    Ref<GameObject> twoHandedSword;
};

}  // namespace engine
