#pragma once
// The look of the 99 weapons: a flat model per weapon and the silhouette the drawing is
// matched against. The weapon catalogue and the weapon models are built from these rows.
#include <vector>

#include "engine/Math.h"  // engine::Vector2, engine::Color
#include "engine/physics/PolygonDecomposition.h"

// A simple polygon (counter-clockwise, may be concave); parts are drawn in list order.
// `depth` is the part's thickness along z, centred on the model's plane.
struct WeaponShapePart {
    std::vector<engine::Vector2> points;
    engine::Color color;
    float depth = 0.0f;
};

// Coordinates are model units with the grip near the origin and the weapon pointing up (+y);
// a weapon fits roughly in 600 x 900, the size of the hub's draw area.
struct WeaponShapeDef {
    int no = 0;
    const char* name = "";  // working name, not shown to the player
    int type = 0;           // WeaponListManager::WeaponType value (0..7)
    int specialType = 0;    // WeaponListManager::SpecialWeaponType value, 0 = NONE
    float scale = 1.0f;
    bool isReverseDualWield = false;
    bool isCreateWeaponOnly = false;
    engine::Vector2 hintPosOffset;
    std::vector<WeaponShapePart> parts;    // 1..6 parts, one or two fill colours
    std::vector<engine::Vector2> outline;  // one simple polygon over the whole silhouette: the 2D collider
    // The collider's outline at the model's scale (kWeaponModelScale) and its convex pieces,
    // worked out with the table so that the hub's first opening does not wait for them.
    std::vector<engine::Vector2> colliderOutline;
    engine::PolygonDecomposition::Result colliderPieces;
};

// The 99 rows, index == no. Built once, on a helper thread from PrepareWeaponShapes on (the
// first use waits for it), or on first use.
const std::vector<WeaponShapeDef>& WeaponShapes();
// Starts tracing the silhouettes beside start-up; their log lines come with the first use.
void PrepareWeaponShapes();
