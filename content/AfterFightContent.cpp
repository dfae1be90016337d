/*
 * Builds the object trees of four full-screen panels and wires them to their manager components.
 * BuildAfterFightScreens adds each manager first, because the screen builders bind button clicks
 * to it and store the texts, buttons and sprites they create in its fields; the finished root goes
 * into rootObj last. Drawing orders are offsets from kOrder, so a screen's layers keep their
 * places when that base moves. MakeFigure runs apart from this: the new-attack screen receives it
 * as a function, and a call builds a copy of the player's avatar and passes it through
 * StripFighter and RaiseFigure.
 */
#include "content/AfterFightContent.h"

#include <cmath>
#include <string>

#include "battle/screens/ChallengeManager.h"
#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/GiftBoxScript.h"
#include "battle/screens/GiftCoinAnimation.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/NewActionManager.h"
#include "battle/screens/PreviewCharacterScript.h"
#include "battle/weapons/SwordScript.h"
#include "battle/screens/RewardTreasureManager.h"
#include "battle/WeaponScript.h"
#include "content/DrawingContent.h"
#include "drawing/WeaponListManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "content/Catalogues.h"
#include "content/HubArt.h"
#include "content/SceneKit.h"
#include "content/SideModeContent.h"
#include "drawing/InkObj.h"
#include "framework/GameSaveData.h"
#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;
using SidePanel::AddSprite;
using SidePanel::Clickable;
using SidePanel::Dim;
using SidePanel::Side;
using SidePanel::Ui;

// Over the battle and its controls, under the pop-ups and the message box.
constexpr int kOrder = 80;
constexpr float kZ = -20;
const Color kGold = Color::Hex(0xFFE14D);
const Color kCream = Color::Hex(0xFFF3D6);

// A big button with an optional icon and a word; its face is a sliced button sprite.
GameObject* WordButton(Transform* parent, const std::string& name, Vector3 at, const char* face, const char* icon,
                       const std::string& word, Vector2 size, int px, int order, Callback<> click) {
    // The face sits at order, the icon and label at order + 1. With an icon, the icon goes 62 in
    // from the left edge (x = -168 on a 460 wide button) and the label moves 30 right to balance
    // it; a null icon leaves the label centred.
    GameObject* b = Make(name, parent, at);
    SceneKit::AddSliced(b, Ui(), face, size, 34, order);
    if (icon) AddSprite(Make("Icon", b->transform(), {-size.x / 2 + 62, 6, -0.3f}), HubArt::Sprites(), icon, order + 1, 0.9f);
    AddText(Make("Label", b->transform(), {icon ? 30.0f : 0.0f, 6, -0.3f}), word, px, Color::white(), 6, order + 1);
    Clickable(b, size, click);
    return b;
}

// The grey cover over a video button while no video is ready.
GameObject* VideoCover(GameObject* button, Vector2 size, int order) {
    // As a child of the button the cover moves and hides with it. Its order + 6 must stay above
    // the label's order + 1, or the word would show through undimmed.
    GameObject* fade = Make("Fade", button->transform(), {0, 0, -0.8f});
    SceneKit::AddSliced(fade, Side(), "grey_cover", size, 30, order + 6);
    return fade;
}

// "No thanks" in small light letters under the video button.
GameObject* NoThanks(Transform* parent, Vector3 at, int order, Callback<> click) {
    // The click area is set by hand at 300 x 70 and does not follow the text, so a longer wording
    // needs a larger size here.
    GameObject* b = Make("NoThanksButton", parent, at);
    AddText(b, "No thanks", 36, kCream, 4, order);
    Clickable(b, {300, 70}, click);
    return b;
}

// The big headline with turning rays behind it.
[[maybe_unused]] void Headline(Transform* parent, const std::string& text, float y, int order) {
    GameObject* rays = Make("Rays", parent, {0, y, 1});
    AddSprite(rays, Side(), "rays", order, 1.4f);
    AddText(Make("Headline", parent, {0, y, 0}), text, 96, kGold, 10, order + 3);
}

