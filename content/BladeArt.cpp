/*
 * Builds flat weapon models from outlines in the x-y plane, with y running from grip to point on
 * the swords. Sword and CurvedSword work from a spec of lengths and widths, and share Guard for
 * the crosspiece; the other weapons are fixed shapes. Each part is added with one of two colours,
 * main or trim, and a Depth that sets blades, heads, hilts and details apart. No state is kept
 * between calls.
 */
#include "content/BladeArt.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using namespace ShapeKit;
using namespace ArtMath;

namespace BladeArt {

// ---------------------------------------------------------------- blades

static Poly Guard(Hilt g, float y, float w, float h) {
    // The mirrored shapes give only the right half, starting and ending at x 0 so that the two
    // halves close. Hilt::None yields an empty outline, which the callers still add to the model.
    switch (g) {
        case Hilt::Bar:
            return RoundBox({0, y + h * 0.5f}, w, h, h * 0.3f);
        case Hilt::Up:
            return Mirror({{0, y},
                           {w * 0.3f, y},
                           {w * 0.5f, y + h * 0.7f},
                           {w * 0.5f - h * 0.25f, y + h * 1.7f},
                           {w * 0.3f, y + h},
                           {0, y + h}});
        case Hilt::Down:
            return Mirror({{0, y},
                           {w * 0.28f, y},
                           {w * 0.5f - h * 0.3f, y - h * 0.8f},
                           {w * 0.5f, y - h * 0.45f},
                           {w * 0.34f, y + h},
                           {0, y + h}});
        case Hilt::Disc:
            return Oval({0, y + h * 0.5f}, w * 0.5f, h * 0.5f, 16);
        case Hilt::Wings:
            return Mirror({{0, y},
                           {w * 0.2f, y},
                           {w * 0.5f, y + h * 1.6f},
                           {w * 0.4f, y + h * 1.8f},
                           {w * 0.2f, y + h},
                           {0, y + h}});
        case Hilt::None:
            break;
    }
    return {};
}

FlatModel Sword(const SwordSpec& s, TwoTone p) {
    // The origin lies inside the grip. With gripLen 200, guardH 40, blade 800 and tipLen 100, the
    // grip runs from -110 to 90, the blade starts at 110, hidden halfway into the guard, its tip
    // begins at 830 and it ends at 930.
    float gripBottom = -s.gripLen * 0.55f, gripTop = s.gripLen * 0.45f;
    float yb = gripTop + s.guardH * 0.5f, yt = gripTop + s.guardH + s.blade, ys = yt - s.tipLen;
    auto edge = [&](bool withTeeth) {
        Poly half{{0, yb}};
        // Enough samples for four per wave, which catch its crest and trough, and two per tooth.
        // Ten teeth give n 20, and the ten odd samples between 0 and 20 are pushed out.
        int n = std::max({6, s.waves * 4, s.teeth * 2});
        float hwTop = 0;
        for (int i = 0; i <= n; ++i) {
            float t = static_cast<float>(i) / n;
            float hw = Lerp(s.baseW, s.topW, t) * 0.5f + s.leaf * std::sin(PI * t);
            if (s.waves) hw += s.waveAmp * std::sin(2.0f * PI * s.waves * t);
            if (withTeeth && s.teeth && i % 2 == 1 && i < n) hw += s.toothDepth;
            half.push_back({hw, Lerp(yb, ys, t)});
            hwTop = hw;
        }
        // A round tip follows a quarter ellipse from the last half width, and a flat one adds a
        // shoulder at 0.55 of it. Other tips run straight to the point.
        if (s.tip == Tip::Round)
            for (int k = 1; k < 4; ++k)
                half.push_back({hwTop * std::cos(Rad(22.5f * k)), ys + s.tipLen * std::sin(Rad(22.5f * k))});
        if (s.tip == Tip::Flat) half.push_back({hwTop * 0.55f, yt});
        half.push_back({0, yt});
        return half;
    };
    Poly blade = Mirror(edge(true));
    if (s.teethOneSide) {
        blade = edge(true);
        Poly plain = Mirror(edge(false));
        // Keeps the toothed right half and takes the rest from the plain outline. This needs
        // Mirror to put the given half first, and both halves to have the same number of points,
        // which edge ensures by using the same n.
        blade.insert(blade.end(), plain.begin() + static_cast<long>(blade.size()), plain.end());
    }

    FlatModel m;
    m.Add(blade, p.main, Depth::Blade);
    m.Add(Rect(-s.gripW * 0.5f, gripBottom, s.gripW * 0.5f, gripTop + 4), p.trim, Depth::Hilt);
    m.Add(Guard(s.guard, gripTop, s.guardW, s.guardH), p.trim, Depth::Hilt);
    if (s.pommel > 0) m.Add(Oval({0, gripBottom}, s.pommel, s.pommel * 0.85f, 14), p.trim, Depth::Hilt);
    if (s.hooks > 0) m.Add(RoundBox({0, yb + s.hooks}, s.baseW + 90, 44, 18), p.trim, Depth::Hilt);
    return m;
}

// A blade bent to +x along a circle: the cutting edge on the outer side, the point near the spine.
Poly CurvedBlade(float len, float baseW, float topW, float tipLen, float bend, float y0) {
    Poly p;
    const int n = 8;
    float straight = len - tipLen;
    for (int i = 0; i <= n; ++i) {
        float t = static_cast<float>(i) / n;
        p.push_back({-Lerp(baseW, topW, t) * 0.5f, t * straight});
    }
    float hw = topW * 0.5f;
    for (int k = 1; k <= 4; ++k)
        p.push_back({hw - 2.0f * hw * std::cos(Rad(22.5f * k)), straight + tipLen * std::sin(Rad(22.5f * k))});
    // Sets the point exactly, free of rounding from the sine and cosine: on the +x side, at full
    // length.
    p.back() = {hw, len};
    for (int i = n; i >= 0; --i) {
        float t = static_cast<float>(i) / n;
        p.push_back({Lerp(baseW, topW, t) * 0.5f, t * straight});
    }
    // Bend is the angle in radians that the whole length turns through. With len 800 and bend 0.5
    // the radius is 1600, and a point at x 0, y 800 moves to about 196, 767. A bend near zero
    // skips this, as the radius would grow without limit.
    if (std::fabs(bend) > 1e-4f) {
        float r = len / bend;
        for (Vector2& q : p) {
            float a = q.y / r, rr = r - q.x;
            q = {r - rr * std::cos(a), rr * std::sin(a)};
        }
    }
    return Move(p, {0, y0});
}

FlatModel CurvedSword(const CurvedSpec& s, TwoTone p) {
    float gripBottom = -s.gripLen * 0.55f, gripTop = s.gripLen * 0.45f;
    FlatModel m;
    // Here the blade's length counts from the middle of the guard, while Sword counts it from the
    // guard's top.
    m.Add(CurvedBlade(s.blade, s.baseW, s.topW, s.tipLen, s.bend, gripTop + s.guardH * 0.5f), p.main, Depth::Blade);
    m.Add(Rect(-s.gripW * 0.5f, gripBottom, s.gripW * 0.5f, gripTop + 4), p.trim, Depth::Hilt);
    m.Add(Guard(s.guard, gripTop, s.guardW, s.guardH), p.trim, Depth::Hilt);
    if (s.pommel > 0) m.Add(Oval({0, gripBottom}, s.pommel, s.pommel * 0.85f, 14), p.trim, Depth::Hilt);
    if (s.knuckleBow) {
        // The bow starts 22 inside the guard's end on the -x side, where the blade has its outer
        // edge, and runs back to just below the grip.
        float x = -s.guardW * 0.5f + 22;
        m.Add(Tube({{x, gripTop + 10},
                    {x - 24, (gripTop + gripBottom) * 0.5f},
                    {x + 14, gripBottom + 10},
                    {-s.gripW * 0.3f, gripBottom - 12}},
                   {22}),
              p.trim, Depth::Hilt);
    }
    return m;
}

FlatModel HandSaw(TwoTone p) {
    Poly blade{{-70, 130}, {-70, 820}, {30, 840}};
    const int teeth = 14;
    // Walks down the toothed edge in 28 steps and pushes the odd ones out by 26, which makes 14
    // teeth; the last step is even and lands on the plain corner at 170, 130.
    for (int i = 1; i <= teeth * 2; ++i) {
        float t = static_cast<float>(i) / (teeth * 2);
        float x = Lerp(30, 170, t) + (i % 2 ? 26.0f : 0.0f);
        blade.push_back({x, Lerp(840, 130, t)});
    }
    Poly loop{{-20, 140}, {-110, 80}, {-110, -190}, {-60, -240}, {90, -240}, {140, -190}, {140, 80}, {80, 140}};
    FlatModel m;
    m.Add(blade, p.main, Depth::Blade);
    m.Add(Tube(loop, {42}), p.trim, Depth::Hilt);
    m.Add(Oval({100, 170}, 16, 16, 8), p.trim, Depth::Detail);
    return m;
}

// ---------------------------------------------------------------- hand weapons for dual wield

FlatModel Kunai(TwoTone p) {
    FlatModel m;
    m.Add(Mirror({{0, 150}, {40, 150}, {110, 380}, {60, 640}, {0, 760}}), p.main, Depth::Blade);
    m.Add(Rect(-34, -250, 34, 170), p.trim, Depth::Hilt);
    // The ring spans 330 degrees and leaves a gap of 30 at the top, which the grip's lower end
    // covers.
    m.Add(Tube(Arc({0, -300}, 78, 105, 435, 14), {26}), p.main, Depth::Hilt);
    return m;
}

FlatModel Sai(TwoTone p) {
    FlatModel m;
    // One half outline holds a side prong and half the middle blade, so mirroring it gives all
    // three points in a single piece.
    m.Add(Mirror({{0, 40},
                  {40, 40},
                  {140, 50},
                  {190, 120},
                  {195, 300},
                  {150, 300},
                  {145, 130},
                  {110, 100},
                  {24, 100},
                  {24, 700},
                  {0, 790}}),
          p.main, Depth::Blade);
    m.Add(Rect(-32, -260, 32, 60), p.trim, Depth::Hilt);
    m.Add(Oval({0, -270}, 50, 44, 14), p.main, Depth::Hilt);
    return m;
}

FlatModel Tonfa(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({90, 200}, 76, 880, 36), p.main, Depth::Head);
    m.Add(Rect(-110, -26, 95, 26), p.main, Depth::Head);
    m.Add(RoundBox({-120, -30}, 76, 190, 30), p.trim, Depth::Hilt);
    return m;
}

