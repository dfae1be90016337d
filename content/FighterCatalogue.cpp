/*
 * Builds the game's fighters and enemy swords as templates from flat polygons, and fills the
 * managers that hand them out. BuildFighterCatalogues drives it: it asks for templates by name,
 * FighterTemplate finds the matching table row or builder, and the result is looked up among the
 * loaded resources before anything is built, so repeated requests share one object. Human-shaped
 * enemies are a shared body plus extras and colour variants; creatures draw their whole body and
 * weapon themselves. The skin catalogue must exist before the avatar is first requested, because
 * its skins are read once, during that build.
 */
#include "content/FighterCatalogue.h"

#include "engine/physics/PolygonCollider2D.h"

#include <functional>
#include <memory>

#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/CreatureScript.h"
#include "battle/fighter/EnemyColorSet.h"
#include "battle/fighter/EnemyListManager.h"
#include "battle/fighter/EnemySwordListManager.h"
#include "battle/weapons/SwordScript.h"
#include "content/FighterAvatar.h"
#include "content/FighterClips.h"
#include "content/FighterPuppet.h"
#include "content/FlatParts.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/animation/PuppetPiece.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/PuppetRenderer.h"
#include "engine/physics/PolygonCollider2D.h"

using engine::Color;
using engine::GameObject;
using engine::PuppetPiece;
using engine::Vector2;
using namespace ShapeKit;
using namespace content::FighterClips;
using content::PuppetArt::Add;
using content::PuppetArt::AddFlat;
using content::PuppetArt::Limb;

