/*
 * Builds the result screen and the two weapon offers out of game objects and hands the parts to
 * the manager components that run them. BuildResultScreens puts three managers on one holder, and
 * the builders below it fill the managers' fields and lists while they create the objects, so the
 * position of an entry in a list matters. Button taps are bound straight to methods of the manager
 * passed in, which sits on the holder above the buttons. Draw orders count up from kOrder, and a
 * smaller z puts a part nearer the viewer. Parts that share a place are told apart only by which
 * one is active.
 */
#include "content/ResultContent.h"

#include <cmath>
#include <string>
#include <vector>

#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultCoin.h"
#include "battle/screens/ResultEffects.h"
#include "battle/screens/ResultManager.h"
#include "battle/screens/Roulette.h"
#include "content/Catalogues.h"
#include "content/HubArt.h"
#include "content/ResultArt.h"
#include "content/SceneKit.h"
#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;

// Over the battle's own interface (60..66). The shades (95) stay under the coin counter (96..99,
// GameScene.cpp), which the coins fly to; dialogs (200) and the fade (900) stay above it all.
constexpr int kOrder = 100;
constexpr float kZ = -6.0f;  // in front of the battle's buttons for taps
const Color kGold = Color::Hex(0xFFE14D);
// Where the coins land: the coin of the counter in the top bar.
const Vector3 kCounterCoin{114, 602, 0};

// The middle of the screen (about y -180 to 100) is left to the fighters behind.
constexpr float kHeadlineY = 470;
// The slots reach 48 above and below this line, from 257 to 353. The range text hangs 64 lower, at
// 241, in the gap above the coin line.
constexpr float kStripY = 305;
// The pill is 96 high, so it covers 124 to 220. Raising it much would run into the strip's range
// text.
constexpr float kCoinLineY = 172;
// Height of the dial's pivot, not of its picture's centre.
constexpr float kDialY = -370;
// Brings the 250 radius down to 200, so the coloured rim peaks at about -170, just under the band
// left to the fighters.
constexpr float kDialScale = 0.8f;
// Shared by the video, next and retry buttons. At 130 high they cover -553 to -423; the dial's
// picture ends at about -394, so the two stay apart.
constexpr float kVideoButtonY = -488;
// The tap box is 90 high, -657 to -567: under the button above, which ends at -553, and inside the
// screen's lower edge at -667.
constexpr float kNoThanksY = -612;
constexpr float kOfferButtonY = -440;

// Asks for the collection at every call, so whichever builder runs first causes the pictures to be
// painted and no separate set-up step is needed. The sprite is returned for callers that stretch
// it or keep it.
Sprite* Pic(GameObject* go, const std::string& name, int order, float scale = 1.0f) {
    return SceneKit::AddSprite(go, ResultArt::Sprites(), name, order, {scale, scale, 1});
}

// T and M are deduced apart because &Offer::ClickNextButton has the type of the class that
// declares the method, which may be a base of Offer. With a single parameter the two could
// conflict; the static_cast then turns the target into the declaring class.
template <class T, class M>
ButtonController* Clickable(GameObject* go, Vector2 size, T* target, void (M::*handler)()) {
    AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(static_cast<M*>(target), handler));
    return b;
}

// A big rounded button in the hub's colours with one word.
template <class T, class M>
GameObject* WordButton(const std::string& name, Transform* parent, Vector3 at, const std::string& face, Vector2 size,
                       const std::string& word, int px, T* target, void (M::*handler)()) {
    // The label sits over the face both in z (-0.3) and in order (12 against 10). The button is
    // returned active, so a caller that wants it hidden at first must do that itself.
    GameObject* go = Make(name, parent, at);
    SceneKit::AddSliced(go, HubArt::Sprites(), face, size, 34, kOrder + 10);
    AddText(Make("Label", go->transform(), {0, 6, -0.3f}), word, px, Color::white(), 7, kOrder + 12);
    Clickable(go, size, target, handler);
    return go;
}

