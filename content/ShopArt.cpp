/*
 * Paints the shop's pictures into textures with canvas calls and files them in two sprite
 * collections that are looked up by name. Each icon is a function that draws one shape in a given
 * colour, grown by a given number of texels; Icon runs it twice to get a rimmed picture. Sprites
 * and Backdrops look for their collection first and paint only when it is not there, so later
 * calls return the same one.
 */
#include "content/ShopArt.h"

#include <cmath>
#include <functional>

#include "engine/render/Canvas.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace content {

namespace {
using namespace engine;

const Color kInk = Color::Hex(0x1B2436);
const Color kWhite = Color::white();
const Color kGold = Color::Hex(0xFFE14D);

void Register(SpriteCollection* into, const std::string& name, std::shared_ptr<Texture> t) {
    SpriteArt::Register(name, std::move(t), into);
}

// A dark rim under a white face, as the hub's icons are drawn.
std::shared_ptr<Texture> Icon(int w, int h, const std::function<void(Canvas&, Color, float)>& shape, Color face = kWhite) {
    // The order matters: the shape goes down first in ink, grown by 4 texels, and the face at its
    // true size then covers the middle and leaves the rim. A shape function must therefore grow
    // outwards by g on its edges and keep its inner details for the pass where g is 0.
    Canvas c(w, h);
    shape(c, kInk, 4);
    shape(c, face, 0);
    return c.ToTexture();
}

void Lock(Canvas& c, Color col, float g) {
    // Shackle: a thick arch over the body.
    std::vector<Vector2> arch;
    const Vector2 ctr{32, 30};
    // Growing the arch moves both edges: the band is 17 - 9 = 8 texels thick at g = 0, and 21 - 5
    // = 16 at g = 4, which puts 4 texels of rim on either side.
    const float outer = 17 + g, inner = 9 - g;
    for (int i = 0; i <= 16; ++i) {
        // Canvas y runs downwards, so the angles from PI to 2 PI pass over the top of the arch,
        // from left to right.
        const float a = Mathf::PI + Mathf::PI * static_cast<float>(i) / 16.0f;
        arch.push_back({ctr.x + std::cos(a) * outer, ctr.y + std::sin(a) * outer});
    }
    // The legs run down to y = 36, past the body's top edge at 30, so the body painted next hides
    // their ends.
    arch.push_back({ctr.x + outer, 36});
    arch.push_back({ctr.x + inner, 36});
    for (int i = 16; i >= 0; --i) {
        const float a = Mathf::PI + Mathf::PI * static_cast<float>(i) / 16.0f;
        arch.push_back({ctr.x + std::cos(a) * inner, ctr.y + std::sin(a) * inner});
    }
    arch.push_back({ctr.x - inner, 36});
    arch.push_back({ctr.x - outer, 36});
    c.FillPolygon(arch, col);
    c.FillRoundedRect({10 - g, 30 - g, 44 + 2 * g, 30 + 2 * g}, 7 + g, col);
    // The keyhole is ink on the face; in the rim pass it would be ink on ink.
    if (g == 0) c.FillRoundedRect({29, 38, 6, 14}, 3, kInk);
}

void Question(Canvas& c, Color col, float g) {
    std::vector<Vector2> hook;
    const Vector2 ctr{32, 24};
    const float outer = 17 + g, inner = 7 - g;
    for (int i = 0; i <= 18; ++i) {
        // The hook starts just below the left end, at 171 degrees, and sweeps 261 degrees over the
        // top to the lower right, where the stem takes over. The inner edge then follows the same
        // angles back.
        const float a = Mathf::PI * 0.95f + Mathf::PI * 1.45f * static_cast<float>(i) / 18.0f;
        hook.push_back({ctr.x + std::cos(a) * outer, ctr.y + std::sin(a) * outer});
    }
    hook.push_back({37 + g, 48});
    hook.push_back({27 - g, 48});
    hook.push_back({27 - g, 36});
    for (int i = 18; i >= 0; --i) {
        const float a = Mathf::PI * 0.95f + Mathf::PI * 1.45f * static_cast<float>(i) / 18.0f;
        hook.push_back({ctr.x + std::cos(a) * inner, ctr.y + std::sin(a) * inner});
    }
    c.FillPolygon(hook, col);
    // The grown dot reaches down to 58 + 9 = 67, which is why this icon needs a canvas 68 texels
    // high and not 64.
    c.FillCircle({32, 58}, 5 + g, col);
}

void Chevron(Canvas& c, Color col, float g) {
    // Points left; the right arrow is the same picture turned round.
    c.FillPolygon({{40 + g, 8 - g}, {52 + g, 18}, {30 + g, 36}, {52 + g, 54}, {40 + g, 64 + g}, {10 - g, 36}}, col);
}

void Calendar(Canvas& c, Color col, float g) {
    c.FillRoundedRect({10 - g, 14 - g, 44 + 2 * g, 40 + 2 * g}, 6 + g, col);
    // The red header, the two binder rings and the gold star belong to the face pass only, as they
    // have colours of their own.
    if (g == 0) {
        c.FillRect({10, 14, 44, 10}, Color::Hex(0xF0505A));
        c.FillRoundedRect({18, 8, 6, 12}, 3, kInk);
        c.FillRoundedRect({40, 8, 6, 12}, 3, kInk);
        c.FillPolygon({{32, 28}, {35.5f, 35}, {43, 36}, {37.5f, 41}, {39, 48}, {32, 44.5f}, {25, 48}, {26.5f, 41}, {21, 36}, {28.5f, 35}},
                      kGold);
    }
}

void Play(Canvas& c, Color col, float g) {
    c.FillRoundedRect({8 - g, 16 - g, 48 + 2 * g, 34 + 2 * g}, 9 + g, col);
    if (g == 0) c.FillPolygon({{27, 24}, {27, 42}, {42, 33}}, kInk);
}

std::shared_ptr<Texture> Backdrop() {
    // Painted small and drawn large: a violet-to-blue sky with soft rays behind the turntable.
    Canvas c(125, 222);
    c.FillVerticalGradient({0, 0, 125, 222}, Color::Hex(0x5B3FD0), Color::Hex(0x2C8DEB));
    for (int i = 0; i < 9; ++i) {
        // Each ray is 20 degrees wide and they start 40 degrees apart, so rays and gaps are equal.
        // The length of 260 carries them past the farthest canvas corner, about 181 away, and
        // their ends never show.
        const float a0 = static_cast<float>(i) * 2 * Mathf::PI / 9, a1 = a0 + Mathf::PI / 9;
        const Vector2 o{62.5f, 52};
        c.FillPolygon({o, o + Vector2{std::cos(a0), std::sin(a0)} * 260, o + Vector2{std::cos(a1), std::sin(a1)} * 260},
                      Color(1, 1, 1, 0.06f));
    }
    c.FillRadialGradient({62.5f, 52}, 60, Color(1, 1, 1, 0.28f), Color(1, 1, 1, 0));
    return c.ToTexture();
}

std::shared_ptr<Texture> Podium() {
    Canvas c(240, 80);
    c.FillRadialGradient({120, 40}, 120, Color(0, 0, 0, 0.0f), Color(0, 0, 0, 0.0f));
    std::vector<Vector2> top, side;
    for (int i = 0; i <= 40; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / 40.0f;
        top.push_back({120 + std::cos(a) * 112, 30 + std::sin(a) * 24});
        side.push_back({120 + std::cos(a) * 112, 46 + std::sin(a) * 26});
    }
    // The side is painted first and the top over it. The top ends at y = 30 + 24 = 54 and the side
    // at 46 + 26 = 72, so 18 texels of the darker side stay visible at the front.
    c.FillPolygon(side, Color::Hex(0x2B2F7A));
    c.FillPolygon(top, Color::Hex(0x8F84F4));
    std::vector<Vector2> inner;
    for (int i = 0; i <= 40; ++i) {
        const float a = 2 * Mathf::PI * static_cast<float>(i) / 40.0f;
        inner.push_back({120 + std::cos(a) * 90, 30 + std::sin(a) * 17});
    }
    c.FillPolygon(inner, Color::Hex(0xB3AAFF));
    return c.ToTexture();
}

}  // namespace

