// The skins as a fighter wears them: every skin of the catalogue made into pieces that ride the
// human puppet's bones. Hats and faces are the shop's own models set on the big head (a face
// a little turned to the front, as these puppets show it); tops, trousers and shoes are cut to
// the side view from their kind and colours; costumes are whole bodies of their own.
#include "content/FighterAvatar.h"

#include <string>

#include "battle/fighter/CharacterAvater.h"
#include "content/FighterClips.h"
#include "content/SkinKinds.h"
#include "drawing/SkinListManager.h"
#include "engine/animation/PuppetPiece.h"

using engine::Color;
using engine::GameObject;
using engine::PuppetPiece;
using engine::Vector2;
using namespace ShapeKit;
using namespace content::FighterClips;
using content::PuppetArt::Add;
using content::PuppetArt::AddFlat;
using content::PuppetArt::Limb;
using Part = SkinListManager::Type;

namespace content {
namespace {

// Bare skin colour for pieces that show the body through a skin. They are added with SlotSkin
// instead of -1, so they belong to the fighter's skin slot and not to the garment's own fixed
// colours.
const Color kSkin = Color::Hex(0xF2C59B);

// A shop model's polygons on a bone: scaled by (kx, ky), moved by `at`.
void PlaceLook(PuppetPiece& piece, const SkinStyle& style, int bone, Vector2 at, float kx, float ky, int layer, bool outline) {
    // Each polygon is copied before its points are rewritten, because the style is const. Scaling
    // comes before the move, so `at` is in plain bone units: a hat point (0.2, 0.1) scaled by 1.05
    // and moved by (0.07, 0.63) lands at (0.28, 0.735).
    for (const auto& [poly, color] : style.polygons) {
        Poly q = poly;
        for (Vector2& v : q) v = {at.x + v.x * kx, at.y + v.y * ky};
        // Outlined shapes keep the layer they are given, while flat ones get 2 * layer + 1. The
        // face's layer 7 thus becomes 15, which puts it over the skin patch that AddFace lays down
        // at 13.
        if (outline) Add(piece, std::move(q), bone, color, -1, layer, 0.022f);
        else AddFlat(piece, std::move(q), bone, color, -1, 2 * layer + 1);
    }
}

// Hats are scaled evenly, so their proportions stay as in the shop; the offset lifts the model's
// origin from the head bone up onto the crown. Layer 8 is above the costume and head pieces placed
// on lower layers.
void AddHat(PuppetPiece& p, const SkinStyle& s) { PlaceLook(p, s, Head, {0.07f, 0.63f}, 1.05f, 1.05f, 8, true); }

void AddFace(PuppetPiece& p, const SkinStyle& s) {
    // Covers the base body's own eyes and mouth, then draws the skin's.
    AddFlat(p, Oval({0.29f, 0.31f}, 0.12f, 0.14f, 16), Head, kSkin, SlotSkin, 13);
    // Squeezing x to 0.55 but y only to 0.9 is what makes a front-on face look turned: a point at
    // (0.2, 0.2) ends at (0.36, 0.48). The offset is slightly behind the centre of the patch, at x
    // 0.25 against 0.29.
    PlaceLook(p, s, Head, {0.25f, 0.3f}, 0.55f, 0.9f, 7, false);
}

// Decides whether AddTop also covers the forearms. A kind that is not listed here gets short
// sleeves, except Tank and Vest, for which AddTop returns before it asks.
bool LongSleeves(Top t) {
    return t == Top::Hoodie || t == Top::Suit || t == Top::Armour || t == Top::Kimono || t == Top::Tux || t == Top::Coat ||
           t == Top::Robe || t == Top::Sailor || t == Top::Hero;
}

// Builds a top from the back forwards: hood or cape on layers 1 and 2, the torso shell on 4, then
// trim on 10 and 11, and sleeves last. The style's kind is cast to Top unchecked, so the style
// must come from a BODY row; the same number would mean something else for trousers or shoes.
void AddTop(PuppetPiece& p, const SkinStyle& s) {
    const Top top = static_cast<Top>(s.kind);
    const Color m = s.main, t = s.trim;
    // A long hem changes the shell's centre and height together so that the shoulders stay put.
    // The normal shell runs from about -0.085 to 0.565, the long one from -0.36 to 0.56, so in
    // effect just the lower edge drops.
    const bool longHem = top == Top::Coat || top == Top::Robe;
    // Behind the body first: a hood or a cape.
    if (top == Top::Hoodie) Add(p, Oval({-0.1f, 0.52f}, 0.17f, 0.13f, 14), Torso, m, -1, 2);
    // The cape hangs from the torso on layer 1, below the hood's 2 and the shell's 4. Its last
    // argument is positive, as for other pieces meant to lie behind the body, while skirts and the
    // ghost's sheet pass a negative one.
    if (top == Top::Hero) Add(p, {{-0.16f, 0.55f}, {0.1f, 0.55f}, {-0.05f, -0.3f}, {-0.42f, -0.36f}}, Torso, t, -1, 1, 0.025f, 0.45f);
    Add(p, RoundBox({0.01f, longHem ? 0.1f : 0.24f}, 0.5f, longHem ? 0.92f : 0.65f, 0.16f), Torso, m, -1, 4);
    switch (top) {
        case Top::Stripes:
            // Bands 0.07 high start every 0.16, which leaves 0.09 of the main colour between them.
            for (float y : {0.02f, 0.18f, 0.34f}) AddFlat(p, Rect(-0.2f, y, 0.22f, y + 0.07f), Torso, t, -1, 10);
            break;
        case Top::Hoodie: AddFlat(p, RoundBox({0.08f, 0.1f}, 0.22f, 0.12f, 0.04f), Torso, t, -1, 10); break;
        case Top::Suit:
        case Top::Tux:
            // Suit and Tux share one cut and differ just by the style's colours. The shirt front
            // is a fixed off-white on layer 10 and the tie takes the trim colour on 11, so it
            // shows on top of the shirt.
            AddFlat(p, {{0.22f, 0.52f}, {0.1f, 0.52f}, {0.2f, 0.18f}}, Torso, Color::Hex(0xF5F5F0), -1, 10);
            AddFlat(p, {{0.19f, 0.46f}, {0.15f, 0.46f}, {0.19f, 0.2f}, {0.22f, 0.25f}}, Torso, t, -1, 11);
            break;
        case Top::Tank: AddFlat(p, Rect(-0.21f, -0.04f, 0.23f, 0.02f), Torso, t, -1, 10); break;
        case Top::Star: AddFlat(p, Star({0.1f, 0.3f}, 0.1f, 0.045f, 5), Torso, t, -1, 10); break;
        case Top::Vest:
            AddFlat(p, {{0.23f, 0.55f}, {0.12f, 0.55f}, {0.2f, -0.05f}, {0.23f, -0.05f}}, Torso, Color::Hex(0xF5F5F0), -1, 10);
            // Buttons go on layer 11 because the shirt front they sit on already takes 10.
            for (float y : {0.3f, 0.15f, 0.0f}) AddFlat(p, Oval({0.17f, y}, 0.018f, 0.018f, 8), Torso, t, -1, 11);
            break;
        case Top::Armour:
            AddFlat(p, RoundBox({0.02f, 0.3f}, 0.36f, 0.26f, 0.06f), Torso, t, -1, 10);
            // One shoulder plate, on the right arm. It has layer 6 because the sleeve added
            // further down goes on the same bone with layer 4 and would otherwise compete with it.
            Add(p, Oval({0.0f, -0.04f}, 0.13f, 0.1f, 12), UpperArmR, t, -1, 6);
            break;
        case Top::Kimono:
            AddFlat(p, {{0.22f, 0.54f}, {0.12f, 0.54f}, {0.22f, 0.2f}}, Torso, t, -1, 10);
            AddFlat(p, Rect(-0.21f, 0.02f, 0.23f, 0.14f), Torso, t, -1, 10);
            break;
        case Top::Hero: AddFlat(p, Oval({0.12f, 0.32f}, 0.08f, 0.08f, 12), Torso, t, -1, 10); break;
        case Top::Sailor:
            AddFlat(p, {{-0.22f, 0.55f}, {0.0f, 0.55f}, {-0.2f, 0.28f}}, Torso, t, -1, 10);
            AddFlat(p, Poly{{0.2f, 0.4f}, {0.26f, 0.34f}, {0.2f, 0.24f}, {0.14f, 0.34f}}, Torso, Color::Hex(0xE8453C), -1, 11);
            break;
        case Top::Flower:
            // The points are spelled out as Vector2 because a loop over a braced list needs
            // elements of one deducible type; bare inner braces would not compile.
            for (Vector2 c : {Vector2{-0.08f, 0.4f}, Vector2{0.1f, 0.22f}, Vector2{-0.05f, 0.05f}})
                AddFlat(p, Star(c, 0.06f, 0.03f, 5), Torso, t, -1, 10);
            break;
        case Top::Coat:
        case Top::Robe:
            // This front strip runs from -0.34 to 0.54 and fits only the long shell, which reaches
            // down to -0.36. On a normal shell it would hang below the hem.
            AddFlat(p, Rect(0.14f, -0.34f, 0.2f, 0.54f), Torso, t, -1, 10);
            if (top == Top::Robe) AddFlat(p, Rect(-0.21f, 0.05f, 0.23f, 0.12f), Torso, t, -1, 11);
            break;
        // Kinds without a case of their own get a neckline: the lower arc of a circle around the
        // neck, from 200 to 340 degrees, dipping to y 0.46 at its lowest.
        default: AddFlat(p, Tube(Arc({0.02f, 0.58f}, 0.12f, 200.0f, 340.0f, 6), {0.025f}), Torso, t, -1, 10); break;
    }
    // Sleeveless kinds stop here, after their trim has been added, and leave the arms to the body
    // underneath.
    if (top == Top::Tank || top == Top::Vest) return;
    for (int upper : {UpperArmR, UpperArmL}) Add(p, Limb(0.15f, 0.2f, 0.18f), upper, m, -1, 4);
    if (LongSleeves(top))
        for (int lower : {LowerArmR, LowerArmL}) Add(p, Limb(0.2f, 0.16f, 0.15f), lower, m, -1, 4);
}

void AddPants(PuppetPiece& p, const SkinStyle& s) {
    const Pants pants = static_cast<Pants>(s.kind);
    const Color m = s.main, t = s.trim;
    const bool skirt = pants == Pants::Skirt || pants == Pants::Kilt;
    // Shorts and skirts both leave the shins bare, but only a skirt also needs bare thighs,
    // because shorts cover the thigh with cloth. The two flags keep these cases apart in the loop
    // below.
    const bool bareShins = skirt || pants == Pants::Shorts;
    for (int side = 0; side < 2; ++side) {
        const int thigh = side == 0 ? ThighR : ThighL, shin = side == 0 ? ShinR : ShinL;
        if (bareShins) {
            Add(p, Limb(0.27f, 0.16f, 0.14f), shin, kSkin, SlotSkin, 3);
            if (skirt) Add(p, Limb(0.3f, 0.18f, 0.16f), thigh, kSkin, SlotSkin, 3);
        }
        if (!skirt) {
            // Leg width follows from one number, w. With w = 0.22 the thigh narrows to 0.202 and
            // the shin starts at 0.194, so the knee shows no step; the hem is then 0.180, or 0.286
            // for Flares. Tights start from 0.18. Shorts cut the thigh piece to 0.17 of the usual
            // 0.3 and add no shin cloth.
            const float w = pants == Pants::Tights ? 0.18f : 0.22f;
            Add(p, Limb(pants == Pants::Shorts ? 0.17f : 0.3f, w, w * 0.92f), thigh, m, -1, 3);
            if (!bareShins) Add(p, Limb(0.26f, w * 0.88f, pants == Pants::Flares ? w * 1.3f : w * 0.82f), shin, m, -1, 3);
        }
        // Trim for one leg, drawn once per side. Shapes hang downwards from the joint, hence the
        // negative y values. Kinds without a case stay plain.
        switch (pants) {
            case Pants::Stripes:
                for (float y : {-0.08f, -0.2f}) AddFlat(p, Rect(-0.11f, y, 0.11f, y + 0.05f), thigh, t, -1, 8);
                for (float y : {-0.1f, -0.22f}) AddFlat(p, Rect(-0.1f, y, 0.1f, y + 0.05f), shin, t, -1, 8);
                break;
            case Pants::Cargo: AddFlat(p, RoundBox({0.0f, -0.18f}, 0.12f, 0.1f, 0.02f), thigh, t, -1, 8); break;
            // The knee plate sits at the top of the shin bone, so it bends with the lower leg;
            // layer 4 puts it above the trouser shin on 3.
            case Pants::Armour: Add(p, Oval({0.04f, 0.0f}, 0.1f, 0.08f, 12), shin, t, -1, 4); break;
            case Pants::Joggers: AddFlat(p, Rect(-0.1f, -0.27f, 0.1f, -0.21f), shin, t, -1, 8); break;
            case Pants::Jeans: AddFlat(p, Rect(0.07f, -0.28f, 0.09f, 0.0f), thigh, t, -1, 8); break;
            // The patch is turned about its own centre, so it tilts by 12 degrees without moving
            // along the thigh.
            case Pants::Patched: AddFlat(p, Turn(Box({0.0f, -0.15f}, 0.1f, 0.1f), 12, {0.0f, -0.15f}), thigh, t, -1, 8); break;
            default: break;
        }
    }
    if (skirt) {
        // A skirt is a single shape on the hips, 0.4 wide at the waist and 0.6 at the hem, so it
        // does not split when the legs swing. It lies on layer 4 over the bare thighs on 3. The
        // kilt's stripes repeat its -0.2 to stay with the cloth.
        Add(p, {{-0.2f, 0.06f}, {0.2f, 0.06f}, {0.3f, -0.3f}, {-0.3f, -0.3f}}, Hips, m, -1, 4, 0.025f, -0.2f);
        if (pants == Pants::Kilt)
            for (float x : {-0.15f, 0.0f, 0.15f}) AddFlat(p, Rect(x - 0.025f, -0.29f, x + 0.025f, 0.05f), Hips, t, -1, 10, -0.2f);
        return;
    }
    // Trousers and shorts need this box to close the gap between the two thighs. The waistband's
    // top edge, 0.12, is also the top of the box. Skirts have returned before this point.
    Add(p, RoundBox({0.0f, 0.0f}, 0.46f, 0.24f, 0.09f), Hips, m, -1, 3);
    AddFlat(p, Rect(-0.2f, 0.07f, 0.2f, 0.12f), Hips, t, -1, 8);
}

void AddShoes(PuppetPiece& p, const SkinStyle& s) {
    const Shoe shoe = static_cast<Shoe>(s.kind);
    const Color m = s.main, t = s.trim;
    for (int side = 0; side < 2; ++side) {
        const int foot = side == 0 ? FootR : FootL, shin = side == 0 ? ShinR : ShinL;
        // Boots only add a shaft on the shin here, then go on to the closed shoe that most kinds
        // share; Rain's shaft is 0.18 long against 0.12.
        switch (shoe) {
            case Shoe::Boot:
            case Shoe::Rain:
                Add(p, Limb(shoe == Shoe::Rain ? 0.18f : 0.12f, 0.2f, 0.19f), shin, m, -1, 4, kOutlineWidth, 0.0f);
                break;
            default: break;
        }
        // Open shoes show a bare foot in the skin slot with a sole and a strap over it. Geta adds
        // two teeth from -0.15 up to the sole's underside at -0.09. The continue skips the closed
        // shoe and its extras.
        if (shoe == Shoe::Sandal || shoe == Shoe::Geta) {
            Add(p, RoundBox({0.05f, -0.01f}, 0.26f, 0.1f, 0.05f), foot, kSkin, SlotSkin, 3);
            Add(p, Rect(-0.09f, -0.09f, 0.2f, -0.05f), foot, m, -1, 4);
            AddFlat(p, Rect(0.0f, -0.05f, 0.04f, 0.03f), foot, t, -1, 10);
            if (shoe == Shoe::Geta)
                for (float x : {-0.04f, 0.12f}) Add(p, Rect(x - 0.025f, -0.15f, x + 0.025f, -0.09f), foot, m, -1, 4);
            continue;
        }
        const float length = shoe == Shoe::Flipper ? 0.44f : 0.3f;
        // The centre moves by half of the extra length so the heel stays in place and just the toe
        // grows: a normal shoe spans -0.09 to 0.21, a flipper -0.09 to 0.35.
        Add(p, RoundBox({0.06f + (length - 0.3f) * 0.5f, -0.015f}, length, 0.15f, 0.07f), foot, m, -1, 4);
        AddFlat(p, Rect(-0.08f, -0.09f, 0.06f + length * 0.7f, -0.06f), foot, t, -1, 10);
        switch (shoe) {
            case Shoe::Skate:
                for (float x : {-0.03f, 0.15f}) Add(p, Oval({x, -0.13f}, 0.045f, 0.045f, 10), foot, t, -1, 4);
                break;
            case Shoe::Heel: Add(p, Rect(-0.08f, -0.18f, -0.03f, -0.06f), foot, t, -1, 4); break;
            case Shoe::Spike:
                for (float x : {-0.04f, 0.06f, 0.16f}) AddFlat(p, {{x - 0.025f, -0.08f}, {x + 0.025f, -0.08f}, {x, -0.14f}}, foot, t, -1, 10);
                break;
            case Shoe::Slipper: AddFlat(p, Oval({0.15f, 0.04f}, 0.06f, 0.04f, 10), foot, t, -1, 10); break;
            case Shoe::Sneaker: AddFlat(p, Tube({{0.0f, 0.02f}, {0.1f, 0.0f}}, {0.015f}), foot, t, -1, 10); break;
            default: break;
        }
    }
}

// A whole-body costume: the puppet's body in the costume's colours with its own features.
void AddCostume(PuppetPiece& p, const SkinStyle& s) {
    const Costume costume = static_cast<Costume>(s.kind);
    const Color m = s.main, t = s.trim, ink = kOutlineColor;
    PuppetColors c;
    // The whole body starts in the main colour with shoes in the trim. The switch below overrides
    // single colours and has to run before AddHumanBody, which draws the body from them.
    c.skin = c.top = c.legs = c.hair = m;
    c.shoes = t;
    switch (costume) {
        case Costume::Penguin: c.shoes = Color::Hex(0xFF8C2B); break;
        case Costume::Pumpkin: c.top = c.legs = Color::Hex(0x3F7D3A); break;
        case Costume::Astronaut: c.shoes = Color::Hex(0x9AA5B1); break;
        // Mixing a quarter of white into the robot's skin colour sets its bare parts off from the
        // head box, which keeps the plain main colour.
        case Costume::Robot: c.skin = Color::Lerp(m, Color::white(), 0.25f); break;
        default: break;
    }
    // These three bring a visor or eyes of their own, so AddHumanBody gets false as its fourth
    // argument where the other costumes pass true.
    const bool ownFace = costume == Costume::Robot || costume == Costume::Astronaut || costume == Costume::Ghost;
    AddHumanBody(p, c, false, !ownFace, false);
    // Features go on after the body. Costumes without a case are simply the recoloured body.
    switch (costume) {
        case Costume::Dino:
            Add(p, {{-0.15f, 0.1f}, {-0.62f, -0.3f}, {-0.12f, -0.1f}}, Hips, m, -1, 0, kOutlineWidth, 0.1f);
            for (float y : {0.55f, 0.35f, 0.15f}) Add(p, {{-0.2f, y}, {-0.2f, y + 0.14f}, {-0.32f, y + 0.07f}}, Torso, t, -1, 0);
            Add(p, {{-0.18f, 0.6f}, {-0.3f, 0.72f}, {-0.06f, 0.68f}}, Head, t, -1, 2);
            AddFlat(p, RoundBox({0.1f, 0.22f}, 0.2f, 0.3f, 0.08f), Torso, t, -1, 6);
            break;
        case Costume::Robot:
            Add(p, RoundBox({0.06f, 0.33f}, 0.66f, 0.6f, 0.08f), Head, m, -1, 5);
            Add(p, RoundBox({0.22f, 0.36f}, 0.3f, 0.16f, 0.05f), Head, Color::Hex(0x2B3F8C), -1, 6);
            AddFlat(p, RoundBox({0.26f, 0.36f}, 0.08f, 0.06f, 0.02f), Head, t, -1, 14);
            Add(p, Rect(0.03f, 0.63f, 0.07f, 0.78f), Head, m, -1, 4);
            Add(p, Oval({0.05f, 0.8f}, 0.05f, 0.05f, 10), Head, t, -1, 5);
            AddFlat(p, RoundBox({0.06f, 0.28f}, 0.22f, 0.18f, 0.03f), Torso, t, -1, 6);
            break;
        case Costume::Ghost:
            Add(p, {{-0.3f, 0.75f}, {0.45f, 0.75f}, {0.5f, -0.55f}, {0.3f, -0.45f}, {0.1f, -0.58f}, {-0.1f, -0.45f}, {-0.32f, -0.58f}},
                Torso, m, -1, 6, kOutlineWidth, -0.35f);
            // The ghost's sheet hangs from the torso, so its eyes and mouth do too, with the same
            // -0.35. Put on the head bone, they would slide across the sheet whenever the head
            // moves.
            for (float x : {0.18f, 0.32f}) AddFlat(p, Oval({x, 0.5f}, 0.045f, 0.07f, 10), Torso, t, -1, 14, -0.35f);
            AddFlat(p, Oval({0.26f, 0.32f}, 0.05f, 0.06f, 10), Torso, t, -1, 14, -0.35f);
            break;
        case Costume::Astronaut:
            Add(p, Oval({0.06f, 0.33f}, 0.41f, 0.4f, 24), Head, m, -1, 5);
            Add(p, Oval({0.2f, 0.35f}, 0.23f, 0.2f, 20), Head, Color::Hex(0x2B3F8C), -1, 6);
            AddFlat(p, Oval({0.26f, 0.42f}, 0.06f, 0.035f, 10), Head, Color::Hex(0x6FE3FF), -1, 14);
            Add(p, RoundBox({-0.22f, 0.26f}, 0.14f, 0.4f, 0.05f), Torso, Color::Hex(0x9AA5B1), -1, 0);
            AddFlat(p, RoundBox({0.08f, 0.3f}, 0.16f, 0.12f, 0.03f), Torso, t, -1, 6);
            break;
        case Costume::Banana: Add(p, {{0.0f, 0.66f}, {0.06f, 0.66f}, {0.1f, 0.86f}, {0.02f, 0.86f}}, Head, t, -1, 2); break;
        case Costume::Penguin:
            AddFlat(p, RoundBox({0.1f, 0.22f}, 0.22f, 0.52f, 0.1f), Torso, t, -1, 6);
            AddFlat(p, Oval({0.26f, 0.3f}, 0.14f, 0.13f, 14), Head, t, -1, 9);
            Add(p, {{0.38f, 0.3f}, {0.56f, 0.25f}, {0.38f, 0.2f}}, Head, Color::Hex(0xFF8C2B), -1, 8);
            break;
        case Costume::Pumpkin:
            Add(p, Oval({0.06f, 0.33f}, 0.44f, 0.38f, 24), Head, m, -1, 5);
            Add(p, Rect(0.02f, 0.68f, 0.1f, 0.82f), Head, Color::Hex(0x3F7D3A), -1, 4);
            AddFlat(p, {{0.2f, 0.38f}, {0.3f, 0.38f}, {0.25f, 0.48f}}, Head, ink, -1, 14);
            AddFlat(p, {{0.34f, 0.38f}, {0.42f, 0.38f}, {0.38f, 0.48f}}, Head, ink, -1, 14);
            AddFlat(p, {{0.18f, 0.22f}, {0.44f, 0.22f}, {0.38f, 0.14f}, {0.3f, 0.18f}, {0.22f, 0.14f}}, Head, ink, -1, 14);
            break;
        case Costume::Snowman:
            Add(p, {{0.4f, 0.33f}, {0.62f, 0.3f}, {0.4f, 0.27f}}, Head, Color::Hex(0xFF8C2B), -1, 8);
            AddFlat(p, Rect(-0.2f, 0.46f, 0.22f, 0.54f), Torso, t, -1, 6);
            for (float y : {0.3f, 0.12f}) AddFlat(p, Oval({0.18f, y}, 0.03f, 0.03f, 8), Torso, ink, -1, 6);
            break;
        case Costume::Shark:
            Add(p, {{-0.05f, 0.64f}, {-0.18f, 0.92f}, {0.16f, 0.66f}}, Head, m, -1, 2);
            AddFlat(p, RoundBox({0.1f, 0.22f}, 0.2f, 0.5f, 0.08f), Torso, t, -1, 6);
            AddFlat(p, {{0.2f, 0.2f}, {0.42f, 0.2f}, {0.38f, 0.14f}, {0.34f, 0.18f}, {0.3f, 0.13f}, {0.26f, 0.18f}}, Head, Color::white(), -1, 14);
            break;
        case Costume::Bear:
            for (float x : {-0.14f, 0.18f}) Add(p, Oval({x, 0.66f}, 0.09f, 0.09f, 12), Head, m, -1, 2);
            Add(p, Oval({0.36f, 0.22f}, 0.11f, 0.09f, 12), Head, t, -1, 5);
            AddFlat(p, Oval({0.44f, 0.25f}, 0.04f, 0.03f, 8), Head, ink, -1, 14);
            AddFlat(p, Oval({0.1f, 0.22f}, 0.13f, 0.2f, 14), Torso, t, -1, 6);
            break;
        case Costume::Mummy:
            // Each bandage is turned about its own centre, 8 degrees on the head and -8 on the
            // torso, so the strips slant in opposite directions but keep their even heights.
            for (float y : {0.55f, 0.4f, 0.2f}) AddFlat(p, Turn(Box({0.06f, y}, 0.72f, 0.04f), 8, {0.06f, y}), Head, t, -1, 9);
            for (float y : {0.45f, 0.25f, 0.05f}) AddFlat(p, Turn(Box({0.0f, y}, 0.42f, 0.035f), -8, {0.0f, y}), Torso, t, -1, 6);
            break;
        case Costume::Alien:
            for (float dx : {0.0f, 0.14f}) Add(p, Tube({{0.05f + dx, 0.66f}, {0.1f + dx, 0.9f}}, {0.02f}), Head, t, -1, 2);
            AddFlat(p, Turn(Oval({0.27f, 0.38f}, 0.1f, 0.06f, 12), -25, {0.27f, 0.38f}), Head, ink, -1, 14);
            break;
        case Costume::Cactus:
            for (Vector2 q : {Vector2{-0.1f, 0.6f}, Vector2{0.25f, 0.55f}, Vector2{0.0f, 0.3f}, Vector2{0.15f, 0.1f}})
                AddFlat(p, Star(q, 0.04f, 0.015f, 4), Torso, t, -1, 6);
            Add(p, Star({0.06f, 0.72f}, 0.09f, 0.04f, 6), Head, t, -1, 6);
            break;
        default: break;
    }
}

// Makes the object for one skin, hidden until it is dressed. An object is created even when there
// is nothing to draw, so a position in an avatar list is the same as the catalogue number. The
// names table is indexed by the part's value and must keep the enum's order.
GameObject* SkinPiece(GameObject* puppet, Part part, int no) {
    static const char* names[] = {"Head", "Face", "Body", "Legs", "Feet", "Special"};
    GameObject* go = GameObject::Create("Skin_" + std::string(names[static_cast<int>(part)]) + "_" + std::to_string(no), puppet->transform());
    PuppetPiece& piece = *go->AddComponent<PuppetPiece>();
    const SkinStyle style = SkinRowStyle(part, no);
    // Number 0 means nothing worn for the five ordinary parts and gives an empty piece. For
    // SPECIAL, number 0 is a real entry and is drawn like the others.
    const bool none = part != Part::SPECIAL && no == 0;
    if (!none) switch (part) {
            case Part::HEAD: AddHat(piece, style); break;
            case Part::FACE: AddFace(piece, style); break;
            case Part::BODY: AddTop(piece, style); break;
            case Part::LEGS: AddPants(piece, style); break;
            case Part::FEET: AddShoes(piece, style); break;
            default:
                // A full set is dressed through its five parts: its own entry stays empty.
                if (static_cast<Costume>(style.kind) != Costume::Set) AddCostume(piece, style);
                break;
        }
    go->SetActive(false);
    return go;
}

}  // namespace

CharacterAvater* AddAvatar(const FighterBody& body) {
    // Without a catalogue each count below is 0, so the avatar still gets its component but its
    // skin lists stay empty.
    SkinListManager* catalogue = SkinListManager::Instance();
    auto* avatar = body.root->AddComponent<CharacterAvater>();
    avatar->charaObj = body.body;
    // Indexed by the part's value, like the names in SkinPiece. A part added before MAX needs an
    // entry in both tables, or the loop reads past their ends.
    std::vector<engine::Ref<GameObject>>* lists[] = {&avatar->headSkinObj, &avatar->faceSkinObj, &avatar->bodySkinObj,
                                                     &avatar->legsSkinObj, &avatar->feetSkinObj, &avatar->specialSkinObj};
    for (int p = 0; p < static_cast<int>(Part::MAX); ++p) {
        const Part part = static_cast<Part>(p);
        const int count = catalogue ? catalogue->GetNum(part) : 0;
        for (int no = 0; no < count; ++no) lists[p]->push_back(SkinPiece(body.puppet, part, no));
    }
    avatar->Clear();
    // Legs number 0 is an empty piece, so switching it on draws nothing. This comes after Clear,
    // and the check covers the case of an empty catalogue.
    if (!avatar->legsSkinObj.empty()) avatar->legsSkinObj[0]->SetActive(true);
    return avatar;
}

}  // namespace content
