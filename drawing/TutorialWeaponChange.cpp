/*
 * Init turns the A/B type and the saved highest level into a Layout, applies it to the buttons and
 * starts the finger's bob if the hint is shown. From then on Update watches presses and closes the
 * hint. The buttons keep their layout until the next Init.
 */
#include "drawing/TutorialWeaponChange.h"

#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/tween/KeyTween.h"
#include "framework/GameSaveData.h"

TutorialWeaponChange::Layout TutorialWeaponChange::LayoutFor(Kestrova::TEST_TYPE type, int level) {
    Layout l;
    // Other types keep the Layout defaults, whatever the level. Type C at level 3 still swaps the
    // buttons but shows no finger.
    if (type != Kestrova::TEST_TYPE::TEST_C) return l;
    l.tutorial = level == TUTORIAL_LEVEL;
    l.refresh = false;
    l.changeWeapon = true;
    l.deletePosition = DELETE_POS_WITH_CHANGE;
    return l;
}

void TutorialWeaponChange::Init() {
    Kestrova* kestrova = Kestrova::Instance();
    const Kestrova::TEST_TYPE type = kestrova ? kestrova->GetTestType() : Kestrova::TEST_TYPE::TEST_A;
    const Layout l = LayoutFor(type, GameSaveData::GetHighLevel());
    if (obj) obj->SetActive(l.tutorial);
    if (refreshBt) refreshBt->SetActive(l.refresh);
    if (changeWeaponBt) changeWeaponBt->SetActive(l.changeWeapon);
    if (deleteBt) deleteBt->transform()->set_localPosition(l.deletePosition);
    if (l.tutorial) StartFinger();
}

void TutorialWeaponChange::StartFinger() {
    if (!finger) return;
    // Init runs on every hub show: the bob starts again from the finger's rest, never on top of
    // the one already running, which would add up and let the finger wander.
    engine::KeyTween::Stop(finger.get());
    // Read once, before the first bob moves the finger; a later reading could catch it mid-bob and
    // shift the rest position.
    if (!fingerRestKnown_) {
        fingerRest_ = finger->transform()->localPosition();
        fingerRestKnown_ = true;
    }
    finger->transform()->set_localPosition(fingerRest_);
    engine::KeyTween::MoveBy(finger.get(), engine::KeyTween::Hash({"y", FINGER_MOVE_Y, "time", FINGER_MOVE_TIME, "looptype",
                                                                   engine::LoopType::PingPong, "easetype",
                                                                   engine::EaseType::EaseInOutQuad}));
}

void TutorialWeaponChange::SetActive(bool flg) {
    if (obj) obj->SetActive(flg);
}

void TutorialWeaponChange::Update() {
    if (!obj || !obj->activeInHierarchy()) return;
    if (!engine::Input::GetMouseButtonDown(0)) return;
    // Cleared before the early returns, so a press that hits nothing leaves null here, not the
    // previous target.
    pressedObject = nullptr;
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition()), hit)) return;
    pressedObject = hit.gameObject();
    // A miss has already returned, so only a hit on another object closes the hint.
    if (pressedObject && pressedObject->name() != CHANGE_WEAPON_BUTTON_NAME) obj->SetActive(false);
}
