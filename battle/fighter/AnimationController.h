#pragma once
// Plays an animator state by name; at start it can play a default one. No part of the game
// calls it: scenes may place it on animated objects.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"

class AnimationController : public engine::Component {
    ENGINE_COMPONENT(AnimationController)
public:
    engine::Ref<engine::Animator> mAnimator;
    bool m_PlayOnStart = false;
    std::string m_DefaultAnimation;

    void Awake() override {
        if (!mAnimator) mAnimator = GetComponent<engine::Animator>();
    }
    void Start() override {
        if (m_PlayOnStart) Play(m_DefaultAnimation);
    }
    void Play(const std::string& _motion) {
        if (mAnimator) mAnimator->Play(_motion);
    }
};
