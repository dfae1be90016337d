/*
 * Builds the templates for the battle's gimmicks, five bombs and a trampoline, and hands them to a
 * GimmickListManager. One table, kBombs, drives the bombs: each row gives a picture, a blast width
 * and a debris colour. A single blast template is made first, holding one effect and one collider
 * width per row, and the bomb templates then all point to it. Pictures are lists of flat layers in
 * which later entries lie over earlier ones, so outlines come first and marks last.
 */
#include "content/GimmickContent.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/gimmicks/Bom.h"
#include "battle/gimmicks/GimmickExplosion.h"
#include "battle/gimmicks/GimmickListManager.h"
#include "battle/gimmicks/Trampoline.h"
#include "content/BattleEffects.h"
#include "content/FlatParts.h"
#include "content/SceneKit.h"
#include "content/ShapeKit.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::Make;
using ShapeKit::Poly;
using Parts = FlatLayers;

const Color kOutline = Color::Hex(0x1B2436);


// ---------------------------------------------------------------- bombs
// Template units: a bomb stands about 0.66 tall about its centre; the battle shows it at 0.6.

Parts Barrel() {
    // The outline is 0.08 larger than the body in both directions, which leaves a dark rim of 0.04
    // all round. The other bombs and the trampoline's frame get their rims in the same way.
    const Color wood = Color::Hex(0xA0602F), dark = Color::Hex(0x6E3B17), hoop = Color::Hex(0x4B5563);
    Parts p{{ShapeKit::RoundBox({0, 0}, 0.6f, 0.74f, 0.14f), kOutline}, {ShapeKit::RoundBox({0, 0}, 0.52f, 0.66f, 0.11f), wood}};
    for (float x : {-0.13f, 0.0f, 0.13f}) p.push_back({ShapeKit::Rect(x - 0.012f, -0.31f, x + 0.012f, 0.31f), dark});
    // The hoops reach x ±0.265, just past the wood's edge at ±0.26, so they seem to wrap round the
    // barrel.
    for (float y : {-0.2f, 0.2f}) p.push_back({ShapeKit::Rect(-0.265f, y - 0.035f, 0.265f, y + 0.035f), hoop});
    p.push_back({ShapeKit::Star({0, 0}, 0.16f, 0.07f, 4, 90), Color::Hex(0xFFD23F)});
    // With the small square below it this forms an exclamation mark: the bar ends at y -0.02 and
    // the dot begins at -0.042, a gap of 0.022.
    p.push_back({ShapeKit::Rect(-0.018f, -0.02f, 0.018f, 0.08f), kOutline});
    p.push_back({ShapeKit::Box({0, -0.06f}, 0.036f, 0.036f), kOutline});
    return p;
}

Parts Drum() {
    const Color red = Color::Hex(0xD63031), dark = Color::Hex(0x8E1B1C);
    Parts p{{ShapeKit::RoundBox({0, 0}, 0.56f, 0.74f, 0.06f), kOutline}, {ShapeKit::RoundBox({0, 0}, 0.48f, 0.66f, 0.04f), red}};
    for (float y : {-0.12f, 0.12f}) p.push_back({ShapeKit::Rect(-0.24f, y - 0.025f, 0.24f, y + 0.025f), dark});
    p.push_back({ShapeKit::Rect(-0.24f, 0.27f, 0.24f, 0.33f), dark});
    // A square turned by 45 degrees makes the warning diamond. Side 0.2 gives a half diagonal of
    // about 0.141, and the yellow one of 0.16 about 0.113.
    p.push_back({ShapeKit::Turn(ShapeKit::Box({0, 0}, 0.2f, 0.2f), 45.0f), kOutline});
    p.push_back({ShapeKit::Turn(ShapeKit::Box({0, 0}, 0.16f, 0.16f), 45.0f), Color::Hex(0xFFD23F)});
    p.push_back({ShapeKit::Oval({0, -0.01f}, 0.04f, 0.06f, 10), Color::Hex(0xE8590C)});
    return p;
}

Parts Polytank() {
    // The body is centred at -0.03 and ends at y 0.26. The grip spans 0.23 to 0.33 and so overlaps
    // it, while the white cap starts exactly at 0.26.
    const Color blue = Color::Hex(0x2D8CD8), dark = Color::Hex(0x1B5E96);
    Parts p{{ShapeKit::RoundBox({0, -0.03f}, 0.58f, 0.66f, 0.1f), kOutline}, {ShapeKit::RoundBox({0, -0.03f}, 0.5f, 0.58f, 0.08f), blue}};
    p.push_back({ShapeKit::RoundBox({-0.08f, 0.28f}, 0.3f, 0.1f, 0.04f), kOutline});
    p.push_back({ShapeKit::RoundBox({-0.08f, 0.28f}, 0.24f, 0.05f, 0.02f), dark});
    p.push_back({ShapeKit::Box({0.17f, 0.3f}, 0.12f, 0.08f), Color::white()});
    p.push_back({ShapeKit::Rect(-0.2f, -0.2f, 0.2f, 0.02f), Color::Hex(0x9CD3FF)});
    return p;
}

