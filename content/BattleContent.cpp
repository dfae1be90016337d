/*
 * Builds the battle as a tree of objects under the battle controller and gives it pointers to the
 * parts it drives. BuildBattleScreen defines the layers first, then makes the stage templates, the
 * world with its own camera, and the captions and buttons laid over it. The stages, enemy sword
 * and trails are templates held by Resources, while the world and controls are live objects, many
 * of them inactive until the battle shows them. DressFighter turns a catalogue's model into a
 * fighter, either for whole catalogues at once or when the battle asks for its avatar.
 */
#include "content/BattleContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/FlatFacing.h"
#include "battle/scene/BattleFrame.h"
#include "battle/scene/StageData.h"
#include "battle/scene/StageListManager.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "battle/weapons/SwordScript.h"
#include "content/BattleArt.h"
#include "content/Catalogues.h"
#include "content/DrawingContent.h"
#include "content/FighterCatalogue.h"
#include "content/FighterHitParts.h"
#include "content/FighterPuppet.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CreatureScript.h"
#include "battle/fighter/EnemyColorSet.h"
#include "content/HubArt.h"
#include "content/GimmickContent.h"
#include "content/SceneKit.h"
#include "content/SpecialAttackContent.h"
#include "content/TreasureBoxContent.h"
#include "content/WeaponRigs.h"
#include "drawing/DrawScene.h"
#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/physics/Rigidbody2D.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;

// Scale of the world object. Positions below that object are in stage units, so a length given in
// world units, such as the backdrop's distance, must be divided by S before it is used there.
constexpr float S = BattleFrame::kAnchorScale;
// The battle's world lies far below the screens, out of sight of the screen camera.
const Vector3 kWorldOrigin{0, -40000, 0};
constexpr int kOrderBackdrop = -100;
constexpr int kOrderUi = 60;
constexpr float kZButton = -5.0f;
// Must stay nearer than BattleFrame::kCameraFar, or the camera would clip the backdrop away.
constexpr float kBackdropDistance = 15000.0f;  // world units in front of the battle camera

// Layers the battle gives: enemies, enemy blades and hilts; 21 is the idle trail's.
void DefineLayers() {
    // A name already defined keeps the index it has; the loop only fills in missing ones. This
    // must come before the lookups below, which need the names to exist.
    const std::pair<int, const char*> layers[] = {{22, "EnemyCharacter"}, {23, "EnemyDrawing"}, {24, "EnemySwordHilt"}};
    for (auto [index, name] : layers)
        if (LayerMask::NameToLayer(name) < 0) Layers::Define(index, name);
    // An enemy's blades and hilts strike the player only, not the enemies beside it.
    const int enemy = LayerMask::NameToLayer("EnemyCharacter");
    for (const char* name : {"EnemyDrawing", "EnemySwordHilt"}) Physics2D::IgnoreLayerCollision(LayerMask::NameToLayer(name), enemy);
    DefineShotLayers();
}

Sprite* AddSprite(GameObject* go, const std::string& name, int order, float scale = 1.0f) {
    return SceneKit::AddSprite(go, BattleArt::Sprites(), name, order, {scale, scale, 1});
}

std::shared_ptr<PolygonMesh> Quad(float w, float h, Color c, float cx = 0, float cy = 0) {
    auto m = std::make_shared<PolygonMesh>("quad");
    m->AddPolygon({{cx - w / 2, cy - h / 2}, {cx + w / 2, cy - h / 2}, {cx + w / 2, cy + h / 2}, {cx - w / 2, cy + h / 2}}, c);
    return m;
}

MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<PolygonMesh> mesh, int order = 0) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sortingOrder = order;
    return r;
}

// ---------------------------------------------------------------- stages

struct StageLook {
    Color top, front, edge;
};
// In the order of HubArt's stage numbers. BuildStages indexes this table directly with them, so
// kStageCount must not pass four; the long stages wrap round with % 4.
const StageLook kLooks[] = {
    {Color::Hex(0x8D99AE), Color::Hex(0x4A5568), Color::Hex(0xF1F5F9)},  // rooftop
    {Color::Hex(0xC0392B), Color::Hex(0x7B241C), Color::Hex(0xF6D365)},  // shrine gate
    {Color::Hex(0xF4A261), Color::Hex(0x6D4C41), Color::Hex(0xFFE066)},  // building site
    {Color::Hex(0x7F8C8D), Color::Hex(0x3D4B4C), Color::Hex(0xE9ECEF)},  // castle wall
};

