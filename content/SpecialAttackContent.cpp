#include "content/SpecialAttackContent.h"

#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialAttack.h"
#include "battle/weapons/BulletScript.h"
#include "content/BattleEffects.h"
#include "content/FlatParts.h"
#include "content/SceneKit.h"
#include "content/ShapeKit.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::Make;

const Color kBeamCyan = Color::Hex(0x4DE8FF);
const Color kBeamWhite = Color::Hex(0xF2FDFF);

// The shot: a bright bolt along its own x (the way it flies), in the fighter's units (the puppet
// stands 2 of them tall).
GameObject* ShotTemplate() {
    constexpr const char* kName = "SpecialAttackShot";
    if (GameObject* t = Resources::Load(kName)) return t;
    GameObject* t = Resources::CreateTemplate(kName);
    t->set_tag("Bullet");
    t->AddComponent<BulletLaserScript>();
    AddFlatLayers(t, {{ShapeKit::RoundBox({0, 0}, 1.5f, 0.42f, 0.2f), kBeamCyan.WithAlpha(0.55f)},
                      {ShapeKit::RoundBox({0.05f, 0}, 1.2f, 0.24f, 0.12f), kBeamCyan},
                      {ShapeKit::RoundBox({0.1f, 0}, 0.9f, 0.1f, 0.05f), kBeamWhite}});
    // A shot covers 333 world units a step, more than the contact pass sweeps (200), so its
    // trigger reaches back over the whole step behind the bolt: no body part between two steps'
    // poses is missed. At the fighter's 136 world units a unit that is 3 units.
    auto* box = t->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    box->set_size({3.0f, 0.36f});
    box->set_offset({-0.8f, 0});
    return t;
}
}  // namespace

void AddSpecialAttack(CharacterScript* chara) {
    if (!chara) return;
    GameObject* root = chara->gameObject();
    auto* attack = root->AddComponent<CharacterSpecialAttack>();
    attack->chara = chara;
    attack->bullet = ShotTemplate()->GetComponent<BulletScript>();

    // The charge: sparks drawn in to the hand round a bright core. One unit of the fighter is
    // about 136 world units (0.4 of the 340-unit frame).
    Transform* hand = chara->rightHandAnchor ? chara->rightHandAnchor.get() : root->transform();
    ParticleLook gather;
    gather.from = kBeamCyan;
    gather.to = kBeamWhite;
    gather.burst = 0;
    gather.rate = 60;
    gather.loop = true;
    gather.duration = 0.8f;
    gather.life = {0.25f, 0.35f};
    gather.speed = {-260.0f, -200.0f};
    gather.size = {8.0f, 16.0f};
    gather.radius = 0.5f;
    gather.fade = false;
    gather.shrink = true;
    gather.order = 24;
    GameObject* charge = Make("ChargeEffect", hand);
    attack->handEffect = AddParticles(charge, gather);
    ParticleLook core;
    core.from = kBeamWhite.WithAlpha(0.8f);
    core.to = kBeamCyan.WithAlpha(0.6f);
    core.burst = 0;
    core.rate = 40;
    core.loop = true;
    core.duration = 0.8f;
    core.life = {0.15f, 0.25f};
    core.speed = {0.0f, 20.0f};
    core.size = {40.0f, 70.0f};
    core.radius = 0.03f;
    core.order = 25;
    AddParticles(Make("Core", charge->transform()), core);

    // The beam leaves the chest along the facing; its stream flies up its own cone, turned forward.
    GameObject* beam = Make("BeamEffect", root->transform(), {0, 1.15f, 0.5f});
    ParticleLook flash;
    flash.from = kBeamWhite;
    flash.to = kBeamCyan;
    flash.burst = 24;
    flash.life = {0.15f, 0.3f};
    flash.speed = {150.0f, 450.0f};
    flash.size = {20.0f, 40.0f};
    flash.radius = 0.07f;
    flash.shrink = true;
    flash.order = 24;
    attack->beamEffect = AddParticles(beam, flash);
    GameObject* stream = Make("Stream", beam->transform());
    stream->transform()->set_localEulerAngles({90, 0, 0});
    ParticleLook jet;
    jet.from = kBeamCyan;
    jet.to = kBeamWhite;
    jet.burst = 0;
    jet.rate = 220;
    jet.loop = true;
    jet.duration = 1.5f;
    jet.life = {0.22f, 0.3f};
    jet.speed = {2600.0f, 3000.0f};
    jet.size = {36.0f, 64.0f};
    jet.radius = 0.04f;
    jet.cone = 2.0f;
    jet.order = 23;
    AddParticles(stream, jet);
    chara->specialAttack = attack;
}

}  // namespace content
