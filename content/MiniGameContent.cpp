#include "content/MiniGameContent.h"

#include <string>

#include <cmath>

#include "battle/screens/ResultCoin.h"
#include "battle/screens/Roulette.h"
#include "content/DrawingContent.h"
#include "content/HubArt.h"
#include "content/MiniGameArt.h"
#include "content/SceneKit.h"
#include "content/SideModeContent.h"
#include "content/UiArt.h"
#include "drawing/DrawingManager.h"
#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Gradient.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "modes/MiniGameBalloon.h"
#include "modes/MiniGameManager.h"
#include "modes/MiniGameResultManager.h"
#include "modes/MiniGameScene.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"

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
const Color kBalloonColors[] = {Color::Hex(0x3B8CF0), Color::Hex(0x35C463), Color::Hex(0xF0505A), Color::Hex(0xFFC72C)};

// Draw order of the play screen, back to front: sky, balloons, the desk with the pad, the
// strokes and shots (the stroke template's 10), the cannon, marks and texts, guides, banner.
constexpr int kOrderSky = -100;
constexpr int kOrderCloud = -95;
constexpr int kOrderBalloon = -50;
constexpr int kOrderDesk = 0;
constexpr int kOrderTrail = 8;
constexpr int kOrderCannon = 14;
constexpr int kOrderMarks = 30;
constexpr int kOrderGuide = 40;
constexpr int kOrderBanner = 46;

// The balloons' space: one local unit is 100 screen pixels, its origin high on the screen so
// that the top line (local y 3) lies at the top edge. Balloons start in a band low in the sky;
// those of its lower half start 300 pixels lower, behind the desk.
constexpr float kBalloonAnchorY = 290;
constexpr float kBalloonUnit = 100;
const Vector3 kBalloonAreaMin{-2.4f, -4.4f, 0};
const Vector3 kBalloonAreaMax{2.4f, -1.6f, 0};
// The balloon picture is drawn at a tenth of a local unit per pixel; its body circle lies 29
// pixels above the picture's centre with a radius of 58.
constexpr float kBalloonPictureScale = 0.1f;

// The desk at the bottom: the pad and, on its top edge, the cannon.
const Vector3 kPadCentre{0, -488, 0};
const Vector2 kPadSize{600, 290};
constexpr float kStrokeWidth = 30;
const Vector3 kCannonPivot{0, -268, -1};
const Vector3 kMuzzle{0, -120, 0};

constexpr const char* kPadTag = "MiniGameDrawArea";
// Where the coin counter's coin sits (the coin display of the game scene).
const Vector3 kCoinCounter{114, 602, -20};

ParticleSystem* AddBurst(GameObject* go, Color a, Color b, int count, float speedMin, float speedMax, int order) {
    auto* p = go->AddComponent<ParticleSystem>();
    p->main.duration = 0.6f;
    p->main.loop = false;
    p->main.playOnAwake = false;
    p->main.startLifetime = {0.35f, 0.6f};
    p->main.startSpeed = {speedMin, speedMax};
    p->main.startSize = {10.0f, 20.0f};
    p->main.startColor = a;
    p->main.randomBetweenColors = true;
    p->main.startColor2 = b;
    p->main.gravityModifier = 40.0f;
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->emission.rateOverTime = 0.0f;
    p->emission.bursts = {ParticleBurst{0.0f, count}};
    p->shape.shape = ParticleShape::Circle;
    p->shape.radius = 18.0f;
    p->colorOverLifetime.enabled = true;
    p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
    p->sortingOrder = order;
    return p;
}

GameObject* BalloonTemplate() {
    if (GameObject* existing = Resources::Load("MiniGameBalloon")) return existing;
    GameObject* t = Resources::CreateTemplate("MiniGameBalloon");
    t->set_tag("Balloon");
    auto* collider = t->AddComponent<CircleCollider2D>();
    collider->set_isTrigger(true);
    collider->set_radius(58 * kBalloonPictureScale);
    collider->set_offset({0, 29 * kBalloonPictureScale});
    GameObject* body = Make("Body", t->transform());
    body->transform()->set_localScale({kBalloonPictureScale, kBalloonPictureScale, 1});
    auto* balloon = t->AddComponent<MiniGameBalloon>();
    balloon->meshRenderer = SceneKit::AddSprite(body, MiniGameArt::Sprites(), MiniGameArt::BalloonName(0), kOrderBalloon);
    for (int c = 0; c < MiniGameScene::COLOR_NUM; ++c) {
        balloon->materials.push_back(MiniGameArt::BalloonName(c));
        balloon->burstColors.push_back(kBalloonColors[c]);
    }
    GameObject* pop = Make("Pop", t->transform(), {0, 29 * kBalloonPictureScale, -0.5f});
    balloon->explosionEffect = AddBurst(pop, Color::white(), kGold, 22, 160, 420, kOrderMarks - 1);
    balloon->explosionEffect->main.startSize = {18.0f, 34.0f};
    // It plays after the pop under the balloon anchor, whose scale its birth circle takes.
    balloon->explosionEffect->shape.radius = 18.0f / kBalloonUnit;
    return t;
}