namespace content {
namespace {

// Ink is the outline colour itself, so details drawn with it match the rims of the outlined
// pieces.
const Color Ink = kOutlineColor, White = Color::Hex(0xF5F5F0), Gold = Color::Hex(0xF5B82E), Red = Color::Hex(0xE8453C);

// ------------------------------------------------------------------ several enemies

struct MultiLook {
    // Doubles as the template's resource name and the prefix of its material names, so it must
    // differ from the other looks.
    const char* name;
    PuppetColors colors;
    // Draws onto a piece of its own that is added beside the human body, so it can cover the body
    // but does not change it.
    std::function<void(PuppetPiece&)> extras;
    // Variants of slots 0 to 5 (skin, top, legs, shoes, hair, accent); empty keeps the slot.
    // Slot 0's list decides how many variants there are.
    std::vector<std::vector<Color>> variants;
};

// The hood, face opening and headband carry slots, so they change with the enemy's colour variant
// along with the body; the eye passes -1 and stays ink. The hood is a full 360 degree sector, a
// disc over the whole head.
void NinjaExtras(PuppetPiece& p) {
    Add(p, Sector({0.06f, 0.33f}, 0.0f, 0.385f, 0.0f, 360.0f, 24), Head, Ink, SlotTop, 5);
    // The opening is laid over the hood one layer up, with an outline width of 0 so that no ink
    // rim runs around the skin.
    Add(p, RoundBox({0.26f, 0.36f}, 0.3f, 0.13f, 0.05f), Head, Color::Hex(0xF2C59B), SlotSkin, 6, 0.0f);
    AddFlat(p, Oval({0.3f, 0.36f}, 0.035f, 0.05f, 10), Head, Ink, -1, 14);
    Add(p, Rect(-0.3f, 0.5f, 0.44f, 0.58f), Head, Red, SlotAccent, 7);
    Add(p, Tube({{-0.28f, 0.55f}, {-0.46f, 0.44f}, {-0.52f, 0.3f}}, {0.035f}), Head, Red, SlotAccent, 7);
    Add(p, Rect(-0.2f, 0.0f, 0.22f, 0.08f), Torso, Red, SlotAccent, 3);
}

void ZombieExtras(PuppetPiece& p) {
    // A jagged strip along the bottom of the shirt in the outline colour makes the hem look torn:
    // its upper edge zigzags between -0.06 and 0.02.
    AddFlat(p, {{-0.2f, -0.08f}, {0.22f, -0.08f}, {0.16f, 0.0f}, {0.06f, -0.06f}, {-0.06f, 0.02f}, {-0.16f, -0.05f}}, Torso, Ink, -1, 4);
    AddFlat(p, Oval({0.3f, 0.38f}, 0.06f, 0.06f, 10), Head, Color::Hex(0xFFF3A0), -1, 13);
    AddFlat(p, Oval({0.31f, 0.38f}, 0.025f, 0.025f, 8), Head, Ink, -1, 14);
    AddFlat(p, Rect(0.22f, 0.16f, 0.36f, 0.2f), Head, Ink, -1, 14);
    // Only the right forearm gets this sleeve, which leaves the arms uneven. It takes the top's
    // slot and so follows the shirt's variants.
    Add(p, Limb(0.12f, 0.17f, 0.16f), LowerArmR, Color::Hex(0x8A6F5A), SlotTop, 3);
}

void SkeletonExtras(PuppetPiece& p) {
    // Ribs, spine, eye socket and teeth are fixed ink without a slot, so they stay dark whichever
    // bone colour is picked. The ribs are centred on 0.02, as is the spine that crosses them.
    for (float y : {0.38f, 0.26f, 0.14f}) AddFlat(p, RoundBox({0.02f, y}, 0.3f, 0.05f, 0.02f), Torso, Ink, -1, 4);
    AddFlat(p, Rect(-0.01f, 0.05f, 0.03f, 0.46f), Torso, Ink, -1, 4);
    AddFlat(p, Oval({0.28f, 0.37f}, 0.075f, 0.085f, 12), Head, Ink, -1, 13);
    AddFlat(p, {{0.38f, 0.26f}, {0.42f, 0.2f}, {0.36f, 0.2f}}, Head, Ink, -1, 13);
    for (float x : {0.22f, 0.28f, 0.34f}) AddFlat(p, Rect(x, 0.1f, x + 0.03f, 0.17f), Head, Ink, -1, 14);
}

void SoldierExtras(PuppetPiece& p) {
    // The dome runs from -5 to 185 degrees, a little more than half a circle, so its ends reach
    // down to about 0.384. The brim covers 0.365 to 0.435 and hides that edge. Both use the accent
    // slot, while the vest below keeps its colour.
    Add(p, Sector({0.06f, 0.42f}, 0.0f, 0.41f, -5.0f, 185.0f, 16), Head, Color::Hex(0x556B2F), SlotAccent, 8);
    Add(p, RoundBox({0.06f, 0.4f}, 0.9f, 0.07f, 0.03f), Head, Color::Hex(0x556B2F), SlotAccent, 8);
    Add(p, RoundBox({0.02f, 0.3f}, 0.46f, 0.32f, 0.08f), Torso, Color::Hex(0x6B5B3A), -1, 3);
    for (float y : {0.36f, 0.24f}) AddFlat(p, Rect(0.1f, y, 0.2f, y + 0.06f), Torso, Color::Hex(0x4A3F28), -1, 8);
}

const std::vector<MultiLook>& MultiLooks() {
    // Built on the first call and kept for the whole run, so references to its rows stay valid.
    // Within a row, entries at the same position in the slot lists belong together: the ninja's
    // second set is a tanned skin, blue top and legs, and a gold accent. Empty lists hold the
    // place of slots that do not vary, so the accent still lands in slot 5. The skeleton repeats
    // one list in five slots to keep its bones a single colour.
    static const std::vector<MultiLook> looks = {
        {"MultiEnemy_Ninja",
         {Color::Hex(0xF2C59B), Color::Hex(0x2A2C38), Color::Hex(0x2A2C38), Color::Hex(0x1B1B22), Color::Hex(0x1B1B22), Red},
         NinjaExtras,
         {{Color::Hex(0xF2C59B), Color::Hex(0xE0AC7E), Color::Hex(0xC68642), Color::Hex(0x8D5524)},
          {Color::Hex(0x2A2C38), Color::Hex(0x2B3F8C), Color::Hex(0x7A1F2B), Color::Hex(0x2F5D3A)},
          {Color::Hex(0x2A2C38), Color::Hex(0x22305E), Color::Hex(0x5A1620), Color::Hex(0x22452B)},
          {},
          {},
          {Red, Gold, Color::Hex(0x6FE3FF), Color::Hex(0xFF7FB8)}}},
        {"MultiEnemy_Zombie",
         {Color::Hex(0x8FC77A), Color::Hex(0x6E7F9C), Color::Hex(0x5B4A3A), Color::Hex(0x3A2E26), Color::Hex(0x3F5A2E), Red},
         ZombieExtras,
         {{Color::Hex(0x8FC77A), Color::Hex(0x9DB4C8), Color::Hex(0xB99AD8), Color::Hex(0xC9C38A)},
          {Color::Hex(0x6E7F9C), Color::Hex(0x8C5A5A), Color::Hex(0x5E7F5E), Color::Hex(0x7F6E9C)}}},
        {"MultiEnemy_Skeleton",
         {Color::Hex(0xEDE8D8), Color::Hex(0xEDE8D8), Color::Hex(0xEDE8D8), Color::Hex(0xEDE8D8), Color::Hex(0xEDE8D8), Red},
         SkeletonExtras,
         {{Color::Hex(0xEDE8D8), Color::Hex(0xF5D76E), Color::Hex(0xBFD7EA), Color::Hex(0xD8B4E8)},
          {Color::Hex(0xEDE8D8), Color::Hex(0xF5D76E), Color::Hex(0xBFD7EA), Color::Hex(0xD8B4E8)},
          {Color::Hex(0xEDE8D8), Color::Hex(0xF5D76E), Color::Hex(0xBFD7EA), Color::Hex(0xD8B4E8)},
          {Color::Hex(0xEDE8D8), Color::Hex(0xF5D76E), Color::Hex(0xBFD7EA), Color::Hex(0xD8B4E8)},
          {Color::Hex(0xEDE8D8), Color::Hex(0xF5D76E), Color::Hex(0xBFD7EA), Color::Hex(0xD8B4E8)}}},
        {"MultiEnemy_Soldier",
         {Color::Hex(0xE0AC7E), Color::Hex(0x6B7A35), Color::Hex(0x5A6530), Color::Hex(0x3A2E26), Color::Hex(0x2E2118),
          Color::Hex(0x556B2F)},
         SoldierExtras,
         {{Color::Hex(0xE0AC7E), Color::Hex(0xF2C59B), Color::Hex(0x8D5524), Color::Hex(0xC68642)},
          {Color::Hex(0x6B7A35), Color::Hex(0xA89060), Color::Hex(0x5A6A80), Color::Hex(0xE8E8E8)},
          {Color::Hex(0x5A6530), Color::Hex(0x8C7650), Color::Hex(0x4A5566), Color::Hex(0xC8C8C8)},
          {},
          {},
          {Color::Hex(0x556B2F), Color::Hex(0x9C8450), Color::Hex(0x4A5A70), Color::Hex(0xF5F5F0)}}},
    };
    return looks;
}

// Assembles the enemy in three steps: the human body in the look's base colours, its extras on a
// child of the puppet, then the variant materials. The body comes first because it supplies the
// puppet and the renderer that the later steps attach to.
GameObject* BuildMultiEnemy(const MultiLook& look) {
    GameObject* root = engine::Resources::CreateTemplate(look.name);
    FighterBody b = BuildHumanBody(root, look.colors, "TwoHandedSword");
    GameObject* extras = GameObject::Create("Look", b.puppet->transform());
    look.extras(*extras->AddComponent<PuppetPiece>());
    auto* colors = root->AddComponent<EnemyColorSet>();
    colors->meshRenderer = b.renderer;
    // Stops at the shorter of the look's lists and the component's slots, so a look may list fewer
    // slots, as the zombie does with two. Empty lists add no material. Names combine look, slot
    // and position: the ninja's gold accent is MultiEnemy_Ninja_Slot5_1.
    for (size_t slot = 0; slot < look.variants.size() && slot < colors->enemyColor.size(); ++slot)
        for (size_t i = 0; i < look.variants[slot].size(); ++i)
            colors->enemyColor[slot].push_back(std::make_shared<engine::Material>(
                std::string(look.name) + "_Slot" + std::to_string(slot) + "_" + std::to_string(i), look.variants[slot][i]));
    return root;
}

// ------------------------------------------------------------------ creatures

struct CreatureLook {
    const char* name;
    // Picks the animation controller in BuildCreature and is also passed on to the CreatureScript.
    CreatureScript::CreatureType type;
    Color blood;
    bool hovers;
    std::function<void(PuppetPiece&)> body;
    // Has to leave a WeaponScript under the hand it is given, because BuildCreature searches there
    // for it afterwards. The builders do this through CreatureWeapon.
    std::function<void(GameObject*)> weapon;  // polygons of its weapon, along +y from the hand
};

// A weapon object made of flat polygons, as the weapon catalogue's models are.
WeaponScript* CreatureWeapon(GameObject* hand, const std::string& name, const std::vector<std::pair<Poly, Color>>& polys) {
    GameObject* w = GameObject::Create(name, hand->transform());
    w->set_tag("Weapon");
    auto* script = w->AddComponent<WeaponScript>();
    // Its polygons are also what strikes: without a collider the sword's hit area is empty and
    // a creature's swings never reach anyone.
    auto* collider = w->AddComponent<engine::PolygonCollider2D>();
    // The path count is set before the loop so that each index given to SetPath is in range.
    collider->set_pathCount(static_cast<int>(polys.size()));
    for (size_t i = 0; i < polys.size(); ++i) {
        script->meshRenderers.push_back(AddFlatPart(w, name + "_" + std::to_string(i), polys[i].first, polys[i].second));
        collider->SetPath(static_cast<int>(i), polys[i].first);
    }
    return script;
}

void Legs(PuppetPiece& p, Color c, float w, Color feet) {
    for (int side = 0; side < 2; ++side) {
        Add(p, Limb(0.3f, w, w * 0.85f), side ? ThighL : ThighR, c, -1, 1);
        Add(p, Limb(0.27f, w * 0.85f, w * 0.75f), side ? ShinL : ShinR, c, -1, 1);
        Add(p, RoundBox({0.06f, -0.02f}, 0.26f, 0.12f, 0.05f), side ? FootL : FootR, feet, -1, 2);
    }
}

// Works like Legs, but tapers less: a golem's 0.24 becomes 0.216 at the elbow and 0.192 at the
// wrist. The fist is a circle whose radius does not follow w, so heavy arms have to pass a larger
// one, such as the golem's 0.17.
void Arms(PuppetPiece& p, Color c, float w, Color hands, float fist = 0.09f) {
    for (int side = 0; side < 2; ++side) {
        Add(p, Limb(0.27f, w, w * 0.9f), side ? UpperArmL : UpperArmR, c, -1, 1);
        Add(p, Limb(0.25f, w * 0.9f, w * 0.8f), side ? LowerArmL : LowerArmR, c, -1, 1);
        Add(p, Oval({0.0f, -0.07f}, fist, fist, 14), side ? HandL : HandR, hands, -1, 2);
    }
}

// The iris is moved forward by 0.3r and is 0.5r wide to each side, so it ends at 0.8r, inside the
// white. For the bat's r of 0.16 that is a shift of 0.048 and a front edge at 0.128. It goes one
// layer above the white.
void Eye(PuppetPiece& p, Vector2 at, float r, Color iris) {
    AddFlat(p, Oval(at, r, r * 1.1f, 14), Head, White, -1, 13);
    AddFlat(p, Oval(at + Vector2{r * 0.3f, 0}, r * 0.5f, r * 0.6f, 12), Head, iris, -1, 14);
}

const std::vector<CreatureLook>& CreatureLooks() {
    using C = CreatureScript::CreatureType;
    // The lambdas below run long after this function has returned, so they capture these colours
    // by copy with [=]; capturing by reference would leave them reading dead locals.
    const Color bee = Color::Hex(0xFFC928), bat = Color::Hex(0x7B4FB8), rock = Color::Hex(0x3B2F33), lava = Color::Hex(0xFF7A1A),
                spider = Color::Hex(0x3E2A5C), wood = Color::Hex(0x8B5A2B), leaf = Color::Hex(0x4CC35A), snake = Color::Hex(0x2F9E5A),
                fur = Color::Hex(0x8D95A6), stone = Color::Hex(0x9A9488), scale = Color::Hex(0xD9342B);
    // One row per creature: name, type, blood colour, whether it hovers, then the body and the
    // weapon. The order matters, because BossTemplateNames takes the boss order from it.
    static const std::vector<CreatureLook> looks = {
        {"Boss_GiantBee", C::GIANT_BEE, Color(0.75f, 0.9f, 0.2f, 0.8f), true,
         [=](PuppetPiece& p) {
             Add(p, Oval({-0.3f, -0.12f}, 0.34f, 0.24f, 22), Hips, bee, -1, 1);
             // The stripes are turned by -20 degrees, each about its own centre, so they slant
             // across the abdomen and keep their spacing.
             for (float x : {-0.42f, -0.24f}) AddFlat(p, Turn(Box({x, -0.12f}, 0.07f, 0.44f), -20, {x, -0.12f}), Hips, Ink, -1, 4);
             Add(p, {{-0.6f, -0.2f}, {-0.82f, -0.34f}, {-0.62f, -0.08f}}, Hips, Ink, -1, 1);
             // The two wings are nearly the same oval on either side of the body: the far one on
             // layer 0 with 0.4, the near one on layer 6 with -0.4, and the torso between them on
             // layer 1.
             Add(p, Oval({-0.1f, 0.65f}, 0.3f, 0.14f, 16), Torso, Color::Hex(0xBFEFFF, 0.75f), -1, 0, 0.02f, 0.4f);
             Add(p, Oval({-0.05f, 0.62f}, 0.3f, 0.14f, 16), Torso, Color::Hex(0xBFEFFF, 0.8f), -1, 6, 0.02f, -0.4f);
             Add(p, Oval({0.0f, 0.22f}, 0.22f, 0.26f, 18), Torso, Color::Hex(0x4A3520), -1, 1);
             Add(p, Oval({0.08f, 0.28f}, 0.3f, 0.28f, 22), Head, bee, -1, 3);
             AddFlat(p, Oval({0.24f, 0.32f}, 0.11f, 0.14f, 14), Head, Ink, -1, 13);
             AddFlat(p, Oval({0.27f, 0.37f}, 0.03f, 0.035f, 8), Head, White, -1, 14);
             for (float dx : {0.0f, 0.1f}) Add(p, Tube({{0.05f + dx, 0.52f}, {0.12f + dx, 0.72f}, {0.22f + dx, 0.78f}}, {0.018f}), Head, Ink, -1, 2);
             Arms(p, Ink, 0.07f, Ink, 0.05f);
             Legs(p, Ink, 0.07f, Ink);
         },
         [=](GameObject* h) { CreatureWeapon(h, "Stinger", {{{{-0.05f, -0.05f}, {0.05f, -0.05f}, {0.0f, 0.8f}}, Ink}, {Oval({0, 0}, 0.07f, 0.07f), bee}}); }},
        {"Boss_OneEyedBat", C::ONE_EYED_BAT, Color(0.6f, 0.2f, 0.8f, 0.8f), true,
         [=](PuppetPiece& p) {
             // The wings ride the arm bones, so the arm animation is what flaps them. Each is cut
             // at the elbow into two membranes, one per bone, and the thin limbs on layer 3 cover
             // their upper edge. The left wing is darker, which sets it apart from the right one.
             for (int side = 0; side < 2; ++side) {
                 const int upper = side ? UpperArmL : UpperArmR, lower = side ? LowerArmL : LowerArmR;
                 const Color wing = side ? Color::Hex(0x4E2F7A) : Color::Hex(0x5E3A90);
                 Add(p, {{0.0f, 0.05f}, {-0.42f, -0.05f}, {-0.3f, -0.18f}, {-0.38f, -0.3f}, {0.0f, -0.27f}}, upper, wing, -1, 2);
                 Add(p, {{0.0f, 0.0f}, {-0.5f, -0.05f}, {-0.36f, -0.16f}, {-0.44f, -0.3f}, {0.0f, -0.25f}}, lower, wing, -1, 2);
                 Add(p, Limb(0.27f, 0.06f, 0.05f), upper, Ink, -1, 3);
                 Add(p, Limb(0.25f, 0.05f, 0.04f), lower, Ink, -1, 3);
             }
             Add(p, Oval({0.0f, 0.2f}, 0.26f, 0.32f, 20), Torso, bat, -1, 1);
             Add(p, Oval({0.06f, 0.3f}, 0.38f, 0.36f, 24), Head, bat, -1, 3);
             for (float x : {-0.14f, 0.2f}) Add(p, {{x - 0.1f, 0.55f}, {x + 0.1f, 0.58f}, {x, 0.86f}}, Head, bat, -1, 2);
             Eye(p, {0.2f, 0.36f}, 0.16f, Red);
             AddFlat(p, {{0.24f, 0.12f}, {0.3f, 0.12f}, {0.27f, 0.02f}}, Head, White, -1, 14);
             AddFlat(p, {{0.34f, 0.14f}, {0.4f, 0.14f}, {0.37f, 0.04f}}, Head, White, -1, 14);
             Legs(p, Ink, 0.06f, Ink);
         },
         [=](GameObject* h) { CreatureWeapon(h, "Fang", {{{{-0.06f, 0.0f}, {0.06f, 0.0f}, {0.1f, 0.5f}, {-0.04f, 0.75f}}, White}}); }},
        {"Boss_Magma", C::MAGMA, Color(1.0f, 0.5f, 0.0f, 0.8f), false,
         [=](PuppetPiece& p) {
             Legs(p, rock, 0.22f, rock);
             Add(p, RoundBox({0.01f, 0.25f}, 0.5f, 0.64f, 0.14f), Torso, rock, -1, 1);
             // The lava crack is a thin bent polygon on layer 6, above the rock torso on 1; the
             // lava fists and face marks repeat its colour.
             AddFlat(p, {{-0.1f, 0.5f}, {0.02f, 0.3f}, {-0.05f, 0.1f}, {0.08f, -0.02f}, {0.02f, 0.12f}, {0.1f, 0.3f}}, Torso, lava, -1, 6);
             Arms(p, rock, 0.2f, lava, 0.13f);
             Add(p, RoundBox({0.06f, 0.3f}, 0.62f, 0.56f, 0.2f), Head, rock, -1, 3);
             AddFlat(p, {{-0.2f, 0.5f}, {-0.05f, 0.4f}, {-0.15f, 0.25f}}, Head, lava, -1, 13);
             for (float x : {0.2f, 0.32f}) AddFlat(p, Oval({x, 0.36f}, 0.045f, 0.03f, 10), Head, Color::Hex(0xFFE066), -1, 14);
             AddFlat(p, Rect(0.18f, 0.18f, 0.34f, 0.22f), Head, lava, -1, 14);
         },
         [=](GameObject* h) {
             // The lump is centred at 0.6 with a half height of 0.2, so it starts at 0.4 and
             // overlaps the handle, which ends at 0.5.
             CreatureWeapon(h, "MagmaRock", {{Tube({{0, -0.05f}, {0, 0.5f}}, {0.07f}), rock}, {Oval({0, 0.6f}, 0.18f, 0.2f), lava}});
         }},
        {"Boss_SpiderlingVenom", C::SPIDERLING_VENOM, Color(0.4f, 0.9f, 0.2f, 0.8f), false,
         [=](PuppetPiece& p) {
             // One bent leg is turned about the hip origin to -30, 10 and 50 degrees to make
             // three. They have no bones of their own and move with the hips, while the limbs from
             // Arms and Legs follow the animation.
             for (float a : {-30.0f, 10.0f, 50.0f})
                 Add(p, Turn(Tube({{0.0f, 0.0f}, {-0.2f, 0.2f}, {-0.5f, -0.55f}}, {0.035f}), a, {0, 0}), Hips, Ink, -1, 0, 0.0f, 0.2f);
             Add(p, Oval({-0.35f, 0.1f}, 0.38f, 0.3f, 24), Hips, spider, -1, 1);
             AddFlat(p, Star({-0.36f, 0.14f}, 0.12f, 0.05f, 4), Hips, Color::Hex(0x8BE04A), -1, 4);
             Add(p, Oval({0.02f, 0.15f}, 0.22f, 0.2f, 18), Torso, spider, -1, 1);
             Add(p, Oval({0.1f, 0.2f}, 0.26f, 0.22f, 20), Head, spider, -1, 3);
             for (Vector2 e : {Vector2{0.22f, 0.28f}, Vector2{0.3f, 0.22f}, Vector2{0.16f, 0.18f}, Vector2{0.28f, 0.12f}})
                 AddFlat(p, Oval(e, 0.04f, 0.04f, 10), Head, Red, -1, 14);
             Arms(p, Ink, 0.06f, Color::Hex(0x8BE04A), 0.05f);
             Legs(p, Ink, 0.06f, Ink);
         },
         [=](GameObject* h) {
             CreatureWeapon(h, "VenomClaw", {{{{-0.05f, 0.0f}, {0.05f, 0.0f}, {0.12f, 0.45f}, {0.0f, 0.7f}}, Color::Hex(0x8BE04A)},
                                             {Oval({0.05f, 0.75f}, 0.06f, 0.08f), Color::Hex(0xC6FF6E)}});
         }},
        {"Boss_TreasureChest", C::TREASURE_CHEST, Color(0.5f, 0.2f, 0.6f, 0.8f), false,
         [=](PuppetPiece& p) {
             Legs(p, Color::Hex(0x6B4423), 0.12f, Color::Hex(0x6B4423));
             Arms(p, Color::Hex(0x6B4423), 0.09f, Gold, 0.07f);
             // The box is on the torso and the lid on the head bone, so a movement of the head
             // opens and shuts the chest.
             Add(p, RoundBox({0.02f, 0.2f}, 0.74f, 0.5f, 0.05f), Torso, wood, -1, 1);
             for (float x : {-0.26f, 0.3f}) AddFlat(p, Rect(x - 0.04f, -0.05f, x + 0.04f, 0.45f), Torso, Gold, -1, 4);
             // The dark mouth, from -0.18 to 0.22, fits between the two gold bands, whose inner
             // edges are at -0.22 and 0.26. It is on layer 3, with the bands on 4 and the teeth on
             // 5.
             AddFlat(p, Rect(-0.18f, 0.3f, 0.22f, 0.45f), Torso, Color::Hex(0x3A1E12), -1, 3);
             for (float x : {-0.12f, 0.0f, 0.12f}) AddFlat(p, {{x - 0.05f, 0.45f}, {x + 0.05f, 0.45f}, {x, 0.34f}}, Torso, White, -1, 5);
             Add(p, {{-0.35f, -0.02f}, {0.4f, -0.02f}, {0.38f, 0.2f}, {0.0f, 0.3f}, {-0.33f, 0.2f}}, Head, wood, -1, 3);
             AddFlat(p, Rect(-0.35f, -0.02f, 0.4f, 0.04f), Head, Gold, -1, 12);
             for (float x : {-0.1f, 0.04f, 0.18f, 0.3f}) AddFlat(p, {{x - 0.05f, 0.0f}, {x + 0.05f, 0.0f}, {x, -0.1f}}, Head, White, -1, 13);
             Eye(p, {0.18f, 0.16f}, 0.06f, Red);
             AddFlat(p, Oval({0.02f, 0.3f}, 0.06f, 0.07f, 10), Head, Gold, -1, 12);
         },
         [=](GameObject* h) {
             // A key from three overlapping shapes: the shaft up to 0.55, the bow centred at 0.65,
             // and a bit on one side near the grip. All three also become strike areas.
             CreatureWeapon(h, "GoldKey", {{Rect(-0.03f, -0.05f, 0.03f, 0.55f), Gold}, {Oval({0, 0.65f}, 0.12f, 0.12f), Gold},
                                           {Rect(0.03f, 0.05f, 0.14f, 0.1f), Gold}});
         }},
        {"Boss_Treant", C::TREANT, Color(0.5f, 0.8f, 0.2f, 0.8f), false,
         [=](PuppetPiece& p) {
             Legs(p, Color::Hex(0x6B4423), 0.24f, Color::Hex(0x5A3A1E));
             Add(p, RoundBox({0.0f, 0.3f}, 0.56f, 0.8f, 0.16f), Torso, wood, -1, 1);
             for (float y : {0.1f, 0.32f, 0.52f}) AddFlat(p, Tube({{-0.18f, y}, {-0.05f, y + 0.04f}, {0.1f, y - 0.02f}}, {0.012f}), Torso, Color::Hex(0x5A3A1E), -1, 4);
             Arms(p, Color::Hex(0x7A4E26), 0.14f, leaf, 0.15f);
             Add(p, Oval({0.06f, 0.25f}, 0.3f, 0.3f, 20), Head, wood, -1, 3);
             // The crown is four overlapping leaf clusters. Those right of the centre, at x 0.1
             // and 0.34, take the lighter green and the other two the darker one, which gives the
             // crown some depth.
             for (Vector2 c : {Vector2{-0.18f, 0.58f}, Vector2{0.1f, 0.7f}, Vector2{0.34f, 0.55f}, Vector2{-0.05f, 0.45f}})
                 Add(p, Oval(c, 0.26f, 0.22f, 18), Head, c.x > 0 ? leaf : Color::Hex(0x3F9E4A), -1, 5);
             for (float x : {0.18f, 0.3f}) AddFlat(p, Oval({x, 0.28f}, 0.035f, 0.05f, 10), Head, Color::Hex(0xFFE066), -1, 14);
             AddFlat(p, Oval({0.25f, 0.12f}, 0.07f, 0.04f, 10), Head, Color::Hex(0x3A1E12), -1, 14);
         },
         [=](GameObject* h) {
             CreatureWeapon(h, "Branch", {{Tube({{0, -0.05f}, {0.03f, 0.4f}, {-0.02f, 0.8f}}, {0.06f, 0.03f}), Color::Hex(0x7A4E26)},
                                          {Oval({-0.02f, 0.85f}, 0.14f, 0.12f), leaf}});
         }},
        {"Boss_KingCobra", C::KING_COBRA, Color(0.8f, 0.0f, 0.2f, 0.8f), false,
         [=](PuppetPiece& p) {
             // There is no call to Legs here: two stacked coils on the hips take their place, and
             // the body rises from them as a tube on the torso that narrows from 0.16 to 0.13.
             Add(p, Oval({-0.05f, -0.45f}, 0.5f, 0.16f, 22), Hips, snake, -1, 1);
             Add(p, Oval({0.0f, -0.32f}, 0.38f, 0.14f, 20), Hips, Color::Hex(0x3FBF6A), -1, 2);
             Add(p, Tube({{0.05f, -0.3f}, {-0.05f, 0.1f}, {0.05f, 0.5f}}, {0.16f, 0.13f}), Torso, snake, -1, 1);
             AddFlat(p, Tube({{0.12f, -0.2f}, {0.05f, 0.1f}, {0.13f, 0.45f}}, {0.06f, 0.05f}), Torso, Color::Hex(0xF2E28B), -1, 4);
             Add(p, Oval({0.0f, 0.25f}, 0.34f, 0.36f, 22), Head, snake, -1, 3);
             AddFlat(p, Oval({-0.02f, 0.25f}, 0.22f, 0.26f, 18), Head, Color::Hex(0xF2E28B), -1, 9);
             Add(p, Oval({0.2f, 0.3f}, 0.18f, 0.14f, 16), Head, snake, -1, 6);
             AddFlat(p, Oval({0.26f, 0.36f}, 0.04f, 0.05f, 10), Head, Gold, -1, 14);
             AddFlat(p, Tube({{0.36f, 0.24f}, {0.48f, 0.22f}, {0.54f, 0.26f}}, {0.012f}), Head, Red, -1, 14);
             // The thin arms are still needed, since the weapon is attached at the right hand.
             Arms(p, snake, 0.07f, snake, 0.05f);
         },
         [=](GameObject* h) { CreatureWeapon(h, "VenomFang", {{{{-0.05f, 0.0f}, {0.05f, 0.0f}, {0.0f, 0.55f}}, White}}); }},
        {"Boss_Wolf", C::WOLF, Color(0.8f, 0.0f, 0.0f, 0.8f), false,
         [=](PuppetPiece& p) {
             Add(p, {{-0.1f, 0.05f}, {-0.55f, -0.1f}, {-0.12f, -0.12f}}, Hips, fur, -1, 0, kOutlineWidth, 0.1f);
             Legs(p, fur, 0.2f, Color::Hex(0x5A6070));
             Add(p, RoundBox({0.02f, 0.26f}, 0.5f, 0.66f, 0.18f), Torso, fur, -1, 1);
             AddFlat(p, RoundBox({0.12f, 0.22f}, 0.2f, 0.44f, 0.08f), Torso, Color::Hex(0xD5D9E0), -1, 4);
             Arms(p, fur, 0.17f, Color::Hex(0x5A6070), 0.11f);
             Add(p, Oval({0.04f, 0.3f}, 0.32f, 0.3f, 20), Head, fur, -1, 3);
             Add(p, RoundBox({0.36f, 0.22f}, 0.34f, 0.18f, 0.07f), Head, fur, -1, 4);
             AddFlat(p, Oval({0.52f, 0.28f}, 0.04f, 0.035f, 8), Head, Ink, -1, 14);
             for (float x : {-0.12f, 0.08f}) Add(p, {{x - 0.08f, 0.52f}, {x + 0.08f, 0.54f}, {x - 0.02f, 0.82f}}, Head, fur, -1, 2);
             AddFlat(p, Oval({0.24f, 0.36f}, 0.045f, 0.04f, 10), Head, Gold, -1, 14);
             AddFlat(p, {{0.34f, 0.13f}, {0.4f, 0.13f}, {0.37f, 0.06f}}, Head, White, -1, 14);
         },
         [=](GameObject* h) {
             // The claws are three separate narrow polygons, so CreatureWeapon gives each its own
             // collider path and the gaps between them do not strike. Each is 0.04 wide at the
             // base and leans 0.03 forward to its tip.
             std::vector<std::pair<Poly, Color>> claws;
             for (float x : {-0.06f, 0.0f, 0.06f}) claws.push_back({{{x - 0.02f, 0.0f}, {x + 0.02f, 0.0f}, {x + 0.03f, 0.5f}}, White});
             CreatureWeapon(h, "Claws", claws);
         }},
        {"Boss_Golem", C::GOLEM, Color(0.45f, 0.4f, 0.35f, 0.8f), false,
         [=](PuppetPiece& p) {
             Legs(p, stone, 0.26f, Color::Hex(0x7A746A));
             Add(p, RoundBox({0.01f, 0.28f}, 0.66f, 0.72f, 0.08f), Torso, stone, -1, 1);
             AddFlat(p, Oval({0.05f, 0.34f}, 0.09f, 0.09f, 12), Torso, Color::Hex(0x6FE3FF), -1, 4);
             AddFlat(p, Rect(-0.3f, 0.55f, 0.1f, 0.62f), Torso, Color::Hex(0x6B9E4A), -1, 4);
             Arms(p, stone, 0.24f, Color::Hex(0x7A746A), 0.17f);
             Add(p, RoundBox({0.08f, 0.22f}, 0.44f, 0.38f, 0.06f), Head, stone, -1, 3);
             AddFlat(p, Rect(0.14f, 0.26f, 0.3f, 0.32f), Head, Color::Hex(0x6FE3FF), -1, 14);
         },
         [=](GameObject* h) {
             // The stone head is centred at 0.62 and 0.34 high, so its lower edge is at 0.45,
             // exactly where the handle ends.
             CreatureWeapon(h, "StoneClub", {{Rect(-0.05f, -0.05f, 0.05f, 0.45f), Color::Hex(0x7A746A)},
                                             {RoundBox({0, 0.62f}, 0.32f, 0.34f, 0.06f), stone}});
         }},
        {"Boss_Dragon", C::DRAGON, Color(0.6f, 0.0f, 0.1f, 0.8f), false,
         [=](PuppetPiece& p) {
             // One wing with a scalloped edge, on layer 0 and with a large positive last argument
             // so that it stays behind the body. The tail below does the same with 0.1 and narrows
             // to a point.
             Add(p, {{-0.1f, 0.6f}, {-0.7f, 1.05f}, {-0.55f, 0.7f}, {-0.75f, 0.6f}, {-0.5f, 0.4f}, {-0.6f, 0.25f}, {-0.1f, 0.3f}}, Torso,
                 Color::Hex(0xA8242B), -1, 0, kOutlineWidth, 0.45f);
             Add(p, Tube({{-0.1f, 0.0f}, {-0.45f, -0.25f}, {-0.8f, -0.5f}}, {0.13f, 0.0f}), Hips, scale, -1, 0, kOutlineWidth, 0.1f);
             Legs(p, scale, 0.22f, Color::Hex(0x7A1F2B));
             Add(p, RoundBox({0.02f, 0.26f}, 0.52f, 0.66f, 0.18f), Torso, scale, -1, 1);
             AddFlat(p, RoundBox({0.14f, 0.22f}, 0.2f, 0.5f, 0.08f), Torso, Color::Hex(0xFFD43B), -1, 4);
             Arms(p, scale, 0.16f, Color::Hex(0x7A1F2B), 0.1f);
             Add(p, Oval({0.05f, 0.3f}, 0.3f, 0.28f, 20), Head, scale, -1, 3);
             Add(p, RoundBox({0.36f, 0.24f}, 0.36f, 0.2f, 0.08f), Head, scale, -1, 4);
             for (float x : {-0.12f, 0.05f}) Add(p, {{x - 0.05f, 0.52f}, {x + 0.06f, 0.52f}, {x - 0.14f, 0.8f}}, Head, Color::Hex(0xF2E28B), -1, 2);
             AddFlat(p, Oval({0.24f, 0.38f}, 0.05f, 0.04f, 10), Head, Gold, -1, 14);
             AddFlat(p, Oval({0.5f, 0.3f}, 0.03f, 0.025f, 8), Head, Ink, -1, 14);
         },
         [=](GameObject* h) {
             // The yellow core lies inside the orange flame, so as a second collider path it does
             // not widen the reach of the blade.
             CreatureWeapon(h, "FlameBlade", {{{{-0.07f, 0.0f}, {0.07f, 0.0f}, {0.12f, 0.5f}, {0.0f, 0.95f}, {-0.1f, 0.5f}}, Color::Hex(0xFF8C2B)},
                                              {{{-0.035f, 0.05f}, {0.035f, 0.05f}, {0.05f, 0.45f}, {0.0f, 0.7f}, {-0.05f, 0.45f}}, Color::Hex(0xFFE066)}});
         }},
    };
    return looks;
}

// Creatures start from BuildBody, not BuildHumanBody, and paint their whole look onto the body
// object. The animation controller is chosen by creature type.
GameObject* BuildCreature(const CreatureLook& look) {
    GameObject* root = engine::Resources::CreateTemplate(look.name);
    const int kind = static_cast<int>(look.type);
    FighterBody b = BuildBody(root, CreatureControllerName(kind), {});
    // Only the puppet is raised, by 0.35, so the root stays at its own height while the visible
    // creature floats above it.
    if (look.hovers) b.puppet->transform()->set_localPosition({0.0f, 0.35f, 0.0f});
    look.body(*b.body->AddComponent<PuppetPiece>());
    auto* creature = root->AddComponent<CreatureScript>();
    creature->creatureType = look.type;
    creature->bloodColor = look.blood;
    // The weapon has to be built before the next line looks for it, because the builder returns
    // nothing and the script is found by searching under the hand anchor.
    look.weapon(b.rightHandAnchor->gameObject());
    creature->weaponObj = b.rightHandAnchor->GetComponentInChildren<WeaponScript>(true);
    // Creatures hold their own weapon in one hand.
    b.handIK->set_enabled(false);
    return root;
}

// ------------------------------------------------------------------ player-side and bosses

GameObject* BuildAvatar() {
    GameObject* root = engine::Resources::CreateTemplate("AvaterChara");
    FighterBody b = BuildHumanBody(root, {}, "TwoHandedSword");
    AddAvatar(b);
    return root;
}

GameObject* BuildPoweredSuit() {
    GameObject* root = engine::Resources::CreateTemplate("PoweredSuitChara");
    PuppetColors c;
    c.skin = Color::Hex(0xCFD8E3);
    c.top = Color::Hex(0x3B82F0);
    c.legs = Color::Hex(0x2B3F8C);
    c.shoes = Color::Hex(0x4A5360);
    c.hair = Color::Hex(0x3B82F0);
    FighterBody b = BuildBody(root, "TwoHandedSword", c);
    // The suit is drawn like a creature, with the shared limb helpers on an otherwise bare body.
    // Its pieces pass -1 and take their colours from c directly, so a change to c has to come
    // before they are added.
    PuppetPiece& p = *b.body->AddComponent<PuppetPiece>();
    Legs(p, c.legs, 0.26f, c.shoes);
    Add(p, RoundBox({0.01f, 0.26f}, 0.62f, 0.7f, 0.12f), Torso, c.top, -1, 1);
    AddFlat(p, Oval({0.1f, 0.32f}, 0.1f, 0.1f, 14), Torso, Color::Hex(0x6FE3FF), -1, 4);
    Arms(p, c.skin, 0.22f, c.skin, 0.17f);
    Add(p, RoundBox({0.06f, 0.3f}, 0.6f, 0.54f, 0.16f), Head, c.top, -1, 3);
    Add(p, RoundBox({0.22f, 0.33f}, 0.3f, 0.18f, 0.06f), Head, Color::Hex(0x6FE3FF), -1, 4);
    Add(p, Rect(-0.02f, 0.56f, 0.04f, 0.74f), Head, c.skin, -1, 2);
    return root;
}

GameObject* BuildGiant() {
    GameObject* root = engine::Resources::CreateTemplate("Boss_Giant");
    PuppetColors c;
    c.skin = Color::Hex(0xD9A06A);
    c.top = Color::Hex(0x7A1F2B);
    c.legs = Color::Hex(0x2E3138);
    c.hair = Color::Hex(0x1B1B22);
    FighterBody b = BuildHumanBody(root, c, "Hummer");
    // The armour goes on a separate child of the puppet, as for the multi enemies, but no
    // EnemyColorSet is added, so the giant has a single colouring.
    PuppetPiece& p = *GameObject::Create("Look", b.puppet->transform())->AddComponent<PuppetPiece>();
    Add(p, Sector({0.06f, 0.45f}, 0.0f, 0.4f, -10.0f, 190.0f, 16), Head, Color::Hex(0x4A5360), -1, 8);
    Add(p, {{0.0f, 0.7f}, {0.06f, 0.95f}, {0.12f, 0.7f}}, Head, Gold, -1, 8);
    Add(p, RoundBox({0.02f, 0.3f}, 0.5f, 0.4f, 0.1f), Torso, Color::Hex(0x4A5360), -1, 3);
    for (int upper : {UpperArmR, UpperArmL}) Add(p, Oval({0.0f, -0.04f}, 0.15f, 0.11f, 12), upper, Gold, -1, 5);
    // The moustache takes the hair colour from c, so the two stay matched when the hair is
    // changed.
    AddFlat(p, Tube({{0.14f, 0.2f}, {0.3f, 0.16f}, {0.42f, 0.2f}}, {0.03f}), Head, c.hair, -1, 14);
    return root;
}

// ------------------------------------------------------------------ enemy swords

// Strokes of a drawn sword, along +y from the grip, in the ink the enemies' colour replaces.
const std::vector<std::vector<Poly>>& SwordStrokes() {
    // Each entry is one sword, made of one or more strokes, and a stroke is a centre line, not an
    // outline; BuildEnemySword gives it thickness. The position in the list is the sword's number
    // and part of its template name. The curved blade is an arc of radius 0.62 around (-0.6, 0),
    // so it starts at (0.02, 0), close to the grip, and ends near (-0.44, 0.6).
    static const std::vector<std::vector<Poly>> strokes = {
        {{{0, 0}, {0, 1.1f}}},                                                       // straight
        {{{0, 0}, {0.1f, 0.3f}, {-0.1f, 0.55f}, {0.1f, 0.8f}, {0, 1.1f}}},           // lightning
        {Arc({-0.6f, 0.0f}, 0.62f, 0.0f, 75.0f, 10)},                                // curved
        {{{0, 0}, {0, 0.8f}}, {{-0.2f, 0.7f}, {-0.2f, 1.0f}}, {{0.2f, 0.7f}, {0.2f, 1.0f}}, {{-0.2f, 0.7f}, {0.2f, 0.7f}}},  // trident
        {{{0, 0}, {0, 0.85f}}, {{-0.18f, 0.95f}, {0.18f, 0.95f}}, {{0, 0.77f}, {0, 1.13f}}},                             // star tip
        {{{0, 0}, {0.08f, 0.25f}, {-0.06f, 0.5f}, {0.08f, 0.75f}, {-0.04f, 1.0f}}},  // wavy
    };
    return strokes;
}

// The number must be a valid position in SwordStrokes, because the lookup below is unchecked. A
// sword that has already been built is returned as it is.
GameObject* BuildEnemySword(int no) {
    const std::string name = "EnemySword_" + std::to_string(no);
    if (GameObject* existing = engine::Resources::Load(name)) return existing;
    GameObject* root = engine::Resources::CreateTemplate(name);
    root->AddComponent<SwordScript>();
    const auto& strokes = SwordStrokes()[static_cast<size_t>(no)];
    for (size_t i = 0; i < strokes.size(); ++i) {
        GameObject* s = GameObject::Create("Stroke" + std::to_string(i), root->transform());
        // Strokes and hilt carry different tags, so the coloured blade can be told from the hilt,
        // which keeps its gold and brown.
        s->set_tag("Drawing");
        Poly spine = strokes[i];
        // Lifts the blade so that it begins inside the guard, which spans 0.07 to 0.13; a straight
        // blade then ends at 1.22 instead of 1.1. The stroke was copied first, as the table is
        // const.
        for (Vector2& v : spine) v.y += 0.12f;
        AddFlatPart(s, "Ink", Tube(spine, {0.035f}), Color::Hex(0x26262E));
        // The tube is cut off flat, so a disc of the same 0.035 radius rounds each end. Joints
        // inside a stroke get none.
        for (Vector2 end : {spine.front(), spine.back()}) AddFlatPart(s, "Cap", Oval(end, 0.035f, 0.035f, 10), Color::Hex(0x26262E));
    }
    GameObject* hilt = GameObject::Create("Hilt", root->transform());
    hilt->set_tag("SwordHilt");
    AddFlatPart(hilt, "Guard", RoundBox({0, 0.1f}, 0.28f, 0.06f, 0.025f), Gold);
    // The grip runs from -0.16 to 0.08, so the origin, where the sword is held, falls inside it;
    // the guard and pommel overlap its two ends.
    AddFlatPart(hilt, "Grip", RoundBox({0, -0.04f}, 0.07f, 0.24f, 0.03f), Color::Hex(0x7A4A2A));
    AddFlatPart(hilt, "Pommel", Oval({0, -0.17f}, 0.05f, 0.05f, 10), Gold);
    return root;
}

// Builds a template only when none is loaded under this name. It relies on the builder creating
// its template under the same name; otherwise each call would build another one.
GameObject* Cached(const std::string& name, const std::function<GameObject*()>& build) {
    if (GameObject* existing = engine::Resources::Load(name)) return existing;
    return build();
}

}  // namespace

const std::vector<std::string>& MultiEnemyTemplateNames() {
    // Collected once from the table and in its order, which is also the order of the enemies in
    // the manager's list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const MultiLook& l : MultiLooks()) out.push_back(l.name);
        return out;
    }();
    return names;
}

