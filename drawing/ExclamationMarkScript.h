#pragma once
// A badge that shakes at intervals: after a pause it swings about its z axis and comes to rest,
// again and again until it is stopped.
#include "engine/Component.h"

class ExclamationMarkScript : public engine::Component {
    ENGINE_COMPONENT(ExclamationMarkScript)
public:
    static constexpr float SHAKE_DELAY = 1.5f;
    static constexpr float SHAKE_TIME = 0.2f;
    static constexpr float SHAKE_ANGLE = 10.0f;

    void PlayShake();
    // Cancels a shake, or the wait for one, and puts the badge upright.
    void StopShake();
};
