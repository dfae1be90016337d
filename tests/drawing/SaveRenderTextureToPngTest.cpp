// The thumbnail tool: one PNG per model, each written after its model alone has been shown.
#include "drawing/SaveRenderTextureToPng.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "../WorldTest.h"
#include "content/GameContent.h"
#include "content/ThumbnailScene.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "framework/DebugManager.h"

namespace fs = std::filesystem;

namespace {

// Each test runs in a fresh world with a folder path of its own process; Tool() then builds the
// camera, the texture and the component under test.
class ThumbnailTool : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::Graphics::Open();
        // A folder that does not exist yet: the tool makes it.
        folder = fs::temp_directory_path() / ("inkblade_thumbs_" + std::to_string(::getpid()));
        // A process id can come round again, so files left under the same name are dropped before
        // the tests ask whether a file exists.
        fs::remove_all(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        // The flag outlives a test: the developer test ends with it set to true, which the next
        // test would otherwise inherit.
        DebugManager::SetDeveloperBuild(false);
        WorldTest::TearDown();
    }
    // Camera and tool hold the same texture, so what the camera draws is what the tool has to
    // save. Both object lists get the same length, with index i naming a model and its companion;
    // Tool(0) leaves them empty.
    SaveRenderTextureToPng* Tool(int models) {
        auto* camGo = engine::GameObject::Create("Cam");
        camGo->transform()->set_position({0, 0, -10});
        auto* cam = camGo->AddComponent<engine::Camera>();
        cam->nativeResolutionWidth = cam->nativeResolutionHeight = 64;
        cam->targetTexture = std::make_shared<engine::RenderTexture>(32, 32);
        auto* tool = engine::GameObject::Create("Tool")->AddComponent<SaveRenderTextureToPng>();
        tool->RenderTextureRef = cam->targetTexture;
        tool->outputFolder = folder.string();
        for (int i = 0; i < models; ++i) {
            tool->modelRenderer.push_back(engine::GameObject::Create("Model" + std::to_string(i)));
            tool->arrayCharacterObj.push_back(engine::GameObject::Create("Extra" + std::to_string(i)));
        }
        return tool;
    }
    fs::path folder;
};

TEST_F(ThumbnailTool, WritesOneFilePerModelAfterItAloneIsShown) {
    SaveRenderTextureToPng* tool = Tool(3);
    Frames(2);
    // Start leaves only the last model shown.
    EXPECT_TRUE(tool->modelRenderer[2]->activeSelf());
    EXPECT_FALSE(tool->modelRenderer[0]->activeSelf());
    tool->isSave = true;
    // 0 stands for "no file seen yet", which is why the check after the loop asks for more than 0.
    std::vector<uint64_t> writtenAt(3, 0);
    // Gives the index of the one pair whose model and companion are both active, or -1 when no
    // pair or several pairs are. A pair with just one half active does not count.
    auto shownAlone = [tool] {
        int alone = -1, shown = 0;
        for (int j = 0; j < 3; ++j)
            if (tool->modelRenderer[static_cast<size_t>(j)]->activeSelf() && tool->arrayCharacterObj[static_cast<size_t>(j)]->activeSelf()) {
                alone = j;
                ++shown;
            }
        return shown == 1 ? alone : -1;
    };
    for (int frame = 0; frame < 60; ++frame) {
        // What was shown while the frame that writes a file began.
        const int before = shownAlone();
        Frames(1);
        for (int i = 0; i < 3; ++i) {
            // A file already recorded is skipped, so writtenAt keeps the first frame in which the
            // file was seen.
            if (writtenAt[static_cast<size_t>(i)] || !fs::exists(tool->ThumbnailPath(i))) continue;
            writtenAt[static_cast<size_t>(i)] = engine::Engine::Get().frameCount();
            EXPECT_EQ(before, i);
        }
    }
    EXPECT_FALSE(tool->isSave);
    for (int i = 0; i < 3; ++i) {
        // The assertion stops the test here if a file is missing, before the unsigned frame
        // numbers are subtracted below.
        ASSERT_GT(writtenAt[static_cast<size_t>(i)], 0u) << i;
        EXPECT_EQ(fs::path(tool->ThumbnailPath(i)).filename(), "chara_thumbnail_" + std::to_string(i) + ".png");
    }
    // About 0.1 s (6 frames) apart.
    for (int i = 1; i < 3; ++i) EXPECT_NEAR(static_cast<double>(writtenAt[i] - writtenAt[i - 1]), 6.0, 1.0);
}

// The missing folder shows two things: no picture was written, and the folder itself is not made
// before there is something to save.
TEST_F(ThumbnailTool, NoModelsWriteNothing) {
    SaveRenderTextureToPng* tool = Tool(0);
    tool->isSave = true;
    Frames(30);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(ThumbnailTool, TheSceneExistsOnlyInDeveloperRuns) {
    for (bool developer : {false, true}) {
        engine::World::Reset();
        // The flag has to be set before the content is registered, since registration decides
        // whether the scene is listed. The reset drops the scenes of the previous pass.
        DebugManager::SetDeveloperBuild(developer);
        content::RegisterGameContent();
        EXPECT_EQ(engine::Engine::Get().HasScene(content::kThumbnailScene), developer);
    }
}

}  // namespace
