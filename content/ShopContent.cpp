/*
 * Assembles the two shop screens, skins and sword hilts, as trees of game objects under each
 * shop's root. The builders create the pictures, texts, tap boxes and buttons, bind the buttons to
 * the shop's click handlers, and store the parts the shop works with in its public fields.
 * BuildSkinShop splits its work into turntable, tabs, grid and action buttons, while
 * BuildSwordShop does its simpler layout in one go. Both take a card template, made on first
 * request and shared from then on, and lay out their parts with the same constants for card size,
 * gaps and draw order.
 */
#include "content/ShopContent.h"

#include <string>

#include "content/BackKeyReturn.h"
#include "content/Catalogues.h"
#include "content/HubArt.h"
#include "content/SceneKit.h"
#include "content/ShopArt.h"
#include "content/UiArt.h"
#include "drawing/SkinSelectBtn.h"
#include "drawing/SkinSelectManager.h"
#include "drawing/SkinSelectScene.h"
#include "drawing/SwordSelectScene.h"
#include "drawing/WeaponPackObj.h"
#include "engine/Callback.h"
#include "modes/CoinBurst.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/ScrollManager.h"
#include "presentation/SlicedController.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;
using Part = SkinListManager::Type;

const Color kGold = Color::Hex(0xFFE14D);

// Draw order bands: backdrop, shelf, cards, the item models at 0, the card's marks above them.
constexpr int kOrderBackdrop = -100;
// The bands leave room for small offsets: a card mark uses up to 3 above its band and a button's
// parts up to 5 above theirs. Widen a band here before adding deeper layers, or they will mix with
// the next one.
constexpr int kOrderPodium = -60;
constexpr int kOrderShelf = -50;
constexpr int kOrderCard = -40;
constexpr int kOrderBack = 5;
constexpr int kOrderMark = 7;
constexpr int kOrderRing = 10;
constexpr int kOrderUi = 20;
// Buttons stand nearer to the viewer than the turntable's touch box, which lies at z = 1 and
// overlaps the action row.
constexpr float kZButton = -5.0f;

// Layout, in screen pixels from the screen's centre.
constexpr float kTopRowY = 601.1f;
const Vector3 kTurntable{0, 330, 0};
constexpr float kTabsY = -18.0f;
// Eight tabs 90 apart, each 84 wide, take 7 * 90 + 84 = 714 of the screen's 750 pixels.
constexpr float kTabStep = 90.0f;
const Vector2 kCard{156, 196};
// The gaps are steps from centre to centre: 176 leaves 20 pixels between cards 156 wide, and 214
// leaves 18 between rows of cards 196 high.
constexpr float kColumnGap = 176.0f;
constexpr float kRowGap = 214.0f;
// Four columns from -264 in steps of 176 end at 264, so a full page is centred on the screen.
const Vector3 kGridOrigin{-264, -178, 0};
// Halfway between the two rows: -178 - 214 / 2 = -285. It has to be worked out again when the row
// gap or the grid origin changes.
constexpr float kGridCentreY = -285.0f;
constexpr float kActionY = 92.0f;


std::shared_ptr<SpriteCollection> Shop() { return ShopArt::Sprites(); }

// This one and AddSliced below shorten the SceneKit calls for the shops: one scale for x and y,
// and the shop's own collection for panels. Pictures from another collection that need a sliced
// panel go through SceneKit by its full name.
Sprite* AddSprite(GameObject* go, const std::shared_ptr<SpriteCollection>& from, const std::string& name, int order,
                  float scale = 1.0f) {
    return SceneKit::AddSprite(go, from, name, order, {scale, scale, 1});
}

SlicedSprite* AddSliced(GameObject* go, const std::string& name, Vector2 size, float border, int order) {
    return SceneKit::AddSliced(go, Shop(), name, size, border, order);
}

// Puts the tap box and the button on the same object, with both the same size as the face. With a
// null target no callback is added, which is how the card templates get a button that belongs to
// no shop yet.
template <class T>
ButtonController* AddButton(GameObject* go, Vector2 size, T* target, void (T::*handler)()) {
    AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    if (target) b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(target, handler));
    return b;
}