// A slab 4 wide and 0.3 deep with its top at y 0: the top face, the front face and a bright lip,
// so the edge where a fighter falls reads at a glance.
GameObject* Platform(Transform* parent, const StageLook& look, float x, float width = 2 * BattleFrame::kPlatformHalfWidth) {
    GameObject* floor = Make("Floor", parent, {x, 0, 0});
    GameObject* top = Make("Top", floor->transform());
    // A quad is made in the x-y plane, so a quarter turn about x lays it flat. Its 0.8 then runs
    // along z from -0.4 to 0.4, which is why the front face stands at z -0.4.
    top->transform()->set_localEulerAngles({90, 0, 0});
    AddMesh(top, Quad(width, 0.8f, look.top));
    GameObject* front = Make("Front", floor->transform(), {0, 0, -0.4f});
    AddMesh(front, Quad(width, BattleFrame::kPlatformDepth, look.front, 0, -BattleFrame::kPlatformDepth / 2), 1);
    // The lip stands 0.001 nearer the camera than the front face, so the two do not fight for one
    // plane. It sticks out 0.02 past each end and covers the top 0.04 of the face.
    AddMesh(Make("Lip", floor->transform(), {0, 0, -0.401f}), Quad(width + 0.04f, 0.04f, look.edge, 0, -0.02f), 2);
    // Pillars under the slab fade into the depth below.
    for (float px : {-width / 2 + 0.3f, width / 2 - 0.3f})
        AddMesh(Make("Pillar", floor->transform(), {px, 0, -0.3f}), Quad(0.3f, 6.0f, look.front, 0, -3.3f), 0);
    return floor;
}

// The collider sits on the stage root, not on the floor pictures. In a long stage the pictures
// move with the scaffold while this one box stays round x 0, so it serves whichever floor has been
// brought to the middle. Its offset of half the depth puts its upper side at y 0, level with the
// painted top.
void AddFloorCollider(GameObject* stage, float width = 2 * BattleFrame::kPlatformHalfWidth) {
    auto* box = stage->AddComponent<BoxCollider2D>();
    box->set_size({width, BattleFrame::kPlatformDepth});
    box->set_offset({0, -BattleFrame::kPlatformDepth / 2});
    // Made on the first call and shared by the collider of each stage, so changing it at run time
    // changes them all.
    static const auto material = std::make_shared<PhysicsMaterial2D>(BattleFrame::kFloorFriction, 0.0f);
    box->set_sharedMaterial(material);
}

constexpr float kBonusBoxX = 0.35f;

