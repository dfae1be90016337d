/*
 * Paints small pictures onto in-memory canvases and files them under string names in one sprite
 * collection. The painters in the unnamed namespace take colours or sizes, draw from back to front
 * and hand back a finished texture. Sprites() calls them and registers the results, and a later
 * call looks the collection up by name first. Scene code reaches a picture through its name
 * string, so a rename here has to be repeated there. Canvas y grows downward, so smaller y values
 * are nearer the top.
 */
#include "content/SideModeArt.h"

#include <cmath>
#include <string>
#include <vector>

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

// A round icon plate with a white symbol drawn by `symbol` on a d x d canvas.
template <class F>
std::shared_ptr<Texture> IconPlate(int d, Color face, F symbol) {
    // r is both the half-size and the centre, and symbols place their points as offsets from it.
    // Those offsets are fixed pixels: a larger d moves the centre but leaves the symbol the same
    // size.
    Canvas c(d, d);
    const float r = d * 0.5f;
    // The darker disc goes down first, 3 pixels lower, and the face then hides its top. With d =
    // 96 the face spans y 3 to 93 and the disc starts at 4, so the dark colour shows at the sides
    // and below.
    c.FillCircle({r, r + 3}, r - 1, SpriteArt::Darker(face, 0.35f));
    c.FillCircle({r, r}, r - 3, face);
    symbol(c, r);
    return c.ToTexture();
}

std::shared_ptr<Texture> Speaker(Color face) {
    return IconPlate(96, face, [face](Canvas& c, float r) {
        c.FillRect({r - 26, r - 11, 16, 22}, kWhite);
        c.FillPolygon({{r - 14, r - 11}, {r + 4, r - 26}, {r + 4, r + 26}, {r - 14, r + 11}}, kWhite);
        // Sound waves.
        for (float rad : {14.0f, 24.0f}) {
            // Follows the outer edge from top to bottom, then the inner edge back up, enclosing a
            // curved band 5 pixels thick: radii 17 and 12, then 27 and 22. Running both edges the
            // same way would make the outline cross itself.
            std::vector<Vector2> arc;
            for (int i = -5; i <= 5; ++i) {
                float a = static_cast<float>(i) * 0.13f;
                arc.push_back({r + 6 + std::cos(a) * (rad + 3), r + std::sin(a) * (rad + 3)});
            }
            for (int i = 5; i >= -5; --i) {
                float a = static_cast<float>(i) * 0.13f;
                arc.push_back({r + 6 + std::cos(a) * (rad - 2), r + std::sin(a) * (rad - 2)});
            }
            c.FillPolygon(arc, kWhite);
        }
    });
}

std::shared_ptr<Texture> Note(Color face) {
    return IconPlate(96, face, [face](Canvas& c, float r) {
        c.FillCircle({r - 12, r + 16}, 10, kWhite);
        c.FillCircle({r + 18, r + 10}, 10, kWhite);
        c.FillRect({r - 5, r - 24, 6, 40}, kWhite);
        c.FillRect({r + 25, r - 30, 6, 40}, kWhite);
        // The beam rises 8 pixels from the left stem's outer edge to the right stem's and covers
        // the tops of both.
        c.FillPolygon({{r - 5, r - 24}, {r + 31, r - 32}, {r + 31, r - 20}, {r - 5, r - 12}}, kWhite);
    });
}

std::shared_ptr<Texture> Phone(Color face) {
    return IconPlate(96, face, [face](Canvas& c, float r) {
        c.FillRoundedRect({r - 14, r - 26, 28, 52}, 6, kWhite);
        // Painting the screen in the plate's own colour makes it look cut out of the white body,
        // which is why the lambda captures face.
        c.FillRect({r - 9, r - 19, 18, 34}, face);
        c.FillCircle({r, r + 20}, 2.5f, face);
        for (float s : {-1.0f, 1.0f}) {
            c.FillRect({r + s * 22 - 2, r - 12, 4, 24}, kWhite);
            c.FillRect({r + s * 30 - 2, r - 7, 4, 14}, kWhite);
        }
    });
}

