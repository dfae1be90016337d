/*
 * Builds the hub's object tree in code and fills the DrawScene's fields with the pieces it needs
 * to reach later. BuildHub settles the root, backdrop and skies, then runs one local builder per
 * screen area; the canvas goes first because it sets the anchor that the drawing manager is given.
 * The builders share the layout constants and draw order bands, and append to lists on the same
 * DrawScene, where a cell's or colour's number is its index. A tap goes from a box and its
 * ButtonController to a bound handler, directly on the scene or through HubButtonBinding when a
 * number must go along.
 */
#include "content/SceneKit.h"
#include "content/HubContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/Catalogues.h"
#include "content/CurrentLevelMarker.h"
#include "content/DrawingContent.h"
#include "content/GameScene.h"
#include "content/HubArt.h"
#include "content/BonusContent.h"
#include "content/HubButtonBinding.h"
#include "content/SideModeArt.h"
#include "content/UiArt.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "drawing/ExclamationMarkScript.h"
#include "drawing/StageChoice.h"
#include "drawing/TutorialWeaponChange.h"
#include "drawing/WeaponListManager.h"
#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "presentation/TextFitWidth.h"
#include "framework/GameSaveData.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

namespace content {

namespace {
using namespace engine;

using SceneKit::kInk;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::Make;
const Color kGold = Color::Hex(0xFFE14D);

// Draw order bands of the hub, between the scene's backdrop (-100) and its coin display (96).
// The hint silhouette draws at 0 and the strokes at 10.
constexpr int kOrderBackdrop = -100;
// The paper's shadow takes one less, -21, so both stay above the backdrop and below the hint and
// the strokes.
constexpr int kOrderPaper = -20;
// The builders here add offsets from -2 to +8, so hub parts use 18 to 28. Keep new offsets under
// +20, or they reach the tutorial band.
constexpr int kOrderUi = 20;
constexpr int kOrderTutorial = 40;
// Buttons stand nearer to the camera than the canvas, so a tap on one never starts a stroke.
constexpr float kZButton = -5.0f;

// Layout, in screen pixels from the screen's centre.
constexpr float kTopRowY = 601.1f;
// The 62-unit cells span 464 to 526 here. The gauge frame below them, 46 high around 420, ends at
// 397, just above the drawing area's top edge at -55 + 450 = 395.
constexpr float kStripY = 495.0f;
constexpr float kGaugeY = 420.0f;
const Vector3 kCanvasCentre{0, -55, 0};
constexpr float kCanvasW = 600, kCanvasH = 900;
// The bottom buttons are 136 high, so their top edge is at -520. The drawing area ends at -505 and
// its paper at -513, which leaves 7 units free.
constexpr float kBottomY = -588.0f;
constexpr float kStripStep = 84.0f;
constexpr float kStripNumberWidth = 54.0f;  // inside a 62-unit cell
constexpr float kThumbX = 300.0f;
const Vector3 kPalettePos{-250, 330, kZButton};
constexpr float kPaletteStep = 80.0f;
constexpr float kSideX = 250.0f;

std::shared_ptr<SpriteCollection> HubSprites() { return HubArt::Sprites(); }

// Scales x and y alike, so a picture keeps its proportions.
Sprite* AddSprite(GameObject* go, const std::shared_ptr<SpriteCollection>& from, const std::string& name, int order,
                  float scale = 1.0f) {
    return SceneKit::AddSprite(go, from, name, order, {scale, scale, 1});
}

SlicedSprite* AddSliced(GameObject* go, const std::string& name, Vector2 size, float border, int order) {
    return SceneKit::AddSliced(go, HubSprites(), name, size, border, order);
}

// T is deduced from both the target and the handler, so the handler has to be declared in the
// target's own class; one inherited from a base would not compile without a cast. Handlers take no
// arguments, which is why numbered buttons pass a HubButtonBinding as the target.
template <class T>
ButtonController* AddButton(GameObject* go, Vector2 size, T* target, void (T::*handler)()) {
    AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    // Appends to the event's list, so a second handler could be added without displacing this one.
    b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(target, handler));
    return b;
}

// A square button face with an icon on it.
template <class T>
GameObject* IconButton(const std::string& name, Transform* parent, Vector3 at, const std::string& face, Vector2 size,
                       const std::string& icon, float iconScale, T* target, void (T::*handler)()) {
    GameObject* go = Make(name, parent, at);
    AddSliced(go, face, size, 34, kOrderUi);
    // The icon is a child half a unit nearer and one draw order higher, so it moves and hides with
    // its face and is drawn over it.
    AddSprite(Make("Icon", go->transform(), {0, 5, -0.5f}), HubSprites(), icon, kOrderUi + 1, iconScale);
    AddButton(go, size, target, handler);
    return go;
}

// Attaches a one-shot burst that stays silent until something plays it, since it neither loops nor
// starts on awake. The caller keeps the returned pointer for that purpose.
ParticleSystem* AddSparkles(GameObject* go, Color a, Color b, int count) {
    auto* p = go->AddComponent<ParticleSystem>();
    p->main.duration = 0.6f;
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.startLifetime = {0.45f, 0.8f};
    p->main.startSpeed = {160.0f, 420.0f};
    p->main.startSize = {10.0f, 22.0f};
    p->main.startColor = a;
    p->main.randomBetweenColors = true;
    p->main.startColor2 = b;
    p->main.gravityModifier = 60.0f;
    // World space leaves sparks that have already flown out where they are if the button or gauge
    // moves under them.
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    // With a continuous rate of zero, this burst at time 0 is the sole source of particles. The
    // last spark is gone after 0.8 seconds, the longest lifetime, although the duration is 0.6.
    p->emission.bursts = {ParticleBurst{0.0f, count}};
    p->shape.shape = ParticleShape::Circle;
    p->shape.radius = 24.0f;
    p->colorOverLifetime.enabled = true;
    // Both ends are white and differ in alpha alone, so a spark fades out without shifting its
    // hue.
    p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
    p->sortingOrder = kOrderUi + 8;
    return p;
}

// ---------------------------------------------------------------- hub parts

void BuildTopRow(DrawScene* hub, Transform* root, TutorialWeaponChange* tutorial) {
    // Refresh and change-weapon are two faces of one slot: they sit at almost the same x and call
    // the same ClickHintButton. The tutorial component receives both, along with the delete
    // button, whose x comes from the tutorial's constant for the layout with refresh showing.
    const Vector2 square{76, 76};
    GameObject* del = IconButton("DeleteButton", root, {TutorialWeaponChange::DELETE_POS_WITH_REFRESH.x, kTopRowY, kZButton},
                                 "hub_button_red", square, "icon_trash", 0.8f, hub, &DrawScene::ClickDeleteButton);
    GameObject* refresh = IconButton("RefreshButton", root, {-92, kTopRowY, kZButton}, "hub_button_blue", square,
                                     "icon_refresh", 0.8f, hub, &DrawScene::ClickHintButton);
    GameObject* change = IconButton(TutorialWeaponChange::CHANGE_WEAPON_BUTTON_NAME, root, {-90, kTopRowY, kZButton},
                                    "hub_button_purple", {118, 76}, "icon_change", 0.85f, hub, &DrawScene::ClickHintButton);
    // Refresh covers x from -130 to -54 and this wider button -149 to -31. Their boxes overlap, so
    // one of the two has to be inactive; refresh is the one that starts visible.
    change->SetActive(false);

    // Type C's finger tutorial: a ring around the change-weapon button and a finger under it.
    GameObject* obj = Make("WeaponChangeTutorial", root, {-90, kTopRowY, kZButton - 1});
    // The ring and finger hang under one object placed a unit in front of the button, so a single
    // SetActive shows or hides both.
    AddSprite(Make("Ring", obj->transform()), HubSprites(), "hub_ring", kOrderTutorial, 1.0f);
    // Below and to the right, pointing up at the button; it bobs along its own axis.
    GameObject* finger = Make("Finger", obj->transform(), {46, -96, 0});
    finger->transform()->set_localEulerAngles({0, 0, 32});
    AddSprite(finger, HubSprites(), "hub_finger", kOrderTutorial + 1, 0.85f);
    obj->SetActive(false);

    tutorial->obj = obj;
    tutorial->refreshBt = refresh;
    tutorial->changeWeaponBt = change;
    tutorial->finger = finger;
    tutorial->deleteBt = del;
}

// One pass of the loop appends one icon, one number text and one bonus box, so index i means the
// same cell in the three lists. Skipping an append for some cell would shift the later ones.
void BuildStageStrip(DrawScene* hub, Transform* root) {
    GameObject* strip = Make("StageStrip", root, {0, kStripY, 0});
    // The road is 5 * 84 + 12 = 432 units wide and has the lowest order of the strip, so cells and
    // the current-stage ring are drawn over it.
    AddSliced(Make("Road", strip->transform(), {0, 0, 0.5f}), "hub_pill", {5 * kStripStep + 12, 40}, 20, kOrderUi - 2);
    for (int i = 0; i < StageChoice::STRIP_LENGTH; ++i) {
        // Subtracting 2 centres a strip of five: cell 0 lies at -168, cell 2 at 0 and cell 4 at
        // 168. With 62-unit cells the gaps are 22. A different STRIP_LENGTH would need another
        // offset and road width.
        GameObject* cell = Make("Stage" + std::to_string(i), strip->transform(), {(i - 2) * kStripStep, 0, 0});
        hub->stageIcons.push_back(AddSliced(cell, "hub_cell", {62, 62}, 20, kOrderUi));
        GameObject* number = Make("No", cell->transform(), {0, 4, -0.5f});
        // The numbers 1, 2, 3 and so on are starting texts; the hub holds the text objects and can
        // replace them.
        hub->stageNoTexts.push_back(AddText(number, std::to_string(i + 1), 30, kInk, 0, kOrderUi + 1));
        number->AddComponent<TextFitWidth>()->maxWidth = kStripNumberWidth;
        GameObject* box = Make("BonusBox", cell->transform(), {0, DrawScene::TREASURE_BOX_Y, -1});
        hub->bonusBoxs.push_back(AddSprite(box, HubSprites(), DrawScene::TREASURE_BOX_SPRITE, kOrderUi + 3));
        box->SetActive(false);
    }
    GameObject* current = Make("CurrentLevel", strip->transform(), {0, 0, 0.2f});
    // Order 19 puts the ring between the road at 18 and the cells at 20, so it shows as a rim
    // around a cell and does not cover its number.
    AddSprite(current, HubSprites(), "hub_cell_ring", kOrderUi - 1);
    auto* marker = strip->AddComponent<CurrentLevelMarker>();
    marker->marker = current;
    // Handed over after the loop has filled the list; before it, the marker would have received an
    // empty one.
    marker->numbers = hub->stageNoTexts;
    for (int i = 0; i < 2; ++i) {
        // Thumbnails are children of the root, not of the strip, so hiding the strip leaves them
        // visible. That is why BuildHub lists their names separately among the objects hidden for
        // recording.
        GameObject* thumb = Make(i == 0 ? "StageThumbnail" : "NextStageThumbnail", root,
                                 {i == 0 ? -kThumbX : kThumbX, kStripY, 0});
        hub->stageThumbnails.push_back(AddSprite(thumb, HubSprites(), StageChoice::ThumbnailName(i), kOrderUi, 0.78f));
    }
}

// Stacks four layers of the same starting length: frame, back, fill and an empty-coloured mask,
// with orders 19 to 22. The frame alone is longer, by INK_FRAME_MARGIN.
void BuildInkGauge(DrawScene* hub, Transform* root) {
    GameObject* gauge = Make("InkGaugeRoot", root, {0, kGaugeY, 0});
    const float a = DrawScene::INK_GAUGE_MIN_SIZE;
    hub->inkFrame = AddSliced(Make("InkFrame", gauge->transform(), {0, 0, 0.3f}), "hub_gauge_frame",
                              {a + DrawScene::INK_FRAME_MARGIN, 46}, 22, kOrderUi - 1);
    GameObject* holder = Make("InkGaugeBack", gauge->transform());
    AddSliced(holder, "hub_gauge_back", {a, 34}, 16, kOrderUi);
    AddBox(holder, {a, 34});
    hub->inkGauge = AddSliced(Make("InkGauge", holder->transform(), {0, 0, -0.1f}), "hub_gauge_fill", {a, 34}, 16, kOrderUi + 1);
    GameObject* maskParent = Make("InkMaskParent", holder->transform(), {a * 0.5f, 0, -0.2f});
    // The parent stands on the fill's right edge, for example at x 50 for a 100-unit bar. Its x
    // scale of 0 gives the mask no width, so the gauge starts out looking full; a larger scale
    // lets the mask cover part of the fill.
    maskParent->transform()->set_localScale({0, 1, 1});
    hub->inkMask = AddSliced(Make("InkMask", maskParent->transform()), "hub_gauge_empty", {a, 34}, 10, kOrderUi + 2);
    GameObject* effect = Make("InkBarUpgradeEffect", gauge->transform(), {0, 0, -1});
    hub->inkBarUpgradeEffect = AddSparkles(effect, kGold, Color::white(), 30);
}

// Depths run from the shadow at 3 and the paper at 2 to the draw anchor at -1, which is nearest to
// the camera. The buttons at -5 lie in front of all of these.
void BuildCanvas(DrawScene* hub, Transform* root) {
    GameObject* shadow = Make("PaperShadow", root, kCanvasCentre + Vector3{6, -12, 3});
    AddSliced(shadow, "hub_cover", {kCanvasW + 16, kCanvasH + 16}, 34, kOrderPaper - 1);
    GameObject* paper = Make("Paper", root, kCanvasCentre + Vector3{0, 0, 2});
    // The extra 16 units give the paper a margin of 8 on each side of the 600 by 900 drawing area,
    // so a stroke at the limit still lies on paper.
    AddSliced(paper, "hub_paper", {kCanvasW + 16, kCanvasH + 16}, 40, kOrderPaper);

    GameObject* anchor = Make("DrawAnchor", root, kCanvasCentre + Vector3{0, 0, -1});
    // BuildHub passes this anchor to BuildDrawingManager, so the canvas has to be built before
    // that call.
    hub->drawAnchor = anchor->transform();

    DrawAreaLayout layout;
    layout.center = kCanvasCentre;
    layout.size = {kCanvasW, kCanvasH};
    // The layout repeats the centre and size used for the paper. Changing the constants moves both
    // together, while a number typed in here would let them drift apart.
    BuildCompareWeaponsManager(root, layout);

    // The one-time guide, low on the canvas, and the searching text that nothing starts.
    GameObject* guideRoot = Make("GuideRoot", root, {0, -400, -2});
    GameObject* guide = Make("Guide", guideRoot->transform());
    hub->guideText = AddText(guide, "Trace the shape!", 44, kInk, 0, kOrderUi + 1);
    AddSliced(Make("Bubble", guide->transform(), {0, -2, 0.2f}), "hub_bubble", {430, 90}, 40, kOrderUi);
    guideRoot->SetActive(false);

    GameObject* searchingRoot = Make("SearchingRoot", root, {0, 0, -2});
    hub->searchingText = AddText(Make("Searching", searchingRoot->transform()), DrawScene::SEARCHING_TEXT, 56, Color::white(), 6,
                                 kOrderUi + 1);
    searchingRoot->SetActive(false);
}

// Hangs one swatch per saved ink colour in a column below the pen button. The first is a full step
// down, so with the palette at y 330 the swatches lie at 250, 170, 90 and on.
void BuildPalette(DrawScene* hub, Transform* root) {
    GameObject* palette = Make("Palette", root, kPalettePos);
    for (int i = 0; i < static_cast<int>(GameSaveData::InkColor.size()); ++i) {
        GameObject* button = Make("InkColorButton" + std::to_string(i), palette->transform(),
                                  {0, -kPaletteStep * static_cast<float>(i + 1), 0.5f});
        Sprite* face = AddSprite(button, HubSprites(), "hub_round", kOrderUi + 2, 0.78f);
        // The round face is tinted with the ink colour itself, so adding a colour to the list
        // needs no new picture.
        face->set_color(GameSaveData::InkColor[static_cast<size_t>(i)]);
        auto* binding = button->AddComponent<HubButtonBinding>();
        binding->hub = hub;
        binding->kind = HubButtonBinding::Kind::InkColor;
        // The index goes to the hub as the colour number on a tap, and it also matches the face's
        // position in inkColorButton.
        binding->value = i;
        AddButton(button, {68, 68}, binding, &HubButtonBinding::Click);
        hub->inkColorButton.push_back(face);
    }
    GameObject* pen = Make("PenButton", palette->transform());
    // The pen has higher draw orders than the swatches and stands half a unit nearer, so it would
    // cover a swatch lying at the same place.
    AddSprite(pen, HubSprites(), "hub_round", kOrderUi + 4, 0.95f);
    GameObject* penColor = Make("PenColor", pen->transform(), {0, 0, -0.2f});
    hub->inkColorButtonPenSprite = AddSprite(penColor, HubSprites(), "hub_disc", kOrderUi + 5, 1.05f);
    AddSprite(Make("PenIcon", pen->transform(), {0, 0, -0.4f}), HubSprites(), "icon_pen", kOrderUi + 6, 0.8f);
    AddButton(pen, {84, 84}, hub, &DrawScene::ClickChangeInkColorButton);
}

// The three buttons stand 108 units apart, at y 330, 222 and 114; being 96 high, they leave gaps
// of 12.
void BuildShopButtons(DrawScene* hub, Transform* root) {
    const Vector2 size{96, 96};
    GameObject* shop = IconButton("ShopButton", root, {kSideX, 330, kZButton}, "hub_button_orange", size, "icon_shop", 0.95f,
                                  hub, &DrawScene::ClickSkinSelectButton);
    hub->shopButton = shop;
    // An offset of 38 from the centre of a 96-unit face puts the badge over its upper right
    // corner. The count is a child of the badge, so it hides with it.
    GameObject* badge = Make("NewSkinsBadge", shop->transform(), {38, 38, -1});
    AddSprite(badge, HubSprites(), "hub_count", kOrderUi + 7);
    hub->skinOpenText = AddText(Make("Count", badge->transform(), {0, 2, -0.2f}), "0", 28, Color::white(), 0, kOrderUi + 8);
    badge->SetActive(false);
    IconButton("SwordShopButton", root, {kSideX, 222, kZButton}, "hub_button_teal", size, "icon_hilt", 0.95f, hub,
               &DrawScene::ClickSwordSelectButton);
    GameObject* daily = Make("DailyBonusButton", root, {kSideX, 114, kZButton});
    AddSliced(daily, "hub_button_purple", size, 34, kOrderUi);
    // This icon comes from the side modes' collection, whereas IconButton looks its icon up among
    // the hub's sprites; hence the button is put together by hand.
    AddSprite(Make("Icon", daily->transform(), {0, 5, -0.5f}), SideModeArt::Sprites(), "gift_red", kOrderUi + 1, 0.78f);
    AddButton(daily, size, hub, &DrawScene::ClickDailyBonusButton);
    GameObject* mark = Make("DailyBonusBadge", daily->transform(), {38, 38, -1});
    AddSprite(mark, HubSprites(), "hub_badge", kOrderUi + 7);
    mark->AddComponent<ExclamationMarkScript>();
    mark->SetActive(false);
    // The hub keeps the badge's GameObject, inactive at first. For the upgrade badges it keeps the
    // ExclamationMarkScript instead, and those objects are left active.
    hub->dailyBonusExclamationMark = mark;
}

void BuildUpgrades(DrawScene* hub, Transform* root) {
    struct Kind {
        const char* name;
        const char* label;
        const char* face;
        const char* icon;
    };
    // A row's position is its upgrade number: 0 is ink, 1 power, 2 health, and ClickUpgradeBtn
    // gets that number. Raising UPGRADE_NUM without adding a row would leave null strings at the
    // end, and building a std::string from one is undefined.
    const Kind kinds[DrawScene::UPGRADE_NUM] = {{"Ink", "INK", "hub_button_blue", "icon_ink"},
                                                 {"Power", "POWER", "hub_button_orange", "icon_power"},
                                                 {"Health", "HEALTH", "hub_button_red", "icon_health"}};
    const Vector2 size{222, 136};
    for (int i = 0; i < DrawScene::UPGRADE_NUM; ++i) {
        const Kind& k = kinds[i];
        const size_t s = static_cast<size_t>(i);
        // The centres fall at x -238, 0 and 238. Faces are 222 wide, so 16 units stay between them
        // and the row reaches 349 on either side.
        GameObject* button = Make(std::string(k.name) + "UpgradeButton", root, {(i - 1) * 238.0f, kBottomY, kZButton});
        AddSliced(button, k.face, size, 34, kOrderUi);
        auto* binding = button->AddComponent<HubButtonBinding>();
        binding->hub = hub;
        binding->kind = HubButtonBinding::Kind::Upgrade;
        binding->value = i;
        AddButton(button, size, binding, &HubButtonBinding::Click);
        Transform* b = button->transform();
        AddSprite(Make("Icon", b, {-68, 8, -0.3f}), HubSprites(), k.icon, kOrderUi + 1, 1.05f);
        AddText(Make("Name", b, {30, 40, -0.3f}), k.label, 26, Color::white(), 5, kOrderUi + 2);
        hub->upgradePointLevel[s] = AddText(Make("Level", b, {30, 10, -0.3f}), "Lv.1", 26, kGold, 5, kOrderUi + 2);

        GameObject* coin = Make("Coin", b, {30, -30, -0.3f});
        AddSprite(Make("CoinIcon", coin->transform(), {-44, 0, 0}), UiArt::Sprites(), "coin_icon", kOrderUi + 1, 0.42f);
        // Anchored at its left edge, the price grows to the right as it gains digits and keeps its
        // distance from the coin.
        hub->upgradePointText[s] = AddText(Make("Price", coin->transform(), {-24, 1, 0}), "100", 30, Color::white(), 5,
                                           kOrderUi + 2, TextAnchor::MiddleLeft);
        hub->upgradeCoinObjects[s] = coin;

        // Takes the same spot as the coin price, so the two are alternatives and one should be
        // hidden when the other shows. The price is the one visible at the start.
        GameObject* video = Make("Video", b, {30, -30, -0.3f});
        AddSprite(Make("VideoIcon", video->transform(), {-44, 0, 0}), HubSprites(), "icon_video", kOrderUi + 1, 0.5f);
        AddText(Make("Free", video->transform(), {-20, 1, 0}), "FREE", 30, kGold, 5, kOrderUi + 2, TextAnchor::MiddleLeft);
        video->SetActive(false);
        hub->upgradeRewardVideoObjects[s] = video;

        GameObject* fade = Make("Fade", b, {0, 0, -0.6f});
        // Order 24 lies over the icon and the texts, at most 22, but under the badge at 26 and the
        // sparkles at 28, so those stay bright on a dimmed button.
        AddSliced(fade, "hub_cover", size, 34, kOrderUi + 4);
        fade->SetActive(false);
        hub->upgradeButtonFade[s] = fade;

        // For a 222 by 136 face this gives (105, 64), just inside the upper right corner.
        GameObject* badge = Make("Badge", b, {size.x / 2 - 6, size.y / 2 - 4, -0.8f});
        AddSprite(badge, HubSprites(), "hub_badge", kOrderUi + 6);
        hub->upgradeExclamationMark[s] = badge->AddComponent<ExclamationMarkScript>();

        hub->upgradeEffect[s] = AddSparkles(Make("Effect", b, {0, 10, -1}), kGold, Color::Hex(0xFFFFFF), 24);
        hub->upgradeButtons[s] = button;
    }
}

void BuildFightButton(DrawScene* hub, Transform* root) {
    // Shares the bottom row with the upgrade buttons and spans x -235 to 235, so showing both at
    // once would make them overlap. The hub holds references to both sets.
    GameObject* fight = Make("FightButton", root, {0, kBottomY, kZButton});
    const Vector2 size{470, 136};
    hub->fightButton = AddSliced(fight, "hub_button_green", size, 34, kOrderUi);
    AddText(Make("Label", fight->transform(), {36, 6, -0.3f}), "FIGHT!", 76, Color::white(), 8, kOrderUi + 2);
    AddSprite(Make("Icon", fight->transform(), {-166, 8, -0.3f}), HubSprites(), "icon_power", kOrderUi + 1, 1.1f);
    AddButton(fight, size, hub, &DrawScene::ClickFightButton);
}

// Developer shortcuts, placed only in developer runs: a column of small labelled buttons.
void BuildDeveloperButtons(DrawScene* hub, Transform* root) {
    // A pointer to member lets the table pair each caption with its hub method, so another
    // shortcut takes one more row and no binding component.
    struct Entry {
        const char* label;
        void (DrawScene::*handler)();
    };
    const Entry entries[] = {{"LV", &DrawScene::DebugLevel},          {"STG", &DrawScene::DebugStageNo},
                             {"+$", &DrawScene::DebugAddPoint},       {"BNS", &DrawScene::DebugBonusStage},
                             {"MINI", &DrawScene::DebugPlayMiniGame}, {"FNG", &DrawScene::DebugChangeFinger}};
    GameObject* column = Make("DeveloperButtons", root, {kSideX + 6, -10, kZButton});
    float y = 0;
    for (const Entry& e : entries) {
        GameObject* b = Make(std::string("Debug") + e.label, column->transform(), {0, y, 0});
        AddSliced(b, "hub_button_white", {84, 60}, 26, kOrderUi);
        AddText(Make("Label", b->transform(), {0, 4, -0.3f}), e.label, 24, kInk, 0, kOrderUi + 1);
        AddButton(b, {84, 60}, hub, e.handler);
        // A step of 70 for 60-unit buttons leaves gaps of 10. The six entries run from y -10 down
        // to -360.
        y -= 70;
    }
}

}  // namespace