// "No thanks": a quiet text button, so the video offer stays the first choice.
template <class T, class M>
GameObject* NoThanks(Transform* parent, Vector3 at, T* target, void (M::*handler)()) {
    GameObject* go = Make("NoThanksButton", parent, at);
    AddText(Make("Label", go->transform(), {0, 0, -0.3f}), "No thanks", 44, Color::Hex(0xE9ECF5), 5, kOrder + 12);
    Clickable(go, {320, 90}, target, handler);
    // Hidden here, unlike the other two button kinds, so callers need not do it.
    go->SetActive(false);
    return go;
}

// A video button: green face, the play sign, the grey cover shown while no video is ready.
template <class T, class M>
GameObject* VideoButton(const std::string& name, Transform* parent, Vector3 at, Vector2 size, T* target, void (M::*handler)(),
                        Ref<GameObject>& cover) {
    GameObject* go = Make(name, parent, at);
    SceneKit::AddSliced(go, HubArt::Sprites(), "hub_button_green", size, 34, kOrder + 10);
    // Placed from the left edge, so it keeps its margin at any width: for 470 wide, x is -235 + 62
    // = -173.
    Pic(Make("Video", go->transform(), {-size.x / 2 + 62, 6, -0.3f}), "result_video", kOrder + 12, 1.1f);
    Clickable(go, size, target, handler);
    // The cover lies over the face, the sign and any label the caller adds at order 12, as it has
    // order 16 and the nearest z. It starts hidden and is handed back through `cover`, which is
    // the manager's field.
    GameObject* grey = Make("Fade", go->transform(), {0, 0, -0.6f});
    SceneKit::AddSliced(grey, ResultArt::Sprites(), "result_cover", size, 30, kOrder + 16);
    grey->SetActive(false);
    cover = grey;
    return go;
}

// Confetti: bright strips raining from above the screen, tumbling as they fall.
GameObject* Confetti(Transform* parent) {
    // The top edge of the screen is at 667, so pieces are born 93 above it, out of sight.
    GameObject* root = Make("Confetti", parent, {0, 760, -1});
    root->AddComponent<ConfettiBill>()->lifeTime = 4.0f;
    auto* bill = root->GetComponent<ConfettiBill>();
    for (int i = 0; i < ResultArt::kConfettiKinds; ++i) {
        // One particle system for each colour, since each needs its own texture. The x places run
        // from -80 to 80 in steps of 40.
        GameObject* go = Make("Pieces" + std::to_string(i), root->transform(), {static_cast<float>(i * 40 - 80), 0, 0});
        go->transform()->set_localEulerAngles({0, 0, 180});  // emit downwards
        auto* p = go->AddComponent<ParticleSystem>();
        p->main.duration = 2.5f;
        p->main.loop = false;
        p->main.startLifetime = {2.6f, 3.4f};
        p->main.startSpeed = {60.0f, 360.0f};
        p->main.startSize = {18.0f, 30.0f};
        p->main.startRotation = {0.0f, 360.0f};
        p->main.gravityModifier = 14.0f;
        p->main.simulationSpace = ParticleSystemSimulationSpace::World;
        // With the burst this gives about 18 * 2.5 + 14 = 59 pieces a colour, some 295 for the
        // five.
        p->emission.rateOverTime = 18.0f;
        p->emission.bursts = {ParticleBurst{0.0f, 14}};
        p->shape.shape = ParticleShape::Cone;
        p->shape.angle = 70.0f;
        // Close to half the screen's width of 375, so the rain covers the screen from side to
        // side.
        p->shape.radius = 360.0f;
        p->startAngularVelocity = {-360.0f, 360.0f};
        p->colorOverLifetime.enabled = true;
        // White leaves the strip's own colour as painted; only the alpha falls to 0, so pieces
        // fade instead of vanishing at once.
        p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
        auto material = std::make_shared<Material>("Confetti" + std::to_string(i), Color::white());
        // Called for its side effect: the textures are looked up by name on the next line, so they
        // must have been registered by then, whatever was built before.
        ResultArt::Sprites();
        material->mainTexture = Resources::Get<Texture>(ResultArt::ConfettiName(i));
        p->set_sharedMaterial(material);
        p->sortingOrder = kOrder + 30;
        bill->effectList.push_back(go);
    }
    return root;
}

// ---------------------------------------------------------------- the result screen

