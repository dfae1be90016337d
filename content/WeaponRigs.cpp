/*
 * Turns a built weapon model into one that can act in the fight, choosing by the weapon's
 * specialType which scripts, pivots, colliders and muzzle it gets. RigWeapon measures the flat
 * shapes in model units, moves named parts under pivots that the scripts can turn or shift, and
 * fills in the fields of the WeaponScript already on the root. Shots, the blast and the muzzle
 * flash are shared templates, looked up by name and built on first need. Vehicles and creatures
 * also get a body pose that fits them to the fighter, plus a trigger for being hit. RigPoweredSuit
 * does a separate job, giving a suit's hands their fists.
 */
#include "content/WeaponRigs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterCollider.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BassScript.h"
#include "battle/weapons/BulletElectricScooterScript.h"
#include "battle/weapons/BulletExplosionScript.h"
#include "battle/weapons/BulletRocketScript.h"
#include "battle/weapons/BulletSawScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/ElectricScooterScript.h"
#include "battle/weapons/IronBallCraneScript.h"
#include "battle/weapons/PoweredSuitScript.h"
#include "battle/weapons/ShootingWeapons.h"
#include "content/Catalogues.h"
#include "content/FlatModel.h"
#include "content/FlatParts.h"
#include "content/ShapeKit.h"
#include "content/WeaponShapes.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using namespace ShapeKit;

// Shape points and boxes are in model units; multiplying by this gives the weapon root's local
// units. The shots are drawn in fight units instead and must not be scaled by it.
constexpr float kModelUnit = 1.0f / kWeaponModelScale;
// Shots and flashes draw over the fighters; the blast over everything of the fight.
constexpr int kOrderShot = 8, kOrderFlash = 9, kOrderBlast = 10;
// A vehicle that is its fighter's body stands about this tall (or long), in the fight's local
// units: a little more than the fighter's 0.8, so it reads as a machine it rides.
constexpr float kBodySize = 0.95f;
// Body divides by this to make up for the shrink: a wanted size of 0.95 has to measure 95 inside a
// fighter scaled to 0.01. It must agree with the scale the fighter is really given.
constexpr float kBodyFighterScale = 0.01f;  // the fighter shrinks to this under its body
constexpr float kBazookaLag = 0.15f;
constexpr float kRocketPunchLag = 0.16f;  // the fist leaves as the punch lands

namespace ST {
// These are the values of specialType in the shape catalogue, compared in both
// ProjectileTemplateName and RigWeapon, so a new kind usually needs a case in each. Kind 12 has no
// name here and is handled by its number in RigWeapon.
constexpr int NONE = 0, GATLING_GUN = 1, FLAMETHROWER = 2, LASER_GUN = 3, BOW = 4, BAZOOKA = 5, TANK = 6, CRANE = 7,
              POWER_SUITS = 8, PIKACHU = 10, ROCKET_PUNCH = 11, ELECTRIC_SCOOTER = 13, HELICOPTER = 14,
              FIGHTER_PLANE = 15, DRAGON = 16, QUADRUPLE_ROCKET_LAUNCHER = 17, CAR = 18, SAWTOOTH_LAUNCHER = 19,
              MACHINE_GUN = 20;
}
constexpr int kGunType = 4;

const Color kFlashCore = Color::Hex(0xFFF6C2), kFlashEdge = Color::Hex(0xFF9A2B);
const Color kTracer = Color::Hex(0xFFD43B), kTracerCore = Color::Hex(0xFFFBE6);
const Color kOutline = Color::Hex(0x2E3138);

// ---------------------------------------------------------------- model geometry

engine::Rect PartsBox(const WeaponShapeDef& def, std::initializer_list<int> parts) {
    std::vector<std::vector<Vector2>> polys;
    // Part indices count from zero in the order of def.parts. An index outside that range is
    // skipped without a message, so the box then covers just the parts that exist.
    for (int i : parts)
        if (i >= 0 && i < static_cast<int>(def.parts.size())) polys.push_back(def.parts[static_cast<size_t>(i)].points);
    return PolygonBox(polys);
}

// Reads the points of the definition, not the scene, so the answer stays the same after Regroup or
// Wheels has moved the parts.
engine::Rect ModelBox(const WeaponShapeDef& def) {
    std::vector<std::vector<Vector2>> polys;
    for (const auto& p : def.parts) polys.push_back(p.points);
    return PolygonBox(polys);
}

// The far end of a weapon that points up: the middle of its topmost points.
Vector2 TopTip(const WeaponShapeDef& def) {
    const engine::Rect box = ModelBox(def);
    // Points within the top 2 percent of the height count as the tip. With a height of 1000 and
    // its top at y 1000, points from y 980 up are averaged, so muzzle corners at x -30 and 30 give
    // x 0.
    const float top = box.y + box.height;
    float sum = 0;
    int n = 0;
    for (const auto& part : def.parts)
        for (Vector2 p : part.points)
            if (p.y >= top - 0.02f * box.height) {
                sum += p.x;
                ++n;
            }
    // The height is the exact top, not an average. A definition without points leaves n at zero,
    // and the box centre stands in to avoid dividing by it.
    return {n ? sum / static_cast<float>(n) : box.center().x, top};
}

GameObject* Child(Transform* parent, const std::string& name, Vector3 localPosition = {}) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(localPosition);
    return go;
}

// Depth is scaled like the plane. Negative z is towards the viewer, which is why Regroup negates
// its towardsViewer and the wheels sit at -40.
Vector3 ModelPoint(Vector2 p, float z = 0) { return {p.x * kModelUnit, p.y * kModelUnit, z * kModelUnit}; }

