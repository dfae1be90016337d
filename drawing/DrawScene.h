#pragma once
// The hub, the screen of the top-level state DRAW: a canvas on which the player draws with the
// stroke engine, the ink gauge and palette, the three upgrades, the stage strip and the fight
// button, the entries to the shops and the daily bonus, the clear and hint buttons, a one-time
// guide and the new-skins badge. The drawing lives under the drawing anchor; the battle turns a
// copy of it into the player's sword.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "drawing/UpgradeRules.h"
#include "engine/Object.h"
#include "framework/GameSaveData.h"
#include "framework/SingletonCustom.h"

namespace engine {
class BaseSprite;
class Material;
class ParticleSystem;
class SlicedSprite;
class Sprite;
class TextMesh;
class TouchScreenKeyboard;
class Transform;
}  // namespace engine
class DailyBonus;
class DrawingManager;
class ExclamationMarkScript;
class SwordHilt;
class SwordScript;
class TutorialWeaponChange;

class DrawScene : public SingletonCustom<DrawScene> {
    ENGINE_COMPONENT(DrawScene)
    // A sword hilt touched by a stroke calls this by name.
    ENGINE_METHODS(DrawScene, ::engine::Component, {Methods::ConnectHilt, &DrawScene::ConnectHilt})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        static constexpr const char* ConnectHilt = "ConnectHilt";
    };
