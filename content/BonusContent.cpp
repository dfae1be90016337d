/*
 * Builds two popups in code, the login bonus and the daily bonus with its table of gifts. Each
 * builder makes a holder that carries the script component, hangs the visible window under it, and
 * stores the texts, buttons and effects in the component's fields, which is how the script reaches
 * them. Clicks go back to the same component through bound callbacks. Both windows are switched
 * off once built, while the holders are left as they are. The daily popup is also stored in the
 * hub.
 */
#include "content/BonusContent.h"

#include <memory>
#include <string>
#include <vector>

#include "content/HubArt.h"
#include "content/SceneKit.h"
#include "content/SideModeArt.h"
#include "content/SideModeContent.h"
#include "content/UiArt.h"
#include "drawing/DrawScene.h"
#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "modes/CoinBurst.h"
#include "modes/DailyBonus.h"
#include "modes/LoginBonus.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;
using SidePanel::AddSprite;
using SidePanel::Clickable;
using SidePanel::Dim;
using SidePanel::RibbonPanel;
using SidePanel::Side;
using SidePanel::Ui;

const Color kGold = Color::Hex(0xFFE14D);

// The cells of the table, in order.
struct CellData {
    DailyItem::DAILY_ITEM kind;
    int num;
};
// The static vector is filled on the first call and returned by reference, so references to its
// cells stay valid. The position in the list is the day: index 0 is shown as DAY 1. Coins
// alternate with items, and num is 0 for everything but coins.
const std::vector<CellData>& Table() {
    using K = DailyItem::DAILY_ITEM;
    static const std::vector<CellData> table = {
        {K::COIN, 300},  {K::INK, 0},     {K::COIN, 500},  {K::HEAD, 0}, {K::COIN, 800},  {K::FACE, 0},
        {K::COIN, 1000}, {K::LEAGS, 0},   {K::COIN, 1500}, {K::BODY, 0}, {K::COIN, 2500}, {K::SKIN, 0},
    };
    return table;
}

const char* PrizeLabel(DailyItem::DAILY_ITEM kind) {
    using K = DailyItem::DAILY_ITEM;
    // COIN falls through to the empty text because a coin cell shows its amount instead. Having no
    // default lets a compiler warn when a new kind is added without a label.
    switch (kind) {
        case K::INK: return "INK";
        case K::SKIN: return "OUTFIT";
        case K::HEAD: return "HAT";
        case K::FACE: return "FACE";
        case K::BODY: return "TOP";
        case K::LEAGS: return "PANTS";
        case K::FEET: return "SHOES";
        case K::COIN: break;
    }
    return "";
}

// A full-width button with an icon and a word.
GameObject* PanelButton(Transform* parent, const char* name, Vector3 at, const char* face, const char* icon,
                        const std::string& word, int order, Callback<> click) {
    // A null icon is allowed: the word then sits in the centre instead of 28 to the right. Icon
    // and word use order + 1 to lie over the face, so a cover on the button needs a higher order
    // than that.
    GameObject* b = Make(name, parent, at);
    const Vector2 size{360, 110};
    SceneKit::AddSliced(b, Ui(), face, size, 34, order);
    if (icon) AddSprite(Make("Icon", b->transform(), {-120, 6, -0.3f}), HubArt::Sprites(), icon, order + 1, 0.9f);
    AddText(Make("Label", b->transform(), {icon ? 28.0f : 0.0f, 6, -0.3f}), word, 50, Color::white(), 6, order + 1);
    Clickable(b, size, click);
    return b;
}

}  // namespace