// The muzzle at a model point; its forward is the model-plane direction `deg` (0 = +x, 90 = up).
Transform* AddMuzzle(GameObject* root, Vector2 at, float deg) {
    GameObject* m = Child(root->transform(), "GunshotAnchor", ModelPoint(at));
    // The inner turn of -90 about x brings the forward axis from +z to model up, and the outer
    // turn then swings it within the plane. At deg 90 the outer turn is zero and the muzzle fires
    // up; at deg 0 it is -90 and the muzzle fires along +x; at 180 it fires along -x.
    m->transform()->set_localRotation(Quaternion::Euler(0, 0, deg - 90.0f) * Quaternion::Euler(-90, 0, 0));
    return m->transform();
}

// Moves model parts under a new pivot at `pivot` (model units), keeping where they are drawn,
// and answers the object that moves them. `mount` turns the pivot's frame first, so that a turn
// about the moving object's own axis (the engine's x or y) shows in the model's plane.
GameObject* Regroup(GameObject* root, const std::string& name, std::initializer_list<int> parts, Vector2 pivot,
                    Vector3 mount = {}, float towardsViewer = 0) {
    GameObject* m = Child(root->transform(), name + "Mount", ModelPoint(pivot, -towardsViewer));
    // The mount must be turned before the parts move in, or the turn would swing them along. {0,
    // 90, 0} lays the moving object's own x along the depth axis, so a turn about x swings in the
    // plane; {0, 0, 90} lays its x along the model's up, for a spin about the length.
    m->transform()->set_localEulerAngles(mount);
    GameObject* moving = Child(m->transform(), name);
    for (int i : parts) {
        // Parts are found by the root's name, "_part" and the index, so the root must still carry
        // the name its parts were built with. A part that is not found is left where it is.
        const std::string part = root->name() + "_part" + std::to_string(i);
        if (Transform* t = root->transform()->Find(part)) t->SetParent(moving->transform(), true);
    }
    // The caller gets the inner object, for a script to move. Whoever wants to move the whole
    // group elsewhere has to take its parent, the mount, or the turned frame is lost.
    return moving;
}

// A flat part drawn with a dark rim behind it, as the catalogue's art reads.
engine::MeshRenderer* Outlined(GameObject* parent, const std::string& name, const Poly& points, Color color, float scale,
                               float rim, int order) {
    // The rim is the same polygon with each corner pushed away from the average of the corners by
    // a fixed distance, not a true offset of the edges. With the centre at (0, 0) and a rim of 1,
    // a corner at (3, 4) has length 5 and moves to (3.6, 4.8).
    std::vector<Vector2> grown;
    Vector2 c;
    for (Vector2 p : points) c = c + p;
    // The floor of 1 keeps an empty polygon from dividing by zero.
    c = c * (1.0f / static_cast<float>(std::max<size_t>(1, points.size())));
    for (Vector2 p : points) {
        Vector2 d = p - c;
        const float len = d.magnitude();
        // A corner lying exactly on the centre has no direction to be pushed in and stays put.
        grown.push_back(len > 0 ? p + d * (rim / len) : p);
    }
    AddFlatPart(parent, name + "_rim", grown, kOutline, scale)->sortingOrder = order;
    auto* r = AddFlatPart(parent, name, points, color, scale);
    r->sortingOrder = order;
    return r;
}

// A wheel hub drawn over a wheel: a disc with spokes, so its turn shows.
void AddHub(GameObject* wheel, const std::string& name, float r, Color disc, Color spoke) {
    // The radius is in model units. The bars are 1.7 r long and centred on the hub, so each
    // reaches 0.85 r to both sides and stays within the disc; three bars, 60 degrees apart, look
    // like six spokes.
    AddFlatPart(wheel, name + "_disc", Oval({0, 0}, r, r, 16), disc, kModelUnit);
    for (float a : {0.0f, 60.0f, 120.0f})
        AddFlatPart(wheel, name + "_spoke" + std::to_string(static_cast<int>(a)), Turn(Box({0, 0}, r * 1.7f, r * 0.22f), a),
                    spoke, kModelUnit);
}

// ---------------------------------------------------------------- shared templates

constexpr int kShotLayer = 25;
constexpr const char* kShotLayerName = "Shot";

// Gives a shot its tag, layer and trigger box. The layers are defined first because the lookup by
// name on the layer line would otherwise find nothing. The size is in the template's own units,
// and callers that hand the box to a script must fetch it after this call.
void MakeShot(GameObject* t, Vector2 size) {
    DefineShotLayers();
    t->set_tag("Bullet");
    t->set_layer(engine::LayerMask::NameToLayer(kShotLayerName));
    auto* box = t->AddComponent<engine::BoxCollider2D>();
    box->set_size(size);
    box->set_isTrigger(true);
    box->set_sweepsLongPaths(true);
}

// Playing on awake is turned off here, so a caller whose effect should start by itself, such as
// the trail or the blast, has to turn it on again.
engine::ParticleSystem* AddParticles(GameObject* go, int order) {
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->sortingOrder = order;
    ps->main.playOnAwake = false;
    return ps;
}

