/*
 * Paints the hub's pictures in code and files them by name in two collections. HubArt::Sprites
 * paints panels, buttons, icons and stage thumbnails on its first call and later returns the same
 * collection; HubArt::Backdrops registers painters that run when a backdrop is first used.
 * PaintSky and DrawStage serve both thumbnails and backdrops, and the sky materials use the same
 * colour table, so the painted skies and the materials match. Canvas coordinates are in texels
 * with y running down, which turns the usual sense of angles round.
 */
#include "content/HubArt.h"

#include <cmath>
#include <functional>

#include "content/PaintedArt.h"
#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace content {

namespace {
using namespace engine;

const Color kInk = Color::Hex(0x1B2436);
const Color kWhite = Color::white();
const Color kGold = Color::Hex(0xFFE14D);

// The backdrops are painted small and drawn large: the hub scales its backdrop to 0.445, and
// these pictures are 250 x 445 texels, so 6.75 units per texel fill the 750 x 1334 screen.
constexpr int kBackW = 250, kBackH = 445;
// Worked through: 250 x 6.75 x 0.445 is about 751 and 445 x 6.75 x 0.445 about 1337, so the
// picture just covers the screen. A change to the texel size or to the hub's scale has to be
// matched here.
constexpr float kBackUnitsPerTexel = 6.75f;

// `top` and `bottom` feed both the painted gradient and the sky materials; `fog` goes to the
// materials alone.
struct SkyLook {
    Color top, bottom, fog;
    bool night;  // dusk skies get stars instead of clouds
};
// Blue 0..2, then non-blue 0..2; the horizon colour is the fog colour of the sky table.
const SkyLook kSkies[6] = {
    {Color::Hex(0x2F86E8), Color::Hex(0xA9E2FF), Color::FromRGBA8(70, 182, 255), false},
    {Color::Hex(0x2E58D6), Color::Hex(0x9FC4FF), Color::FromRGBA8(85, 143, 253), false},
    {Color::Hex(0x1F9FC4), Color::Hex(0xB6F1EC), Color::FromRGBA8(99, 209, 224), false},
    {Color::Hex(0x2A1033), Color::Hex(0xE2735A), Color::FromRGBA8(123, 32, 34), true},
    {Color::Hex(0x2B1657), Color::Hex(0xD79AE8), Color::FromRGBA8(159, 71, 212), true},
    {Color::Hex(0x3B2A5C), Color::Hex(0xF6B46A), Color::FromRGBA8(185, 117, 60), true},
};

const char* kStageTitles[HubArt::kStageCount] = {"Building", "Gate", "Site", "Castle"};

// Both ends are included, so n steps give n + 1 points. For the full circle the last point repeats
// the first; for a part arc it lies exactly on a1, which RoundCorners relies on.
std::vector<Vector2> Circle(Vector2 c, float r, int n = 28, float a0 = 0, float a1 = 2 * Mathf::PI) {
    std::vector<Vector2> p;
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    return p;
}

// A thick arc as a closed outline (angles in radians, y down as the canvas has it).
std::vector<Vector2> Arc(Vector2 c, float r, float width, float a0, float a1, int n = 20) {
    // Walks the outer edge from a0 to a1 and the inner edge back again, so the outline closes
    // without crossing itself. Radius 20 and width 8 give edges at 24 and 16, and n = 20 gives 42
    // points.
    std::vector<Vector2> p;
    for (int i = 0; i <= n; ++i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({c.x + std::cos(a) * (r + width / 2), c.y + std::sin(a) * (r + width / 2)});
    }
    // Has to run backwards: going forwards would join a1 on the outer edge to a0 on the inner one
    // and cut across the shape.
    for (int i = n; i >= 0; --i) {
        float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
        p.push_back({c.x + std::cos(a) * (r - width / 2), c.y + std::sin(a) * (r - width / 2)});
    }
    return p;
}


// Paints an icon twice: a dark outline (the shape grown a little) and the face over it.
void Outlined(Canvas& c, const std::function<void(Canvas&, Color, float grow)>& shape, Color face, float outline = 4) {
    // The grown dark pass comes first and the face covers its middle, leaving a rim about
    // `outline` texels wide. Shapes that add inner details do so when grow is 0, since the face
    // would hide anything drawn in this pass.
    shape(c, kInk, outline);
    shape(c, face, 0);
}

// The shapes below use fixed coordinates for a canvas of 72, so another size would crop them or
// leave them small rather than scale them.
std::shared_ptr<Texture> Icon(int size, const std::function<void(Canvas&, Color, float)>& shape, Color face = kWhite) {
    Canvas c(size, size);
    Outlined(c, shape, face);
    return c.ToTexture();
}

// ---------------------------------------------------------------- icons (72 x 72, white on dark rim)

void InkDrop(Canvas& c, Color col, float g) {
    std::vector<Vector2> p;
    const Vector2 ctr{36, 44};
    const float r = 18 + g;
    for (int i = 0; i <= 24; ++i) {
        // Sweeps 270 degrees, from -45 to 225. With y down, 90 degrees is the bottom, so the
        // quarter left open is at the top, between about (48.7, 31.3) and (23.3, 31.3) for the
        // face.
        float a = -0.25f * Mathf::PI + 1.5f * Mathf::PI * static_cast<float>(i) / 24.0f;
        p.push_back({ctr.x + std::cos(a) * r, ctr.y + std::sin(a) * r});
    }
    // The tip closes that gap. A sharp point needs more than g to keep an even rim, hence the
    // factor: with g = 4 it moves from y 8 to 2.4.
    p.push_back({36, 8 - g * 1.4f});
    c.FillPolygon(p, col);
}

void SwordIcon(Canvas& c, Color col, float g) {
    // Blade from the lower left to the upper right, with a guard and a grip.
    auto at = [](float along, float side) {
        const Vector2 o{18, 54}, d{0.7071f, -0.7071f}, s{0.7071f, 0.7071f};
        return o + d * along + s * side;
    };
    c.FillPolygon({at(4, -6 - g), at(42, -6 - g), at(52 + g, 0), at(42, 6 + g), at(4, 6 + g)}, col);
    c.FillPolygon({at(0 - g, -16 - g), at(6 + g, -16 - g), at(6 + g, 16 + g), at(0 - g, 16 + g)}, col);
    c.FillPolygon({at(-14 - g, -4 - g), at(0, -4 - g), at(0, 4 + g), at(-14 - g, 4 + g)}, col);
}

void Heart(Canvas& c, Color col, float g) {
    std::vector<Vector2> p;
    // The curve is grown by scaling, not by moving its edge: 1.9 for the face and 1.9 + 4 x 0.12 =
    // 2.38 for the rim.
    const float k = 1.9f + g * 0.12f;
    for (int i = 0; i < 48; ++i) {
        float t = 2 * Mathf::PI * static_cast<float>(i) / 48.0f;
        // The sine is negative for half of the loop. std::pow accepts that because the exponent is
        // a whole number; a fractional one would give NaN.
        float x = 16 * std::pow(std::sin(t), 3.0f);
        float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // The heart formula has y pointing up, so it is subtracted; added, the heart would stand
        // on its head.
        p.push_back({36 + x * k, 38 - y * k});
    }
    c.FillPolygon(p, col);
}

void Trash(Canvas& c, Color col, float g) {
    c.FillPolygon({{18 - g, 24 - g}, {54 + g, 24 - g}, {50 + g, 62 + g}, {22 - g, 62 + g}}, col);
    c.FillRoundedRect({12 - g, 14 - g, 48 + 2 * g, 8 + 2 * g}, 3, col);
    c.FillRoundedRect({28 - g, 8 - g, 16 + 2 * g, 8 + 2 * g}, 3, col);
    // The slots belong to the face pass, and being translucent ink they show as grey lines on the
    // white.
    if (g == 0) {
        for (float x : {28.0f, 36.0f, 44.0f}) c.FillRect({x - 2, 30, 4, 26}, kInk.WithAlpha(0.35f));
    }
}

void Refresh(Canvas& c, Color col, float g) {
    const Vector2 o{36, 37};
    // The arcs cover -36 to 135 and 144 to 315 degrees, which leaves two gaps of 9 degrees where
    // the arrow heads go.
    c.FillPolygon(Arc(o, 20, 8 + 2 * g, -0.2f * Mathf::PI, 0.75f * Mathf::PI), col);
    c.FillPolygon(Arc(o, 20, 8 + 2 * g, 0.8f * Mathf::PI, 1.75f * Mathf::PI), col);
    // Arrow heads at the arcs' ends.
    auto head = [&](float a, float dir) {
        Vector2 tip{o.x + std::cos(a) * 20, o.y + std::sin(a) * 20};
        // `t` is the direction of travel along the ring and `n` points outwards. With dir 1 the
        // head points towards growing angles, which is clockwise on a canvas with y down.
        Vector2 t{-std::sin(a) * dir, std::cos(a) * dir}, n{std::cos(a), std::sin(a)};
        c.FillPolygon({tip + n * (11 + g), tip + t * (12 + g), tip - n * (11 + g)}, col);
    };
    head(0.75f * Mathf::PI, 1);
    head(1.75f * Mathf::PI, 1);
}

void Swap(Canvas& c, Color col, float g) {
    // Two arrows, one over the other, pointing opposite ways.
    c.FillPolygon({{10 - g, 24}, {26, 10 - g}, {26, 18 - g}, {58 + g, 18 - g}, {58 + g, 30 + g}, {26, 30 + g}, {26, 38 + g}},
                  col);
    // The first arrow mirrored about x 36 and moved down by 24: its tip (10, 24) becomes (62, 48).
    c.FillPolygon({{62 + g, 48}, {46, 34 - g}, {46, 42 - g}, {14 - g, 42 - g}, {14 - g, 54 + g}, {46, 54 + g}, {46, 62 + g}},
                  col);
}

void Shirt(Canvas& c, Color col, float g) {
    // The rim moves the outer points. The neck at (36, 16) and the armpits at y 30 stay put, so
    // those notches keep their place in both passes.
    c.FillPolygon({{26, 10 - g},
                   {36, 16},
                   {46, 10 - g},
                   {64 + g, 22},
                   {56 + g, 34 + g},
                   {50, 30},
                   {50, 62 + g},
                   {22, 62 + g},
                   {22, 30},
                   {16, 34 + g},
                   {8 - g, 22}},
                  col);
}

void HiltIcon(Canvas& c, Color col, float g) {
    // A hilt standing up: the stub of a blade, a curved guard, the grip and the pommel.
    c.FillPolygon({{29 - g, 30}, {29 - g, 10}, {36, 2 - g}, {43 + g, 10}, {43 + g, 30}}, col);
    // 27 to 153 degrees passes through 90, the bottom, so the guard sags. Its centre line is
    // lowest at 14 + 24 = 38, where the grip begins.
    c.FillPolygon(Arc({36, 14}, 24, 9 + 2 * g, 0.15f * Mathf::PI, 0.85f * Mathf::PI), col);
    c.FillRoundedRect({30 - g, 38, 12 + 2 * g, 20}, 4, col);
    c.FillCircle({36, 62}, 7 + g, col);
}

void Pen(Canvas& c, Color col, float g) {
    // The same slanted axes as in SwordIcon, with the origin moved to (16, 56); the point of the
    // pen lies at a negative `along`.
    auto at = [](float along, float side) {
        const Vector2 o{16, 56}, d{0.7071f, -0.7071f}, s{0.7071f, 0.7071f};
        return o + d * along + s * side;
    };
    c.FillPolygon({at(-2 - g, 0), at(10, -8 - g), at(46 + g, -8 - g), at(46 + g, 8 + g), at(10, 8 + g)}, col);
    if (g == 0) c.FillPolygon({at(-2, 0), at(5, -4), at(5, 4)}, kInk);
}

void Play(Canvas& c, Color col, float g) {
    c.FillRoundedRect({8 - g, 16 - g, 56 + 2 * g, 40 + 2 * g}, 10 + g, col);
    if (g == 0) c.FillPolygon({{30, 26}, {30, 46}, {47, 36}}, kInk);
}

std::shared_ptr<Texture> Finger() {
    // A pointing hand: the index finger up on the thumb's side, the other fingers curled.
    Canvas c(96, 120);
    const Color skin = Color::Hex(0xFFD7B0), shade = Color::Hex(0xF2B98A);
    // The whole hand is painted in ink and then again in skin colour. Outlining finger by finger
    // would leave dark lines where the fingers meet the palm.
    for (int pass = 0; pass < 2; ++pass) {
        const float g = pass == 0 ? 5.0f : 0.0f;
        const Color col = pass == 0 ? kInk : skin;
        c.FillRoundedRect({26 - g, 6 - g, 24 + 2 * g, 64 + 2 * g}, 12 + g, col);
        // The curled fingers step 11 to the right and 3 down, starting at x 50, 61 and 72, which
        // gives a sloping row of knuckles.
        for (int k = 0; k < 3; ++k)
            c.FillRoundedRect({50 - g + 11.0f * k, 48 - g + 3.0f * k, 18 + 2 * g, 26 + 2 * g}, 9 + g, col);
        c.FillRoundedRect({24 - g, 60 - g, 60 + 2 * g, 52 + 2 * g}, 18 + g, col);
        c.FillRoundedRect({8 - g, 66 - g, 30 + 2 * g, 22 + 2 * g}, 11 + g, col);
    }
    c.FillRoundedRect({30, 100, 48, 7}, 3.5f, shade);
    for (int k = 0; k < 2; ++k) c.FillRoundedRect({60 + 11.0f * k, 66, 3, 14}, 1.5f, shade);
    return c.ToTexture();
}

std::shared_ptr<Texture> Badge(const std::string& mark) {
    // The painter captures a copy of `mark`, so it does not depend on the caller's string if it
    // runs later.
    return PaintAtSize(52, 52, [=] {
        Canvas c(52, 52);
        c.FillCircle({26, 26}, 25.5f, kWhite);
        c.FillCircle({26, 26}, 21.5f, Color::Hex(0xF0384A));
        // An empty mark leaves the plain red disc, which is what "hub_count" uses; otherwise the
        // text is measured and centred on (26, 26).
        if (!mark.empty()) {
            Vector2 size = Canvas::MeasureText(mark, 32, 0);
            c.DrawText(mark, 32, {26 - size.x / 2, 26 - size.y / 2}, kWhite);
        }
        return c.ToTexture();
    });
}

// A ring with a dark rim on both sides, to circle a button.
std::shared_ptr<Texture> Ring(int d, Color c, float width) {
    Canvas canvas(d, d);
    // For d = 140 and width 9 the stroke's middle is at 70 - 4.5 - 3 = 62.5. The ink then spans 55
    // to 70, ending right at the canvas edge, and the colour 58 to 67, so 3 texels of rim show on
    // each side.
    const float r = d * 0.5f;
    canvas.StrokeCircle({r, r}, r - width / 2 - 3, width + 6, kInk);
    canvas.StrokeCircle({r, r}, r - width / 2 - 3, width, c);
    return canvas.ToTexture();
}

std::shared_ptr<Texture> GiftBox() {
    Canvas c(160, 160);
    const Color box = Color::Hex(0xF04B6A), lid = Color::Hex(0xFF6F8A), ribbon = Color::Hex(0xFFD23F);
    c.FillRoundedRect({18, 56, 124, 96}, 14, kInk);
    c.FillRoundedRect({24, 62, 112, 84}, 10, box);
    c.FillRoundedRect({8, 36, 144, 36}, 12, kInk);
    c.FillRoundedRect({14, 42, 132, 24}, 8, lid);
    // Drawn after box and lid so that it crosses both, from the lid's top at 42 to the box's
    // bottom at 146, centred on x 80.
    c.FillRect({70, 42, 20, 104}, ribbon);
    // Both ink loops come before the gold ones, so neither rim cuts into the other loop; the knot
    // then covers the place where they meet.
    c.FillPolygon(Circle({58, 28}, 20, 20), kInk);
    c.FillPolygon(Circle({102, 28}, 20, 20), kInk);
    c.FillPolygon(Circle({58, 28}, 14, 20), ribbon);
    c.FillPolygon(Circle({102, 28}, 14, 20), ribbon);
    c.FillCircle({80, 38}, 12, ribbon);
    return c.ToTexture();
}

std::shared_ptr<Texture> TreasureBox() {
    Canvas c(64, 56);
    c.FillRoundedRect({2, 18, 60, 36}, 6, kInk);
    c.FillRoundedRect({6, 22, 52, 28}, 4, Color::Hex(0xB5722E));
    c.FillRoundedRect({2, 4, 60, 20}, 8, kInk);
    c.FillRoundedRect({6, 8, 52, 12}, 6, Color::Hex(0xD58B3C));
    // The clasp goes from y 14 to 30 and so bridges the dark seam between the lid, ending at 20,
    // and the box, starting at 22.
    c.FillRect({28, 14, 8, 16}, Color::Hex(0xFFD23F));
    return c.ToTexture();
}

// ---------------------------------------------------------------- stages

// Draws stage `stage` standing on the bottom edge of `r`: the far shapes in `far`, the near ones
// in `near`, lights in `accent`.
void DrawStage(Canvas& c, int stage, Rect r, Color far, Color near, Color accent) {
    // Shapes are given as fractions of `r`, with heights measured up from its bottom edge, so one
    // drawing fits a backdrop and a thumbnail. Values below 0 or above 1 run past the sides on
    // purpose, as the hills do.
    const float x0 = r.x, w = r.width, base = r.yMax(), h = r.height;
    auto X = [&](float f) { return x0 + w * f; };
    auto Y = [&](float f) { return base - h * f; };
    // Stage 3 and any number without a case of its own get the castle.
    switch (stage) {
        case 0: {  // rooftops of a city
            // Each row is a house as left edge, right edge and height. The far row is drawn first
            // so that the near one stands before it.
            const float far_[][3] = {{0.00f, 0.16f, 0.62f}, {0.14f, 0.30f, 0.82f}, {0.30f, 0.44f, 0.55f},
                                     {0.46f, 0.62f, 0.95f}, {0.62f, 0.76f, 0.70f}, {0.76f, 0.92f, 0.88f}, {0.90f, 1.0f, 0.60f}};
            for (auto& b : far_) c.FillRect({X(b[0]), Y(b[2]), X(b[1]) - X(b[0]), Y(0) - Y(b[2])}, far);
            const float near_[][3] = {{-0.02f, 0.22f, 0.42f}, {0.26f, 0.48f, 0.58f}, {0.54f, 0.74f, 0.38f}, {0.78f, 1.02f, 0.50f}};
            for (auto& b : near_) {
                c.FillRect({X(b[0]), Y(b[2]), X(b[1]) - X(b[0]), Y(0) - Y(b[2])}, near);
                // Windows fill the house from the bottom and stop short of roof and right wall.
                // For the first house (height 0.42) the rows start at 0.08, 0.17, 0.26 and 0.35,
                // with four windows in each.
                for (float fy = 0.08f; fy < b[2] - 0.06f; fy += 0.09f)
                    for (float fx = b[0] + 0.03f; fx < b[1] - 0.04f; fx += 0.055f)
                        c.FillRect({X(fx), Y(fy + 0.05f), w * 0.025f, h * 0.035f}, accent);
            }
            break;
        }
        case 1: {  // a great gate between hills
            c.FillPolygon({{X(-0.1f), Y(0)}, {X(0.25f), Y(0.45f)}, {X(0.6f), Y(0)}}, far);
            c.FillPolygon({{X(0.45f), Y(0)}, {X(0.85f), Y(0.55f)}, {X(1.2f), Y(0)}}, far);
            c.FillRect({X(0.28f), Y(0.62f), w * 0.06f, h * 0.62f}, near);
            c.FillRect({X(0.66f), Y(0.62f), w * 0.06f, h * 0.62f}, near);
            c.FillPolygon({{X(0.14f), Y(0.80f)}, {X(0.86f), Y(0.80f)}, {X(0.90f), Y(0.90f)}, {X(0.10f), Y(0.90f)}}, accent);
            c.FillRect({X(0.20f), Y(0.70f), w * 0.60f, h * 0.05f}, accent);
            c.FillRect({X(0.0f), Y(0.06f), w, h * 0.06f}, near);
            break;
        }
        case 2: {  // girders and a crane
            for (int i = 0; i < 3; ++i) {
                // Three frames start at 0.08, 0.36 and 0.64, the middle one 0.47 high and the
                // others 0.35. The second post stands 0.17 further on and is 0.03 wide, so beams
                // 0.2 wide end flush with it.
                float fx = 0.08f + 0.28f * static_cast<float>(i), top = 0.35f + 0.12f * static_cast<float>(i % 2);
                c.FillRect({X(fx), Y(top), w * 0.03f, h * top}, near);
                c.FillRect({X(fx + 0.17f), Y(top), w * 0.03f, h * top}, near);
                for (float fy = 0.1f; fy < top; fy += 0.12f) c.FillRect({X(fx), Y(fy), w * 0.2f, h * 0.025f}, near);
            }
            c.FillRect({X(0.80f), Y(0.95f), w * 0.04f, h * 0.95f}, far);
            c.FillRect({X(0.30f), Y(0.95f), w * 0.62f, h * 0.035f}, far);
            // The cable hangs from 0.92 down to 0.57, just inside the load, whose top is at 0.58.
            c.FillRect({X(0.40f), Y(0.92f), w * 0.006f, h * 0.35f}, far);
            c.FillRect({X(0.37f), Y(0.58f), w * 0.07f, h * 0.04f}, accent);
            c.FillRect({X(0.0f), Y(0.05f), w, h * 0.05f}, accent);
            break;
        }
        default: {  // a castle on its walls
            c.FillRect({X(0.0f), Y(0.30f), w, h * 0.30f}, far);
            // The battlements repeat every 0.08 and are half as wide, so gaps and teeth are equal;
            // they stand on the wall's top at 0.30.
            for (float fx = 0.0f; fx < 1.0f; fx += 0.08f) c.FillRect({X(fx), Y(0.35f), w * 0.04f, h * 0.05f}, far);
            c.FillRect({X(0.30f), Y(0.62f), w * 0.40f, h * 0.62f}, near);
            c.FillPolygon({{X(0.26f), Y(0.62f)}, {X(0.50f), Y(0.92f)}, {X(0.74f), Y(0.62f)}}, accent);
            for (float fx : {0.12f, 0.76f}) {
                // The towers keep the same 0.12 distance from each side, and their roofs overhang
                // them by 0.02 left and right.
                c.FillRect({X(fx), Y(0.50f), w * 0.12f, h * 0.50f}, near);
                c.FillPolygon({{X(fx - 0.02f), Y(0.50f)}, {X(fx + 0.06f), Y(0.68f)}, {X(fx + 0.14f), Y(0.50f)}}, accent);
            }
            c.FillRoundedRect({X(0.45f), Y(0.22f), w * 0.10f, h * 0.22f}, w * 0.04f, far);
            break;
        }
    }
}

void PaintSky(Canvas& c, const SkyLook& sky, Rect r, uint32_t seed) {
    c.FillVerticalGradient(r, sky.top, sky.bottom);
    // The generator works on the function's own copy of the seed, so one seed gives the same sky
    // on each painting. A further rnd() call in the middle shifts everything placed after it.
    auto rnd = [&seed]() {
        // Unsigned arithmetic wraps without harm here. The result uses bits 8 to 23, and dividing
        // by 65535 gives values from 0 to 1 inclusive.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>((seed >> 8) & 0xFFFF) / 65535.0f;
    };
    if (sky.night) {
        // The stars keep to the upper 45 percent of the sky, clear of most of the stage below.
        for (int i = 0; i < 40; ++i)
            c.FillCircle({r.x + rnd() * r.width, r.y + rnd() * r.height * 0.45f}, 0.6f + rnd() * 0.9f, kWhite.WithAlpha(0.8f));
        c.FillCircle({r.x + r.width * 0.78f, r.y + r.height * 0.12f}, r.width * 0.07f, Color::Hex(0xFFF1C9));
    } else {
        // The glow fades to the same colour at alpha 0, so it melts into the sky without a visible
        // edge.
        c.FillRadialGradient({r.x + r.width * 0.82f, r.y + r.height * 0.08f}, r.width * 0.22f, Color::Hex(0xFFF6C8, 0.9f),
                             Color::Hex(0xFFF6C8, 0));
        for (int i = 0; i < 5; ++i) {
            const float cx = r.x + rnd() * r.width, cy = r.y + r.height * (0.05f + rnd() * 0.32f), s = r.width * (0.05f + rnd() * 0.05f);
            // Three overlapping puffs make a cloud, the middle one raised by about a third of its
            // radius.
            for (int k = -1; k <= 1; ++k) c.FillCircle({cx + k * s * 1.1f, cy + (k == 0 ? -s * 0.35f : 0)}, s, kWhite.WithAlpha(0.75f));
        }
    }
}

std::shared_ptr<Texture> Backdrop(int stage, int sky) {
    Canvas c(kBackW, kBackH);
    const SkyLook& look = kSkies[sky];
    const Rect all{0, 0, static_cast<float>(kBackW), static_cast<float>(kBackH)};
    // The seed differs for each pair: stage 1 with sky 2 gives 977 x 2 + 31 x 2 = 2016. The sky's
    // share stays below 977, so two stages cannot meet on one seed.
    PaintSky(c, look, all, 977u * static_cast<uint32_t>(stage + 1) + 31u * static_cast<uint32_t>(sky));
    // The stage takes its colours from the sky: the far shapes a mix of both ends of the gradient,
    // so they look hazy, and the near ones a darkened top colour.
    const Color far = Color::Lerp(look.bottom, look.top, 0.45f).WithAlpha(1), near = SpriteArt::Darker(look.top, 0.35f);
    const Color accent = look.night ? Color::Hex(0xFFD977) : SpriteArt::Lighter(look.bottom, 0.5f);
    // The stage stands on the lower third; the hub's canvas hides its middle, the margins show it.
    DrawStage(c, stage, {0, kBackH * 0.58f, static_cast<float>(kBackW), kBackH * 0.42f}, far, near, accent);
    return c.ToTexture();
}

// Paints the four corner wedges of `r` outside a rounded rectangle in `c`, so that a square
// picture under them reads as rounded.
void RoundCorners(Canvas& canvas, Rect r, float radius, Color c) {
    // Corners and centres run from top left clockwise, matching the angles below: with y down, 180
    // to 270 degrees is the top left quarter. Reordering one array would pair arcs with the wrong
    // corners.
    const Vector2 corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
    const Vector2 centres[4] = {{r.x + radius, r.y + radius}, {r.xMax() - radius, r.y + radius},
                                {r.xMax() - radius, r.yMax() - radius}, {r.x + radius, r.yMax() - radius}};
    for (int i = 0; i < 4; ++i) {
        const float a0 = Mathf::PI + static_cast<float>(i) * 0.5f * Mathf::PI;
        std::vector<Vector2> wedge = Circle(centres[i], radius, 8, a0, a0 + 0.5f * Mathf::PI);
        // The corner joins the ends of the nine arc points, so the filled piece is what lies
        // between the curve and the corner, not the quarter disc.
        wedge.push_back(corners[i]);
        canvas.FillPolygon(wedge, c);
    }
}

std::shared_ptr<Texture> Thumbnail(int stage) {
    Canvas c(120, 92);
    const SkyLook& look = kSkies[0];
    const Rect inner{5, 5, 110, 82};
    PaintSky(c, look, inner, 17u + static_cast<uint32_t>(stage));
    // The stage starts 14 texels below the top of the picture, which keeps even its tallest shapes
    // clear of the frame.
    DrawStage(c, stage, {inner.x, inner.y + 14, inner.width, inner.height - 14}, Color::Hex(0x7FB6E6), Color::Hex(0x26457A),
              Color::Hex(0xFFD977));
    // Sky and stage are painted square, so the white wedges must follow them. The white frame then
    // joins the wedges and hides their outer edges.
    RoundCorners(c, inner, 12, kWhite);
    c.StrokeRoundedRect({2.5f, 2.5f, 115, 87}, 15, 5, kWhite);
    return c.ToTexture();
}

void Register(SpriteCollection* into, const std::string& name, std::shared_ptr<Texture> t) {
    SpriteArt::Register(name, std::move(t), into);
}

}  // namespace

