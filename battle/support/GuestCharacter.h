#pragma once
// A figure that walks in to its place beside the stage, turns to face the player, cheers or
// sulks, and walks off again. Its animator's flags (1 on, 0 off) say what it is doing.
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

class GuestCharacter : public engine::Component {
    ENGINE_COMPONENT(GuestCharacter)
public:
    static constexpr float STANDBY_LOCAL_POS_X = 0.3f;
    static constexpr float OUT_LOCAL_POS_X = -5.0f;
    static constexpr float MOVE_IN_TIME = 1.0f;   // seconds
    static constexpr float MOVE_OUT_TIME = 1.5f;  // seconds
    static constexpr float ROT_TIME = 0.5f;       // seconds
    static constexpr const char* ANIM_IDLE_NAME = "isIdling";
    static constexpr const char* ANIM_WALK_NAME = "isWalking";
    static constexpr const char* ANIM_GLAD_NAME = "isGlad";
    static constexpr const char* ANIM_HARDDAY_NAME = "isHardDay";

    // Found on the object or under it when not set.
    engine::Ref<engine::Animator> animator;

    void Awake() override;

    // Walks to its standby place; `_callback` runs on arrival (it may be empty). Half a second
    // after the start it turns to face front.
    void MoveIn(std::function<void()> _callback);
    // Walks off, turning away at once; `_callback` runs when it is gone.
    void MoveOut(std::function<void()> _callback);
    void PlayGladAnim();
    void PlayHardDayAnim();

private:
    void SetFlag(const char* name, bool on);
};
