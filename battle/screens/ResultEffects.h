#pragma once
// Small decorations that scene objects of the screens carry; each acts on its own object only.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// Makes its object pulse: the scale swings about the one it had at start.
class ScalingProduction : public engine::Component {
    ENGINE_COMPONENT(ScalingProduction)
public:
    // Scene settings: radians per second, and the swing per axis.
    float mScalingSpeed = 0;
    engine::Vector3 mScalingSize;

    engine::Vector3 mDefScale{1, 1, 1};
    float mScalingTime = 0;

    void Start() override;
    void Update() override;
};

// Makes its object blink: its renderer is off for one interval, on for the next, and so on.
class FlashingScript : public engine::Component {
    ENGINE_COMPONENT(FlashingScript)
public:
    float INTERVAL_FLASHING_TIME = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
    // Off at the tween's end at 1, on at its end at 0; values between change nothing.
    void UpdateHandler(float value);
};

// The confetti of a screen: a life time and the effect objects. Its timer, when someone starts
// it, removes the object once the life time has passed.
class ConfettiBill : public engine::Component {
    ENGINE_COMPONENT(ConfettiBill)
public:
    float lifeTime = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> effectList;

    engine::Routine Timer();
};