std::shared_ptr<SpriteCollection> HubArt::Sprites() {
    // A collection that is already there is returned as it is, so the painting below is done once
    // however often callers ask.
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    auto c = SpriteCollection::Create(kCollection);
    SpriteCollection* s = c.get();

    Register(s, "hub_paper", SpriteArt::Panel(120, 120, 40, Color::Hex(0xFFFBF2), Color::Hex(0x1B2436, 0.85f), 6));
    Register(s, "hub_white", SpriteArt::Panel(8, 8, 0, kWhite));
    Register(s, "hub_pill", SpriteArt::Panel(64, 64, 30, Color(0, 0, 0, 0.38f)));
    Register(s, "hub_bubble", SpriteArt::Panel(96, 96, 44, kWhite, kInk, 5));
    // Seven faces of one button shape, so size and corners stay alike and the colour can be chosen
    // by name.
    for (auto [name, face] : std::initializer_list<std::pair<const char*, Color>>{{"hub_button_blue", Color::Hex(0x3B8CF0)},
                                                                                   {"hub_button_orange", Color::Hex(0xFF9F1C)},
                                                                                   {"hub_button_red", Color::Hex(0xF0505A)},
                                                                                   {"hub_button_green", Color::Hex(0x35C463)},
                                                                                   {"hub_button_purple", Color::Hex(0x8B5CF6)},
                                                                                   {"hub_button_teal", Color::Hex(0x17B8A6)},
                                                                                   {"hub_button_white", Color::Hex(0xFFFFFF)}})
        Register(s, name, SpriteArt::RoundedButton(96, 96, 30, face, 12));
    Register(s, "hub_round", SpriteArt::Circle(88, kWhite, kInk, 5));
    Register(s, "hub_disc", SpriteArt::Circle(64, kWhite));
    Register(s, "hub_cover", SpriteArt::Panel(96, 96, 30, Color(0.10f, 0.12f, 0.18f, 0.55f)));
    Register(s, "hub_gauge_back", SpriteArt::Panel(48, 36, 18, Color::Hex(0x1B2436, 0.55f)));
    Register(s, "hub_gauge_fill", SpriteArt::Panel(48, 36, 18, kWhite));
    Register(s, "hub_gauge_empty", SpriteArt::Panel(48, 36, 12, Color::Hex(0x3A4257)));
    Register(s, "hub_gauge_frame", SpriteArt::Panel(60, 48, 24, kInk));
    Register(s, "hub_cell", SpriteArt::RoundedButton(64, 64, 18, kWhite, 8, Color::Hex(0xB8C2D6)));
    Register(s, "hub_cell_ring", SpriteArt::Panel(82, 82, 26, kGold, kInk, 4));
    Register(s, "hub_badge", Badge("!"));
    Register(s, "hub_count", Badge(""));
    Register(s, "icon_ink", Icon(72, InkDrop));
    Register(s, "icon_power", Icon(72, SwordIcon));
    Register(s, "icon_health", Icon(72, Heart));
    Register(s, "icon_trash", Icon(72, Trash));
    Register(s, "icon_refresh", Icon(72, Refresh));
    Register(s, "icon_change", Icon(72, Swap));
    Register(s, "icon_shop", Icon(72, Shirt));
    Register(s, "icon_hilt", Icon(72, HiltIcon));
    Register(s, "icon_pen", Icon(72, Pen));
    Register(s, "icon_video", Icon(72, Play));
    Register(s, "hub_finger", Finger());
    Register(s, "hub_ring", Ring(140, kGold, 9));
    Register(s, "giftbox", GiftBox());
    Register(s, "bonus_treasurebox", TreasureBox());
    // The number in the name is the stage index that DrawStage uses.
    for (int stage = 0; stage < kStageCount; ++stage) Register(s, "stage_" + std::to_string(stage), Thumbnail(stage));
    return c;
}

