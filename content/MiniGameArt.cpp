/*
 * Paints the pictures of a balloon and cannon mini game in code and gathers them in one named
 * sprite collection. Each painter draws on a canvas of its own, in pixels with y running down, and
 * hands back a texture; later shapes cover earlier ones, so the order of the fills makes the
 * outlines and shading. Sprites() ties them together: it registers each texture under a sprite
 * name, and once the collection exists it returns that one without painting again. The banner and
 * the dial pass their drawing to PaintAtSize as a job, so those jobs hold copies of what they
 * need.
 */
#include "content/MiniGameArt.h"

#include <cmath>
#include <vector>

#include "content/PaintedArt.h"
#include "engine/Math.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace content {

namespace {
using namespace engine;

const Color kInk = Color::Hex(0x1B2436);
const Color kWhite = Color::white();

// Blue, green, red, yellow: the order of the balloon colours.
const Color kBalloonColors[] = {Color::Hex(0x3B8CF0), Color::Hex(0x35C463), Color::Hex(0xF0505A), Color::Hex(0xFFC72C)};

// Points go once round without repeating the first; the polygon fill closes the shape. The default
// of 40 makes steps of 9 degrees.
std::vector<Vector2> Oval(Vector2 c, float rx, float ry, int n = 40) {
    std::vector<Vector2> pts;
    for (int i = 0; i < n; ++i) {
        const float a = static_cast<float>(i) * 2 * Mathf::PI / static_cast<float>(n);
        pts.push_back({c.x + std::cos(a) * rx, c.y + std::sin(a) * ry});
    }
    return pts;
}

// A round balloon a little taller than wide, with an outline, a shine, a knot and a short string.
std::shared_ptr<Texture> Balloon(Color face) {
    // The outline below is 58 wide on each side of the centre, so the width must be at least 116
    // or the balloon is cut off.
    const int w = MiniGameArt::kBalloonWidth, h = 190;
    Canvas c(w, h);
    const Vector2 centre{w * 0.5f, 66};
    // The string, drawn first so the knot covers its top.
    std::vector<Vector2> string;
    for (int i = 0; i <= 12; ++i) {
        // Runs from y 136, just inside the knot, to 186.4, which still fits the height of 190.
        const float y = 136 + static_cast<float>(i) * 4.2f;
        string.push_back({centre.x + std::sin(static_cast<float>(i) * 0.7f) * 5, y});
    }
    // Walks back up the same 13 points, 3 pixels to the right, which closes the wavy line into a
    // thin ribbon. Going down again instead would make the polygon cross itself.
    for (int i = 12; i >= 0; --i) string.push_back({string[static_cast<size_t>(i)].x + 3, string[static_cast<size_t>(i)].y});
    c.FillPolygon(string, kInk.WithAlpha(0.8f));
    c.FillPolygon(Oval(centre, 58, 64), kInk);
    c.FillPolygon(Oval(centre, 53, 59), face);
    // This darker oval sits low and to the right, and the next fill covers its upper left with the
    // face colour. What stays visible is a crescent of shade at the lower right.
    c.FillPolygon(Oval({centre.x + 8, centre.y + 10}, 40, 44), SpriteArt::Darker(face, 0.12f));
    c.FillPolygon(Oval({centre.x - 4, centre.y - 4}, 42, 48), face);
    c.FillPolygon(Oval({centre.x - 22, centre.y - 30}, 11, 17), kWhite.WithAlpha(0.8f));
    c.FillCircle({centre.x - 30, centre.y - 6}, 5, kWhite.WithAlpha(0.6f));
    // The knot.
    c.FillPolygon({{centre.x - 12, 138}, {centre.x + 12, 138}, {centre.x + 5, 126}, {centre.x - 5, 126}}, kInk);
    c.FillPolygon({{centre.x - 8, 135}, {centre.x + 8, 135}, {centre.x + 3, 127}, {centre.x - 3, 127}}, face);
    return c.ToTexture();
}

std::shared_ptr<Texture> Cloud() {
    Canvas c(300, 140);
    const Color fill = kWhite.WithAlpha(0.92f);
    c.FillCircle({90, 84}, 50, fill);
    c.FillCircle({150, 64}, 62, fill);
    c.FillCircle({214, 86}, 46, fill);
    // Gives the cloud a flat base at y 136; the circles end a little higher, at 134, 126 and 132.
    c.FillRoundedRect({50, 84, 210, 52}, 26, fill);
    return c.ToTexture();
}

// The barrel, pointing up (+y on screen), its mouth at the top.
std::shared_ptr<Texture> Barrel() {
    Canvas c(120, 200);
    // Each coloured part lies on a larger ink shape that shows as its outline. The mouth ring and
    // the band come after the body because they are wider and cross it.
    c.FillRoundedRect({14, 16, 92, 178}, 30, kInk);
    c.FillRoundedRect({22, 24, 76, 162}, 24, Color::Hex(0x4A5875));
    c.FillRoundedRect({32, 30, 16, 148}, 8, Color::Hex(0x7687A8));
    c.FillRoundedRect({4, 4, 112, 42}, 16, kInk);
    c.FillRoundedRect({11, 10, 98, 30}, 12, Color::Hex(0xF0505A));
    c.FillRoundedRect({8, 120, 104, 30}, 12, kInk);
    c.FillRoundedRect({14, 125, 92, 20}, 9, Color::Hex(0xFFC72C));
    return c.ToTexture();
}

// The turning base: a wheeled carriage seen from the front.
std::shared_ptr<Texture> CannonBase() {
    Canvas c(220, 130);
    c.FillRoundedRect({20, 30, 180, 70}, 26, kInk);
    c.FillRoundedRect({28, 38, 164, 54}, 20, Color::Hex(0x8A4B2A));
    c.FillRoundedRect({40, 44, 140, 10}, 5, Color::Hex(0xB06A3E));
    // The wheels mirror each other about x 110, the picture's middle, and reach down to y 128 of
    // 130.
    for (float x : {46.0f, 174.0f}) {
        c.FillCircle({x, 96}, 32, kInk);
        c.FillCircle({x, 96}, 25, Color::Hex(0xFFC72C));
        c.FillCircle({x, 96}, 9, kInk);
    }
    return c.ToTexture();
}

std::shared_ptr<Texture> CrossHair() {
    Canvas c(120, 120);
    const Color red = Color::Hex(0xF0505A);
    c.StrokeCircle({60, 60}, 44, 10, kWhite);
    c.StrokeCircle({60, 60}, 44, 5, red);
    for (Rect r : {Rect{54, 2, 12, 34}, Rect{54, 84, 12, 34}, Rect{2, 54, 34, 12}, Rect{84, 54, 34, 12}}) {
        // The red bar is inset 3 pixels on each side, so a bar 12 wide keeps a red core of 6
        // inside a white rim.
        c.FillRoundedRect(r, 5, kWhite);
        c.FillRoundedRect({r.x + 3, r.y + 3, r.width - 6, r.height - 6}, 3, red);
    }
    c.FillCircle({60, 60}, 7, red);
    return c.ToTexture();
}

// A pointing hand, fingertip at the top.
std::shared_ptr<Texture> Hand() {
    Canvas c(110, 150);
    const Color skin = Color::Hex(0xFFE0C2);
    c.FillRoundedRect({36, 4, 34, 84}, 17, kInk);
    // Both ink shapes are laid down before the skin. Finishing the finger first would leave the
    // palm's outline running across its base.
    c.FillRoundedRect({16, 56, 82, 88}, 30, kInk);
    c.FillRoundedRect({41, 9, 24, 80}, 12, skin);
    c.FillRoundedRect({21, 61, 72, 78}, 25, skin);
    for (float x : {56.0f, 72.0f}) c.FillRoundedRect({x, 66, 4, 28}, 2, Color::Hex(0xE8B890));
    return c.ToTexture();
}

std::shared_ptr<Texture> Banner(const std::string& word) {
    // The word is captured by value, since the job may run after the caller's string is gone.
    return PaintAtSize(520, 170, [=] {
        Canvas c(520, 170);
        c.FillRoundedRect({10, 18, 500, 140}, 46, Color::Hex(0x9C2F3A));
        // The face ends at y 148 and the dark shape under it at 158, which leaves a lip 10 pixels
        // deep along the bottom.
        c.FillRoundedRect({10, 10, 500, 138}, 46, Color::Hex(0xF0505A));
        c.StrokeRoundedRect({22, 22, 476, 114}, 36, 5, Color::Hex(0xFFC72C));
        // Measured with the same size and outline width as the drawing call below; if they differ,
        // the word is no longer centred on (260, 80).
        Vector2 size = Canvas::MeasureText(word, 96, 8);
        c.DrawText(word, 96, {260 - size.x / 2, 80 - size.y / 2}, kWhite, kInk, 8);
        return c.ToTexture();
    });
}

std::shared_ptr<Texture> Clock() {
    Canvas c(72, 72);
    // Two pixels lower than the white face, so the rim is 3 pixels thick at the top and 7 at the
    // bottom.
    c.FillCircle({36, 38}, 32, kInk);
    c.FillCircle({36, 36}, 27, kWhite);
    c.FillRoundedRect({33, 14, 6, 24}, 3, kInk);
    c.FillPolygon({{36, 34}, {54, 40}, {52, 45}, {34, 39}}, Color::Hex(0xF0505A));
    c.FillCircle({36, 36}, 5, kInk);
    return c.ToTexture();
}

// The multiplier dial: a half disc, its pivot at the bottom centre, cut into the zones of the
// arrow (angles counter-clockwise from the right): x5 to 20 degrees, x4 to 57, x3 to 123, x2.
std::shared_ptr<Texture> Dial() {
    const int w = 360, h = 196;
    // The rim's radius is r + 8 = 180, equal to cx, so it just touches both sides of the picture,
    // and its top is at y 4. A larger r needs a larger picture.
    const float r = 172, cx = w * 0.5f, cy = 184;
    return PaintAtSize(w, h, [=] {
        Canvas c(w, h);
        struct Zone {
            float from, to;
            Color color;
            const char* label;
        };
        const Zone zones[] = {{0, 20, Color::Hex(0xF0505A), "x5"},
                              {20, 57, Color::Hex(0x9B5CF6), "x4"},
                              {57, 123, Color::Hex(0x3B8CF0), "x3"},
                              {123, 180, Color::Hex(0x35C463), "x2"}};
        auto at = [&](float deg, float radius) {
            const float a = deg * Mathf::Deg2Rad;
            // The sine is subtracted because y runs down, which keeps the angles counter-clockwise
            // on screen.
            return Vector2{cx + std::cos(a) * radius, cy - std::sin(a) * radius};
        };
        std::vector<Vector2> rim{{cx - r - 8, cy + 6}};
        for (int i = 0; i <= 36; ++i) rim.push_back(at(180.0f - static_cast<float>(i) * 5, r + 8));
        rim.push_back({cx + r + 8, cy + 6});
        c.FillPolygon(rim, kInk);
        for (const Zone& z : zones) {
            std::vector<Vector2> wedge{{cx, cy}};
            // One point per degree, with a small margin so the end angle itself is included and
            // neighbouring wedges meet. This relies on zones that span whole degrees.
            for (float a = z.from; a <= z.to + 0.01f; a += 1.0f) wedge.push_back(at(a, r));
            c.FillPolygon(wedge, z.color);
            const Vector2 mid = at((z.from + z.to) * 0.5f, r * 0.7f);
            // Narrow zones get smaller letters: x5 spans 20 degrees and is drawn at 26, x4 spans
            // 37 and is drawn at 34.
            const int px = z.to - z.from < 30 ? 26 : 34;
            Vector2 size = Canvas::MeasureText(z.label, px, 3);
            c.DrawText(z.label, px, {mid.x - size.x / 2, mid.y - size.y / 2}, kWhite, kInk, 3);
        }
        c.FillCircle({cx, cy}, 22, kInk);
        return c.ToTexture();
    });
}

// The arrow, pointing right from its pivot at the picture's left middle.
std::shared_ptr<Texture> Needle() {
    Canvas c(170, 40);
    // Both outlines are mirrored about y 20, half the picture's height, so the tip stays in line
    // with the pivot as the arrow turns.
    c.FillPolygon({{4, 10}, {140, 14}, {166, 20}, {140, 26}, {4, 30}}, kInk);
    c.FillPolygon({{10, 15}, {140, 17}, {156, 20}, {140, 23}, {10, 25}}, Color::Hex(0xFFC72C));
    c.FillCircle({20, 20}, 16, kInk);
    c.FillCircle({20, 20}, 10, Color::Hex(0xFFC72C));
    return c.ToTexture();
}

}  // namespace

