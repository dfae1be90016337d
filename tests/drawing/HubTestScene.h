/*
 * Lets a test work the hub through pointer input and read the result back from the object tree.
 * SetUp puts shared static values into a known state; the test then calls Build and, when it needs
 * the drawing state, EnterHub. EnterHub, Strokes and Find follow pointers that stay null until
 * Build fills them, so Build must come first. Tap and Drag convert world points with ToScreen,
 * post them as finger 0 and run frames, so the game has had time to react when they return.
 */
#pragma once
// The hub and the battle stand-in as the game builds them, without the rest of the game scene:
// a camera on which one world unit is one screen pixel, the managers the hub calls, and helpers
// that drive the pointer and the frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/MainScene.h"
#include "content/BattleContent.h"
#include "content/BattleContent.h"
#include "content/HubContent.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"
#include "tests/WorldTest.h"

class HubTestScene : public WorldTest {
protected:
    // gtest runs the constructor before SetUp, so these options are in place by the time
    // WorldTest::SetUp runs.
    HubTestScene() {
        // The painted sprites serve every world.
        options.keepAssets = true;
        options.seed = 99;
        options.log = false;
    }
    void SetUp() override {
        WorldTest::SetUp();
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        // This setting is static and outlives the test, so TearDown switches it off again.
        engine::AdMediation::SetManualFinish(true);
        DrawingManager::cloneNumber = 0;
        // The selections are static too; without this reset, a choice made by one test would carry
        // over into the next.
        GameSaveData::selectStageNo = -1;
        GameSaveData::selectSkyNo = -1;
    }
    void TearDown() override {
        engine::AdMediation::SetManualFinish(false);
        WorldTest::TearDown();
    }

    // Builds the scene; a test may change saved values before it.
    void Build() {
        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->nativeResolutionHeight = static_cast<float>(engine::Screen::height());
        cam->transform()->set_position({0, 0, -100});
        // The managers come before the screens, so they already exist when the hub and battle
        // objects wake.
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        engine::GameObject::Create("AdManager")->AddComponent<AdManager>();
        engine::GameObject::Create("CommonUIManager")->AddComponent<CommonUIManager>();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();

        // Filled while inactive, as a template is, so every Awake sees its settings.
        screens = engine::GameObject::Create("Screens");
        screens->SetActive(false);
        hub = engine::GameObject::Create("DrawScene", screens->transform())->AddComponent<DrawScene>();
        battle = engine::GameObject::Create("MainScene", screens->transform())->AddComponent<MainScene>();
        content::BuildHub(hub);
        content::BuildBattleScreen(battle);
        screens->SetActive(true);
        manager = hub->drawingManager.get();
        Frames(1);
    }
    void EnterHub() {
        game->SetState(GameManager::StateType::DRAW);
        Frames(1);
    }

    static engine::Vector2 ToScreen(engine::Vector2 world) {
        // The world origin maps to the middle of the screen: at 640 by 960, world (-90, 100)
        // becomes screen (230, 580).
        return {world.x + engine::Screen::width() * 0.5f, world.y + engine::Screen::height() * 0.5f};
    }
    static void Tap(engine::Vector2 world) {
        engine::Input::FingerDown(0, ToScreen(world));
        // Frames run between press and release, so the game sees them as two separate events.
        Frames(2);
        engine::Input::FingerUp(0, ToScreen(world));
        Frames(2);
    }
    static void Tap(const engine::GameObject* go) {
        const engine::Vector3 p = go->transform()->position();
        Tap(engine::Vector2{p.x, p.y});
    }
    // A drag through the points, `step` world units per frame, then a release at the last one.
    static void Drag(const std::vector<engine::Vector2>& points, float step = 20.0f) {
        // The list must hold at least one point. With exactly one, the loop is skipped and the
        // drag is a press and release on the spot.
        engine::Input::FingerDown(0, ToScreen(points.front()));
        Frames(1);
        for (size_t i = 1; i < points.size(); ++i) {
            const engine::Vector2 a = points[i - 1], b = points[i];
            // The division is cut to a whole number, so moves can be longer than `step`: 90 units
            // at step 20 give 4 moves of 22.5. Points closer than one step still get one move.
            const int n = std::max(1, static_cast<int>(engine::Vector2::Distance(a, b) / step));
            // Counting from 1 skips the point already reached, and k == n lands exactly on b.
            for (int k = 1; k <= n; ++k) {
                engine::Input::FingerMove(0, ToScreen(engine::Vector2::Lerp(a, b, static_cast<float>(k) / n)));
                Frames(1);
            }
        }
        engine::Input::FingerUp(0, ToScreen(points.back()));
        Frames(2);
    }
    std::vector<engine::GameObject*> Strokes() const {
        std::vector<engine::GameObject*> out;
        // A destroyed stroke can still hang under the anchor while its removal is pending, so it
        // is filtered out.
        for (engine::Transform* t : hub->drawAnchor->children())
            if (!t->gameObject()->IsDestroyPending()) out.push_back(t->gameObject());
        return out;
    }
    engine::GameObject* Find(const char* name) const {
        engine::Transform* t = FindIn(screens->transform(), name);
        return t ? t->gameObject() : nullptr;
    }
    // Depth first, parent before children, so the first match in that order wins when names
    // repeat. Inactive objects are found as well.
    static engine::Transform* FindIn(engine::Transform* t, const char* name) {
        if (t->gameObject()->name() == name) return t;
        for (engine::Transform* c : t->children())
            if (engine::Transform* f = FindIn(c, name)) return f;
        return nullptr;
    }

    GameManager* game = nullptr;
    engine::GameObject* screens = nullptr;
    DrawScene* hub = nullptr;
    MainScene* battle = nullptr;
    DrawingManager* manager = nullptr;
};
