#pragma once
// The screen that ends every fight. A win reports the level completed, pays the level's coins
// (more for a fight without a hit), offers the swinging-arrow multiplier for a rewarded video,
// asks for a store review after levels 3 and 20 and raises the level by one; its next button
// leads to the mini-game invitation, the new-attack screen, the gift-box screen or the hub. A loss
// reports the level failed and offers only a retry, back to the hub. The top-level state stays
// RESULT while the screen is up; only its buttons change it.
//
// Whatever the video does, the screen keeps a way on: a video that fails, is closed without its
// reward or cannot be shown once asked for brings the no-thanks button back at once.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

class ResultCoin;
class Roulette;
namespace engine {
class Sprite;
class TextMesh;
}  // namespace engine

class ResultManager : public SingletonCustom<ResultManager> {
    ENGINE_COMPONENT(ResultManager)
public:
    static constexpr float NO_THANKS_DELAY = 2.0f;
    static constexpr float ADD_COIN_ANIME_DELAY = 0.7f;
    static constexpr float VIDEO_DELAY = 1.0f;
    static constexpr int BONUS_STAGE_COINS = 2000;
    static constexpr float CLEAR_OFFSET_Y = -69.0f;
    static constexpr float LOSE_OFFSET_Y = -219.0f;
    static constexpr float CRACKER_VOLUME = 0.6f;
    static constexpr float CRACKER_DELAYS[3] = {0.0f, 0.15f, 0.3f};
    static constexpr float BADGE_DELAY = 0.5f;
    static constexpr float BADGE_TIME = 0.5f;
    static constexpr int REVIEW_LEVELS[2] = {3, 20};

    // What a won level pays and how it is shown.
    struct WinPay {
        int coins = 0;
        bool allCoins = false;  // the full burst, else half of it
        bool badge = false;     // the no-damage badge
        bool operator==(const WinPay&) const = default;
    };
    // Where the next button leads after a win.
    enum class NextScreen { MINI_GAME, NEW_ACTION, GIFT_BOX_OR_HUB };

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::Sprite> resultSprite;
    engine::Vector3 resultSpriteLocalPosDef;
    engine::Ref<engine::GameObject> formulaAnchor;
    std::vector<engine::Ref<engine::TextMesh>> formulaText;
    engine::Ref<engine::TextMesh> getPoint;
    engine::Ref<engine::TextMesh> rewardText_0;
    engine::Ref<engine::TextMesh> rewardText_1;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> retryButton;
    engine::Ref<engine::GameObject> doubleCoinsButton;
    engine::Ref<engine::GameObject> doubleCoinsFade;
    engine::Ref<engine::GameObject> noThanksButton;
    std::vector<engine::Ref<engine::GameObject>> stageIcons;
    std::vector<engine::Ref<engine::TextMesh>> stageNoTexts;
    std::vector<engine::Ref<engine::TextMesh>> stageNumText;
    std::vector<engine::Ref<engine::Sprite>> bonusBoxs;
    std::vector<engine::Ref<engine::Sprite>> stageThumbnails;
    engine::Ref<engine::GameObject> confettiEffect;
    engine::Ref<ResultCoin> resultCoin;
    engine::Ref<engine::Sprite> perfectSprite;
    engine::Ref<engine::GameObject> bossIcon;
    engine::Ref<engine::GameObject> multiIcon;
    engine::Ref<Roulette> roulette;

    // Run-time state.
    bool isWin = false;
    int getPointNum = 0;
    int thisStageLevel = 0;
    bool clickDoubleCoinsButtonFlg = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void Show(bool _win);
    void Hide();
    bool IsShown() const;
    void ClickNextButton();
    void ClickRetryButton();
    void ClickDoubleCoinsButton();
    void CompleteDoubleCoinsRewardedVideo(bool _success);
    void DebugClickGiftBoxButton();
    void CheckBonusStage();

    // The digit-th decimal digit of num from the right (1 is the last).
    static int GetPointDigit(int num, int digit);
    // The pay of a won level: L the level, P the number of weapon packs, D the hits the player
    // took, boss the battle's boss flag.
    static WinPay PayOfWin(int L, int P, int D, bool boss);
    // The first level of the five-level strip that holds L.
    static int StripFirst(int L) { return ((L - 1) / 5) * 5 + 1; }
    // The next screen after a win, H the level already raised.
    static NextScreen NextAfterWin(int H, bool testB);

private:
    void Pay(int coins);
    void SetHeadline(const char* name, float offsetY);
    void FillStrip(int L);
    void ShowBadge();
    void StartNoThanks();
    void StopNoThanks();
    void OfferWayOn();
    void LeaveToHub();
    engine::Routine ShowNoThanksButton();
    engine::Routine _AddCoinAnime();
    engine::Routine _ClickDoubleCoinsButton();
    engine::GameObject* StripObject() const;
    engine::GameObject* CoinLine() const;

    engine::RoutineHandle showNoThanksButtonMethod;
    bool noThanksRunning = false;
};
