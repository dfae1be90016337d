/*
 * Paints the interface pictures in code and hands them out as two sprite collections, one of named
 * pictures and one of number characters. Both getters look for their collection first and paint
 * only when it is not found, so later callers share the same pictures. The private helpers turn
 * sizes, colours and words into textures, which are then stored under fixed names. Other code,
 * such as the virtual stick scene, finds a picture by its name, so renaming an entry means
 * changing its users too.
 */
#include "content/UiArt.h"

#include <cmath>
#include <string>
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
const Color kGreen = Color::Hex(0x35C463);
const Color kRed = Color::Hex(0xF0505A);
const Color kBlue = Color::Hex(0x3B8CF0);
const Color kOrange = Color::Hex(0xFFA928);
const Color kGrey = Color::Hex(0x9AA4B5);
const Color kGold = Color::Hex(0xFFC72C);

// A button picture with its word baked in, centred above the shadow edge.
std::shared_ptr<Texture> WordButton(int w, int h, Color face, const std::string& word, int px) {
    // The painting lambda copies its values, so it needs nothing from this call's stack. Text is
    // centred in the height left above the 10 pixel edge: on a button 96 high, a word 40 high
    // starts at y 23. An empty word leaves a plain face.
    return PaintAtSize(w, h, [=] {
        const float edge = 10, radius = 26;
        Canvas c(w, h);
        auto face_tex = SpriteArt::RoundedButton(w, h, radius, face, edge);
        c.Draw(*face_tex, 0, 0);
        if (!word.empty()) {
            Vector2 size = Canvas::MeasureText(word, px, 3);
            c.DrawText(word, px, {(w - size.x) / 2, (h - edge - size.y) / 2}, Color::white(), SpriteArt::Darker(face, 0.5f), 3);
        }
        return c.ToTexture();
    });
}

// Registers a word sprite and its English variant; the game's texts are English either way.
void WordPair(SpriteCollection* ui, const std::string& name, Color face, const std::string& word) {
    SpriteArt::Register(name, WordButton(UiArt::kWordButtonWidth, UiArt::kWordButtonHeight, face, word, 40), ui);
    SpriteArt::Register(name + "_English", WordButton(UiArt::kWordButtonWidth, UiArt::kWordButtonHeight, face, word, 40),
                        ui);
}

std::shared_ptr<Texture> Gear(int d, Color face, Color rim) {
    Canvas c(d, d);
    const float r = d * 0.5f;
    c.FillCircle({r, r}, r - 1, rim);
    c.FillCircle({r, r}, r - 6, face);
    std::vector<Vector2> teeth;
    const int n = 8;
    const float outer = r * 0.62f, inner = r * 0.46f;
    // Four corners make one tooth: inner, outer, outer, inner. i / 4 is a whole-number division
    // that gives the tooth, and angles count in tooth steps of 45 degrees before the final
    // scaling. For i = 5 that is tooth 1, outer radius, at 1.06 steps or 47.7 degrees.
    for (int i = 0; i < n * 4; ++i) {
        float a = (i / 4 + (i % 4 < 2 ? 0.0f : 0.5f) + (i % 4 == 1 || i % 4 == 2 ? 0.06f : -0.06f)) * 2 * Mathf::PI / n;
        float rad = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        teeth.push_back({r + std::cos(a) * rad, r + std::sin(a) * rad});
    }
    c.FillPolygon(teeth, Color::white());
    // Painted last so that the round centre covers the middle of the white teeth shape.
    c.FillCircle({r, r}, r * 0.2f, face);
    return c.ToTexture();
}

std::shared_ptr<Texture> Coin(int d) {
    return PaintAtSize(d, d, [=] {
        Canvas c(d, d);
        const float r = d * 0.5f;
        c.FillCircle({r, r}, r - 0.5f, Color::Hex(0xC98A12));
        // The face is smaller than the rim disc and sits 2 higher, so more dark edge shows below:
        // for d = 72 it is 1.5 pixels at the top and 5.5 at the bottom. The ring and the sign use
        // the same shift.
        c.FillCircle({r, r - 2}, r - 4, kGold);
        c.StrokeCircle({r, r - 2}, r * 0.62f, 3, Color::Hex(0xE8A91C));
        Vector2 size = Canvas::MeasureText("$", static_cast<int>(d * 0.5f), 0);
        c.DrawText("$", static_cast<int>(d * 0.5f), {r - size.x / 2, r - 2 - size.y / 2}, Color::Hex(0xB87A0E));
        return c.ToTexture();
    });
}

