#include "content/DrawingContent.h"

#include <memory>
#include <string>

#include "drawing/CompareWeaponsManager.h"
#include "drawing/DestroyPath.h"
#include "drawing/DrawingManager.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"

using engine::GameObject;
using engine::Vector3;

namespace content {
namespace {

constexpr const char* kStrokeTemplate = "DrawingStroke";
constexpr const char* kDrawingSprites = "DrawingSprites";
constexpr const char* kFingerSprite = "draw_finger";

// ---- The stroke engine's scene settings, chosen for drawing with a mouse (or a finger) on the
// hub's 750 x 1334 screen, where one world unit is one screen pixel.
//
// - Strokes start right under the pointer (no offset): an offset would keep a fingertip from
//   hiding the line, but with a mouse the line must start under the cursor.
// - A point is taken every 10 units of movement: smooth at drawing speed, and a full 3000-unit
//   drawing stays near 300 points, so rebuilding the collider every frame stays cheap.
// - A 48-unit pen reads as a bold marker and is wide enough for the weapon match (below): with
//   the base ink a player can fill in even the bulkiest silhouette past the tolerance.
// - Finished strokes are fixed (static bodies, no gravity), so nothing on the hub drifts or is
//   pushed by the next stroke; they never expire there.
// - The drawing point passes through everything (no edge following or cutting), so a stroke goes
//   exactly where the pointer goes.
constexpr float kVerticesDistance = 10.0f;
constexpr float kStartInkLimit = 3000.0f;
constexpr int kMassCenterPrecision = 1;  // one sample per unit of length
constexpr int kStrokeSortingOrder = 10;  // over the hint silhouette
constexpr int kStrokeCapVertices = 4;
// The drawing point is pulled by the stiffest spring a 60 Hz step holds, with force to spare
// for the fastest drag. A little under critical damping it trails a fast mouse (1800 units/s)
// by about 13 units, a quarter of the pen's width, and settles without a visible overshoot.
constexpr float kPointerMaxForce = 1.0e9f;
constexpr float kPointerDamping = 0.7f;

// ---- The weapon match grid. It lies half a pen width inside the 600 x 900 canvas (552 x 852),
// so a stroke drawn anywhere on the canvas can cover any sample, the edge ones included. It has
// 21 columns and 31 rows (rowNum 21, rayNum 651), one sample about every 28 units both ways.
// That is finer than the 48-unit pen, so any stroke covers the samples under it wherever it
// lies, and a score is close to the share of the silhouette's area that the ink covers (the
// two-column default only saw the area's left and right edges, where most weapons have no point
// at all). Every silhouette holds at least ~30 samples at the hint scale, and one hub opening
// samples ~100 candidates at most.
//
// The silhouettes are shown and sampled at 0.7 of their model size (kHintScale): the tallest
// weapons then fit the canvas, and the bulkiest (about 200,000 square units there) can still be
// filled in past the 50 % tolerance with the base 3000 units of ink: 3000 x 48 covers ~144,000.
constexpr int kRowNum = 21;
constexpr int kRayNum = kRowNum * 31;
constexpr int kMatchTolerancePercent = 50;
constexpr float kDrawAreaDepth = 1.0f;
// The hint lies behind the strokes: local z -100 at the anchor's scale leaves it 30 units behind.
constexpr float kWeaponsAnchorZ = 100.0f;

void DefineLayer(int index, const char* name) {
    if (engine::LayerMask::NameToLayer(name) < 0) engine::Layers::Define(index, name);
}

std::shared_ptr<engine::PhysicsMaterial2D> StrokeMaterial() {
    if (auto existing = engine::Resources::Get<engine::PhysicsMaterial2D>("StrokeMaterial")) return existing;
    auto material = std::make_shared<engine::PhysicsMaterial2D>(0.4f, 0.0f);
    material->name = "StrokeMaterial";
    engine::Resources::Add<engine::PhysicsMaterial2D>(material->name, material);
    return material;
}

std::shared_ptr<engine::SpriteCollection> DrawingSprites() {
    if (auto existing = engine::SpriteCollection::Find(kDrawingSprites)) return existing;
    auto sprites = engine::SpriteCollection::Create(kDrawingSprites);
    engine::SpriteArt::Register(kFingerSprite,
                                engine::SpriteArt::Circle(56, engine::Color::Hex(0xFFE0C2, 0.9f), engine::Color::Hex(0x5A3A26), 4),
                                sprites.get());
    return sprites;
}

GameObject* BuildPointer(engine::Transform* parent) {
    GameObject* pointer = GameObject::Create(DrawingManager::MOUSE_POINTER_NAME, parent);
    // Off the sample queries of the weapon match, which must only ever see strokes.
    pointer->set_layer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    auto* body = pointer->AddComponent<engine::Rigidbody2D>();
    body->set_gravityScale(0.0f);
    body->set_freezeRotation(true);
    body->set_simulated(false);
    auto* collider = pointer->AddComponent<engine::CircleCollider2D>();
    collider->set_isTrigger(true);
    auto* joint = pointer->AddComponent<engine::TargetJoint2D>();
    joint->set_frequency(0.0f);
    joint->set_dampingRatio(kPointerDamping);
    joint->set_maxForce(kPointerMaxForce);
    return pointer;
}

}  // namespace

void DefineDrawingLayers() {
    DefineLayer(kOnDrawLayer, DrawingManager::ON_DRAW_LAYER);
    DefineLayer(kDrawingLayer, DrawingManager::DRAWING_LAYER);
}

GameObject* StrokeTemplate() {
    if (GameObject* existing = engine::Resources::Load(kStrokeTemplate)) return existing;
    DefineDrawingLayers();
    GameObject* t = engine::Resources::CreateTemplate(kStrokeTemplate);
    t->set_tag(DrawingManager::STROKE_NAME);
    t->set_layer(engine::LayerMask::NameToLayer(DrawingManager::ON_DRAW_LAYER));
    auto* line = t->AddComponent<engine::LineRenderer>();
    line->useWorldSpace = false;
    line->numCapVertices = kStrokeCapVertices;
    line->numCornerVertices = kStrokeCapVertices;
    line->sortingOrder = kStrokeSortingOrder;
    line->set_startWidth(kStrokeWidth);
    line->set_endWidth(kStrokeWidth);
    // Both collider kinds start empty; the engine keeps one per stroke and gives it the points.
    t->AddComponent<engine::EdgeCollider2D>()->set_points({});
    t->AddComponent<engine::PolygonCollider2D>()->set_pathCount(0);
    auto* body = t->AddComponent<engine::Rigidbody2D>();
    body->set_bodyType(engine::RigidbodyType2D::Kinematic);
    body->set_gravityScale(0.0f);
    t->AddComponent<DestroyPath>();
    return t;
}

DrawingManager* BuildDrawingManager(engine::Transform* parent, engine::Transform* drawAnchor) {
    DefineDrawingLayers();
    GameObject* holder = GameObject::Create(DrawingManager::OBJECT_NAME, parent);
    GameObject* pointer = BuildPointer(holder->transform());

    GameObject* finger = GameObject::Create("DrawFinger", holder->transform());
    auto* fingerSprite = finger->AddComponent<engine::Sprite>();
    fingerSprite->SetSprite(DrawingSprites(), kFingerSprite);
    fingerSprite->sortingOrder = kStrokeSortingOrder + 1;

    auto* m = holder->AddComponent<DrawingManager>();
    m->path = StrokeTemplate();
    m->massCenter = nullptr;  // the centre-of-mass marker is a developer view, left off
    // The pointer queries see every layer but the drawing point's and the strokes' own, so a
    // button laid over the canvas would take the touch before the canvas does.
    m->layerMask = engine::Physics2D::DefaultRaycastLayers & ~(1 << kOnDrawLayer) & ~(1 << kDrawingLayer);
    m->colorStart = engine::Color::white();
    m->colorEnd = engine::Color::white();
    m->material = StrokeMaterial();
    m->widthStart = kStrokeWidth;
    m->widthEnd = kStrokeWidth;
    m->offsetX = 0.0f;
    m->offsetY = 0.0f;
    m->verticesDistance = kVerticesDistance;
    m->fixedPosition = true;
    m->isPermanent = true;
    m->lifeTime = 0.0f;
    m->colliderType = ColliderTypeChoices::Polygon_Collider;
    m->showMassCenter = false;
    m->massCenterPrecision = kMassCenterPrecision;
    m->dynamicMass = false;
    m->massScale = 1.0f;
    m->gravityScale = 0.0f;
    m->overlapHandling = overlapHandlingChoices::None;
    m->freezeWhileDrawing = true;
    m->tagCanDraw = kDrawAreaTag;
    m->lenghLimit = kStartInkLimit;
    m->useCombinedClick = false;
    m->combinedKey = engine::KeyCode::None;
    m->cloneParent = drawAnchor;
    m->fingerSprite = fingerSprite;
    m->mousePointer = pointer;
    return m;
}

CompareWeaponsManager* BuildCompareWeaponsManager(engine::Transform* parent, const DrawAreaLayout& layout) {
    GameObject* canvas = GameObject::Create("DrawArea", parent);
    canvas->set_tag(kDrawAreaTag);
    canvas->transform()->set_localPosition(layout.center);
    canvas->AddComponent<engine::BoxCollider>()->size = {layout.size.x, layout.size.y, kDrawAreaDepth};

    // The grid's box; off the pointer's queries, which must find the canvas.
    GameObject* area = GameObject::Create("MatchArea", parent);
    area->set_layer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    area->transform()->set_localPosition(layout.center);
    auto* box = area->AddComponent<engine::BoxCollider>();
    box->size = {layout.size.x - kStrokeWidth, layout.size.y - kStrokeWidth, kDrawAreaDepth};

    GameObject* topLeft = GameObject::Create("TopLeftRayAnchor", parent);
    topLeft->transform()->set_localPosition(layout.center);

    GameObject* weapons = GameObject::Create("WeaponsAnchor", parent);
    weapons->transform()->set_localPosition({layout.center.x, layout.center.y, layout.center.z + kWeaponsAnchorZ});
    weapons->transform()->set_localScale({kHintScale, kHintScale, kHintScale});

    GameObject* holder = GameObject::Create("CompareWeaponsManager", parent);
    auto* match = holder->AddComponent<CompareWeaponsManager>();
    match->topLeftRayAnchor = topLeft->transform();
    match->drawAreaCollider = box;
    match->weaponsAnchor = weapons->transform();
    match->rayNum = kRayNum;
    match->rowNum = kRowNum;
    match->matchTolerancePercent = kMatchTolerancePercent;
    return match;
}

}  // namespace content