// A puff trail left behind in the world as the shot flies.
void AddTrail(GameObject* shot, Color from, float size, float rate) {
    // Shots fly along +x, so the negative x puts the puffs at the tail, and the trail sorts one
    // step below the shot.
    GameObject* go = Child(shot->transform(), "Trail", {-0.06f, 0, 0.01f});
    auto* ps = AddParticles(go, kOrderShot - 1);
    ps->main.playOnAwake = true;
    ps->main.loop = true;
    ps->main.duration = 1.0f;
    ps->main.startLifetime = {0.25f, 0.4f};
    ps->main.startSpeed = {0.05f, 0.2f};
    ps->main.startSize = {size * 0.7f, size};
    ps->main.startColor = from;
    // In world space the puffs stay where they were born; in local space they would travel along
    // with the shot and make no trail.
    ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    ps->emission.rateOverTime = rate;
    ps->shape.angle = 180.0f;
    ps->shape.radius = size * 0.2f;
    ps->colorOverLifetime.enabled = true;
    ps->colorOverLifetime.color.SetKeys({{from, 0}, {Color::Hex(0x8D99AE), 1}}, {{0.9f, 0}, {0, 1}});
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(1.0f, 1.8f);
}

// The blast that rockets, fists and shells share. It carries a hit box and an inactive effect made
// of two particle systems.
GameObject* Explosion() {
    const char* name = "Shot_Explosion";
    if (GameObject* t = engine::Resources::Load(name)) return t;
    GameObject* t = engine::Resources::CreateTemplate(name);
    t->AddComponent<BulletExplosionScript>();
    MakeShot(t, {260, 260});  // world units: the blast is built free-standing
    // MakeShot has just added the box, so the script can be given it only from here on.
    auto* blast = t->GetComponent<BulletExplosionScript>();
    blast->collider = t->GetComponent<engine::BoxCollider2D>();
    GameObject* fx = Child(t->transform(), "Blast");
    // Layer 0 is the fire and layer 1 the smoke. The fire sorts at 11, above the smoke at 10, and
    // is faster, smaller and shorter-lived, so the smoke is what remains at the end.
    for (int layer = 0; layer < 2; ++layer) {
        GameObject* go = Child(fx->transform(), layer ? "Smoke" : "Fire");
        auto* ps = AddParticles(go, kOrderBlast + (layer ? 0 : 1));
        ps->main.playOnAwake = true;
        ps->main.loop = false;
        ps->main.duration = 0.6f;
        ps->main.startLifetime = layer ? engine::ParticleRange{0.6f, 1.0f} : engine::ParticleRange{0.25f, 0.45f};
        ps->main.startSpeed = layer ? engine::ParticleRange{60, 160} : engine::ParticleRange{200, 520};
        ps->main.startSize = layer ? engine::ParticleRange{110, 170} : engine::ParticleRange{70, 130};
        ps->main.startColor = layer ? Color::Hex(0x5A6270) : Color::Hex(0xFFD43B);
        // Just the fire mixes its two start colours, yellow and orange red; the smoke keeps its
        // single grey.
        ps->main.randomBetweenColors = !layer;
        ps->main.startColor2 = Color::Hex(0xFF5A1F);
        ps->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
        // With no steady rate, the particles come from the one burst at time zero: 26 for the fire
        // and 10 for the smoke.
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0.0f, layer ? 10 : 26}};
        ps->shape.shape = engine::ParticleShape::Circle;
        ps->shape.radius = 30;
        ps->colorOverLifetime.enabled = true;
        // White keys leave the start colour as it is and only the opacity changes: full until 60
        // percent of the lifetime, then down to nothing.
        ps->colorOverLifetime.color.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
        ps->sizeOverLifetime.enabled = true;
        // Smoke swells from 0.8 to 1.6 of its start size while fire shrinks from 1.0 to 0.3.
        ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(layer ? 0.8f : 1.0f, layer ? 1.6f : 0.3f);
    }
    blast->explosionEffect = fx;
    // Both systems play on awake, so the effect is kept switched off in the template until a blast
    // is wanted.
    fx->SetActive(false);
    return t;
}

// Creates the named template with its script and hands back both: the script as the result, for
// setting its fields, and the object through t, for adding art and the box.
template <class Shot>
Shot* ShotTemplate(const std::string& name, GameObject*& t) {
    t = engine::Resources::CreateTemplate(name);
    auto* s = t->AddComponent<Shot>();
    return s;
}

