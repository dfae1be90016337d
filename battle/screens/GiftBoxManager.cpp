/*
 * Decides after a win whether gifts are due and runs the screen where the player opens boxes for
 * coins or inks. CheckGiftBox keeps two win counters in the player preferences; Show and Init
 * reset the screen for a new round. ClickGiftBox grants each prize at once and, at the last
 * allowed box, offers either a video for more boxes or the way on. A completed video raises
 * selectNum, which lets the same click handler continue with the remaining boxes.
 */
#include "battle/screens/GiftBoxManager.h"

#include <algorithm>

#include "battle/screens/GiftBoxScript.h"
#include "battle/screens/GiftCoinAnimation.h"
#include "battle/screens/RewardScreen.h"
#include "drawing/InkListManager.h"
#include "drawing/InkObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace {
using RewardScreen::ButtonSound;
using RewardScreen::SetActive;
using RewardScreen::VideoReady;
// Both counters count wins, which no level range exceeds; a damaged store's extremes are read
// within that range, so the sums below cannot overflow.
int WinCounter(const char* key, int defaultValue) {
    return std::clamp(engine::PlayerPrefs::GetInt(key, defaultValue), 0, GameSaveData::MAX_STAGE);
}

// A copy of a prize template beside the opened box, shown.
template <class T>
T* PrizeAt(const engine::Ref<T>& prefab, engine::Transform* box) {
    if (!prefab || !box) return nullptr;
    engine::GameObject* go = engine::Instantiate(prefab->gameObject());
    // The copy goes under the box's parent, not the box itself: an opened box is switched off and
    // would hide its own prize.
    go->transform()->SetParent(box->parent(), false);
    const engine::Vector3 at = box->localPosition();
    go->transform()->set_localPosition({at.x, at.y, at.z - 1});
    go->SetActive(true);
    return go->template GetComponent<T>();
}

template <class T>
void DestroyAll(std::vector<engine::Ref<T>>& list) {
    for (auto& p : list)
        if (p) engine::Destroy(p->gameObject());
    list.clear();
}
}  // namespace

void GiftBoxManager::Awake() { Hide(); }

// Each call moves the counters, so it must be made once per win, after the high level has gone up.
bool GiftBoxManager::CheckGiftBox() {
    const int count = WinCounter(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    const int num = WinCounter(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM);
    const int won = GameSaveData::GetHighLevel() - 1;
    // A gift that falls due on a multiple of five is put off, not lost, since the count keeps
    // rising. With num = 3 and count = 3, win 15 stores 4 and returns false; win 16 then finds 4
    // >= 3 and gives the gift.
    if (count < num || won % 10 == 0 || won % 5 == 0) {
        engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CLEAR_COUNT, count + 1);
        return false;
    }
    // Range leaves out its upper end for integers, hence the + 1 to make CREAR_NUM_MAX possible.
    engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CREAR_NUM, engine::Random::Range(CREAR_NUM_MIN, CREAR_NUM_MAX + 1));
    engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CLEAR_COUNT, 0);
    return true;
}