const std::vector<std::string>& BossTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const CreatureLook& l : CreatureLooks()) out.push_back(l.name);
        // The giant is not a creature row, so its name is put in by hand at index 5, between the
        // treasure chest and the treant. That makes eleven bosses from ten rows. Moving rows in
        // the table changes which bosses stand before it, and the insert needs at least five of
        // them.
        out.insert(out.begin() + 5, "Boss_Giant");
        return out;
    }();
    return names;
}

GameObject* AvatarTemplate() { return Cached("AvaterChara", BuildAvatar); }
GameObject* PoweredSuitTemplate() { return Cached("PoweredSuitChara", BuildPoweredSuit); }

// Finds or builds a template by name and returns null for a name it does not know. The avatar, the
// powered suit and the giant have builders of their own; other names are searched in the two
// tables.
GameObject* FighterTemplate(const std::string& name) {
    if (name == "AvaterChara") return AvatarTemplate();
    if (name == "PoweredSuitChara") return PoweredSuitTemplate();
    if (name == "Boss_Giant") return Cached(name, BuildGiant);
    // The lambda may hold the row by reference because the table is static and Cached calls it, if
    // at all, before returning.
    for (const MultiLook& l : MultiLooks())
        if (name == l.name) return Cached(name, [&l] { return BuildMultiEnemy(l); });
    for (const CreatureLook& l : CreatureLooks())
        if (name == l.name) return Cached(name, [&l] { return BuildCreature(l); });
    return nullptr;
}

