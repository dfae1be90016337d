#pragma once
// The blast of a bomb: an object tagged "Explosion" whose trigger knocks back every fighter body
// part it touches (CharacterCollider), by the kind of the bomb that made it.
#include "battle/gimmicks/Bom.h"
#include "engine/Component.h"

class GimmickExplosion : public engine::Component {
    ENGINE_COMPONENT(GimmickExplosion)
public:
    Bom::BOM bom = Bom::BOM::BARREL;
};
