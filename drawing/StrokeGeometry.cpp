/*
 * Turns a stroke's points into a closed outline and into weighted samples for its centre of mass.
 * Both outline builders clear the old outline, decide how many points take part and leave the rest
 * to FillOutline, which offsets each point to both sides at right angles to its segment. The
 * sampling is independent of the outline and adds to totals that the caller owns.
 */
#include "drawing/StrokeGeometry.h"

#include <algorithm>
#include <climits>
#include <cmath>

using engine::Mathf::Lerp;
using engine::Vector2;

namespace {
constexpr float kHalfPi = engine::Mathf::PI * 0.5f;

// The quarter turn makes this the direction across the segment, not along it. From (0,0) to (1,0)
// it is 270 degrees, so the offset points down.
float SegmentAngle(Vector2 from, Vector2 to) { return std::atan2(from.y - to.y, from.x - to.x) + kHalfPi; }
}  // namespace

void StrokeGeometry::BuildGrowingOutline(const std::vector<Vector2>& points, float widthStart, float widthEnd,
                                         std::vector<Vector2>& outline, float& lastAngle) {
    outline.clear();
    int n = static_cast<int>(points.size());
    // A stroke too short for an outline leaves lastAngle as it was.
    if (n < 2) return;
    FillOutline(points, n, false, widthStart, widthEnd, outline, lastAngle);
}

void StrokeGeometry::BuildFinalOutline(const std::vector<Vector2>& points, float widthStart, float widthEnd,
                                       std::vector<Vector2>& outline, float& lastAngle) {
    outline.clear();
    // The size is cast before the subtraction, so an empty list gives -1 and not a huge unsigned
    // number.
    int n = static_cast<int>(points.size()) - 1;  // the release point is not outlined
    if (n < 2) return;
    FillOutline(points, n, true, widthStart, widthEnd, outline, lastAngle);
}

void StrokeGeometry::FillOutline(const std::vector<Vector2>& points, int n, bool final, float widthStart,
                                 float widthEnd, std::vector<Vector2>& outline, float& lastAngle) {
    outline.resize(static_cast<size_t>(n) * 2);
    // Both callers ensure n >= 2, so this is at least 1. Widths 2 to 6 over three points become 2,
    // 4 and 6.
    float denominator = static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        Vector2 v = points[i];
        if (i < n - 1) {
            lastAngle = SegmentAngle(v, points[i + 1]);
        } else if (!final) {
            lastAngle = SegmentAngle(v, v);  // the newest point against itself: straight along y
        }
        // A finished stroke's last outlined point keeps the angle of the segment before it.
        float w = Lerp(widthStart, widthEnd, static_cast<float>(i) / denominator);
        Vector2 o = Vector2{std::cos(lastAngle), std::sin(lastAngle)} * (w * 0.5f);
        // With n = 3, point 0 fills slots 2 and 3, point 1 slots 1 and 4, point 2 slots 0 and 5.
        // Neighbouring slots thus stay neighbours on the outline and each slot is written once.
        outline[n - 1 - i] = v - o;
        outline[n + i] = v + o;
    }
}

void StrokeGeometry::AddCenterOfMassSamples(const std::vector<Vector2>& points, int segments, int precision,
                                            Vector2& sum, int& count) {
    // An empty list gives -1 and a single point 0, so the loop does not run.
    int last = std::min(segments, static_cast<int>(points.size()) - 1);
    for (int i = 0; i < last; ++i) {
        Vector2 a = points[i], b = points[i + 1];
        // Longer segments weigh more: length 2.5 at precision 2 gives k = 5 and 6 samples. The
        // negated test below also skips a NaN length.
        double k = static_cast<double>(Vector2::Distance(a, b)) * precision;
        if (!(k >= 0.0)) continue;  // a negative precision samples nothing
        // Clamped so that an absurd precision cannot overflow the running count.
        double samples = std::min(1.0 + std::floor(k), static_cast<double>(INT_MAX / 4));
        // Stops before sum or count changes, so the two still belong together and sum / count
        // remains a mean of midpoints.
        if (count > INT_MAX - static_cast<int>(samples)) break;
        Vector2 mid = (a + b) * 0.5f;
        sum += mid * static_cast<float>(samples);
        count += static_cast<int>(samples);
    }
}
