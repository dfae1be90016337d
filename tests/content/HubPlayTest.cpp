#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/weapons/SwordScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "drawing/TutorialWeaponChange.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ScriptedInput.h"
#include "engine/render/BaseSprite.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/PrefsCustom.h"
#include "services/Kestrova.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

// The hub's shipped play script.
class HubPlay : public ScriptedPlay {
protected:
    void Open() { Play("hub_play.input"); }
    static int Strokes(const DrawScene* hub) {
        int n = 0;
        for (engine::Transform* t : hub->drawAnchor->children())
            if (!t->gameObject()->IsDestroyPending() && t->gameObject()->CompareTag("Drawing")) ++n;
        return n;
    }
};

// A player with coins buys the INK upgrade; a new player has none and watches the video for it.
// Either way the script draws, upgrades and fights with the drawn sword.
class HubPlayFromBalance : public HubPlay, public ::testing::WithParamInterface<int> {};

TEST_P(HubPlayFromBalance, TheScriptedPlayDrawsUpgradesAndFightsWithTheDrawnSword) {
    const int coins = GetParam();
    GameSaveData::AddHavePoint(coins, true);
    Open();
    RunTo(150);
    GameManager* game = GameManager::Instance();
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->CurrentState(), State::DRAW);
    DrawScene* hub = DrawScene::Instance();
    ASSERT_NE(hub, nullptr);
    EXPECT_TRUE(hub->rootObj->activeSelf());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(GameSaveData::SELECT_WEAPON_NO));

    // The sword is drawn and a weapon is chosen for it and saved.
    RunTo(250);
    EXPECT_EQ(Strokes(hub), 2);
    EXPECT_TRUE(hub->fightButton->gameObject()->activeSelf());
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(GameSaveData::SELECT_WEAPON_NO));
    CompareWeaponsManager* match = CompareWeaponsManager::Instance();
    ASSERT_NE(match, nullptr);
    const auto& candidates = match->availableWeaponsNo;
    EXPECT_NE(std::find(candidates.begin(), candidates.end(), GameSaveData::GetSelectWeaponNo()), candidates.end());

    // Cleared, then one INK upgrade: with coins at once, by video once it has played.
    RunTo(290);
    EXPECT_EQ(Strokes(hub), 0);
    RunTo(340);
    EXPECT_EQ(engine::AdMediation::IsVideoOpen(), coins == 0);
    RunTo(510);
    EXPECT_FALSE(engine::AdMediation::IsVideoOpen());
    EXPECT_EQ(GameSaveData::GetHavePoint(), coins == 0 ? 0 : 400);
    EXPECT_EQ(GameSaveData::GetUpgradeNum(GameSaveData::UpgradeType::INK), 1);
    EXPECT_EQ(DrawScene::CanShowUpgradeRewardVideo(0), coins > 0);
    EXPECT_FLOAT_EQ(hub->drawingManager->lenghLimit, 3050.0f);
    EXPECT_EQ(hub->upgradePointText[0]->text(), "200");

    // Drawn again and off to the fight, holding the drawing as the sword.
    RunTo(620);
    EXPECT_EQ(Strokes(hub), 2);
    RunTo(650);
    EXPECT_EQ(game->CurrentState(), State::START);
    EXPECT_EQ(GameSaveData::GetUpgradeNum(GameSaveData::UpgradeType::POWER), 0);
    MainScene* battle = MainScene::Instance();
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->rootObj->activeSelf());
    EXPECT_FALSE(hub->rootObj->activeSelf());
    ASSERT_TRUE(battle->myChara);
    ASSERT_TRUE(battle->myChara->Sword);
    int swordStrokes = 0;
    for (engine::Transform* t : battle->myChara->Sword->transform()->children())
        if (t->gameObject()->CompareTag("Drawing")) ++swordStrokes;
    EXPECT_EQ(swordStrokes, 2);
    EXPECT_TRUE(battle->myChara->WeaponObj);
    EXPECT_GE(GameSaveData::selectSkyNo, 0);
    EXPECT_EQ(GameSaveData::selectStageNo, 0);
}

