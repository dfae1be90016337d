#include <gtest/gtest.h>

#include "drawing/DrawingManager.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class WorldResetTest : public WorldTest {};

// Everything one world leaves behind is gone in the next: objects, templates, assets, layer
// names, the store, the random sequence, the logging switch and the game's statics.
TEST_F(WorldResetTest, NothingOfTheLastWorldSurvivesAReset) {
    float first = Random::value();
    GameObject::Create("left over");
    Resources::CreateTemplate("Template");
    Resources::Add<int>("Asset", std::make_shared<int>(1));
    Layers::Define(20, "Blade");
    PlayerPrefs::SetInt("coins", 5);
    Log::SetEnabled(false);
    GameSaveData::selectStageNo = 3;
    DrawingManager::cloneNumber = 9;
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::ALL);

    World::Reset();
    EXPECT_EQ(GameObject::Find("left over"), nullptr);
    EXPECT_EQ(Resources::Load("Template"), nullptr);
    EXPECT_FALSE(Resources::Has<int>("Asset"));
    EXPECT_EQ(LayerMask::NameToLayer("Blade"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
    EXPECT_EQ(Random::value(), first);
    EXPECT_TRUE(Log::IsEnabled());
    EXPECT_EQ(GameSaveData::selectStageNo, -1);
    EXPECT_EQ(DrawingManager::cloneNumber, 0);
    EXPECT_FALSE(StateBaseClass::CheckPauseFlg(StateBaseClass::PAUSE_LEVEL::ALL));
}

// A fresh scene in a running game keeps the player's store and, when asked, the painted assets.
TEST_F(WorldResetTest, AFreshSceneKeepsTheStoreAndAssetsWhenAsked) {
    PlayerPrefs::SetInt("coins", 5);
    Resources::Add<int>("Asset", std::make_shared<int>(1));
    Resources::CreateTemplate("Template");
    World::Reset({.seed = 7, .memoryStore = false, .keepAssets = true, .log = false});
    EXPECT_EQ(PlayerPrefs::GetInt("coins"), 5);
    EXPECT_TRUE(Resources::Has<int>("Asset"));
    EXPECT_EQ(Resources::Load("Template"), nullptr);
    EXPECT_FALSE(Log::IsEnabled());
    float a = Random::value();
    Random::InitState(7);
    EXPECT_EQ(Random::value(), a);
}

}  // namespace
