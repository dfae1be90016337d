#pragma once
// The battle scene controller: builds one fight at a time on Show (stage, gimmicks, the player's
// fighter holding the drawn sword, the enemies, the camera's intro), starts it 3.5 s later (5.5 s
// on the first long platform) with the banner and the level's action buttons, drives the camera
// every frame, turns the action buttons into the player's actions, and ends the fight when a
// side has fallen past the ring-out line. Fighters, the stage and the camera rig live under one
// world frame (battle/scene/BattleFrame.h); their positions here are local to it.
#include <functional>
#include <string>
#include <vector>

#include "battle/fighter/CharacterScript.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/StageData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class Camera;
class Sprite;
class TextMesh;
class Transform;
}  // namespace engine
class CharacterScript;
class DrawingManager;
class SpecialRoulette;
class StageData;
class SwordScript;
class BonusStageTreasureBox;

class MainScene : public SingletonCustom<MainScene> {
    ENGINE_COMPONENT(MainScene)
public:
    static constexpr const char* SWORD_NAME = "Sword";
    static constexpr float RESULT_DELAY = 3.0f;
    static constexpr float RING_OUT_Y = -2.0f;
    static constexpr float REWARD_BOX_LIFT_Y = 7.0f;
    // Gimmicks stand on the stage at this scale and height, one in the middle or two near the edges.
    static constexpr float GIMMICK_SCALE = 0.6f, GIMMICK_Y = 0.2f, GIMMICK_CENTRE_SPREAD = 0.1f, GIMMICK_SIDE_X = 1.5f;
    enum class RVBonusType : int { NONE = 0, NEW_WEAPONS = 1, BONUS_WEAPON = 2 };
    struct ActionBtnSet {
        std::vector<engine::Ref<engine::GameObject>> btnSet;
    };

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<DrawingManager> drawingManager;
    engine::Ref<engine::Transform> charaCreateAnchor;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Sprite> fightSprite;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::TextMesh> enemyNameText;
    engine::Ref<engine::Sprite> nationalFlagSprite;
    engine::Ref<engine::Transform> stageAnchor;
    engine::Ref<engine::Transform> drawAnchor;
    engine::Ref<engine::Sprite> inkColorButtonPenSprite;
    std::vector<engine::Ref<engine::GameObject>> startHideObj;
    engine::Ref<engine::GameObject> moveGuideFingerObj;
    std::vector<ActionBtnSet> actionBtnSet;
    int actionBtnSetTypeNo = 1;
    int actionBtnSetNo = 0;
    engine::Ref<engine::GameObject> guardButton;
    engine::Ref<engine::GameObject> specialAttackButton;
    std::vector<engine::Ref<engine::GameObject>> hideRecordObj;
    engine::Ref<engine::TextMesh> trackingMyNameText;
    engine::Ref<engine::TextMesh> trackingEnemyNameText;
    engine::Ref<engine::Sprite> trackingNationalFlagSprite;
    engine::Ref<engine::TextMesh> resultText;
    engine::Ref<engine::Sprite> backdropSprite;  // the stage's scenery under the chosen sky
    std::vector<std::vector<std::string>> backdropNames;  // per backdrop set, per sky  // the fight's end until the result screen exists
    // Templates: the fighter, an enemy's sword, and the stages (normal, long, bonus).
    engine::Ref<engine::GameObject> fighterTemplate;
    // Where the fighter template comes from when no fighter catalogue is in the scene.
    std::function<engine::GameObject*()> fighterTemplateSource;
    engine::Ref<engine::GameObject> enemySwordTemplate;
    // The reward boxes after a boss win: the weapon box, and the coin box past the last pack.
    engine::Ref<BonusStageTreasureBox> weaponBox;
    engine::Ref<BonusStageTreasureBox> treasureBox;
    engine::Ref<SpecialRoulette> specialRoulette;