// Fills the manager's lists with templates. The place in stageList is the stage number, as in
// kLooks and in the backdropNames filled later, so the three must keep one order. Parts are added
// without looking for earlier ones, so this must run only once.
void BuildStages(StageListManager* stages) {
    for (int i = 0; i < HubArt::kStageCount; ++i) {
        const std::string name = std::string("Stage_") + HubArt::StageTitle(i);
        GameObject* t = Resources::Load(name);
        if (!t) t = Resources::CreateTemplate(name);
        auto* data = t->AddComponent<StageData>();
        AddFloorCollider(t);
        data->floorObjects.push_back(Platform(t->transform(), kLooks[i], 0));
        stages->stageList.push_back(t);
    }
    // Long stages: three floors 8 apart on a scaffold that carries the next floor in.
    for (int i = 0; i < 2; ++i) {
        GameObject* t = Resources::CreateTemplate("LongStage_" + std::to_string(i));
        auto* data = t->AddComponent<StageData>();
        AddFloorCollider(t);
        // The floors hang under the scaffold, while the collider and the area points stay on the
        // root, so moving the scaffold shifts the floors against fixed marks.
        GameObject* scaffold = Make("Scaffold", t->transform());
        data->scaffoldAnchor = scaffold->transform();
        data->floorInterval = -1;
        // Floors stand at x 0, 8 and 16. The looks overlap and wrap: the first long stage takes 0,
        // 1, 2 and the second 2, 3, 0.
        for (int f = 0; f < 3; ++f)
            data->floorObjects.push_back(Platform(scaffold->transform(), kLooks[(i * 2 + f) % 4], 8.0f * static_cast<float>(f)));
        // The first floor is already in place, so the points begin at area 1: x 8 for Area1 and x
        // 16 for Area2, where floors 1 and 2 stand at rest. The index in scaffoldMoveAnchor is
        // therefore the area less one.
        for (int area = 1; area <= 2; ++area) {
            StageData::ScaffoldMoveAnchor list;
            GameObject* point = Make("Area" + std::to_string(area), t->transform(), {8.0f * static_cast<float>(area), 0, 0});
            list.moveData.push_back({point->transform(), 1.5f});
            data->scaffoldMoveAnchor.push_back(list);
        }
        stages->longStageList.push_back(t);
    }
    // The bonus stage: its floor and two coin variants beside the weapon variant.
    GameObject* bonus = Resources::CreateTemplate("BonusStage");
    auto* data = bonus->AddComponent<StageData>();
    AddFloorCollider(bonus);
    data->floorObjects.push_back(Platform(bonus->transform(), kLooks[2], 0));
    for (int v = 0; v < 2; ++v) {
        GameObject* coins = Make("CoinBonus" + std::to_string(v), bonus->transform(), {0.8f, 0.3f, 0});
        AddMesh(coins, Quad(0.3f, 0.3f, Color::Hex(0xFFD23F)));
        data->coinBonusStage.push_back(coins);
    }
    // The boxes stand within reach of the player, who stays on the left in the bonus stage.
    GameObject* weaponVariant = Make("WeaponBonus", bonus->transform(), {kBonusBoxX, 0, 0});
    weaponVariant->transform()->set_localScale({kTreasureBoxParentScale, kTreasureBoxParentScale, kTreasureBoxParentScale});
    data->bonusStageWeaponBox = BuildTreasureBox(weaponVariant->transform(), "BonusWeaponBox", true);
    // The weapon box stands at the same x as the coin box, so the two would overlap if shown
    // together.
    weaponVariant->SetActive(false);
    data->weaponBonusStage.push_back(weaponVariant);
    GameObject* coinBox = Make("CoinBoxHolder", bonus->transform(), {kBonusBoxX, 0, 0});
    coinBox->transform()->set_localScale({kTreasureBoxParentScale, kTreasureBoxParentScale, kTreasureBoxParentScale});
    data->bonusStageTreasureBox = BuildTreasureBox(coinBox->transform(), "BonusCoinBox", false);
    stages->bonusStage = bonus;
}

// ---------------------------------------------------------------- fighters, swords, trails

// Gives a fighter template of the catalogues what the fight needs of it: the fighter component
// with its hands, its body under physics and the flat puppet that keeps facing the camera.
void DressFighter(GameObject* t, bool myFlg) {
    // A null template and one already dressed are left alone, so a second call changes nothing;
    // the battle's template source relies on that. The first call therefore settles myFlg.
    if (!t || t->GetComponent<CharacterScript>()) return;
    // The puppet may be missing. Each use of it below allows for that, and the hit parts then go
    // on the template itself.
    FighterBody body = FindBody(t);
    auto* chara = t->AddComponent<CharacterScript>();
    chara->myFlg = myFlg;
    if (body.puppet) body.puppet->AddComponent<FlatFacing>();
    // The body goes under the puppet, which stays flat in the physics plane.
    chara->rigidbody2D = BattleFrame::AddFighterBody(t);
    // Passing false keeps the collider's local position and scale, so it takes on the puppet's
    // placing instead of holding its place in the world.
    if (Transform* c = t->transform()->Find("MyCollider"); c && body.puppet) c->SetParent(body.puppet->transform(), false);
    chara->rightHandAnchor = body.rightHandAnchor;
    chara->leftHandAnchor = body.leftHandAnchor;
    chara->swordAttachPoint = Make("SwordAttachPoint", t->transform())->transform();
    chara->weaponHoldScale = kWeaponModelScale * kHintScale;
    chara->weaponHintScale = kHintScale;
    chara->avater = t->GetComponent<CharacterAvater>();
    chara->creature = t->GetComponent<CreatureScript>();
    chara->hasCreature = static_cast<bool>(chara->creature);
    chara->enemyColorSet = t->GetComponent<EnemyColorSet>();
    AddHitParts(chara, body.puppet ? body.puppet : t);
    AddSpecialAttack(chara);
}

}  // namespace

// The avatar and the powered suit are dressed with myFlg true, enemies and bosses with false.
// RigPoweredSuit comes after the suit's dressing, so it works on a template that has its fighter
// component. A name in both enemy lists is dressed once.
void DressFighterCatalogues() {
    DressFighter(AvatarTemplate(), true);
    DressFighter(PoweredSuitTemplate(), true);
    RigPoweredSuit(PoweredSuitTemplate());
    for (const std::string& name : MultiEnemyTemplateNames()) DressFighter(FighterTemplate(name), false);
    for (const std::string& name : BossTemplateNames()) DressFighter(FighterTemplate(name), false);
}

