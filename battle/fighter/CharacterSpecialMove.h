#pragma once
// The player's avatar in the special move's cut-scene: it stands still, charges and fires a beam
// whose size grows with the roulette's points. Dressed in the player's saved skins.
#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ScriptBase.h"

namespace engine {
class Animator;
}
class CharacterAvater;

class CharacterSpecialMove : public ScriptBase {
    ENGINE_COMPONENT(CharacterSpecialMove)
public:
    static constexpr float STILL_TIME = 0.7f;
    static constexpr float CHARGE_TIME = 1.0f;
    static constexpr float RELEASE_TIME = 0.2f;
    static constexpr float CHARGE_STOP_TIME = 0.2f;

    // Set in the scene.
    engine::Ref<CharacterAvater> avatar;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::GameObject>> handEffect;  // 0 normal, 1 special
    std::vector<engine::Ref<engine::GameObject>> normalBeamEffect;
    std::vector<engine::Ref<engine::GameObject>> specialBeamEffect;
    // Where the avatar comes from when none is set: made under the given parent on first dress.
    std::function<engine::GameObject*(engine::Transform*)> avatarSource;

    void OnEnable() override;
    void Play(bool _isSpecial, int _getPoint);
    void Stop();
    void ChangeSkin();
    // The beam by points: 20 -> 0, 30 -> 1, 40 -> 2, 50 -> 3, any other -> 0.
    static int BeamNo(int _getPoint);

private:
    engine::Routine _PlayAnimation(bool _isSpecial, int _getPoint);
    void SetSpeed(float speed);
    engine::RoutineHandle playRoutine;
};
