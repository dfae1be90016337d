/*
 * Builds flat weapon models from filled polygons, adding each part with one of the two colours of
 * the TwoTone and a Depth tag. The static helpers return bare outlines; the public builders work
 * out the heights along y, place the outlines and hand back a new FlatModel by value, so no state
 * passes between calls. Many symmetric parts are written as a right half that starts and ends on x
 * = 0 and goes through Mirror. Joins are largely made by letting one part run some units into the
 * next, so a changed length has to be followed in the parts that touch it.
 */
#include "content/BluntArt.h"

#include <algorithm>
#include <cmath>

#include "content/BladeArt.h"

using engine::Vector2;
using namespace ShapeKit;
using namespace ArtMath;
using namespace BladeArt;

namespace BluntArt {

// ---------------------------------------------------------------- axes, hammers, maces

// An axe head on the +x side of a shaft, centred at height yh.
static Poly AxeHead(float yh, float shaftW, float headH, float neck, float reach, float bulge, float beard,
                    float back) {
    // With a shaft 50 wide xe is 39, so the socket stands 14 clear of the shaft on either side.
    // The beard lowers just the bottom end of the cutting edge; highY stays put, so yh is then no
    // longer the middle of the edge.
    float xe = shaftW * 0.5f + 14;
    float lowY = yh - headH * 0.5f - beard, highY = yh + headH * 0.5f;
    float midX = Lerp(xe + 20, reach, 0.55f);
    // The outline runs counterclockwise from the lower left corner of the socket. At midX the
    // underside has dropped 35% of the way from the neck to lowY; on the way back the top side has
    // risen 30% of the way to highY.
    Poly p{{-xe, yh - neck * 0.5f},
           {xe + 20, yh - neck * 0.5f},
           {midX, yh - neck * 0.5f - (yh - neck * 0.5f - lowY) * 0.35f}};
    // Seven points trace the edge. The sine is 0 at both corners and 1 halfway, so x goes from
    // reach - 25 out to reach + bulge and back: 225, 290, 225 with the default AxeSpec.
    for (int k = 0; k <= 6; ++k) {
        float t = k / 6.0f;
        p.push_back({reach - 25 + (bulge + 25) * std::sin(PI * t), Lerp(lowY, highY, t)});
    }
    p.push_back({midX, yh + neck * 0.5f + (highY - yh - neck * 0.5f) * 0.3f});
    p.push_back({xe + 20, yh + neck * 0.5f});
    p.push_back({-xe, yh + neck * 0.5f});
    // The back spike is one more point between the two left corners. With back at 0 the outline
    // closes straight along the left side of the socket.
    if (back > 0) p.push_back({-xe - back, yh});
    return p;
}

FlatModel Axe(const AxeSpec& s, TwoTone p) {
    float y0 = -s.shaft * 0.3f, y1 = y0 + s.shaft;
    // The neck's top lies 10 below the end of the shaft. With the defaults y1 is 546 and yh 481,
    // so the neck spans 426 to 536.
    float yh = y1 - s.neck * 0.5f - 10;
    FlatModel m;
    m.Add(Rect(-s.shaftW * 0.5f, y0, s.shaftW * 0.5f, y1), p.trim, Depth::Hilt);
    if (s.topSpike > 0)
        m.Add(Poly{{-s.shaftW * 0.5f, y1 - 10}, {s.shaftW * 0.5f, y1 - 10}, {0, y1 + s.topSpike}}, p.main,
              Depth::Blade);
    if (s.twin) {
        // The 0 for back matters: it makes the two left corners the first and last points, so the
        // loop can skip both and keep nothing left of the axis. A back value in the spec therefore
        // has no effect on a twin axe.
        Poly full = AxeHead(yh, s.shaftW, s.headH, s.neck, s.reach, s.bulge, s.beard, 0);
        Poly half;  // the right half of the head, from the neck's bottom on the axis to its top
        half.push_back({0, yh - s.neck * 0.5f});
        for (size_t i = 1; i + 1 < full.size(); ++i) half.push_back(full[i]);
        half.back() = {0, yh + s.neck * 0.5f};
        m.Add(Mirror(half), p.main, Depth::Head);
    } else {
        m.Add(AxeHead(yh, s.shaftW, s.headH, s.neck, s.reach, s.bulge, s.beard, s.back), p.main, Depth::Head);
    }
    m.Add(RoundBox({0, y0 + 20}, s.shaftW + 24, 50, 12), p.main, Depth::Hilt);
    return m;
}

FlatModel Hammer(const HammerSpec& s, TwoTone p) {
    float y0 = -s.shaft * 0.35f, y1 = y0 + s.shaft;
    // The head rises 20 above the shaft and so covers its end: with the defaults the shaft stops
    // at 455 and the head, centred at 395, reaches 475.
    float yc = y1 - s.headH * 0.5f + 20;
    FlatModel m;
    m.Add(Rect(-s.shaftW * 0.5f, y0, s.shaftW * 0.5f, y1), p.trim, Depth::Hilt);
    if (s.spike > 0) {
        // The spike's base starts 10 inside the head to close the join, so it shows 10 less than
        // its length: a spike of 100 on a head 320 wide runs from -150 to -250, 90 past the side
        // at -160.
        float x = -s.headW * 0.5f + 10;
        m.Add(Poly{{x, yc - s.headH * 0.3f}, {x - s.spike, yc}, {x, yc + s.headH * 0.3f}}, p.main, Depth::Head);
    }
    if (s.topSpike > 0) m.Add(Poly{{-40, yc}, {40, yc}, {0, yc + s.headH * 0.5f + s.topSpike}}, p.main, Depth::Head);
    m.Add(RoundBox({0, yc}, s.headW, s.headH, s.round, 4), p.main, Depth::Head);
    // The outer side of each band is flush with the side of the head, and the extra 24 in height
    // makes it stand out 12 above and below.
    if (s.bands > 0)
        for (float side : {-1.0f, 1.0f})
            m.Add(RoundBox({side * (s.headW * 0.5f - s.bands * 0.5f), yc}, s.bands, s.headH + 24, 12), p.trim,
                  Depth::Detail);
    m.Add(RoundBox({0, y0 + 20}, s.shaftW + 20, 50, 12), p.main, Depth::Hilt);
    return m;
}

// Each spike gives four points: base, tip, base, and a point on the rim halfway to the next spike
// that keeps the ball round. With 8 spikes the step is 45 degrees and w is 9, so the first spike
// stands on 81 to 99 degrees with its tip straight up. The count must be at least 1, as the step
// divides by it.
static Poly SpikedBall(Vector2 c, float r, int spikes, float spike) {
    Poly p;
    float step = 360.0f / spikes, w = step * 0.2f;
    for (int k = 0; k < spikes; ++k) {
        float a = 90.0f + step * k;
        auto at = [&](float rr, float deg) {
            return Vector2{c.x + rr * std::cos(Rad(deg)), c.y + rr * std::sin(Rad(deg))};
        };
        p.push_back(at(r, a - w));
        p.push_back(at(r + spike, a));
        p.push_back(at(r, a + w));
        p.push_back(at(r, a + step * 0.5f));
    }
    return p;
}

// Three points per flange: a valley at the inner radius, then the two corners of a blunt end at r.
// With 8 flanges each end is 18 degrees wide, and the next flange's first point closes the valley.
// The count must not be 0 here either.
static Poly Flanges(Vector2 c, float r, float inner, int flanges) {
    Poly p;
    float step = 360.0f / flanges, w = step * 0.2f;
    for (int k = 0; k < flanges; ++k) {
        float a = 90.0f + step * k;
        auto at = [&](float rr, float deg) {
            return Vector2{c.x + rr * std::cos(Rad(deg)), c.y + rr * std::sin(Rad(deg))};
        };
        p.push_back(at(inner, a - step * 0.5f));
        p.push_back(at(r, a - w));
        p.push_back(at(r, a + w));
    }
    return p;
}

FlatModel Mace(const MaceSpec& s, TwoTone p) {
    float y0 = -s.shaft * 0.45f, y1 = y0 + s.shaft;
    // The centre is only 0.55 of the radius above the shaft, so the shaft's end is buried in the
    // head. With the defaults the shaft is drawn to 351 and the ball's lower rim is at 282.5.
    Vector2 c{0, y1 + s.ball * 0.55f};
    FlatModel m;
    m.Add(Rect(-s.shaftW * 0.5f, y0, s.shaftW * 0.5f, y1 + 10), p.trim, Depth::Hilt);
    // For a flanged head spikes is the number of flanges and ball + spike the full radius, 200
    // with the defaults; the valleys go in to 0.8 of the ball, 104.
    m.Add(s.flanged ? Flanges(c, s.ball + s.spike, s.ball * 0.8f, s.spikes) : SpikedBall(c, s.ball, s.spikes, s.spike),
          p.main, Depth::Head);
    m.Add(RoundBox({0, y1 - 10}, s.shaftW + 40, 60, 16), p.main, Depth::Hilt);
    m.Add(Oval({0, y0}, s.shaftW * 0.75f, s.shaftW * 0.6f, 12), p.main, Depth::Hilt);
    return m;
}

// ---------------------------------------------------------------- polearms and staffs

static Poly Leaf(float ys, float shaftW, float len, float w) {
    // The outline begins 50 below ys as a socket 10 wider than the shaft on each side, which hides
    // the shaft's end. The blade is widest at 35% of its length and narrows to 0.22 w per side at
    // 80% before the tip.
    return Mirror({{0, ys - 50},
                   {shaftW * 0.5f + 10, ys - 50},
                   {shaftW * 0.5f + 10, ys + 10},
                   {w * 0.5f, ys + len * 0.35f},
                   {w * 0.22f, ys + len * 0.8f},
                   {0, ys + len}});
}

FlatModel Polearm(const PoleSpec& s, TwoTone p) {
    // A twin head needs the grip at the exact middle of the shaft, because the lower blade is the
    // upper one turned by 180 degrees; the other heads have 55% of the shaft below the origin.
    float y0 = s.head == Head::TwinLeaf ? -s.shaft * 0.5f : -s.shaft * 0.55f, ys = y0 + s.shaft;
    float hw = s.shaftW * 0.5f;
    FlatModel m;
    m.Add(Rect(-hw, y0, hw, ys), p.trim, Depth::Hilt);
    switch (s.head) {
        case Head::Leaf:
            m.Add(Leaf(ys, s.shaftW, s.headLen, s.headW), p.main, Depth::Blade);
            m.Add(RoundBox({0, ys - 40}, s.shaftW + 36, 50, 14), p.main, Depth::Hilt);
            break;
        case Head::TwinLeaf: {
            Poly top = Leaf(ys, s.shaftW, s.headLen, s.headW);
            m.Add(top, p.main, Depth::Blade);
            m.Add(Turn(top, 180.0f), p.main, Depth::Blade);
            m.Add(RoundBox({0, 0}, s.shaftW + 24, 160, 12), p.main, Depth::Hilt);
            break;
        }
        case Head::Trident: {
            // The side prongs reach 72% of the middle one. The middle prong is 22 wide per side
            // and the side prong starts at W - 44, so headW has to exceed 132 to leave a gap
            // between them.
            float W = s.headW * 0.5f, L = s.headLen, side = L * 0.72f;
            m.Add(Mirror({{0, ys - 40},
                          {hw + 6, ys - 40},
                          {hw + 6, ys},
                          {W - 10, ys},
                          {W + 14, ys + side - 60},
                          {W - 22, ys + side},
                          {W - 56, ys + side - 60},
                          {W - 44, ys + 50},
                          {22, ys + 50},
                          {22, ys + L - 70},
                          {46, ys + L - 70},
                          {0, ys + L}}),
                  p.main, Depth::Blade);
            break;
        }
        case Head::Fork: {
            // Four tines of width t share headW with three gaps. A width of 258 gives g = 30, and
            // from the axis outwards 15, 57, 87 and 129: half the middle gap, a tine, a gap, a
            // tine. headW must be above 168 or the gaps vanish.
            float L = s.headLen, W = s.headW * 0.5f, t = 42.0f, g = (s.headW - 4 * t) / 3.0f;
            float inner = g * 0.5f, innerOut = inner + t, outerIn = innerOut + g;
            m.Add(Mirror({{0, ys - 40},
                          {hw + 4, ys - 40},
                          {hw + 4, ys + 10},
                          {W, ys + 100},
                          {W, ys + L - 20},
                          {(W + outerIn) * 0.5f, ys + L},
                          {outerIn, ys + L - 20},
                          {outerIn, ys + 140},
                          {innerOut, ys + 140},
                          {innerOut, ys + L - 20},
                          {(innerOut + inner) * 0.5f, ys + L},
                          {inner, ys + L - 20},
                          {inner, ys + 140},
                          {0, ys + 140}}),
                  p.main, Depth::Blade);
            break;
        }
        case Head::Halberd: {
            float xe = hw + 14;
            // The axe neck ties the parts together: it spans ys - 15 to ys + 135 and so overlaps
            // both the shaft, which ends at ys, and the leaf, whose socket starts at ys + 70.
            // headW serves as the reach of the axe, not as the width of the leaf. The hook below
            // starts 4 inside the neck's left side.
            m.Add(Leaf(ys + 120, s.shaftW, s.headLen, 90), p.main, Depth::Blade);
            m.Add(AxeHead(ys + 60, s.shaftW, 240, 150, s.headW, 30, 0, 0), p.main, Depth::Head);
            m.Add(Poly{{-xe + 4, ys + 20},
                       {-xe - 60, ys + 70},
                       {-xe - 110, ys + 170},
                       {-xe - 50, ys + 120},
                       {-xe + 4, ys + 110}},
                  p.main, Depth::Head);
            break;
        }
        case Head::Glaive:
            m.Add(CurvedBlade(s.headLen, s.headW * 0.8f, s.headW, 100, 0.5f, ys + 10), p.main, Depth::Blade);
            // The blade starts 10 above the shaft's end, and this disc, 22 high each way, bridges
            // the step.
            m.Add(Oval({0, ys}, 65, 22, 14), p.main, Depth::Hilt);
            break;
        case Head::Scythe: {
            // The arc starts at 48 degrees, about (44, ys + 5), beside the top of the shaft, and
            // sweeps over to the left down to about (-426, ys - 120). Each spine point gets its
            // own half width, falling from 62 at the shaft to 14 at the tip.
            Poly spine = Arc({-150, ys - 210}, 290, 48, 162, 10);
            std::vector<float> w;
            for (size_t i = 0; i < spine.size(); ++i)
                w.push_back(Lerp(62, 14, static_cast<float>(i) / (spine.size() - 1)));
            m.Add(Tube(spine, w), p.main, Depth::Blade);
            m.Add(RoundBox({hw + 30, -40}, 90, 40, 12), p.trim, Depth::Hilt);
            break;
        }
    }
    if (s.head != Head::TwinLeaf) m.Add(RoundBox({0, y0 + 15}, s.shaftW + 20, 40, 10), p.main, Depth::Hilt);
    return m;
}

FlatModel Lance(TwoTone p) {
    FlatModel m;
    m.Add(Rect(-28, -300, 28, 90), p.trim, Depth::Hilt);
    // The two slanted bands below follow this cone by hand: their half widths fall from 80 to 70
    // and from 52 to 44, just past its sides. A change to the cone needs new numbers there.
    m.Add(Mirror({{0, 60}, {95, 60}, {14, 830}, {0, 860}}), p.main, Depth::Head);
    m.Add(Poly{{-80, 230}, {80, 290}, {70, 370}, {-70, 310}}, p.trim, Depth::Detail);
    m.Add(Poly{{-52, 480}, {52, 520}, {44, 590}, {-44, 550}}, p.trim, Depth::Detail);
    m.Add(Oval({0, 70}, 140, 46, 16), p.main, Depth::Head);
    return m;
}

// A thick crescent from a0 to a1 degrees; its width eases off towards the horns.
static Poly Crescent(Vector2 c, float r, float thick, float a0, float a1) {
    Poly outer, inner;
    const int n = 12;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n, a = Rad(Lerp(a0, a1, t));
        // The floor of 0.4 keeps the horns blunt, since the sine would bring the width to 0 at
        // both ends: a thickness of 55 becomes 22 there.
        float ri = r - thick * std::max(0.4f, std::sin(PI * t));
        outer.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
        inner.push_back({c.x + ri * std::cos(a), c.y + ri * std::sin(a)});
    }
    Poly p = outer;
    // The inner arc is walked backwards so that the two arcs join into one closed outline without
    // crossing. Testing before the decrement lets the unsigned index reach 0 and stop.
    for (size_t i = inner.size(); i-- > 0;) p.push_back(inner[i]);
    return p;
}