void BuildLoginBonus(Transform* parent) {
    // Starting 10 above the daily popup's base order puts this window over that panel, whose cells
    // and frame use offsets up to 7.
    const int order = kOrderSidePopup + 10;
    GameObject* holder = Make("LoginBonus", parent);
    auto* bonus = holder->AddComponent<LoginBonus>();
    GameObject* window = Make("LoginBonusWindow", holder->transform(), {0, 0, kZSidePopup - 2});
    Dim(window->transform(), order, 0.6f);
    GameObject* panel = RibbonPanel(window->transform(), {580, 620}, "LOGIN BONUS", order);
    Transform* p = panel->transform();
    AddText(Make("Welcome", p, {0, 190, -1}), "Welcome back!", 40, kInk, 0, order + 2);
    // The rays and the coin are siblings, so whatever is done to the rays' transform leaves the
    // coin alone.
    GameObject* rays = Make("Rays", p, {0, 40, -0.5f});
    AddSprite(rays, Side(), "rays", order + 2, 0.62f);
    AddSprite(Make("Coin", p, {0, 40, -1}), Ui(), "coin_icon", order + 3, 2.4f);
    GameObject* amount = Make("Amount", p, {0, -110, -1});
    // The plus sign is a text of its own, so bonusText holds just the number.
    bonus->bonusText = AddText(amount, "0", 80, kGold, 8, order + 4);
    AddText(Make("Plus", p, {-150, -110, -1}), "+", 80, kGold, 8, order + 4);
    AddText(Make("Coins", p, {0, -170, -1}), "coins for your visits", 30, kInk, 0, order + 2);
    GameObject* ok = Make("LoginBonusOK", p, {0, -250, -2});
    SceneKit::AddSliced(ok, Ui(), "button_green", {300, 110}, 34, order + 4);
    AddText(Make("Label", ok->transform(), {0, 5, -0.3f}), "OK", 60, Color::white(), 6, order + 5);
    Clickable(ok, {300, 110}, Callback<>::Bind(bonus, &LoginBonus::ClickClose));
    bonus->obj = window;
    bonus->lineworkEffect = rays;
    window->SetActive(false);
}

