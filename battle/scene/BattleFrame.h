#pragma once
// The one frame of the fight. Fighters, the stage and the camera rig are children of one world
// object scaled by kAnchorScale, so the fight's own numbers are small "local" numbers (fighters
// at +-0.8, the ring-out line at y -2, the camera 4 to 6 behind), while the 2D physics works in
// world units (100 per metre, engine/physics/PhysicsUnits.h), where the lunge test (500), the
// impulses (1,125 to 50,000) and the drawn strokes live. Every choice is here, with its reason.
//
//  - kAnchorScale 340: the fighters start 1.6 apart, 544 world units, so the first swing from
//    the start lunges. A plain attack lunges while they stand farther apart than the shortest
//    swing reaches (CharacterScript::LUNGE_DISTANCE, 150), not only beyond 500: one lunge slides
//    about 252 units (below), which from 544 left them outside a swing's reach for good. A sword
//    reaches about 235, a creature's claws or club less (the golem's club misses at 197); the
//    bodies touch at 82, so a lunge from within reach only brings the attacker up to the other.
//  - Fighter body: the puppet is 2 of its own units tall, feet at its origin; at the fighter
//    scale 0.4 it stands 0.8 local, 272 world units. Its capsule is 1.9 x 0.6 of those units.
//  - kFighterMass 4.5: the 50,000 blow-off gives 11,100 units/s, under Box2D's ceiling of 2 m per
//    step (200 units per 1/60 s step, 12,000 units/s), and every lighter push stays far under it.
//    A lighter fighter would pass the ceiling; a heavier one would jump lower and slower.
//  - Gravity 736 units/s^2 for the fighters (scale 75, below): the jump's 2,625 gives 583 units/s,
//    which rises 583^2 / (2 x 736) = 231 units, 0.85 of the fighter's height, and lands 1.6 s
//    later; its 1,125 sideways carries it about 1.1 along the platform. (A jump of the full
//    height would need a lighter body than the blow-off allows, or a 1.9 s flight.)
//  - Friction 0.3 both sides: a lunge of 1,500 (333 units/s) slides 333^2 / (2 x 0.3 x 736) =
//    252 units (0.74), a 1,900 knockback 404 units (1.19): from 0.8 one clean hit leaves a
//    fighter just inside its edge, past the blow-off line at 1.4, so the second hit throws it
//    off. At 0.4 a lunge from the start (544) stopped at 355, beyond a swing's reach (about 235
//    from the attacker's centre to the victim's front), and no further lunge came (that needs
//    500), so fighters could stand swinging at the air for a minute.
//  - Gravity scales in the battle are given against a unit of 9.81 units/s^2 (kGravityUnit), so
//    a fighter's scale is 75 and a thrown sword's 200 (1,962 units/s^2: it flies flat and drops
//    within about one platform length). The world's own gravity (981 units/s^2) stays as it is
//    for the rest of the game; a body's gravityScale is the battle scale times 0.01.
//  - A thrown sword weighs kThrownSwordMass 3.5 whatever its drawing, so the throw's 5,000 is
//    1,430 units/s, not a speed that depends on how much ink the player used.
//  - A blown-off fighter falls under kBlowOffGravityScale 1,450 (14,200 units/s^2): the blow-off
//    leaves at about 10,700 units/s upwards and 3,000 sideways, which under the fighters' own
//    gravity would rise 230 local units and stay in the air half a minute; this way it rises
//    about 12 and comes down beyond its edge some 1.6 s later, where the win test sees it.
//  - The platform is 4 wide (edges at +-2, where the fall tests put the ring-out) and 0.3 deep,
//    its top at local y 0; Box2D's continuous collision stops an 11,100 units/s fighter on it
//    (static floors are always swept against dynamic bodies).
//  - The battle camera: 70 degrees of vertical view; from 6 behind, a portrait view shows about
//    4.4 of width at the platform's front, both edges in the intro.
#include "engine/Math.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

struct BattleFrame {
    static constexpr float kAnchorScale = 340.0f;

    static constexpr float kFighterHeight = 2.0f;       // the puppet, in its own units
    static constexpr float kFighterBodyHeight = 1.9f;  // fighter units (before the fighter's scale)
    static constexpr float kFighterBodyWidth = 0.6f;
    static constexpr float kFighterMass = 4.5f;
    static constexpr float kFighterFriction = 0.3f;

    static constexpr float kGravityUnit = 9.81f;  // world units/s^2 per battle gravity scale
    static constexpr float kWorldGravity = 981.0f;
    static constexpr float kFighterGravityScale = 75.0f;
    static constexpr float kThrownSwordGravityScale = 200.0f;
    static constexpr float kThrownSwordMass = 3.5f;
    static constexpr float kBlowOffGravityScale = 1450.0f;

    static constexpr float kPlatformHalfWidth = 2.0f;  // local
    static constexpr float kPlatformDepth = 0.3f;
    static constexpr float kFloorFriction = 0.3f;

    static constexpr float kCameraFieldOfView = 70.0f;
    static constexpr float kCameraNear = 0.05f * kAnchorScale;
    static constexpr float kCameraFar = 60.0f * kAnchorScale;

    // Box2D moves a body at most 2 m per step.
    static constexpr float kMaxWorldSpeed = 200.0f * 60.0f;

    // The body's gravityScale for a battle gravity scale.
    static constexpr float BodyGravityScale(float battleScale) { return battleScale * kGravityUnit / kWorldGravity; }

    // Gives a fighter object its body: the rigid body (rotation frozen) and the capsule "MyCollider".
    static engine::Rigidbody2D* AddFighterBody(engine::GameObject* fighter);
};
