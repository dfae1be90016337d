#pragma once
// The new-attack screen: after the win that opens a new attack (levels 6, 11 and 16) the result
// screen's next button opens it; it names the attack and shows the player's figure, in the saved
// skins, performing it over and over; OK returns to the hub and saves nothing.
//
// The screen also carries a video button and a decline button that it never shows (the attack
// opens with the level alone); their handlers still work, and a video that ends without a reward
// shows the decline button, so the screen has its way on whatever happens.
#include <functional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
class PreviewCharacterScript;

class NewActionManager : public SingletonCustom<NewActionManager> {
    ENGINE_COMPONENT(NewActionManager)
    ENGINE_METHODS(NewActionManager, ::engine::Component, {"LoopJumpAttack", &NewActionManager::LoopJumpAttack},
                   {"LoopSpinAttack", &NewActionManager::LoopSpinAttack},
                   {"LoopSpecialAttack", &NewActionManager::LoopSpecialAttack})
public:
    static constexpr float AFTERGLOW_SPEED = -20.0f;  // degrees per second
    static constexpr float SHADOW_OFFSET_X = 5.0f;
    static constexpr float NO_THANKS_DELAY = 2.0f;

    // The attack each border opens, from the third border down.
    struct Showcase {
        const char* name;
        const char* method;
        float interval;
        float figureX;
    };
    static const Showcase* ShowcaseFor(int _stageNo);

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> okButton;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::Transform> afterglow;
    engine::Ref<PreviewCharacterScript> charaPrefab;
    // Where a figure comes from when no template is set: made under the given parent.
    std::function<PreviewCharacterScript*(engine::Transform*)> figureSource;
    engine::Ref<engine::Transform> figureAnchor;  // the parent of figures from the source
    engine::Ref<engine::Transform> shadowSprite;
    std::vector<engine::Ref<engine::TextMesh>> attackNameTexts;
    // The figure's depth in front of the screen (kept every frame: the attacks may move it).
    float figureZ = -150.0f;

    // Run-time state.
    engine::Ref<PreviewCharacterScript> chara;
    float defaultTime = 0;
    float timeCount = 0;
    std::string loopActionMethodName;

    void Awake() override;
    void Update() override;

    // `_stageNo`: the level just won (the current level - 1).
    void Show(int _stageNo);
    void Hide();
    bool IsShown() const { return rootObj && rootObj->activeSelf(); }
    void ClickPlayButton();
    void ClickRewardButton();
    void CompleteRewardedVideo(bool _success);

    void LoopJumpAttack();
    void LoopSpinAttack();
    void LoopSpecialAttack();

private:
    engine::Routine ShowNoThanksButton();
    void StopNoThanksButton();
    void PlaceFigure(float x);
    engine::RoutineHandle showNoThanksButtonMethod;
};