FlatModel Staff(Orn orn, float size, TwoTone p) {
    float y0 = -420, top = 300;
    // The shaft runs on under the ornament, except into the open bowl of the moon.
    float shaftTop = orn == Orn::Moon ? top + 10 : top + size;
    FlatModel m;
    m.Add(Rect(-26, y0, 26, shaftTop), p.trim, Depth::Hilt);
    switch (orn) {
        case Orn::Orb:
            m.Add(Oval({0, top + size * 0.85f}, size, size, 20), p.main, Depth::Head);
            m.Add(Mirror({{0, top - 40},
                          {34, top - 40},
                          {size * 0.95f, top + size * 0.55f},
                          {size * 0.8f, top + size * 0.75f},
                          {size * 0.45f, top + size * 0.25f},
                          {0, top + 10}}),
                  p.trim, Depth::Detail);
            break;
        case Orn::Moon:
            // The arc goes from 160 to 380 degrees through the bottom, which leaves the opening at
            // the top. The floor of the bowl is 0.45 size above top, so the shaft, ending at top +
            // 10, stays below it for sizes over about 22.
            m.Add(Crescent({0, top + size * 0.9f}, size, size * 0.55f, 160, 380), p.main, Depth::Head);
            break;
        case Orn::Star:
            m.Add(Star({0, top + size * 1.15f}, size * 1.4f, size * 0.62f, 5), p.main, Depth::Head);
            m.Add(Oval({0, top + size * 1.1f}, size * 0.35f, size * 0.35f, 12), p.trim, Depth::Detail);
            break;
        case Orn::Crystal:
            m.Add(Mirror({{0, top - 20},
                          {size * 0.7f, top + size * 0.9f},
                          {size * 0.45f, top + size * 2.4f},
                          {0, top + size * 2.8f}}),
                  p.main, Depth::Head);
            break;
    }
    m.Add(RoundBox({0, top}, 90, 50, 14), p.trim, Depth::Hilt);
    return m;
}