std::shared_ptr<SpriteCollection> HubArt::Backdrops() {
    if (auto c = SpriteCollection::Find(kBackdrops)) return c;
    auto c = SpriteCollection::Create(kBackdrops);
    c->unitsPerTexel = kBackUnitsPerTexel;
    // Registers each stage with each sky. The painter runs after these loops have ended, so it
    // captures both numbers by value; the size given in advance has to be that of Backdrop's
    // canvas.
    for (int stage = 0; stage < kStageCount; ++stage)
        for (int sky = 0; sky < 2 * kSkiesPerKind; ++sky)
            // A run shows few of them: each is painted when first shown.
            c->Add(BackdropName(stage, sky),
                   Texture::PaintWhenUsed(kBackW, kBackH, [stage, sky] { return Backdrop(stage, sky); }));
    return c;
}

// The one place that spells a backdrop's name, used for both registering and listing; stage 2 with
// sky 4 gives "back_2_4".
std::string HubArt::BackdropName(int stage, int sky) { return "back_" + std::to_string(stage) + "_" + std::to_string(sky); }

// Lists the blue skies first and then the others, so a position in the result is also the index
// into kSkies.
std::vector<std::string> HubArt::BackdropSet(int stage) {
    std::vector<std::string> names;
    for (int sky = 0; sky < 2 * kSkiesPerKind; ++sky) names.push_back(BackdropName(stage, sky));
    return names;
}

// Returns the materials of one kind of sky, making each on first request and storing it under its
// name. Later calls return the same objects, so a change to one is seen by everyone who holds it.
std::vector<std::shared_ptr<Material>> HubArt::SkyMaterials(bool blue) {
    std::vector<std::shared_ptr<Material>> out;
    for (int i = 0; i < kSkiesPerKind; ++i) {
        // The blue skies fill the first half of the table. With three per kind, `blue` false and i
        // = 1 pick sky 4, named "SkyOther1".
        const int sky = blue ? i : kSkiesPerKind + i;
        const std::string name = std::string(blue ? "SkyBlue" : "SkyOther") + std::to_string(i);
        auto m = Resources::Get<Material>(name);
        if (!m) {
            m = std::make_shared<Material>(name, kSkies[sky].fog);
            m->SetColor("_TopColor", kSkies[sky].top);
            m->SetColor("_BottomColor", kSkies[sky].bottom);
            Resources::Add<Material>(name, m);
        }
        out.push_back(m);
    }
    return out;
}

// A stage out of range gives an empty string rather than null, so the result can be shown without
// a check.
const char* HubArt::StageTitle(int stage) { return stage >= 0 && stage < kStageCount ? kStageTitles[stage] : ""; }

}  // namespace content
