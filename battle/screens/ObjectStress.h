#pragma once
// Draws attention to an object: a set of its sprites swell and shrink gently (between 1 and 1.12
// of their scale, one swell every pi seconds) while nobody touches the object, and hold still
// for 0.2 s after a touch on it is released.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class ObjectStress : public engine::Component {
    ENGINE_COMPONENT(ObjectStress)
public:
    static constexpr float STRESS_SPEED = 2.0f;
    static constexpr float STRESS_SCALE = 1.2f;
    static constexpr float STRESS_RATE = 0.05f;
    static constexpr float PRESS_INTERVAL = 0.2f;

    // Scene settings.
    bool isAvailable = false;
    std::vector<engine::Ref<engine::Transform>> mSprite;

    float mTime = 0;
    std::vector<engine::Vector3> mSpriteSize;
    float pressInterval = 0;

    void Awake() override;
    void Update() override;

    void SetStress(bool _isSet) { isAvailable = _isSet; }
    void ResetScale();
    // The pulse's factor on the base scale at pulse time t.
    static float Factor(float t);

private:
    void ApplyScale(float factor);
    bool baseTaken = false;
};