// ---------------------------------------------------------------- clubs and odd blunt things

FlatModel Club(const ClubSpec& s, TwoTone p) {
    float y0 = -s.len * 0.3f, y1 = y0 + s.len, gw = s.gripW * 0.5f;
    Poly half{{0, y0}};
    if (s.knob > 0) {
        half.push_back({gw + s.knob, y0});
        half.push_back({gw + s.knob, y0 + s.knob * 0.8f});
        half.push_back({gw, y0 + s.knob * 1.6f});
    } else {
        half.push_back({gw, y0});
    }
    float yFlare = y0 + s.len * s.flare, yTop = y1 - s.topW * 0.5f;
    // A stud takes two steps, out on the odd one and back on the even one: 5 studs give n = 10 and
    // bumps at 1, 3, 5, 7 and 9. n is even in every case, so the last point is plain and meets the
    // rounded top. Without studs the 6 steps are enough for the flare.
    int n = std::max(6, s.studs * 2);
    for (int i = 0; i <= n; ++i) {
        // The smoothstep has no slope at t = 0 and t = 1, so the flare leaves the grip and reaches
        // full width without a kink.
        float t = static_cast<float>(i) / n, e = t * t * (3 - 2 * t);
        float hw = Lerp(gw, s.topW * 0.5f, e) + (s.studs && i % 2 == 1 ? s.stud : 0.0f);
        half.push_back({hw, Lerp(yFlare, yTop, t)});
    }
    // Only 22.5, 45 and 67.5 degrees are added, as the flare's last point is the 0 degree end of
    // the quarter circle and {0, y1} the 90 degree end.
    for (int k = 1; k < 4; ++k)
        half.push_back({s.topW * 0.5f * std::cos(Rad(22.5f * k)), yTop + s.topW * 0.5f * std::sin(Rad(22.5f * k))});
    half.push_back({0, y1});
    FlatModel m;
    m.Add(Mirror(half), p.main, Depth::Head);
    // The wrap starts where the knob has narrowed back to the grip, or 20 up without one. It ends
    // at 26% of the length, so flare should stay above 0.26 to keep it on the straight part.
    if (s.wrap)
        m.Add(Rect(-gw - 5, y0 + std::max(s.knob * 1.6f, 20.0f), gw + 5, y0 + s.len * 0.26f), p.trim, Depth::Detail);
    return m;
}

