#pragma once
// The trigger on a body part of a fighter: it turns what enters it into what happens to the
// fighter. A blast knocks the fighter back, a trampoline bounces it, and an opponent's blade,
// hilt, weapon, thrown weapon, shot, crane hook or powered-suit fist becomes a hit, a guarded
// hit or a blow-off, charged to the sword the hitter belongs to:
//
//   "Drawing", "SwordHilt", "Weapon", "WeaponThrow"   the SwordScript on the hitter's parent
//   "Bullet", "IronBallCrane", "PoweredSuit"          the Sword of the hitter's BulletScript,
//                                                     IronBallCraneScript or PoweredSuitScript
//
// A hit lands only while the attacker is ATTACK, IDLE or JUMP and the sword has not touched this
// victim in the current swing (its HitCount slot for the victim's EnemyNo is 0). Every contact
// of a hitter raises that slot, landed or not, so a swing hits each victim once however many
// parts it touches. A landed hit or guard switches the sword's colliders off until its next swing
// start. A guarded hit pushes the guard back and recoils the attacker (not a thrower); an
// unguarded one at the victim's edge (|x| >= 1.4 on its own side) blows it off, elsewhere knocks
// it back. Ignored: every contact during the bonus roulette; hitters of the victim's own sword;
// hitters on a fighter falling off the front edge; hitters with no sword or a sword with no
// fighter (logged).
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine
class CharacterScript;
class SwordScript;

class CharacterCollider : public engine::Component {
    ENGINE_COMPONENT(CharacterCollider)
public:
    enum class PartsType : int { NONE = 0, HEAD = 1, CHEST = 2, WAIST = 3, THIGH = 4, SHIN = 5, FOOT = 6, ARM = 7 };

    engine::Ref<CharacterScript> chara;
    PartsType parts = PartsType::NONE;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The contact with the object that entered this part.
    void Contact(engine::GameObject* other);
    // The sword a hitter is charged to (null for anything that is not a hitter, or a hitter
    // without one); `thrown` tells a thrown weapon.
    static SwordScript* OwnerSwordOf(engine::GameObject* hitter, bool* thrown = nullptr);
    static bool IsHitterTag(const engine::GameObject* go);
};
