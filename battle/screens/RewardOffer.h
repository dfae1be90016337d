#pragma once
// The shape shared by the two offers between a won fight and its result (keep the weapon, take
// the new weapons): one unlock for a rewarded video, a no-thanks button 2 s after the offer, a
// next button once the reward is in, and a way on whatever the video does: a video that fails or
// is closed without its reward brings the no-thanks button back at once, while the reward button
// stays for another try. Each offer shows the weapons it unlocks.
#include <functional>
#include <vector>

#include "battle/screens/RewardScreen.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

template <class T>
class RewardOffer : public SingletonCustom<T> {
public:
    static constexpr float NO_THANKS_DELAY = 2.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> fade;
    // Set in the scene: where the offered weapons are shown, and how their picture is made there
    // from their numbers. A fresh picture is made at each Show.
    engine::Ref<engine::Transform> pictureAnchor;
    std::function<engine::GameObject*(engine::Transform* anchor, const std::vector<int>& weapons)> pictureSource;
    engine::Ref<engine::GameObject> picture;

    void Awake() override { SetActive(rootObj, false); }
    void OnDisable() override { StopNoThanks(); }
    void Update() override {
        if (IsShown()) SetActive(rewardFade, !VideoReady());
    }

    bool IsShown() const { return rootObj && rootObj->activeInHierarchy(); }

    void Show() {
        SetActive(rootObj, true);
        RewardScreen::CoverBattle();
        ShowPicture();
        Init();
        StartNoThanks();
        // A scene without the screen leads on at once, as a decline would.
        if (!rootObj) ClickNextButton();
    }
    void Hide() { SetActive(rootObj, false); }
    void Init() {
        SetActive(nextButton, false);
        SetActive(rewardButton, true);
        SetActive(noThanksButton, false);
        SetActive(fade, true);
        ShowTexts(false);
    }

    void ClicRewardButton() {
        AdManager* ads = AdManager::Find();
        if (!ads || !ads->IsRewardedVideoAvailable()) return;
        PlaySe();
        StopNoThanks();
        SetActive(noThanksButton, false);
        ads->ShowRewardedVideo(Placement(), AdManager::CallBackCompleteRewardedVideo::Bind(
                                                static_cast<RewardOffer*>(this), &RewardOffer::CompleteRewardedVideo));
    }

    void CompleteRewardedVideo(bool _success) {
        if (!_success) {
            // Nothing is unlocked; the player may try again or decline.
            if (IsShown()) SetActive(noThanksButton, true);
            return;
        }
        SetActive(rewardButton, false);
        SetActive(noThanksButton, false);
        SetActive(nextButton, true);
        ShowTexts(true);
        Unlock();
        StopNoThanks();
        SetActive(noThanksButton, false);
        Acquire();
    }

    void ClickNextButton() {
        PlaySe();
        Hide();
        LeadOn();
    }

    // The weapons this offer unlocks, as its picture shows them.
    virtual std::vector<int> OfferedWeapons() const = 0;

protected:
    // The offer's texts before (false) and after (true) the reward.
    virtual void ShowTexts(bool rewarded) = 0;
    virtual AdManager::RewardedVideoPlacementType Placement() const = 0;
    // Saves the unlock.
    virtual void Unlock() = 0;
    // Fills the list of weapons the hub's next hint shows.
    virtual void Acquire() = 0;
    // Where the next button goes once the offer is hidden.
    virtual void LeadOn() = 0;

    static void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
        if (go) go->SetActive(active);
    }

private:
    void ShowPicture() {
        if (picture) engine::Destroy(picture.get());
        picture = nullptr;
        if (pictureSource && pictureAnchor) picture = pictureSource(pictureAnchor.get(), OfferedWeapons());
    }
    static bool VideoReady() {
        AdManager* ads = AdManager::Find();
        return ads && ads->IsRewardedVideoAvailable();
    }
    static void PlaySe() {
        if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    }
    void StartNoThanks() {
        StopNoThanks();
        showNoThanksButtonMethod = this->StartRoutine(ShowNoThanksButton());
        noThanksRunning = true;
    }
    void StopNoThanks() {
        if (noThanksRunning) this->StopRoutine(showNoThanksButtonMethod);
        noThanksRunning = false;
    }
    engine::Routine ShowNoThanksButton() {
        co_await engine::WaitForSeconds(NO_THANKS_DELAY);
        noThanksRunning = false;
        SetActive(noThanksButton, true);
    }

    engine::RoutineHandle showNoThanksButtonMethod;
    bool noThanksRunning = false;
};
