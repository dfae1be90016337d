/*
 * Hangs three trigger colliders on a fighter's puppet and gives the fighter two burst effects for
 * being struck. AddHitParts is the way in: through Part it builds each trigger with a
 * CharacterCollider that points back to the fighter and tells which part was touched, and from
 * Burst it takes the effect templates. The templates are kept in Resources under their names, so
 * fighters share them, while the triggers belong to one puppet.
 */
#include "content/FighterHitParts.h"

#include <string>

#include "battle/fighter/CharacterCollider.h"
#include "battle/fighter/CharacterScript.h"
#include "content/SceneKit.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SimpleEffect.h"

namespace content {

namespace {
using namespace engine;
using P = CharacterCollider::PartsType;

// A burst that plays once where it is put and removes itself.
GameObject* Burst(const std::string& name, Color a, Color b, int count, float speed, float size, float gravity) {
    // The name is the key: once a template exists under it the other arguments are ignored, so a
    // different look needs a different name.
    if (GameObject* t = Resources::Load(name)) return t;
    GameObject* t = Resources::CreateTemplate(name);
    auto* p = t->AddComponent<ParticleSystem>();
    p->main.duration = 0.3f;
    p->main.loop = false;
    p->main.playOnAwake = true;
    p->main.startLifetime = {0.18f, 0.35f};
    p->main.startSpeed = {speed * 0.4f, speed};
    p->main.startSize = {size * 0.5f, size};
    p->main.startColor = a;
    p->main.randomBetweenColors = true;
    p->main.startColor2 = b;
    p->main.gravityModifier = gravity;
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {ParticleBurst{0.0f, count}};
    p->shape.shape = ParticleShape::Circle;
    p->shape.radius = 10.0f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
    p->sortingOrder = 20;
    // The burst leaves at time 0 and its particles live at most 0.35 s, so 0.6 s outlasts the last
    // of them.
    t->AddComponent<SimpleEffect>()->lifeTime = 0.6f;
    return t;
}

template <class C>
C* Part(GameObject* puppet, CharacterScript* chara, const char* name, P part, Vector3 at) {
    GameObject* go = SceneKit::Make(name, puppet->transform(), at);
    go->set_tag("Character");  // what shots react to
    auto* c = go->AddComponent<C>();
    c->set_isTrigger(true);
    auto* hit = go->AddComponent<CharacterCollider>();
    hit->chara = chara;
    hit->parts = part;
    return c;
}
}  // namespace

void AddHitParts(CharacterScript* chara, GameObject* puppet) {
    if (!chara || !puppet) return;
    // The puppet stands 2 of its units tall with its feet at its origin and a big round head.
    Part<CircleCollider2D>(puppet, chara, "HitHead", P::HEAD, {0.06f, 1.62f, 0})->set_radius(0.34f);
    // The three parts overlap a little in height, leaving no gap: legs 0 to 0.8, chest 0.75 to
    // 1.35, head 1.28 to 1.96.
    Part<BoxCollider2D>(puppet, chara, "HitChest", P::CHEST, {0, 1.05f, 0})->set_size({0.55f, 0.6f});
    Part<BoxCollider2D>(puppet, chara, "HitLegs", P::THIGH, {0, 0.4f, 0})->set_size({0.5f, 0.8f});
    chara->hitEffect = Burst("HitSpark", Color::Hex(0xFFF3B0), Color::Hex(0xFFB020), 14, 900.0f, 26.0f, 0.0f);
    chara->bloodEffect = Burst("HitBlood", Color::Hex(0xC0131F), Color::Hex(0x7A0A12), 18, 600.0f, 30.0f, 60.0f);
}

}  // namespace content