void BuildStrip(ResultManager* result, Transform* root) {
    // Five slots 112 apart, at x -224 to 224. The bar is 4 * 112 = 448 long, from the first slot's
    // centre to the last one's, and its ends hide behind the discs.
    GameObject* strip = Make("Strip", root, {0, kStripY, kZ});
    constexpr float step = 112;
    GameObject* bar = Make("Bar", strip->transform(), {0, 0, 0.5f});
    SceneKit::AddSliced(bar, ResultArt::Sprites(), "strip_bar", {4 * step, 24}, 10, kOrder);
    for (int i = 0; i < 5; ++i) {
        GameObject* slot = Make("Slot" + std::to_string(i), strip->transform(), {(i - 2) * step, 0, 0});
        Pic(slot, "strip_slot", kOrder + 1);
        // One entry goes into each of the three lists per pass, so index i means slot i in all of
        // them. Skipping an entry for some slot would shift the later ones.
        result->stageNoTexts.push_back(AddText(Make("No", slot->transform(), {0, 3, -0.2f}), "", 36, kInk, 0, kOrder + 2));
        GameObject* icon = Make("Cleared", slot->transform(), {0, 0, -0.4f});
        Pic(icon, "strip_cleared", kOrder + 3);
        result->stageIcons.push_back(icon);
        GameObject* bonus = Make("Bonus", slot->transform(), {32, -32, -0.5f});
        result->bonusBoxs.push_back(Pic(bonus, "strip_bonus", kOrder + 4));
        bonus->SetActive(false);
    }
    // The strip's kind of end level, over its last slot.
    result->bossIcon = Make("BossIcon", strip->transform(), {2 * step, 70, -0.6f});
    Pic(result->bossIcon.get(), "strip_boss", kOrder + 5, 0.8f);
    // Takes the same spot and order as the boss icon, so the two would cover each other if shown
    // together. Neither is hidden here.
    result->multiIcon = Make("MultiIcon", strip->transform(), {2 * step, 70, -0.6f});
    Pic(result->multiIcon.get(), "strip_multi", kOrder + 5, 0.8f);
    // First and last level of the strip under its middle: "6 - 10".
    GameObject* range = Make("Range", strip->transform(), {0, -64, -0.2f});
    // Entry 0 is the first level and entry 1 the last. The first is anchored at its right edge and
    // the last at its left, so longer numbers grow away from the dash and the gap stays the same.
    result->stageNumText.push_back(AddText(Make("First", range->transform(), {-16, 0, 0}), "", 28, Color::white(), 4,
                                           kOrder + 2, TextAnchor::MiddleRight));
    AddText(Make("Dash", range->transform()), "-", 28, Color::white(), 4, kOrder + 2);
    result->stageNumText.push_back(AddText(Make("Last", range->transform(), {16, 0, 0}), "", 28, Color::white(), 4,
                                           kOrder + 2, TextAnchor::MiddleLeft));
}

void BuildCoinLine(ResultManager* result, Transform* root) {
    GameObject* line = Make("CoinLine", root, {0, kCoinLineY, kZ});
    SceneKit::AddSliced(line, ResultArt::Sprites(), "result_pill", {330, 96}, 44, kOrder);
    Pic(Make("Coin", line->transform(), {-110, 0, -0.2f}), "result_coin", kOrder + 1);
    result->getPoint = AddText(Make("GetPoint", line->transform(), {30, 3, -0.2f}), "+0", 64, kGold, 7, kOrder + 2);
    // The badge is 300 * 0.62 = 186 wide, from x 169 to 355: it fits between the pill's end at 165
    // and the screen's edge at 375.
    GameObject* badge = Make("Perfect", root, {262, kCoinLineY + 8, kZ - 1});
    result->perfectSprite = Pic(badge, "perfect_badge", kOrder + 20, 0.62f);
    badge->SetActive(false);
    // Centred on the coin line and nearer than it, so the coins burst out over the amount.
    GameObject* burst = Make("ResultCoin", root, {0, kCoinLineY, kZ - 2});
    result->resultCoin = BuildResultCoin(burst->transform());
}