INSTANTIATE_TEST_SUITE_P(Coins, HubPlayFromBalance, ::testing::Values(500, 0),
                         [](const auto& info) { return info.param ? "WithCoins" : "FreshStore"; });

// The frames of the play are drawn by patching what changed: each must equal a full redraw.
TEST_F(HubPlay, EveryPatchedFrameOfThePlayEqualsAFullRedraw) {
    GameSaveData::AddHavePoint(500, true);
    Open();
    engine::Graphics& g = engine::Graphics::Open(750, 1334);
    int compared = 0;
    while (engine::Time::frameCount() < 490) {
        engine::Engine::Get().Step();
        if (engine::Time::frameCount() % 9 != 0) continue;
        const std::vector<uint8_t> patched = g.ReadPixels();
        g.ForgetLastFrame();
        engine::RenderWorld::Get().RenderFrame(g);
        ASSERT_TRUE(patched == g.ReadPixels()) << "frame " << engine::Time::frameCount();
        ++compared;
    }
    EXPECT_GT(compared, 40);
    engine::Graphics::Close();
}

// A run is a function of the seed, the script and the store it starts from: two plays from a
// fresh store show the same hint silhouette; a play over a store that kept the first play's
// hint history shows another one, as the history asks.
TEST_F(HubPlay, TheHintFollowsTheSeedTheScriptAndTheStoredHistory) {
    struct Hint {
        std::string model;
        std::vector<int> history;
    };
    auto play = [this](const std::vector<int>& storedHistory) {
        engine::World::Reset(options);
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        DrawingManager::cloneNumber = 0;
        if (!storedHistory.empty()) PrefsCustom::SetIntArray(CompareWeaponsManager::DEFINE_HINT_DISP_LIST, storedHistory);
        Open();
        RunTo(150);
        Hint hint;
        const CompareWeaponsManager* match = CompareWeaponsManager::Instance();
        if (!match) return hint;
        for (const auto& model : match->weapons)
            if (model && model->gameObject()->activeSelf()) hint.model = model->gameObject()->name();
        hint.history = PrefsCustom::GetIntArray(CompareWeaponsManager::DEFINE_HINT_DISP_LIST);
        return hint;
    };
    const Hint first = play({});
    ASSERT_FALSE(first.model.empty());
    ASSERT_EQ(first.history.size(), 1u);
    const Hint again = play({});
    EXPECT_EQ(again.model, first.model);
    EXPECT_EQ(again.history, first.history);
    const Hint later = play(first.history);
    EXPECT_NE(later.model, first.model);
    ASSERT_EQ(later.history.size(), 2u);
    EXPECT_EQ(later.history[0], first.history[0]);
    EXPECT_NE(later.history[1], first.history[0]);
}

TEST_F(HubPlay, TheRemoteTypeCSwapsTheHintButtonAndPointsTheFingerAtItOnLevel2) {
    // As --ab C sets it before the scene opens.
    engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, static_cast<int>(Kestrova::TEST_TYPE::TEST_C));
    engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 2);
    Open();
    RunTo(150);
    engine::PublisherService::ClearRemote(Kestrova::REMOTE_TEST_KEY);
    DrawScene* hub = DrawScene::Instance();
    ASSERT_NE(hub, nullptr);
    const TutorialWeaponChange* tutorial = hub->tutorialWeaponChange.get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->changeWeaponBt->activeInHierarchy());
    EXPECT_FALSE(tutorial->refreshBt->activeInHierarchy());
    EXPECT_TRUE(tutorial->obj->activeInHierarchy());
    EXPECT_FLOAT_EQ(tutorial->deleteBt->transform()->localPosition().x, -214.7f);
}

}  // namespace