FlatModel RollingPin(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -250}, 64, 190, 28), p.trim, Depth::Hilt);
    m.Add(RoundBox({0, 620}, 64, 190, 28), p.trim, Depth::Hilt);
    // The roller spans -175 to 545 and runs 20 over each handle.
    m.Add(RoundBox({0, 185}, 200, 720, 40), p.main, Depth::Head);
    return m;
}

FlatModel CricketBat(TwoTone p) {
    FlatModel m;
    m.Add(Mirror({{0, 110}, {40, 110}, {120, 220}, {120, 770}, {100, 830}, {0, 845}}), p.main, Depth::Head);
    m.Add(RoundBox({0, -100}, 56, 450, 20), p.trim, Depth::Hilt);
    return m;
}

FlatModel HockeyStick(TwoTone p) {
    FlatModel m;
    m.Add(Poly{{-24, -330}, {24, -330}, {24, 560}, {230, 610}, {270, 660}, {250, 730}, {190, 740}, {-24, 690}}, p.main,
          Depth::Head);
    m.Add(Rect(-30, -330, 30, -80), p.trim, Depth::Detail);
    m.Add(Poly{{24, 575}, {110, 596}, {110, 720}, {24, 700}}, p.trim, Depth::Detail);
    return m;
}

FlatModel TennisRacket(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -150}, 64, 400, 24), p.trim, Depth::Hilt);
    m.Add(Poly{{-30, 40}, {30, 40}, {110, 250}, {-110, 250}}, p.main, Depth::Head);
    m.Add(Oval({0, 510}, 190, 300, 24), p.main, Depth::Head);
    // The inner oval is 45 smaller in both radii, which leaves the main colour visible as a frame
    // of that width.
    m.Add(Oval({0, 510}, 145, 255, 24), p.trim, Depth::Detail);
    return m;
}