void BuildMultiplier(ResultManager* result, Transform* root) {
    GameObject* dial = Make("Roulette", root, {0, kDialY, kZ});
    // Scaling the parent shrinks the dial, the arrow and the arrow's end points together, so they
    // keep matching.
    dial->transform()->set_localScale({kDialScale, kDialScale, 1});
    result->roulette = BuildRoulette(dial->transform());
    dial->SetActive(false);

    GameObject* video = VideoButton("DoubleCoinsButton", root, {0, kVideoButtonY, kZ - 1}, {470, 130}, result,
                                    &ResultManager::ClickDoubleCoinsButton, result->doubleCoinsFade);
    // The amount the video would pay, with a drop shadow in ink.
    result->rewardText_1 = AddText(Make("RewardShadow", video->transform(), {34, 1, -0.25f}), "0", 70, kInk, 0, kOrder + 11);
    result->rewardText_0 = AddText(Make("Reward", video->transform(), {30, 6, -0.3f}), "0", 70, Color::white(), 7, kOrder + 12);
    Pic(Make("Coin", video->transform(), {170, 6, -0.3f}), "result_coin", kOrder + 12, 0.8f);
    video->SetActive(false);
    result->doubleCoinsButton = video;

    // Runs the same handler as the NEXT button: turning the video down and going on are one
    // action.
    result->noThanksButton = NoThanks(root, {0, kNoThanksY, kZ - 1}, result, &ResultManager::ClickNextButton);
    GameObject* next = WordButton("NextButton", root, {0, kVideoButtonY, kZ - 1}, "hub_button_blue", {420, 130}, "NEXT", 72,
                                  result, &ResultManager::ClickNextButton);
    next->SetActive(false);
    result->nextButton = next;
    GameObject* retry = WordButton("RetryButton", root, {0, kVideoButtonY, kZ - 1}, "hub_button_orange", {420, 130}, "RETRY",
                                   72, result, &ResultManager::ClickRetryButton);
    retry->SetActive(false);
    result->retryButton = retry;
    // Never shown by the screen; kept for its place in the layout.
    result->formulaAnchor = Make("Formula", root, {0, kCoinLineY - 80, kZ});
    result->formulaAnchor->SetActive(false);
}

void BuildResult(ResultManager* result, Transform* holder) {
    GameObject* root = Make("ResultRoot", holder);
    result->rootObj = root;
    // A shade, dark at the top and the bottom and clear over the fighters, keeps the texts and
    // buttons readable over any stage.
    GameObject* shade = Make("Shade", root->transform(), {0, 0, 2});
    // The picture is only 8 x 64, so it is stretched to the 750 x 1334 screen plus a tenth, which
    // leaves no bare edge.
    Pic(shade, "result_shade", kOrder - 5)->transform()->set_localScale({750.0f / 8 * 1.1f, 1334.0f / 64 * 1.1f, 1});

    GameObject* headline = Make("Headline", root->transform(), {0, kHeadlineY, kZ});
    // "Win" is just the starting picture; the same collection holds "Clear" and "Lose".
    result->resultSprite = Pic(headline, "Win", kOrder + 8);
    auto* pulse = headline->AddComponent<ScalingProduction>();
    pulse->mScalingSpeed = 4.0f;
    pulse->mScalingSize = {0.04f, 0.04f, 0};

    BuildStrip(result, root->transform());
    BuildCoinLine(result, root->transform());
    BuildMultiplier(result, root->transform());
    result->confettiEffect = Confetti(root->transform());
}

// ---------------------------------------------------------------- the offers

// How an offer shows its weapons: their flat parts over the glow, at `scale` and turned by `angle`.
struct OfferPicture {
    // A sprite name in the ResultArt collection.
    std::string glow;
    float scale = 1;
    float angle = 0;
};

