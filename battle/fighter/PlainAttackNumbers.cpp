/*
 * Maps a weapon or creature kind to the first and last number of its plain attacks, as fixed
 * tables without state. The pair has the form that FighterAnimation::SetPlainAttackRange takes.
 */
#include "battle/fighter/PlainAttackNumbers.h"

namespace PlainAttackNumbers {

std::pair<int, int> ForWeapon(WeaponListManager::WeaponType type) {
    using W = WeaponListManager::WeaponType;
    switch (type) {
        case W::TWO_HANDED_SWORD:
        case W::MONK: return {1, 6};
        case W::DUAL_WIELD:
        case W::HUMMER:
        case W::TWO_HANDED_BLUNT_INSTRUMENT: return {1, 2};
        // A kind without a case of its own ends up here and has attack 1 only.
        default: return {1, 1};  // guns, bows, rocket punches and anything unknown
    }
}

std::pair<int, int> ForCreature(CreatureScript::CreatureType type) {
    using C = CreatureScript::CreatureType;
    switch (type) {
        case C::GIANT_BEE:
        case C::SPIDERLING_VENOM:
        case C::TREASURE_CHEST:
        case C::TREANT:
        case C::WOLF: return {1, 2};
        case C::GOLEM: return {1, 3};
        default: return {1, 1};  // one-eyed bat, magma, king cobra, dragon
    }
}

}  // namespace PlainAttackNumbers
