/*
 * Sets up one shop button and reports its taps. SetData stores the numbers and callback, creates
 * the hilt model and sets the lock display, and a tap on the frame then runs the callback with the
 * display position and hilt number. The lock state is afterwards carried by whether lockObjBack is
 * active, which SetUnlockData and Unlock change and IsUnlock reads.
 */
#include "drawing/SwordSelectBtn.h"

#include <string>

#include "drawing/SwordHilt.h"
#include "drawing/SwordHiltListManager.h"
#include "engine/Engine.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// Also used by the turntable. Returns null when there is no catalogue or no model; otherwise the
// copy belongs to the scene under the anchor.
SwordHilt* SwordSelectBtn::PlaceHilt(int _no, engine::Transform* _anchor) {
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    SwordHilt* hilt = hilts ? hilts->InstantiateSwordHilt(_no) : nullptr;
    if (!hilt) return nullptr;
    engine::Transform* t = hilt->transform();
    t->SetParent(_anchor, false);
    // Position, angle and scale are all set locally after parenting, so the template's own
    // placement does not matter.
    t->set_localScale({hilt->scale, hilt->scale, hilt->scale});
    t->set_localPosition({0, 0, 0});
    t->set_localEulerAngles({0, 0, MODEL_ANGLE_Z});
    // A shop model is no place for a stroke to connect a hilt.
    if (auto* collider = hilt->GetComponent<engine::PolygonCollider2D>()) engine::Destroy(collider);
    return hilt;
}

void SwordSelectBtn::SetData(int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock) {
    btnNo = _no;
    uniformNo = _skinNo;
    isUnlock = _unlock;
    btnCallBack = _btnCallBack;
    // A model already present is kept, so calling SetData again does not stack a second one.
    // Without an anchor the button itself is the parent.
    if (!swordHilt) swordHilt = PlaceHilt(uniformNo, skinCreateAnchor ? skinCreateAnchor.get() : transform());
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    if (priceText && hilts) priceText->set_text(std::to_string(hilts->GetPrice(uniformNo)));
    if (frame) {
        // The old click event goes first so that a repeated SetData does not report one tap twice.
        frame->RemoveClickEvent();
        frame->AddClickEvent(ButtonController::ClickCallback::Bind(this, &SwordSelectBtn::ClickFrame));
    }
    SetActive(lockObjBack, !isUnlock);
    SetActive(noUseFade, false);
    if (!isUnlock) {
        SetActive(lockObj, true);
        if (priceText)
            if (engine::Transform* box = priceText->transform()->parent()) box->gameObject()->SetActive(true);
        SetActive(coinObj, true);
        SetActive(conditionObj, false);
    }
}

void SwordSelectBtn::SetUnlockData(bool _unlock) { SetActive(lockObjBack, !_unlock); }
void SwordSelectBtn::Unlock() { SetActive(lockObjBack, false); }
// Reads the lock object and not isUnlock, which keeps the value given to SetData. A button without
// a lock object counts as unlocked.
bool SwordSelectBtn::IsUnlock() const { return !(lockObjBack && lockObjBack->activeSelf()); }
ButtonController* SwordSelectBtn::Button() const { return frame.get(); }

void SwordSelectBtn::ClickFrame() {
    if (btnCallBack) btnCallBack(btnNo, uniformNo);
}

void SwordSelectBtn::OnEnable() { SetActive(noUseFade, false); }