FlatModel CandyCane(TwoTone p) {
    Poly spine{{0, -360}, {0, 480}};
    // At 0 degrees the arc gives (0, 480) again, and a doubled point would put a segment of no
    // length, and so of no direction, into the spine.
    for (Vector2 q : Arc({-120, 480}, 120, 0, 180, 8)) spine.push_back(q);
    spine.push_back({-240, 380});
    spine.erase(spine.begin() + 2);  // the arc starts where the straight part ends
    FlatModel m;
    m.Add(Tube(spine, {34}), p.main, Depth::Head);
    for (float y : {-260.0f, -60.0f, 140.0f, 340.0f})
        m.Add(Poly{{-34, y}, {34, y + 50}, {34, y + 110}, {-34, y + 60}}, p.trim, Depth::Detail);
    return m;
}

FlatModel Lollipop(TwoTone p) {
    FlatModel m;
    m.Add(Rect(-24, -420, 24, 300), p.trim, Depth::Hilt);
    m.Add(Oval({0, 500}, 230, 230, 24), p.main, Depth::Head);
    Poly spiral;
    // Sixteen steps of 45 degrees make two turns. The radius grows by 88 per turn, more than twice
    // the largest half width of 22, so the windings stay apart.
    for (int i = 0; i <= 16; ++i) {
        float a = Rad(90.0f + 45.0f * i), r = 40.0f + 11.0f * i;
        spiral.push_back({r * std::cos(a), 500 + r * std::sin(a)});
    }
    m.Add(Tube(spiral, {14, 22}), p.trim, Depth::Detail);
    return m;
}

