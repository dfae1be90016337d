#pragma once
// Small polygon makers for the procedural flat models: boxes, ovals, stars, mirrored
// profiles and thick bent strips. Every maker returns a simple polygon; orientation is
// left to the caller (`Ccw`).
#include <vector>

#include "engine/Math.h"

namespace ShapeKit {

using Poly = std::vector<engine::Vector2>;

Poly Rect(float x0, float y0, float x1, float y1);
Poly Box(engine::Vector2 centre, float w, float h);
Poly RoundBox(engine::Vector2 centre, float w, float h, float radius, int steps = 3);
Poly Oval(engine::Vector2 centre, float rx, float ry, int n = 20);
// A star of `points` tips; the first tip points along rotDeg.
Poly Star(engine::Vector2 centre, float outer, float inner, int points, float rotDeg = 90.0f);
// A disc with `teeth` saw teeth of height `tooth` standing on radius r.
Poly Saw(engine::Vector2 centre, float r, float tooth, int teeth);
// Ring segment between radii r0 < r1 from a0 to a1 degrees, counter-clockwise; r0 = 0 gives a pie slice.
Poly Sector(engine::Vector2 centre, float r0, float r1, float a0Deg, float a1Deg, int n = 8);
// Points on a circle from a0 to a1 degrees (a spine for `Tube`).
Poly Arc(engine::Vector2 centre, float r, float a0Deg, float a1Deg, int n = 8);
// A shape symmetric about x = 0 from its right half: a path that starts and ends on x = 0
// and keeps x > 0 in between.
Poly Mirror(const Poly& rightHalf);
// A strip along `spine`; half widths per spine point, or two values blended from end to end,
// or one for all. A zero width at an end closes it to a point.
Poly Tube(const Poly& spine, const std::vector<float>& halfWidths);

Poly Move(Poly p, engine::Vector2 by);
Poly Turn(Poly p, float deg, engine::Vector2 pivot = {});
Poly FlipX(Poly p);  // mirror in x = 0, order kept counter-clockwise if it was
Poly Ccw(Poly p);    // reversed when it runs clockwise

}  // namespace ShapeKit