// Works for any manager that has the fields and the two click methods used below; they need no
// common base. The panel is returned so that the caller can add its own texts in the panel's
// coordinates.
template <class Offer>
GameObject* BuildOffer(Offer* offer, Transform* holder, const std::string& name, const std::string& title,
                       const OfferPicture& picture) {
    GameObject* root = Make(name, holder);
    offer->rootObj = root;
    GameObject* fade = Make("Fade", root->transform(), {0, 0, 3});
    Pic(fade, "result_dim", kOrder - 5)->transform()->set_localScale({750.0f / 8 * 1.5f, 1334.0f / 8 * 1.5f, 1});
    offer->fade = fade;
    GameObject* panel = Make("Panel", root->transform(), {0, 90, kZ + 1});
    SceneKit::AddSliced(panel, ResultArt::Sprites(), "result_panel", {620, 760}, 40, kOrder);
    AddText(Make("Title", panel->transform(), {0, 300, -0.2f}), title, 60, Color::Hex(0xFFC72C), 7, kOrder + 2);
    GameObject* art = Make("Picture", panel->transform(), {0, 60, -0.2f});
    Pic(art, picture.glow, kOrder + 1, 1.15f);
    auto* pulse = art->AddComponent<ScalingProduction>();
    pulse->mScalingSpeed = 3.0f;
    pulse->mScalingSize = {0.05f, 0.05f, 0};
    // A child of the object that carries the pulse, so the weapons follow its transform. They have
    // their own object so that their scale and turn leave the glow alone.
    GameObject* weapons = Make("Weapons", art->transform(), {0, 0, -0.1f});
    weapons->transform()->set_localScale({picture.scale, picture.scale, picture.scale});
    weapons->transform()->set_localEulerAngles({0, 0, picture.angle});
    offer->pictureAnchor = weapons->transform();
    // Only stored here and run later, when the weapon numbers are known. It captures nothing, so
    // it does not depend on this function's locals, and the caller receives the new row.
    offer->pictureSource = [](Transform* anchor, const std::vector<int>& numbers) {
        GameObject* row = WeaponRowPicture(numbers, anchor);
        // Adding instead of assigning keeps the parts' order among themselves. A part at order 0
        // ends at 102, over the glow at 101. Inactive parts are included, so they are right if
        // shown later.
        for (auto* r : row->GetComponentsInChildren<Renderer>(true)) r->sortingOrder += kOrder + 2;
        return row;
    };

    GameObject* reward = VideoButton("RewardButton", root->transform(), {0, kOfferButtonY, kZ - 1}, {470, 130}, offer,
                                     &Offer::ClicRewardButton, offer->rewardFade);
    AddText(Make("Label", reward->transform(), {36, 6, -0.3f}), "GET IT", 70, Color::white(), 7, kOrder + 12);
    offer->rewardButton = reward;
    offer->noThanksButton = NoThanks(root->transform(), {0, kNoThanksY + 10, kZ - 1}, offer, &Offer::ClickNextButton);
    GameObject* next = WordButton("NextButton", root->transform(), {0, kOfferButtonY, kZ - 1}, "hub_button_blue",
                                  {420, 130}, "NEXT", 72, offer, &Offer::ClickNextButton);
    // Shares its place with the reward button, so it starts hidden.
    next->SetActive(false);
    offer->nextButton = next;
    // Hides the whole offer at once; the buttons and panel under it keep their own active states
    // for when the root is shown.
    root->SetActive(false);
    return panel;
}

}  // namespace

// The component goes on the parent itself, whose origin becomes the pivot the arrow turns about.
Roulette* BuildRoulette(Transform* parent) {
    GameObject* go = parent->gameObject();
    auto* roulette = go->AddComponent<Roulette>();
    // The dial's picture has its pivot in the middle of its bottom edge.
    const float dialH = static_cast<float>(ResultArt::kDialRadius + 2 * 14 + 16);
    // The painted pivot lies 250 + 14 = 264 below the picture's top and the picture is 294 high,
    // so its centre must sit 264 - 147 = 117 above the origin. The 14 and 16 repeat the margins in
    // ResultArt's Dial and must change with them.
    GameObject* dial = Make("Dial", parent, {0, (ResultArt::kDialRadius + 14) - dialH / 2, 0.2f});
    Pic(dial, "roulette_dial", kOrder + 2);
    GameObject* arrow = Make("Arrow", parent, {0, 0, -0.2f});
    arrow->transform()->set_localEulerAngles({0, 0, 90});  // starts upright, over x3
    const float arrowW = static_cast<float>(ResultArt::kDialRadius - 10 + 40);
    // The arrow picture is 280 wide with its hub 26 from the left. Moving it by 140 - 26 = 114
    // puts the hub on the origin, so the arrow turns about its hub and does not swing around it.
    Pic(Make("Picture", arrow->transform(), {arrowW / 2 - 26, 0, 0}), "roulette_arrow", kOrder + 4);
    roulette->arrow = arrow->transform();
    // Both points are children of the arrow and turn with it, so the line from one to the other
    // gives its present direction. At the start, 90 degrees, the tip is at (0, 210) before the
    // dial's scale.
    roulette->startTarget = Make("Pivot", arrow->transform())->transform();
    roulette->endTarget = Make("Tip", arrow->transform(), {ResultArt::kDialRadius - 40.0f, 0, 0})->transform();
    return roulette;
}

