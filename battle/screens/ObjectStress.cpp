/*
 * Scales a set of sprites by a sine pulse, always from the base scales taken in Awake, so rounding
 * never builds up. A touch held on the object freezes the current scale, and its release starts
 * the pause.
 */
#include "battle/screens/ObjectStress.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "framework/TouchManager.h"

void ObjectStress::Awake() {
    mTime = 0;
    mSpriteSize.clear();
    for (const auto& s : mSprite) mSpriteSize.push_back(s ? s->localScale() : engine::Vector3{1, 1, 1});
    baseTaken = true;
}

// A sine of -1 gives 1, 0 gives 1.06 and 1 gives 1.12, so sprites never go below their base; a
// pulse at time 0 starts from 1.06.
float ObjectStress::Factor(float t) { return 1 + (STRESS_SCALE + std::sin(t * STRESS_SPEED) * STRESS_SCALE) * STRESS_RATE; }

void ObjectStress::ApplyScale(float factor) {
    for (size_t i = 0; i < mSprite.size() && i < mSpriteSize.size(); ++i)
        if (mSprite[i]) mSprite[i]->set_localScale(mSpriteSize[i] * factor);
}

void ObjectStress::ResetScale() {
    mTime = 0;
    // Before Awake there are no base scales to return to.
    if (baseTaken) ApplyScale(1);
}

void ObjectStress::Update() {
    TouchManager* touch = TouchManager::Find();
    const bool touched = touch && touch->CheckHitObject(gameObject(), -1);
    if (!touched) {
        if (!isAvailable) {
            mTime = 0;
            ApplyScale(1);
        } else if (pressInterval > 0) {
            // The pause runs down only while the object is untouched and available.
            pressInterval -= engine::Time::deltaTime();
        } else {
            mTime += engine::Time::deltaTime();
            ApplyScale(Factor(mTime));
        }
    } else if (touch->CheckTouchUp(0)) {
        mTime = 0;
        pressInterval = PRESS_INTERVAL;
    }
}