std::shared_ptr<Texture> Glyph(const std::string& text, int px, Color fill) {
    return SpriteArt::OutlinedText(text, px, fill, kInk, 4);
}

std::shared_ptr<Texture> LoadingPicture(int i) {
    const int d = 160;
    Canvas c(d, d);
    const float r = d * 0.5f;
    const Color colors[] = {kBlue, kGreen, kOrange, kRed, Color::Hex(0x9B5CF6)};
    c.FillCircle({r, r}, r - 2, colors[i % 5]);
    c.FillCircle({r, r}, r - 14, SpriteArt::Lighter(colors[i % 5], 0.25f));
    // A little blade in each, turned a different way.
    float a = (30.0f + 72.0f * static_cast<float>(i)) * Mathf::Deg2Rad;
    // side is dir turned a quarter, so the corners below are given along and across the blade. The
    // blade reaches 30 back and 62 forward from the centre, which keeps it inside the inner disc
    // of radius 66.
    Vector2 dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
    Vector2 tip = Vector2(r, r) + dir * 52, base = Vector2(r, r) - dir * 30;
    c.FillPolygon({base + side * 12, tip + side * 4, tip + dir * 10, tip - side * 4, base - side * 12}, Color::white());
    c.FillPolygon({base + side * 26, base + side * 26 - dir * 8, base - side * 26 - dir * 8, base - side * 26}, kInk);
    return c.ToTexture();
}
}  // namespace

std::shared_ptr<SpriteCollection> UiArt::Sprites() {
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    auto c = SpriteCollection::Create(kCollection);
    SpriteCollection* ui = c.get();

    SpriteArt::Register("ui_white", SpriteArt::Panel(8, 8, 0, Color::white()), ui);
    SpriteArt::Register("title_sky", SpriteArt::VerticalGradient(75, 134, Color::Hex(0x2A5BD7), Color::Hex(0x8FD8FF)), ui);
    SpriteArt::Register("title_hill", SpriteArt::Circle(512, Color::Hex(0x2E9E5B)), ui);
    SpriteArt::Register("title_cloud", SpriteArt::Circle(256, Color::white().WithAlpha(0.85f)), ui);
    SpriteArt::Register("title_glow", SpriteArt::Glow(256, Color::Hex(0xFFF3B0)), ui);
    SpriteArt::Register("button_green", SpriteArt::RoundedButton(96, 96, 30, kGreen, 12), ui);
    SpriteArt::Register("button_blue", SpriteArt::RoundedButton(96, 96, 30, kBlue, 12), ui);
    SpriteArt::Register("dialog_panel", SpriteArt::Panel(96, 96, 32, Color::Hex(0xFFF8EC), Color::Hex(0xE5CFA5), 5), ui);
    SpriteArt::Register("hud_pill", SpriteArt::Panel(64, 64, 30, Color(0, 0, 0, 0.38f)), ui);
    SpriteArt::Register("coin_icon", Coin(72), ui);
    SpriteArt::Register("option_button", Gear(96, kBlue, SpriteArt::Darker(kBlue, 0.35f)), ui);

    WordPair(ui, "common_yes", kGreen, "YES");
    WordPair(ui, "common_no", kRed, "NO");
    WordPair(ui, "pause_back_button", kGrey, "BACK");
    WordPair(ui, "common_rating_now", kOrange, "RATE NOW");
    WordPair(ui, "common_later", kGrey, "LATER");
    WordPair(ui, "common_underlay", kBlue, "");
    WordPair(ui, "on_button", kGreen, "ON");
    WordPair(ui, "off_button", kGrey, "OFF");

    for (int i = 0; i < 10; ++i) SpriteArt::Register("number_" + std::to_string(i), Glyph(std::to_string(i), 64, Color::white()), ui);
    SpriteArt::Register("number_minus", Glyph("-", 64, Color::white()), ui);
    // Five pictures match the five colours, and their angles step by 72 degrees, so the blades
    // share out a full turn.
    for (int i = 0; i < 5; ++i) SpriteArt::Register("loading_obj_" + std::to_string(i), LoadingPicture(i), ui);
    return c;
}

std::shared_ptr<SpriteCollection> UiArt::NumberFont() {
    if (auto c = SpriteCollection::Find(kNumberFont)) return c;
    auto c = SpriteCollection::Create(kNumberFont);
    // A character missing from this list has no picture in the collection, so add it here before a
    // number text uses it.
    for (const char* ch : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "+", "-", ",", "x", "%"})
        c->Add(ch, Glyph(ch, 64, Color::white()));
    return c;
}

}  // namespace content