namespace {

GameObject* BuildTrail(const char* name, Color c) {
    GameObject* t = Resources::CreateTemplate(name);
    // The battle camera's mask leaves this layer out, so that camera shows the trail only after it
    // has been moved to another layer.
    t->set_layer(SwordScript::kTrailIdleLayer);
    auto* trail = t->AddComponent<TrailRenderer>();
    trail->time = 0.18f;
    // Trail lengths are world units, not stage units: a new point after 8 units of travel and a
    // ribbon that starts 90 wide and narrows to nothing.
    trail->minVertexDistance = 8.0f;
    trail->set_startWidth(90.0f);
    trail->set_endWidth(0.0f);
    trail->emitting = false;
    trail->set_startColor(c);
    trail->sortingOrder = 5;
    return t;
}

// ---------------------------------------------------------------- the screen

template <class T>
ButtonController* AddButton(GameObject* go, Vector2 size, T* target, void (T::*handler)()) {
    // The touch box takes the size given by the caller, not the sprite's, so a caller that scales
    // the picture must scale the size too.
    AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(target, handler));
    return b;
}

struct ActionButton {
    BattleArt::Icon icon;
    const char* label;
    void (MainScene::*handler)();
};

// The four sets by action level: each opens one more attack.
std::vector<std::vector<ActionButton>> ButtonSets() {
    using I = BattleArt::Icon;
    const ActionButton attack{I::Attack, "ATTACK", &MainScene::ClickAttackButton};
    const ActionButton jump{I::Jump, "JUMP", &MainScene::ClickJumpButton};
    const ActionButton guard{I::Guard, "GUARD", &MainScene::ClickGuardButton};
    const ActionButton thr{I::Throw, "THROW", &MainScene::ClickThrowButton};
    const ActionButton spin{I::Spin, "SPIN", &MainScene::ClickSpinAttackButton};
    const ActionButton jumpAttack{I::JumpAttack, "JUMP ATK", &MainScene::ClickJumpAttackButton};
    // The attack must stay last, because BuildButtonSet makes the last entry the big one. A set's
    // place in this list becomes its index in btnSet, so the order is part of the contract with
    // the battle.
    return {{jump, guard, attack}, {jump, guard, thr, attack}, {jump, guard, thr, spin, attack},
            {jump, guard, thr, spin, jumpAttack, attack}};
}

GameObject* BuildButtonSet(MainScene* battle, Transform* parent, const std::vector<ActionButton>& buttons, int setNo) {
    GameObject* set = Make("ButtonSet" + std::to_string(setNo), parent);
    // Small buttons along the bottom, the attack big on the right where the thumb rests.
    const size_t small = buttons.size() - 1;
    const float step = 132.0f;
    const float left = -300.0f + 60.0f;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const ActionButton& b = buttons[i];
        const bool big = i == small;
        // Small buttons fill a row of four at x -240, -108, 24 and 156, y -440. A fifth goes back
        // to x -240 at y -290, above the row; in the last set that is the jump attack.
        Vector3 at = big ? Vector3{262, -470, kZButton}
                         : Vector3{left + step * static_cast<float>(i % 4), -440.0f - (i >= 4 ? -150.0f : 0.0f), kZButton};
        if (!big && small <= 3) at.x = left + step * static_cast<float>(i);
        GameObject* go = Make(std::string("Button_") + b.label, set->transform(), at);
        // Picture, label offset and touch box share this scale. At 0.82 the 150 box is 123 wide,
        // which leaves 9 free in the 132 step, so neighbours do not overlap.
        const float scale = big ? 1.35f : 0.82f;
        AddSprite(go, BattleArt::ButtonName(b.icon), kOrderUi, scale);
        AddText(Make("Label", go->transform(), {0, -78 * scale, -0.5f}), b.label, big ? 34 : 26, Color::white(), 5,
                kOrderUi + 1);
        AddButton(go, {150 * scale, 150 * scale}, battle, b.handler);
    }
    // The sets lie over each other in the same place, so they start hidden and only one should be
    // shown.
    set->SetActive(false);
    return set;
}

