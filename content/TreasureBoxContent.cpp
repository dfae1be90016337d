/*
 * Builds the bonus stage's treasure chest out of flat coloured shapes and wires its pieces into a
 * BonusStageTreasureBox component. BuildTreasureBox makes the turned root, hangs the body,
 * treasure and lid under it, then adds the particle effects, weapon anchors and hit area. The
 * helpers work in box units with the floor at y 0 and the front at positive z, and list their
 * shapes from back to front. The treasure and the opening flash start inactive, while the glow
 * plays from the start.
 */
#include "content/TreasureBoxContent.h"

#include <cmath>
#include <memory>
#include <vector>

#include "battle/screens/BonusStageTreasureBox.h"
#include "content/BattleEffects.h"
#include "content/FlatParts.h"
#include "content/SceneKit.h"
#include "content/ShapeKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::Make;
using ShapeKit::Poly;

// Box units: the body is 4 wide, 2.2 tall and 2.4 deep; the lid rises 1.05 over it. The model's
// front is its +z, so the box turned half round faces the camera, and the lid, hinged at the back
// edge, lifts its front as its x angle goes negative.
constexpr float kW = 4.0f, kH = 2.2f, kD = 2.4f, kLidH = 1.05f;
const Color kInkBrown = Color::Hex(0x3B1F0E);
const Color kWood = Color::Hex(0xB5652B);
const Color kWoodDark = Color::Hex(0x8E4A1C);
const Color kInside = Color::Hex(0x4A2510);
const Color kGold = Color::Hex(0xF5C542);
const Color kGoldDark = Color::Hex(0xC98A14);
const Color kGoldLight = Color::Hex(0xFFE680);


// A flat face lying horizontally (its plane's y becomes depth).
GameObject* Flat(const std::string& name, Transform* parent, Vector3 at, Poly p, Color c) {
    GameObject* go = Make(name, parent, at);
    go->transform()->set_localEulerAngles({90, 0, 0});
    AddFlatLayers(go, {{std::move(p), c}});
    return go;
}

// The lid's front: a low dome over a straight rim.
Poly Dome(float halfW, float rim, float rise, float grow = 0) {
    // The bottom edge runs left to right, then 15 arc points run from the right side over the top
    // to the left, so the outline closes without crossing itself. With rim 0.25 and rise 0.8 the
    // top is at 1.05, which is kLidH. A positive grow pushes the shape outward on every side,
    // which gives the ink outline behind the wood.
    Poly p{{-halfW - grow, -grow}, {halfW + grow, -grow}};
    constexpr int n = 14;
    for (int i = 0; i <= n; ++i) {
        const float a = Mathf::PI * static_cast<float>(i) / n;
        p.push_back({(halfW + grow) * std::cos(a), rim + (rise + grow) * std::sin(a)});
    }
    return p;
}

void BuildBody(Transform* box) {
    // Inside first: the rim's dark floor and the treasure sit behind the front face.
    Flat("Inside", box, {0, kH - 0.02f, 0}, ShapeKit::Rect(-kW / 2, -kD / 2, kW / 2, kD / 2), kInside);
    for (float side : {-1.0f, 1.0f}) {
        GameObject* s = Make(side < 0 ? "Left" : "Right", box, {side * kW / 2, 0, 0});
        s->transform()->set_localEulerAngles({0, 90, 0});
        AddFlatLayers(s, {{ShapeKit::Rect(-kD / 2, 0, kD / 2, kH), kWoodDark}, {ShapeKit::Rect(-kD / 2, kH - 0.25f, kD / 2, kH), kGoldDark}});
    }
    GameObject* front = Make("Front", box, {0, 0, kD / 2});
    // The ink box is 0.24 wider and taller than the wood and shares its centre, so 0.12 of it
    // shows on each side.
    FlatLayers parts = {
        {ShapeKit::RoundBox({0, kH / 2}, kW + 0.24f, kH + 0.24f, 0.12f), kInkBrown},
        {ShapeKit::Rect(-kW / 2, 0, kW / 2, kH), kWood},
        {ShapeKit::Rect(-kW / 2, 0.7f, kW / 2, 0.78f), kWoodDark},
        {ShapeKit::Rect(-kW / 2, 1.45f, kW / 2, 1.53f), kWoodDark},
        {ShapeKit::Rect(-kW / 2, kH - 0.22f, kW / 2, kH), kGold},
    };
    // Two straps, centred at x -1.6 and 1.6. The dark strip is 0.48 wide and the gold one 0.34,
    // which leaves an edge of 0.07 on both sides.
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({ShapeKit::Rect(side * 1.6f - 0.24f, 0, side * 1.6f + 0.24f, kH), kGoldDark});
        parts.push_back({ShapeKit::Rect(side * 1.6f - 0.17f, 0, side * 1.6f + 0.17f, kH), kGold});
    }
    parts.push_back({ShapeKit::RoundBox({0, 1.55f}, 0.82f, 0.9f, 0.12f), kGoldDark});
    parts.push_back({ShapeKit::RoundBox({0, 1.55f}, 0.68f, 0.76f, 0.1f), kGold});
    parts.push_back({ShapeKit::Oval({0, 1.62f}, 0.11f, 0.11f, 10), kInkBrown});
    parts.push_back({ShapeKit::Rect(-0.05f, 1.32f, 0.05f, 1.6f), kInkBrown});
    AddFlatLayers(front, std::move(parts));
}