// The shots, drawn along +x in the fight's local units (the anchor they fly under scales them).
GameObject* Projectile(const std::string& name) {
    // A template that already exists is returned as it is, so weapons firing the same kind of shot
    // share one object, and a change made to it reaches them all.
    if (GameObject* t = engine::Resources::Load(name)) return t;
    GameObject* t = nullptr;
    if (name == "Shot_Bullet" || name == "Shot_Water") {
        ShotTemplate<BulletScript>(name, t);
        const bool water = name == "Shot_Water";
        Outlined(t, "Tracer", RoundBox({-0.04f, 0}, 0.16f, 0.045f, 0.02f), water ? Color::Hex(0x3B82F0) : kTracer, 1, 0.008f,
                 kOrderShot);
        AddFlatPart(t, "Core", RoundBox({-0.02f, 0}, 0.09f, 0.02f, 0.01f), water ? Color::Hex(0xBFE3FF) : kTracerCore)
            ->sortingOrder = kOrderShot;
        MakeShot(t, {0.16f, 0.05f});
    } else if (name == "Shot_Laser" || name == "Shot_Spark") {
        // The laser and the spark differ in art alone; script and hit box are the same.
        ShotTemplate<BulletLaserScript>(name, t);
        if (name == "Shot_Laser") {
            Outlined(t, "Beam", RoundBox({-0.08f, 0}, 0.3f, 0.05f, 0.025f), Color::Hex(0x6FE3FF), 1, 0.008f, kOrderShot);
            AddFlatPart(t, "Core", RoundBox({-0.08f, 0}, 0.24f, 0.018f, 0.009f), Color::white())->sortingOrder = kOrderShot;
        } else {
            Outlined(t, "Bolt", Poly{{0.08f, 0}, {0.0f, 0.05f}, {0.01f, 0.012f}, {-0.1f, 0.035f}, {-0.02f, -0.01f}, {-0.03f, -0.05f}},
                     Color::Hex(0xFFD43B), 1, 0.01f, kOrderShot);
        }
        MakeShot(t, {0.26f, 0.06f});
    } else if (name == "Shot_Arrow") {
        ShotTemplate<BulletBowScript>(name, t);
        Outlined(t, "Shaft", Box({-0.08f, 0}, 0.26f, 0.014f), Color::Hex(0xB5773F), 1, 0.006f, kOrderShot);
        Outlined(t, "Head", Poly{{0.09f, 0}, {0.04f, 0.03f}, {0.045f, -0.03f}}, Color::Hex(0xCFD8E3), 1, 0.006f, kOrderShot);
        Outlined(t, "Fletch", Poly{{-0.16f, 0}, {-0.2f, 0.035f}, {-0.23f, 0.035f}, {-0.2f, 0}, {-0.23f, -0.035f}, {-0.2f, -0.035f}},
                 Color::Hex(0xE8453C), 1, 0.005f, kOrderShot);
        MakeShot(t, {0.3f, 0.04f});
    } else if (name == "Shot_Flame") {
        ShotTemplate<BulletFireScript>(name, t);
        Outlined(t, "Flame", Poly{{0.07f, 0}, {0.02f, 0.05f}, {-0.05f, 0.045f}, {-0.1f, 0.0f}, {-0.05f, -0.045f}, {0.02f, -0.05f}},
                 Color::Hex(0xFF8C2B), 1, 0.008f, kOrderShot);
        AddFlatPart(t, "Core", Oval({0.0f, 0}, 0.04f, 0.025f, 10), Color::Hex(0xFFE066))->sortingOrder = kOrderShot;
        AddTrail(t, Color::Hex(0xFF8C2B), 0.07f, 30);
        MakeShot(t, {0.14f, 0.1f});
    } else if (name == "Shot_Rocket" || name == "Shot_Fist" || name == "Shot_Shell") {
        // These three end in a blast, so the shared blast template is fetched first and its script
        // linked to the shot. The shell uses BulletTank and has no trail; the rocket and the fist
        // use BulletRocketScript and leave one.
        GameObject* blast = Explosion();
        BulletExplosionScript* blastScript = blast->GetComponent<BulletExplosionScript>();
        engine::BoxCollider2D* box = nullptr;
        if (name == "Shot_Shell") {
            auto* s = ShotTemplate<BulletTank>(name, t);
            s->explosionEffect = blastScript;
            Outlined(t, "Shell", Poly{{0.07f, 0}, {0.04f, 0.03f}, {-0.06f, 0.03f}, {-0.06f, -0.03f}, {0.04f, -0.03f}},
                     Color::Hex(0x4A5360), 1, 0.008f, kOrderShot);
            MakeShot(t, {0.14f, 0.07f});
            box = t->GetComponent<engine::BoxCollider2D>();
            s->collider = box;
        } else {
            auto* s = ShotTemplate<BulletRocketScript>(name, t);
            s->explosionEffect = blastScript;
            if (name == "Shot_Fist") {
                Outlined(t, "Flame", Poly{{-0.1f, 0.03f}, {-0.2f, 0}, {-0.1f, -0.03f}}, Color::Hex(0xFF8C2B), 1, 0.006f, kOrderShot);
                Outlined(t, "Arm", RoundBox({-0.06f, 0}, 0.1f, 0.08f, 0.02f), Color::Hex(0xFF8C2B), 1, 0.008f, kOrderShot);
                Outlined(t, "Fist", RoundBox({0.03f, 0}, 0.1f, 0.12f, 0.035f), Color::Hex(0xE8453C), 1, 0.008f, kOrderShot);
            } else {
                Outlined(t, "Fins", Poly{{-0.09f, 0}, {-0.13f, 0.05f}, {-0.06f, 0.02f}, {-0.06f, -0.02f}, {-0.13f, -0.05f}},
                         Color::Hex(0xE8453C), 1, 0.006f, kOrderShot);
                Outlined(t, "Body", Poly{{0.1f, 0}, {0.06f, 0.025f}, {-0.09f, 0.025f}, {-0.09f, -0.025f}, {0.06f, -0.025f}},
                         Color::Hex(0xEDE2C4), 1, 0.008f, kOrderShot);
            }
            AddTrail(t, Color::Hex(0xFFB347), 0.06f, 40);
            MakeShot(t, {0.2f, 0.07f});
            box = t->GetComponent<engine::BoxCollider2D>();
            s->collider = box;
        }
    } else if (name == "Shot_Saw") {
        auto* s = ShotTemplate<BulletSawScript>(name, t);
        // The blade spins about its own y, which its mount turns towards the viewer.
        GameObject* mount = Child(t->transform(), "Axle");
        // The mount's 90 degrees about x turn the blade's y axis into the depth axis, and the
        // art's -90 undoes the tilt for the drawing. At rest the teeth lie flat in the plane, and
        // a spin of the blade about its y turns them within it.
        mount->transform()->set_localEulerAngles({90, 0, 0});
        GameObject* blade = Child(mount->transform(), "Blade");
        GameObject* art = Child(blade->transform(), "Art");
        art->transform()->set_localEulerAngles({-90, 0, 0});
        Outlined(art, "Teeth", Saw({0, 0}, 0.09f, 0.025f, 12), Color::Hex(0xCFD8E3), 1, 0.006f, kOrderShot);
        AddFlatPart(art, "Hub", Oval({0, 0}, 0.03f, 0.03f, 12), Color::Hex(0xFF8C2B))->sortingOrder = kOrderShot;
        s->bulletObj = blade;
        MakeShot(t, {0.18f, 0.18f});
    } else {
        // An unknown name is logged and answered with null before any template is created; Shooter
        // then leaves the weapon's bullet unset.
        engine::Log::Error("content: no projectile " + name);
        return nullptr;
    }
    return t;
}