void BuildControls(MainScene* battle, Transform* root) {
    GameObject* controls = Make("Controls", root);
    // Group 0 is an unused layout kept so the group in use is number 1.
    battle->actionBtnSet.resize(2);
    const auto sets = ButtonSets();
    for (size_t n = 0; n < sets.size(); ++n)
        battle->actionBtnSet[1].btnSet.push_back(BuildButtonSet(battle, controls->transform(), sets[n], static_cast<int>(n)));
    // Takes the place and scale of the sets' attack button, so the two would cover each other if
    // both were shown.
    GameObject* special = Make("SpecialAttackButton", controls->transform(), {262, -470, kZButton});
    AddSprite(special, BattleArt::ButtonName(BattleArt::Icon::Special), kOrderUi, 1.35f);
    AddText(Make("Label", special->transform(), {0, -105, -0.5f}), "SPECIAL", 34, Color::white(), 5, kOrderUi + 1);
    AddButton(special, {200, 200}, battle, &MainScene::ClickSpecialAttackButton);
    special->SetActive(false);
    battle->specialAttackButton = special;
    GameObject* guard = Make("GuardButton", controls->transform(), {-262, -300, kZButton});
    AddSprite(guard, BattleArt::ButtonName(BattleArt::Icon::Guard), kOrderUi);
    AddButton(guard, {150, 150}, battle, &MainScene::ClickGuardButton);
    guard->SetActive(false);
    battle->guardButton = guard;
}

// Returns the text, whose parent is the hidden tag that must be switched on to show it. With flag
// set it also stores the flag's sprite in trackingNationalFlagSprite, so only one tag should ask
// for it: a second would replace the first.
TextMesh* NameTag(Transform* root, const std::string& name, bool flag, MainScene* battle) {
    GameObject* tag = Make(name, root, {0, 0, kZButton});
    SceneKit::AddSprite(tag, BattleArt::Sprites(), "name_plate", kOrderUi - 2, {1, 1, 1});
    TextMesh* text = AddText(Make("Name", tag->transform(), {flag ? 22.0f : 0.0f, 2, -0.5f}), "", 34, Color::white(), 4, kOrderUi);
    if (flag) {
        Sprite* s = AddSprite(Make("Flag", tag->transform(), {-88, 0, -0.5f}), "NationalFlag_0", kOrderUi - 1, 0.5f);
        battle->trackingNationalFlagSprite = s;
    }
    tag->SetActive(false);
    return text;
}

}  // namespace

