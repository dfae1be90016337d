// The game scene's developer objects: there in a developer run, with the flag on and the tools
// working, and absent from any other run.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/GameScene.h"
#include "tests/content/GameSceneFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "framework/DebugTool.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "presentation/TextFitWidth.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The rate of a counter text "FPS : r".
float Rate(const std::string& text) {
    EXPECT_EQ(text.rfind("FPS : ", 0), 0u) << text;
    return text.size() > 6 ? std::stof(text.substr(6)) : -1.0f;
}

class DeveloperObjectsTest : public GameSceneFixture {
protected:
    void Build(bool developer) {
        DebugManager::SetDeveloperBuild(developer);
        PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 10);
        content::BuildGameScene();
    }
};

TEST_F(DeveloperObjectsTest, ADeveloperRunHasTheFlagOnACounterAndTheLevelMayBeLowered) {
    Build(true);
    Frames(61);
    ASSERT_NE(DebugManager::Instance(), nullptr);
    EXPECT_TRUE(DebugManager::Instance()->IsDebug(DebugManager::DEBUG_TYPE::MAX));
    EXPECT_TRUE(GameObject::Find("DebugText")) << "the flag's label shows while DEBUG is on";
    ASSERT_NE(DebugTool::Find(), nullptr);
    // Headless frames are 1/60 s apart.
    EXPECT_NEAR(Rate(DebugTool::Find()->mFPS->text()), 60.0f, 0.01f);
    EXPECT_TRUE(GameSaveData::SetHighLevel(3, false));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 3);
    // A long reading stays in its gap of the top row.
    DebugTool::Find()->mFPS->set_text("FPS : 59.87654");
    Frames(1);
    EXPECT_LE(TextFitWidth::DrawnWidth(DebugTool::Find()->mFPS.get()), 112.5f);
}

TEST_F(DeveloperObjectsTest, AnyOtherRunHasNoDeveloperObjectAndKeepsTheLevelRule) {
    Build(false);
    Frames(61);
    EXPECT_EQ(DebugManager::Instance(), nullptr);
    EXPECT_EQ(DebugTool::Find(), nullptr);
    EXPECT_EQ(GameObject::Find("DebugManager"), nullptr);
    // S is no screenshot key here.
    const fs::path before = fs::current_path();
    const fs::path dir = fs::temp_directory_path() / ("developer-objects-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::current_path(dir);
    Input::Key(KeyCode::S, true);
    Frames(2);
    Input::Key(KeyCode::S, false);
    const bool written = fs::exists(dir / "ScreenShot.png");
    fs::current_path(before);
    fs::remove_all(dir);
    EXPECT_FALSE(written);
    EXPECT_FALSE(GameSaveData::SetHighLevel(3, false));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 10);
}

TEST_F(DeveloperObjectsTest, TheCounterReadsFramesOverRealTimeAndAnOffToolNeverCounts) {
    DebugManager::SetDeveloperBuild(true);
    GameObject* go = GameObject::Create("Tool");
    go->SetActive(false);
    auto* tool = go->AddComponent<DebugTool>();
    auto* fps = TextMesh::AddLabel(GameObject::Create("Fps"), "-", 20, Color::white(), 0, Color::black(), 0);
    tool->mFPS = fps;
    tool->mDebugTool = false;
    go->SetActive(true);
    for (int i = 0; i < 40; ++i) Engine::Get().Step();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(fps->text(), "-");

    // Switched on late, the first count runs from the start; then slow frames of 0.2 s read
    // three frames over 0.6 s.
    go->SetActive(true);
    tool->mDebugTool = true;
    for (int i = 0; i < 4; ++i) Engine::Get().Step(0.2f);
    EXPECT_NEAR(Rate(fps->text()), 5.0f, 0.01f);
    EXPECT_EQ(DebugTool::FpsText(59.5f), "FPS : 59.5");

    // On a set real clock (a window's wall clock), frames that come 32 a second read 32 whatever
    // the game's step.
    static float wall = 100;
    DebugTool::SetClock([] { return wall; });
    for (int i = 0; i < 40; ++i) {
        wall += 1.0f / 32;
        Engine::Get().Step();
    }
    DebugTool::SetClock(nullptr);
    EXPECT_NEAR(Rate(fps->text()), 32.0f, 0.01f);
}

}  // namespace