std::shared_ptr<Texture> Shield(Color face) {
    return IconPlate(96, face, [face](Canvas& c, float r) {
        c.FillPolygon({{r, r - 28}, {r + 22, r - 18}, {r + 20, r + 6}, {r, r + 28}, {r - 20, r + 6}, {r - 22, r - 18}},
                      kWhite);
        c.FillPolygon({{r - 10, r}, {r - 3, r + 8}, {r + 11, r - 9}, {r + 7, r - 13}, {r - 3, r - 1}, {r - 7, r - 4}},
                      face);
    });
}

std::shared_ptr<Texture> CloseCross() {
    return IconPlate(84, Color::Hex(0xF0505A), [](Canvas& c, float r) {
        // l is the bar's reach from the centre along each axis, w the shift between the two
        // corners at an end. Those corners differ by 7 in x and in y, so a bar is about 9.9 pixels
        // thick.
        const float w = 7, l = 17;
        c.FillPolygon({{r - l - w / 2, r - l + w / 2}, {r - l + w / 2, r - l - w / 2}, {r + l + w / 2, r + l - w / 2},
                       {r + l - w / 2, r + l + w / 2}},
                      kWhite);
        c.FillPolygon({{r + l - w / 2, r - l - w / 2}, {r + l + w / 2, r - l + w / 2}, {r - l + w / 2, r + l + w / 2},
                       {r - l - w / 2, r + l - w / 2}},
                      kWhite);
    });
}

// A waving flag built from a few stripe and emblem patterns, so each of the twenty differs.
std::shared_ptr<Texture> Flag(int i) {
    const int w = 120, h = 80;
    static const Color palette[] = {Color::Hex(0xE63946), Color::Hex(0xFFFFFF), Color::Hex(0x1D4ED8),
                                    Color::Hex(0x16A34A), Color::Hex(0xFACC15), Color::Hex(0x111827),
                                    Color::Hex(0xF97316), Color::Hex(0x0EA5E9), Color::Hex(0x7C3AED)};
    auto col = [&](int k) { return palette[static_cast<size_t>(k) % 9]; };
    Canvas c(w, h);
    Rect box{2, 2, w - 4.0f, h - 4.0f};
    // The palette repeats after nine entries, so flags 0 and 9 both take entry 0 for a. The i / 9
    // term tells them apart: b is entry 1 for flag 0 and entry 2 for flag 9. Across the twenty
    // flags b lies one to three places past a, so those two colours differ.
    const Color a = col(i * 2), b = col(i * 2 + 1 + i / 9), e = col(i * 5 + 4);
    // Twenty flags use each layout four times. Flag 7 gives 7 % 5 = 2: a disc in palette entry 5
    // on a field of entry 6.
    switch (i % 5) {
        case 0:  // three vertical bands
            c.FillRect({box.x, box.y, box.width / 3, box.height}, a);
            c.FillRect({box.x + box.width / 3, box.y, box.width / 3, box.height}, b);
            c.FillRect({box.x + box.width * 2 / 3, box.y, box.width / 3, box.height}, e);
            break;
        case 1:  // three horizontal bands
            c.FillRect({box.x, box.y, box.width, box.height / 3}, a);
            c.FillRect({box.x, box.y + box.height / 3, box.width, box.height / 3}, b);
            c.FillRect({box.x, box.y + box.height * 2 / 3, box.width, box.height / 3}, e);
            break;
        case 2:  // a disc on a field
            c.FillRect(box, b);
            c.FillCircle({w * 0.5f, h * 0.5f}, 20, a);
            break;
        case 3:  // a cross
            c.FillRect(box, a);
            c.FillRect({box.x + 32, box.y, 14, box.height}, b);
            c.FillRect({box.x, h * 0.5f - 7, box.width, 14}, b);
            break;
        default:  // a triangle at the hoist over two bands, with a star
            c.FillRect({box.x, box.y, box.width, box.height / 2}, a);
            c.FillRect({box.x, box.y + box.height / 2, box.width, box.height / 2}, b);
            c.FillPolygon({{box.x, box.y}, {box.x + 52, h * 0.5f}, {box.x, box.y + box.height}}, e);
            std::vector<Vector2> star;
            for (int k = 0; k < 10; ++k) {
                // Ten points 36 degrees apart alternate between radius 12 and 5, making five tips.
                // The start at -PI / 2 points the first tip up, since y grows downward.
                float ang = -Mathf::PI / 2 + static_cast<float>(k) * Mathf::PI / 5;
                float rr = k % 2 ? 5.0f : 12.0f;
                star.push_back({box.x + 18 + std::cos(ang) * rr, h * 0.5f + std::sin(ang) * rr});
            }
            c.FillPolygon(star, kWhite);
            break;
    }
    c.StrokeRoundedRect({1, 1, w - 2.0f, h - 2.0f}, 4, 3, kInk);
    return c.ToTexture();
}