// A hand pointing at `at` with a word above it.
GameObject* Guide(Transform* parent, const char* name, Vector3 at, const std::string& word) {
    GameObject* guide = Make(name, parent, at);
    AddSprite(Make("Hand", guide->transform(), {30, -70, 0}), MiniGameArt::Sprites(), "mini_hand", kOrderGuide, 0.9f);
    AddText(Make("Word", guide->transform(), {0, 60, -0.2f}), word, 46, Color::white(), 7, kOrderGuide + 1);
    return guide;
}

void BuildPlayScreen(MiniGameScene* game, Transform* root) {
    auto art = MiniGameArt::Sprites();
    // The sky with a few clouds.
    AddSprite(Make("Sky", root, {0, 0, 8}), art, "mini_sky", kOrderSky, 10.2f);
    const Vector3 clouds[] = {{-230, 470, 7}, {210, 300, 7}, {-170, 90, 7}, {250, -60, 7}};
    for (size_t i = 0; i < 4; ++i)
        AddSprite(Make("Cloud" + std::to_string(i), root, clouds[i]), art, "mini_cloud", kOrderCloud, i % 2 ? 0.8f : 1.0f);

    // Balloons.
    GameObject* anchor = Make("BaloonAnchor", root, {0, kBalloonAnchorY, 2});
    anchor->transform()->set_localScale({kBalloonUnit, kBalloonUnit, 1});
    game->baloonAnchor = anchor->transform();
    game->createBalloonLeftBottomAnchor = Make("CreateBalloonLeftBottom", anchor->transform(), kBalloonAreaMin)->transform();
    game->createBalloonRightTopAnchor = Make("CreateBalloonRightTop", anchor->transform(), kBalloonAreaMax)->transform();
    game->balloonPrefab = BalloonTemplate();

    // Taps on the sky fire.
    GameObject* sky = Make("ShotTouchArea", root, {0, 210, 0});
    AddBox(sky, {750, 920});
    game->shotTouchAreaObj = sky;

    // The desk and its pad.
    GameObject* desk = Make("Desk", root, {0, -505, 1});
    SceneKit::AddSliced(desk, art, "mini_desk", {740, 360}, 36, kOrderDesk);
    GameObject* pad = Make("DrawArea", root, kPadCentre);
    pad->set_tag(kPadTag);
    SceneKit::AddSliced(pad, art, "mini_pad", kPadSize, 26, kOrderDesk + 1);
    pad->AddComponent<BoxCollider>()->size = {kPadSize.x, kPadSize.y, 1};
    game->drawAreaObj = pad;
    AddText(Make("PadHint", root, {-188, -356, -0.5f}), "YOUR AMMO", 24, Color::Hex(0xB8C2D6), 0, kOrderDesk + 2);
    GameObject* drawAnchor = Make("DrawAnchor", root, kPadCentre + Vector3{0, 0, -1});
    game->drawAnchor = drawAnchor->transform();

    // The mini game's own stroke engine: its strokes hang on the pad and end at the pad's edge.
    DrawingManager* strokes = BuildDrawingManager(root, drawAnchor->transform());
    strokes->tagCanDraw = kPadTag;
    strokes->widthStart = kStrokeWidth;
    strokes->widthEnd = kStrokeWidth;
    strokes->lenghLimit = MiniGameScene::INK_LIMIT;
    game->drawingManager = strokes;

    // The cannon: the base stands on the desk's edge, the barrel turns about its foot.
    GameObject* base = Make("CannonBase", root, kCannonPivot + Vector3{0, -8, -0.2f});
    AddSprite(base, art, "mini_base", kOrderCannon + 1, 0.9f);
    game->cannonBase = base->transform();
    GameObject* barrel = Make("Cannon", root, kCannonPivot);
    AddSprite(Make("Barrel", barrel->transform(), {0, 70, 0}), art, "mini_barrel", kOrderCannon, 0.85f);
    game->cannon = barrel->transform();

    GameObject* shotAnchor = Make("ShotAnchor", root, kMuzzle);
    shotAnchor->transform()->set_localScale({kBalloonUnit, kBalloonUnit, 1});
    game->shotAnchor = shotAnchor->transform();

    GameObject* smoke = Make("CannonSmoke", root, kMuzzle + Vector3{0, 0, -0.5f});
    auto* puff = AddBurst(smoke, Color::white(), Color::Hex(0xDDE6F2), 14, 80, 260, kOrderCannon + 2);
    puff->main.gravityModifier = -10.0f;
    puff->main.startSize = {22.0f, 44.0f};
    puff->shape.shape = ParticleShape::Cone;
    puff->shape.angle = 30;
    puff->shape.radius = 10;
    game->cannonSmokeEffect = puff;

    GameObject* trail = Make("BulletTrail", root);
    auto* tr = trail->AddComponent<TrailRenderer>();
    tr->time = 0.25f;
    tr->minVertexDistance = 8;
    tr->set_startWidth(26);
    tr->set_endWidth(0);
    tr->colorGradient = Gradient(Color::white().WithAlpha(0.85f), Color::white().WithAlpha(0));
    tr->sortingOrder = kOrderTrail;
    trail->SetActive(false);
    game->bulletTrail = trail;

    GameObject* cross = Make("CrossHair", root, {0, 0, -3});
    AddSprite(cross, art, "mini_crosshair", kOrderMarks, 0.9f);
    game->crossHair = cross;

    GameObject* points = Make("GetPointText", root, {0, 0, -3});
    game->getPointText = AddText(points, "+0", 52, kGold, 7, kOrderMarks + 1);

    game->guideDraw = Guide(root, "GuideDraw", kPadCentre + Vector3{0, 10, -4}, "DRAW YOUR AMMO!");
    game->guideTouch = Guide(root, "GuideTouch", {0, 160, -4}, "TAP TO SHOOT!");

    // The time left, top left across from the coin counter.
    GameObject* timer = Make("Timer", root, {-222, 602, -3});
    SceneKit::AddSliced(timer, Ui(), "hud_pill", {230, 84}, 30, kOrderGuide);
    AddSprite(Make("Clock", timer->transform(), {-74, 0, -0.2f}), art, "mini_clock", kOrderGuide + 1, 0.9f);
    game->timeText = AddText(Make("Time", timer->transform(), {24, 2, -0.2f}), "35", 52, Color::white(), 5, kOrderGuide + 2);
    game->startHideObj.push_back(timer);
    game->hideRecordObj.push_back(timer);

    GameObject* banner = Make("StartSprite", root, {0, 150, -6});
    game->startSprite = AddSprite(banner, art, "mini_start", kOrderBanner);
}

