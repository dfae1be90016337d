#pragma once
// The charge-and-beam special attack a fighter carries. Played, it waits 0.3 s, glows in the hand
// with the charge sound, and 0.8 s later fires the beam with its sound and two shots from the
// beam's muzzle along the beam, 0.75 s apart. Each shot is a copy of the shot template charged to
// the fighter's sword, which has its per-victim counters cleared, so each shot can hit a victim
// the previous one hit; an enemy's shots are on the enemy blades' layer. Stop ends it at any
// point: no further step, no further shot, both effects stopped and the shots of this attack
// removed. Knockbacks, blow-offs, area moves, the end-of-fight dance and the special attack's own
// restore stop it.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}
class BulletScript;
class CharacterScript;

class CharacterSpecialAttack : public engine::Component {
    ENGINE_COMPONENT(CharacterSpecialAttack)
public:
    static constexpr float CHARGE_DELAY = 0.3f, CHARGE_TIME = 0.8f, SHOT_SPAN = 1.5f;
    static constexpr float CHARGE_VOLUME = 0.2f, BEAM_VOLUME = 0.5f;

    // Set in the template.
    engine::Ref<engine::ParticleSystem> handEffect;
    // Its world position and forward are the shots' muzzle and direction.
    engine::Ref<engine::ParticleSystem> beamEffect;
    engine::Ref<BulletScript> bullet;
    engine::Ref<CharacterScript> chara;

    // The shots of the current attack; their number is the slots'.
    std::array<engine::Ref<BulletScript>, 2> bulletObjs;

    void OnEnable() override;
    void Play();
    void Stop();

private:
    engine::Routine _PlayAnimation();
    engine::Routine _Shot();
    engine::RoutineHandle playAnimationMethod;
    engine::RoutineHandle shotMethod;
};