// A hub-style face with an icon and an optional word.
template <class T>
GameObject* FaceButton(const std::string& name, Transform* parent, Vector3 at, const std::string& face, Vector2 size,
                       const std::string& icon, const std::string& word, T* target, void (T::*handler)()) {
    GameObject* go = Make(name, parent, at);
    SceneKit::AddSliced(go, HubArt::Sprites(), face, size, 34, kOrderUi);
    // Without a word the icon is centred. With one it moves to 46 from the left edge: on a face
    // 220 wide that is x = -64, and the word starts at -24.
    const float iconX = word.empty() ? 0 : -size.x / 2 + 46;
    if (!icon.empty()) AddSprite(Make("Icon", go->transform(), {iconX, 5, -0.5f}), HubArt::Sprites(), icon, kOrderUi + 1, 0.85f);
    if (!word.empty())
        AddText(Make("Word", go->transform(), {iconX + 40, 6, -0.5f}), word, 34, Color::white(), 5, kOrderUi + 2,
                TextAnchor::MiddleLeft);
    AddButton(go, size, target, handler);
    return go;
}

ParticleSystem* AddBurst(GameObject* go, int count) {
    auto* p = go->AddComponent<ParticleSystem>();
    p->main.duration = 0.8f;
    p->main.loop = false;
    // The effect stays quiet until someone plays it; it then throws all its particles at once, as
    // the steady rate is zero and the single burst is at time 0.
    p->main.playOnAwake = false;
    p->main.startLifetime = {0.5f, 0.9f};
    // Speeds, sizes and the radius are in world units, which are screen pixels here, hence the
    // large numbers. Gravity is scaled up for the same reason.
    p->main.startSpeed = {220.0f, 560.0f};
    p->main.startSize = {12.0f, 26.0f};
    p->main.startColor = kGold;
    p->main.randomBetweenColors = true;
    p->main.startColor2 = Color::white();
    p->main.gravityModifier = 80.0f;
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {ParticleBurst{0.0f, count}};
    p->shape.shape = ParticleShape::Circle;
    p->shape.radius = 60.0f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
    p->sortingOrder = kOrderUi + 10;
    return p;
}

// A label box at the bottom of a card: a dark pill with a line of text, optionally an icon.
TextMesh* AddLabel(GameObject* box, const std::string& sprite, const std::string& icon, const std::string& text, Color color) {
    // The pill is 142 wide, to fit inside a card of 156. Its text and icon are child objects named
    // "Text" and "Icon"; SwordButtonTemplate looks the icon up by that name.
    AddSliced(box, sprite, {142, 42}, 18, kOrderMark);
    float textX = 0;
    if (!icon.empty()) {
        // The coin comes from the general UI pictures and needs a smaller scale than the shop's
        // own icons. The text then moves 14 to the right to make room.
        AddSprite(Make("Icon", box->transform(), {-40, 0, -0.1f}), icon == "coin_icon" ? UiArt::Sprites() : Shop(), icon,
                  kOrderMark + 1, icon == "coin_icon" ? 0.36f : 0.5f);
        textX = 14;
    }
    return AddText(Make("Text", box->transform(), {textX, 2, -0.2f}), text, 26, color, 4, kOrderMark + 2);
}

// The sideways scroll view over a two-row grid; the skin shop hands it each tab's anchor.
ScrollManager* AddGridScroll(Transform* root, GameObject* scrollObj) {
    GameObject* scroll = Make("ScrollView", root, {0, kGridCentreY, 0});
    auto* view = scroll->AddComponent<ScrollManager>();
    view->scrollTypeHorizon = ScrollManager::SCROLL_TYPE::LEFT;
    // The area is 470 high and as wide as the screen. Two rows of cards take 214 + 196 = 410 of
    // that height, so a drag that starts just outside a card still counts.
    view->scrollTourchArea = {235, -235, -375, 375};
    view->scrollOverLength = {80, 0, 0};
    if (scrollObj) view->scrollObj = scrollObj;
    view->isShowTouchArea = false;
    view->isShowScrollEndPos = false;
    return view;
}

Transform* AddSelectFrame(Transform* root) {
    GameObject* frame = Make("SelectFrame", root);
    // The ring is 170 x 210, which leaves it 7 pixels outside the card on every side. There is one
    // per shop, not one per card.
    AddSliced(frame, "shop_ring", kCard + Vector2{14, 14}, 30, kOrderRing);
    return frame->transform();
}