    // Run-time state.
    engine::Ref<CharacterScript> myChara;
    std::vector<engine::Ref<CharacterScript>> enemyCharas;
    int EnemyNum = 0;
    engine::Ref<engine::Transform> rootCamera;
    engine::Ref<StageData> stageObj;
    bool isFullViewCamera = true;
    int areaNum = 1;
    bool isWin = true;
    bool isClear = false;
    int AreaNo = 0;
    bool IsLastArea = true;
    bool IsBossStage = false;  // the coming fight is a boss fight; set by the hub's stage choice
    bool IsMoveTouch = false;
    bool IsBonusRoulette = false;
    bool IsFirstLognPlatform = false;
    bool IsLognPlatform = false;
    float debugAttackWaitTime = 0;
    int strongEnemyAreaNo = 0;
    RVBonusType rvBonusState = RVBonusType::NONE;
    bool isInitRVBonusState = false;
    engine::Ref<engine::GameObject> newWeaponsSprite;
    bool isFirstPersonCamera = false;
    std::vector<engine::Ref<engine::GameObject>> gimmickObjList;
    bool isShowInkColorPalette = false;
    // Times of the current fight, from Show.
    float showTime = 0;

    void Awake() override;
    void Update() override;
    void Show();
    void Hide();
    void CreateGimmick();
    void CreateEnemy(float _moveFullViewTime, bool _isFirstArea);
    CharacterScript* GetMyChara() const { return myChara.get(); }
    StageData* GetStage() const { return stageObj.get(); }
    bool IsDeadAllEnemy() const;
    int GetSurvivingEnemyNum() const;
    CharacterScript* GetEnemyCharaNearestMe() const;
    static SwordScript* InstantiateEnemySword();
    // Progress of a fight (battle/BattleProgress.cpp): the win and loss tests every frame of
    // BATTLE, the move to the next area of a long stage, the stage clear and the reward chain.
    // A win of the last area (or of the bonus box) leads to the result screen 3 s later; a boss
    // win first drops and opens the reward box, then the new-weapons offer (weapon box) or, past
    // the last weapon pack, the keep-weapon offer when the special weapon in hand is locked; a
    // fifth-level win with a locked special weapon opens the keep-weapon offer instead of the
    // result. A loss shows the result at once.
    void ClearArea();
    void MoveArea();
    void ClearStage();
    void UpdateNewWeaponsState();
    void UpdateBonusWeaponState();
    void InitNewWeaponsState();
    void InitBonusWeaponState();
    // The reward chain's ways to the result screen: after the keep-weapon offer, and after the
    // boss box (or the new-weapons offer).
    void GoResut();
    void GoBonusWeapons();
    // Shows the reward box of the level and hides the other: the weapon box while a weapon
    // pack is left for the level, else the coin box. Null when the scene has no such box.
    BonusStageTreasureBox* GetTreasureBox();
    // The same box without showing or hiding anything.
    BonusStageTreasureBox* RewardBoxOfLevel() const;
    // Past the last weapon pack a boss win gives coins.
    static bool IsCoinBoxLevel();

    // Camera.
    void StartCamera(float _moveFullViewTime);
    void MoveCamera(bool _instantly);
    BattleCamera::Scene CameraScene() const;

    // Controls and banners.
    void StartFight();
    void SetActiveButton(bool _value);
    void ShowTrackingName(bool _value);
    void ShowHpBar(bool) {}
    engine::GameObject* NowActionBtnSet() const;
    void ClickAttackButton();
    void ClickJumpAttackButton();
    void ClickSpinAttackButton();
    void ClickSpecialAttackButton();
    void ClickJumpButton();
    void ClickGuardButton();
    void ClickThrowButton();
    void ClickDeleteButton();
    void ClickDebugButton();
    void InitDraw();

    // The special move (battle/MainSceneSpecialMove.cpp): the roulette, and its callback that
    // hands the standing enemies to the cut-scene.
    void ShowSpecialRoulette();
    void SpecialMove();
    void RestoreBattleCamera();

private:
    bool InBattle() const;
    void FightTests();
    void Lose();
    engine::Routine _ClearStage();
    // The result screen, or without one in the scene the least end: a win raises the level, and
    // either way the hub opens.
    void ShowResult(bool win);
    void EndRunIn();
    void UpdateTrackingNames();
    void DeveloperKeys();
    // The fighter made from `made` (a catalogue instance), or from the avatar when none.
    CharacterScript* MakeFighter(bool player, engine::GameObject* made = nullptr);
public:
    // Replaces the player's fighter by the powered suit, which wears the same weapon.
    void CreatePoweredSuit();
private:
    engine::Vector3 ToUiPoint(engine::Vector3 worldPoint) const;
    BattleCamera::Pose cameraPose;
    uint64_t fightId = 0;
};