// Coins wait hidden at the parent's centre, and coinListAnchor[i] is the ring place of
// coinList[i]; the two lists must stay the same length and order.
ResultCoin* BuildResultCoin(Transform* parent) {
    auto* coins = parent->gameObject()->AddComponent<ResultCoin>();
    constexpr int kCoins = 16;
    for (int i = 0; i < kCoins; ++i) {
        // Two rings, the outer turned by half a step, so a half burst still fills the circle.
        const bool outer = i % 2 == 1;
        // i / 2 is a whole-number division, so coins go in pairs, one for each ring of eight, 45
        // degrees apart. Coin 2 gets 45 degrees on the inner ring, coin 3 gets 67.5 on the outer.
        const float a = (static_cast<float>(i / 2) + (outer ? 0.5f : 0.0f)) * 2 * Mathf::PI / (kCoins / 2);
        const float r = outer ? 190.0f : 120.0f;
        GameObject* coin = Make("Coin" + std::to_string(i), parent);
        // A separate order for each coin, 140 to 155, fixes which overlaps which and keeps them
        // over the confetti at 130.
        Pic(coin, "result_coin", kOrder + 40 + i, 0.9f);
        coin->SetActive(false);
        coins->coinList.push_back(coin);
        coins->coinListAnchor.push_back(Make("CoinPlace" + std::to_string(i), parent, {std::cos(a) * r, std::sin(a) * r * 0.8f, 0})->transform());
    }
    // Hung under the topmost object, away from the burst's own transform, and placed in world
    // space, so it stays on the counter wherever the burst is. The parent must already be in its
    // final hierarchy, or root() finds another object.
    GameObject* target = Make("CounterCoin", parent->root());
    target->transform()->set_position(kCounterCoin + Vector3{0, 0, -8});
    coins->coinAnchor = target->transform();
    return coins;
}

void BuildResultScreens(Transform* parent) {
    GameObject* holder = Make("ResultScreens", parent);
    BuildResult(holder->AddComponent<ResultManager>(), holder->transform());

    auto* keep = holder->AddComponent<KeepWeaponManager>();
    GameObject* keepPanel = BuildOffer(keep, holder->transform(), "KeepWeaponRoot", "NEW WEAPON!",
                                       OfferPicture{"weapon_glow", 360, -30});
    // Entry 0 is the offer and entry 1 the confirmation. They share one place, so only one can be
    // read at a time.
    keep->infoText.push_back(AddText(Make("Offer", keepPanel->transform(), {0, -190, -0.2f}),
                                     "Keep this weapon\nfor good?", 44, kInk, 0, kOrder + 2));
    keep->infoText.push_back(AddText(Make("Done", keepPanel->transform(), {0, -190, -0.2f}),
                                     "It is yours now!", 48, Color::Hex(0x35C463), 0, kOrder + 2));

    auto* fresh = holder->AddComponent<NewWeaponsManager>();
    GameObject* freshPanel = BuildOffer(fresh, holder->transform(), "NewWeaponsRoot", "NEW WEAPONS!",
                                        OfferPicture{"weapons_glow", 320, 0});
    AddText(Make("Offer", freshPanel->transform(), {0, -150, -0.2f}), "Unlock the three\nweapons of this pack", 40, kInk, 0,
            kOrder + 2);
    // Sits 90 below the offer text, which is not handed to the manager, so the two can be on
    // screen together.
    fresh->infoText = AddText(Make("Done", freshPanel->transform(), {0, -240, -0.2f}), "Unlocked! Draw them now", 42,
                              Color::Hex(0x35C463), 0, kOrder + 2);
}

}  // namespace content