GameObject* BuildLid(Transform* box) {
    // The lid's origin is its hinge, at the top of the back edge, so turning this object about x
    // swings the whole lid. Its children are therefore placed forward from there: the underside's
    // middle at kD / 2 and the front at kD + 0.01, just ahead of the body's front.
    GameObject* lid = Make("Lid", box, {0, kH, -kD / 2});
    Flat("Underside", lid->transform(), {0, 0.01f, kD / 2}, ShapeKit::Rect(-kW / 2, -kD / 2, kW / 2, kD / 2), kInside);
    GameObject* front = Make("LidFront", lid->transform(), {0, 0, kD + 0.01f});
    // Height of the dome's curve where the straps are centred: at x 1.6 of a half width of 2 it is
    // 0.25 + 0.8 * sqrt(1 - 0.64) = 0.73. The numbers repeat the Dome arguments and the strap
    // position below, so they must change together.
    const float bandTop = 0.25f + 0.8f * std::sqrt(1.0f - (1.6f / 2.0f) * (1.6f / 2.0f) / 1.0f);
    FlatLayers parts = {
        {Dome(kW / 2, 0.25f, 0.8f, 0.12f), kInkBrown},
        {Dome(kW / 2, 0.25f, 0.8f), kWood},
        {ShapeKit::Rect(-kW / 2 - 0.05f, -0.05f, kW / 2 + 0.05f, 0.2f), kGold},
    };
    for (float side : {-1.0f, 1.0f}) {
        parts.push_back({ShapeKit::Rect(side * 1.6f - 0.24f, 0, side * 1.6f + 0.24f, bandTop), kGoldDark});
        parts.push_back({ShapeKit::Rect(side * 1.6f - 0.17f, 0, side * 1.6f + 0.17f, bandTop - 0.04f), kGold});
    }
    // The hasp hangs over the lock.
    parts.push_back({ShapeKit::RoundBox({0, -0.05f}, 0.42f, 0.55f, 0.08f), kGoldDark});
    parts.push_back({ShapeKit::RoundBox({0, -0.05f}, 0.3f, 0.43f, 0.06f), kGoldLight});
    AddFlatLayers(front, std::move(parts));
    return lid;
}

GameObject* BuildTreasure(Transform* box) {
    // The heap is centred on the rim and set behind the front face, so its lower half stays
    // covered and its upper half shows once the lid is up.
    GameObject* t = Make("Treasure", box, {0, kH, 0.2f});
    FlatLayers parts = {
        {ShapeKit::Oval({0, 0}, 1.85f, 0.85f, 24), kGoldDark},
        {ShapeKit::Oval({0, 0}, 1.75f, 0.75f, 24), kGold},
    };
    const Vector2 coins[] = {{-1.1f, 0.25f}, {-0.45f, 0.55f}, {0.35f, 0.6f}, {1.05f, 0.3f}, {0.7f, 0.05f}, {-0.7f, 0.0f}};
    for (Vector2 c : coins) {
        parts.push_back({ShapeKit::Oval(c, 0.3f, 0.3f, 14), kGoldDark});
        parts.push_back({ShapeKit::Oval(c, 0.23f, 0.23f, 14), kGoldLight});
    }
    parts.push_back({ShapeKit::Star({0, 0.55f}, 0.42f, 0.24f, 4), Color::Hex(0xB3173A)});
    parts.push_back({ShapeKit::Star({0, 0.55f}, 0.3f, 0.16f, 4), Color::Hex(0xFF5C7A)});
    AddFlatLayers(t, std::move(parts));
    t->SetActive(false);
    return t;
}

// Soft rays fanning out behind the open box.
void AddRays(GameObject* go) {
    FlatLayers rays;
    constexpr int n = 12;
    for (int i = 0; i < n; ++i) {
        // Each ray is 12 degrees wide and a new one starts every 30, so 18 degrees stay open
        // between them: ray 1 spans 30 to 42.
        const float a0 = 360.0f * static_cast<float>(i) / n, a1 = a0 + 12.0f;
        rays.push_back({ShapeKit::Sector({0, 0}, 0.6f, 6.5f, a0, a1, 2), Color::Hex(0xFFF3B0, 0.35f)});
    }
    AddFlatLayers(go, std::move(rays));
}

}  // namespace

