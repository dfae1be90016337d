/*
 * Builds a fighter's object tree and draws the human figure on it as flat outlined polygons, each
 * tied to a bone. BuildBody makes the components, the posed puppet and the hand anchors and wires
 * them together; BuildHumanBody then fills the empty Body object through AddHumanBody, which
 * shapes its parts with Limb and the shape kit and passes them to Add or AddFlat. Colours travel
 * two ways: in the polygons themselves and, by slot number, in the renderer's materials. FindBody
 * gathers the same references again from a finished tree by component type and child name.
 */
#include "content/FighterPuppet.h"

#include <cmath>

#include "content/FighterClips.h"
#include "content/FlatParts.h"
#include "engine/Log.h"
#include "engine/animation/ActionController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/MovementController.h"
#include "engine/animation/PuppetRenderer.h"
#include "engine/animation/PuppetRig.h"
#include "engine/animation/WeaponController.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ShapeKit;
using namespace content::FighterClips;

namespace content {

namespace PuppetArt {

// The origin is the centre of the top circle, so a limb turns about its joint and hangs down -y.
// Two runs of 8 points make one counterclockwise outline whose straight sides come from joining
// the runs. Limb(0.3, 0.2, 0.17) reaches from about y 0.1 down to about -0.38.
Poly Limb(float length, float widthTop, float widthBottom) {
    // A stadium between two circles of the two widths.
    const float r0 = widthTop * 0.5f, r1 = widthBottom * 0.5f;
    Poly p;
    const int n = 7;
    for (int i = 0; i <= n; ++i) {
        const float a = engine::Mathf::PI * (1.0f + static_cast<float>(i) / n);  // bottom half circle
        p.push_back({r1 * std::cos(a), -length + r1 * std::sin(a)});
    }
    for (int i = 0; i <= n; ++i) {
        const float a = engine::Mathf::PI * static_cast<float>(i) / n;  // top half circle
        p.push_back({r0 * std::cos(a), r0 * std::sin(a)});
    }
    return p;
}

// Moves each corner outwards along the mean of its two edge normals, far enough that the edges
// themselves shift by w. Either winding works, because the sign of the area picks the outer side.
// Fewer than three points, or no width, gives the outline back unchanged.
Poly Grow(const Poly& points, float w) {
    const size_t n = points.size();
    if (n < 3 || w <= 0.0f) return points;
    // Orientation decides which side is outside.
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) area += Vector2::Cross(points[i], points[(i + 1) % n]);
    const float side = area >= 0.0f ? 1.0f : -1.0f;
    Poly out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const Vector2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
        Vector2 e0 = cur - prev, e1 = next - cur;
        const float l0 = e0.magnitude(), l1 = e1.magnitude();
        // A repeated point has an edge without direction; it stays where it is, which keeps the
        // point count and avoids dividing by zero.
        if (l0 < 1e-6f || l1 < 1e-6f) {
            out.push_back(cur);
            continue;
        }
        e0 = e0 * (1.0f / l0);
        e1 = e1 * (1.0f / l1);
        const Vector2 n0{e0.y * side, -e0.x * side}, n1{e1.y * side, -e1.x * side};
        Vector2 m = n0 + n1;
        const float ml = m.magnitude();
        m = ml > 1e-6f ? m * (1.0f / ml) : n0;
        // Mitre, limited so that sharp tips do not spike.
        const float cosHalf = std::max(0.35f, Vector2::Dot(m, n0));
        // At a square corner cosHalf is about 0.707, so the corner moves 1.41 w and both edges
        // move w. The floor of 0.35 caps the move at about 2.86 w.
        out.push_back(cur + m * (w / cosHalf));
    }
    return out;
}

void AddFlat(engine::PuppetPiece& piece, Poly points, int bone, Color color, int slot, int layer, float dz) {
    engine::PuppetPolygon p;
    p.points = std::move(points);
    p.bone = bone;
    p.color = color;
    p.slot = slot;
    p.layer = layer;
    p.dz = dz;
    piece.Add(std::move(p));
}

// Each layer becomes two: layer 1 gives outline 2 and fill 3, layer 2 gives 4 and 5. Parts sharing
// a layer thus have all their outlines under all their fills, and thigh and shin join without a
// line across the knee. A part one layer up brings its outline over the fills below.
void Add(engine::PuppetPiece& piece, Poly points, int bone, Color color, int slot, int layer, float outline, float dz) {
    // The outline has to be grown first, since the next line moves the points away.
    if (outline > 0.0f) AddFlat(piece, Grow(points, outline), bone, kOutlineColor, -1, 2 * layer, dz);
    AddFlat(piece, std::move(points), bone, color, slot, 2 * layer + 1, dz);
}

}  // namespace PuppetArt