// ---------------------------------------------------------------- skin shop

GameObject* SkinButtonTemplate() {
    // A template that already exists is returned as it is, so changes made to it are seen by later
    // users of the same name.
    if (GameObject* t = Resources::Load("SkinSelectBtn")) return t;
    GameObject* t = Resources::CreateTemplate("SkinSelectBtn");
    auto* button = t->AddComponent<SkinSelectBtn>();
    AddSliced(t, "shop_card", kCard, 30, kOrderCard);
    // The type has to be spelled out, since the compiler cannot deduce it from two null pointers.
    // The card keeps the button in its frame field, so a handler can be attached later.
    button->frame = AddButton<SkinSelectBtn>(t, kCard, nullptr, nullptr);
    GameObject* anchor = Make("SkinAnchor", t->transform(), {0, 14, -0.5f});
    // Models are built in small units, so the anchor enlarges them: one unit becomes 120 pixels on
    // a card 156 wide.
    anchor->transform()->set_localScale({120, 120, 120});
    button->skinCreateAnchor = anchor->transform();
    button->inkTemplate = InkPreviewTemplate();
    // An ink sprite is 128 texels: at 0.002 in a 120 anchor it would be a dot; 0.8 fills the card.
    button->INK_SCALE = 0.8f / 120.0f * 100.0f / 100.0f;
    button->PACK_SCALE = 1.0f;
    for (WeaponPackObj* pack : WeaponPackTemplates()) button->weaponSetTemplates.push_back(pack);

    // The three backs for locked, video and daily cards lie at z = -1 and in the order band above
    // the models, so the item shows through them. Each has its own label, and the button keeps a
    // pointer to each to switch them separately.
    GameObject* lock = Make("LockBack", t->transform(), {0, 0, -1});
    AddSliced(lock, "shop_card_lock", kCard, 30, kOrderBack);
    AddSprite(Make("Lock", lock->transform(), {50, 70, -0.1f}), Shop(), "shop_lock", kOrderMark, 0.6f);
    // The label's centre is 66 below the card's, so the pill, 42 high, ends 11 pixels above the
    // card's lower edge. The stage box takes the same place, as the alternative to a price.
    GameObject* price = Make("PriceBox", lock->transform(), {0, -66, -0.2f});
    button->priceText = AddLabel(price, "shop_label", "coin_icon", "0", Color::white());
    GameObject* stage = Make("StageBox", lock->transform(), {0, -66, -0.2f});
    button->levelText = AddLabel(stage, "shop_label", "", "Stage 1", kGold);
    button->lockObjBack = lock;

    GameObject* video = Make("VideoBack", t->transform(), {0, 0, -1});
    AddSliced(video, "shop_card_video", kCard, 30, kOrderBack);
    AddLabel(Make("Free", video->transform(), {0, -66, -0.2f}), "shop_label_video", "shop_play", "FREE", Color::white());
    button->rewardedVideoBack = video;

    GameObject* daily = Make("DailyBack", t->transform(), {0, 0, -1});
    AddSliced(daily, "shop_card_daily", kCard, 30, kOrderBack);
    AddLabel(Make("Daily", daily->transform(), {0, -66, -0.2f}), "shop_label_daily", "shop_daily", "DAILY", Color::white());
    button->dailyBonusBack = daily;

    GameObject* question = Make("QuestionMark", t->transform(), {0, 22, -1.5f});
    AddSprite(question, Shop(), "shop_question", kOrderMark, 1.2f);
    button->questionMark = question;
    GameObject* fade = Make("NoUseFade", t->transform(), {0, 0, -2});
    // Drawn 3 above the marks, because the label text already uses 2 above. A lower order would
    // let the text shine through the fade.
    AddSliced(fade, "shop_card_lock", kCard, 30, kOrderMark + 3);
    fade->SetActive(false);
    button->noUseFade = fade;
    return t;
}