// One burst of nine sparks in a narrow cone. It does not play on awake, so something has to start
// it for each shot.
GameObject* MuzzleFlash() {
    const char* name = "Fx_MuzzleFlash";
    if (GameObject* t = engine::Resources::Load(name)) return t;
    GameObject* t = engine::Resources::CreateTemplate(name);
    auto* ps = AddParticles(t, kOrderFlash);
    ps->main.loop = false;
    ps->main.duration = 0.1f;
    ps->main.startLifetime = {0.06f, 0.12f};
    ps->main.startSpeed = {0.6f, 1.6f};
    ps->main.startSize = {0.05f, 0.1f};
    ps->main.startColor = kFlashCore;
    ps->main.randomBetweenColors = true;
    ps->main.startColor2 = kFlashEdge;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0.0f, 9}};
    ps->shape.angle = 28.0f;
    ps->shape.radius = 0.01f;
    ps->sizeOverLifetime.enabled = true;
    ps->sizeOverLifetime.size = engine::AnimationCurve::Linear(1.0f, 0.2f);
    return t;
}

// ---------------------------------------------------------------- per kind

struct Muzzle {
    // The point is in model units and the direction in degrees as AddMuzzle takes it, so a muzzle
    // given by its point alone fires towards the model's top.
    Vector2 at;
    float deg = 90.0f;
};

// Joins the weapon to its muzzle, its flash and its shot template. The anchor is a child of the
// root, so a weapon whose body moves on its own must afterwards hang the anchor under that body.
// Without a flash the gunshotEffect field is left untouched.
void Shooter(GameObject* root, WeaponScript* w, Muzzle m, const std::string& projectile, bool flash = true) {
    w->gunshotAnchor = AddMuzzle(root, m.at, m.deg);
    if (flash) w->gunshotEffect = MuzzleFlash()->GetComponent<engine::ParticleSystem>();
    if (GameObject* shot = Projectile(projectile)) w->bullet = shot->GetComponent<BulletScript>();
}

// The weapon as its fighter's body: its size, its place under the fighter with its bottom on the
// fighter's feet, the turn of its art, and the trigger the opponents' hitters strike.
void Body(GameObject* root, WeaponScript* w, const WeaponShapeDef& def, float angle, bool facesLeft, float size = kBodySize) {
    const engine::Rect box = ModelBox(def);
    const Quaternion turn = Quaternion::Euler(0, facesLeft ? 180.0f : 0.0f, angle);
    // The four corners of the model's box are turned as the art will be and measured again. The
    // bounds start at the infinities so that the first corner sets them both.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (Vector2 c : {Vector2{box.x, box.y}, Vector2{box.x + box.width, box.y}, Vector2{box.x, box.y + box.height},
                      Vector2{box.x + box.width, box.y + box.height}}) {
        const Vector3 q = turn * Vector3{c.x, c.y, 0};
        lo = Vector2::Min(lo, {q.x, q.y});
        hi = Vector2::Max(hi, {q.x, q.y});
    }
    const float extent = std::max(hi.x - lo.x, hi.y - lo.y) * kModelUnit;
    // The scale makes the longer side come out at the wanted size once the fighter has shrunk. A
    // side of 0.5 with size 0.95 gives 0.95 / (0.5 * 0.01) = 190, and 0.5 * 190 * 0.01 is 0.95
    // again. A model without extent keeps scale 1.
    w->bodyPose.scale = extent > 0 ? size / (extent * kBodyFighterScale) : 1.0f;
    const float k = kModelUnit * w->bodyPose.scale;
    // Centres the turned box on x and lifts its bottom to y 0. A box from x 100 to 300 with its
    // bottom at -50 is moved by -200k and +50k. Using the turned bounds matters when the art is
    // turned round: x from -100 to 300 becomes -300 to 100, and the shift is then +100k.
    w->bodyPose.position = {-(lo.x + hi.x) * 0.5f * k, -lo.y * k, 0};
    w->bodyPose.angle = angle;
    w->bodyPose.facesLeft = facesLeft;
    GameObject* chara = Child(root->transform(), WeaponScript::CHARA_COLLIDER_NAME, ModelPoint(box.center()));
    chara->set_tag(BulletScript::CHARACTER_TAG);
    auto* trigger = chara->AddComponent<engine::BoxCollider2D>();
    // The trigger covers nine tenths of the model's unturned box, so a hit at the very edge of the
    // art misses. It sits under the root and therefore follows the weapon's pose.
    trigger->set_size({box.width * kModelUnit * 0.9f, box.height * kModelUnit * 0.9f});
    trigger->set_isTrigger(true);
    chara->AddComponent<CharacterCollider>();
    w->createWeaponOnlyCharaCollider = chara;
    // Left inactive, with a reference kept in the weapon, because a weapon that is not yet its
    // fighter's body must not be struck through it.
    chara->SetActive(false);
}