// A burst of coins: 16 coins and their places on a loose ring.
GiftCoinAnimation* CoinBurstTemplate(Transform* parent, int order) {
    // Coins and anchors are pushed in the same pass, so coin i belongs to anchor i; keep both
    // lists the same length and order.
    GameObject* go = Make("GiftCoinAnimation", parent);
    auto* burst = go->AddComponent<GiftCoinAnimation>();
    constexpr int kCoins = 16;
    for (int i = 0; i < kCoins; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;  // golden angle: an even, irregular spread
        // The radius grows from 40 for the first anchor to 40 + 9 * 15 = 175 for the last, so the
        // places spiral outwards instead of lying on one circle.
        const float r = 40.0f + 9.0f * static_cast<float>(i);
        GameObject* anchor = Make("Anchor" + std::to_string(i), go->transform(), {r * std::cos(a), r * std::sin(a), 0});
        burst->coinListAnchor.push_back(anchor->transform());
        // The coins all start in the centre with one sorting order; the z step of -0.1 gives each
        // its own depth, down to -1.5 for the last.
        GameObject* coin = Make("Coin" + std::to_string(i), go->transform(), {0, 0, -0.1f * static_cast<float>(i)});
        AddSprite(coin, Ui(), "coin_icon", order, 0.7f);
        coin->SetActive(false);
        burst->coinList.push_back(coin);
    }
    return burst;
}

// Fills the root with the grid of boxes, the hidden prize templates and the buttons, and records
// in the manager each part it has to change later.
void BuildGiftBoxScreen(GiftBoxManager* m, Transform* root) {
    const int o = kOrder;
    Dim(root, o, 0.7f);
    GameObject* rays = Make("Rays", root, {0, 130, 1});
    AddSprite(rays, Side(), "rays", o, 1.6f);
    GameObject* panel = SidePanel::RibbonPanel(root, {660, 800}, "GIFT BOXES", o);
    panel->transform()->set_localPosition({0, 110, -2});
    Transform* p = panel->transform();
    GameObject* info = Make("InfoText", p, {0, 280, -1});
    // The opening text comes from the manager's own InfoText for the full SELECT_NUM, so the
    // wording is kept in one place.
    m->infoText = AddText(info, GiftBoxManager::InfoText(GiftBoxManager::SELECT_NUM), 40, kInk, 0, o + 4);

    // Nine boxes on cells, three by three.
    GameObject* grid = Make("Boxes", p, {0, -50, -1});
    for (int i = 0; i < 9; ++i) {
        // Column i % 3 and row i / 3 become offsets of 200 from the centre: box 5 is column 2, row
        // 1, so it lands at x = 200, y = 0. Row 0 is the top one.
        const float x = static_cast<float>(i % 3 - 1) * 200, y = 200 - static_cast<float>(i / 3) * 200;
        GameObject* cell = Make("Cell" + std::to_string(i), grid->transform(), {x, y - 6, 0.5f});
        SceneKit::AddSliced(cell, Side(), "cell", {184, 184}, 24, o + 2);
        GameObject* box = Make("GiftBox" + std::to_string(i), grid->transform(), {x, y, 0});
        // Because a row has an odd number of boxes, the parity of i gives a checkerboard: red on
        // the four edge middles, plain on the corners and the centre.
        AddSprite(box, Side(), i % 2 ? "gift_red" : "gift", o + 3, 1.3f);
        m->giftBox.push_back(box->AddComponent<GiftBoxScript>());
        // The bound i is also the box's index in giftBox, since the boxes are pushed in loop
        // order; a box added out of order would answer for another one.
        Clickable(box, {180, 180}, Callback<>::Bind(m, &GiftBoxManager::ClickGiftBox, i));
    }

    // Prize templates, kept hidden under the screen.
    GameObject* coinLabel = Make("GiftCoin", root);
    AddSprite(Make("Coin", coinLabel->transform(), {0, 20, -0.2f}), Ui(), "coin_icon", o + 5, 1.3f);
    auto* giftCoin = coinLabel->AddComponent<GiftCoin>();
    giftCoin->pointText = AddText(Make("Point", coinLabel->transform(), {0, -56, -0.4f}), "0P", 44, kGold, 6, o + 6);
    coinLabel->SetActive(false);
    m->coin = giftCoin;

    GameObject* inkPreview = Make("GiftInk", root);
    // A copy is taken, so the order and scale set below do not touch the shared ink template.
    GameObject* inkSprite = Instantiate(InkPreviewTemplate());
    inkSprite->transform()->SetParent(inkPreview->transform(), false);
    inkSprite->transform()->set_localPosition({0, 16, -0.2f});
    auto* inkObj = inkSprite->GetComponent<InkObj>();
    // The copy arrives with the template's own drawing order; without this it could be drawn
    // beneath the dark backdrop at o. A copy without an InkObj is left as it is, and giftInk->ink
    // is then null.
    if (inkObj && inkObj->ink) inkObj->ink->sortingOrder = o + 5;
    if (inkObj) inkObj->SetScale(0.95f);
    AddText(Make("Label", inkPreview->transform(), {0, -64, -0.4f}), "NEW INK!", 32, Color::white(), 6, o + 6);
    auto* giftInk = inkPreview->AddComponent<GiftInk>();
    giftInk->ink = inkObj;
    inkPreview->SetActive(false);
    m->ink = giftInk;

    // At o + 30 the coins fly over everything else placed here, including the video cover at o +
    // 10.
    GameObject* burst = CoinBurstTemplate(root, o + 30)->gameObject();
    burst->SetActive(false);
    m->giftCoinAnimPrefab = burst->GetComponent<GiftCoinAnimation>();

    const Vector2 wide{460, 130};
    // This button and NextButton below share one place and size, so showing both at once would
    // stack them; the manager keeps a reference to each to switch between them.
    GameObject* video = WordButton(root, "RewardButton", {0, -450, -3}, "button_blue", "icon_video", "+3 GIFTS", wide, 60,
                                   o + 4, Callback<>::Bind(m, &GiftBoxManager::ClicRewardButton));
    m->rewardButton = video;
    m->rewardFade = VideoCover(video, wide, o + 4);
    // Declining runs the same handler as NEXT, so the manager cannot tell the two apart by the
    // call.
    m->noThanksButton = NoThanks(root, {0, -565, -3}, o + 4, Callback<>::Bind(m, &GiftBoxManager::ClickNextButton));
    m->nextButton = WordButton(root, "NextButton", {0, -450, -3}, "button_green", nullptr, "NEXT", wide, 72, o + 4,
                               Callback<>::Bind(m, &GiftBoxManager::ClickNextButton));
}