// Returned in stroke order, so the position is the sword's number. Calling it again gives the same
// objects, because BuildEnemySword checks for a loaded one first.
std::vector<GameObject*> EnemySwordTemplates() {
    std::vector<GameObject*> out;
    for (int i = 0; i < static_cast<int>(SwordStrokes().size()); ++i) out.push_back(BuildEnemySword(i));
    return out;
}

// Creates the three managers, under the parent if there is one, and fills their lists. The scene's
// skin catalogue has to be in place before this runs: the first AvatarTemplate call fixes the
// avatar's skins.
void BuildFighterCatalogues(GameObject* parent) {
    engine::Transform* under = parent ? parent->transform() : nullptr;
    auto* characters = GameObject::Create("CharacterListManager", under)->AddComponent<CharacterListManager>();
    characters->avaterChara = AvatarTemplate();
    characters->poweredSuitChara = PoweredSuitTemplate();
    // The same template object as avaterChara above, not a second avatar; the enemies'
    // normalCharas further down shares it too.
    characters->myCharas = {AvatarTemplate()};
    auto* enemies = GameObject::Create("EnemyListManager", under)->AddComponent<EnemyListManager>();
    // The lists are filled in the order of the name functions, so an index into a manager's list
    // and an index into the names mean the same fighter.
    for (const std::string& name : MultiEnemyTemplateNames()) enemies->multiEnemiesChara.push_back(FighterTemplate(name));
    for (const std::string& name : BossTemplateNames()) enemies->bossChara.push_back(FighterTemplate(name));
    enemies->normalCharas = {AvatarTemplate()};
    auto* swords = GameObject::Create("EnemySwordListManager", under)->AddComponent<EnemySwordListManager>();
    // The list holds the SwordScript that BuildEnemySword puts on each sword's root object, not
    // the objects themselves.
    for (GameObject* s : EnemySwordTemplates()) swords->swordList.push_back(s->GetComponent<SwordScript>());
}

}  // namespace content
