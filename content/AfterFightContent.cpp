#include "content/AfterFightContent.h"

#include <cmath>
#include <string>

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/GiftBoxScript.h"
#include "battle/screens/GiftCoinAnimation.h"
#include "battle/screens/NewActionManager.h"
#include "content/Catalogues.h"
#include "content/HubArt.h"
#include "content/SceneKit.h"
#include "content/SideModeContent.h"
#include "drawing/InkObj.h"
#include "engine/Callback.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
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
    GameObject* b = Make(name, parent, at);
    SceneKit::AddSliced(b, Ui(), face, size, 34, order);
    if (icon) AddSprite(Make("Icon", b->transform(), {-size.x / 2 + 62, 6, -0.3f}), HubArt::Sprites(), icon, order + 1, 0.9f);
    AddText(Make("Label", b->transform(), {icon ? 30.0f : 0.0f, 6, -0.3f}), word, px, Color::white(), 6, order + 1);
    Clickable(b, size, click);
    return b;
}

// The grey cover over a video button while no video is ready.
GameObject* VideoCover(GameObject* button, Vector2 size, int order) {
    GameObject* fade = Make("Fade", button->transform(), {0, 0, -0.8f});
    SceneKit::AddSliced(fade, Side(), "grey_cover", size, 30, order + 6);
    return fade;
}

// "No thanks" in small light letters under the video button.
GameObject* NoThanks(Transform* parent, Vector3 at, int order, Callback<> click) {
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
    GameObject* go = Make("GiftCoinAnimation", parent);
    auto* burst = go->AddComponent<GiftCoinAnimation>();
    constexpr int kCoins = 16;
    for (int i = 0; i < kCoins; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;  // golden angle: an even, irregular spread
        const float r = 40.0f + 9.0f * static_cast<float>(i);
        GameObject* anchor = Make("Anchor" + std::to_string(i), go->transform(), {r * std::cos(a), r * std::sin(a), 0});
        burst->coinListAnchor.push_back(anchor->transform());
        GameObject* coin = Make("Coin" + std::to_string(i), go->transform(), {0, 0, -0.1f * static_cast<float>(i)});
        AddSprite(coin, Ui(), "coin_icon", order, 0.7f);
        coin->SetActive(false);
        burst->coinList.push_back(coin);
    }
    return burst;
}

void BuildGiftBoxScreen(GiftBoxManager* m, Transform* root) {
    const int o = kOrder;
    Dim(root, o, 0.7f);
    GameObject* rays = Make("Rays", root, {0, 130, 1});
    AddSprite(rays, Side(), "rays", o, 1.6f);
    GameObject* panel = SidePanel::RibbonPanel(root, {660, 800}, "GIFT BOXES", o);
    panel->transform()->set_localPosition({0, 110, -2});
    Transform* p = panel->transform();
    GameObject* info = Make("InfoText", p, {0, 280, -1});
    m->infoText = AddText(info, GiftBoxManager::InfoText(GiftBoxManager::SELECT_NUM), 40, kInk, 0, o + 4);

    // Nine boxes on cells, three by three.
    GameObject* grid = Make("Boxes", p, {0, -50, -1});
    for (int i = 0; i < 9; ++i) {
        const float x = static_cast<float>(i % 3 - 1) * 200, y = 200 - static_cast<float>(i / 3) * 200;
        GameObject* cell = Make("Cell" + std::to_string(i), grid->transform(), {x, y - 6, 0.5f});
        SceneKit::AddSliced(cell, Side(), "cell", {184, 184}, 24, o + 2);
        GameObject* box = Make("GiftBox" + std::to_string(i), grid->transform(), {x, y, 0});
        AddSprite(box, Side(), i % 2 ? "gift_red" : "gift", o + 3, 1.3f);
        m->giftBox.push_back(box->AddComponent<GiftBoxScript>());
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
    GameObject* inkSprite = Instantiate(InkPreviewTemplate());
    inkSprite->transform()->SetParent(inkPreview->transform(), false);
    inkSprite->transform()->set_localPosition({0, 16, -0.2f});
    auto* inkObj = inkSprite->GetComponent<InkObj>();
    if (inkObj && inkObj->ink) inkObj->ink->sortingOrder = o + 5;
    if (inkObj) inkObj->SetScale(0.95f);
    AddText(Make("Label", inkPreview->transform(), {0, -64, -0.4f}), "NEW INK!", 32, Color::white(), 6, o + 6);
    auto* giftInk = inkPreview->AddComponent<GiftInk>();
    giftInk->ink = inkObj;
    inkPreview->SetActive(false);
    m->ink = giftInk;

    GameObject* burst = CoinBurstTemplate(root, o + 30)->gameObject();
    burst->SetActive(false);
    m->giftCoinAnimPrefab = burst->GetComponent<GiftCoinAnimation>();

    const Vector2 wide{460, 130};
    GameObject* video = WordButton(root, "RewardButton", {0, -450, -3}, "button_blue", "icon_video", "+3 GIFTS", wide, 60,
                                   o + 4, Callback<>::Bind(m, &GiftBoxManager::ClicRewardButton));
    m->rewardButton = video;
    m->rewardFade = VideoCover(video, wide, o + 4);
    m->noThanksButton = NoThanks(root, {0, -565, -3}, o + 4, Callback<>::Bind(m, &GiftBoxManager::ClickNextButton));
    m->nextButton = WordButton(root, "NextButton", {0, -450, -3}, "button_green", nullptr, "NEXT", wide, 72, o + 4,
                               Callback<>::Bind(m, &GiftBoxManager::ClickNextButton));
}

}  // namespace

void BuildAfterFightScreens(Transform* parent) {
    GameObject* screens = Make("AfterFightScreens", parent, {0, 0, kZ});

    GameObject* gift = Make("GiftBoxManager", screens->transform());
    auto* giftBox = gift->AddComponent<GiftBoxManager>();
    GameObject* giftRoot = Make("GiftBoxRoot", gift->transform());
    BuildGiftBoxScreen(giftBox, giftRoot->transform());
    giftBox->rootObj = giftRoot;

    GameObject* attack = Make("NewActionManager", screens->transform());
    auto* newAction = attack->AddComponent<NewActionManager>();
    newAction->rootObj = Make("NewActionRoot", attack->transform());
}

}  // namespace content