std::shared_ptr<SpriteCollection> MiniGameArt::Sprites() {
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    // Works through its lifetime, so it must be a named object declared before the painters run; a
    // temporary would be gone by the next line.
    const Canvas::WhenUsed onlyWhenShown;  // side screens: painted when first shown
    auto c = SpriteCollection::Create(kCollection);
    SpriteCollection* s = c.get();
    // The index links name and colour, so the order of kBalloonColors decides which balloon each
    // name shows, and the count must match that array.
    for (int i = 0; i < 4; ++i) SpriteArt::Register(BalloonName(i), Balloon(kBalloonColors[i]), s);
    SpriteArt::Register("mini_sky", SpriteArt::VerticalGradient(75, 134, Color::Hex(0x3E8BEA), Color::Hex(0xBDEBFF)), s);
    SpriteArt::Register("mini_cloud", Cloud(), s);
    SpriteArt::Register("mini_barrel", Barrel(), s);
    SpriteArt::Register("mini_base", CannonBase(), s);
    SpriteArt::Register("mini_crosshair", CrossHair(), s);
    SpriteArt::Register("mini_hand", Hand(), s);
    SpriteArt::Register("mini_start", Banner("START!"), s);
    SpriteArt::Register("mini_clock", Clock(), s);
    SpriteArt::Register("mini_desk", SpriteArt::Panel(96, 96, 36, Color::Hex(0xFFF8EC), Color::Hex(0xE5CFA5), 5), s);
    SpriteArt::Register("mini_pad", SpriteArt::Panel(96, 96, 26, Color::Hex(0xFFFFFF), Color::Hex(0xB8C2D6), 4), s);
    SpriteArt::Register("mini_puff", SpriteArt::Glow(64, kWhite), s);
    SpriteArt::Register("mini_dial", Dial(), s);
    SpriteArt::Register("mini_needle", Needle(), s);
    return c;
}

}  // namespace content
