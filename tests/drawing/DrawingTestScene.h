#pragma once
// A hub-like scene for the drawing tests: a camera on which one world unit is one screen pixel
// (world origin at the screen's centre), the stroke engine with its content settings, the draw
// area with the weapon match, and helpers that drive the pointer.
#include <gtest/gtest.h>

#include <vector>

#include "content/DrawingContent.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Log.h"
#include "engine/render/Camera.h"
#include "framework/GameManager.h"
#include "presentation/AudioManager.h"
#include "tests/WorldTest.h"

class DrawingTestScene : public WorldTest {
protected:
    DrawingTestScene() {
        // The screens a full game has are missing here; their "is nothing" lines are noise.
        options.log = false;
        options.seed = 1234;
    }
    void SetUp() override {
        WorldTest::SetUp();
        DrawingManager::cloneNumber = 0;

        engine::GameObject* cam = engine::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->nativeResolutionHeight = static_cast<float>(engine::Screen::height());
        cam->transform()->set_position({0, 0, -500});

        hub = engine::GameObject::Create("Hub");
        anchor = engine::GameObject::Create("DrawAnchor", hub->transform());
        manager = content::BuildDrawingManager(hub->transform(), anchor->transform());
        match = content::BuildCompareWeaponsManager(hub->transform());
        engine::GameObject::Create("AudioManager")->AddComponent<AudioManager>();
        game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(1);
        game->SetState(GameManager::StateType::DRAW);
    }

    static engine::Vector2 ToScreen(engine::Vector2 world) {
        return {world.x + engine::Screen::width() * 0.5f, world.y + engine::Screen::height() * 0.5f};
    }
    void Down(engine::Vector2 world) {
        engine::Input::FingerDown(0, ToScreen(world));
        Frames(1);
    }
    void Move(engine::Vector2 world) {
        engine::Input::FingerMove(0, ToScreen(world));
        Frames(1);
    }
    void Up(engine::Vector2 world) {
        engine::Input::FingerUp(0, ToScreen(world));
        Frames(1);
    }
    // A drag through the points, `step` world units per frame, then a release at the last one.
    void Drag(const std::vector<engine::Vector2>& points, float step = 20.0f) {
        Down(points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            engine::Vector2 a = points[i - 1], b = points[i];
            int n = std::max(1, static_cast<int>(engine::Vector2::Distance(a, b) / step));
            for (int k = 1; k <= n; ++k) Move(engine::Vector2::Lerp(a, b, static_cast<float>(k) / n));
        }
        Up(points.back());
    }
    std::vector<engine::GameObject*> Strokes() const {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : anchor->transform()->children())
            if (!t->gameObject()->IsDestroyPending()) out.push_back(t->gameObject());
        return out;
    }

    engine::GameObject* hub = nullptr;
    engine::GameObject* anchor = nullptr;
    DrawingManager* manager = nullptr;
    CompareWeaponsManager* match = nullptr;
    GameManager* game = nullptr;
};
