#include "content/ResultArt.h"

#include <cmath>
#include <vector>

#include "battle/screens/Roulette.h"
#include "content/PaintedArt.h"
#include "content/SceneKit.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace content {

namespace {
using engine::Canvas;
using engine::Color;
namespace Mathf = engine::Mathf;
using engine::Rect;
using engine::SpriteArt;
using engine::Vector2;
const Color kInk = SceneKit::kInk;
const Color kGold = Color::Hex(0xFFE14D);
const Color kWhite = Color::white();

// A big outlined word over a burst of soft light: the headline of a result.
std::shared_ptr<engine::Texture> Headline(const std::string& word, Color face, Color glow, int px) {
    const int w = 620, h = 260;
    return PaintAtSize(w, h, [=] {
        Canvas c(w, h);
        c.Clear();
        c.FillRadialGradient({w / 2.0f, h / 2.0f}, 200, glow.WithAlpha(0.55f), glow.WithAlpha(0));
        const Vector2 size = Canvas::MeasureText(word, px, 12);
        const Vector2 at{(w - size.x) / 2, (h - size.y) / 2};
        // A hard shadow under the outlined word, as a sticker.
        c.DrawText(word, px, {at.x + 6, at.y + 10}, kInk, kInk, 12);
        c.DrawText(word, px, at, face, kInk, 12);
        return c.ToTexture();
    });
}

// Points of a thick ring sector, angles in degrees counter-clockwise (the canvas's y is down).
std::vector<Vector2> Sector(Vector2 pivot, float inner, float outer, float fromDeg, float toDeg) {
    std::vector<Vector2> p;
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / n) * Mathf::Deg2Rad;
        p.push_back({pivot.x + std::cos(a) * outer, pivot.y - std::sin(a) * outer});
    }
    for (int i = n; i >= 0; --i) {
        const float a = (fromDeg + (toDeg - fromDeg) * static_cast<float>(i) / n) * Mathf::Deg2Rad;
        p.push_back({pivot.x + std::cos(a) * inner, pivot.y - std::sin(a) * inner});
    }
    return p;
}

// The half dial of the multiplier: four zones whose edges are the roulette's zone borders, each
// with its "x5" .. "x2", on a dark rim. The pivot is the middle of the bottom edge.
std::shared_ptr<engine::Texture> Dial() {
    const int r = ResultArt::kDialRadius, pad = 14;
    const int w = 2 * (r + pad), h = r + 2 * pad + 16;
    return PaintAtSize(w, h, [=] {
        Canvas c(w, h);
        c.Clear();
        const Vector2 pivot{w / 2.0f, static_cast<float>(r + pad)};
        c.FillPolygon(Sector(pivot, 0, r + 10.0f, -4, 184), kInk);
        const auto& b = Roulette::ZONE_BORDERS;
        struct Zone {
            float from, to;
            Color col;
            const char* label;
        };
        const Zone zones[] = {{-3, b[0], Color::Hex(0xF0505A), "x5"},
                              {b[0], b[1], Color::Hex(0xFF9F1C), "x4"},
                              {b[1], b[2], Color::Hex(0x35C463), "x3"},
                              {b[2], 183, Color::Hex(0x3B8CF0), "x2"}};
        for (const Zone& z : zones) {
            c.FillPolygon(Sector(pivot, 70, static_cast<float>(r), z.from, z.to), z.col);
            // A lighter inner band gives the dial some depth.
            c.FillPolygon(Sector(pivot, static_cast<float>(r) - 26, static_cast<float>(r), z.from, z.to), SpriteArt::Lighter(z.col, 0.25f));
            const float mid = (z.from + z.to) / 2 * Mathf::Deg2Rad;
            const float lr = r * 0.64f;
            const int px = 46;
            const Vector2 size = Canvas::MeasureText(z.label, px, 5);
            c.DrawText(z.label, px, {pivot.x + std::cos(mid) * lr - size.x / 2, pivot.y - std::sin(mid) * lr - size.y / 2}, kWhite,
                       kInk, 5);
        }
        // Thin dark lines between the zones.
        for (float edge : b) c.FillPolygon(Sector(pivot, 70, static_cast<float>(r), edge - 0.6f, edge + 0.6f), kInk);
        c.FillPolygon(Sector(pivot, 0, 70, -4, 184), Color::Hex(0x2B3550));
        return c.ToTexture();
    });
}

