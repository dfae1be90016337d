/*
 * Paints the battle's interface pictures in code and files them under names in one shared sprite
 * collection. Sprites is the entry point: it returns the collection if it already exists and
 * otherwise paints the banners, flags, buttons and plates in one go. The painters work in canvas
 * pixels with y growing downwards and stack shapes from back to front, so the order of their fill
 * calls decides what stays visible.
 */
#include "content/BattleArt.h"

#include <cmath>
#include <vector>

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
using engine::Rect;
using engine::Vector2;
const Color kInk = SceneKit::kInk;

// A slanted ribbon with a bold outlined word: the banner of a fight.
std::shared_ptr<engine::Texture> Banner(const std::string& word, Color face, Color edge) {
    // Paints the ribbon, then the streak, then the word. The lambda copies its captures, so it
    // does not depend on the caller's arguments.
    const int w = 640, h = 230;
    return PaintAtSize(w, h, [=] {
        Canvas c(w, h);
        c.Clear();
        auto ribbon = [&](float inset, Color col) {
            c.FillPolygon({{30 + inset, 40 + inset}, {w - 10 - inset, 20 + inset}, {w - 30 - inset, h - 40 - inset},
                           {10 + inset, h - 20 - inset}},
                          col);
        };
        // The same shape is painted three times, each 8 pixels further in, which leaves an ink
        // outline and a coloured edge around the face. The largest has to come first or it would
        // cover the others.
        ribbon(0, kInk);
        ribbon(8, edge);
        ribbon(16, face);
        // A light streak across the top of the ribbon.
        c.FillPolygon({{50, 52}, {w - 40, 34}, {w - 42, 60}, {48, 78}}, engine::SpriteArt::Lighter(face, 0.35f));
        // Long words get smaller letters to stay on the ribbon: "FIGHT!" has 6 characters and gets
        // 118, "BOSS FIGHT!" has 11 and gets 86.
        const int px = word.size() > 7 ? 86 : 118;
        // Measured with the same size and outline of 8 as the drawing below; if they differ, the
        // word is no longer centred.
        const Vector2 size = Canvas::MeasureText(word, px, 8);
        c.DrawText(word, px, {(w - size.x) / 2, (h - size.y) / 2 - 4}, Color::white(), kInk, 8);
        return c.ToTexture();
    });
}

// Twenty flags of simple stripes, crosses and discs, each its own.
struct FlagSpec {
    int pattern;  // 0 vertical thirds, 1 horizontal thirds, 2 disc, 3 cross, 4 two bands, 5 diagonal, 6 star
    Color a, b, c;
};
// The position in this table becomes the number in the sprite's name, so reordering rows changes
// which flag a number shows. Patterns 2, 3, 4 and 6 read only a and b; their third colour has no
// effect. The table needs at least kFlagCount rows.
const FlagSpec kFlags[] = {
    {0, Color::Hex(0x1F4FBF), Color::white(), Color::Hex(0xD8262C)},     {1, Color::Hex(0x111111), Color::Hex(0xDD0000), Color::Hex(0xFFCE00)},
    {2, Color::white(), Color::Hex(0xBC002D), Color::white()},           {0, Color::Hex(0x009246), Color::white(), Color::Hex(0xCE2B37)},
    {3, Color::Hex(0xD8262C), Color::white(), Color::white()},           {1, Color::white(), Color::Hex(0x0039A6), Color::Hex(0xD52B1E)},
    {4, Color::Hex(0x0057B7), Color::Hex(0xFFD700), Color::white()},     {3, Color::Hex(0x006AA7), Color::Hex(0xFECC00), Color::white()},
    {0, Color::Hex(0x169B62), Color::white(), Color::Hex(0xFF883E)},     {2, Color::Hex(0x006A4E), Color::Hex(0xF42A41), Color::white()},
    {1, Color::Hex(0xAE1C28), Color::white(), Color::Hex(0x21468B)},     {6, Color::Hex(0xDA251D), Color::Hex(0xFFFF00), Color::white()},
    {5, Color::Hex(0x009C3B), Color::Hex(0xFFDF00), Color::Hex(0x002776)}, {0, Color::Hex(0x002395), Color::Hex(0xFFCC00), Color::Hex(0xED2939)},
    {4, Color::white(), Color::Hex(0xDC143C), Color::white()},           {1, Color::Hex(0xFF9933), Color::white(), Color::Hex(0x138808)},
    {3, Color::Hex(0xC8102E), Color::white(), Color::white()},           {6, Color::Hex(0x0032A0), Color::white(), Color::white()},
    {2, Color::Hex(0x00247D), Color::Hex(0xFFCC00), Color::white()},     {5, Color::Hex(0x000000), Color::Hex(0xFFCE00), Color::Hex(0xDD0000)},
};