// Every drawn part of the figure over the screen's backdrop, keeping their order among themselves.
void RaiseFigure(PreviewCharacterScript* figure) {
    // Adds to each order instead of setting it, so body parts keep their stacking: a part at 0
    // goes to 83 and the charge glow at 3 goes to 86. Call it once per figure, since a second call
    // would raise the parts again.
    if (!figure) return;
    for (auto* r : figure->gameObject()->GetComponentsInChildren<Renderer>(true)) r->sortingOrder += kOrder + 3;
}

// The player's avatar as a figure that only animates: the fighter, its body and its colliders go,
// the player's weapon is in its hand.
constexpr float kFigureScale = 240.0f;
// Returns null when there is no character list or it yields no avatar, so a caller must cope with
// having no figure. The order of the steps matters: the hand is read from the fighter before
// StripFighter removes it, and stripping and raising come last so that they also reach the weapon
// and the glow added in between.
PreviewCharacterScript* MakeFigure(Transform* parent) {
    CharacterListManager* list = CharacterListManager::Find();
    GameObject* go = list ? list->InstantiateAvaterChara() : nullptr;
    if (!go) return nullptr;
    go->set_name("PreviewChara");
    go->transform()->SetParent(parent, false);
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localEulerAngles({0, 90, 0});
    go->transform()->set_localScale({kFigureScale, kFigureScale, kFigureScale});
    auto* fighter = go->GetComponent<CharacterScript>();
    // Taken now because the fighter component that knows the hand is destroyed further down.
    // Without a fighter the hand stays null and the figure simply gets no weapon.
    Transform* hand = fighter ? fighter->rightHandAnchor.get() : nullptr;
    auto* figure = go->AddComponent<PreviewCharacterScript>();
    figure->avater = go->GetComponent<CharacterAvater>();
    // The special attack's charge: a glow before the figure's hands.
    GameObject* charge = Make("Charge", go->transform(), {0, 1.0f, 0.55f});
    // The parent's scale multiplies this one, so dividing by kFigureScale leaves the glow at 1.6
    // in screen units, whatever size the figure is given.
    AddSprite(charge, Ui(), "title_glow", 3, 1.6f / kFigureScale);
    // Cancels the figure's own 90 degree turn about the same axis, so the flat glow faces the
    // screen instead of being seen edge on.
    charge->transform()->set_localEulerAngles({0, -90, 0});
    charge->SetActive(false);  // shown only by the special attack; the figure woke before it had it
    figure->specialAttack = charge;
    WeaponListManager* weapons = WeaponListManager::Find();
    const int no = GameSaveData::GetSelectWeaponNo();
    // Needs both a hand and the weapon list; if either is missing, or no weapon is created, the
    // figure is still finished, only empty-handed.
    WeaponScript* weapon = hand && weapons ? weapons->InstantiateWeapon(no) : nullptr;
    if (weapon) {
        // The weapon only shows: no shots, no hits.
        weapon->set_enabled(false);
        // Only the script goes; its object stays as the visible model. The pointer is still used
        // below to reach that object, so this relies on Destroy leaving the component alive until
        // the function is done.
        Destroy(weapon);
        GameObject* sword = Make("Sword", hand);
        // At the fight's hand scale: the weapon below is at the hub's scale, some 300 times a hand.
        sword->transform()->set_localScale({SwordScript::kHandScale, SwordScript::kHandScale, SwordScript::kHandScale});
        figure->Sword = sword;
        Transform* t = weapon->transform();
        t->SetParent(sword->transform(), false);
        // The same kHintScale goes into the size here and into the offset below, so the grip stays
        // at the right point of the model; change both together.
        const float scale = kWeaponModelScale * kHintScale;
        t->set_localScale({scale, scale, scale});
        const Vector2 offset = weapons->GetHintPosOffset(no);
        // In the plane of the hand (the fight's small step towards the camera is far too big at
        // the screen's scale), drawn over the body.
        t->set_localPosition({offset.x * kHintScale, offset.y * kHintScale, 0});
        // One step over the weapon's own orders. RaiseFigure later adds the same amount to body
        // and weapon, so this lead is kept.
        for (auto* r : weapon->gameObject()->GetComponentsInChildren<Renderer>(true)) r->sortingOrder += 1;
    }
    // Run after the weapon is attached, so colliders and bodies that came with the weapon go as
    // well.
    StripFighter(go);
    RaiseFigure(figure);
    return figure;
}