FlatModel Guitar(TwoTone p) {
    FlatModel m;
    m.Add(Poly{{-55, -420}, {55, -420}, {40, -250}, {-40, -250}}, p.trim, Depth::Hilt);
    m.Add(Rect(-32, -270, 32, 320), p.trim, Depth::Hilt);
    m.Add(Mirror({{0, 240},
                  {120, 250},
                  {180, 320},
                  {175, 420},
                  {140, 480},
                  {230, 570},
                  {265, 680},
                  {230, 790},
                  {130, 850},
                  {0, 865}}),
          p.main, Depth::Head);
    m.Add(Oval({0, 450}, 62, 62, 16), p.trim, Depth::Detail);
    m.Add(RoundBox({0, 690}, 170, 40, 12), p.trim, Depth::Detail);
    return m;
}

FlatModel Umbrella(TwoTone p) {
    Poly canopy{{0, 400}, {75, 440}, {150, 400}, {225, 440}, {300, 400}};
    for (int k = 1; k < 6; ++k)
        canopy.push_back({300 * std::cos(Rad(15.0f * k)), 400 + 300 * std::sin(Rad(15.0f * k))});
    canopy.push_back({34, 700});
    canopy.push_back({0, 790});
    // The arc runs below its centre from (0, -190) to (-140, -190). The point put in front of it
    // leads the handle up inside the shaft, which ends at -150.
    Poly hook = Arc({-70, -190}, 70, 0, -180, 8);
    hook.insert(hook.begin(), Vector2{0, -120});
    FlatModel m;
    m.Add(Rect(-22, -150, 22, 420), p.trim, Depth::Hilt);
    m.Add(Tube(hook, {24}), p.trim, Depth::Hilt);
    m.Add(Mirror(canopy), p.main, Depth::Head);
    m.Add(Poly{{-75, 440}, {75, 440}, {0, 700}}, p.trim, Depth::Detail);
    m.Add(Poly{{225, 440}, {285, 455}, {140, 660}}, p.trim, Depth::Detail);
    // The right panel with x negated and its last two points swapped, which keeps the same winding
    // direction.
    m.Add(Poly{{-225, 440}, {-140, 660}, {-285, 455}}, p.trim, Depth::Detail);
    return m;
}

