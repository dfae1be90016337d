#pragma once
// A bomb of the stage's bomb gimmick. Its kind decides how hard its blast pushes a fighter
// (CharacterScript::KnockbackImpulse).
#include "engine/Component.h"

class Bom : public engine::Component {
    ENGINE_COMPONENT(Bom)
public:
    enum class BOM : int { BARREL = 0, DRUM = 1, POLYTANK = 2, GASCYLINDER_LARGE = 3, GASCYLINDER_SMALL = 4 };
    BOM bom = BOM::BARREL;
};
