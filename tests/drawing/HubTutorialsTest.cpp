/*
 * Checks the hub's hints over simulated time: the finger that points at the weapon-change button,
 * the drawing tutorial that plays until it is closed, and the shaking badge. Each test builds just
 * the objects its component needs, runs frames, and reads active flags, positions, scales or
 * angles. Time passes only through Frames, at 60 frames to the second, so the limits in the tests
 * are really frame counts. The weapon-change tests go through Init, which stores the test type and
 * level before the component arranges the buttons from them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/ExclamationMarkScript.h"
#include "drawing/TutorialAnimation.h"
#include "drawing/TutorialWeaponChange.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class HubTutorials : public WorldTest {
protected:
    HubTutorials() { options.log = false; }
    // Rounds to the nearest frame, so 0.5 s is 30 frames and a float just under a whole number
    // does not lose one.
    static void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60.0f))); }
};

// The hub's hint buttons and the finger tutorial, arranged by the A/B type.
class WeaponChangeTutorial : public HubTutorials {
protected:
    void SetUp() override {
        HubTutorials::SetUp();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->nativeResolutionHeight = static_cast<float>(engine::Screen::height());
        cam->transform()->set_position({0, 0, -100});
        kestrova = GameObject::Create("Kestrova")->AddComponent<Kestrova>();

        GameObject* root = GameObject::Create("Hub");
        canvas = GameObject::Create("DrawArea", root->transform());
        // The canvas covers y from -450 to 450, while the change button's collider spans 563 to
        // 639. They never overlap, so a press hits one or the other.
        canvas->AddComponent<engine::BoxCollider>()->size = {600, 900, 1};
        refresh = GameObject::Create("RefreshButton", root->transform());
        change = GameObject::Create(TutorialWeaponChange::CHANGE_WEAPON_BUTTON_NAME, root->transform());
        change->transform()->set_position({-90, 601, -5});
        change->AddComponent<engine::BoxCollider>()->size = {118, 76, 1};
        del = GameObject::Create("DeleteButton", root->transform());
        obj = GameObject::Create("Tutorial", root->transform());
        finger = GameObject::Create("Finger", obj->transform());
        // This is the finger's resting place; the bob test measures its lowest point from this y
        // of -100.
        finger->transform()->set_localPosition({20, -100, 0});
        obj->SetActive(false);
        tutorial = root->AddComponent<TutorialWeaponChange>();
        // All references are assigned before the first frame runs, so the component has them when
        // it starts updating.
        tutorial->obj = obj;
        tutorial->refreshBt = refresh;
        tutorial->changeWeaponBt = change;
        tutorial->finger = finger;
        tutorial->deleteBt = del;
        Frames(1);
    }
    void Press(engine::Vector2 world) {
        const engine::Vector2 screen{world.x + engine::Screen::width() * 0.5f, world.y + engine::Screen::height() * 0.5f};
        engine::Input::FingerDown(0, screen);
        // Press and release each get their own frame, so neither is lost to the other.
        Frames(1);
        engine::Input::FingerUp(0, screen);
        Frames(1);
    }
    void Init(Kestrova::TEST_TYPE type, int level) {
        // Both values must be stored before Init, since the layout is chosen from them at that
        // moment.
        kestrova->SetTestType(type);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        tutorial->Init();
    }

    Kestrova* kestrova = nullptr;
    TutorialWeaponChange* tutorial = nullptr;
    GameObject *canvas = nullptr, *refresh = nullptr, *change = nullptr, *del = nullptr, *obj = nullptr, *finger = nullptr;
};

TEST_F(WeaponChangeTutorial, TheButtonsFollowTheTestTypeAndTheFingerShowsOnlyForTypeCAtLevel2) {
    using T = Kestrova::TEST_TYPE;
    struct Case {
        T type;
        int level;
        bool tutorial, refresh, changeWeapon;
        float deleteX;
    };
    // The cases share one world, so each must also undo the one before. The step from C at level 2
    // to C at level 3 hides the finger but keeps the buttons; the step to A swaps the buttons and
    // moves delete from -214.7 to -189.7.
    for (const Case& c : {Case{T::TEST_C, 2, true, false, true, -214.7f}, Case{T::TEST_C, 3, false, false, true, -214.7f},
                          Case{T::TEST_A, 2, false, true, false, -189.7f}, Case{T::TEST_B, 2, false, true, false, -189.7f},
                          Case{T::TEST_D, 1, false, true, false, -189.7f}, Case{T::TEST_E, 2, false, true, false, -189.7f},
                          // A remote value outside the named types is treated like A.
                          Case{static_cast<T>(9), 2, false, true, false, -189.7f}}) {
        Init(c.type, c.level);
        // Labels a failure with type and level; the last case reads "9@2".
        const std::string what = std::to_string(static_cast<int>(c.type)) + "@" + std::to_string(c.level);
        EXPECT_EQ(obj->activeSelf(), c.tutorial) << what;
        EXPECT_EQ(refresh->activeSelf(), c.refresh) << what;
        EXPECT_EQ(change->activeSelf(), c.changeWeapon) << what;
        EXPECT_FLOAT_EQ(del->transform()->localPosition().x, c.deleteX) << what;
        EXPECT_FLOAT_EQ(del->transform()->localPosition().y, 601.1f) << what;
    }
}

TEST_F(WeaponChangeTutorial, APressAnywhereButTheChangeButtonHidesTheFingerUntilTheNextShow) {
    Init(Kestrova::TEST_TYPE::TEST_C, 2);
    Press({-90, 601});  // the change-weapon button: left to the button's own handler
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(tutorial->pressedObject.get(), change);
    Press({0, 0});  // the canvas
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(tutorial->pressedObject.get(), canvas);
    // Every hub show arranges it again.
    Init(Kestrova::TEST_TYPE::TEST_C, 2);
    EXPECT_TRUE(obj->activeSelf());
}

TEST_F(WeaponChangeTutorial, TheFingerBobsFromItsRestOnEveryShowWithoutDrifting) {
    // Follows the finger for 60 frames, one second, and returns the lowest y it reached.
    auto lowestY = [&] {
        float low = 1e9f;
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            low = std::min(low, finger->transform()->localPosition().y);
        }
        return low;
    };
    Init(Kestrova::TEST_TYPE::TEST_C, 2);
    const float first = lowestY();
    // 40 units below the rest at -100.
    EXPECT_NEAR(first, -140.0f, 1.0f);
    // The finger may be anywhere in its bob when these calls come. If Init took the current place
    // as the new rest, the low point would sink below -140 with repeated shows.
    for (int i = 0; i < 3; ++i) Init(Kestrova::TEST_TYPE::TEST_C, 2);
    EXPECT_NEAR(lowestY(), first, 1.0f);
}

TEST_F(HubTutorials, TheDrawingTutorialRunsUntilItIsClosedOnceEvenAfterARestart) {
    // The component sits on the holder, not on the root it hides, so hiding the root leaves the
    // component's own object active.
    auto build = [] {
        GameObject* holder = GameObject::Create("Tutorial");
        GameObject* root = GameObject::Create("Root", holder->transform());
        GameObject* finger = GameObject::Create("Finger", root->transform());
        GameObject* text = GameObject::Create("Text", root->transform());
        auto* t = holder->AddComponent<TutorialAnimation>();
        t->rootObj = root;
        t->fingerObj = finger;
        t->text = text->AddComponent<engine::TextMesh>();
        return t;
    };
    TutorialAnimation* t = build();
    Frames(1);
    // The root was created active, so the component itself has hidden it by the end of the first
    // frame.
    EXPECT_FALSE(t->rootObj->activeSelf());
    t->Show();
    EXPECT_TRUE(t->rootObj->activeSelf());
    Seconds(1.0f);
    // The finger starts at y 0 and the text at scale 1, so both limits prove that the animations
    // are moving.
    EXPECT_LT(t->fingerObj->transform()->localPosition().y, -10.0f);
    EXPECT_GT(t->text->transform()->localScale().x, 1.01f);
    t->Hide();
    // Taken right after Hide and compared half a second later, to show that the movement ended and
    // was not merely hidden.
    const Vector3 stopped = t->fingerObj->transform()->localPosition();
    Seconds(0.5f);
    EXPECT_FALSE(t->rootObj->activeSelf());
    EXPECT_EQ(t->fingerObj->transform()->localPosition(), stopped);
    EXPECT_TRUE(GameSaveData::IsPlayedTutorial());

    // A new world with the same saved data: the tutorial never shows again.
    engine::Engine::Reset();
    // The reset discards the old world along with `t`, so the objects are built anew. Only the
    // saved played flag links the two halves.
    TutorialAnimation* again = build();
    Frames(1);
    again->Show();
    EXPECT_FALSE(again->rootObj->activeSelf());
}

TEST_F(HubTutorials, ABadgeShakesEvery1Point7SecondsUntilStopped) {
    GameObject* badge = GameObject::Create("Badge");
    auto* mark = badge->AddComponent<ExclamationMarkScript>();
    auto angle = [&] {
        float z = badge->transform()->localEulerAngles().z;
        // Euler angles are read as 0 to 360, so a small swing the other way, such as 358, is
        // turned into -2 before its size is compared.
        return z > 180.0f ? z - 360.0f : z;
    };
    // Runs the frames itself and returns the largest tilt. Successive calls therefore cover
    // adjoining stretches of time.
    auto swingsWithin = [&](float seconds) {
        float most = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Frames(1);
            most = std::max(most, std::fabs(angle()));
        }
        return most;
    };
    // Counted from here, the windows end at 1.45, 1.75, 3.05 and 3.45 s. The swings must fall in
    // the second and fourth, which fits a 1.7 s period.
    mark->PlayShake();
    EXPECT_LT(swingsWithin(1.45f), 0.01f);  // waiting
    EXPECT_GT(swingsWithin(0.3f), 2.0f);    // the swing
    EXPECT_LT(swingsWithin(1.3f), 0.01f);   // at rest, waiting again
    EXPECT_GT(swingsWithin(0.4f), 2.0f);    // the next swing, 1.7 s after the first
    mark->StopShake();
    // No frame has run since StopShake, so the stop itself must straighten the badge, even in
    // mid-swing.
    EXPECT_FLOAT_EQ(angle(), 0.0f);
    // Four seconds is longer than two periods, so a repeat that was still scheduled would show up.
    EXPECT_LT(swingsWithin(4.0f), 0.01f);

    // Stopped during its wait, it does not shake again until asked.
    mark->PlayShake();
    Seconds(1.0f);
    mark->StopShake();
    // The stop came 1 s into the wait, and these 3 s run well past the moment when the swing was
    // due.
    EXPECT_LT(swingsWithin(3.0f), 0.01f);
}

}  // namespace