// The arrow, pointing along +x from its pivot at the left middle of the picture.
std::shared_ptr<engine::Texture> Arrow() {
    const int len = ResultArt::kDialRadius - 10, h = 64;
    Canvas c(len + 40, h);
    c.Clear();
    const float m = h / 2.0f;
    auto shape = [&](float g) {
        return std::vector<Vector2>{{20, m - 9 - g}, {len - 40.0f, m - 9 - g}, {len - 44.0f, m - 26 - g},
                                    {len + 8.0f + g, m},   {len - 44.0f, m + 26 + g}, {len - 40.0f, m + 9 + g},
                                    {20, m + 9 + g}};
    };
    c.FillPolygon(shape(6), kInk);
    c.FillPolygon(shape(0), kWhite);
    c.FillCircle({26, m}, 26, kInk);
    c.FillCircle({26, m}, 19, kGold);
    return c.ToTexture();
}

std::vector<Vector2> Star(Vector2 centre, float outer, float inner, int points) {
    std::vector<Vector2> p;
    for (int i = 0; i < 2 * points; ++i) {
        const float a = -Mathf::PI / 2 + static_cast<float>(i) * Mathf::PI / points;
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return p;
}

// The no-damage badge: a gold seal with a red ribbon word.
std::shared_ptr<engine::Texture> Badge() {
    const int w = 300, h = 200;
    return PaintAtSize(w, h, [=] {
        Canvas c(w, h);
        c.Clear();
        c.FillPolygon(Star({w / 2.0f, 86}, 86, 70, 16), kInk);
        c.FillPolygon(Star({w / 2.0f, 86}, 78, 63, 16), kGold);
        c.FillCircle({w / 2.0f, 86}, 54, Color::Hex(0xFFC72C));
        c.FillPolygon(Star({w / 2.0f, 84}, 34, 15, 5), kWhite);
        c.FillRoundedRect({14, 122, w - 28.0f, 66}, 18, kInk);
        c.FillRoundedRect({20, 128, w - 40.0f, 54}, 14, Color::Hex(0xF0505A));
        const std::string word = "NO DAMAGE!";
        const Vector2 size = Canvas::MeasureText(word, 38, 4);
        c.DrawText(word, 38, {(w - size.x) / 2, 155 - size.y / 2}, kWhite, kInk, 4);
        return c.ToTexture();
    });
}

// A slot of the five-level strip: a light disc with an ink rim.
std::shared_ptr<engine::Texture> Slot(Color fill) { return SpriteArt::Circle(96, fill, kInk, 6); }

// A cleared slot: a green disc with a white tick.
std::shared_ptr<engine::Texture> Cleared() {
    Canvas c(96, 96);
    c.Clear();
    c.FillCircle({48, 48}, 47, kInk);
    c.FillCircle({48, 48}, 41, Color::Hex(0x35C463));
    c.FillPolygon({{26, 50}, {36, 40}, {44, 50}, {66, 26}, {76, 36}, {44, 68}}, kWhite);
    return c.ToTexture();
}

// The boss level at the strip's end: a crown.
std::shared_ptr<engine::Texture> Crown() {
    Canvas c(96, 80);
    c.Clear();
    const std::vector<Vector2> crown{{8, 72}, {4, 16}, {28, 40}, {48, 6}, {68, 40}, {92, 16}, {88, 72}};
    c.FillPolygon(crown, kInk);
    const std::vector<Vector2> inner{{15, 65}, {12, 30}, {29, 48}, {48, 18}, {67, 48}, {84, 30}, {81, 65}};
    c.FillPolygon(inner, kGold);
    c.FillCircle({48, 50}, 7, Color::Hex(0xF0505A));
    return c.ToTexture();
}

// The several-enemies level at the strip's end: three heads.
std::shared_ptr<engine::Texture> Crowd() {
    Canvas c(110, 80);
    c.Clear();
    const Color cols[3] = {Color::Hex(0xF0505A), Color::Hex(0x8B5CF6), Color::Hex(0xFF9F1C)};
    const float xs[3] = {26, 84, 55};
    for (int i = 0; i < 3; ++i) {
        const float y = i == 2 ? 28.0f : 36.0f;
        c.FillCircle({xs[i], y}, 22, kInk);
        c.FillCircle({xs[i], y}, 17, cols[i]);
        c.FillRoundedRect({xs[i] - 24, y + 16, 48, 30}, 14, kInk);
        c.FillRoundedRect({xs[i] - 19, y + 21, 38, 22}, 10, cols[i]);
    }
    return c.ToTexture();
}

std::shared_ptr<engine::Texture> Coin() {
    Canvas c(72, 72);
    c.Clear();
    c.FillCircle({36, 36}, 35, kInk);
    c.FillCircle({36, 36}, 30, Color::Hex(0xF5B400));
    c.FillCircle({36, 33}, 24, kGold);
    c.FillRoundedRect({30, 18, 12, 30}, 5, Color::Hex(0xF5B400));
    return c.ToTexture();
}

// A white play sign in a dark disc, for the video buttons.
std::shared_ptr<engine::Texture> Video() {
    Canvas c(64, 64);
    c.Clear();
    c.FillRoundedRect({2, 8, 60, 48}, 12, kWhite);
    c.FillPolygon({{24, 20}, {44, 32}, {24, 44}}, Color::Hex(0x35C463));
    return c.ToTexture();
}

// A sword over a glow: the offer screens' weapon picture.
// The glow behind an offer's weapons.
std::shared_ptr<engine::Texture> OfferGlow(Color glow) {
    const int s = 300;
    Canvas c(s, s);
    c.Clear();
    c.FillRadialGradient({s / 2.0f, s / 2.0f}, s / 2.0f, glow.WithAlpha(0.9f), glow.WithAlpha(0));
    c.FillPolygon(Star({s / 2.0f, s / 2.0f}, 120, 70, 12), kWhite.WithAlpha(0.35f));
    return c.ToTexture();
}

// A full-screen shade: dark at the top, clear over the middle, darker at the bottom.
std::shared_ptr<engine::Texture> Shade() {
    Canvas c(8, 64);
    c.Clear();
    const Color dark(0.05f, 0.07f, 0.13f, 0.62f);
    c.FillVerticalGradient({0, 0, 8, 22}, dark, dark.WithAlpha(0));
    c.FillVerticalGradient({0, 36, 8, 28}, dark.WithAlpha(0), dark.WithAlpha(0.75f));
    return c.ToTexture();
}

// A confetti piece: a small strip, bright on one side, darker on the other.
std::shared_ptr<engine::Texture> Confetti(Color col) {
    Canvas c(24, 24);
    c.Clear();
    c.FillRect({2, 6, 20, 12}, col);
    c.FillRect({2, 12, 20, 6}, SpriteArt::Darker(col, 0.2f));
    return c.ToTexture();
}

}  // namespace