std::shared_ptr<Texture> GoldFrame(int w, int h, float line) {
    Canvas c(w, h);
    c.StrokeRoundedRect({line / 2 + 1, line / 2 + 1, w - line - 2, h - line - 2}, 18, line, Color::Hex(0xFFC72C));
    return c.ToTexture();
}

std::shared_ptr<Texture> Tick() {
    return IconPlate(64, Color::Hex(0x35C463), [](Canvas& c, float r) {
        c.FillPolygon({{r - 16, r - 2}, {r - 6, r + 10}, {r + 16, r - 12}, {r + 12, r - 16}, {r - 6, r + 2}, {r - 12, r - 6}},
                      kWhite);
    });
}

std::shared_ptr<Texture> Gift(Color box, Color ribbon) {
    const int d = 96;
    Canvas c(d, d);
    c.FillRoundedRect({14, 40, 68, 48}, 6, SpriteArt::Darker(box, 0.2f));
    c.FillRoundedRect({8, 28, 80, 20}, 6, box);
    // The ribbon crosses lid and body, so it is painted after both; the loops and knot then cover
    // its upper end.
    c.FillRect({42, 28, 12, 60}, ribbon);
    c.FillCircle({38, 22}, 11, ribbon);
    c.FillCircle({58, 22}, 11, ribbon);
    c.FillCircle({48, 26}, 6, SpriteArt::Darker(ribbon, 0.2f));
    return c.ToTexture();
}

std::shared_ptr<Texture> InkDrop(Color ink) {
    const int d = 96;
    Canvas c(d, d);
    std::vector<Vector2> drop;
    // The arc runs from (76, 58) through the bottom at (48, 86) to (20, 58). The tip added after
    // the loop closes the drop with two straight sides.
    for (int i = 0; i <= 24; ++i) {
        float a = static_cast<float>(i) / 24 * Mathf::PI;  // the round bottom
        drop.push_back({48 + std::cos(a) * 28, 58 + std::sin(a) * 28});
    }
    drop.push_back({48, 8});
    c.FillPolygon(drop, kInk);
    std::vector<Vector2> inner;
    // Shrinking the outline towards (48, 56) leaves a rim of the ink colour about 4.5 pixels wide
    // at the sides and wider at the tip.
    for (Vector2 p : drop) inner.push_back({48 + (p.x - 48) * 0.84f, 56 + (p.y - 56) * 0.84f});
    c.FillPolygon(inner, ink);
    c.FillCircle({38, 60}, 7, SpriteArt::Lighter(ink, 0.5f));
    return c.ToTexture();
}