BonusStageTreasureBox* BuildTreasureBox(Transform* parent, const std::string& name, bool weaponBox) {
    GameObject* go = Make(name, parent);
    go->transform()->set_localEulerAngles({0, 180, 0});
    auto* box = go->AddComponent<BonusStageTreasureBox>();
    box->IsWeaponBox = weaponBox;
    Transform* t = go->transform();
    BuildBody(t);
    box->treasureObj = BuildTreasure(t);
    box->lidObj = BuildLid(t);

    // One unit of the box is 34 world units (the box's parent is 0.1 of the 340-unit frame).
    ParticleLook glow;
    glow.from = Color::Hex(0xFFE680, 0.9f);
    glow.to = Color::Hex(0xFFF8DC, 0.7f);
    glow.burst = 0;
    glow.rate = 9;
    glow.loop = true;
    glow.duration = 1.0f;
    glow.life = {1.0f, 1.6f};
    glow.speed = {25.0f, 60.0f};
    glow.size = {10.0f, 22.0f};
    glow.radius = 2.0f;
    glow.cone = 30.0f;
    glow.shrink = true;
    glow.playOnAwake = true;
    box->lightEffect.push_back(AddParticles(Make("Glow", t, {0, 1.2f, kD / 2 + 0.3f}), glow));

    GameObject* flash = Make("OpenFlash", t, {0, kH + 0.3f, 0});
    // In the box's own frame the back is at negative z, so -kD puts the rays behind the chest as
    // the camera sees it.
    AddRays(Make("Rays", flash->transform(), {0, 0, -kD}));
    ParticleLook sparks;
    sparks.from = Color::Hex(0xFFD23F);
    sparks.to = Color::white();
    sparks.burst = 40;
    sparks.speed = {220.0f, 600.0f};
    sparks.size = {8.0f, 18.0f};
    sparks.gravity = 40;
    sparks.radius = 0.9f;
    sparks.shrink = true;
    box->treasureEffect = AddParticles(flash, sparks);
    // Rays and sparks share this object, so activating it once brings up both.
    flash->SetActive(false);

    ParticleLook coins;
    coins.from = Color::Hex(0xFFD23F);
    coins.to = Color::Hex(0xFFE680);
    coins.burst = 30;
    coins.life = {0.9f, 1.4f};
    coins.speed = {350.0f, 750.0f};
    coins.size = {18.0f, 30.0f};
    coins.gravity = 110;
    coins.cone = 35.0f;
    coins.radius = 0.7f;
    box->coinBurstEffect = AddParticles(Make("CoinBurst", t, {0, kH + 0.3f, 0.5f}), coins);

    ParticleLook flare;
    flare.from = Color::Hex(0x9BE7FF);
    flare.to = Color::white();
    flare.burst = 36;
    flare.speed = {250.0f, 550.0f};
    flare.size = {10.0f, 20.0f};
    flare.radius = 1.2f;
    flare.shrink = true;
    box->weaponEffect = AddParticles(Make("WeaponFlash", t, {0, kH + 0.5f, 0.5f}), flare);

    // The start point hangs under the box and turns with it, while the three move anchors hang
    // under the parent, so their positions ignore the box's half turn and any move it makes.
    box->weaponCreateAnchor = Make("WeaponCreateAnchor", t, {0, kH + 0.3f, 0})->transform();
    const Vector3 fan[] = {{-4.2f, 6.0f, -1.0f}, {0.0f, 7.2f, -1.2f}, {4.2f, 6.0f, -1.0f}};
    for (size_t i = 0; i < 3; ++i)
        box->weaponMoveAnchors[i] = Make("WeaponMoveAnchor" + std::to_string(i), parent, fan[i])->transform();
    // A weapon model stands about 0.03 of its own units tall; in the box's parent that makes the
    // released weapons about 0.2 of the fighters' frame, a quarter of a fighter.
    box->weaponScaleUnit = 0.5f;

    auto* hit = go->AddComponent<BoxCollider2D>();
    hit->set_isTrigger(true);
    // The hit area covers the closed box: 2.2 + 1.05 + 0.1 = 3.35 tall, and an offset of half that
    // puts its lower edge on the floor at y 0.
    hit->set_size({kW + 0.2f, kH + kLidH + 0.1f});
    hit->set_offset({0, (kH + kLidH + 0.1f) / 2});
    return box;
}

}  // namespace content