int GiftBoxManager::GetNextStageNo() {
    // With high level 12, num = 3 and count = 1 the result is 12 + 3 - 1 = 14: wins 12 and 13
    // raise the count to 3, and win 14 brings the gift. A result of 20 becomes 21, as CheckGiftBox
    // gives nothing for win 20.
    const int n = GameSaveData::GetHighLevel() + WinCounter(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM) -
                  WinCounter(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    return n % 10 == 0 ? n + 1 : n;
}

int GiftBoxManager::AddRandomPoint() {
    const int r = engine::Random::Range(0, 100);
    // The limits are cumulative: 200 has a chance of 35 percent, 300 of 30, 500 of 20, 1000 of 10
    // and 2000 of 5, an average of 460 points. A draw of 64 still gives 300, and 65 gives 500.
    const int point = r < 35 ? 200 : r < 65 ? 300 : r < 85 ? 500 : r < 95 ? 1000 : 2000;
    GameSaveData::AddHavePoint(point, true);
    return point;
}

int GiftBoxManager::BurstCoins(int point) {
    switch (point) {
        case 300: return 5;
        case 500: return 8;
        case 1000: return 12;
        case 2000: return 16;
        // Serves the 200 point prize and any amount not listed.
        default: return 3;
    }
}

std::string GiftBoxManager::InfoText(int num) { return "Please choose " + std::to_string(num) + " gifts!"; }

void GiftBoxManager::Update() {
    if (!IsShown()) return;
    SetActive(rewardFade, !VideoReady());
}

void GiftBoxManager::Show() {
    SetActive(rootObj, true);
    RewardScreen::CoverBattle();
    // Must precede Init, which takes the text and the array sizes from it; a past video may have
    // left the higher number.
    selectNum = SELECT_NUM;
    // An anchor set in the scene wins; otherwise the coins fly to the point display, if there is
    // one.
    if (!coinMoveAnchor)
        if (CommonUIManager* hud = CommonUIManager::Find(); hud && hud->pointText) coinMoveAnchor = hud->pointText->transform();
    Init();
}

void GiftBoxManager::Init() {
    SetActive(nextButton, false);
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    StopNoThanksButton();
    if (infoText) infoText->set_text(InfoText(selectNum));
    openBoxCount = 0;
    openBoxNoList.clear();
    // Has to come before the assign calls, which would drop the references to prizes that still
    // exist.
    ClearPrizes();
    const size_t slots = static_cast<size_t>(selectNum) * 2;
    coins.assign(slots, nullptr);
    giftCoinAnims.assign(slots, nullptr);
    inks.assign(slots, nullptr);
    for (auto& b : giftBox)
        if (b) {
            // Boxes opened last time were switched off, and a shake may have left others tilted.
            b->transform()->set_rotation(engine::Quaternion::identity());
            b->gameObject()->SetActive(true);
        }
}

void GiftBoxManager::Hide() {
    StopNoThanksButton();
    SetActive(rootObj, false);
    ClearPrizes();
}

void GiftBoxManager::ClearPrizes() {
    DestroyAll(coins);
    DestroyAll(giftCoinAnims);
    DestroyAll(inks);
}

bool GiftBoxManager::IsOpen(int no) const {
    return std::find(openBoxNoList.begin(), openBoxNoList.end(), no) != openBoxNoList.end();
}

void GiftBoxManager::ClickGiftBox(int _no) {
    if (!IsShown() || _no < 0 || _no >= static_cast<int>(giftBox.size()) || !giftBox[static_cast<size_t>(_no)]) return;
    // A box enters the list as soon as it is clicked, so a second tap on it, or one beyond the
    // limit, is refused before any prize is drawn.
    if (static_cast<int>(openBoxNoList.size()) >= selectNum || IsOpen(_no)) return;
    GiftBoxScript* box = giftBox[static_cast<size_t>(_no)].get();
    openBoxNoList.push_back(_no);
    box->gameObject()->SetActive(false);
    // Prizes are stored by order of opening, not by box number: if box 5 is opened first, its
    // prize goes to slot 0.
    const size_t k = openBoxNoList.size() - 1;
    if (k >= coins.size()) {  // the arrays grow with selectNum; keep them long enough
        coins.resize(k + 1);
        giftCoinAnims.resize(k + 1);
        inks.resize(k + 1);
    }

    InkListManager* inkList = InkListManager::Find();
    // A negative number means there is no ink to give, and the prize is then coins whatever the
    // draw below says.
    int inkNo = inkList ? inkList->GetRandomLockInkNo() : -1;
    bool isCoin = engine::Random::Range(0, 100) >= INK_CHANCE;
    // On the first gift round the last of the SELECT_NUM boxes is made an ink. With no ink to give
    // it still pays coins, and the flag is cleared all the same.
    if (GameSaveData::IsFirstGift() && openBoxNoList.size() == SELECT_NUM) {
        // Saved with the prize below, in the same write.
        GameSaveData::SetFirstGift(false);
        isCoin = false;
    }
    engine::Transform* at = box->transform();
    if (inkNo < 0 || isCoin) {
        // The old total has to be stored before AddRandomPoint raises it.
        GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), false);
        const int point = AddRandomPoint();
        if (CommonUIManager* hud = CommonUIManager::Find()) hud->PlayAddPointAnim();
        if (GiftCoin* label = PrizeAt(coin, at)) {
            label->SetPoint(point);
            coins[k] = label;
        }
        if (GiftCoinAnimation* burst = PrizeAt(giftCoinAnimPrefab, at)) {
            burst->Play(BurstCoins(point), coinMoveAnchor.get());
            giftCoinAnims[k] = burst;
        }
    } else {
        // Granted before the preview is built, so a missing preview template does not cost the
        // player the ink.
        GameSaveData::SetUnlockInk(inkNo, true);
        if (GiftInk* preview = PrizeAt(ink, at)) {
            if (preview->ink) preview->ink->SetColorIndex(inkNo);
            inks[k] = preview;
        }
    }

    if (static_cast<int>(openBoxNoList.size()) >= selectNum) {
        for (auto& b : giftBox)
            if (b) b->StopShake();
        // At the higher limit the video has already been used, so it is not offered again.
        if (selectNum >= SELECT_NUM_AFTER_VIDEO)
            SetActive(nextButton, true);
        else
            ShowRewardButton();
    }
    ButtonSound();
}

void GiftBoxManager::ShowRewardButton() {
    SetActive(rewardButton, true);
    StopNoThanksButton();
    showNoThanksButtonMethod = StartRoutine(ShowNoThanksButton());
}

engine::Routine GiftBoxManager::ShowNoThanksButton() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    SetActive(noThanksButton, true);
    showNoThanksButtonMethod = {};
}

void GiftBoxManager::StopNoThanksButton() {
    if (showNoThanksButtonMethod) StopRoutine(showNoThanksButtonMethod);
    showNoThanksButtonMethod = {};
}

void GiftBoxManager::ClicRewardButton() {
    if (!IsShown() || !VideoReady()) return;
    ButtonSound();
    // Keeps the decline button from coming up during the video.
    StopNoThanksButton();
    if (AdManager* ads = AdManager::Find())
        ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::MORE_CHESTS,
                               AdManager::CallBackCompleteRewardedVideo::Bind(this, &GiftBoxManager::CompleteRewardedVideo));
}

void GiftBoxManager::CompleteRewardedVideo(bool _success) {
    if (!IsShown()) return;
    if (!_success) {
        // No extra boxes; the video button stays for another try and the way on is offered now.
        SetActive(noThanksButton, true);
        return;
    }
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    // The list of opened boxes is kept, so the new limit is a total: going from 3 to 6 would allow
    // three more.
    selectNum = SELECT_NUM_AFTER_VIDEO;
    if (infoText) infoText->set_text(InfoText(selectNum));
    // Opened boxes are inactive, so just those still to be chosen shake.
    for (auto& b : giftBox)
        if (b && b->gameObject()->activeSelf()) b->PlayShake();
}

void GiftBoxManager::ClickNextButton() {
    if (!IsShown()) return;
    ButtonSound();
    // Removes the prizes and stops the timer before the drawing state begins.
    Hide();
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
}