// Builds everything around the figure but not the figure itself: the manager gets an anchor, a
// depth and the function that makes one.
void BuildNewActionScreen(NewActionManager* m, Transform* root) {
    const int o = kOrder;
    Dim(root, o, 0.7f);
    GameObject* glow = Make("Afterglow", root, {0, -60, 1});
    AddSprite(glow, Side(), "rays", o + 1, 1.15f);
    m->afterglow = glow->transform();
    AddText(Make("Headline", root, {0, 470, -1}), "NEW ATTACK!", 92, kGold, 10, o + 4);
    GameObject* name = Make("AttackName", root, {0, 350, -1});
    // The text starts empty because the attack is not known yet; the manager reaches it through
    // this list.
    m->attackNameTexts.push_back(AddText(name, "", 64, Color::white(), 7, o + 4));

    GameObject* shadow = Make("Shadow", root, {0, -240, -1});
    // The scale passed to AddSprite is a placeholder, replaced at once by set_scale, because the
    // shadow needs different factors: stretched to 3.6 across and flattened to 0.7.
    AddSprite(shadow, Ui(), "hud_pill", o + 2, 0.0f)->set_scale({3.6f, 0.7f, 1});
    m->shadowSprite = shadow->transform();
    // Nearly level with the shadow at y = -240, so move the two together or the figure will seem
    // to float.
    m->figureAnchor = Make("FigureAnchor", root, {110, -235, 0})->transform();
    // Only the function is stored, so assembling the scene creates no avatar copy.
    m->figureSource = MakeFigure;
    m->figureZ = -2;  // the screen camera stands 80 in front of the screen

    m->okButton = WordButton(root, "OKButton", {0, -470, -5}, "button_green", nullptr, "OK", {360, 130}, 72, o + 4,
                             Callback<>::Bind(m, &NewActionManager::ClickPlayButton));
    const Vector2 wide{460, 130};
    GameObject* video = WordButton(root, "RewardButton", {0, -470, -5}, "button_blue", "icon_video", "UNLOCK", wide,
                                   60, o + 4, Callback<>::Bind(m, &NewActionManager::ClickRewardButton));
    m->rewardButton = video;
    m->rewardFade = VideoCover(video, wide, o + 4);
    // Bound to the same handler as OK: turning the video down and confirming leave by one path.
    m->noThanksButton = NoThanks(root, {0, -585, -5}, o + 4, Callback<>::Bind(m, &NewActionManager::ClickPlayButton));
}

