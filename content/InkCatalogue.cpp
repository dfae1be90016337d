// The inks: one row per ink, the sprites of the eight kinds (a paint drop in each look), the
// rainbow and neon materials and the neon line-end template.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "battle/NeonTrailEnd.h"
#include "content/Catalogues.h"
#include "content/FlatParts.h"
#include "content/PaintedArt.h"
#include "content/ShapeKit.h"
#include "drawing/InkListManager.h"
#include "drawing/InkObj.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

using engine::Color;
using engine::Texture;
using Kind = InkListManager::Type;

namespace content {
namespace {

constexpr const char* kInkSprites = "InkSprites";
constexpr int kSpriteSize = 128;

// Fields are filled by position in the rows below. Leaving out the last two gives false for both,
// so a row that sets only daily has to write video first, as in "14, false, true".
struct InkRow {
    Color color;
    Kind kind;
    int price;
    int buyLevel;
    bool video = false, daily = false;
};

// Inks 0 and 1 are every player's from the start.
const std::vector<InkRow>& InkRows() {
    // A row's position is the ink's number, because FillInkList copies the rows in this order. A
    // row put in the middle shifts the number of each ink after it; one added at the end leaves
    // them alone.
    static const std::vector<InkRow> rows = {
        {Color::Hex(0x26262E), Kind::NORMAL, 0, 0},
        {Color::Hex(0xE8453C), Kind::NORMAL, 0, 0},
        {Color::Hex(0x3B82F0), Kind::NORMAL, 500, 2},
        {Color::Hex(0x4CC35A), Kind::NORMAL, 500, 4},
        {Color::Hex(0xFF8C2B), Kind::NORMAL, 1000, 6},
        {Color::Hex(0x9258E0), Kind::NORMAL, 1000, 8, true},
        {Color::Hex(0xFF7FB8), Kind::NORMAL, 1500, 10},
        {Color::Hex(0x22C3B4), Kind::NORMAL, 1500, 12},
        {Color::Hex(0xFFD43B), Kind::NORMAL, 2000, 14, false, true},
        {Color::Hex(0xC77D3A), Kind::BRONZE, 3000, 10},
        {Color::Hex(0xC9D1DB), Kind::SILVER, 4000, 15},
        {Color::Hex(0xF5B82E), Kind::GOLD, 5000, 20},
        {Color::white(), Kind::RAINBOW, 8000, 25},
        {Color::Hex(0x39E5FF), Kind::NEON_0, 6000, 30},
        {Color::Hex(0xFF3FD8), Kind::NEON_1, 6000, 35, false, true},
        {Color::Hex(0x9DFF3A), Kind::NEON_2, 6000, 40, true},
    };
    return rows;
}

// Signed distance in texels to the outline of a paint drop (a round body with a point on top,
// y down as in the texture); negative inside.
float DropDistance(float x, float y) {
    const float n = static_cast<float>(kSpriteSize);
    const float cx = n * 0.5f, cy = n * 0.62f, r = n * 0.3f, tipY = n * 0.1f;
    const float dx = x - cx, dy = y - cy;
    float d = std::sqrt(dx * dx + dy * dy) - r;
    if (y < cy && y >= tipY) {
        const float t = (cy - y) / (cy - tipY);
        d = std::min(d, std::fabs(dx) - r * (1.0f - t) * 0.92f);
    }
    return d;
}

using Painter = Color (*)(float u, float v, Color tint);

std::shared_ptr<Texture> PaintDrop(const std::string& name, Color tint, Painter paint, bool neon) {
    auto tex = std::make_shared<Texture>(kSpriteSize, kSpriteSize);
    tex->set_name(name);
    for (int y = 0; y < kSpriteSize; ++y)
        for (int x = 0; x < kSpriteSize; ++x) {
            // Sampled at the texel's centre, so the drop comes out even on both sides of x 64.
            const float fx = x + 0.5f, fy = y + 0.5f, u = fx / kSpriteSize, v = fy / kSpriteSize;
            const float d = DropDistance(fx, fy);
            Color c;
            float a;
            if (neon) {
                // A dark core, a bright tube of light and a soft halo.
                if (d < -9.0f) c = Color::Hex(0x14141E), a = 1.0f;
                else if (d < 0.5f) c = Color::Lerp(tint, Color::white(), 0.35f), a = 1.0f;
                else c = tint, a = 0.55f * engine::Mathf::Clamp01(1.0f - d / 14.0f);
            } else {
                c = paint(u, v, tint);
                // A soft edge one texel wide: alpha is 1 at d = -0.5, 0.5 on the outline and 0 at
                // d = 0.5.
                a = engine::Mathf::Clamp01(0.5f - d);
                // A highlight on the upper left of the body.
                const float hx = u - 0.38f, hy = v - 0.52f;
                // A spot about 8 texels in radius. It changes the colour and leaves alpha alone,
                // so it cannot spill past the outline.
                if (hx * hx + hy * hy < 0.004f) c = Color::Lerp(c, Color::white(), 0.7f);
            }
            // Rows are stepped by the texture's pitch in bytes, not by width times 4.
            uint8_t* p = tex->pixels() + y * tex->pitch() + x * 4;
            p[0] = c.R8(), p[1] = c.G8(), p[2] = c.B8();
            p[3] = static_cast<uint8_t>(engine::Mathf::Clamp01(a) * 255.0f + 0.5f);
        }
    tex->MarkChanged();
    return tex;
}

// Painted on the helpers like the canvas art: no screen before the shops and the gift box shows
// a drop, and the scene build need not wait for eight of them.
std::shared_ptr<Texture> DropTexture(const std::string& name, Color tint, Painter paint, bool neon) {
    // The lambda copies its values, the name included, because it may run after this call has
    // returned.
    auto tex = PaintAtSize(kSpriteSize, kSpriteSize, [=] { return PaintDrop(name, tint, paint, neon); });
    tex->set_name(name);
    return tex;
}

// The painters give colour only: PaintDrop takes its red, green and blue and works out alpha from
// the distance. Plain also stands in for the neon kinds, where PaintDrop does not call the
// painter.
Color Plain(float, float, Color) { return Color::white(); }
Color Metal(float u, float v, Color tint) {
    // Bands of light across the drop read as polished metal.
    const float band = 0.5f + 0.5f * std::sin((u * 0.8f + v) * 9.0f);
    return Color::Lerp(tint * 0.7f, Color::Lerp(tint, Color::white(), 0.55f), band).WithAlpha(1);
}
// One turn of hue from top to bottom. The clamp holds the hue at 0 above v = 0.045 and at 1 below
// v = 0.955, both of them red.
Color Rainbow(float, float v, Color) { return Color::HSVToRGB(engine::Mathf::Clamp01(v * 1.1f - 0.05f), 0.75f, 1.0f); }

// Builds the collection on the first call and finds it by name afterwards, so callers need no set
// order.
std::shared_ptr<engine::SpriteCollection> InkSprites() {
    if (auto existing = engine::SpriteCollection::Find(kInkSprites)) return existing;
    auto sprites = engine::SpriteCollection::Create(kInkSprites);
    InkListManager names;  // the sprite names belong to the catalogue
    // Indexed by the kind's number, as the sprite names are, so both must follow the order of
    // InkListManager::Type. The metal and neon colours repeat those in InkRows; change them
    // together.
    const Color looks[8] = {Color::white(),        Color::Hex(0xF5B82E), Color::Hex(0xC9D1DB), Color::Hex(0xC77D3A),
                            Color::white(),        Color::Hex(0x39E5FF), Color::Hex(0xFF3FD8), Color::Hex(0x9DFF3A)};
    for (int k = 0; k < 8; ++k) {
        const std::string& name = names.NameStr()[static_cast<size_t>(k)];
        const Kind kind = static_cast<Kind>(k);
        const bool metal = kind == Kind::GOLD || kind == Kind::SILVER || kind == Kind::BRONZE;
        // Holds as long as the neon kinds stay last in the enum.
        const bool neon = kind >= Kind::NEON_0;
        Painter paint = metal ? Metal : (kind == Kind::RAINBOW ? Rainbow : Plain);
        sprites->Add(name, DropTexture(name, looks[k], paint, neon));
    }
    return sprites;
}

// The setup runs just when the name is new. A later call with the same name gets the first
// material back, and its own setup is ignored.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name, const std::function<void(engine::Material&)>& setup) {
    if (auto existing = engine::Resources::Get<engine::Material>(name)) return existing;
    auto m = std::make_shared<engine::Material>(name);
    setup(*m);
    engine::Resources::Add<engine::Material>(name, m);
    return m;
}

std::shared_ptr<Texture> RainbowStrip(float phase) {
    auto tex = std::make_shared<Texture>(64, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x) {
            // The 64 columns cover one turn of hue, and fmod brings it back below 1, so the
            // strip's ends join without a step. With phase 0.5, column 0 has hue 0.5 and column 32
            // has hue 0.
            const Color c = Color::HSVToRGB(std::fmod(x / 64.0f + phase, 1.0f), 0.8f, 1.0f);
            uint8_t* p = tex->pixels() + y * tex->pitch() + x * 4;
            p[0] = c.R8(), p[1] = c.G8(), p[2] = c.B8(), p[3] = 255;
        }
    tex->MarkChanged();
    return tex;
}

// The material counts on the first call alone; once the template exists it is returned as it is.
engine::GameObject* NeonTrailEndTemplate(const std::shared_ptr<engine::Material>& neon) {
    if (engine::GameObject* t = engine::Resources::Load("NeonTrailEnd")) return t;
    engine::GameObject* t = engine::Resources::CreateTemplate("NeonTrailEnd");
    // Two glowing dots that the line-end component keeps on the stroke's ends.
    for (const char* end : {"Dot0", "Dot1"}) {
        engine::MeshRenderer* dot = AddFlatPart(t, end, ShapeKit::Oval({0, 0}, 12, 12, 16), Color::white());
        dot->set_sharedMaterial(neon);
    }
    t->AddComponent<NeonTrailEnd>();
    return t;
}

}  // namespace

