#pragma once
// The charge-and-beam special attack on a fighter template: a glow gathering in the right hand,
// the beam streaming from the chest along the fighter's facing, and the shot it fires.
class CharacterScript;

namespace content {

void AddSpecialAttack(CharacterScript* chara);

}  // namespace content