FlatModel Kama(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, 20}, 60, 760, 26), p.trim, Depth::Hilt);
    // One width for each point, so the blade narrows from 46 at the handle to 10 at its tip.
    m.Add(Tube({{-20, 340}, {120, 390}, {250, 380}, {350, 320}, {410, 240}}, {46, 48, 40, 28, 10}), p.main,
          Depth::Blade);
    m.Add(RoundBox({0, 350}, 80, 60, 14), p.main, Depth::Hilt);
    return m;
}

FlatModel Cleaver(TwoTone p) {
    FlatModel m;
    m.Add(RoundBox({0, -140}, 70, 360, 28), p.trim, Depth::Hilt);
    m.Add(Poly{{-70, 40}, {250, 40}, {280, 90}, {280, 720}, {220, 760}, {-70, 760}}, p.main, Depth::Blade);
    m.Add(Oval({-10, 680}, 32, 32, 12), p.trim, Depth::Detail);
    m.Add(Rect(-70, 40, -20, 760), p.trim, Depth::Detail);
    return m;
}

FlatModel WarFan(TwoTone p) {
    FlatModel m;
    // Five leaves of 14 degrees each, centred on straight up; the colours alternate, so both outer
    // leaves get the main one.
    const float a0 = 55.0f, a1 = 125.0f;
    for (int k = 0; k < 5; ++k)
        m.Add(Sector({0, 0}, 60, 560, Lerp(a0, a1, k / 5.0f), Lerp(a0, a1, (k + 1) / 5.0f), 3), k % 2 ? p.trim : p.main,
              Depth::Blade);
    m.Add(RoundBox({0, -70}, 80, 260, 30), p.trim, Depth::Hilt);
    return m;
}

FlatModel Shuriken(TwoTone p) {
    FlatModel m;
    m.Add(Star({0, 0}, 300, 95, 4, 90), p.main, Depth::Blade);
    m.Add(Oval({0, 0}, 60, 60, 14), p.trim, Depth::Detail);
    return m;
}

}  // namespace BladeArt