// Puts the model's parts under a chassis that can shake and adds a turning hub at each centre.
// Centres and radius are in model units. What is added to the root afterwards, such as the muzzle
// or the rammer, does not shake along.
void Wheels(GameObject* root, const WeaponShapeDef& def, std::vector<Vector2> centres, float r, Color disc, Color spoke,
            std::initializer_list<int> wheelParts = {}) {
    GameObject* chassisMount = Child(root->transform(), "ChassisMount");
    // The rumble moves the chassis a few model units: its frame is 1/15 of the model's scale.
    chassisMount->transform()->set_localScale({1.0f / 15, 1.0f / 15, 1.0f / 15});
    GameObject* chassis = Child(chassisMount->transform(), "Chassis");
    // The 15 cancels the mount's 1/15, so the parts keep their drawn size, while the chassis's own
    // position is still counted in the small frame: a move of 15 there shifts it by one unit of
    // the root.
    chassis->transform()->set_localScale({15, 15, 15});
    for (size_t i = 0; i < def.parts.size(); ++i) {
        const std::string part = root->name() + "_part" + std::to_string(i);
        if (Transform* t = root->transform()->Find(part)) t->SetParent(chassis->transform(), true);
    }
    auto* bass = chassis->AddComponent<BassScript>();
    int n = 0;
    for (Vector2 c : centres) {
        const std::string name = "Wheel" + std::to_string(n++);
        // A turn about the wheel's own x shows as a turn in the model's plane under this mount.
        GameObject* mount = Child(chassis->transform(), name + "Mount", ModelPoint(c, -40));
        // The art is turned back by -90 about y below the wheel, so the hub faces the viewer at
        // rest although its wheel's x axis points along the depth.
        mount->transform()->set_localEulerAngles({0, 90, 0});
        GameObject* wheel = Child(mount->transform(), name);
        GameObject* art = Child(wheel->transform(), name + "Art");
        art->transform()->set_localEulerAngles({0, -90, 0});
        AddHub(art, name, r, disc, spoke);
        bass->wheelObjs.push_back(wheel);
    }
    (void)wheelParts;
}

// Makes the vehicle itself the thing that hits: a trigger at its right end tagged like a shot, and
// a driving script on the root. The two scripts refer to each other, so both links have to be set.
void Rammer(GameObject* root, WeaponScript* w, const WeaponShapeDef& def) {
    const engine::Rect box = ModelBox(def);
    // The trigger is centred at 95 percent of the width and is a quarter of it wide, so it reaches
    // out in front. For a box from 0 to 400 it spans 330 to 430.
    GameObject* ram = Child(root->transform(), "Rammer", ModelPoint({box.x + box.width * 0.95f, box.center().y}));
    ram->set_tag("Bullet");
    auto* collider = ram->AddComponent<engine::BoxCollider2D>();
    collider->set_size({box.width * 0.25f * kModelUnit, box.height * 0.8f * kModelUnit});
    collider->set_isTrigger(true);
    auto* bullet = ram->AddComponent<BulletElectricScooterScript>();
    bullet->collider = collider;
    auto* scooter = root->AddComponent<ElectricScooterScript>();
    scooter->bullet = bullet;
    bullet->electricScooterScript = scooter;
    (void)w;
}

// A copy of some parts kept as the loaded rocket or missile, hidden while it is away.
GameObject* Loaded(GameObject* root, std::initializer_list<int> parts, Vector2 pivot) {
    // The model's own parts are moved under the pivot, so hiding the returned object takes them
    // out of the picture.
    return Regroup(root, "Loaded", parts, pivot, {}, 20);
}

}  // namespace

// Can be called repeatedly, and MakeShot does so for each template. A layer is defined only if its
// name is still unknown, so a number given to the name elsewhere is kept.
void DefineShotLayers() {
    if (engine::LayerMask::NameToLayer(kShotLayerName) < 0) engine::Layers::Define(kShotLayer, kShotLayerName);
    if (engine::LayerMask::NameToLayer("EnemyDrawing") < 0) engine::Layers::Define(23, "EnemyDrawing");
    // A stream of shots would otherwise test every shot against every other along its path.
    const int shot = engine::LayerMask::NameToLayer(kShotLayerName), enemy = engine::LayerMask::NameToLayer("EnemyDrawing");
    // The numbers are looked up after the definitions, not taken from the constants, so the pairs
    // are right whichever number the names have.
    engine::Physics2D::IgnoreLayerCollision(shot, shot, true);
    engine::Physics2D::IgnoreLayerCollision(shot, enemy, true);
    engine::Physics2D::IgnoreLayerCollision(enemy, enemy, true);
}

// Answers the shot template for a catalogue index, or an empty string for an index out of range or
// a weapon that does not shoot. RigWeapon passes def.no, so a definition's number must equal its
// position in the catalogue.
std::string ProjectileTemplateName(int no) {
    const auto& shapes = WeaponShapes();
    if (no < 0 || no >= static_cast<int>(shapes.size())) return "";
    const WeaponShapeDef& d = shapes[static_cast<size_t>(no)];
    switch (d.specialType) {
        case ST::GATLING_GUN:
        case ST::HELICOPTER:
        case ST::MACHINE_GUN: return "Shot_Bullet";
        case ST::FLAMETHROWER:
        case ST::DRAGON: return "Shot_Flame";
        case ST::LASER_GUN: return "Shot_Laser";
        case ST::BOW: return "Shot_Arrow";
        case ST::BAZOOKA:
        case ST::FIGHTER_PLANE:
        case ST::QUADRUPLE_ROCKET_LAUNCHER: return "Shot_Rocket";
        case ST::ROCKET_PUNCH: return "Shot_Fist";
        case ST::TANK: return "Shot_Shell";
        case ST::PIKACHU: return "Shot_Spark";
        case ST::SAWTOOTH_LAUNCHER: return "Shot_Saw";
        case ST::NONE:
            // Among the weapons without a special kind just those of the gun type shoot; two are
            // told apart by their number and the rest fire plain bullets.
            if (d.type != kGunType) return "";
            if (d.no == 41) return "Shot_Laser";  // the ray gun
            if (d.no == 42) return "Shot_Water";  // the water blaster
            return "Shot_Bullet";
        default: return "";
    }
}