// A sunburst of soft rays, turned slowly behind a prize.
std::shared_ptr<Texture> Rays(int d, Color ray) {
    Canvas c(d, d);
    const float r = d * 0.5f;
    const int n = 14;
    for (int i = 0; i < n; ++i) {
        // w is half a ray's angle. Rays start about 25.7 degrees apart and are about 14.1 wide, so
        // 45 percent of the circle stays open between them.
        float a = static_cast<float>(i) * 2 * Mathf::PI / n, w = Mathf::PI / n * 0.55f;
        c.FillPolygon({{r, r}, {r + std::cos(a - w) * r, r + std::sin(a - w) * r}, {r + std::cos(a + w) * r, r + std::sin(a + w) * r}},
                      ray);
    }
    return c.ToTexture();
}

std::shared_ptr<Texture> FlagFrame() {
    Canvas c(140, 100);
    c.StrokeRoundedRect({3, 3, 134, 94}, 12, 7, Color::Hex(0xFFC72C));
    return c.ToTexture();
}

}  // namespace

std::shared_ptr<SpriteCollection> SideModeArt::Sprites() {
    // An existing collection is returned as it is, which keeps the registrations below from
    // running twice.
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    const Canvas::WhenUsed onlyWhenShown;  // side screens: painted when first shown
    auto c = SpriteCollection::Create(kCollection);
    SpriteCollection* s = c.get();
    SpriteArt::Register("icon_sound", Speaker(Color::Hex(0x3B8CF0)), s);
    SpriteArt::Register("icon_music", Note(Color::Hex(0x9B5CF6)), s);
    SpriteArt::Register("icon_vibe", Phone(Color::Hex(0xFFA928)), s);
    SpriteArt::Register("icon_privacy", Shield(Color::Hex(0x35C463)), s);
    SpriteArt::Register("close_button", CloseCross(), s);
    // The option row, ribbon and name field are small squares because the dialogs stretch them as
    // sliced sprites, the row to 520 by 116 for example.
    SpriteArt::Register("option_row", SpriteArt::Panel(96, 96, 28, Color::Hex(0xF3E6CC), Color::Hex(0xE0C99C), 3), s);
    SpriteArt::Register("ribbon", SpriteArt::RoundedButton(96, 96, 24, Color::Hex(0xF0505A), 10), s);
    SpriteArt::Register("name_field", SpriteArt::Panel(96, 96, 26, Color::Hex(0x2B3550), Color::Hex(0x1B2436), 4), s);
    // Gives NationalFlag_0 to NationalFlag_19; the flag chooser builds the same names from the
    // same count.
    for (int i = 0; i < kFlagCount; ++i) SpriteArt::Register("NationalFlag_" + std::to_string(i), Flag(i), s);
    SpriteArt::Register("flag_frame", FlagFrame(), s);
    SpriteArt::Register("cell", SpriteArt::Panel(96, 96, 22, Color::Hex(0xFFFFFF), Color::Hex(0xE0C99C), 4), s);
    SpriteArt::Register("cell_taken", SpriteArt::Panel(96, 96, 22, Color::Hex(0xE9E2D3), Color::Hex(0xCDBF9F), 4), s);
    SpriteArt::Register("cell_frame", GoldFrame(176, 166, 9), s);
    SpriteArt::Register("tick", Tick(), s);
    SpriteArt::Register("gift", Gift(Color::Hex(0x9B5CF6), Color::Hex(0xFFC72C)), s);
    SpriteArt::Register("gift_red", Gift(Color::Hex(0xF0505A), Color::Hex(0xFFE14D)), s);
    SpriteArt::Register("ink_drop", InkDrop(Color::Hex(0x3B8CF0)), s);
    SpriteArt::Register("rays", Rays(512, Color::Hex(0xFFF3B0).WithAlpha(0.55f)), s);
    SpriteArt::Register("grey_cover", SpriteArt::Panel(96, 96, 30, Color(0.2f, 0.2f, 0.25f, 0.55f)), s);
    return c;
}

}  // namespace content