std::shared_ptr<SpriteCollection> ShopArt::Sprites() {
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    auto c = SpriteCollection::Create(kCollection);
    // A plain pointer is enough here, because the shared one in c keeps the collection alive until
    // the return.
    SpriteCollection* s = c.get();
    Register(s, "shop_podium", Podium());
    Register(s, "shop_card", SpriteArt::RoundedButton(96, 96, 22, kWhite, 10, Color::Hex(0xB8C2D6)));
    Register(s, "shop_card_lock", SpriteArt::Panel(96, 96, 22, Color(0.11f, 0.14f, 0.21f, 0.62f)));
    // The card backs are see-through panels with a solid border, so the card's item still shows
    // behind them.
    Register(s, "shop_card_video", SpriteArt::Panel(96, 96, 22, Color::Hex(0x8B5CF6, 0.30f), Color::Hex(0x8B5CF6), 6));
    Register(s, "shop_card_daily", SpriteArt::Panel(96, 96, 22, Color::Hex(0xFFB020, 0.26f), Color::Hex(0xFF9F1C), 6));
    Register(s, "shop_ring", SpriteArt::Panel(96, 96, 26, Color::clear(), kGold, 9));
    Register(s, "shop_label", SpriteArt::Panel(64, 40, 18, kInk));
    Register(s, "shop_label_video", SpriteArt::Panel(64, 40, 18, Color::Hex(0x8B5CF6)));
    Register(s, "shop_label_daily", SpriteArt::Panel(64, 40, 18, Color::Hex(0xFF9F1C)));
    Register(s, "shop_tab", SpriteArt::RoundedButton(80, 96, 20, Color::Hex(0xFFFFFF), 8, Color::Hex(0xB8C2D6)));
    Register(s, "shop_tab_off", SpriteArt::RoundedButton(80, 96, 20, Color::Hex(0x7C8FC4), 8, Color::Hex(0x56679A)));
    Register(s, "shop_shelf", SpriteArt::Panel(96, 96, 34, Color(1, 1, 1, 0.16f)));
    Register(s, "shop_lock", Icon(64, 64, Lock));
    Register(s, "shop_question", Icon(64, 68, Question));
    Register(s, "shop_arrow", Icon(64, 72, Chevron));
    Register(s, "shop_daily", Icon(64, 64, Calendar));
    Register(s, "shop_play", Icon(64, 64, Play));
    return c;
}

std::shared_ptr<SpriteCollection> ShopArt::Backdrops() {
    if (auto c = SpriteCollection::Find(kBackdrops)) return c;
    // The backdrop has a collection of its own because unitsPerTexel is set for a whole
    // collection, and the small icons must not be enlarged with it.
    auto c = SpriteCollection::Create(kBackdrops);
    // The shop scales its backdrop to 0.445, as the hub does: 125 x 222 texels at 13.5 units
    // each then cover the 750 x 1334 screen.
    c->unitsPerTexel = 13.5f;
    c->Add("shop_back", Backdrop());
    return c;
}

}  // namespace content
