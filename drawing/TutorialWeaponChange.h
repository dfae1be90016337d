#pragma once
// Arranges the hub's hint buttons by the remote A/B type: type C swaps the refresh-hint button for
// a change-weapon button and, at level 2, points a bobbing finger at it until the player presses
// anything else.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "services/Kestrova.h"

class TutorialWeaponChange : public engine::Component {
    ENGINE_COMPONENT(TutorialWeaponChange)
public:
    static constexpr const char* CHANGE_WEAPON_BUTTON_NAME = "ChangeWeaponButton";
    static constexpr int TUTORIAL_LEVEL = 2;
    static constexpr engine::Vector3 DELETE_POS_WITH_CHANGE{-214.7f, 601.1f, 0};
    static constexpr engine::Vector3 DELETE_POS_WITH_REFRESH{-189.7f, 601.1f, 0};
    static constexpr float FINGER_MOVE_Y = -40.0f;
    static constexpr float FINGER_MOVE_TIME = 0.3f;

    // Scene settings.
    engine::Ref<engine::GameObject> obj;  // the finger and its frame
    engine::Ref<engine::GameObject> refreshBt;
    engine::Ref<engine::GameObject> changeWeaponBt;
    engine::Ref<engine::GameObject> finger;
    engine::Ref<engine::GameObject> deleteBt;

    // The object hit by the last press.
    engine::Ref<engine::GameObject> pressedObject;

    struct Layout {
        bool tutorial = false;
        bool refresh = true;
        bool changeWeapon = false;
        engine::Vector3 deletePosition = DELETE_POS_WITH_REFRESH;
    };
    static Layout LayoutFor(Kestrova::TEST_TYPE type, int level);

    // Reads the A/B type and the level; runs on every hub show.
    void Init();
    void SetActive(bool flg);
    void Update() override;

private:
    void StartFinger();
    bool fingerRestKnown_ = false;
    engine::Vector3 fingerRest_;
};