// Laid out like the skin card but with the locked back only. Its icon and coin are kept as
// separate fields, so they can be switched without touching the rest of the back.
GameObject* SwordButtonTemplate() {
    if (GameObject* t = Resources::Load("SwordSelectBtn")) return t;
    GameObject* t = Resources::CreateTemplate("SwordSelectBtn");
    auto* button = t->AddComponent<SwordSelectBtn>();
    AddSliced(t, "shop_card", kCard, 30, kOrderCard);
    button->frame = AddButton<SwordSelectBtn>(t, kCard, nullptr, nullptr);
    // Hilts are hub-sized at their own scale; half of that fills a card.
    GameObject* anchor = Make("HiltAnchor", t->transform(), {-6, 48, -0.5f});
    anchor->transform()->set_localScale({0.45f, 0.45f, 0.45f});
    button->skinCreateAnchor = anchor->transform();
    GameObject* lock = Make("LockBack", t->transform(), {0, 0, -1});
    AddSliced(lock, "shop_card_lock", kCard, 30, kOrderBack);
    GameObject* lockIcon = Make("Lock", lock->transform(), {50, 70, -0.1f});
    AddSprite(lockIcon, Shop(), "shop_lock", kOrderMark, 0.6f);
    button->lockObj = lockIcon;
    GameObject* price = Make("PriceBox", lock->transform(), {0, -66, -0.2f});
    button->priceText = AddLabel(price, "shop_label", "coin_icon", "3000", Color::white());
    // This relies on the label having been built with an icon. With an empty icon name there would
    // be no child called "Icon" to find.
    button->coinObj = price->transform()->Find("Icon")->gameObject();
    GameObject* condition = Make("Condition", lock->transform());
    button->conditionObj = condition;
    button->lockObjBack = lock;
    GameObject* fade = Make("NoUseFade", t->transform(), {0, 0, -2});
    AddSliced(fade, "shop_card_lock", kCard, 30, kOrderMark + 3);
    fade->SetActive(false);
    button->noUseFade = fade;
    return t;
}

void BuildTurntable(SkinSelectScene* shop, Transform* root) {
    AddSprite(Make("Podium", root, kTurntable + Vector3{0, -178, 2}), Shop(), "shop_podium", kOrderPodium, 1.25f);
    GameObject* table = Make("Turntable", root, kTurntable);
    auto* preview = table->AddComponent<SkinSelectManager>();
    // The avatar, ink and pack anchors all hang under this one object, so turning it turns
    // whatever is on show, and the podium outside stays still.
    GameObject* roots = Make("RootUniform", table->transform());
    GameObject* outline = Make("RootUniformOutline", table->transform());
    preview->rootUniformOperation = roots->transform();
    preview->rootUniformOutlineOperation = outline->transform();
    // The avatar stands with its feet at its origin and is about 2 units tall.
    preview->avatarAnchor = Make("AvatarAnchor", roots->transform(), {0, -170, 0})->transform();
    // About 2 units times 165 makes 330 pixels. With the feet at -170 the head comes to about 160,
    // inside the touch area, which reaches 220 above and below the centre.
    preview->AVATAR_SCALE = 165.0f;
    // At the turntable's start (180) the fighter faces right, as it does in a fight.
    preview->AVATAR_YAW = -90.0f;
    GameObject* inks = Make("InkAnchor", roots->transform());
    preview->inkCreateAnchor = inks->transform();
    preview->inkTemplate = InkPreviewTemplate();
    preview->INK_SCALE = 2.2f;
    GameObject* packs = Make("PackAnchor", roots->transform());
    preview->weaponSetCreateAnchor = packs->transform();
    preview->PACK_SCALE = 300.0f;
    // The question mark hangs under the pack anchor and so follows the same turning as a real
    // pack.
    GameObject* unknown = Make("UnknownPack", packs->transform());
    AddSprite(unknown, Shop(), "shop_question", kOrderMark, 3.0f);
    preview->unknownWeaponPack = unknown;
    for (WeaponPackObj* pack : WeaponPackTemplates()) preview->weaponSetTemplates.push_back(pack);
    // The area reaches down to y = 330 - 220 = 110 while the action buttons reach up to 142. At z
    // = 1 it lies behind them, and behind the model as well.
    GameObject* area = Make("TouchArea", table->transform(), {0, 0, 1});
    AddBox(area, {460, 440});
    preview->hitCheckArea = area;
    preview->ROT_SPEED = 40.0f;
    shop->skinSelectManager = preview;
    shop->unlockEffect = AddBurst(Make("UnlockEffect", root, kTurntable + Vector3{0, 0, -3}), 60);
}