std::shared_ptr<engine::SpriteCollection> ResultArt::Sprites() {
    if (auto c = engine::SpriteCollection::Find(kCollection)) return c;
    auto c = engine::SpriteCollection::Create(kCollection);
    engine::SpriteCollection* s = c.get();
    SpriteArt::Register("Win", Headline("WIN!", kGold, Color::Hex(0xFFF3B0), 170), s);
    SpriteArt::Register("Clear", Headline("CLEAR!", Color::Hex(0x7CE0FF), Color::Hex(0xCFF4FF), 150), s);
    SpriteArt::Register("Lose", Headline("LOSE", Color::Hex(0xB8C2D6), Color::Hex(0x3A4257), 170), s);
    SpriteArt::Register("roulette_dial", Dial(), s);
    SpriteArt::Register("roulette_arrow", Arrow(), s);
    SpriteArt::Register("perfect_badge", Badge(), s);
    SpriteArt::Register("strip_slot", Slot(kWhite), s);
    SpriteArt::Register("strip_cleared", Cleared(), s);
    SpriteArt::Register("strip_boss", Crown(), s);
    SpriteArt::Register("strip_multi", Crowd(), s);
    SpriteArt::Register("strip_bonus", SpriteArt::Circle(30, kGold, kInk, 4), s);
    SpriteArt::Register("strip_bar", SpriteArt::Panel(64, 24, 10, kInk), s);
    SpriteArt::Register("result_coin", Coin(), s);
    SpriteArt::Register("result_video", Video(), s);
    SpriteArt::Register("result_pill", SpriteArt::Panel(96, 96, 44, Color(0, 0, 0, 0.45f)), s);
    SpriteArt::Register("result_panel", SpriteArt::Panel(120, 120, 40, Color::Hex(0xFFFBF2), kInk, 6), s);
    SpriteArt::Register("result_cover", SpriteArt::Panel(96, 96, 30, Color(0.10f, 0.12f, 0.18f, 0.6f)), s);
    SpriteArt::Register("result_shade", Shade(), s);
    SpriteArt::Register("result_dim", SpriteArt::Panel(8, 8, 0, Color(0.06f, 0.08f, 0.14f, 0.62f)), s);
    SpriteArt::Register("weapon_glow", OfferGlow(Color::Hex(0xFFC72C)), s);
    SpriteArt::Register("weapons_glow", OfferGlow(Color::Hex(0x7CE0FF)), s);
    const Color confetti[kConfettiKinds] = {Color::Hex(0xF0505A), Color::Hex(0xFFE14D), Color::Hex(0x35C463),
                                            Color::Hex(0x3B8CF0), Color::Hex(0xB667F1)};
    for (int i = 0; i < kConfettiKinds; ++i) SpriteArt::Register(ConfettiName(i), Confetti(confetti[i]), s);
    return c;
}

}  // namespace content