// Lays out the offer with two alternative PLAY buttons, one behind a video and one without.
void BuildChallengeScreen(ChallengeManager* m, Transform* root) {
    const int o = kOrder;
    Dim(root, o, 0.7f);
    GameObject* glow = Make("Afterglow", root, {0, 90, 1});
    AddSprite(glow, Side(), "rays", o + 1, 1.2f);
    m->afterglow = glow->transform();
    AddText(Make("Headline", root, {0, 470, -1}), "CHALLENGE!", 96, kGold, 10, o + 4);
    AddText(Make("Offer", root, {0, 360, -1}), "Fight the next stage", 42, Color::white(), 6, o + 4);
    AddText(Make("Offer2", root, {0, 300, -1}), "through your fighter's eyes!", 42, Color::white(), 6, o + 4);
    GameObject* disc = Make("Disc", root, {0, 90, -1});
    AddSprite(disc, HubArt::Sprites(), "hub_disc", o + 2, 2.6f);
    AddSprite(Make("Icon", disc->transform(), {0, 0, -0.5f}), HubArt::Sprites(), "icon_power", o + 3, 2.4f);

    const Vector2 wide{460, 130};
    GameObject* video = WordButton(root, "RewardButton", {0, -330, -5}, "button_blue", "icon_video", "PLAY", wide, 64,
                                   o + 4, Callback<>::Bind(m, &ChallengeManager::ClickRewardButton));
    m->rewardButton = video;
    m->rewardFade = VideoCover(video, wide, o + 4);
    // Same place, size and word as the video button, but green, without an icon and with its own
    // handler; only one of the two should be visible at a time.
    m->playButton = WordButton(root, "PlayButton", {0, -330, -5}, "button_green", nullptr, "PLAY", wide, 72, o + 4,
                               Callback<>::Bind(m, &ChallengeManager::ClickPlayButton));
    // Unlike on the gift and attack screens, declining has a handler of its own here, so it is
    // kept apart from playing.
    m->noThanksButton = NoThanks(root, {0, -450, -5}, o + 4, Callback<>::Bind(m, &ChallengeManager::ClickNoThanksButton));
}