// Expects the root to carry its WeaponScript and its parts as built, and does nothing without the
// script. Not meant to run twice on one root, since each run adds scripts and children anew.
void RigWeapon(GameObject* root, const WeaponShapeDef& def) {
    auto* w = root->GetComponent<WeaponScript>();
    if (!w) return;
    // Positions below are taken as fractions of this box or of single parts' boxes, in model
    // units. Part numbers are tied to the order of each weapon's art and must change with it.
    const engine::Rect box = ModelBox(def);
    const std::string shot = ProjectileTemplateName(def.no);
    switch (def.specialType) {
        case ST::GATLING_GUN: {
            const engine::Rect barrels = PartsBox(def, {2});
            auto* g = root->AddComponent<GatlingScript>();
            // The barrels spin about their own length (the model's up) under a quarter-turned mount.
            g->barrel = Regroup(root, "Barrel", {2, 4, 5}, barrels.center(), {0, 0, 90});
            Shooter(root, w, {TopTip(def)}, shot);
            break;
        }
        case ST::FLAMETHROWER: root->AddComponent<FlameThrowerScript>(); Shooter(root, w, {TopTip(def)}, shot); break;
        case ST::LASER_GUN: Shooter(root, w, {TopTip(def)}, shot); break;
        // The arrow leaves from the middle of the bow along the model's -x, and there is no flash.
        case ST::BOW: root->AddComponent<BowScript>(); Shooter(root, w, {{box.center().x, box.center().y}, 180.0f}, shot, false); break;
        case ST::BAZOOKA: {
            auto* b = root->AddComponent<BazookaScript>();
            b->lag = kBazookaLag;
            // Part 1 is the rocket that is seen loaded; the shot itself is a separate template.
            b->ballet = Loaded(root, {1}, PartsBox(def, {1}).center());
            Shooter(root, w, {TopTip(def)}, shot);
            break;
        }
        case ST::ROCKET_PUNCH: {
            auto* b = root->AddComponent<BazookaScript>();
            b->lag = kRocketPunchLag;
            b->ballet = Loaded(root, {3, 4}, PartsBox(def, {3}).center());
            // The muzzle sits at the centre of part 3, the same point as the pivot of the loaded
            // fist, so the flying fist starts where the drawn one was.
            Shooter(root, w, {PartsBox(def, {3}).center()}, shot);
            break;
        }
        case ST::QUADRUPLE_ROCKET_LAUNCHER: {
            auto* f = root->AddComponent<FighterPlaneScript>();
            // Uses the plane's script for its loaded rockets alone; no floatObj is given. The four
            // rockets move as one object about their common centre.
            f->ballet = Loaded(root, {2, 3, 4, 5}, PartsBox(def, {2, 3, 4, 5}).center());
            Shooter(root, w, {TopTip(def)}, shot);
            break;
        }
        case ST::SAWTOOTH_LAUNCHER: Shooter(root, w, {PartsBox(def, {3}).center()}, shot); break;
        case ST::MACHINE_GUN: root->AddComponent<HelicopterScript>(); Shooter(root, w, {TopTip(def)}, shot); break;
        case ST::TANK: {
            const engine::Rect barrel = PartsBox(def, {0});
            Body(root, w, def, 0, false, 0.8f);
            // Four wheels along the bottom, at 18, 40, 60 and 82 percent of the width and 12
            // percent of the height. On a tank 1000 wide they are at 180, 400, 600 and 820 from
            // its left edge.
            Wheels(root, def, {{box.x + box.width * 0.18f, box.y + box.height * 0.12f}, {box.x + box.width * 0.4f, box.y + box.height * 0.12f},
                               {box.x + box.width * 0.6f, box.y + box.height * 0.12f}, {box.x + box.width * 0.82f, box.y + box.height * 0.12f}},
                   box.height * 0.06f, Color::Hex(0x4A5360), Color::Hex(0x2E3138));
            // The shell leaves the barrel's end towards an opponent's chest, not the sky.
            Shooter(root, w, {{barrel.x + barrel.width, barrel.y + barrel.height}, -22.0f}, shot);
            break;
        }
        case ST::CRANE: {
            Body(root, w, def, 0, false);
            const engine::Rect cable = PartsBox(def, {3});
            const engine::Rect ball = PartsBox(def, {4});
            // The hook swings in the model's plane about the boom's tip.
            GameObject* arm = Regroup(root, "Hook", {3, 4}, {cable.center().x, cable.y + cable.height}, {0, 90, 0});
            GameObject* hit = Child(arm->transform(), "IronBall");
            // The hook's frame is turned by 90 degrees, so model coordinates cannot be used as
            // local ones under it. The ball's centre goes through the root to a world position
            // instead, which needs the object to be parented first.
            hit->transform()->set_position(root->transform()->TransformPoint(ModelPoint(ball.center())));
            hit->transform()->set_rotation(root->transform()->rotation());  // its box lies in the model's plane
            hit->set_tag(IronBallCraneScript::TAG);
            auto* c = hit->AddComponent<engine::BoxCollider2D>();
            c->set_size({ball.width * kModelUnit, ball.height * kModelUnit});
            c->set_isTrigger(true);
            auto* crane = hit->AddComponent<IronBallCraneScript>();
            crane->hookObj = arm;
            crane->collider2D = c;
            w->IronBallCrane = crane;
            break;
        }
        case ST::POWER_SUITS: Body(root, w, def, 0, false); break;
        case ST::PIKACHU:
            Body(root, w, def, 0, false, 0.75f);
            Shooter(root, w, {{box.x + box.width * 0.8f, box.y + box.height * 0.45f}, -8.0f}, shot);
            break;
        case 12:  // the potato toy: a body that swings
            Body(root, w, def, 0, false, 0.75f);
            break;
        case ST::ELECTRIC_SCOOTER:
        case ST::CAR: {
            Body(root, w, def, 0, false, def.specialType == ST::CAR ? 0.75f : 0.9f);
            // The car's wheels are parts 2 and 3, the scooter's parts 0 and 1. The hub radius is a
            // third of the wheel's width, about two thirds of its radius: a wheel 150 wide gets a
            // hub of 49.5, which leaves the tyre showing.
            const engine::Rect a = PartsBox(def, {def.specialType == ST::CAR ? 2 : 0});
            const engine::Rect b = PartsBox(def, {def.specialType == ST::CAR ? 3 : 1});
            Wheels(root, def, {a.center(), b.center()}, a.width * 0.33f, Color::Hex(0xCFD8E3), Color::Hex(0x2E3138));
            Rammer(root, w, def);
            break;
        }
        case ST::HELICOPTER: {
            Body(root, w, def, 0, true);
            auto* h = root->AddComponent<HelicopterScript>();
            const engine::Rect rotor = PartsBox(def, {0});
            // The pivot is the model's origin with no turn, so model coordinates still hold below
            // this object.
            GameObject* body = Regroup(root, "Float", {1, 2, 3, 4}, {}, {});
            GameObject* rotors = Regroup(root, "Rotor", {0}, {rotor.center().x, rotor.center().y}, {}, 10);
            // The rotor's mount is moved, not the rotor, so the pivot stays in place and the
            // propeller follows the floating body while it spins.
            rotors->transform()->parent()->SetParent(body->transform(), true);
            h->floatObj = body;
            h->propellerObjs.push_back(rotors);
            // The art faces left, so the muzzle is near the left edge and 184 degrees points along
            // -x, 4 degrees down. The half turn about y that Body allows for makes that forward to
            // the right, still 4 degrees down.
            Shooter(root, w, {{box.x + box.width * 0.08f, box.y + box.height * 0.35f}, 184.0f}, shot);
            // Moved under the floating body, keeping its place and direction, so that shots leave
            // from where the gun is drawn.
            w->gunshotAnchor->SetParent(body->transform(), true);
            break;
        }
        case ST::FIGHTER_PLANE: {
            // The art points up; the turn of -90 lays its nose along +x. The muzzle at the top
            // middle with its default direction therefore fires forwards.
            Body(root, w, def, -90, false, 1.0f);
            auto* f = root->AddComponent<FighterPlaneScript>();
            GameObject* body = Regroup(root, "Float", {0, 1, 2, 3}, {}, {});
            f->floatObj = body;
            // The loaded missile under the wing.
            GameObject* missile = Child(body->transform(), "Loaded", ModelPoint({box.center().x + box.width * 0.22f, box.center().y}, -20));
            AddFlatPart(missile, "Missile", RoundBox({0, 0}, 60, 300, 28), Color::Hex(0xEDE2C4), kModelUnit);
            AddFlatPart(missile, "Tip", Poly{{-30, 150}, {30, 150}, {0, 210}}, Color::Hex(0xE8453C), kModelUnit);
            f->ballet = missile;
            Shooter(root, w, {{box.center().x, box.y + box.height}}, shot);
            w->gunshotAnchor->SetParent(body->transform(), true);
            break;
        }
        case ST::DRAGON: {
            Body(root, w, def, 0, false);
            root->AddComponent<DragonScript>();
            const engine::Rect head = PartsBox(def, {4});
            // The mouth is at the right edge of part 4, 35 percent up, and the flames go 18
            // degrees below +x.
            Shooter(root, w, {{head.x + head.width, head.y + head.height * 0.35f}, -18.0f}, shot);
            break;
        }
        default:
            // A plain gun fires from its topmost point. A weapon with no shot gets nothing added
            // and keeps just its WeaponScript.
            if (!shot.empty()) Shooter(root, w, {TopTip(def)}, shot);
            break;
    }
}