Parts Cylinder(float width, float height, Color body, Color band) {
    // The foot is fixed and the centre follows from the height, so both sizes stand on one line. A
    // height of 0.62 puts the centre at -0.02 and the top at 0.29; 0.46 gives -0.1 and 0.13.
    const float y0 = -0.33f, cy = y0 + height / 2;
    Parts p{{ShapeKit::RoundBox({0, cy}, width + 0.08f, height + 0.08f, width * 0.45f), kOutline},
            {ShapeKit::RoundBox({0, cy}, width, height, width * 0.42f), body}};
    p.push_back({ShapeKit::Rect(-width / 2, cy + height * 0.12f, width / 2, cy + height * 0.22f), band});
    // The valve's lower edge is the body's top: its centre is 0.04 above it and its height 0.08.
    p.push_back({ShapeKit::Box({0, y0 + height + 0.04f}, 0.12f, 0.08f), Color::Hex(0x4B5563)});
    p.push_back({ShapeKit::Box({0.07f, y0 + height + 0.07f}, 0.1f, 0.03f), Color::Hex(0x4B5563)});
    p.push_back({ShapeKit::Rect(-width * 0.32f, cy - height * 0.3f, -width * 0.2f, cy + height * 0.05f), Color::white().WithAlpha(0.35f)});
    return p;
}

// One row per bomb. `look` is a function rather than a finished picture, so the layers are made
// when the bomb's template is built.
struct BombKind {
    const char* name;
    Bom::BOM kind;
    Parts (*look)();
    float width;  // of the blast, in the fighters' frame
    Color debris;
};

// BombKind::look takes no arguments, so these two fix Cylinder's size and colours.
Parts CylinderLarge() { return Cylinder(0.34f, 0.62f, Color::Hex(0x27AE60), Color::white()); }
Parts CylinderSmall() { return Cylinder(0.32f, 0.46f, Color::Hex(0xF1C40F), Color::Hex(0xE67E22)); }

// The row order becomes the order of the blast's effects, its collider widths and the bomb list. A
// row left out would leave a zeroed entry, and BuildBomb would then call a null `look`.
const BombKind kBombs[Bom::BOM_NUM] = {
    {"Barrel", Bom::BOM::BARREL, Barrel, 1.2f, Color::Hex(0x8D5524)},
    {"Drum", Bom::BOM::DRUM, Drum, 1.3f, Color::Hex(0xD63031)},
    {"Polytank", Bom::BOM::POLYTANK, Polytank, 1.0f, Color::Hex(0x2D8CD8)},
    {"GasCylinderLarge", Bom::BOM::GASCYLINDER_LARGE, CylinderLarge, 1.6f, Color::Hex(0x27AE60)},
    {"GasCylinderSmall", Bom::BOM::GASCYLINDER_SMALL, CylinderSmall, 1.1f, Color::Hex(0xF1C40F)},
};

// The blast's own scale: its 2000-unit band is then 10 of the fighters' frame, higher than any
// jump, and its widths below are the kinds' widths in the frame divided by it.
constexpr float kBlastScale = 0.005f;

// Three bursts make up one blast, drawn smoke (21), fire (22), debris (23) from back to front.
// Fire is gone after 0.55 at most and debris after 1.1, while smoke lasts up to 3.0 and lingers
// when the rest has ended.
GameObject* BlastLook(Transform* parent, const BombKind& k) {
    GameObject* look = Make(std::string("Blast_") + k.name, parent, {0, 0, -40});
    // One unit of the blast is 1.7 world units.
    ParticleLook fire;
    fire.from = Color::Hex(0xFFB020);
    fire.to = Color::Hex(0xFFF3B0);
    fire.burst = 34;
    fire.life = {0.25f, 0.55f};
    fire.speed = {250.0f, 900.0f};
    fire.size = {60.0f, 130.0f};
    fire.radius = 24.0f;
    fire.shrink = true;
    fire.playOnAwake = true;
    fire.order = 22;
    AddParticles(look, fire);
    ParticleLook debris;
    debris.from = k.debris;
    debris.to = Color::Hex(0x2D3436);
    debris.burst = 18;
    debris.life = {0.6f, 1.1f};
    debris.speed = {500.0f, 1200.0f};
    debris.size = {14.0f, 28.0f};
    debris.gravity = 160;
    debris.radius = 18.0f;
    // Debris keeps its full colour and vanishes by shrinking, so the pieces look solid to the end.
    debris.fade = false;
    debris.shrink = true;
    debris.playOnAwake = true;
    debris.order = 23;
    AddParticles(Make("Debris", look->transform()), debris);
    ParticleLook smoke;
    smoke.from = Color::Hex(0x636E72, 0.8f);
    smoke.to = Color::Hex(0xB2BEC3, 0.6f);
    smoke.burst = 16;
    smoke.life = {1.6f, 3.0f};
    smoke.speed = {60.0f, 220.0f};
    smoke.size = {90.0f, 170.0f};
    smoke.cone = 45.0f;
    smoke.radius = 35.0f;
    smoke.playOnAwake = true;
    smoke.order = 21;
    AddParticles(Make("Smoke", look->transform()), smoke);
    // The bursts play on waking, so with the looks left on, one explosion would show all five
    // kinds at once. Switched off, a look plays when it is activated.
    look->SetActive(false);
    return look;
}