void BuildInvitation(Transform* holder) {
    const int order = kOrderSidePopup;
    GameObject* go = Make("MiniGameManager", holder, {0, 0, kZSidePopup});
    auto* invite = go->AddComponent<MiniGameManager>();
    GameObject* root = Make("MiniGameInvitation", go->transform());
    Dim(root->transform(), order, 0.65f);
    GameObject* panel = RibbonPanel(root->transform(), {620, 780}, "BONUS GAME", order);
    Transform* p = panel->transform();
    AddText(Make("Subtitle", p, {0, 300, -1}), "Pop the balloons\nwith your drawing!", 34, kInk, 0, order + 2);
    GameObject* glow = Make("Afterglow", p, {0, 90, -0.5f});
    AddSprite(glow, Side(), "rays", order + 2, 0.78f);
    invite->afterglow = glow->transform();
    const Vector3 balloons[] = {{-120, 80, -1}, {0, 130, -1.1f}, {120, 70, -1.2f}, {50, 20, -1.3f}};
    const float sizes[] = {0.95f, 1.1f, 0.85f, 0.6f};
    const int colors[] = {0, 2, 1, 3};
    for (size_t i = 0; i < 4; ++i)
        AddSprite(Make("Balloon" + std::to_string(i), p, balloons[i]), MiniGameArt::Sprites(),
                  MiniGameArt::BalloonName(colors[i]), order + 3 + static_cast<int>(i), sizes[i]);
    AddText(Make("Prize", p, {0, -110, -1}), "Every point is a coin!", 40, kGold, 6, order + 3);

    GameObject* play = Make("PlayButton", p, {0, -230, -2});
    SceneKit::AddSliced(play, Ui(), "button_green", {380, 130}, 34, order + 4);
    AddText(Make("Label", play->transform(), {0, 6, -0.3f}), "PLAY", 64, Color::white(), 7, order + 5);
    Clickable(play, {380, 130}, Callback<>::Bind(invite, &MiniGameManager::ClickPlayButton));
    invite->playButton = play;

    // The video button leads to the same game: the panel keeps it, but shows only PLAY.
    GameObject* video = Make("RewardButton", p, {0, -230, -2});
    SceneKit::AddSliced(video, Ui(), "button_blue", {380, 130}, 34, order + 4);
    AddSprite(Make("Icon", video->transform(), {-120, 6, -0.3f}), HubArt::Sprites(), "icon_video", order + 5, 0.9f);
    AddText(Make("Label", video->transform(), {30, 6, -0.3f}), "PLAY", 64, Color::white(), 7, order + 5);
    Clickable(video, {380, 130}, Callback<>::Bind(invite, &MiniGameManager::ClickRewardButton));
    GameObject* fade = Make("Fade", video->transform(), {0, 0, -0.8f});
    SceneKit::AddSliced(fade, Side(), "grey_cover", {380, 130}, 30, order + 7);
    fade->SetActive(false);
    video->SetActive(false);
    invite->rewardButton = video;
    invite->rewardFade = fade;

    GameObject* noThanks = Make("NoThanksButton", p, {0, -330, -2});
    AddText(noThanks, "No thanks", 32, Color::Hex(0x8A6A3A), 0, order + 3);
    Clickable(noThanks, {260, 56}, Callback<>::Bind(invite, &MiniGameManager::ClickNoThanksButton));
    invite->noThanksButton = noThanks;
    invite->rootObj = root;
}

