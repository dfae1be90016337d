/*
 * Runs the attack showcase as a small loop. Show looks up the row for the given level, makes a
 * fresh figure and performs the attack once; Update then calls the row's method by name each time
 * the countdown ends. The stored method name is also the loop's switch: while it is empty, nothing
 * is repeated. The OK button and a rewarded video both close the screen through Hide before they
 * set the game to the DRAW state.
 */
#include "battle/screens/NewActionManager.h"

#include "battle/screens/PreviewCharacterScript.h"
#include "battle/screens/RewardScreen.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameDataParams.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace {
using RewardScreen::ButtonSound;
using RewardScreen::SetActive;
using RewardScreen::VideoReady;
void SetActivePoint(bool v) {
    if (CommonUIManager* hud = CommonUIManager::Find()) hud->SetActivePoint(v);
}
}  // namespace

// Matches the level against the three borders exactly, so a level between two borders gives null.
// The rows stand in the order of the borders, and the strings in the second column must match the
// names registered in ENGINE_METHODS, since they are called by name.
const NewActionManager::Showcase* NewActionManager::ShowcaseFor(int _stageNo) {
    static constexpr Showcase kShowcases[3] = {
        {"Jump & Attack", "LoopJumpAttack", 1.8f, -110.0f},
        {"Spin & Attack", "LoopSpinAttack", 2.0f, -170.0f},
        {"Special Attack", "LoopSpecialAttack", 3.0f, -110.0f},
    };
    // The search runs from the last border down, so if two borders were equal the later attack
    // would win.
    for (int i = 2; i >= 0; --i)
        if (_stageNo == GameDataParams::actionOpneBorder[i]) return &kShowcases[i];
    return nullptr;
}

void NewActionManager::Awake() {
    if (rootObj) rootObj->SetActive(false);
}

void NewActionManager::Show(int _stageNo) {
    SetActive(rootObj, true);
    RewardScreen::CoverBattle();
    // The figure of an earlier Show goes first, or two would stand on the screen.
    if (chara) engine::Destroy(chara->gameObject());
    chara = nullptr;
    if (charaPrefab) {
        engine::GameObject* copy = engine::Instantiate(charaPrefab->gameObject(), charaPrefab->transform()->parent());
        copy->SetActive(true);
        chara = copy->GetComponent<PreviewCharacterScript>();
    } else if (figureSource) {
        // The source's figure hangs under the anchor if one is set, else under the root, else
        // under this object.
        chara = figureSource(figureAnchor ? figureAnchor.get() : rootObj ? rootObj->transform() : transform());
    }
    if (chara) chara->Init();
    SetActive(okButton, true);
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    SetActivePoint(false);

    // Cleared before the lookup, so that a level without an attack does not repeat the one from
    // the last Show.
    loopActionMethodName.clear();
    if (const Showcase* s = ShowcaseFor(_stageNo)) {
        defaultTime = s->interval;
        loopActionMethodName = s->method;
        for (auto& t : attackNameTexts)
            if (t) t->set_text(s->name);
    } else {
        engine::Log::Warning("NewActionManager: level " + std::to_string(_stageNo) + " opens no attack.");
    }
    // The first performance starts at once; the countdown below only times the repeats.
    if (!loopActionMethodName.empty()) CallMethod(loopActionMethodName);
    timeCount = defaultTime;
}

void NewActionManager::Update() {
    if (!IsShown()) return;
    const float dt = engine::Time::deltaTime();
    if (afterglow) {
        const engine::Vector3 e = afterglow->localEulerAngles();
        afterglow->set_localEulerAngles({e.x, e.y, e.z + AFTERGLOW_SPEED * dt});
    }
    // The countdown restarts from the full interval and drops any overshoot, so the spin comes
    // every 2.0 s plus at most about a frame.
    timeCount -= dt;
    if (timeCount <= 0 && !loopActionMethodName.empty()) {
        CallMethod(loopActionMethodName);
        timeCount = defaultTime;
    }
    if (chara) {
        engine::Transform* t = chara->transform();
        const engine::Vector3 p = t->localPosition();
        // Only the depth is pinned; x and y stay as the attack left them, so a hop still shows.
        t->set_localPosition({p.x, p.y, figureZ});
        if (shadowSprite) {
            const engine::Vector3 s = shadowSprite->localPosition();
            // The shadow follows the figure sideways but keeps its own height, so it stays down
            // during a hop: with the figure at x = -110 it lies at -105.
            shadowSprite->set_localPosition({p.x + SHADOW_OFFSET_X, s.y, s.z});
        }
    }
    // Checked every frame, because a video can become ready while the screen is open.
    SetActive(rewardFade, !VideoReady());
}

void NewActionManager::Hide() {
    // The cancel needs the name, so it comes before the clear.
    if (!loopActionMethodName.empty()) CancelInvoke(loopActionMethodName);
    loopActionMethodName.clear();
    StopNoThanksButton();
    SetActive(rootObj, false);
    SetActivePoint(true);
}

void NewActionManager::ClickPlayButton() {
    // Hide switches the root off, so a second click ends here and the state is set once.
    if (!IsShown()) return;
    Hide();
    ButtonSound();
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
}

void NewActionManager::PlaceFigure(float x) {
    if (!chara) return;
    engine::Transform* t = chara->transform();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({x, p.y, p.z});
}

// The lookup in this and the next two methods cannot give null, because the number passed is
// itself a border. The figure is placed anew on each repeat, at the x that suits the attack.
void NewActionManager::LoopJumpAttack() {
    PlaceFigure(ShowcaseFor(GameDataParams::actionOpneBorder[0])->figureX);
    if (chara) chara->AttackJump();
}

void NewActionManager::LoopSpinAttack() {
    PlaceFigure(ShowcaseFor(GameDataParams::actionOpneBorder[1])->figureX);
    if (chara) chara->AttackSpin();
}

void NewActionManager::LoopSpecialAttack() {
    PlaceFigure(ShowcaseFor(GameDataParams::actionOpneBorder[2])->figureX);
    if (chara) chara->SpecialAttack();
}

void NewActionManager::ClickRewardButton() {
    if (!IsShown() || !VideoReady()) return;
    ButtonSound();
    StopNoThanksButton();
    SetActive(noThanksButton, false);
    if (AdManager* ads = AdManager::Find())
        ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::NEW_ATTACK_BUTTON,
                               AdManager::CallBackCompleteRewardedVideo::Bind(this, &NewActionManager::CompleteRewardedVideo));
}

void NewActionManager::CompleteRewardedVideo(bool _success) {
    // The video's answer can come after the screen was closed; it then changes nothing.
    if (!IsShown()) return;
    if (!_success) {
        SetActive(noThanksButton, true);  // the way on, whatever the video did
        return;
    }
    StopNoThanksButton();
    SetActive(noThanksButton, false);
    Hide();
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
    GameSaveData::SetOpenAttackButtonNo(GameSaveData::GetOpenAttackButtonNo() + 1, true);
}

engine::Routine NewActionManager::ShowNoThanksButton() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    SetActive(noThanksButton, true);
    showNoThanksButtonMethod = {};
}

void NewActionManager::StopNoThanksButton() {
    if (showNoThanksButtonMethod) StopRoutine(showNoThanksButtonMethod);
    showNoThanksButtonMethod = {};
}