FlatModel FryingPan(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -130}, 76, 520, 30), p.trim, Depth::Hilt);
    m.Add(Oval({0, 400}, 290, 290, 24), p.main, Depth::Head);
    m.Add(Oval({0, 400}, 235, 235, 24), p.trim, Depth::Detail);
    return m;
}

FlatModel Anchor(TwoTone p) {
    Poly ring = Arc({0, -300}, 66, 110, 430, 14);  // the gap sits under the shank
    Poly arms = Arc({0, 420}, 230, 20, 160, 10);
    FlatModel m;
    m.Add(Tube(ring, {24}), p.main, Depth::Head);
    m.Add(Rect(-30, -265, 30, 650), p.main, Depth::Head);
    m.Add(RoundBox({0, -130}, 320, 50, 20), p.trim, Depth::Hilt);
    m.Add(Tube(arms, {34}), p.main, Depth::Head);
    for (float side : {-1.0f, 1.0f}) {
        // This repeats the centre, radius and 20 degree end of the arms' arc, so the flukes sit on
        // its ends at about x = 216, y = 499. Change both together.
        Vector2 tip{side * 230 * std::cos(Rad(20)), 420 + 230 * std::sin(Rad(20))};
        m.Add(Poly{{tip.x - side * 45, tip.y + 30}, {tip.x + side * 60, tip.y + 20}, {tip.x + side * 15, tip.y - 130}},
              p.main, Depth::Head);
    }
    return m;
}