// Returns the ten corners of a five-pointed star, outer and inner in turn, 36 degrees apart.
// Starting at -90 degrees puts the first point straight up: with outer 16 it lies 16 above the
// centre.
std::vector<Vector2> Star(Vector2 centre, float outer, float inner) {
    std::vector<Vector2> p;
    for (int i = 0; i < 10; ++i) {
        const float a = -engine::Mathf::PI / 2 + static_cast<float>(i) * engine::Mathf::PI / 5;
        const float r = i % 2 == 0 ? outer : inner;
        p.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return p;
}

std::shared_ptr<engine::Texture> Flag(const FlagSpec& f) {
    const int w = 120, h = 80, border = 4;
    Canvas c(w, h);
    c.FillRoundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 8, kInk);
    // The area inside the ink border: 120 x 80 with a border of 4 leaves 112 x 72 starting at (4,
    // 4).
    const Rect in{static_cast<float>(border), static_cast<float>(border), static_cast<float>(w - 2 * border),
                  static_cast<float>(h - 2 * border)};
    switch (f.pattern) {
        case 0:
            // Each stripe is a pixel wider than its third (about 38.3 instead of 37.3), so
            // rounding leaves no gap; the next stripe paints over the surplus.
            for (int i = 0; i < 3; ++i)
                c.FillRect({in.x + in.width * static_cast<float>(i) / 3, in.y, in.width / 3 + 1, in.height}, i == 0 ? f.a : i == 1 ? f.b : f.c);
            break;
        case 1:
            for (int i = 0; i < 3; ++i)
                c.FillRect({in.x, in.y + in.height * static_cast<float>(i) / 3, in.width, in.height / 3 + 1}, i == 0 ? f.a : i == 1 ? f.b : f.c);
            break;
        case 2:
            c.FillRect(in, f.a);
            c.FillCircle({w / 2.0f, h / 2.0f}, 20, f.b);
            break;
        case 3:
            c.FillRect(in, f.a);
            // The upright bar stands left of the middle, at 0.32 of the width, while the crossbar
            // is centred on the height.
            c.FillRect({in.x + in.width * 0.32f, in.y, 14, in.height}, f.b);
            c.FillRect({in.x, h / 2.0f - 7, in.width, 14}, f.b);
            break;
        case 4:
            // The upper band is a pixel too tall on purpose; the lower one, painted second, covers
            // the overlap and no seam shows.
            c.FillRect({in.x, in.y, in.width, in.height / 2 + 1}, f.a);
            c.FillRect({in.x, in.y + in.height / 2, in.width, in.height / 2}, f.b);
            break;
        case 5:
            c.FillRect(in, f.a);
            c.FillPolygon({{in.x, in.y + in.height}, {in.x + in.width, in.y}, {in.x + in.width, in.y + 22}, {in.x + 22, in.y + in.height}}, f.b);
            c.FillCircle({in.x + 18, in.y + 16}, 8, f.c);
            break;
        // Takes pattern 6 and any number without a case of its own.
        default:
            c.FillRect(in, f.a);
            c.FillPolygon(Star({in.x + 26, in.y + 24}, 16, 7), f.b);
            break;
    }
    return c.ToTexture();
}

