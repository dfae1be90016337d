#pragma once
// The fighters' bodies: a chunky flat jointed puppet (big head, torso, upper and lower arms,
// hands, legs, feet) with the character-animation kit on it, built under a given root object.
//
// Layout of a body under its root:
//   root            ActionController, WeaponController, MovementController, Animator (the kit;
//                   the fighter's own components and body go here too)
//   root/Puppet     PuppetRig, PuppetRenderer, HandIK; turned -90 degrees about y, so that the
//                   puppet faces along the root's forward (+z): a root at yaw 90 faces +x on
//                   screen and one at yaw -90 faces -x
//   Puppet/Body     the base body's pieces (the avatar's base body)
//   Puppet/RightHandAnchor, Puppet/LeftHandAnchor   follow the hands (see FighterClips.h)
// The puppet stands with its feet at the root's origin and is about 2 units tall.
#include <string>
#include <vector>

#include "content/ShapeKit.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/animation/PuppetPiece.h"

namespace engine {
class ActionController;
class Animator;
class HandIK;
class MovementController;
class PuppetRenderer;
class PuppetRig;
class WeaponController;
}  // namespace engine

namespace content {

// Material slots of a human puppet's renderer: recolouring a slot recolours every polygon
// painted with it (skin tone, the base body's top, legs and shoes, hair, and the accent that
// enemies' colour variants change).
enum PuppetSlot : int { SlotSkin = 0, SlotTop = 1, SlotLegs = 2, SlotShoes = 3, SlotHair = 4, SlotAccent = 5, SlotCount = 6 };

struct PuppetColors {
    engine::Color skin = engine::Color::Hex(0xF2C59B);
    engine::Color top = engine::Color::Hex(0xF5F5F0);
    engine::Color legs = engine::Color::Hex(0x3D4452);
    engine::Color shoes = engine::Color::Hex(0x2A2C33);
    engine::Color hair = engine::Color::Hex(0x5A3A26);
    engine::Color accent = engine::Color::Hex(0xE8453C);
};

inline constexpr engine::Color kOutlineColor = engine::Color::Hex(0x1E1E26);
inline constexpr float kOutlineWidth = 0.028f;

struct FighterBody {
    engine::GameObject* root = nullptr;
    engine::GameObject* puppet = nullptr;
    engine::GameObject* body = nullptr;
    engine::Transform* rightHandAnchor = nullptr;
    engine::Transform* leftHandAnchor = nullptr;
    engine::ActionController* controller = nullptr;
    engine::WeaponController* weaponController = nullptr;
    engine::MovementController* movementController = nullptr;
    engine::Animator* animator = nullptr;
    engine::PuppetRig* rig = nullptr;
    engine::PuppetRenderer* renderer = nullptr;
    engine::HandIK* handIK = nullptr;
};

// A human body with the given colours posed by the named controller (see FighterClips.h).
FighterBody BuildHumanBody(engine::GameObject* root, const PuppetColors& colors = {},
                           const std::string& controllerName = "TwoHandedSword");
// The kit and rig of a body on any skeleton (the creatures'); its pieces are the caller's.
FighterBody BuildBody(engine::GameObject* root, const std::string& controllerName, const PuppetColors& colors);
// The human base body's polygons: skin-toned head and hands, a plain top, trousers and shoes,
// hair and a simple face. Slotted polygons take their colours from the renderer's slots (so
// tints and colour variants reach them); unslotted ones keep the given colours (costumes).
void AddHumanBody(engine::PuppetPiece& piece, const PuppetColors& colors, bool slotted, bool face = true, bool hair = true);
// The parts of a body built earlier under root (found by the layout above).
FighterBody FindBody(engine::GameObject* root);

// Polygon makers for puppet pieces.
namespace PuppetArt {
// A limb from the joint (0, 0) down to (0, -length): rounded at both ends.
ShapeKit::Poly Limb(float length, float widthTop, float widthBottom);
// The outline grown outwards by w (for the simple, mostly convex shapes of the puppets).
ShapeKit::Poly Grow(const ShapeKit::Poly& points, float w);
// Adds a polygon with a dark outline behind it: drawn at layer 2 * layer + 1, its outline at
// 2 * layer, so an outline shows over the pieces of lower layers in its limb plane.
void Add(engine::PuppetPiece& piece, ShapeKit::Poly points, int bone, engine::Color color, int slot, int layer,
         float outline = kOutlineWidth, float dz = 0.0f);
// The same without an outline.
void AddFlat(engine::PuppetPiece& piece, ShapeKit::Poly points, int bone, engine::Color color, int slot, int layer,
             float dz = 0.0f);
}  // namespace PuppetArt

}  // namespace content