void BuildTreasureScreen(RewardTreasureManager* m, Transform* root) {
    const int o = kOrder;
    Dim(root, o, 0.7f);
    GameObject* glow = Make("Afterglow", root, {0, 80, 1});
    // The manager is given the sprite itself here, where the attack and challenge screens hand
    // over the glow's transform.
    m->afterglowSprite = AddSprite(glow, Side(), "rays", o + 1, 1.3f);
    AddText(Make("Headline", root, {0, 470, -1}), "TREASURE", 96, kGold, 10, o + 4);

    GameObject* group = Make("TreasureBoxGroup", root, {0, 80, -1});
    GameObject* back = Make("Back", group->transform(), {0, -40, 0.5f});
    SceneKit::AddSliced(back, Ui(), "dialog_panel", {520, 560}, 34, o + 2);
    // The empty box in shadow, and over it the box filled up to the gauge.
    GameObject* empty = Make("Empty", group->transform());
    // The dark tint turns the same treasure picture into its own shadow, so no second image is
    // needed.
    AddSprite(empty, HubArt::Sprites(), "bonus_treasurebox", o + 2, 4.0f)->set_color(Color(0.25f, 0.25f, 0.32f, 1));
    GameObject* filled = Make("Filled", group->transform(), {0, 0, -0.5f});
    // Same sprite, scale and x, y as the shadowed box, one order higher, so whatever part is left
    // unclipped covers its shadow exactly. Changing the scale of one without the other would break
    // the fit.
    auto* clipped = filled->AddComponent<ClippedSprite>();
    clipped->SetSprite(HubArt::Sprites(), "bonus_treasurebox");
    clipped->set_scale({4.0f, 4.0f, 1});
    clipped->sortingOrder = o + 3;
    m->treasureBoxSprite = clipped;
    m->percentText = AddText(Make("Percent", group->transform(), {0, -230, -1}), "0%", 80, kInk, 0, o + 4);
    m->treasureBoxGroup = group;

    // Stands where the box group stands and starts hidden, so the manager can swap the one for the
    // other.
    GameObject* skin = Make("GetSkinGroup", root, {0, 80, -1});
    AddText(Make("Label", skin->transform(), {0, 0, -1}), "NEW OUTFIT!", 72, kGold, 8, o + 4);
    skin->SetActive(false);
    m->getSkinGroup = skin;
    GameObject* next = WordButton(root, "NextButton", {0, -450, -5}, "button_green", nullptr, "NEXT", {360, 130}, 72, o + 4,
                                  Callback<>::Bind(m, &RewardTreasureManager::ClickNextButton));
    // Starts hidden, so the screen cannot be left by this button until the manager shows it.
    next->SetActive(false);
    m->nextButton = next;
}

}  // namespace

// Each part is disabled before it is destroyed, so it stops acting at once even if the removal
// itself happens later. The fighter is looked for on the object itself, colliders and bodies also
// on its children, hidden ones included.
void StripFighter(GameObject* go) {
    if (auto* fighter = go->GetComponent<CharacterScript>()) {
        fighter->set_enabled(false);
        Destroy(fighter);
    }
    for (auto* c : go->GetComponentsInChildren<Collider2D>(true)) {
        c->set_enabled(false);
        Destroy(c);
    }
    for (auto* b : go->GetComponentsInChildren<Rigidbody2D>(true)) {
        b->set_enabled(false);
        Destroy(b);
    }
}

// Each manager sits on an object above its root, so hiding the root hides the picture while the
// manager stays active. A new screen should follow the same steps: manager, root, builder, then
// rootObj.
void BuildAfterFightScreens(Transform* parent) {
    GameObject* screens = Make("AfterFightScreens", parent, {0, 0, kZ});

    GameObject* gift = Make("GiftBoxManager", screens->transform());
    auto* giftBox = gift->AddComponent<GiftBoxManager>();
    GameObject* giftRoot = Make("GiftBoxRoot", gift->transform());
    BuildGiftBoxScreen(giftBox, giftRoot->transform());
    giftBox->rootObj = giftRoot;

    GameObject* attack = Make("NewActionManager", screens->transform());
    auto* newAction = attack->AddComponent<NewActionManager>();
    GameObject* attackRoot = Make("NewActionRoot", attack->transform());
    BuildNewActionScreen(newAction, attackRoot->transform());
    newAction->rootObj = attackRoot;

    GameObject* challenge = Make("ChallengeManager", screens->transform());
    auto* offer = challenge->AddComponent<ChallengeManager>();
    GameObject* offerRoot = Make("ChallengeRoot", challenge->transform());
    BuildChallengeScreen(offer, offerRoot->transform());
    offer->rootObj = offerRoot;

    GameObject* treasure = Make("RewardTreasureManager", screens->transform());
    auto* gauge = treasure->AddComponent<RewardTreasureManager>();
    GameObject* gaugeRoot = Make("RewardTreasureRoot", treasure->transform());
    BuildTreasureScreen(gauge, gaugeRoot->transform());
    gauge->rootObj = gaugeRoot;
}

}  // namespace content