void BuildTabs(SkinSelectScene* shop, Transform* root) {
    // The words are indexed by tab number, so their order must match the shop's tab constants and,
    // for the clothing tabs, the values of the skin type.
    static const char* kWords[SkinSelectScene::TAB_NUM] = {"HAT", "FACE", "TOP", "PANTS", "SHOES", "SET", "INK", "PACK"};
    GameObject* bar = Make("Tabs", root, {0, kTabsY, kZButton});
    for (int t = 0; t < SkinSelectScene::TAB_NUM; ++t) {
        // The 3.5 centres exactly eight tabs, at x = -315 to 315. A different number of tabs needs
        // a different offset.
        GameObject* tab = Make("Tab" + std::to_string(t), bar->transform(), {(t - 3.5f) * kTabStep, 0, 0});
        AddBox(tab, {84, 96});
        auto* button = tab->AddComponent<ButtonController>();
        // The tab's number is bound into the callback, so one handler serves the whole bar.
        button->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(shop, &SkinSelectScene::ClickTabButton, t));
        // The picture is a child of the object that carries the tap box. The shop gets the face,
        // and moving or scaling it leaves the tappable area unchanged.
        GameObject* face = Make("Face", tab->transform());
        AddSliced(face, "shop_tab", {84, 96}, 24, kOrderUi);
        GameObject* icon = Make("Icon", face->transform(), {0, 12, -0.5f});
        if (t <= SkinSelectScene::MAX_SKIN_TAB_NO) {
            // The tab number is cast straight to the skin type. The icon is a copy of a real item,
            // the first one for the set tab and index 2 for the others; if there is no such
            // template, the tab shows just its word.
            if (SkinObject* model = SkinTemplate(static_cast<Part>(t), t == 5 ? 0 : 2)) {
                GameObject* copy = engine::Instantiate(model->gameObject(), icon->transform(), false);
                copy->transform()->set_localScale({56, 56, 56});
                // Models are otherwise drawn around order 0, which would put them behind the tab's
                // face at 20.
                for (auto* r : copy->GetComponentsInChildren<MeshRenderer>(true)) r->sortingOrder = kOrderUi + 1;
            }
        } else {
            AddSprite(icon, HubArt::Sprites(), t == SkinSelectScene::INK_TAB_NO ? "icon_ink" : "icon_power", kOrderUi + 1, 0.6f);
        }
        AddText(Make("Word", face->transform(), {0, -30, -0.5f}), kWords[t], 19, kInk, 0, kOrderUi + 2);
        shop->tabSprite[static_cast<size_t>(t)] = face->transform();
    }
}

void BuildGrid(SkinSelectScene* shop, Transform* root) {
    AddSliced(Make("Shelf", root, {0, -300, 3}), "shop_shelf", {730, 520}, 40, kOrderShelf);
    for (int t = 0; t < SkinSelectScene::TAB_NUM; ++t) {
        // All pages share one origin and start inactive, to be shown by tab. The cards go under
        // the anchor inside, so scrolling can move the anchor while the page keeps its place.
        GameObject* page = Make("Page" + std::to_string(t), root, kGridOrigin);
        GameObject* anchor = Make("Anchor", page->transform());
        shop->skinBtnCreateAnchors[static_cast<size_t>(t)] = anchor->transform();
        page->SetActive(false);
    }
    shop->BUTTON_HORIZONTAL_GAP = kColumnGap;
    shop->BUTTON_VERTICAL_GAP = kRowGap;
    shop->TOP_ROW_OFFSET_Z = 0.5f;
    shop->selectSkinBtnPref = SkinButtonTemplate();

    // No object is given to the view yet, because which anchor scrolls depends on the open tab.
    shop->scrollManager = AddGridScroll(root, nullptr);
    shop->selectSkinFrame = AddSelectFrame(root);

    GameObject* arrows = Make("ScrollArrows", root, {0, kGridCentreY, -6});
    GameObject* left = Make("Left", arrows->transform(), {-340, 0, 0});
    AddSprite(left, Shop(), "shop_arrow", kOrderUi + 4, 0.8f);
    GameObject* right = Make("Right", arrows->transform(), {340, 0, 0});
    AddSprite(right, Shop(), "shop_arrow", kOrderUi + 4, 0.8f);
    right->transform()->set_localEulerAngles({0, 0, 180});
    // The holder goes to the shop as one object, so both arrows can be switched together.
    shop->scrollArrow = arrows;
}

