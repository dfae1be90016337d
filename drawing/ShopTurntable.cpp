/*
 * Each frame either lets the finger turn the roots or runs the automatic turn, never both.
 * Touching the area switches the automatic turn off, and nothing in this class switches it on
 * again.
 */
#include "drawing/ShopTurntable.h"

#include "engine/Engine.h"
#include "framework/TouchManager.h"

void ShopTurntable::RestartTurn() {
    // Only the pause and the pose are reset; isAutoRot is left as it was.
    rotIntervalTime = 1;
    for (engine::Transform* root : {rootUniformOperation.get(), rootUniformOutlineOperation.get()})
        if (root) root->set_eulerAngles({0, 180, 0});
}

void ShopTurntable::RotateRoots(float degrees) {
    for (engine::Transform* root : {rootUniformOperation.get(), rootUniformOutlineOperation.get()})
        if (root) root->Rotate({0, degrees, 0}, true);
}

void ShopTurntable::Update() {
    TouchManager* touch = TouchManager::Instance();
    bool byHand = false;
    if (touch && touch->TouchFlg(0)) {
        if (hitCheckArea && touch->CheckHitObject(hitCheckArea.get(), -1)) {
            isTouch = true;
            isAutoRot = false;
            byHand = true;
        } else if (isTouch) {
            // A turn that began on the area goes on off it.
            byHand = true;
        }
        // A pointer move of 12 to the right turns the roots by -12 degrees.
        if (byHand) RotateRoots(-touch->GetMouseDeltaPos().x);
    } else {
        // Lifting the finger ends the hold, so a later touch off the area does not go on turning.
        isTouch = false;
    }
    if (byHand || !isAutoRot) return;
    // The pause runs until the timer drops below zero; turning starts on the frame after.
    if (rotIntervalTime >= 0) {
        rotIntervalTime -= engine::Time::deltaTime();
        return;
    }
    RotateRoots(ROT_SPEED * engine::Time::deltaTime());
}