FlatModel Shovel(TwoTone p) {
    Poly loop{{-24, -230}, {-80, -260}, {-80, -370}, {80, -370}, {80, -260}, {24, -230}};
    FlatModel m;
    m.Add(Rect(-26, -250, 26, 460), p.trim, Depth::Hilt);
    m.Add(Tube(loop, {22}), p.trim, Depth::Hilt);
    m.Add(Mirror({{0, 400}, {150, 410}, {160, 680}, {100, 800}, {0, 850}}), p.main, Depth::Head);
    m.Add(RoundBox({0, 410}, 80, 60, 14), p.main, Depth::Head);
    return m;
}

FlatModel Wrench(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, 60}, 80, 680, 36), p.main, Depth::Head);
    m.Add(Poly{{-60, 400},
               {60, 400},
               {140, 470},
               {160, 600},
               {110, 720},
               {45, 740},
               {45, 610},
               {-45, 610},
               {-45, 740},
               {-110, 720},
               {-160, 600},
               {-140, 470}},
          p.main, Depth::Head);
    m.Add(Oval({0, -300}, 90, 90, 16), p.main, Depth::Head);
    m.Add(Oval({0, -300}, 42, 42, 12), p.trim, Depth::Detail);
    m.Add(RoundBox({0, 80}, 40, 360, 18), p.trim, Depth::Detail);
    return m;
}

FlatModel Flail(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -80}, 64, 420, 20), p.trim, Depth::Hilt);
    m.Add(RoundBox({0, 150}, 90, 50, 14), p.main, Depth::Hilt);
    // The links step by (42, 82), about 27 degrees off the vertical, which the turn of 28 matches.
    // They are 92 apart and 110 long, so they overlap, and the last one reaches into the ball.
    for (int k = 0; k < 3; ++k) {
        Vector2 c{20.0f + 42.0f * k, 210.0f + 82.0f * k};
        m.Add(Turn(Move(RoundBox({0, 0}, 56, 110, 26), c), -28.0f, c), p.main, Depth::Hilt);
    }
    m.Add(SpikedBall({150, 530}, 125, 8, 70), p.main, Depth::Head);
    return m;
}

FlatModel Pickaxe(TwoTone p) {
    FlatModel m;
    m.Add(Rect(-26, -260, 26, 560), p.trim, Depth::Hilt);
    Poly spine = Arc({0, 160}, 440, 48, 132, 8);
    // The half widths mirror around 42 in the middle, with 12 at both tips; the list has one more
    // entry than the arc has steps.
    m.Add(Tube(spine, {12, 24, 32, 38, 42, 38, 32, 24, 12}), p.main, Depth::Head);
    m.Add(RoundBox({0, 570}, 90, 70, 16), p.main, Depth::Head);
    return m;
}

}  // namespace BluntArt