void BuildActions(SkinSelectScene* shop, Transform* root) {
    GameObject* back = FaceButton("ReturnButton", root, {-300, kTopRowY, kZButton}, "hub_button_blue", {96, 96}, "", "", shop,
                                  &SkinSelectScene::ClickReturnButton);
    // FaceButton takes its icon from the hub's pictures, so this arrow from the shop's collection
    // is added by hand afterwards.
    AddSprite(Make("Arrow", back->transform(), {-2, 5, -0.5f}), Shop(), "shop_arrow", kOrderUi + 1, 0.8f);
    AddText(Make("Title", root, {-120, kTopRowY, -1}), "SHOP", 60, Color::white(), 7, kOrderUi + 2);

    GameObject* free = FaceButton("FreeCoinsButton", root, {-250, kActionY, kZButton}, "hub_button_purple", {220, 100},
                                  "icon_video", "", shop, &SkinSelectScene::ClickRewardVideoButton);
    // FaceButton has centred the icon, as there is no word. It is moved left to make a row with
    // the coin at -18 and the amount at 58.
    free->transform()->Find("Icon")->set_localPosition({-70, 6, -0.5f});
    AddSprite(Make("Coin", free->transform(), {-18, 6, -0.5f}), UiArt::Sprites(), "coin_icon", kOrderUi + 1, 0.36f);
    AddText(Make("Amount", free->transform(), {58, 8, -0.5f}), "+1000", 32, kGold, 5, kOrderUi + 2);
    // The cover is drawn above the button's icon and text. It has no tap box, so on its own it
    // changes only the look of the button.
    GameObject* freeFade = Make("Fade", free->transform(), {0, 0, -1});
    SceneKit::AddSliced(freeFade, HubArt::Sprites(), "hub_cover", {220, 100}, 34, kOrderUi + 4);
    shop->rewardVideoButtonFade = freeFade;
    shop->freeCoinsFrom = free->transform();
    GameObject* burst = Make("CoinBurst", root, {0, 0, -8});
    auto* coinBurst = burst->AddComponent<CoinBurst>();
    GameObject* coin = Make("Coin", burst->transform());
    AddSprite(coin, UiArt::Sprites(), "coin_icon", kOrderUi + 20, 0.8f);
    // The coin is just the pattern for the burst's copies, so it is switched off. Its order and
    // the burst's z of -8 put the flying coins in front of the other parts of the shop.
    coin->SetActive(false);
    coinBurst->coinTemplate = coin;
    shop->resultCoin = coinBurst;

    GameObject* buy = FaceButton("BuyButton", root, {250, kActionY, kZButton}, "hub_button_green", {220, 100}, "", "", shop,
                                 &SkinSelectScene::ClickBuyButton);
    AddText(Make("Word", buy->transform(), {0, 8, -0.5f}), "BUY", 52, Color::white(), 7, kOrderUi + 2);
    GameObject* freeMark = Make("FreeMark", buy->transform(), {-84, 40, -1});
    // The two marks sit on opposite corners, so both fit at once. Their order is one above the
    // fade's, which keeps them bright on a dimmed button.
    AddSprite(freeMark, Shop(), "shop_play", kOrderUi + 5, 0.9f);
    shop->freeObj = freeMark;
    GameObject* dailyMark = Make("DailyMark", buy->transform(), {84, 40, -1});
    AddSprite(dailyMark, Shop(), "shop_daily", kOrderUi + 5, 0.9f);
    shop->checkObj = dailyMark;
    GameObject* buyFade = Make("Fade", buy->transform(), {0, 0, -0.8f});
    SceneKit::AddSliced(buyFade, HubArt::Sprites(), "hub_cover", {220, 100}, 34, kOrderUi + 4);
    shop->buyButtonFade = buyFade;

    GameObject* random = Make("RandomUnlockCollider", root);
    shop->randomUnlockCollider = random;
}

}  // namespace

