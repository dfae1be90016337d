/*
 * Builds upright two-colour models of weapons worn on the hand from overlapping filled polygons.
 * Each part goes over the earlier ones, so the order of the Add calls decides what hides what. A
 * symmetric outline is listed as its right half, starting and ending on x = 0, and Mirror supplies
 * the left. The functions share no state, and each returns its model in the coordinates it was
 * drawn in.
 */
#include "content/FistArt.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using namespace ShapeKit;
using namespace ArtMath;

namespace FistArt {

// ---------------------------------------------------------------- fists

FlatModel BoxingGlove(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({10, -200}, 220, 300, 40), p.trim, Depth::Hilt);
    m.Add(Mirror({{0, -60}, {150, -60}, {215, 60}, {245, 280}, {225, 470}, {140, 570}, {0, 595}}), p.main, Depth::Body);
    m.Add(Turn(Oval({-235, 140}, 95, 165, 16), -18.0f, {-235, 140}), p.main, Depth::Body);
    m.Add(RoundBox({0, -75}, 310, 70, 24), p.trim, Depth::Detail);
    return m;
}

FlatModel KnuckleDuster(TwoTone p) {
    Poly half{{0, 0}, {120, 0}, {250, 80}, {300, 250}};
    // The arc around 225 runs from (300, 300) to (150, 300). The one around 75 would start on that
    // same point, so it skips k = 0 to keep a duplicate vertex out of the outline.
    for (float cx : {225.0f, 75.0f})
        for (int k = cx > 100 ? 0 : 1; k <= 6; ++k)
            half.push_back({cx + 75 * std::cos(Rad(30.0f * k)), 300 + 75 * std::sin(Rad(30.0f * k))});
    // The last arc point is 75 - 75 with rounding noise; it is set exactly on the axis so that the
    // mirrored halves meet.
    half.back() = {0, 300};
    FlatModel m;
    m.Add(Mirror(half), p.main, Depth::Head);
    for (float x : {-225.0f, -75.0f, 75.0f, 225.0f}) m.Add(Oval({x, 300}, 40, 40, 12), p.trim, Depth::Detail);
    return m;
}

FlatModel SteelFist(TwoTone p) {
    // A clenched fist from the front: four knuckles on top, the thumb folded across.
    Poly half{{0, -330}, {130, -330}, {135, -40}, {200, 20}, {208, 400}};
    for (float cx : {156.0f, 52.0f})  // each knuckle starts where the last one ended
        for (int k = 1; k <= 6; ++k)
            half.push_back({cx + 52 * std::cos(Rad(30.0f * k)), 400 + 52 * std::sin(Rad(30.0f * k))});
    half.back() = {0, 400};
    FlatModel m;
    m.Add(Mirror(half), p.main, Depth::Body);
    m.Add(Poly{{-215, -340}, {215, -340}, {165, -40}, {-165, -40}}, p.trim, Depth::Hilt);  // flared gauntlet cuff
    // The grooves stand where the knuckle arcs meet: at 156 - 52 = 104, at its mirror image and on
    // the axis.
    for (float x : {-104.0f, 0.0f, 104.0f}) m.Add(Rect(x - 8, 260, x + 8, 420), p.trim, Depth::Detail);
    m.Add(Turn(RoundBox({-20, 200}, 330, 70, 34), 8.0f, {-20, 200}), p.trim, Depth::Detail);
    return m;
}

FlatModel FoamHand(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -230}, 270, 210, 30), p.trim, Depth::Hilt);
    m.Add(RoundBox({-75, 420}, 130, 560, 62), p.main, Depth::Body);
    m.Add(RoundBox({0, 40}, 320, 340, 80), p.main, Depth::Body);
    m.Add(Turn(RoundBox({175, 150}, 110, 230, 50), -28.0f, {175, 150}), p.main, Depth::Body);
    m.Add(RoundBox({60, 170}, 140, 30, 14), p.trim, Depth::Detail);
    return m;
}

FlatModel CatPaw(TwoTone p) {
    FlatModel m;
    // The toes stand out of the outline so the paw does not read as a plain disc.
    const Vector2 outerToe{205, 290}, innerToe{72, 375};
    Poly half{{0, -380}, {85, -380}, {90, -40}, {190, 10}, {250, 130}};
    for (int k = 0; k <= 6; ++k)
        half.push_back(
            {outerToe.x + 68 * std::cos(Rad(-30.0f + 30.0f * k)), outerToe.y + 68 * std::sin(Rad(-30.0f + 30.0f * k))});
    for (int k = 0; k <= 8; ++k)
        half.push_back(
            {innerToe.x + 68 * std::cos(Rad(20.0f + 20.0f * k)), innerToe.y + 68 * std::sin(Rad(20.0f + 20.0f * k))});
    // At 180 degrees the inner toe ends at x = 72 - 68 = 4; moving that point onto the axis joins
    // the two halves.
    half.back() = {0, innerToe.y};
    m.Add(Mirror(half), p.main, Depth::Body);
    m.Add(Mirror({{0, 40}, {120, 60}, {150, 160}, {90, 230}, {0, 215}}), p.trim, Depth::Detail);
    for (Vector2 c : {outerToe, innerToe, Vector2{-innerToe.x, innerToe.y}, Vector2{-outerToe.x, outerToe.y}})
        m.Add(Oval(c, 40, 46, 12), p.trim, Depth::Detail);
    return m;
}

FlatModel ClawGauntlet(TwoTone p) {
    FlatModel m;
    // The blades spread outwards while each tip leans 16 to the right: the one at 95 ends at
    // 139.5, the one at -95 at -107.5.
    for (float x : {-95.0f, 0.0f, 95.0f})
        m.Add(Tube({{x, 220}, {x * 1.1f, 500}, {x * 1.3f + 16, 760}}, {30, 27, 14}), p.main, Depth::Blade);
    m.Add(RoundBox({0, -60}, 270, 460, 50), p.trim, Depth::Body);
    // Added last to cover the blade roots, which start at y = 220.
    m.Add(RoundBox({0, 210}, 320, 90, 30), p.main, Depth::Detail);
    return m;
}

}  // namespace FistArt