// Expects the hub to be built beside the battle already: the last step searches the parent's
// children, inactive ones too, for a DrawScene and takes its drawingManager. Without a parent or a
// hub that field stays as it was.
void BuildBattleScreen(MainScene* battle) {
    DefineLayers();
    GameObject* holder = battle->gameObject();
    BuildStages(holder->AddComponent<StageListManager>());
    BuildGimmicks(holder);
    GameObject* rootObj = battle->rootObj.get();
    if (!rootObj) {
        rootObj = Make("BattleRoot", holder->transform());
        battle->rootObj = rootObj;
    }
    Transform* root = rootObj->transform();

    // The world: stages and fighters under one frame; the camera rig shares it.
    GameObject* world = Make("BattleWorld", root);
    world->transform()->set_position(kWorldOrigin);
    world->transform()->set_localScale({S, S, S});
    battle->stageAnchor = Make("StageAnchor", world->transform())->transform();
    battle->charaCreateAnchor = Make("CharaCreateAnchor", world->transform())->transform();
    // The boss reward boxes: a holder the battle lifts and drops, the boxes' parent, the boxes.
    GameObject* boxHolder = Make("RewardBoxHolder", world->transform(), {0.8f, MainScene::REWARD_BOX_LIFT_Y, 0});
    GameObject* boxes = Make("RewardBoxes", boxHolder->transform());
    boxes->transform()->set_localScale({kTreasureBoxParentScale, kTreasureBoxParentScale, kTreasureBoxParentScale});
    battle->weaponBox = BuildTreasureBox(boxes->transform(), "WeaponBox", true);
    battle->treasureBox = BuildTreasureBox(boxes->transform(), "TreasureBox", false);
    battle->weaponBox->gameObject()->SetActive(false);
    battle->treasureBox->gameObject()->SetActive(false);
    GameObject* rig = Make("CameraRig", world->transform(), {0, 2, -6});
    rig->transform()->set_localEulerAngles({0, 180, 0});
    GameObject* camGo = Make("BattleCamera", rig->transform());
    auto* cam = camGo->AddComponent<Camera>();
    cam->orthographic = false;
    cam->fieldOfView = BattleFrame::kCameraFieldOfView;
    cam->nearClipPlane = BattleFrame::kCameraNear;
    cam->farClipPlane = BattleFrame::kCameraFar;
    // A lower depth draws earlier, so cameras with a higher depth paint over the world.
    cam->depth = -10;
    cam->cullingMask = ~(1 << SwordScript::kTrailIdleLayer);
    cam->backgroundColor = Color::Hex(0x87CEEB);
    // The camera's half turn undoes the rig's, so it looks along +z toward the platform fronts,
    // tilted by 10 degrees. If one half turn changes, the other must follow.
    camGo->transform()->set_localEulerAngles({10, 180, 0});
    battle->camera = cam;

    // The stage's backdrop hangs in front of the camera, behind everything, filling the view.
    GameObject* back = Make("Backdrop", camGo->transform(), {0, 0, kBackdropDistance / S});
    // The view's height at distance d is 2 d tan(fov / 2); a field of view of 60 degrees would
    // give about 17,320 at 15,000.
    const float viewHeight = 2 * kBackdropDistance * std::tan(BattleFrame::kCameraFieldOfView * 0.5f * Mathf::Deg2Rad);
    // The backdrop's scale grows with the height of the view, with a tenth added over it. Dividing
    // by S cancels the world's scale, which the sprite inherits through the camera.
    const float k = DrawScene::BACKDROP_BASE_SCALE * viewHeight / 1334.0f * 1.1f / S;
    battle->backdropSprite = SceneKit::AddSprite(back, HubArt::Backdrops(), HubArt::BackdropName(0, 0), kOrderBackdrop, {k, k, 1});

    for (int i = 0; i < HubArt::kStageCount; ++i) battle->backdropNames.push_back(HubArt::BackdropSet(i));
    // The fighters come from the catalogues; a scene without them fights with a bare avatar.
    battle->fighterTemplateSource = [] {
        // Dressing here does nothing once the catalogues have been dressed. If there is no avatar
        // template, the null passes straight through to the battle.
        GameObject* t = AvatarTemplate();
        DressFighter(t, true);
        return t;
    };
    GameObject* enemySword = Resources::CreateTemplate("EnemySwordTemplate");
    enemySword->set_name(SwordScript::ENEMY_SWORD_NAME);
    enemySword->AddComponent<SwordScript>();
    battle->enemySwordTemplate = enemySword;
    // The returned objects are not kept here, so the template names are the link to them and must
    // stay SwordScript's own constants.
    BuildTrail(SwordScript::MY_TRAIL, Color::white());
    BuildTrail(SwordScript::ENEMY_TRAIL, Color::Hex(0xFFB3B3));

    // The screen over the world.
    battle->levelText = AddText(Make("Level", root, {0, 470, kZButton}), "Stage 1", 64, Color::white(), 7, kOrderUi);
    // Between the level caption and the name tags, which come up while it shows; the fight's
    // start grows the banner itself, so its place holds the size.
    GameObject* bannerPlace = Make("FightBannerPlace", root, {0, 316, kZButton});
    bannerPlace->transform()->set_localScale({0.9f, 0.9f, 1});
    GameObject* banner = Make("FightBanner", bannerPlace->transform());
    battle->fightSprite = AddSprite(banner, "Fight", kOrderUi + 5);
    banner->SetActive(false);
    GameObject* plate = Make("BannerPlate", root, {0, 60, kZButton});
    battle->enemyNameText = AddText(Make("EnemyName", plate->transform()), "", 40, Color::white(), 5, kOrderUi);
    battle->nationalFlagSprite = AddSprite(Make("Flag", plate->transform(), {-160, 0, 0}), "NationalFlag_0", kOrderUi, 0.6f);
    plate->SetActive(false);
    battle->trackingMyNameText = NameTag(root, "MyNameTag", false, battle);
    battle->trackingMyNameText->set_text("YOU");
    battle->trackingEnemyNameText = NameTag(root, "EnemyNameTag", true, battle);
    battle->resultText = AddText(Make("Result", root, {0, 200, kZButton}), "", 150, Color::Hex(0xFFE14D), 12, kOrderUi + 6);
    battle->resultText->gameObject()->SetActive(false);
    BuildControls(battle, root);
    GameObject* draw = Make("DrawAnchor", root);
    battle->drawAnchor = draw->transform();

    // The hub beside it in the same template owns the stroke engine.
    if (Transform* screens = holder->transform()->parent())
        if (auto* hub = screens->gameObject()->GetComponentInChildren<DrawScene>(true)) battle->drawingManager = hub->drawingManager;
}

}  // namespace content