void RigPoweredSuit(GameObject* suit) {
    auto* chara = suit ? suit->GetComponent<CharacterScript>() : nullptr;
    // A suit that already has its fists is left alone, so a second call does not add another pair.
    // A null suit or one without a CharacterScript is passed over too.
    if (!chara || !chara->poweredSuitHand.empty()) return;
    for (engine::Ref<Transform> hand : {chara->rightHandAnchor, chara->leftHandAnchor}) {
        // A missing hand is skipped, so a suit may end up with one fist or none.
        if (!hand) continue;
        GameObject* fist = Child(hand.get(), "Fist");
        fist->set_tag(PoweredSuitScript::TAG);
        // Sizes here are in the hand's local units, not model units, hence the scale of 1.
        Outlined(fist, "Glove", RoundBox({0, 0}, 0.26f, 0.24f, 0.07f), Color::Hex(0x3B82F0), 1, 0.03f, 1);
        AddFlatPart(fist, "Knuckles", RoundBox({0.06f, 0.0f}, 0.08f, 0.2f, 0.03f), Color::Hex(0x6FE3FF))->sortingOrder = 1;
        auto* box = fist->AddComponent<engine::BoxCollider2D>();
        // A little larger than the glove of 0.26 by 0.24, so the fist strikes slightly before the
        // art touches.
        box->set_size({0.3f, 0.3f});
        box->set_isTrigger(true);
        auto* p = fist->AddComponent<PoweredSuitScript>();
        p->collider = box;
        chara->poweredSuitHand.push_back(p);
    }
}

}  // namespace content
