#pragma once
// The game scene as the program opens it, driven by a shipped input script (tests/content/), the
// same file that --input reads. Every case starts from a fresh world with the video stand-in
// ready; a test may change saved values before Play. Beside it, the steps that tests driving the
// scene by hand share: open it until the hub can be entered, and tap an object.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PublisherService.h"
#include "engine/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/SceneManager.h"
#include "drawing/DrawScene.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

// Opens the game scene and runs frames until its hub can be entered: the top-level state
// machine, the hub and the scene manager are up and no fade runs. False when the scene does not
// load or that takes more than `maxFrames`.
inline bool OpenGameSceneUntilHubReady(int maxFrames = 300) {
    content::RegisterGameContent();
    if (!engine::Engine::Get().LoadScene(content::kGameScene)) return false;
    for (int i = 0;; ++i) {
        if (GameManager::instance && DrawScene::instance && SceneManager::instance && !SceneManager::instance->GetFadeFlg())
            return true;
        if (i == maxFrames) return false;
        engine::Engine::Get().Step();
    }
}

// A tap on the object's centre as the main camera shows it, as a finger does it.
inline void TapObject(const engine::GameObject* go) {
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(go, nullptr);
    const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
    engine::Input::FingerDown(0, {s.x, s.y});
    for (int i = 0; i < 2; ++i) engine::Engine::Get().Step();
    engine::Input::FingerUp(0, {s.x, s.y});
    for (int i = 0; i < 2; ++i) engine::Engine::Get().Step();
}

class ScriptedPlay : public WorldTest {
protected:
    ScriptedPlay() {
        options.log = false;
        options.seed = 5;
    }
    void SetUp() override {
        WorldTest::SetUp();
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        DrawingManager::cloneNumber = 0;
    }
    void TearDown() override {
        engine::Input::SetScript(nullptr);
        DebugManager::SetDeveloperBuild(false);
        WorldTest::TearDown();
    }
    // Opens the game scene driven by the named script of tests/content/, with the program's
    // --developer and --ab as the fixture sets them.
    void Play(const std::string& scriptName) const {
        const auto script = std::filesystem::path(__FILE__).parent_path() / scriptName;
        auto input = engine::ScriptedInput::FromFile(script.string());
        ASSERT_TRUE(input.has_value()) << script;
        engine::Input::SetScript(std::make_shared<engine::ScriptedInput>(std::move(*input)));
        DebugManager::SetDeveloperBuild(developer);
        if (abType) engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, abType - 'A');
        content::RegisterGameContent();
        ASSERT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
    }

    bool developer = false;  // --developer
    char abType = 0;         // --ab A..E; 0 leaves the remote value absent
};