void BuildDailyBonus(DrawScene* hub, Transform* parent) {
    const int order = kOrderSidePopup;
    GameObject* holder = Make("DailyBonus", parent, {0, 0, kZSidePopup});
    // The component sits on the holder and not on panelRoot, so switching the panel off does not
    // switch off the object that runs it.
    auto* bonus = holder->AddComponent<DailyBonus>();
    GameObject* panelRoot = Make("DailyBonusPanel", holder->transform());
    Dim(panelRoot->transform(), order, 0.6f);
    GameObject* panel = RibbonPanel(panelRoot->transform(), {640, 1020}, "DAILY BONUS", order);
    Transform* p = panel->transform();
    AddText(Make("Subtitle", p, {0, 400, -1}), "A new gift every day!", 34, kInk, 0, order + 2);

    const Vector2 cellSize{170, 156};
    for (size_t i = 0; i < Table().size(); ++i) {
        const CellData& data = Table()[i];
        // Three columns 186 apart, rows going down by 170 from 290; i / 3 is divided as an integer
        // before the cast. Index 7 lands in the middle column of the third row, at (0, -50).
        // Twelve cells end at y = -220; a thirteenth would fall at -390, on top of the countdown
        // and the buttons.
        const float x = (static_cast<float>(i % 3) - 1) * 186, y = 290 - static_cast<float>(i / 3) * 170;
        GameObject* cell = Make("DailyCell" + std::to_string(i), p, {x, y, -1});
        SceneKit::AddSliced(cell, Side(), "cell", cellSize, 24, order + 2);
        AddText(Make("Day", cell->transform(), {0, 58, -0.2f}), "DAY " + std::to_string(i + 1), 24,
                Color::Hex(0x8A6A3A), 0, order + 3);
        if (data.kind == DailyItem::DAILY_ITEM::COIN) {
            AddSprite(Make("Coin", cell->transform(), {0, 8, -0.2f}), Ui(), "coin_icon", order + 3, 0.9f);
            AddText(Make("Amount", cell->transform(), {0, -48, -0.3f}), std::to_string(data.num), 34, Color::white(), 5,
                    order + 4);
        } else {
            const bool ink = data.kind == DailyItem::DAILY_ITEM::INK;
            AddSprite(Make("Prize", cell->transform(), {0, 8, -0.2f}), Side(), ink ? "ink_drop" : "gift", order + 3,
                      ink ? 0.75f : 0.8f);
            AddText(Make("Label", cell->transform(), {0, -48, -0.3f}), PrizeLabel(data.kind), 30, Color::white(), 5,
                    order + 4);
        }
        // Every cell has its own tick, hidden at first and handed to its DailyItem as checkObj.
        GameObject* tick = Make("Tick", cell->transform(), {44, -30, -0.6f});
        AddSprite(tick, Side(), "tick", order + 6);
        tick->SetActive(false);
        auto* item = cell->AddComponent<DailyItem>();
        item->dailyItem = data.kind;
        item->num = data.num;
        item->checkObj = tick;
        // Items are added in table order, so an index into itemList is also an index into Table().
        bonus->itemList.push_back(item);
    }
    // One frame serves all the cells. It has the same parent as they do, so a cell's local x and y
    // fit it directly; here it still sits at the panel's centre.
    GameObject* frame = Make("GetFrame", p, {0, 0, -1.5f});
    AddSprite(frame, Side(), "cell_frame", order + 7);
    bonus->getFrame = frame;

    GameObject* countdown = Make("Countdown", p, {0, -330, -1});
    AddText(Make("Caption", countdown->transform(), {-90, 0, 0}), "NEXT FREE GIFT", 30, kInk, 0, order + 2);
    bonus->dayTimeText = AddText(Make("Time", countdown->transform(), {170, 0, 0}), "00:00:00", 36,
                                 Color::Hex(0xF0505A), 0, order + 2);

    // This button and the video button below share one position, so only one of them should be
    // visible at a time. DailyBonus gets both pointers for that.
    bonus->okButton = PanelButton(p, "DailyOK", {0, -420, -2}, "button_green", nullptr, "CLAIM", order + 3,
                                  Callback<>::Bind(bonus, &DailyBonus::ClickOk));
    GameObject* video = PanelButton(p, "DailyVideo", {0, -420, -2}, "button_blue", "icon_video", "CLAIM", order + 3,
                                    Callback<>::Bind(bonus, &DailyBonus::ClicRewardButton));
    bonus->rewardButton = video;
    GameObject* fade = Make("Fade", video->transform(), {0, 0, -0.8f});
    // The cover has the size of the button and order + 6, above the face at + 3 and the label at +
    // 4. As a child of the button it is shown and hidden with it.
    SceneKit::AddSliced(fade, Side(), "grey_cover", {360, 110}, 30, order + 6);
    bonus->rewardFade = fade;
    GameObject* noThanks = Make("DailyNoThanks", p, {0, -492, -2});
    AddText(noThanks, "No thanks", 30, Color::Hex(0x8A6A3A), 0, order + 3);
    Clickable(noThanks, {240, 50}, Callback<>::Bind(bonus, &DailyBonus::ClickClose));
    bonus->noThanksButton = noThanks;
    GameObject* close = Make("DailyClose", p, {292, 500, -2});
    AddSprite(close, Side(), "close_button", order + 5);
    Clickable(close, {84, 84}, Callback<>::Bind(bonus, &DailyBonus::ClickClose));
    bonus->returnButton = close;

    // The coins of a claim fly to the coin counter (the panel finds it when it pays).
    GameObject* burst = Make("CoinBurst", holder->transform(), {0, 0, -8});
    // The burst hangs on the holder, so closing the panel does not switch off coins in flight. Its
    // coin is an inactive template, drawn at order + 20, above the rest of the popup.
    auto* coinBurst = burst->AddComponent<CoinBurst>();
    GameObject* coin = Make("Coin", burst->transform());
    AddSprite(coin, Ui(), "coin_icon", order + 20, 0.8f);
    coin->SetActive(false);
    coinBurst->coinTemplate = coin;
    bonus->coinBurst = coinBurst;
    bonus->obj = panelRoot;
    panelRoot->SetActive(false);
    // The hub is dereferenced without a check, so it must not be null.
    hub->dailyBonus = bonus;
}

}  // namespace content
