// The skins of the six parts: one row per skin, each a flat model a player can tell apart in the
// shop (hats, faces, tops, legs, shoes and whole costumes). Every model fits a box of about one
// unit around its origin.
#include <cmath>
#include <cstdio>
#include <utility>

#include "content/Catalogues.h"
#include "content/FlatParts.h"
#include "content/ShapeKit.h"
#include "content/SkinKinds.h"
#include "drawing/SkinListManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ShapeKit;
using Part = SkinListManager::Type;

namespace content {
namespace {

// Palette for the row tables and the fixed details. Rows whose colours are not drawn, such as skin
// 0 of a part or a full set, carry Ink as filler.
const Color Ink = Color::Hex(0x26262E), White = Color::Hex(0xF7F7F2), Red = Color::Hex(0xE8453C),
            Blue = Color::Hex(0x3B82F0), Navy = Color::Hex(0x2B3F8C), Green = Color::Hex(0x4CC35A),
            Yellow = Color::Hex(0xFFD43B), Gold = Color::Hex(0xF5B82E), Orange = Color::Hex(0xFF8C2B),
            Pink = Color::Hex(0xFF7FB8), Purple = Color::Hex(0x9258E0), Brown = Color::Hex(0x7A4A2A),
            Tan = Color::Hex(0xD9A55E), Grey = Color::Hex(0x9AA5B1), Steel = Color::Hex(0xCFD8E3),
            Teal = Color::Hex(0x22C3B4), Black = Color::Hex(0x1B1B22), Skin = Color::Hex(0xF2C59B),
            Denim = Color::Hex(0x3D63A8), Olive = Color::Hex(0x6B7A35), Cyan = Color::Hex(0x6FE3FF);
const Color Glass = Color::Hex(0xBFEFFF, 0.55f), Blush = Color::Hex(0xFF7FB8, 0.55f);

// A flat model in the making: polygons in drawing order.
struct Look {
    // Back to front: a later polygon covers an earlier one. SkinTemplate makes one flat part per
    // entry in this order, so the order of the Add calls decides what stays visible.
    std::vector<std::pair<Poly, Color>> parts;
    Look& Add(Poly p, Color c) {
        // Shapes with fewer than three points are dropped silently. The others go through Ccw, so
        // the builders below may list their points in either direction.
        if (p.size() >= 3) parts.emplace_back(Ccw(std::move(p)), c);
        return *this;
    }
    // Copies another look, scaled about its origin and then moved. With k = 0.45 and by = (0,
    // -0.47), the point (0.2, 0.1) lands on (0.09, -0.425). A uniform scale keeps the winding, so
    // Ccw is not needed again. The source must be a different Look, since appending to the list
    // being read could move it.
    Look& Add(const Look& other, Vector2 by = {}, float k = 1.0f) {
        for (const auto& [p, c] : other.parts) {
            Poly q = p;
            for (Vector2& v : q) v = v * k + by;
            parts.emplace_back(std::move(q), c);
        }
        return *this;
    }
};

// A stroke along the spine, given to Tube with a single width entry.
Poly Line(std::vector<Vector2> spine, float halfWidth) { return Tube(spine, {halfWidth}); }
Poly Poly3(Vector2 a, Vector2 b, Vector2 c) { return {a, b, c}; }

// ------------------------------------------------------------------ head: hats


Look HatLook(Hat hat, Color main, Color trim) {
    // Draws a hat around its own origin, the base shape first and trimmings over it. A full set
    // places this origin 0.1 above the centre of the head, so moving a hat here also moves it on
    // the costumes that wear it.
    Look l;
    switch (hat) {
        case Hat::None: break;
        case Hat::Cap:
            // The peak is centred on x = 0.2 and 0.56 wide, so it runs from -0.08 to 0.48 and
            // sticks out to the right only.
            l.Add(Sector({0, -0.1f}, 0, 0.36f, 0, 180, 12), main).Add(RoundBox({0.2f, -0.12f}, 0.56f, 0.08f, 0.03f), trim);
            l.Add(Oval({0, 0.27f}, 0.05f, 0.04f), trim);
            break;
        case Hat::Beanie:
            l.Add(Sector({0, -0.06f}, 0, 0.36f, 0, 180, 12), main).Add(RoundBox({0, -0.08f}, 0.78f, 0.15f, 0.05f), trim);
            l.Add(Oval({0, 0.36f}, 0.11f, 0.1f), trim);
            break;
        case Hat::TopHat:
            l.Add(Rect(-0.24f, -0.18f, 0.24f, 0.44f), main).Add(RoundBox({0, -0.2f}, 0.84f, 0.08f, 0.03f), main);
            // The band has the same left and right edges as the crown and comes after it, so it
            // reads as a strip across it.
            l.Add(Rect(-0.24f, -0.12f, 0.24f, -0.01f), trim);
            break;
        case Hat::Crown:
            l.Add({{-0.34f, -0.2f}, {0.34f, -0.2f}, {0.36f, 0.3f}, {0.17f, 0.08f}, {0, 0.36f}, {-0.17f, 0.08f}, {-0.36f, 0.3f}}, main);
            for (float x : {-0.2f, 0.0f, 0.2f}) l.Add(Oval({x, -0.08f}, 0.05f, 0.05f), trim);
            break;
        case Hat::Cowboy:
            l.Add({{-0.24f, -0.14f}, {0.24f, -0.14f}, {0.21f, 0.2f}, {0.1f, 0.25f}, {0, 0.18f}, {-0.1f, 0.25f}, {-0.21f, 0.2f}}, main);
            l.Add(Rect(-0.24f, -0.12f, 0.24f, -0.04f), trim);
            {
                // The arc's centre is above the hat, so the brim is lowest in the middle at y =
                // -0.24 and rises to about -0.04 at both ends. It is kept in a local because
                // BulgeWidths needs its point count.
                const Poly brim = Arc({0, 0.32f}, 0.56f, 220, 320, 12);
                l.Add(Tube(brim, BulgeWidths(brim.size(), 0.025f, 0.06f)), main);
            }
            break;
        case Hat::Viking:
            l.Add(Sector({0, -0.12f}, 0, 0.34f, 0, 180, 12), main).Add(Rect(-0.37f, -0.17f, 0.37f, -0.06f), trim);
            l.Add(Tube({{0.3f, -0.04f}, {0.44f, 0.08f}, {0.5f, 0.34f}}, {0.07f, 0.0f}), White);
            // The same spine and widths as the horn above, mirrored; a change to one horn has to
            // be made in both lines.
            l.Add(FlipX(Tube({{0.3f, -0.04f}, {0.44f, 0.08f}, {0.5f, 0.34f}}, {0.07f, 0.0f})), White);
            break;
        case Hat::Chef:
            // The middle puff sits 0.08 higher than its neighbours. The band is added last to
            // cover their lower edges.
            for (float x : {-0.18f, 0.0f, 0.18f}) l.Add(Oval({x, 0.2f + (x == 0 ? 0.08f : 0)}, 0.17f, 0.17f), main);
            l.Add(Rect(-0.26f, -0.22f, 0.26f, 0.06f), trim);
            break;
        case Hat::Wizard:
            l.Add(Poly3({-0.32f, -0.14f}, {0.32f, -0.14f}, {0.08f, 0.56f}), main).Add(Oval({0, -0.16f}, 0.48f, 0.07f), main);
            l.Add(Star({0.03f, 0.12f}, 0.08f, 0.035f, 5), trim).Add(Star({-0.1f, -0.02f}, 0.05f, 0.02f, 5), trim);
            break;
        case Hat::Party:
            l.Add(Poly3({-0.24f, -0.22f}, {0.24f, -0.22f}, {0, 0.44f}), main);
            l.Add({{-0.17f, -0.03f}, {0.17f, -0.03f}, {0.13f, 0.06f}, {-0.13f, 0.06f}}, trim);
            l.Add(Oval({0, 0.46f}, 0.08f, 0.08f), trim);
            break;
        case Hat::Knight:
            l.Add(RoundBox({0, 0.02f}, 0.62f, 0.62f, 0.24f), main).Add(Rect(-0.24f, 0.0f, 0.24f, 0.07f), Ink);
            l.Add(Line({{0, 0.3f}, {0.12f, 0.48f}, {0.3f, 0.54f}}, 0.05f), trim);
            break;
        case Hat::Pirate:
            l.Add({{-0.46f, -0.1f}, {0.46f, -0.1f}, {0.36f, 0.08f}, {0.15f, 0.3f}, {0, 0.22f}, {-0.15f, 0.3f}, {-0.36f, 0.08f}}, main);
            l.Add(Rect(-0.42f, -0.14f, 0.42f, -0.07f), trim).Add(Oval({0, 0.08f}, 0.07f, 0.06f), White);
            break;
        case Hat::Headband:
            l.Add(RoundBox({0, 0}, 0.78f, 0.13f, 0.05f), main).Add(Line({{0.36f, 0}, {0.48f, -0.1f}, {0.52f, -0.26f}}, 0.035f), main);
            l.Add(Oval({0, 0}, 0.06f, 0.05f), trim);
            break;
        case Hat::Bunny:
            // Each pass adds an outer ear and then its narrower lining at the same x. The strip
            // that joins the ears comes last and covers their lower ends.
            for (float x : {-0.14f, 0.14f}) l.Add(Oval({x, 0.2f}, 0.08f, 0.28f), main).Add(Oval({x, 0.22f}, 0.04f, 0.2f), trim);
            l.Add(Rect(-0.3f, -0.13f, 0.3f, -0.05f), main);
            break;
        case Hat::Halo: {
            // A ring seen from the front: its back half, then its front half.
            Poly back, front;
            // Both halves come from one angle running from 0 to pi. At i = 6 the back is at (0,
            // 0.36) and the front at (0, 0.16), and at both ends they meet at x = 0.34 and -0.34,
            // y = 0.26. The front half is thicker and drawn later, which makes it look nearer.
            for (int i = 0; i <= 12; ++i) {
                const float a = engine::Mathf::PI * i / 12.0f;
                back.push_back({0.34f * std::cos(a), 0.26f + 0.1f * std::sin(a)});
                front.push_back({-0.34f * std::cos(a), 0.26f - 0.1f * std::sin(a)});
            }
            l.Add(Tube(back, {0.035f}), trim).Add(Tube(front, {0.045f}), main);
            break;
        }
        case Hat::Samurai:
            l.Add(Sector({0, -0.1f}, 0, 0.34f, 0, 180, 12), main);
            l.Add({{-0.34f, -0.1f}, {-0.46f, -0.3f}, {-0.2f, -0.2f}}, main).Add({{0.34f, -0.1f}, {0.2f, -0.2f}, {0.46f, -0.3f}}, main);
            l.Add(Line({{-0.26f, 0.5f}, {0, 0.2f}, {0.26f, 0.5f}}, 0.035f), trim);
            break;
    }
    return l;
}

// ------------------------------------------------------------------ face

enum class Eyes { Dot, Wide, Angry, Sleepy, Happy, Star, Heart, Cross, Wink };
// Used only inside this file: rows name the values and SkinRowStyle reports kind 0 for every face.
// The hat, top, legs, shoe and costume values do leave the file as numbers.
enum class Mouth { Smile, Grin, Open, Flat, Frown, Tongue, Teeth, Cat };
// A value not listed in ExtraOnTop is drawn beneath the eyes and mouth, so a new extra that should
// cover them must be added there too.
enum class Extra { None, Glasses, Sunglasses, Mustache, Beard, Blush, Mask, EyePatch, Monocle, Scar, Freckles, ClownNose, Whiskers };

// The right half runs from the bottom tip to the notch, starting and ending on x = 0 so that
// Mirror can close it. Its widest point is x = 0.075, so dividing by that makes s the half width
// of the finished heart.
Poly Heart(Vector2 c, float s) {
    Poly half = {{0, -0.07f}, {0.07f, 0.0f}, {0.075f, 0.045f}, {0.05f, 0.075f}, {0.02f, 0.07f}, {0, 0.045f}};
    Poly p = Mirror(half);
    // Scale first, then move; the other way round would scale the position as well.
    for (Vector2& v : p) v = v * (s / 0.075f) + c;
    return p;
}

// Called once for each eye with its centre. The side matters only to Angry and Wink, and the
// accent only to Star and Heart.
void AddEye(Look& l, Eyes eyes, Vector2 c, bool left, Color accent) {
    switch (eyes) {
        case Eyes::Dot: l.Add(Oval(c, 0.04f, 0.05f, 12), Ink); break;
        // The pupil offset is the same for both eyes, so they look in one direction instead of
        // crossing.
        case Eyes::Wide: l.Add(Oval(c, 0.08f, 0.08f, 14), White).Add(Oval(c + Vector2{0.01f, -0.01f}, 0.035f, 0.035f, 10), Ink); break;
        case Eyes::Angry:
            l.Add(Oval(c, 0.04f, 0.045f, 12), Ink);
            // The brows tilt in opposite directions on the two sides. The pivot is the brow's own
            // centre, which keeps it 0.08 above the eye whatever the angle.
            l.Add(Turn(Box(c + Vector2{0, 0.08f}, 0.13f, 0.03f), left ? -20.0f : 20.0f, c + Vector2{0, 0.08f}), Ink);
            break;
        // A lower arc for Sleepy and an upper arc for Happy. Each centre is moved 0.03 the other
        // way, so the curve's extreme lies only 0.03 from the eye's centre instead of a full
        // radius of 0.06.
        case Eyes::Sleepy: l.Add(Tube(Arc(c + Vector2{0, 0.03f}, 0.06f, 200, 340, 6), {0.016f}), Ink); break;
        case Eyes::Happy: l.Add(Tube(Arc(c - Vector2{0, 0.03f}, 0.06f, 20, 160, 6), {0.016f}), Ink); break;
        case Eyes::Star: l.Add(Star(c, 0.075f, 0.032f, 5), accent); break;
        case Eyes::Heart: l.Add(Heart(c, 0.075f), accent); break;
        case Eyes::Cross:
            l.Add(Turn(Box(c, 0.12f, 0.028f), 45, c), Ink).Add(Turn(Box(c, 0.12f, 0.028f), -45, c), Ink);
            break;
        case Eyes::Wink:
            // Only the eye on the left stays open; the other uses the same arc as Happy.
            if (left) l.Add(Oval(c, 0.04f, 0.05f, 12), Ink);
            else l.Add(Tube(Arc(c - Vector2{0, 0.03f}, 0.06f, 20, 160, 6), {0.016f}), Ink);
            break;
    }
}

void AddMouth(Look& l, Mouth mouth) {
    // Common anchor of the mouths. Cat is the exception: its points are absolute, so moving this
    // anchor would leave it behind.
    const Vector2 m{0, -0.13f};
    switch (mouth) {
        // Part of a circle around y = -0.06 with radius 0.12, so the lowest point is at -0.18.
        // Frown uses the top of a circle around y = -0.22 instead.
        case Mouth::Smile: l.Add(Tube(Arc(m + Vector2{0, 0.07f}, 0.12f, 205, 335, 8), {0.02f}), Ink); break;
        case Mouth::Grin:
            l.Add(Sector(m + Vector2{0, 0.04f}, 0, 0.12f, 180, 360, 10), Ink);
            // The flat top of the half disc is at y = -0.09. The teeth run from -0.13 to -0.095
            // and reach only 0.08 to each side, so they stay inside the dark shape.
            l.Add(Rect(-0.08f, m.y + 0.0f, 0.08f, m.y + 0.035f), White);
            break;
        case Mouth::Open: l.Add(Oval(m, 0.055f, 0.07f, 12), Color::Hex(0x8C1F2B)); break;
        case Mouth::Flat: l.Add(RoundBox(m, 0.16f, 0.03f, 0.012f), Ink); break;
        case Mouth::Frown: l.Add(Tube(Arc(m - Vector2{0, 0.09f}, 0.11f, 25, 155, 8), {0.02f}), Ink); break;
        case Mouth::Tongue:
            l.Add(Tube(Arc(m + Vector2{0, 0.07f}, 0.12f, 205, 335, 8), {0.02f}), Ink);
            l.Add(Oval(m + Vector2{0.03f, -0.05f}, 0.04f, 0.05f, 10), Pink);
            break;
        case Mouth::Teeth:
            l.Add(RoundBox(m, 0.22f, 0.08f, 0.02f), White).Add(Rect(-0.11f, m.y - 0.006f, 0.11f, m.y + 0.006f), Grey);
            break;
        case Mouth::Cat: l.Add(Line({{-0.09f, -0.1f}, {-0.045f, -0.14f}, {0, -0.1f}, {0.045f, -0.14f}, {0.09f, -0.1f}}, 0.016f), Ink); break;
    }
}

// Extras under the eyes are drawn first; glasses and patches go over them.
bool ExtraOnTop(Extra e) { return e == Extra::Glasses || e == Extra::Sunglasses || e == Extra::EyePatch || e == Extra::Monocle; }

void AddExtra(Look& l, Extra extra, Color accent) {
    // These must match the eye centres that FaceLook passes to AddEye, or lenses, patch and scar
    // would slip off the eyes.
    const Vector2 le{-0.13f, 0.08f}, re{0.13f, 0.08f};
    switch (extra) {
        case Extra::None: break;
        case Extra::Glasses:
            l.Add(Oval(le, 0.1f, 0.09f, 16), Glass).Add(Oval(re, 0.1f, 0.09f, 16), Glass);
            // Each rim sweeps 340 degrees and leaves a gap of 20 facing the nose. The left gap is
            // around 0 degrees and the right one around 180, so the right arc runs from 190 to
            // 530. The bridge on the next line spans the space between them.
            l.Add(Tube(Arc(le, 0.1f, 10, 350, 16), {0.014f}), accent).Add(Tube(Arc(re, 0.1f, 190, 530, 16), {0.014f}), accent);
            l.Add(Rect(-0.04f, 0.09f, 0.04f, 0.11f), accent);
            break;
        case Extra::Sunglasses:
            l.Add(RoundBox(le, 0.2f, 0.12f, 0.04f), Ink).Add(RoundBox(re, 0.2f, 0.12f, 0.04f), Ink);
            // The second bar is a glint. It is added after the dark lenses and lies within the
            // left one.
            l.Add(Rect(-0.05f, 0.1f, 0.05f, 0.125f), Ink).Add(Rect(-0.19f, 0.09f, -0.12f, 0.11f), accent);
            break;
        case Extra::Mustache:
            l.Add(Turn(Oval({-0.07f, -0.06f}, 0.08f, 0.035f, 12), 12, {-0.07f, -0.06f}), accent);
            l.Add(Turn(Oval({0.07f, -0.06f}, 0.08f, 0.035f, 12), -12, {0.07f, -0.06f}), accent);
            break;
        case Extra::Beard:
            l.Add({{-0.26f, -0.04f}, {-0.12f, -0.08f}, {0.12f, -0.08f}, {0.26f, -0.04f}, {0.18f, -0.3f}, {0, -0.38f}, {-0.18f, -0.3f}}, accent);
            break;
        case Extra::Blush: l.Add(Oval({-0.22f, -0.04f}, 0.06f, 0.035f, 10), Blush).Add(Oval({0.22f, -0.04f}, 0.06f, 0.035f, 10), Blush); break;
        // Drawn before the eyes because ExtraOnTop leaves it out, so the eyes remain visible on
        // the band.
        case Extra::Mask: l.Add(RoundBox({0, 0.08f}, 0.56f, 0.16f, 0.06f), accent); break;
        case Extra::EyePatch:
            l.Add(Line({{-0.3f, 0.2f}, {0.3f, 0.0f}}, 0.012f), Ink).Add(Oval(re, 0.075f, 0.07f, 12), Ink);
            break;
        case Extra::Monocle:
            l.Add(Oval(re, 0.09f, 0.09f, 16), Glass).Add(Tube(Arc(re, 0.09f, 100, 440, 16), {0.014f}), accent);
            l.Add(Line({{0.13f, -0.01f}, {0.16f, -0.12f}, {0.22f, -0.2f}}, 0.008f), accent);
            break;
        // Centred on the left eye but drawn before it, so the eye covers the middle and the scar
        // shows above and below.
        case Extra::Scar: l.Add(Turn(Box(le, 0.03f, 0.24f), 18, le), accent); break;
        case Extra::Freckles:
            // Three dots, mirrored by the sign s, make six in all.
            for (float s : {-1.0f, 1.0f})
                for (Vector2 d : {Vector2{0.2f, -0.02f}, Vector2{0.25f, -0.05f}, Vector2{0.2f, -0.07f}})
                    l.Add(Oval({s * d.x, d.y}, 0.012f, 0.012f, 6), accent);
            break;
        case Extra::ClownNose: l.Add(Oval({0, -0.02f}, 0.06f, 0.06f, 12), Red); break;
        case Extra::Whiskers:
            // Two whiskers on each side, mirrored by s, fan out from the cheek. Starting at y =
            // -0.02 the outer end is -0.004 and rises; starting at -0.07 it is -0.094 and falls.
            for (float s : {-1.0f, 1.0f})
                for (float dy : {-0.02f, -0.07f}) l.Add(Line({{s * 0.14f, dy}, {s * 0.32f, dy + (dy + 0.04f) * 0.8f}}, 0.008f), accent);
            break;
    }
}

// The accent colours most of the extras and the star and heart eyes. Blush, EyePatch and ClownNose
// have fixed colours, so for them the row's accent shows only if the eyes use it.
struct FaceRow {
    Eyes eyes;
    Mouth mouth;
    Extra extra;
    Color accent;
};

// An extra is added exactly once, either before the eyes and mouth or after them, as ExtraOnTop
// decides.
Look FaceLook(const FaceRow& f) {
    Look l;
    if (!ExtraOnTop(f.extra)) AddExtra(l, f.extra, f.accent);
    AddEye(l, f.eyes, {-0.13f, 0.08f}, true, f.accent);
    AddEye(l, f.eyes, {0.13f, 0.08f}, false, f.accent);
    AddMouth(l, f.mouth);
    if (ExtraOnTop(f.extra)) AddExtra(l, f.extra, f.accent);
    return l;
}

// ------------------------------------------------------------------ body: tops


Look TopLook(Top top, Color main, Color trim) {
    Look l;
    if (top == Top::None) return l;
    // Sleeves go in before the torso so that it covers their inner ends. Armour gives them the
    // trim colour to match its chest plate.
    const bool sleeves = top != Top::Tank && top != Top::Vest;
    if (sleeves) {
        l.Add(Turn(RoundBox({-0.36f, 0.14f}, 0.18f, 0.36f, 0.06f), -28, {-0.36f, 0.14f}), top == Top::Armour ? trim : main);
        l.Add(Turn(RoundBox({0.36f, 0.14f}, 0.18f, 0.36f, 0.06f), 28, {0.36f, 0.14f}), top == Top::Armour ? trim : main);
    }
    const float width = top == Top::Robe || top == Top::Coat ? 0.64f : 0.56f;
    const float low = top == Top::Robe || top == Top::Coat ? -0.5f : -0.36f;
    // The centre and height are worked out from the two edges so that the shoulders stay at y =
    // 0.34. With low = -0.36 the box is 0.70 high around -0.01; for a robe or coat with low = -0.5
    // it is 0.84 high around -0.08.
    l.Add(RoundBox({0, (0.34f + low) / 2}, width, 0.34f - low, 0.1f), main);
    switch (top) {
        case Top::Stripes:
            // The stripes reach 0.28 to each side, half of the 0.56 torso. Changing the width
            // above means changing this and the other full-width bands as well.
            for (float y : {-0.24f, -0.08f, 0.08f, 0.22f}) l.Add(Rect(-0.28f, y, 0.28f, y + 0.06f), trim);
            break;
        case Top::Hoodie:
            l.Add(Sector({0, 0.3f}, 0.14f, 0.24f, 0, 180, 10), trim).Add(RoundBox({0, -0.2f}, 0.3f, 0.12f, 0.04f), trim);
            break;
        case Top::Suit:
            l.Add(Poly3({-0.14f, 0.34f}, {0.14f, 0.34f}, {0, 0.04f}), White);
            l.Add({{0, 0.28f}, {0.04f, 0.22f}, {0.02f, -0.06f}, {0, -0.1f}, {-0.02f, -0.06f}, {-0.04f, 0.22f}}, trim);
            break;
        // The neckline is a half disc of skin colour hanging from the top edge of the shirt,
        // painted over it instead of cut out.
        case Top::Tank: l.Add(Sector({0, 0.34f}, 0, 0.12f, 180, 360, 10), Skin).Add(Rect(-0.28f, -0.36f, 0.28f, -0.3f), trim); break;
        case Top::Star: l.Add(Star({0, 0.02f}, 0.17f, 0.075f, 5), trim); break;
        case Top::Vest:
            l.Add(Poly3({-0.1f, 0.34f}, {0.1f, 0.34f}, {0, -0.1f}), White);
            for (float y : {0.0f, -0.12f, -0.24f}) l.Add(Oval({0.06f, y}, 0.02f, 0.02f, 8), trim);
            break;
        case Top::Armour:
            l.Add(RoundBox({0, 0.0f}, 0.44f, 0.46f, 0.12f), trim).Add(Rect(-0.03f, -0.2f, 0.03f, 0.2f), main);
            break;
        case Top::Kimono:
            l.Add(Line({{-0.16f, 0.34f}, {0.14f, -0.1f}}, 0.035f), trim).Add(Line({{0.16f, 0.34f}, {-0.02f, 0.08f}}, 0.035f), trim);
            l.Add(Rect(-0.28f, -0.2f, 0.28f, -0.1f), trim);
            break;
        case Top::Hero:
            // Half an emblem, starting and ending on x = 0 for Mirror. The small triangle in the
            // main colour goes over it and looks like a hole.
            l.Add(Mirror({{0, 0.2f}, {0.16f, 0.14f}, {0.12f, -0.02f}, {0, -0.12f}}), trim);
            l.Add(Poly3({-0.06f, 0.12f}, {0.06f, 0.12f}, {0, 0.0f}), main);
            break;
        case Top::Sailor:
            l.Add(Mirror({{0, 0.06f}, {0.22f, 0.3f}, {0.24f, 0.34f}, {0, 0.34f}}), trim);
            l.Add(Poly3({-0.06f, 0.06f}, {0.06f, 0.06f}, {0, -0.06f}), Red);
            break;
        case Top::Flower:
            for (Vector2 c : {Vector2{-0.14f, 0.16f}, Vector2{0.12f, -0.02f}, Vector2{-0.08f, -0.22f}, Vector2{0.16f, 0.22f}})
                l.Add(Star(c, 0.08f, 0.04f, 6), trim);
            break;
        case Top::Tux:
            l.Add(Poly3({-0.12f, 0.34f}, {0.12f, 0.34f}, {0, -0.2f}), White);
            l.Add({{-0.1f, 0.3f}, {0, 0.26f}, {0.1f, 0.3f}, {0.1f, 0.2f}, {0, 0.24f}, {-0.1f, 0.2f}}, trim);
            break;
        case Top::Coat:
            // The front seam runs the full length of the long torso, from -0.5 to 0.34, and the
            // buttons sit to the right of it.
            l.Add(Rect(-0.02f, -0.5f, 0.02f, 0.34f), trim);
            for (float y : {0.16f, -0.04f, -0.24f}) l.Add(Oval({0.08f, y}, 0.022f, 0.022f, 8), trim);
            l.Add(Rect(-0.24f, -0.3f, -0.1f, -0.2f), trim);
            break;
        case Top::Robe:
            // Reaches 0.32 to each side because a robe is 0.64 wide, not 0.56.
            l.Add(Rect(-0.32f, -0.14f, 0.32f, -0.06f), trim).Add(Star({0, 0.14f}, 0.1f, 0.045f, 4, 45), trim);
            break;
        // Tops without a case of their own, such as Tee, are just torso and sleeves.
        default: break;
    }
    return l;
}

// ------------------------------------------------------------------ legs


Look PantsLook(Pants pants, Color main, Color trim) {
    Look l;
    if (pants == Pants::None) return l;
    // Skirt and kilt share one shape and return early, so they get neither trouser legs nor a
    // waistband. Bare legs are added first and the cloth then covers their upper part.
    if (pants == Pants::Skirt || pants == Pants::Kilt) {
        l.Add(Rect(-0.17f, -0.46f, -0.05f, 0.1f), Skin).Add(Rect(0.05f, -0.46f, 0.17f, 0.1f), Skin);
        l.Add({{-0.22f, 0.24f}, {0.22f, 0.24f}, {0.34f, -0.14f}, {-0.34f, -0.14f}}, main);
        if (pants == Pants::Kilt)
            for (float x : {-0.2f, 0.0f, 0.2f}) l.Add(Rect(x - 0.025f, -0.14f, x + 0.025f, 0.24f), trim);
        else
            l.Add(Rect(-0.33f, -0.14f, 0.33f, -0.08f), trim);
        return l;
    }
    const float bottom = pants == Pants::Shorts ? -0.1f : -0.46f;
    const float flare = pants == Pants::Flares ? 0.07f : 0.0f;
    const float thin = pants == Pants::Tights ? 0.03f : 0.0f;
    // Builds both legs by sign. Normal legs run from 0.02 to 0.22 and tights from 0.05 to 0.19;
    // flares move only the outer bottom corner, from 0.22 to 0.29. The two signs list their
    // corners in opposite directions, which Look::Add evens out with Ccw.
    for (float s : {-1.0f, 1.0f}) {
        const float in = s * (0.02f + thin), out = s * (0.22f - thin);
        l.Add({{in, 0.2f}, {out, 0.2f}, {out + s * flare, bottom}, {in, bottom}}, main);
    }
    // Bare shins start at y = -0.1, exactly where the shorts end. A change to the shorts' length
    // must be made in both places.
    if (pants == Pants::Shorts) l.Add(Rect(-0.2f, -0.46f, -0.06f, -0.1f), Skin).Add(Rect(0.06f, -0.46f, 0.2f, -0.1f), Skin);
    // Added after the legs so that it hides their top edges at y = 0.2 and bridges the gap of 0.04
    // between them.
    l.Add(Rect(-0.23f, 0.14f, 0.23f, 0.26f), trim);
    switch (pants) {
        case Pants::Jeans: l.Add(Rect(-0.01f, -0.05f, 0.01f, 0.14f), trim); break;
        case Pants::Stripes:
            for (float y : {-0.36f, -0.18f, 0.0f}) l.Add(Rect(-0.22f, y, 0.22f, y + 0.06f), trim);
            break;
        case Pants::Cargo: l.Add(RoundBox({-0.15f, -0.12f}, 0.1f, 0.14f, 0.02f), trim).Add(RoundBox({0.15f, -0.12f}, 0.1f, 0.14f, 0.02f), trim); break;
        case Pants::Armour:
            l.Add(Oval({-0.12f, -0.16f}, 0.08f, 0.07f, 12), trim).Add(Oval({0.12f, -0.16f}, 0.08f, 0.07f, 12), trim);
            break;
        case Pants::Joggers:
            // The side stripes lie along the outer edge of each straight leg, and the next line
            // adds a cuff at the ankle.
            l.Add(Rect(-0.22f, -0.46f, -0.18f, 0.14f), trim).Add(Rect(0.18f, -0.46f, 0.22f, 0.14f), trim);
            l.Add(Rect(-0.22f, -0.46f, -0.02f, -0.4f), trim).Add(Rect(0.02f, -0.46f, 0.22f, -0.4f), trim);
            break;
        case Pants::Patched: l.Add(Turn(Box({-0.12f, -0.2f}, 0.11f, 0.11f), 12, {-0.12f, -0.2f}), trim); break;
        default: break;
    }
    return l;
}

// ------------------------------------------------------------------ feet


Look ShoeLook(Shoe shoe, Color main, Color trim) {
    Look l;
    if (shoe == Shoe::None) return l;
    // Each pass draws one whole shoe around c, 0.22 left or right of the middle. Offsets not
    // multiplied by s are the same for both feet, so those shoes point the same way instead of
    // mirroring.
    for (float s : {-1.0f, 1.0f}) {
        const Vector2 c{s * 0.22f, 0};
        switch (shoe) {
            case Shoe::Sneaker:
                l.Add(RoundBox(c + Vector2{0.03f, 0}, 0.34f, 0.18f, 0.08f), main).Add(Rect(c.x - 0.14f, -0.1f, c.x + 0.2f, -0.05f), trim);
                break;
            case Shoe::Boot:
                l.Add(Rect(c.x - 0.1f, -0.02f, c.x + 0.06f, 0.3f), main).Add(RoundBox(c + Vector2{0.02f, -0.04f}, 0.3f, 0.14f, 0.05f), main);
                l.Add(Rect(c.x - 0.1f, 0.22f, c.x + 0.06f, 0.28f), trim);
                break;
            case Shoe::Sandal:
                l.Add(RoundBox(c + Vector2{0.02f, -0.06f}, 0.32f, 0.06f, 0.03f), main);
                l.Add(Line({{c.x - 0.08f, -0.04f}, {c.x + 0.02f, 0.06f}, {c.x + 0.1f, -0.04f}}, 0.02f), trim);
                break;
            case Shoe::Flipper:
                // The x offsets are multiplied by s here, so the wide ends of the pair point
                // outwards, away from each other.
                l.Add({{c.x - s * 0.08f, -0.06f}, {c.x + s * 0.2f, -0.14f}, {c.x + s * 0.22f, 0.1f}, {c.x - s * 0.08f, 0.06f}}, main);
                l.Add(RoundBox(c + Vector2{-s * 0.06f, 0}, 0.12f, 0.14f, 0.05f), trim);
                break;
            case Shoe::Skate:
                l.Add(RoundBox(c + Vector2{0, 0.06f}, 0.3f, 0.2f, 0.07f), main);
                l.Add(Oval(c + Vector2{-0.09f, -0.1f}, 0.05f, 0.05f, 10), trim).Add(Oval(c + Vector2{0.09f, -0.1f}, 0.05f, 0.05f, 10), trim);
                break;
            case Shoe::Slipper:
                // The pompom is added after the slipper and moved right on both feet.
                l.Add(Oval(c, 0.17f, 0.09f, 14), main).Add(Oval(c + Vector2{0.08f, 0.07f}, 0.06f, 0.06f, 10), trim);
                break;
            case Shoe::Heel:
                l.Add({{c.x - 0.14f, 0.06f}, {c.x + 0.16f, -0.04f}, {c.x + 0.16f, -0.1f}, {c.x - 0.06f, -0.02f}, {c.x - 0.1f, -0.12f}, {c.x - 0.14f, -0.12f}}, main);
                l.Add(Oval(c + Vector2{0.08f, -0.01f}, 0.04f, 0.03f, 8), trim);
                break;
            case Shoe::Geta:
                l.Add(Rect(c.x - 0.15f, -0.04f, c.x + 0.15f, 0.02f), main);
                // The two teeth reach down from the underside of the sole at -0.04 to -0.14.
                l.Add(Rect(c.x - 0.11f, -0.14f, c.x - 0.06f, -0.04f), main).Add(Rect(c.x + 0.06f, -0.14f, c.x + 0.11f, -0.04f), main);
                l.Add(Line({{c.x - 0.08f, 0.02f}, {c.x, 0.1f}, {c.x + 0.08f, 0.02f}}, 0.015f), trim);
                break;
            case Shoe::Clog: l.Add(Sector(c + Vector2{0, -0.08f}, 0, 0.17f, 0, 180, 10), main).Add(Rect(c.x - 0.17f, -0.12f, c.x + 0.17f, -0.08f), trim); break;
            case Shoe::Rain:
                l.Add(Rect(c.x - 0.11f, -0.04f, c.x + 0.07f, 0.34f), main).Add(RoundBox(c + Vector2{0.03f, -0.05f}, 0.3f, 0.12f, 0.05f), main);
                l.Add(Oval(c + Vector2{-0.02f, 0.2f}, 0.04f, 0.04f, 8), trim);
                break;
            case Shoe::Spike:
                l.Add(RoundBox(c + Vector2{0.03f, 0}, 0.34f, 0.16f, 0.07f), main);
                // Three triangles point down from y = -0.08 to -0.15. They start at the bottom
                // edge of the shoe, which is 0.16 high around 0.
                for (float dx : {-0.1f, 0.0f, 0.1f}) l.Add(Poly3({c.x + dx - 0.03f, -0.08f}, {c.x + dx + 0.03f, -0.08f}, {c.x + dx, -0.15f}), trim);
                break;
            case Shoe::None: break;
        }
    }
    return l;
}

// ------------------------------------------------------------------ rows

struct HeadRow { Hat hat; Color main, trim; bool video = false, daily = false; };
// The flags come last and default to false, so a plain row lists only its kind and colours. A lone
// true marks a rewarded video skin; a daily bonus skin needs false, true.
struct BodyRow { Top top; Color main, trim; bool video = false, daily = false; };
struct LegsRow { Pants pants; Color main, trim; bool video = false, daily = false; };
struct FeetRow { Shoe shoe; Color main, trim; bool video = false, daily = false; };
// The flags belong to this outer struct, so in the table they follow the inner braces of the face.
struct FaceItem { FaceRow face; bool video = false, daily = false; };

// Skin 0 of the five parts shows nothing; skin 1 is what a new player wears.
const std::vector<HeadRow>& HeadRows() {
    // A row's position is its skin number. That number goes into the template name and into the
    // full sets, so a row inserted in the middle would shift later skins and change what the sets
    // wear; new rows belong at the end. The table is built on the first call and then shared by
    // reference.
    static const std::vector<HeadRow> rows = {
        {Hat::None, Ink, Ink},          {Hat::Cap, Blue, Navy},        {Hat::Beanie, Red, White},
        {Hat::TopHat, Black, Red},      {Hat::Crown, Gold, Red},       {Hat::Cowboy, Brown, Tan},
        {Hat::Viking, Steel, Brown},    {Hat::Chef, White, Grey},      {Hat::Wizard, Purple, Yellow, true},
        {Hat::Party, Pink, Yellow},     {Hat::Knight, Steel, Red},     {Hat::Pirate, Black, Gold},
        {Hat::Headband, Red, White},    {Hat::Bunny, White, Pink, false, true}, {Hat::Halo, Gold, Yellow},
        {Hat::Samurai, Navy, Gold},
    };
    return rows;
}

const std::vector<FaceItem>& FaceRows() {
    using E = Eyes;
    using M = Mouth;
    using X = Extra;
    // Row 0 holds a drawable face, but SkinTemplate and SkinRowStyle skip the drawing for number
    // 0. A full set does not have that check: naming face 0 there would draw this row.
    static const std::vector<FaceItem> rows = {
        {{E::Dot, M::Flat, X::None, Ink}} /* shows nothing */, {{E::Dot, M::Smile, X::None, Ink}},
        {{E::Wide, M::Smile, X::None, Ink}},        {{E::Happy, M::Grin, X::None, Ink}},
        {{E::Angry, M::Flat, X::None, Ink}},        {{E::Sleepy, M::Flat, X::None, Ink}},
        {{E::Dot, M::Open, X::Blush, Pink}},        {{E::Wink, M::Tongue, X::None, Ink}},
        {{E::Dot, M::Smile, X::Mustache, Brown}},   {{E::Wide, M::Open, X::None, Ink}},
        {{E::Dot, M::Cat, X::Whiskers, Ink}},       {{E::Star, M::Grin, X::None, Yellow}},
        {{E::Heart, M::Smile, X::Blush, Red}, true},{{E::Dot, M::Smile, X::Glasses, Ink}},
        {{E::Dot, M::Flat, X::Sunglasses, Red}},    {{E::Angry, M::Teeth, X::None, Ink}},
        {{E::Dot, M::Smile, X::Beard, Brown}},      {{E::Cross, M::Open, X::None, Ink}},
        {{E::Happy, M::Smile, X::Freckles, Brown}}, {{E::Dot, M::Grin, X::ClownNose, Red}},
        {{E::Wide, M::Frown, X::None, Ink}},        {{E::Angry, M::Frown, X::Scar, Brown}},
        {{E::Dot, M::Flat, X::EyePatch, Ink}},      {{E::Wide, M::Smile, X::Monocle, Gold}},
        {{E::Dot, M::Smile, X::Mask, Black}},       {{E::Sleepy, M::Smile, X::Blush, Pink}},
        {{E::Star, M::Open, X::None, Cyan}},        {{E::Heart, M::Tongue, X::None, Pink}},
        {{E::Wink, M::Grin, X::Sunglasses, Gold}},  {{E::Happy, M::Cat, X::Whiskers, Brown}},
        {{E::Dot, M::Teeth, X::Mustache, Black}, false, true}, {{E::Wide, M::Grin, X::Glasses, Red}},
        {{E::Angry, M::Grin, X::Mask, Red}},        {{E::Cross, M::Tongue, X::None, Ink}},
        {{E::Sleepy, M::Frown, X::Beard, Grey}},    {{E::Dot, M::Open, X::ClownNose, Red}},
        {{E::Star, M::Smile, X::Freckles, Orange}}, {{E::Happy, M::Teeth, X::Blush, Red}},
        {{E::Wide, M::Cat, X::None, Ink}},          {{E::Heart, M::Grin, X::Glasses, Pink}},
        {{E::Angry, M::Open, X::EyePatch, Ink}},    {{E::Wink, M::Smile, X::Monocle, Steel}},
        {{E::Star, M::Teeth, X::Sunglasses, Purple}, true}, {{E::Dot, M::Frown, X::Scar, Red}},
    };
    return rows;
}

const std::vector<BodyRow>& BodyRows() {
    static const std::vector<BodyRow> rows = {
        {Top::None, Ink, Ink},         {Top::Tee, White, Grey},        {Top::Stripes, White, Navy},
        {Top::Hoodie, Green, Olive},   {Top::Suit, Navy, Red},         {Top::Tank, Orange, White},
        {Top::Star, Blue, Yellow},     {Top::Vest, Brown, Gold},       {Top::Armour, Steel, Grey},
        {Top::Kimono, Red, Gold},      {Top::Hero, Blue, Red, true},   {Top::Sailor, White, Navy},
        {Top::Flower, Teal, Pink},     {Top::Tux, Black, Red},         {Top::Coat, White, Steel, false, true},
        {Top::Robe, Purple, Gold},
    };
    return rows;
}

const std::vector<LegsRow>& LegsRows() {
    // Some kinds appear twice in different colours, such as Shorts at 2 and 12 or Skirt at 3 and
    // 13. The kind alone therefore does not identify a skin; the number does.
    static const std::vector<LegsRow> rows = {
        {Pants::None, Ink, Ink},          {Pants::Jeans, Denim, Navy},   {Pants::Shorts, Tan, Brown},
        {Pants::Skirt, Pink, White},      {Pants::Stripes, White, Red},  {Pants::Cargo, Olive, Brown},
        {Pants::Armour, Steel, Grey},     {Pants::Tights, Black, Grey},  {Pants::Kilt, Red, Navy},
        {Pants::Joggers, Grey, White, true}, {Pants::Flares, Orange, Yellow}, {Pants::Patched, Denim, Tan},
        {Pants::Shorts, Green, Yellow},   {Pants::Skirt, Purple, Gold, false, true}, {Pants::Jeans, Black, Grey},
        {Pants::Stripes, Yellow, Black},
    };
    return rows;
}

const std::vector<FeetRow>& FeetRows() {
    // This table is shorter than the other four, so the last number of a full set may be at most
    // 11. The viking set uses exactly that.
    static const std::vector<FeetRow> rows = {
        {Shoe::None, Ink, Ink},        {Shoe::Sneaker, Blue, White},  {Shoe::Boot, Brown, Tan},
        {Shoe::Sandal, Tan, Red},      {Shoe::Flipper, Teal, Cyan},  {Shoe::Skate, Pink, Yellow},
        {Shoe::Slipper, Blue, White, true}, {Shoe::Heel, Red, Gold},  {Shoe::Geta, Brown, Red},
        {Shoe::Clog, Yellow, Orange, false, true}, {Shoe::Rain, Yellow, Navy}, {Shoe::Spike, Black, Steel},
    };
    return rows;
}


// One whole-body skin. The numbers in set are used only when costume is Set, and they index the
// part tables directly without a range check. Since set comes before the flags, a single costume
// that needs a flag has to write {} for it first.
struct SpecialRow {
    Costume costume;
    Color main, trim;
    std::array<int, 5> set{};  // head, face, body, legs, feet of a full set
    bool video = false, daily = false;
};

const std::vector<SpecialRow>& SpecialRows() {
    // Unlike the part tables, row 0 is a real skin, so no entry here means nothing worn. As an
    // example of a set, {10, 15, 8, 6, 2} picks the Knight hat, the angry face with teeth, Armour
    // for body and legs, and the brown Boot.
    static const std::vector<SpecialRow> rows = {
        {Costume::Set, Ink, Ink, {10, 15, 8, 6, 2}},                 // knight
        {Costume::Dino, Green, Yellow},
        {Costume::Set, Ink, Ink, {11, 22, 2, 5, 2}},                 // pirate
        {Costume::Robot, Steel, Cyan},
        {Costume::Set, Ink, Ink, {7, 8, 14, 14, 1}},                 // chef
        {Costume::Ghost, White, Ink, {}, true},
        {Costume::Set, Ink, Ink, {8, 26, 15, 13, 7}},                // wizard
        {Costume::Astronaut, White, Orange},
        {Costume::Banana, Yellow, Brown},
        {Costume::Set, Ink, Ink, {15, 4, 9, 8, 8}},                  // samurai
        {Costume::Penguin, Black, White},
        {Costume::Pumpkin, Orange, Green, {}, false, true},
        {Costume::Set, Ink, Ink, {3, 23, 13, 14, 7}},                // gentleman
        {Costume::Snowman, White, Red},
        {Costume::Shark, Blue, White},
        {Costume::Set, Ink, Ink, {4, 11, 10, 7, 4}},                 // hero king
        {Costume::Bear, Brown, Tan},
        {Costume::Mummy, Color::Hex(0xE9E1C8), Grey},
        {Costume::Set, Ink, Ink, {5, 16, 7, 5, 2}},                  // cowboy
        {Costume::Alien, Green, Purple},
        {Costume::Cactus, Green, Pink},
        {Costume::Set, Ink, Ink, {13, 12, 12, 3, 6}, false, true},   // holiday
        {Costume::Robot, Gold, Red},
        {Costume::Set, Ink, Ink, {6, 21, 8, 6, 11}},                 // viking
        {Costume::Dino, Purple, Pink},
        {Costume::Set, Ink, Ink, {14, 27, 15, 13, 9}, true},         // angel
        {Costume::Ghost, Purple, Yellow},
        {Costume::Shark, Gold, Black},
    };
    return rows;
}

// A costume covers the whole fighter: about one unit tall, feet at -0.5.
Look CostumeLook(const SpecialRow& r) {
    Look l;
    const Color main = r.main, trim = r.trim;
    // Adds a pair of eyes at equal distance from the middle. It appends to the look, so it has to
    // be called after the head or body shape that would otherwise cover them.
    auto eyes = [&l](float y, float dx, Color c) {
        l.Add(Oval({-dx, y}, 0.035f, 0.04f, 10), c).Add(Oval({dx, y}, 0.035f, 0.04f, 10), c);
    };
    switch (r.costume) {
        case Costume::Set: {
            // Stacked from the five parts it stands for.
            const std::array<int, 5>& s = r.set;
            // The set is stacked from the feet up, so each later piece overlaps the one before.
            // Every part is drawn around its own origin at about one unit, hence a scale and an
            // offset for each: a sneaker's sole at -0.1 ends up at -0.47 - 0.045 = -0.515.
            l.Add(ShoeLook(FeetRows()[static_cast<size_t>(s[4])].shoe, FeetRows()[static_cast<size_t>(s[4])].main,
                           FeetRows()[static_cast<size_t>(s[4])].trim), {0, -0.47f}, 0.45f);
            l.Add(PantsLook(LegsRows()[static_cast<size_t>(s[3])].pants, LegsRows()[static_cast<size_t>(s[3])].main,
                            LegsRows()[static_cast<size_t>(s[3])].trim), {0, -0.3f}, 0.38f);
            l.Add(TopLook(BodyRows()[static_cast<size_t>(s[2])].top, BodyRows()[static_cast<size_t>(s[2])].main,
                          BodyRows()[static_cast<size_t>(s[2])].trim), {0, -0.02f}, 0.42f);
            // The head itself. Face and hat looks contain no skin-coloured head, so without this
            // disc the features would float. It reaches down to y = 0.09 and so overlaps the
            // collar, whose top is near 0.12.
            l.Add(Oval({0, 0.26f}, 0.17f, 0.17f, 20), Skin);
            l.Add(FaceLook(FaceRows()[static_cast<size_t>(s[1])].face), {0, 0.26f}, 0.45f);
            // Last of all, so that the hat covers the forehead and the top of the face.
            l.Add(HatLook(HeadRows()[static_cast<size_t>(s[0])].hat, HeadRows()[static_cast<size_t>(s[0])].main,
                          HeadRows()[static_cast<size_t>(s[0])].trim), {0, 0.36f}, 0.42f);
            break;
        }
        case Costume::Dino:
            // The tail comes first and its root disappears behind the body.
            l.Add({{0.14f, -0.2f}, {0.46f, -0.36f}, {0.2f, -0.02f}}, main);
            l.Add(RoundBox({0, -0.12f}, 0.36f, 0.72f, 0.16f), main).Add(RoundBox({0.02f, 0.3f}, 0.4f, 0.28f, 0.12f), main);
            // Four spikes up the left side, 0.14 apart, each with its tip 0.1 further out than its
            // base.
            for (float y : {0.0f, 0.14f, 0.28f, 0.42f}) l.Add(Poly3({-0.2f, y}, {-0.2f, y + 0.1f}, {-0.3f, y + 0.05f}), trim);
            l.Add(RoundBox({0, -0.14f}, 0.2f, 0.42f, 0.08f), trim);
            eyes(0.34f, 0.08f, Ink);
            break;
        case Costume::Robot:
            l.Add(RoundBox({0, -0.12f}, 0.46f, 0.5f, 0.05f), main).Add(RoundBox({0, 0.28f}, 0.34f, 0.26f, 0.04f), main);
            l.Add(Rect(-0.18f, -0.5f, -0.06f, -0.36f), main).Add(Rect(0.06f, -0.5f, 0.18f, -0.36f), main);
            l.Add(Rect(-0.02f, 0.41f, 0.02f, 0.5f), main).Add(Oval({0, 0.51f}, 0.04f, 0.04f, 8), trim);
            l.Add(RoundBox({0, 0.29f}, 0.24f, 0.08f, 0.03f), trim).Add(RoundBox({0, -0.08f}, 0.24f, 0.18f, 0.03f), trim);
            break;
        case Costume::Ghost:
            // The hem alternates between y = -0.46 and -0.36, which gives the ragged lower edge;
            // the remaining points go round the head.
            l.Add({{-0.3f, -0.46f}, {-0.15f, -0.36f}, {0, -0.46f}, {0.15f, -0.36f}, {0.3f, -0.46f}, {0.3f, 0.18f}, {0.2f, 0.4f},
                   {0, 0.48f}, {-0.2f, 0.4f}, {-0.3f, 0.18f}},
                  main);
            eyes(0.2f, 0.1f, trim);
            l.Add(Oval({0, 0.02f}, 0.06f, 0.08f, 10), trim);
            break;
        case Costume::Astronaut:
            l.Add(RoundBox({0, -0.16f}, 0.5f, 0.64f, 0.14f), main).Add(Oval({0, 0.28f}, 0.24f, 0.22f, 20), main);
            // The visor covers most of the helmet, and the small highlight has to follow it to
            // show.
            l.Add(Oval({0, 0.28f}, 0.17f, 0.14f, 18), Color::Hex(0x2B3F8C)).Add(Oval({-0.06f, 0.32f}, 0.05f, 0.03f, 8), Cyan);
            l.Add(RoundBox({0, -0.06f}, 0.22f, 0.16f, 0.03f), trim);
            break;
        case Costume::Banana:
            {
                // The arc's centre is far to the left, so the middle of the fruit bulges to x =
                // 0.12 while both ends bend back to about -0.085. The widths are made from the
                // arc's point count, so the two stay in step.
                const Poly spine = Arc({-0.5f, 0}, 0.62f, -48, 48, 10);
                l.Add(Tube(spine, BulgeWidths(spine.size(), 0.04f, 0.2f)), main);
            }
            l.Add(Rect(0.08f, 0.44f, 0.14f, 0.52f), trim);
            eyes(0.1f, 0.06f, Ink);
            break;
        case Costume::Penguin:
            l.Add(Oval({0, -0.06f}, 0.3f, 0.44f, 24), main).Add(Oval({0, -0.12f}, 0.2f, 0.32f, 20), trim);
            l.Add(Poly3({-0.06f, 0.2f}, {0.06f, 0.2f}, {0, 0.12f}), Orange);
            l.Add(Oval({-0.12f, -0.5f}, 0.08f, 0.03f, 8), Orange).Add(Oval({0.12f, -0.5f}, 0.08f, 0.03f, 8), Orange);
            eyes(0.28f, 0.08f, White);
            break;
        case Costume::Pumpkin:
            // Three overlapping ovals of one colour form the ribbed outline. The face is added
            // after all of them.
            l.Add(Oval({-0.12f, -0.02f}, 0.24f, 0.3f, 18), main).Add(Oval({0.12f, -0.02f}, 0.24f, 0.3f, 18), main);
            l.Add(Oval({0, -0.02f}, 0.22f, 0.32f, 18), main).Add(Rect(-0.03f, 0.28f, 0.04f, 0.42f), trim);
            l.Add(Poly3({-0.16f, 0.08f}, {-0.04f, 0.08f}, {-0.1f, 0.18f}), Ink).Add(Poly3({0.04f, 0.08f}, {0.16f, 0.08f}, {0.1f, 0.18f}), Ink);
            l.Add({{-0.16f, -0.1f}, {0.16f, -0.1f}, {0.1f, -0.18f}, {0, -0.14f}, {-0.1f, -0.18f}}, Ink);
            break;
        case Costume::Snowman:
            l.Add(Oval({0, -0.26f}, 0.26f, 0.24f, 20), main).Add(Oval({0, 0.1f}, 0.19f, 0.17f, 20), main);
            l.Add(Oval({0, 0.38f}, 0.14f, 0.13f, 18), main).Add(Rect(-0.16f, 0.22f, 0.16f, 0.27f), trim);
            // The nose starts on the middle line and points right, so the head appears slightly
            // turned.
            l.Add(Poly3({0.0f, 0.39f}, {0.0f, 0.35f}, {0.14f, 0.36f}), Orange);
            for (float y : {0.14f, 0.04f, -0.2f}) l.Add(Oval({0, y}, 0.025f, 0.025f, 8), Ink);
            break;
        case Costume::Shark:
            l.Add(Oval({0, -0.06f}, 0.28f, 0.44f, 24), main).Add(Poly3({-0.08f, 0.34f}, {0.08f, 0.34f}, {0.02f, 0.52f}), main);
            l.Add(Oval({0, -0.12f}, 0.18f, 0.3f, 20), trim);
            l.Add({{-0.16f, 0.12f}, {0.16f, 0.12f}, {0.12f, 0.06f}, {0.06f, 0.1f}, {0, 0.05f}, {-0.06f, 0.1f}, {-0.12f, 0.06f}}, Ink);
            eyes(0.24f, 0.1f, Ink);
            break;
        case Costume::Bear:
            l.Add(RoundBox({0, -0.16f}, 0.5f, 0.62f, 0.2f), main).Add(Oval({0, 0.28f}, 0.22f, 0.2f, 20), main);
            l.Add(Oval({-0.17f, 0.44f}, 0.07f, 0.07f, 10), main).Add(Oval({0.17f, 0.44f}, 0.07f, 0.07f, 10), main);
            l.Add(Oval({0, 0.22f}, 0.09f, 0.07f, 12), trim).Add(Oval({0, -0.16f}, 0.16f, 0.22f, 16), trim);
            eyes(0.32f, 0.08f, Ink);
            break;
        case Costume::Mummy:
            l.Add(RoundBox({0, -0.04f}, 0.42f, 0.92f, 0.16f), main);
            // Each bandage is turned about its own centre. At 8 degrees a strip 0.44 long still
            // spans about 0.436 across, enough to cover the body's 0.42. The eyes come afterwards
            // so that no strip hides them.
            for (float y : {-0.36f, -0.2f, -0.04f, 0.12f, 0.32f}) l.Add(Turn(Box({0, y}, 0.44f, 0.035f), 8, {0, y}), trim);
            eyes(0.24f, 0.08f, Ink);
            break;
        case Costume::Alien:
            l.Add(RoundBox({0, -0.2f}, 0.34f, 0.56f, 0.14f), main).Add(Oval({0, 0.24f}, 0.28f, 0.22f, 22), main);
            l.Add(Turn(Oval({-0.12f, 0.24f}, 0.09f, 0.05f, 12), -25, {-0.12f, 0.24f}), Ink);
            l.Add(Turn(Oval({0.12f, 0.24f}, 0.09f, 0.05f, 12), 25, {0.12f, 0.24f}), Ink);
            l.Add(Line({{-0.08f, 0.42f}, {-0.16f, 0.54f}}, 0.015f), trim).Add(Line({{0.08f, 0.42f}, {0.16f, 0.54f}}, 0.015f), trim);
            break;
        case Costume::Cactus:
            l.Add(RoundBox({0, -0.06f}, 0.26f, 0.9f, 0.12f), main);
            // Both arms start inside the trunk, whose edges are at x = 0.13 and -0.13, so no gap
            // shows at the joint. They leave at different heights.
            l.Add(Tube({{0.12f, -0.04f}, {0.3f, -0.04f}, {0.3f, 0.2f}}, {0.06f}), main).Add(Tube({{-0.12f, 0.06f}, {-0.28f, 0.06f}, {-0.28f, 0.26f}}, {0.06f}), main);
            l.Add(Star({0, 0.42f}, 0.08f, 0.035f, 6), trim);
            eyes(0.2f, 0.05f, Ink);
            break;
    }
    return l;
}

const char* PartName(Part part) {
    // Indexed by the numeric value of Part, so the order must follow the enum. The words become
    // part of the template names.
    static const char* names[] = {"Head", "Face", "Body", "Legs", "Feet", "Special"};
    return names[static_cast<int>(part)];
}

// Builds the polygons of one row. The number is not checked here, so callers must first compare it
// with PartCount. Number 0 gets no special treatment either; that is left to the callers.
Look PartLook(Part part, int no) {
    const size_t i = static_cast<size_t>(no);
    switch (part) {
        case Part::HEAD: return HatLook(HeadRows()[i].hat, HeadRows()[i].main, HeadRows()[i].trim);
        case Part::FACE: return FaceLook(FaceRows()[i].face);
        case Part::BODY: return TopLook(BodyRows()[i].top, BodyRows()[i].main, BodyRows()[i].trim);
        case Part::LEGS: return PantsLook(LegsRows()[i].pants, LegsRows()[i].main, LegsRows()[i].trim);
        case Part::FEET: return ShoeLook(FeetRows()[i].shoe, FeetRows()[i].main, FeetRows()[i].trim);
        default: return CostumeLook(SpecialRows()[i]);
    }
}

// The upper limit for skin numbers. An unknown part gives 0, so a range check against it refuses
// every number.
int PartCount(Part part) {
    switch (part) {
        case Part::HEAD: return static_cast<int>(HeadRows().size());
        case Part::FACE: return static_cast<int>(FaceRows().size());
        case Part::BODY: return static_cast<int>(BodyRows().size());
        case Part::LEGS: return static_cast<int>(LegsRows().size());
        case Part::FEET: return static_cast<int>(FeetRows().size());
        case Part::SPECIAL: return static_cast<int>(SpecialRows().size());
        default: return 0;
    }
}

std::string SkinName(Part part, int no) {
    char name[40];
    // Gives names such as Skin_Head_03, padded to two digits. The name is the key under which
    // SkinTemplate finds a model again, so the same part and number must always give the same
    // text.
    std::snprintf(name, sizeof name, "Skin_%s_%02d", PartName(part), no);
    return name;
}

SkinListManager::Skin Record(Part part, int no) {
    SkinListManager::Skin s;
    // Fetching the template builds the model if it does not exist yet, so filling the lists
    // creates every skin's model.
    s.skin = SkinTemplate(part, no);
    const size_t i = static_cast<size_t>(no);
    // Special skins are never marked as none, because their row 0 is a real costume.
    s.isNone = part != Part::SPECIAL && no == 0;
    switch (part) {
        case Part::HEAD: s.isRewardedVideo = HeadRows()[i].video, s.isDailyBonus = HeadRows()[i].daily; break;
        case Part::FACE: s.isRewardedVideo = FaceRows()[i].video, s.isDailyBonus = FaceRows()[i].daily; break;
        case Part::BODY: s.isRewardedVideo = BodyRows()[i].video, s.isDailyBonus = BodyRows()[i].daily; break;
        case Part::LEGS: s.isRewardedVideo = LegsRows()[i].video, s.isDailyBonus = LegsRows()[i].daily; break;
        case Part::FEET: s.isRewardedVideo = FeetRows()[i].video, s.isDailyBonus = FeetRows()[i].daily; break;
        default: {
            const SpecialRow& r = SpecialRows()[i];
            s.isRewardedVideo = r.video, s.isDailyBonus = r.daily;
            s.isFullset = r.costume == Costume::Set;
            // The five part numbers are copied only for full sets, in the order head, face, body,
            // legs, feet. For a single costume the fields keep the values they had in a new Skin.
            if (s.isFullset) {
                s.fullsetHeadNo = r.set[0], s.fullsetFaceNo = r.set[1], s.fullsetBodyNo = r.set[2];
                s.fullsetLegsNo = r.set[3], s.fullsetFeetNo = r.set[4];
            }
        }
    }
    return s;
}

}  // namespace

SkinObject* SkinTemplate(Part part, int no) {
    // The part is tested before the number, and PartName is reached only after both pass, so its
    // table is never read out of range. Bad input is logged and gives a null pointer.
    if (static_cast<int>(part) < 0 || part >= Part::MAX || no < 0 || no >= PartCount(part)) {
        engine::Log::Error("content: no skin model " + std::to_string(static_cast<int>(part)) + "_" + std::to_string(no));
        return nullptr;
    }
    const std::string name = SkinName(part, no);
    // An existing template is reused. The polygons are generated only on the first request for a
    // skin, and later calls return the same SkinObject.
    GameObject* t = engine::Resources::Load(name);
    if (!t) {
        t = engine::Resources::CreateTemplate(name);
        t->AddComponent<SkinObject>();
        // Skin 0 of the five parts is the entry that shows nothing.
        const Look look = part != Part::SPECIAL && no == 0 ? Look{} : PartLook(part, no);
        // One flat part per polygon, numbered in drawing order. The empty look of skin 0 adds
        // none, but the template still has its SkinObject, so the skin can be handled like the
        // others.
        for (size_t i = 0; i < look.parts.size(); ++i)
            AddFlatPart(t, name + "_part" + std::to_string(i), look.parts[i].first, look.parts[i].second);
    }
    return t->GetComponent<SkinObject>();
}

void FillSkinLists(SkinListManager& catalogue) {
    // The position in this array is the value of Part, so the order must follow the enum, with one
    // list for each value below MAX.
    std::vector<SkinListManager::Skin>* lists[] = {&catalogue.headSkins, &catalogue.faceSkins, &catalogue.bodySkins,
                                                    &catalogue.legsSkins, &catalogue.feetSkins, &catalogue.specialSkins};
    for (int p = 0; p < static_cast<int>(Part::MAX); ++p) {
        const Part part = static_cast<Part>(p);
        // Clearing first means a second call rebuilds the list instead of doubling it. Appending
        // in number order keeps the list index equal to the skin number.
        lists[p]->clear();
        for (int no = 0; no < PartCount(part); ++no) lists[p]->push_back(Record(part, no));
    }
}

SkinStyle SkinRowStyle(Part part, int no) {
    SkinStyle style;
    // An invalid part or number gives a default style without a log line, unlike SkinTemplate,
    // which reports it.
    if (static_cast<int>(part) < 0 || part >= Part::MAX || no < 0 || no >= PartCount(part)) return style;
    const size_t i = static_cast<size_t>(no);
    auto take = [&style](int kind, Color main, Color trim) {
        style.kind = kind;
        style.main = main;
        style.trim = trim;
    };
    switch (part) {
        // The kind is the numeric value of that part's own enum, so it has meaning only together
        // with the part: the same number is a hat for the head and a shoe for the feet.
        case Part::HEAD: take(static_cast<int>(HeadRows()[i].hat), HeadRows()[i].main, HeadRows()[i].trim); break;
        // Faces have no single kind, so it is 0, and the one accent colour fills both colour
        // fields.
        case Part::FACE: take(0, FaceRows()[i].face.accent, FaceRows()[i].face.accent); break;
        case Part::BODY: take(static_cast<int>(BodyRows()[i].top), BodyRows()[i].main, BodyRows()[i].trim); break;
        case Part::LEGS: take(static_cast<int>(LegsRows()[i].pants), LegsRows()[i].main, LegsRows()[i].trim); break;
        case Part::FEET: take(static_cast<int>(FeetRows()[i].shoe), FeetRows()[i].main, FeetRows()[i].trim); break;
        default: take(static_cast<int>(SpecialRows()[i].costume), SpecialRows()[i].main, SpecialRows()[i].trim); break;
    }
    // The same polygons that SkinTemplate turns into a model, built afresh on each call. For skin
    // 0 of the five parts nothing is added, although its row's kind and colours are still
    // reported.
    if (part == Part::SPECIAL || no != 0) style.polygons = PartLook(part, no).parts;
    return style;
}

}  // namespace content