public:
    using UpgradeType = GameSaveData::UpgradeType;
    static constexpr int UPGRADE_NUM = 3;

    static constexpr float BASE_INK_LENGTH_LIMIT = UpgradeRules::BASE_INK_LENGTH_LIMIT;
    static constexpr float INK_UPGRADE_OFFSET = UpgradeRules::INK_UPGRADE_OFFSET;
    static constexpr float INK_GAUGE_MIN_SIZE = UpgradeRules::INK_GAUGE_MIN_SIZE;
    static constexpr float INK_GAUGE_MAX_SIZE = UpgradeRules::INK_GAUGE_MAX_SIZE;
    static constexpr int INK_GAUGE_MAX_SIZE_LEVEL = UpgradeRules::INK_GAUGE_MAX_SIZE_LEVEL;
    static constexpr float INK_FRAME_MARGIN = 10.0f;

    static constexpr const char* PREF_SHOW_GUIDE = "PREF_SHOW_GUIDE";
    static constexpr const char* PREF_CHECK_BUYABLE_SKINS_LEVEL = "PREF_CHECK_BUYABLE_SKINS_LEVEL";
    static constexpr const char* PREF_BUYABLE_SKINS_NUM = "PREF_BUYABLE_SKINS_NUM";
    static constexpr const char* PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO = "PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO";
    static constexpr const char* SWORD_HILT_TAG = "SwordHilt";
    static constexpr const char* DRAWING_TAG = "Drawing";
    static constexpr const char* SEARCHING_TEXT = "Searching";
    static constexpr float SEARCHING_STEP_TIME = 0.5f;

    // Backdrop scale: 0.445 at the standard screen height, growing with a taller camera.
    static constexpr float BACKDROP_BASE_SCALE = 0.445f;
    static constexpr float BACKDROP_SCALE_PER_UNIT = 0.0003373494f;

    static constexpr float GUIDE_PULSE_SCALE = 1.1f;
    static constexpr float GUIDE_PULSE_TIME = 0.5f;
    static constexpr float PALETTE_MOVE_TIME = 0.2f;

    // Stage strip markers.
    static constexpr const char* TREASURE_BOX_SPRITE = "bonus_treasurebox";
    static constexpr const char* GIFT_BOX_SPRITE = "giftbox";
    static constexpr float TREASURE_BOX_Y = 33.9f;
    static constexpr float GIFT_BOX_Y = 37.2f;
    static constexpr float GIFT_BOX_SCALE = 0.35f;

    // Developer menu.
    static constexpr const char* LEVEL_ENTRY_TEXT = "Enter the level of the stage.";
    static constexpr int DEBUG_CHAR_SIZE = 8;
    static constexpr int DEBUG_ADD_POINT = 10000;
    static constexpr const char* KEYBOARD_READ_MARK = "-1";

    // ---- Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<DrawingManager> drawingManager;
    engine::Ref<engine::Transform> drawAnchor;
    // The cover over the used part of the ink gauge; its parent grows from the gauge's right end.
    engine::Ref<engine::SlicedSprite> inkMask;
    engine::Ref<engine::SlicedSprite> inkGauge;
    engine::Ref<engine::SlicedSprite> inkFrame;
    std::array<engine::Ref<engine::GameObject>, UPGRADE_NUM> upgradeButtons;
    engine::Ref<engine::BaseSprite> fightButton;
    engine::Ref<engine::GameObject> shopButton;
    std::array<engine::Ref<engine::TextMesh>, UPGRADE_NUM> upgradePointText;
    std::array<engine::Ref<engine::TextMesh>, UPGRADE_NUM> upgradePointLevel;
    std::array<engine::Ref<engine::ParticleSystem>, UPGRADE_NUM> upgradeEffect;
    engine::Ref<engine::ParticleSystem> inkBarUpgradeEffect;
    std::array<engine::Ref<engine::GameObject>, UPGRADE_NUM> upgradeCoinObjects;
    std::array<engine::Ref<engine::GameObject>, UPGRADE_NUM> upgradeRewardVideoObjects;
    std::array<engine::Ref<engine::GameObject>, UPGRADE_NUM> upgradeButtonFade;
    std::vector<engine::Ref<engine::BaseSprite>> inkColorButton;
    engine::Ref<engine::BaseSprite> inkColorButtonPenSprite;
    engine::Ref<engine::TextMesh> guideText;
    engine::Ref<engine::Sprite> backGroundSprite;
    std::vector<std::shared_ptr<engine::Material>> blueSkyboxMaterials;
    std::vector<std::shared_ptr<engine::Material>> otherSkyboxMaterials;
    // Backdrop sprite names of stages 0 to 3 (every other stage uses set 0), by sky number 0 to 5.
    std::vector<std::string> drawBackSprites0;
    std::vector<std::string> drawBackSprites1;
    std::vector<std::string> drawBackSprites2;
    std::vector<std::string> drawBackSprites3;
    std::vector<engine::Ref<engine::SlicedSprite>> stageIcons;
    std::vector<engine::Ref<engine::TextMesh>> stageNoTexts;
    std::vector<engine::Ref<engine::Sprite>> bonusBoxs;
    std::vector<engine::Ref<engine::Sprite>> stageThumbnails;
    std::array<engine::Ref<ExclamationMarkScript>, UPGRADE_NUM> upgradeExclamationMark;
    engine::Ref<engine::TextMesh> searchingText;
    engine::Ref<engine::TextMesh> skinOpenText;
    engine::Ref<TutorialWeaponChange> tutorialWeaponChange;
    std::vector<engine::Ref<engine::GameObject>> hideRecordObj;
    bool isRecordMovieBonusStage = false;
    engine::Ref<DailyBonus> dailyBonus;
    engine::Ref<engine::GameObject> dailyBonusExclamationMark;
    // Nothing in the game fills it; Show empties it when it is set.
    engine::Ref<SwordHilt> hilt;

    // ---- State.
    float inkLengthLimit = 0;
    bool isShowInkColorPalette = false;
    std::vector<float> inkColorButtonDefPosY;
    bool isChangeHintWeapon = false;
    UpgradeType rewardVideoUpgradeType = UpgradeType::INK;
    std::vector<int> nextUpgradePoint;
    bool connectHiltFlg = false;
    bool firstDraw = true;
    bool isBlueSkybox = true;
    int blueSkyNo = -1;
    int otherSkyNo = -1;
    bool isShowFinger = false;
    std::shared_ptr<engine::TouchScreenKeyboard> levelKeyboard;
    std::shared_ptr<engine::TouchScreenKeyboard> stageNoKeyboard;

    // ---- Lifecycle.
    void Awake() override;
    void Update() override;
    void Show();
    void Hide();

    // ---- The screen.
    void InitDraw();
    void SetActiveFightButton(bool value, bool gray);
    void SetInkLengthLimit(float value);
    void ShowGuide();
    void HideGuide();
    void PlayInkColorButtonAnim(bool value, float time);
    void PlaySearchingAnim();
    void ToBattle() {}
    void InitCheckRay() {}

    void ClickDeleteButton();
    void ClickHintButton();
    void ClickChangeInkColorButton();
    void ClickInkColorButton(int value);
    void ClickSkinSelectButton();
    void ClickSwordSelectButton();
    void ClickDailyBonusButton();

    // ---- Stage choice and the fight button.
    void ClickFightButton();
    void SelectStageNo(bool isDebug);
    void SetStageInfo();

    // ---- Upgrades.
    void SetUpgradePoint(int type);
    void ClickUpgradeBtn(int type);
    void CompleteUpgradeRewardVideo(bool success);

    // ---- Sword hand-over.
    SwordScript* InstantiateSword();
    void ConnectHilt();

    // ---- Developer menu.
    void DebugLevel();
    void CallbackDebugSelectLevel();
    void DebugStageNo();
    void CallbackDebugSelectStageNo();
    void DebugBonusStage();
    void DebugPlayMiniGame();
    void DebugAddPoint();
    void DebugChangeFinger();

    // The stage list that the developer's stage entry shows, one line per stage.
    static const std::vector<std::string>& DebugStageLines();
    // Whether a rewarded video may pay for the next upgrade of a type (stored flag 1).
    static bool CanShowUpgradeRewardVideo(int type);
    static void SetCanShowUpgradeRewardVideo(int type, bool value);

private:
    bool IsShown() const;
    // A tap while a rewarded video covers the hub or the fade runs reaches no handler.
    static bool IgnoresInput();
    void UpdateInkGauge();
    void UpdateUpgrades();
    void UpdateDeveloperInput();
    void ApplyInkColor();
    void RefreshSkinBadge();
    void ChooseSky();
    void ShowBackdrop();
    void Upgraded(int type);
    void SetPalette(bool shown);
    // The stored count of an upgrade; a negative (damaged) count reads as 0.
    static int UpgradeCount(int type);
    static bool ValidUpgrade(int type);
    void PlayButtonSe() const;
    void StepSearching();
};
