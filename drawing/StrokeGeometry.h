#pragma once
// The shape of one stroke: the closed outline around its points and the centre-of-mass
// samples along it. Pure functions over point lists, so the stroke engine's per-frame work and
// the tests share one implementation.
#include <vector>

#include "engine/Math.h"

class StrokeGeometry {
public:
    // Outline while the stroke grows: every point of `points` is treated as if the newest one
    // were followed by a copy of itself, so the newest point's offset runs straight along y.
    // `outline` is cleared and refilled (capacity kept): back along one side, forward along
    // the other. `lastAngle` receives the last outline angle. Fewer than 2 points: no outline.
    static void BuildGrowingOutline(const std::vector<engine::Vector2>& points, float widthStart, float widthEnd,
                                    std::vector<engine::Vector2>& outline, float& lastAngle);

    // Outline of a finished stroke: `points` ends with the release point, which stays out of
    // the outline; the last outlined point reuses the angle before it. Fewer than 3 points have
    // no shape: `outline` is left empty.
    static void BuildFinalOutline(const std::vector<engine::Vector2>& points, float widthStart, float widthEnd,
                                  std::vector<engine::Vector2>& outline, float& lastAngle);

    // Centre-of-mass samples for the segments v[i]..v[i+1], i from 0 to segments - 1: each adds
    // its midpoint 1 + floor(length * precision) times. Samples are added to `sum` and `count`.
    static void AddCenterOfMassSamples(const std::vector<engine::Vector2>& points, int segments, int precision,
                                       engine::Vector2& sum, int& count);

private:
    // Writes the two halves straight into place: the side of v - o reversed, then v + o.
    static void FillOutline(const std::vector<engine::Vector2>& points, int n, bool final, float widthStart,
                            float widthEnd, std::vector<engine::Vector2>& outline, float& lastAngle);
};