// A round button with its icon, an ink ring and a darker lower edge.
std::shared_ptr<engine::Texture> RoundButton(BattleArt::Icon icon) {
    using I = BattleArt::Icon;
    // A starting colour, so an icon value without a case below still gets a painted face.
    Color face = Color::Hex(0xFF5A5F);
    switch (icon) {
        case I::Attack: face = Color::Hex(0xFF5A5F); break;
        case I::Spin: face = Color::Hex(0xFF9F1C); break;
        case I::JumpAttack: face = Color::Hex(0xB15CFF); break;
        case I::Jump: face = Color::Hex(0x2EC4B6); break;
        case I::Guard: face = Color::Hex(0x3A86FF); break;
        case I::Throw: face = Color::Hex(0x8AC926); break;
        case I::Special: face = Color::Hex(0xFFD23F); break;
    }
    const int d = BattleArt::kButtonDiameter;
    const float r = d / 2.0f;
    // The extra 8 pixels make room for the lower rim. The ink circle ends at 2r + 8, the dark one
    // at 2r + 2 and the face at 2r - 8, which leaves 10 pixels of dark edge and 6 of ink at the
    // bottom.
    Canvas c(d, d + 8);
    c.FillCircle({r, r + 8}, r, kInk);
    c.FillCircle({r, r + 4}, r - 2, engine::SpriteArt::Darker(face, 0.35f));
    c.FillCircle({r, r}, r - 8, face);
    // The radius r - 52 stays positive only while kButtonDiameter is above 104.
    c.FillCircle({r - 18, r - 24}, r - 52, engine::SpriteArt::Lighter(face, 0.25f));
    const Color w = Color::white();
    // Takes points relative to the button's centre and moves them onto the canvas. They are fixed
    // pixels, so the icons do not grow with the diameter. Each call paints its ink shadow before
    // the white shape, so a later piece's shadow can fall on an earlier piece.
    auto poly = [&](std::vector<Vector2> pts) {
        for (auto& p : pts) p = {p.x + r, p.y + r};
        std::vector<Vector2> shadow = pts;
        for (auto& p : shadow) p = {p.x + 3, p.y + 4};
        c.FillPolygon(shadow, kInk);
        c.FillPolygon(pts, w);
    };
    switch (icon) {
        case I::Attack:  // a blade pointing up right
            poly({{-36, 30}, {24, -30}, {38, -38}, {30, -24}, {-30, 36}});
            poly({{-40, 16}, {-16, 40}, {-22, 46}, {-46, 22}});
            break;
        case I::Spin:  // a ring with an arrow head
            // Fourteen pieces of 0.3 radians, set 0.38 apart, leave thin gaps between them. The
            // last ends at 13 * 0.38 + 0.3 = 5.24, about 300 degrees, so the ring stays open.
            for (int i = 0; i < 14; ++i) {
                const float a0 = static_cast<float>(i) * 0.38f, a1 = a0 + 0.3f;
                poly({{std::cos(a0) * 40, std::sin(a0) * 40}, {std::cos(a1) * 40, std::sin(a1) * 40},
                      {std::cos(a1) * 28, std::sin(a1) * 28}, {std::cos(a0) * 28, std::sin(a0) * 28}});
            }
            poly({{30, -10}, {52, 10}, {20, 14}});
            break;
        case I::JumpAttack:
            poly({{-10, -44}, {16, -14}, {4, -14}, {4, 10}, {-24, 10}, {-24, -14}, {-36, -14}});
            poly({{-30, 42}, {30, 14}, {40, 16}, {34, 24}, {-26, 48}});
            break;
        case I::Jump:
            poly({{0, -44}, {34, -6}, {12, -6}, {12, 38}, {-12, 38}, {-12, -6}, {-34, -6}});
            break;
        case I::Guard:
            poly({{0, -42}, {36, -30}, {32, 10}, {0, 44}, {-32, 10}, {-36, -30}});
            break;
        case I::Throw:
            poly({{-40, 10}, {10, -6}, {8, -22}, {44, -2}, {14, 20}, {12, 6}, {-38, 22}});
            break;
        case I::Special:
            poly(Star({0, 0}, 44, 19));
            break;
    }
    return c.ToTexture();
}

std::shared_ptr<engine::Texture> NamePlate() {
    // The alpha of 0.78 lets the fight show faintly through the plate.
    return engine::SpriteArt::Panel(260, 64, 30, Color(0.106f, 0.141f, 0.212f, 0.78f), Color::white(), 3);
}

}  // namespace

// The name carries the enum's number, so inserting an icon in the middle renames the ones after
// it. Sprites registers the buttons through this same function, which keeps both sides in step.
std::string BattleArt::ButtonName(Icon icon) { return "battle_button_" + std::to_string(static_cast<int>(icon)); }

std::shared_ptr<engine::SpriteCollection> BattleArt::Sprites() {
    // Only a call that finds no collection paints; later calls get the same one back for as long
    // as it can be found.
    if (auto c = engine::SpriteCollection::Find(kCollection)) return c;
    auto c = engine::SpriteCollection::Create(kCollection);
    c->Add("Fight", Banner("FIGHT!", Color::Hex(0xFFC72C), Color::Hex(0xE08E0B)));
    c->Add("Fight_Bonus", Banner("GROUP FIGHT!", Color::Hex(0x4CC9F0), Color::Hex(0x277DA1)));
    c->Add("Fight_Boss", Banner("BOSS FIGHT!", Color::Hex(0xF94144), Color::Hex(0xA4161A)));
    for (int i = 0; i < kFlagCount; ++i) c->Add("NationalFlag_" + std::to_string(i), Flag(kFlags[i]));
    // The icons are listed by hand, so a new one has no sprite until it is added here.
    for (Icon icon : {Icon::Attack, Icon::Spin, Icon::JumpAttack, Icon::Jump, Icon::Guard, Icon::Throw, Icon::Special})
        c->Add(ButtonName(icon), RoundButton(icon));
    c->Add("name_plate", NamePlate());
    c->Add("battle_white", engine::SpriteArt::Panel(8, 8, 0, Color::white()));
    return c;
}

}  // namespace content