namespace {

using PuppetArt::Add;
using PuppetArt::AddFlat;
using PuppetArt::Limb;

// The list is indexed by slot number, so the colours must stay in the order of the Slot constants.
std::vector<std::shared_ptr<engine::Material>> SlotMaterials(const PuppetColors& c) {
    const Color colors[SlotCount] = {c.skin, c.top, c.legs, c.shoes, c.hair, c.accent};
    std::vector<std::shared_ptr<engine::Material>> out;
    for (int i = 0; i < SlotCount; ++i)
        out.push_back(std::make_shared<engine::Material>("PuppetSlot" + std::to_string(i), colors[i]));
    return out;
}

}  // namespace

void AddHumanBody(engine::PuppetPiece& body, const PuppetColors& c, bool slotted, bool face, bool hair) {
    // These locals hide the constants of the same names, so without slots every part below gets -1
    // and carries just its own colour.
    const int SlotSkin = slotted ? content::SlotSkin : -1, SlotTop = slotted ? content::SlotTop : -1,
              SlotLegs = slotted ? content::SlotLegs : -1, SlotShoes = slotted ? content::SlotShoes : -1,
              SlotHair = slotted ? content::SlotHair : -1;
    const Color shade = Color::Lerp(c.skin, Color::Hex(0x8A4B2A), 0.25f);
    // Legs, near and far alike; the far ones are darker so the two read apart.
    for (int side = 0; side < 2; ++side) {
        const int thigh = side == 0 ? ThighR : ThighL, shin = side == 0 ? ShinR : ShinL, foot = side == 0 ? FootR : FootL;
        Add(body, Limb(0.3f, 0.2f, 0.17f), thigh, c.legs, SlotLegs, 1);
        Add(body, Limb(0.27f, 0.17f, 0.15f), shin, c.legs, SlotLegs, 1);
        Add(body, RoundBox({0.05f, -0.02f}, 0.27f, 0.13f, 0.06f), foot, c.shoes, SlotShoes, 2);
    }
    // Torso: a chunky rounded block, a pelvis under it.
    Add(body, RoundBox({0.01f, 0.25f}, 0.46f, 0.62f, 0.16f), Torso, c.top, SlotTop, 1);
    // Layer 2 lays the pelvis over the tops of the thighs and the lower edge of the torso, hiding
    // those joints.
    Add(body, RoundBox({0.0f, 0.0f}, 0.42f, 0.22f, 0.09f), Hips, c.legs, SlotLegs, 2);
    // Arms: a short sleeve of the top, bare forearms, round fists.
    for (int side = 0; side < 2; ++side) {
        const int upper = side == 0 ? UpperArmR : UpperArmL, lower = side == 0 ? LowerArmR : LowerArmL,
                  hand = side == 0 ? HandR : HandL;
        Add(body, Limb(0.27f, 0.16f, 0.14f), upper, c.skin, SlotSkin, 1);
        // Wider than the arm (0.19 against 0.16) and about half its length, one layer up, so the
        // lower half of the upper arm stays bare.
        Add(body, Limb(0.13f, 0.19f, 0.17f), upper, c.top, SlotTop, 2);
        Add(body, Limb(0.25f, 0.14f, 0.12f), lower, c.skin, SlotSkin, 1);
        // The fist has the same centre as the hand anchor, (0, -0.07); shift one without the other
        // and a held weapon leaves the fist.
        Add(body, Oval({0.0f, -0.07f}, 0.09f, 0.09f, 14), hand, c.skin, SlotSkin, 2);
    }
    // Head: big and round, an ear, hair over the back and the top, and a simple face.
    Add(body, Oval({0.06f, 0.33f}, 0.37f, 0.36f, 28), Head, c.skin, SlotSkin, 3);
    Add(body, Oval({-0.03f, 0.3f}, 0.07f, 0.085f, 12), Head, shade, -1, 4, 0.018f);
    if (hair) Add(body, Sector({0.06f, 0.33f}, 0.0f, 0.385f, 60.0f, 215.0f, 14), Head, c.hair, SlotHair, 4, 0.0f);
    if (!face) return;
    // AddFlat takes the layer as it is, not doubled: 12 lies above the hair's fill, which Add puts
    // at 9.
    AddFlat(body, Oval({0.25f, 0.36f}, 0.04f, 0.06f, 12), Head, kOutlineColor, -1, 12);
    AddFlat(body, Oval({0.37f, 0.36f}, 0.035f, 0.055f, 12), Head, kOutlineColor, -1, 12);
    AddFlat(body, Tube(Arc({0.3f, 0.25f}, 0.07f, 215.0f, 325.0f, 6), {0.014f}), Head, kOutlineColor, -1, 12);
}


