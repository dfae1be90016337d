#include "content/RangedArt.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using namespace ShapeKit;
using namespace ArtMath;

namespace RangedArt {

// ---------------------------------------------------------------- bows

// An arrow pointing to -x with its nock at x = nock.
Poly Arrow(float nock, float tip) {
    return {{tip, 0}, {tip + 100, -52}, {tip + 100, -20}, {nock, -20}, {nock, 20}, {tip + 100, 20}, {tip + 100, 52}};
}

// Standing bow: the grip at the origin, limbs bending back to the string on the +x side.
FlatModel Bow(const BowSpec& s, TwoTone p) {
    Poly spine;
    std::vector<float> w;
    const int n = 16;
    for (int i = 0; i <= n; ++i) {
        float t = -1.0f + 2.0f * i / n, a = std::fabs(t);
        float r = std::max(0.0f, (a - 0.72f) / 0.28f);
        spine.push_back({s.bulge * t * t - s.recurve * r * r, s.height * 0.5f * t});
        w.push_back(s.limb * 0.5f * (1.0f - 0.24f * a));
    }
    float sx = s.bulge - s.recurve;
    FlatModel m;
    m.Add(Rect(sx - 20, -s.height * 0.5f + 12, sx + 20, s.height * 0.5f - 12), p.trim, Depth::Hilt);
    m.Add(Tube(spine, w), p.main, Depth::Head);
    m.Add(RoundBox({0, 0}, s.limb + 34, 170, 20), p.trim, Depth::Hilt);
    if (s.arrow) m.Add(Arrow(sx + 40, -220), p.trim, Depth::Detail);
    return m;
}

FlatModel Crossbow(TwoTone p) {
    Poly prod;
    std::vector<float> w;
    for (int i = 0; i <= 10; ++i) {
        float t = -1.0f + 0.2f * i;
        prod.push_back({290 * t, 470 - 90 * t * t});
        w.push_back(22 + 12 * (1 - t * t));
    }
    FlatModel m;
    m.Add(Poly{{-40, -320}, {40, -320}, {36, 540}, {-36, 540}}, p.trim, Depth::Hilt);
    m.Add(RoundBox({-70, -100}, 70, 60, 20), p.trim, Depth::Hilt);
    m.Add(Tube(prod, w), p.main, Depth::Head);
    for (float side : {-1.0f, 1.0f}) m.Add(Tube({{side * 284, 385}, {side * 20, 245}}, {20}), p.main, Depth::Hilt);
    m.Add(Mirror({{0, 240}, {18, 240}, {18, 560}, {50, 560}, {0, 660}}), p.main, Depth::Detail);
    return m;
}

FlatModel CompoundBow(TwoTone p) {
    FlatModel m;
    m.Add(Rect(190, -380, 226, 380), p.trim, Depth::Hilt);
    for (float side : {-1.0f, 1.0f}) {
        m.Add(Tube({{0, side * 200}, {110, side * 330}, {170, side * 390}}, {26}), p.main, Depth::Head);
        m.Add(Oval({190, side * 390}, 56, 56, 14), p.trim, Depth::Head);
    }
    m.Add(RoundBox({0, 0}, 90, 520, 36), p.main, Depth::Head);
    return m;
}

// ---------------------------------------------------------------- guns (drawn side-on, then stood up)

// Side view: x along the barrel, y up. The result is turned so the barrel points up (+y)
// and moved so the middle of the grip sits at the origin.
FlatModel Gun(const GunSpec& s, TwoTone p) {
    float by = s.bodyH * s.barrelY, bh = s.barrelH * 0.5f;
    float gx = s.gripX, slant = std::tan(Rad(s.gripTilt)) * s.grip;
    FlatModel m;
    if (s.stock > 0)
        m.Add(Poly{{20, s.bodyH * 0.95f},
                   {-s.stock, s.bodyH * 0.7f},
                   {-s.stock, s.bodyH * 0.7f - s.stockH},
                   {-s.stock * 0.3f, -s.stockH * 0.2f},
                   {20, 10}},
              p.trim, Depth::Hilt);
    m.Add(Tube({{gx, 20}, {gx - slant, -s.grip}}, {s.gripW * 0.5f}), p.trim, Depth::Hilt);
    if (s.triggerGuard) {
        float x0 = gx + s.gripW * 0.5f - 15, x1 = x0 + 130;
        m.Add(Tube({{x0, 5}, {x0, -60}, {x0 + 35, -95}, {x1 - 15, -95}, {x1, -60}, {x1, 5}}, {20}), p.trim, Depth::Hilt);
    }
    if (s.mag > 0)
        m.Add(Turn(Box({s.magX, -s.mag * 0.5f + 10}, s.magW, s.mag), -8.0f, {s.magX, 0}), p.main, Depth::Hilt);
    float end = s.body + s.barrel;
    if (s.flare > 0)
        m.Add(Poly{{s.body - 10, by - bh},
                   {end - 90, by - bh},
                   {end, by - bh - s.flare},
                   {end, by + bh + s.flare},
                   {end - 90, by + bh},
                   {s.body - 10, by + bh}},
              p.main, Depth::Head);
    else if (s.barrel > 0)
        m.Add(Rect(s.body - 10, by - bh, end, by + bh), p.main, Depth::Head);
    if (s.pump > 0) m.Add(RoundBox({s.body + 40 + s.pump * 0.5f, by - bh - 10}, s.pump, 56, 16), p.trim, Depth::Detail);
    m.Add(RoundBox({s.body * 0.5f, s.bodyH * 0.5f}, s.body, s.bodyH, 18), p.main, Depth::Body);
    if (s.drum > 0)
        m.Add(RoundBox({s.body * 0.62f, s.bodyH * 0.55f}, s.drum * 2.0f, s.drum * 1.7f, s.drum * 0.4f), p.trim,
              Depth::Detail);
    if (s.scope > 0) m.Add(RoundBox({s.body * 0.5f + 40, s.bodyH + 32}, s.scope, 64, 26), p.trim, Depth::Detail);
    return Place(m, {-(gx - slant * 0.5f), s.grip * 0.5f}, 90.0f);
}

FlatModel RayGun(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{60, 20}, {10, -240}}, {52}), p.trim, Depth::Hilt);
    m.Add(Oval({90, 90}, 190, 120, 20), p.main, Depth::Body);
    m.Add(Rect(200, 55, 560, 125), p.main, Depth::Head);
    for (float x : {300.0f, 420.0f}) m.Add(RoundBox({x, 90}, 50, 220, 20), p.trim, Depth::Detail);
    m.Add(Oval({600, 90}, 70, 70, 16), p.trim, Depth::Head);
    return Place(m, {-35, 110}, 90.0f);
}

FlatModel WaterBlaster(TwoTone p) {
    FlatModel m;
    m.Add(Tube({{60, 20}, {20, -240}}, {55}), p.trim, Depth::Hilt);
    m.Add(RoundBox({200, 70}, 440, 150, 50), p.main, Depth::Body);
    m.Add(Oval({170, 230}, 170, 95, 20), p.trim, Depth::Head);
    m.Add(Rect(400, 40, 620, 100), p.main, Depth::Head);
    m.Add(RoundBox({480, -20}, 160, 70, 26), p.trim, Depth::Detail);
    return Place(m, {-40, 110}, 90.0f);
}

}  // namespace RangedArt
