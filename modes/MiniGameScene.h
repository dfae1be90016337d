#pragma once
// The balloon mini game. Forty balloons of four colours rise and sway; the player draws a shape
// on the pad, and each tap on the sky fires a half-size copy of the whole shape from the cannon
// toward the tapped point. A copy that touches a balloon pops it for the colour's points. After
// 35 s (32 s once nothing is left to hit) the result screen pays the points as coins.
//
// Strokes come from the mini game's own stroke engine through StrokeHooks: strokes less than
// 1.0 s apart make one shape, and each stroke that ends reloads the cannon with the whole shape.
// After that quiet second the shape is finished: the next stroke or touch of the pad clears it,
// while the loaded copy can still be fired until the next stroke ends.
#include <array>
#include <vector>

#include "drawing/StrokeHooks.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

class DrawingManager;
class MiniGameBalloon;
class MiniGameBullet;
namespace engine {
class Camera;
class ParticleSystem;
class Sprite;
class TextMesh;
}  // namespace engine

class MiniGameScene : public SingletonCustom<MiniGameScene>, public StrokeHooks {
    ENGINE_COMPONENT(MiniGameScene)
public:
    enum class StateType { NONE = 0, PLAY = 1, RESULT = 2 };
    enum class BalloonColor { BLUE = 0, GREEN = 1, RED = 2, YELLOW = 3, MAX = 4 };
    static constexpr int COLOR_NUM = static_cast<int>(BalloonColor::MAX);

    static constexpr std::array<int, COLOR_NUM> balloonNum{15, 15, 8, 2};
    static constexpr std::array<int, COLOR_NUM> balloonPoint{10, 20, 50, 200};
    static constexpr float PLAY_TIME = 35.0f;
    // From this time on the game ends as soon as no balloon is left to hit.
    static constexpr float EARLY_END_TIME = 32.0f;
    // A balloon above this local y of the balloon anchor is out of reach.
    static constexpr float TOP_LINE = 3.0f;
    static constexpr float INK_LIMIT = 3000.0f;
    // Quiet time after a stroke after which the shape counts as finished.
    static constexpr float END_DRAWING_WAIT = 1.0f;
    static constexpr float CROSS_HAIR_TIME = 1.1f;
    // The opening: banner in after 0.5 s, out 1.9 s later, the tap guide 0.8 s after that.
    static constexpr float START_DELAY = 0.5f;
    static constexpr float START_BANNER_TIME = 1.9f;
    static constexpr float GUIDE_DELAY = 0.8f;
    static constexpr float CANNON_VOLUME = 0.7f;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Sprite> startSprite;
    engine::Ref<engine::GameObject> shotTouchAreaObj;
    engine::Ref<engine::Transform> shotAnchor;
    engine::Ref<DrawingManager> drawingManager;
    engine::Ref<engine::Transform> drawAnchor;
    engine::Ref<engine::GameObject> drawAreaObj;
    engine::Ref<engine::Transform> baloonAnchor;
    engine::Ref<engine::GameObject> balloonPrefab;
    engine::Ref<engine::Transform> createBalloonLeftBottomAnchor;
    engine::Ref<engine::Transform> createBalloonRightTopAnchor;
    engine::Ref<engine::GameObject> crossHair;
    engine::Ref<engine::TextMesh> getPointText;
    engine::Ref<engine::ParticleSystem> cannonSmokeEffect;
    engine::Ref<engine::GameObject> bulletTrail;
    engine::Ref<engine::Transform> cannon;
    engine::Ref<engine::Transform> cannonBase;
    std::vector<engine::Ref<engine::GameObject>> startHideObj;
    std::vector<engine::Ref<engine::GameObject>> hideRecordObj;
    engine::Ref<engine::GameObject> guideDraw;
    engine::Ref<engine::GameObject> guideTouch;
    // The seconds left, shown while the game runs (none: not shown).
    engine::Ref<engine::TextMesh> timeText;

    // State.
    StateType CurrentState = StateType::NONE;
    int GetPoint = 0;
    std::array<int, COLOR_NUM> hitBalloonNum{};
    const std::array<int, COLOR_NUM>& HitBalloonNum() const { return hitBalloonNum; }
    float timeCount = 0;
    std::vector<engine::Ref<MiniGameBalloon>> balloonList;
    std::vector<engine::Ref<engine::TextMesh>> getPointTextList;
    engine::Ref<engine::GameObject> drawingObj;
    engine::Ref<MiniGameBullet> bullet;
    bool isEndAllDrawing = false;
    bool guideTouchFlg = false;
    bool shotFlg = false;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    void ToResult();
    void SetActiveButton(bool _value);

    void CallbackStartDrawing() override;
    void CallbackEndDrawing(engine::GameObject* _obj) override;
    bool IsDrawingEnded() const { return isEndAllDrawing; }

    void AddGetPoint(BalloonColor _color, engine::Vector3 _baloolPos);
    void AddHitBalloonNum(BalloonColor _color);
    // No balloon is both unpopped and at or below the top line (an empty list counts as none).
    bool IsBalloonsOutOfPlay() const;
    // Seconds the timer shows: the play time left, rounded up, never below 0.
    static int SecondsLeft(float timeCount);

    // Developer handlers.
    void ClickDebugButton();
    void ClickDebugResultButton();

private:
    void Init();
    void CreateBalloons();
    void ClearDrawing();
    void Shot();
    void ShowGuideTouch();
    void UpdateTimeText();
    engine::Routine Opening();
    engine::Routine EndAllDrawing();
    engine::Routine HideCrossHair();

    engine::RoutineHandle openingMethod;
    engine::RoutineHandle endAllDrawingMethod;
    engine::RoutineHandle hideCrossHairMethod;
    int yellowCount = 0;
};