// The controller name must be one that has a skeleton, as the skeleton is used before the
// controller is looked up. The child names given here are the ones FindBody searches for, so they
// have to change together.
FighterBody BuildBody(GameObject* root, const std::string& controllerName, const PuppetColors& colors) {
    FighterBody b;
    b.root = root;
    b.controller = root->AddComponent<engine::ActionController>();
    b.weaponController = root->AddComponent<engine::WeaponController>();
    b.movementController = root->AddComponent<engine::MovementController>();
    b.animator = root->AddComponent<engine::Animator>();

    b.puppet = GameObject::Create("Puppet", root->transform());
    // A quarter turn about y brings the puppet's x axis, the way it faces, onto the root's z axis.
    b.puppet->transform()->set_localEulerAngles({0.0f, -90.0f, 0.0f});
    b.rig = b.puppet->AddComponent<engine::PuppetRig>();
    b.rig->skeleton = SkeletonOf(controllerName);
    b.handIK = b.puppet->AddComponent<engine::HandIK>();
    ConfigureHandIK(*b.handIK);
    b.rig->handIK = b.handIK;
    b.renderer = b.puppet->AddComponent<engine::PuppetRenderer>();
    b.renderer->rig = b.rig;
    b.renderer->materials = SlotMaterials(colors);

    b.rightHandAnchor = GameObject::Create("RightHandAnchor", b.puppet->transform())->transform();
    b.leftHandAnchor = GameObject::Create("LeftHandAnchor", b.puppet->transform())->transform();
    const engine::Skeleton& s = *b.rig->skeleton;
    // The anchors are children of the puppet, not of a bone; the rig ties them to the hands
    // through these entries. The -90 turn takes an anchor's +y to the hand's +x.
    b.rig->anchors.push_back({b.rightHandAnchor, s.Find("HandR"), {kHandAnchorX, kHandAnchorY}, kHandAnchorAngle});
    b.rig->anchors.push_back({b.leftHandAnchor, s.Find("HandL"), {kHandAnchorX, kHandAnchorY}, kHandAnchorAngle});

    b.animator->rig = b.rig;
    b.controller->animator = b.animator;
    b.controller->weaponController = b.weaponController;
    b.controller->movementController = b.movementController;
    b.controller->handIK = b.handIK;
    if (auto controller = Controller(controllerName)) {
        b.animator->set_runtimeAnimatorController(controller);
    } else {
        // A missing controller is only logged: the body is still returned, with no clips to play.
        engine::Log::Error("content: no fighter controller " + controllerName);
    }
    b.body = GameObject::Create("Body", b.puppet->transform());
    return b;
}

FighterBody BuildHumanBody(GameObject* root, const PuppetColors& colors, const std::string& controllerName) {
    FighterBody b = BuildBody(root, controllerName, colors);
    AddHumanBody(*b.body->AddComponent<engine::PuppetPiece>(), colors, true);
    return b;
}

// Creates nothing. A null root gives a default FighterBody, and without a "Puppet" child just the
// root and its own components are filled in, so callers must check the fields they use.
FighterBody FindBody(GameObject* root) {
    FighterBody b;
    if (!root) return b;
    b.root = root;
    b.controller = root->GetComponent<engine::ActionController>();
    b.weaponController = root->GetComponent<engine::WeaponController>();
    b.movementController = root->GetComponent<engine::MovementController>();
    b.animator = root->GetComponent<engine::Animator>();
    if (engine::Transform* p = root->transform()->Find("Puppet")) {
        b.puppet = p->gameObject();
        b.rig = b.puppet->GetComponent<engine::PuppetRig>();
        b.renderer = b.puppet->GetComponent<engine::PuppetRenderer>();
        b.handIK = b.puppet->GetComponent<engine::HandIK>();
        b.rightHandAnchor = p->Find("RightHandAnchor");
        b.leftHandAnchor = p->Find("LeftHandAnchor");
        if (engine::Transform* body = p->Find("Body")) b.body = body->gameObject();
    }
    return b;
}

}  // namespace content
