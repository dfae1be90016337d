#pragma once
// Which plain attacks a fighter draws from (inclusive ranges), by the kind of its weapon or,
// for a creature, by its kind. The animation kit draws within the range and never repeats the
// previous number where the range holds more than one.
#include <utility>

#include "battle/fighter/CreatureScript.h"
#include "drawing/WeaponListManager.h"

namespace PlainAttackNumbers {

std::pair<int, int> ForWeapon(WeaponListManager::WeaponType type);
std::pair<int, int> ForCreature(CreatureScript::CreatureType type);

}  // namespace PlainAttackNumbers