// Call once per hub, with a valid pointer: the lists are appended to and children are created each
// time, so a second call would double them and break the match between index and cell.
void BuildHub(DrawScene* hub) {
    GameObject* holder = hub->gameObject();
    GameObject* rootObj = hub->rootObj.get();
    // A root that the scene has already assigned is reused, and the parts are added beside
    // whatever it holds.
    if (!rootObj) {
        rootObj = Make("DrawRoot", holder->transform());
        hub->rootObj = rootObj;
    }
    Transform* root = rootObj->transform();

    GameObject* back = Make("Backdrop", root, {0, 0, 5});
    // Stage 0 under sky 0 is a starting picture. The names stored below are the ones to swap in,
    // one set per stage, with the sky number as index.
    hub->backGroundSprite = AddSprite(back, HubArt::Backdrops(), HubArt::BackdropName(0, 0), kOrderBackdrop);
    hub->drawBackSprites0 = HubArt::BackdropSet(0);
    hub->drawBackSprites1 = HubArt::BackdropSet(1);
    hub->drawBackSprites2 = HubArt::BackdropSet(2);
    hub->drawBackSprites3 = HubArt::BackdropSet(3);
    hub->blueSkyboxMaterials = HubArt::SkyMaterials(true);
    hub->otherSkyboxMaterials = HubArt::SkyMaterials(false);

    BuildCanvas(hub, root);
    // The stroke engine stays beside the screen, not inside it: the battle and the mini game use
    // it while the hub is hidden.
    hub->drawingManager = BuildDrawingManager(holder->transform(), hub->drawAnchor.get());

    // The component is created before the top row because BuildTopRow writes its buttons and
    // finger into it.
    auto* tutorial = Make("TutorialWeaponChange", root)->AddComponent<TutorialWeaponChange>();
    hub->tutorialWeaponChange = tutorial;
    BuildTopRow(hub, root, tutorial);
    BuildStageStrip(hub, root);
    BuildInkGauge(hub, root);
    BuildPalette(hub, root);
    BuildShopButtons(hub, root);
    BuildUpgrades(hub, root);
    BuildFightButton(hub, root);
    BuildDailyBonus(hub, root);
    // Outside developer runs the column does not exist, and the null test in the loop below passes
    // over its name. The same test silently skips a misspelt or renamed object, so a name changed
    // in a builder has to be changed in that list too.
    if (DebugManager::IsDeveloperBuild()) BuildDeveloperButtons(hub, root);
    // A recorded video shows the canvas, the hint and the drawing, not the buttons around them.
    for (const char* name : {"DeleteButton", "RefreshButton", TutorialWeaponChange::CHANGE_WEAPON_BUTTON_NAME, "StageStrip",
                             "StageThumbnail", "NextStageThumbnail", "InkGaugeRoot", "Palette", "ShopButton",
                             "SwordShopButton", "DeveloperButtons"})
        if (Transform* t = root->Find(name)) hub->hideRecordObj.push_back(t->gameObject());
}

}  // namespace content