engine::GameObject* InkPreviewTemplate() {
    if (engine::GameObject* t = engine::Resources::Load("InkObj")) return t;
    engine::GameObject* t = engine::Resources::CreateTemplate("InkObj");
    auto* sprite = t->AddComponent<engine::Sprite>();
    // Sprite 0 is just the starting look, the one for kind 0.
    sprite->SetSprite(InkSprites(), 0);
    t->AddComponent<InkObj>()->ink = sprite;
    return t;
}

void FillInkList(InkListManager& catalogue) {
    // Called for its effect: the collection must be registered under its name, and the result is
    // not needed here.
    InkSprites();
    // Cleared first, so filling the same catalogue twice does not double the inks.
    catalogue.inkList.clear();
    // The order differs from InkRow: here the two flags come before the level. Both are filled by
    // position, so a swap could compile unnoticed.
    for (const InkRow& r : InkRows()) catalogue.inkList.push_back({r.color, r.kind, r.price, r.video, r.daily, r.buyLevel});
    catalogue.neonMat = NamedMaterial("InkNeon", [](engine::Material& m) { m.blendMode = engine::BlendMode::Additive; });
    catalogue.rainbowMat0 = NamedMaterial("InkRainbow0", [](engine::Material& m) { m.mainTexture = RainbowStrip(0.0f); });
    catalogue.rainbowMat1 = NamedMaterial("InkRainbow1", [](engine::Material& m) { m.mainTexture = RainbowStrip(0.5f); });
    // Must follow the neonMat line, since the template's dots take that material.
    catalogue.neonTrailEndPref = NeonTrailEndTemplate(catalogue.neonMat);
}

}  // namespace content
