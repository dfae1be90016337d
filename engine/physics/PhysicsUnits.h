#pragma once
// World units to Box2D metres: the one conversion factor of the 2D physics adapter. Included
// only by the adapter's .cpp files; everything the game sees is in world units.
#include <box2d/b2_math.h>

#include "engine/Math.h"

namespace engine {

struct PhysicsUnits {
    // 100 world units = 1 m. World units are pixel-like (a 750-wide screen, fighters a couple of
    // hundred tall, strokes 10 to 30 wide). At 100 per metre:
    //  - a fighter is about 2 m and a platform about 8 m, inside Box2D's 0.1-10 m range;
    //  - a 10-unit stroke is 0.1 m, 20 times Box2D's 0.005 m linear slop, so thin strokes keep
    //    solid contacts (at 1000 per metre they would be only twice the slop);
    //  - Box2D's clamp of 2 m per step is 200 units per 1/60 s step, 12,000 units/s: above a
    //    finger dragging the drawing point across the screen in a tenth of a second (7,500/s)
    //    and above a 50,000 blow-off on a body of mass 5 or more (10,000/s). A smaller factor
    //    would make that clamp bite; a larger one would thin the strokes towards the slop.
    static constexpr float kUnitsPerMetre = 100.0f;
    static constexpr float kMetresPerUnit = 1.0f / kUnitsPerMetre;

    // Lengths, positions, velocities, forces and impulses scale by the factor once; torques,
    // angular impulses and moments of inertia (mass times length squared) by its square.
    static float ToMetres(float worldUnits) { return worldUnits * kMetresPerUnit; }
    static float ToUnits(float metres) { return metres * kUnitsPerMetre; }
    static b2Vec2 ToB2(Vector2 worldUnits) { return {worldUnits.x * kMetresPerUnit, worldUnits.y * kMetresPerUnit}; }
    static Vector2 FromB2(const b2Vec2& metres) { return {metres.x * kUnitsPerMetre, metres.y * kUnitsPerMetre}; }
    static float TorqueToB2(float worldTorque) { return worldTorque * kMetresPerUnit * kMetresPerUnit; }
};

}  // namespace engine