void BuildResult(Transform* holder) {
    const int order = kOrderSidePopup;
    GameObject* go = Make("MiniGameResultManager", holder, {0, 0, kZSidePopup});
    auto* result = go->AddComponent<MiniGameResultManager>();
    GameObject* root = Make("MiniGameResult", go->transform());
    Dim(root->transform(), order, 0.6f);
    GameObject* panel = RibbonPanel(root->transform(), {620, 930}, "RESULT", order);
    Transform* p = panel->transform();

    const float rowY = 340, rowStep = 72;
    for (int c = 0; c < MiniGameScene::COLOR_NUM; ++c) {
        const float y = rowY - rowStep * static_cast<float>(c);
        GameObject* row = Make("BalloonRow" + std::to_string(c), p, {0, y, -1});
        SceneKit::AddSliced(row, Side(), "option_row", {460, 62}, 26, order + 2);
        AddSprite(Make("Balloon", row->transform(), {-170, 6, -0.2f}), MiniGameArt::Sprites(), MiniGameArt::BalloonName(c),
                  order + 3, 0.34f);
        AddText(Make("Points", row->transform(), {-40, 2, -0.2f}),
                std::to_string(MiniGameScene::balloonPoint[static_cast<size_t>(c)]) + " pts", 28, Color::Hex(0x8A6A3A), 0,
                order + 3);
        result->hitBalloonNumText[static_cast<size_t>(c)] =
            AddText(Make("Count", row->transform(), {140, 2, -0.2f}), "x0", 42, kInk, 0, order + 3);
    }

    GameObject* coinLine = Make("CoinLine", p, {0, 40, -1});
    AddSprite(Make("Coin", coinLine->transform(), {-170, 0, -0.2f}), Ui(), "coin_icon", order + 3, 1.1f);
    result->getPoint = AddText(Make("GetPoint", coinLine->transform(), {40, 4, -0.2f}), "+0", 76, kGold, 8, order + 3);

    // The multiplier: the arrow swings over the dial until the video button is pressed.
    GameObject* dial = Make("Roulette", p, {0, -196, -1});
    AddSprite(Make("Dial", dial->transform(), {0, 86, 0}), MiniGameArt::Sprites(), "mini_dial", order + 3);
    GameObject* arrow = Make("Arrow", dial->transform(), {0, 0, -0.3f});
    arrow->transform()->set_localEulerAngles({0, 0, 90});
    AddSprite(Make("Needle", arrow->transform(), {65, 0, 0}), MiniGameArt::Sprites(), "mini_needle", order + 4);
    GameObject* tip = Make("Tip", arrow->transform(), {140, 0, 0});
    auto* roulette = dial->AddComponent<Roulette>();
    roulette->startTarget = arrow->transform();
    roulette->endTarget = tip->transform();
    roulette->arrow = arrow->transform();
    result->roulette = roulette;

    // The coin burst from the coin line to the coin counter at the top.
    GameObject* coins = Make("ResultCoin", coinLine->transform(), {0, 0, -3});
    auto* coinPanel = coins->AddComponent<ResultCoin>();
    coinPanel->coinAnchor = Make("CoinTarget", root->transform(), kCoinCounter)->transform();
    constexpr int kCoins = 16;
    for (int i = 0; i < kCoins; ++i) {
        const float a = static_cast<float>(i) * 2 * Mathf::PI / kCoins;
        const float radius = i % 2 ? 150.0f : 100.0f;
        coinPanel->coinListAnchor.push_back(
            Make("CoinAnchor" + std::to_string(i), coins->transform(), {std::cos(a) * radius * 1.4f, std::sin(a) * radius, 0})
                ->transform());
        GameObject* coin = Make("Coin" + std::to_string(i), coins->transform());
        AddSprite(coin, Ui(), "coin_icon", order + 15, 0.7f);
        coin->SetActive(false);
        coinPanel->coinList.push_back(coin);
    }
    result->resultCoin = coinPanel;

    GameObject* twice = Make("DoubleCoinsButton", p, {0, -302, -2});
    SceneKit::AddSliced(twice, Ui(), "button_blue", {420, 130}, 34, order + 4);
    AddSprite(Make("Icon", twice->transform(), {-140, 6, -0.3f}), HubArt::Sprites(), "icon_video", order + 5, 0.9f);
    AddSprite(Make("Coin", twice->transform(), {-60, 6, -0.3f}), Ui(), "coin_icon", order + 5, 0.7f);
    result->rewardText_0 =
        AddText(Make("Reward", twice->transform(), {60, 6, -0.3f}), "0", 60, Color::white(), 7, order + 5);
    Clickable(twice, {420, 130}, Callback<>::Bind(result, &MiniGameResultManager::ClickDoubleCoinsButton));
    GameObject* fade = Make("Fade", twice->transform(), {0, 0, -0.8f});
    SceneKit::AddSliced(fade, Side(), "grey_cover", {420, 130}, 30, order + 7);
    result->doubleCoinsButton = twice;
    result->doubleCoinsFade = fade;

    GameObject* next = Make("NextButton", p, {0, -302, -2});
    SceneKit::AddSliced(next, Ui(), "button_green", {380, 130}, 34, order + 4);
    AddText(Make("Label", next->transform(), {0, 6, -0.3f}), "NEXT", 64, Color::white(), 7, order + 5);
    Clickable(next, {380, 130}, Callback<>::Bind(result, &MiniGameResultManager::ClickNextButton));
    result->nextButton = next;

    GameObject* noThanks = Make("NoThanksButton", p, {0, -404, -2});
    AddText(noThanks, "No thanks", 32, Color::Hex(0x8A6A3A), 0, order + 3);
    Clickable(noThanks, {260, 56}, Callback<>::Bind(result, &MiniGameResultManager::ClickNextButton));
    result->noThanksButton = noThanks;

    GameObject* confetti = Make("Confetti", root->transform(), {0, 560, -8});
    auto* burst = AddBurst(confetti, kBalloonColors[0], kBalloonColors[3], 70, 300, 900, order + 20);
    burst->main.startLifetime = {1.2f, 2.0f};
    burst->main.startSize = {12.0f, 22.0f};
    burst->shape.shape = ParticleShape::Cone;
    burst->shape.angle = 180;
    burst->shape.radius = 200;
    result->confettiEffect = confetti;
    result->rootObj = root;
}

}  // namespace

void BuildMiniGame(MiniGameScene* game, Transform* holder) {
    GameObject* root = Make("MiniGameRoot", holder);
    BuildPlayScreen(game, root->transform());
    game->rootObj = root;
    BuildInvitation(holder);
    BuildResult(holder);
}

}  // namespace content