GameObject* BuildBlast() {
    GameObject* t = Resources::CreateTemplate("GimmickExplosion");
    t->set_tag("Explosion");
    t->transform()->set_localScale({kBlastScale, kBlastScale, kBlastScale});
    auto* box = t->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    auto* blast = t->AddComponent<GimmickExplosion>();
    blast->collider = box;
    for (const BombKind& k : kBombs) {
        blast->explosionEffect.push_back(BlastLook(t->transform(), k));
        // The box lies under the blast's scale, so the width is divided by it: 1.2 / 0.005 = 240
        // local units for the barrel, which is 1.2 again once scaled. This push stays paired with
        // the effect above, so one index fits both lists.
        blast->colliderSize.push_back(k.width / kBlastScale);
    }
    return t;
}

GameObject* BuildBomb(const BombKind& k, GameObject* blast) {
    GameObject* t = Resources::CreateTemplate(std::string("Bom_") + k.name);
    AddFlatLayers(t, k.look());
    auto* bom = t->AddComponent<Bom>();
    bom->bom = k.kind;
    bom->explosionPrefab = blast;
    auto* box = t->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    // One box for all kinds, whatever the picture; at the battle's scale of 0.6 it is 0.336 x
    // 0.42.
    box->set_size({0.56f, 0.7f});
    return t;
}

// ---------------------------------------------------------------- trampoline
// A springy bed on a blue frame, the bed 1.1 wide; its feet are 0.33 under its origin, so at the
// battle's 0.6 and height 0.2 they stand on the floor.

GameObject* BuildTrampoline() {
    GameObject* t = Resources::CreateTemplate("Trampoline");
    t->set_tag("Trampoline");
    t->AddComponent<Trampoline>();
    const Color frame = Color::Hex(0x2E86DE), frameDark = Color::Hex(0x1B4F8A), leg = Color::Hex(0x8395A7);
    Parts p;
    // The legs go in before the frame, whose outline reaches down to -0.18 and so hides their
    // upper ends at -0.1.
    for (float x : {-0.42f, 0.42f}) {
        p.push_back({ShapeKit::Rect(x - 0.05f, -0.34f, x + 0.05f, -0.1f), kOutline});
        p.push_back({ShapeKit::Rect(x - 0.03f, -0.33f, x + 0.03f, -0.1f), leg});
    }
    p.push_back({ShapeKit::RoundBox({0, -0.12f}, 1.22f, 0.12f, 0.05f), kOutline});
    p.push_back({ShapeKit::RoundBox({0, -0.12f}, 1.16f, 0.07f, 0.03f), frame});
    // Springs from the frame up to the bed.
    for (int i = 0; i < 7; ++i) {
        // Seven springs 0.14 apart, from x -0.42 to 0.42, the same span as the legs.
        const float x = -0.42f + 0.14f * static_cast<float>(i);
        p.push_back({ShapeKit::Tube({{x, -0.1f}, {x + 0.03f, -0.07f}, {x - 0.03f, -0.04f}, {x, -0.02f}}, {0.008f}),
                     Color::Hex(0xDFE6E9)});
    }
    // Added after the springs, so the bed, from -0.04 to 0.02, covers their upper ends.
    p.push_back({ShapeKit::RoundBox({0, -0.01f}, 1.02f, 0.06f, 0.02f), Color::Hex(0x222831)});
    p.push_back({ShapeKit::Rect(-0.46f, -0.005f, 0.46f, 0.01f), Color::Hex(0x4A5562)});
    p.push_back({ShapeKit::Rect(-0.58f, -0.17f, 0.58f, -0.145f), frameDark});
    AddFlatLayers(t, std::move(p));
    auto* box = t->AddComponent<BoxCollider2D>();
    box->set_isTrigger(true);
    box->set_size({1.1f, 0.35f});
    // With this offset the trigger spans y -0.225 to 0.125. Its top is about 0.1 above the bed, so
    // contact begins shortly before a fighter reaches the surface.
    box->set_offset({0, -0.05f});
    return t;
}

}  // namespace

void BuildGimmicks(GameObject* holder) {
    auto* list = holder->AddComponent<GimmickListManager>();
    // The blast must exist first, because each bomb stores a pointer to it.
    GameObject* blast = BuildBlast();
    for (const BombKind& k : kBombs) list->bomList.push_back(BuildBomb(k, blast));
    list->trampoline = BuildTrampoline();
}

}  // namespace content