void BuildSkinShop(SkinSelectScene* shop) {
    GameObject* root = shop->rootObj.get();
    // A root that the shop already has is kept and filled. Nothing is cleared first, so a second
    // call for the same shop would add every part again.
    if (!root) {
        root = Make("SkinSelectRoot", shop->transform());
        shop->rootObj = root;
    }
    Transform* r = root->transform();
    GameObject* back = Make("Backdrop", r, {0, 0, 5});
    SceneKit::AddSprite(back, ShopArt::Backdrops(), "shop_back", kOrderBackdrop);
    // The backdrop is handed over unscaled, and its size on screen is left to the shop.
    shop->backGroundSprite = back->transform();
    BuildTurntable(shop, r);
    BuildTabs(shop, r);
    BuildGrid(shop, r);
    BuildActions(shop, r);
    // The back key runs the same handler as the button on screen, so both ways out behave alike.
    root->AddComponent<BackKeyReturn>()->onBack = Callback<>::Bind(shop, &SkinSelectScene::ClickReturnButton);
}

void BuildSwordShop(SwordSelectScene* shop) {
    GameObject* root = shop->rootObj.get();
    if (!root) {
        root = Make("SwordSelectRoot", shop->transform());
        shop->rootObj = root;
    }
    Transform* r = root->transform();
    GameObject* back = Make("Backdrop", r, {0, 0, 5});
    // This shop is given no backdrop to scale, so the scale is set here: 125 x 222 texels at 13.5
    // units come to about 751 x 1334.
    SceneKit::AddSprite(back, ShopArt::Backdrops(), "shop_back", kOrderBackdrop)->transform()->set_localScale({0.445f, 0.445f, 1});

    GameObject* ret = FaceButton("ReturnButton", r, {-300, kTopRowY, kZButton}, "hub_button_blue", {96, 96}, "", "", shop,
                                 &SwordSelectScene::ClickReturnButton);
    root->AddComponent<BackKeyReturn>()->onBack = Callback<>::Bind(shop, &SwordSelectScene::ClickReturnButton);
    AddSprite(Make("Arrow", ret->transform(), {-2, 5, -0.5f}), Shop(), "shop_arrow", kOrderUi + 1, 0.8f);
    AddText(Make("Title", r, {-100, kTopRowY, -1}), "HILTS", 60, Color::white(), 7, kOrderUi + 2);

    // The turntable: the hilt stands upright over the podium, the blade drawn above it.
    AddSprite(Make("Podium", r, {0, 120, 2}), Shop(), "shop_podium", kOrderPodium, 1.25f);
    // The centre is 70 higher than in the skin shop, to leave room for an upright hilt and the
    // hint line below.
    GameObject* table = Make("Turntable", r, {0, 400, 0});
    auto* preview = table->AddComponent<SwordSelectManager>();
    GameObject* roots = Make("RootUniform", table->transform());
    roots->transform()->set_localScale({0.95f, 0.95f, 0.95f});
    preview->rootUniformOperation = roots->transform();
    preview->rootUniformOutlineOperation = Make("RootUniformOutline", table->transform())->transform();
    GameObject* area = Make("TouchArea", table->transform(), {0, 0, 1});
    AddBox(area, {460, 440});
    // This replaces the position given to Make two lines up. The box then covers y = 100 to 540 on
    // the screen, close to the 110 to 550 of the skin shop.
    area->transform()->set_localPosition({0, -80, 1});
    preview->hitCheckArea = area;
    preview->ROT_SPEED = 40.0f;
    shop->skinSelectManager = preview;
    shop->unlockEffect = AddBurst(Make("UnlockEffect", r, {0, 330, -3}), 60);
    AddText(Make("Hint", r, {0, 40, -1}), "Tap a hilt twice to buy it", 30, Color::white(), 4, kOrderUi);

    // The grid.
    AddSliced(Make("Shelf", r, {0, -300, 3}), "shop_shelf", {730, 520}, 40, kOrderShelf);
    // With no tabs there is a single page. It is left active, and its anchor goes to the scroll
    // view directly.
    GameObject* page = Make("Page", r, kGridOrigin);
    GameObject* anchor = Make("Anchor", page->transform());
    shop->skinBtnCreateAnchors = anchor->transform();
    shop->BUTTON_HORIZONTAL_GAP = kColumnGap;
    shop->BUTTON_VERTICAL_GAP = kRowGap;
    shop->FIRST_COLUMN_OFFSET_Z = 0.3f;
    shop->selectSkinBtnPref = SwordButtonTemplate();
    shop->scrollManager = AddGridScroll(r, anchor);
    shop->selectSkinFrame = AddSelectFrame(r);
}

}  // namespace content
