// Pictures of the screens after a fight over a real fight's end, written to the build folder to
// be looked at: the win with its multiplier, the loss, and the two offers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "content/GameContent.h"
#include "drawing/WeaponListManager.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/WorldTest.h"

using State = GameManager::StateType;

namespace {

std::string BuildFolderFile(const std::string& name) {
    return (std::filesystem::path(INKBLADE_APP_PATH).parent_path() / name).string();
}

class ResultLook : public WorldTest {
protected:
    ResultLook() { options.log = false; }
    void TearDown() override {
        engine::Graphics::Close();
        WorldTest::TearDown();
    }
    // A fight at `level` ended by a fall past the line: the enemy's for a win, else the player's.
    void FightEnds(int level, bool win) {
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        engine::PlayerPrefs::SetInt(GameSaveData::HAVE_POINT, 1230);
        graphics = &engine::Graphics::Open();
        content::RegisterGameContent();
        ASSERT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
        Frames(5);
        GameManager::Instance()->SetState(State::DRAW);
        Frames(2);
        GameSaveData::selectStageNo = 0;
        GameManager::Instance()->SetState(State::START);
        Frames(215);
        MainScene* battle = MainScene::Instance();
        if (win)
            for (auto& enemy : battle->enemyCharas) enemy->transform()->set_localPosition({2.05f, 0.5f, 0});
        else
            battle->myChara->transform()->set_localPosition({-2.05f, 0.5f, 0});
        for (int i = 0; i < 300 && GameManager::Instance()->CurrentState() == State::BATTLE; ++i) Frames(1);
        ASSERT_EQ(GameManager::Instance()->CurrentState(), State::RESULT);
    }
    void Save(const std::string& name) { EXPECT_TRUE(graphics->SavePNG(BuildFolderFile(name))); }
    engine::Graphics* graphics = nullptr;
};

TEST_F(ResultLook, WinAndLoss) {
    FightEnds(7, true);
    Frames(185);  // the result screen opens 3 s after the fall
    ResultManager* result = ResultManager::Instance();
    ASSERT_TRUE(result->IsShown());
    Frames(50);
    Save("look_result_win_coins.png");
    Frames(100);
    Save("look_result_win.png");
}

TEST_F(ResultLook, Loss) {
    FightEnds(3, false);
    Frames(185);
    ASSERT_TRUE(ResultManager::Instance()->IsShown());
    Frames(30);
    Save("look_result_lose.png");
}

TEST_F(ResultLook, Offers) {
    FightEnds(13, true);
    Frames(185);
    ResultManager::Instance()->Hide();
    // As after a win at 15 with that level's special weapon.
    GameSaveData::SetHighLevel(15, true);
    GameSaveData::SetSelectWeaponNo(WeaponListManager::Instance()->GetAddSpecialWeaponsNo(), true);
    KeepWeaponManager::Instance()->Show();
    Frames(150);
    Save("look_keep_weapon.png");
    KeepWeaponManager::Instance()->Hide();
    NewWeaponsManager::Instance()->Show();
    Frames(30);
    Save("look_new_weapons.png");
}

// The screens over a fight take the fight's own marks away (its level caption and name tags
// would show through their shades), and the coin counter the coins fly to stays lit above them.
TEST_F(ResultLook, TheFightsMarksGoUnderTheScreensAndTheCoinCounterStaysLit) {
    FightEnds(3, false);
    Frames(30);
    MainScene* battle = MainScene::Instance();
    ResultManager* result = ResultManager::Instance();
    ASSERT_TRUE(result->IsShown());
    EXPECT_FALSE(battle->levelText->gameObject()->activeInHierarchy());
    for (engine::TextMesh* tag : {battle->trackingMyNameText.get(), battle->trackingEnemyNameText.get()})
        EXPECT_FALSE(tag->gameObject()->activeInHierarchy());

    engine::Transform* coin = CommonUIManager::Instance()->transform()->Find("CoinCounter/Coin");
    ASSERT_NE(coin, nullptr);
    const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(coin->position());
    auto coinColour = [&] {  // 0xRRGGBB
        const engine::Color c = graphics->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y));
        return (c.R8() << 16) | (c.G8() << 8) | c.B8();
    };
    const int underResult = coinColour();
    result->Hide();
    Frames(2);
    const int bare = coinColour();
    EXPECT_EQ(underResult, bare) << "the result's shade dims the coin counter";
    KeepWeaponManager::Instance()->Show();
    Frames(2);
    EXPECT_EQ(coinColour(), bare) << "the offer's shade dims the coin counter";
}

}  // namespace
