#pragma once
// The special move's cut-scene. With 20 points or more it switches from the battle camera's rig to
// its own, shows the player's avatar charging and firing a beam, and blows every standing enemy
// away towards a floor of five bonus panels with an impulse that grows with the points; with 10
// points the enemies are blown with the smallest impulse and no avatar. Its camera follows the
// flying enemies; once every enemy has fallen, the panel with the highest number reached blinks.
//
// The cut-scene is over when that blinking ends: End hides its rig and shows the battle camera's
// rig again (the battle also shows it at every fight's set-up), so the battle never stays
// without its camera.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class Camera;
class Renderer;
class Transform;
}  // namespace engine
class CharacterScript;
class CharacterSpecialMove;

class SpecialMoveManager : public SingletonCustom<SpecialMoveManager> {
    ENGINE_COMPONENT(SpecialMoveManager)
public:
    static constexpr float GetPointMagTable[5] = {2, 4, 6, 8, 10};
    static constexpr float DEFAULT_GRAVITY_SCALE = 300.0f;
    static constexpr float FOLLOW = 0.05f;  // of the way per frame
    static constexpr float BLINK_WAIT = 0.3f;
    static constexpr float BLINK_SPEED = 17.5f;
    static constexpr int BLINK_COUNT = 4;
    static constexpr float BLINK_PAUSE = 0.05f;

    struct BlowAway {
        float power;
        float gravityScale;
    };
    // The impulse per axis and the gravity scale for the points, on an ordinary or a suspension-bridge stage.
    static BlowAway BlowAwayFor(int _getPoint, bool _isSuspensionBridge);

    // Set in the scene.
    engine::Ref<engine::Camera> camera;
    engine::Ref<CharacterSpecialMove> chara;
    engine::Ref<engine::GameObject> bonusFloor;
    std::vector<engine::Ref<engine::Renderer>> panel;
    // The battle's camera (its parent is the rig the cut-scene hides and gives back).
    engine::Ref<engine::Camera> battleCamera;

    // Run-time state.
    bool isSpecial = false;
    int getPoint = 0;
    std::vector<engine::Ref<CharacterScript>> enemyCharas;
    float power = 0;
    float gravityScale = DEFAULT_GRAVITY_SCALE;
    bool isSuspensionBridge = false;
    bool isFlyEnemy = false;
    bool isPanelBlinking = false;

    void OnEnable() override;
    void Update() override;

    void Play(bool _isSpecial, const std::vector<CharacterScript*>& _enemyCharas, int _getPoint);
    void PlayNormalAttack(const std::vector<CharacterScript*>& _enemyCharas);
    void Init();
    void End();
    void EnemyBlowAway(float _gravityScale, float _powerX, float _powerY);
    int GetBonusHitNo() const;
    float GetBonusMag() const;
    bool IsPlaying() const { return isFlyEnemy; }

private:
    engine::Routine _Play();
    engine::Routine _PanelBlinking();
    engine::Transform* Rig() const;
    engine::Transform* BattleRig() const;
    void SetActiveRig(bool cutScene);
    void StoreEnemies(const std::vector<CharacterScript*>& enemies);
    void CopyStage();
    void PlaceBonusFloorForStage();
    engine::RoutineHandle playRoutine, blinkRoutine;
};
