#pragma once
// The game scene as the program opens it, driven by a shipped input script (tests/content/), the
// same file that --input reads. Every case starts from a fresh world with the video stand-in
// ready; a test may change saved values before Play.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "tests/WorldTest.h"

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
        WorldTest::TearDown();
    }
    // Opens the game scene driven by the named script of tests/content/.
    static void Play(const std::string& scriptName) {
        const auto script = std::filesystem::path(__FILE__).parent_path() / scriptName;
        auto input = engine::ScriptedInput::FromFile(script.string());
        ASSERT_TRUE(input.has_value()) << script;
        engine::Input::SetScript(std::make_shared<engine::ScriptedInput>(std::move(*input)));
        content::RegisterGameContent();
        ASSERT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
    }
};
