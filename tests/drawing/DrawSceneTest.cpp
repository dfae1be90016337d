/*
 * Drives the drawing hub through simulated touches, keys, frames and rewarded videos, and checks
 * what reaches the widgets, the saved preferences and the battle. A typical test stores its
 * preferences, calls Build, shows the hub with EnterHub, then taps or draws and reads the result.
 * Preferences, selected stage and sky, time and input are shared static state, so the order of
 * these calls matters. Showing the hub again is a step of its own in many tests, because it clears
 * the canvas and refreshes the badges and the level strip.
 */
#include "drawing/DrawScene.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "battle/weapons/SwordScript.h"
#include "drawing/DestroyPath.h"
#include "drawing/ExclamationMarkScript.h"
#include "drawing/SkinListManager.h"
#include "drawing/StageChoice.h"
#include "drawing/UpgradeRules.h"
#include "engine/Input.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "tests/drawing/HubTestScene.h"

using engine::GameObject;
using engine::PlayerPrefs;
using engine::Vector2;
using State = GameManager::StateType;
using Upgrade = GameSaveData::UpgradeType;

namespace {

class DrawSceneTest : public HubTestScene {
protected:
    // One vertical stroke of 400 units at the given x, long enough to use a measurable share of
    // the ink.
    void DrawStroke(float x = 0) { Drag({{x, 200}, {x, 0}, {x, -200}}); }
    // Looks at the whole parent chain, so an object that is active itself but sits under a hidden
    // group counts as not shown. An empty reference counts as not shown too.
    bool Shown(const engine::Ref<GameObject>& go) const { return go && go->activeInHierarchy(); }
    static int Count(Upgrade t) { return GameSaveData::GetUpgradeNum(t); }
};

TEST_F(DrawSceneTest, TheInkLimitGrowsWithUpgradesWhileTheGaugeStopsAtItsMaximum) {
    struct Case {
        int upgrades;
        float limit, width;
    };
    // Each upgrade adds 50 to the limit and 2.95 to the gauge width, which stops at 690. With 50
    // upgrades that is 3000 + 2500 = 5500 and 395 + 147.5 = 542.5. With 150 the limit still grows
    // to 10500 while the width stays at 690.
    for (const Case& c : {Case{0, 3000, 395}, Case{50, 5500, 542.5f}, Case{100, 8000, 690}, Case{150, 10500, 690}}) {
        SetUp();
        // The count has to be stored before the hub is built and shown, because the limit and the
        // gauge are read right after EnterHub with no further step.
        GameSaveData::SetUpgradeNum(Upgrade::INK, c.upgrades, false);
        Build();
        EnterHub();
        EXPECT_FLOAT_EQ(manager->lenghLimit, c.limit) << c.upgrades;
        EXPECT_FLOAT_EQ(hub->inkLengthLimit, c.limit) << c.upgrades;
        EXPECT_FLOAT_EQ(hub->inkGauge->dimensions.x, c.width) << c.upgrades;
        EXPECT_FLOAT_EQ(hub->inkFrame->dimensions.x, c.width + 10) << c.upgrades;
        EXPECT_FLOAT_EQ(hub->inkMask->transform()->localScale().x, c.width / 395.0f) << c.upgrades;
        TearDown();
    }
}

TEST_F(DrawSceneTest, TheGaugeCoverGrowsFromTheRightEndAsInkIsUsed) {
    Build();
    EnterHub();
    // The cover is the parent of the mask, and its x scale is the used share of the ink, so it
    // starts at zero width.
    engine::Transform* cover = hub->inkMask->transform()->parent();
    EXPECT_FLOAT_EQ(cover->localScale().x, 0.0f);
    DrawStroke();
    const float u = manager->lineLength / hub->inkLengthLimit;
    // Guards the two checks below: with almost no ink used they would compare values close to the
    // starting state and prove little.
    ASSERT_GT(u, 0.05f);
    EXPECT_FLOAT_EQ(cover->localScale().x, u);
    // Moving the centre as the cover widens keeps its right edge in place. For a cover 395 wide
    // and u = 0.25, the centre is at 148.125 and the half width is 49.375, so the right edge stays
    // at 197.5.
    EXPECT_FLOAT_EQ(cover->localPosition().x, 395.0f * 0.5f * (1 - u));
}

TEST_F(DrawSceneTest, TheFirstShowKeepsTheDrawingAndLaterOnesClearAllButHilts) {
    Build();
    // Placed under the anchor before the first show, to stand for a drawing that is already there.
    // The reference turns false once the object is freed, which the check after the second show
    // relies on.
    engine::Ref<GameObject> kept = GameObject::Create("Keep", hub->drawAnchor.get());
    EnterHub();
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->IsDestroyPending());
    GameObject* hilt = GameObject::Create("Hilt", hub->drawAnchor.get());
    // The tag, not the name, is what spares a child when the canvas is cleared.
    hilt->set_tag(DrawScene::SWORD_HILT_TAG);
    DrawStroke();
    // The three are the kept object, the hilt and the new stroke; only the hilt is left after the
    // next show.
    ASSERT_EQ(Strokes().size(), 3u);
    EnterHub();
    EXPECT_FALSE(kept);  // cleared, and freed by the frames the hub ran
    ASSERT_EQ(Strokes().size(), 1u);
    EXPECT_EQ(Strokes()[0], hilt);
    EXPECT_FLOAT_EQ(manager->lineLength, 0.0f);
}

TEST_F(DrawSceneTest, TheFightButtonComesWithTheFirstInkAndGoesWithTheClearButton) {
    Build();
    EnterHub();
    auto fight = [&] { return hub->fightButton->gameObject()->activeSelf(); };
    EXPECT_FALSE(fight());
    for (const auto& b : hub->upgradeButtons) EXPECT_TRUE(b->activeSelf());
    // The finger is moved by hand instead of through DrawStroke so that the buttons can be checked
    // while the stroke is still being drawn. The change must come with the first ink, not with the
    // release.
    engine::Input::FingerDown(0, ToScreen({0, 200}));
    Frames(1);
    for (int i = 1; i <= 3; ++i) {
        engine::Input::FingerMove(0, ToScreen({0, 200.0f - 20.0f * i}));
        Frames(1);
    }
    EXPECT_GT(manager->lineLength, 0.0f);
    EXPECT_TRUE(fight());
    for (const auto& b : hub->upgradeButtons) EXPECT_FALSE(b->activeSelf());
    engine::Input::FingerUp(0, ToScreen({0, 140}));
    Frames(2);
    // Clearing must bring back the state before the first ink: no strokes, no fight button, and
    // the upgrade buttons visible again.
    Tap(Find("DeleteButton"));
    EXPECT_TRUE(Strokes().empty());
    EXPECT_FALSE(fight());
    for (const auto& b : hub->upgradeButtons) EXPECT_TRUE(b->activeSelf());
}

TEST_F(DrawSceneTest, TheGuideShowsOnceInTheLifeOfTheSaveAndHidesWithTheFirstInk) {
    Build();
    EnterHub();
    // The text's parent is the object that is switched on and off, so the activity is read there
    // and the pulse on the text itself.
    GameObject* guide = hub->guideText->transform()->parent()->gameObject();
    EXPECT_TRUE(guide->activeSelf());
    // The preference is set as soon as the guide is shown, so it does not come back on a later
    // show even if the player never drew.
    EXPECT_EQ(PlayerPrefs::GetInt(DrawScene::PREF_SHOW_GUIDE), 1);
    Frames(20);
    EXPECT_GT(hub->guideText->transform()->localScale().x, 1.0f);  // it pulses
    DrawStroke();
    EXPECT_FALSE(guide->activeSelf());
    EnterHub();
    EXPECT_FALSE(guide->activeSelf());
}

TEST_F(DrawSceneTest, NewlyBuyableSkinsAddUpOncePerLevelUntilTheShopIsOpened) {
    Build();
    // Three skins open at level 12 and two more at 16 (head skin 1 is a default and never counts).
    auto* skins = GameObject::Create("SkinListManager")->AddComponent<SkinListManager>();
    skins->headSkins.resize(4);
    // Four entries open at level 12, but the default skin is left out, which gives the 3 expected
    // below.
    skins->buyDataStage[0] = {12, 12, 12, 12};
    skins->specialSkins.resize(2);
    skins->buyDataStage[5] = {16, 16};
    auto badge = [&] { return hub->skinOpenText->transform()->parent()->gameObject(); };
    struct Step {
        int level;
        bool shown;
        const char* text;
        int checkLevel;
    };
    // The count is added to a stored total only when a level brings new skins, and that level is
    // remembered. At 13 nothing is new, so the text stays 3 and the remembered level stays 12; at
    // 16 two more make 3 + 2 = 5.
    for (const Step& s : {Step{11, false, "", 0}, Step{12, true, "3", 12}, Step{13, true, "3", 12}, Step{16, true, "5", 16}}) {
        PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, s.level);
        EnterHub();
        EXPECT_EQ(badge()->activeSelf(), s.shown) << s.level;
        if (s.shown) {
            EXPECT_EQ(hub->skinOpenText->text(), s.text) << s.level;
        }
        EXPECT_EQ(PlayerPrefs::GetInt(DrawScene::PREF_CHECK_BUYABLE_SKINS_LEVEL), s.checkLevel) << s.level;
    }
    // Opening the shop sets the stored total to zero. The remembered level still covers these
    // skins, so the next show at the same level does not count them again.
    Tap(hub->shopButton.get());
    EXPECT_EQ(game->CurrentState(), State::SKIN_SELECT);
    EXPECT_EQ(PlayerPrefs::GetInt(DrawScene::PREF_BUYABLE_SKINS_NUM), 0);
    EnterHub();
    EXPECT_FALSE(badge()->activeSelf());
}

TEST_F(DrawSceneTest, APaletteColourTintsThePenAndTheGaugeAtOnceAndADamagedOneFallsBack) {
    // 9 is not a valid colour number. It is stored before Build so that the hub meets it on its
    // first show, where it must fall back to colour 0 and log the problem.
    PlayerPrefs::SetInt(GameSaveData::PREV_COLOR_NO, 9);
    engine::LogCapture log;
    Build();
    EnterHub();
    EXPECT_EQ(hub->inkColorButtonPenSprite->color(), GameSaveData::InkColor[0]);
    EXPECT_TRUE(log.Contains("has no colour"));
    // The palette opens over the canvas, a colour is chosen, the strokes already drawn keep theirs.
    DrawStroke();
    // Kept for comparison: choosing a colour affects the pen, the gauge and later strokes, not a
    // line that is already on the canvas.
    const engine::Color strokeBefore = Strokes()[0]->GetComponent<engine::LineRenderer>()->startColor();
    Tap(Find("PenButton"));
    Frames(20);
    EXPECT_TRUE(hub->isShowInkColorPalette);
    GameObject* pink = Find("InkColorButton3");
    ASSERT_TRUE(pink->activeInHierarchy());
    Tap(pink);
    EXPECT_EQ(GameSaveData::GetColorNo(), GameSaveData::ColorNo::PINK);
    EXPECT_EQ(hub->inkColorButtonPenSprite->color(), GameSaveData::InkColor[3]);
    EXPECT_EQ(hub->inkGauge->color(), GameSaveData::InkColor[3]);
    EXPECT_EQ(Strokes()[0]->GetComponent<engine::LineRenderer>()->startColor(), strokeBefore);
    // Closing slides the buttons under the pen and hides them when they arrive.
    Tap(Find("PenButton"));
    Frames(20);
    EXPECT_FALSE(pink->activeSelf());
    EXPECT_FLOAT_EQ(pink->transform()->localPosition().y, 0.0f);
}

TEST_F(DrawSceneTest, CoinPurchasesRaiseTheCountThePriceAndForInkTheLimit) {
    // 250 coins cover the first INK price of 100 and the first POWER price of 100 and leave 50,
    // too little for HEALTH.
    GameSaveData::AddHavePoint(250, true);
    // The offers for buttons 0 and 2 start used up. Buying INK with coins must renew offer 0,
    // while offer 2 must stay off to the end.
    DrawScene::SetCanShowUpgradeRewardVideo(0, false);
    DrawScene::SetCanShowUpgradeRewardVideo(2, false);
    Build();
    EnterHub();
    Tap(hub->upgradeButtons[0].get());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 150);
    EXPECT_EQ(Count(Upgrade::INK), 1);
    // The price is 100 times the count plus one and the label shows the count plus one, so a count
    // of 1 gives 200 and Lv.2.
    EXPECT_EQ(hub->upgradePointText[0]->text(), "200");
    EXPECT_EQ(hub->upgradePointLevel[0]->text(), "Lv.2");
    EXPECT_FLOAT_EQ(manager->lenghLimit, 3050.0f);
    EXPECT_TRUE(DrawScene::CanShowUpgradeRewardVideo(0));  // a coin purchase renews the video offer
    EXPECT_TRUE(hub->upgradeEffect[0]->isPlaying());
    // POWER: its own flag only.
    Frames(30);
    Tap(hub->upgradeButtons[1].get());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 50);
    EXPECT_EQ(Count(Upgrade::POWER), 1);
    EXPECT_FLOAT_EQ(manager->lenghLimit, 3050.0f);
    EXPECT_TRUE(DrawScene::CanShowUpgradeRewardVideo(1));
    EXPECT_FALSE(DrawScene::CanShowUpgradeRewardVideo(2));
    // HEALTH at 100 with 50 coins and no video offer: greyed, and a press changes nothing.
    Frames(1);
    EXPECT_TRUE(Shown(hub->upgradeButtonFade[2]));
    EXPECT_FALSE(Shown(hub->upgradeExclamationMark[2]->gameObject()));
    Frames(30);
    Tap(hub->upgradeButtons[2].get());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 50);
    EXPECT_EQ(Count(Upgrade::HEALTH), 0);
    EXPECT_TRUE(engine::AdMediation::ShowRequests().empty() ||
                engine::AdMediation::ShowRequests().back() != AdManager::PlacementName(AdManager::RewardedVideoPlacementType::ATTACK_UPGRADE));
}

TEST_F(DrawSceneTest, AVideoPaysForOneUpgradeWhenCoinsAreShort) {
    // 50 coins are below the first price of 100 and the video offer is still open, so the button
    // shows the video in place of the coin price.
    GameSaveData::AddHavePoint(50, true);
    Build();
    EnterHub();
    Frames(1);
    EXPECT_TRUE(Shown(hub->upgradeRewardVideoObjects[0]));
    EXPECT_FALSE(Shown(hub->upgradeCoinObjects[0]));
    EXPECT_TRUE(Shown(hub->upgradeExclamationMark[0]->gameObject()));
    // Requests are compared with this count, so ones made earlier, while the hub was being shown,
    // do not matter.
    const size_t requests = engine::AdMediation::ShowRequests().size();
    Tap(hub->upgradeButtons[0].get());
    ASSERT_EQ(engine::AdMediation::ShowRequests().size(), requests + 1);
    EXPECT_EQ(engine::AdMediation::ShowRequests().back(), AdManager::PlacementName(AdManager::RewardedVideoPlacementType::INK_UPGRADE));
    engine::AdMediation::FinishVideo(true);
    Frames(3);
    EXPECT_EQ(Count(Upgrade::INK), 1);
    // The video replaces the price and does not add to it: the coins stay untouched while the
    // count and the ink limit go up as with a purchase.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 50);
    EXPECT_FLOAT_EQ(manager->lenghLimit, 3050.0f);
    // The offer is used up by the reward. The next price is 200, so with 50 coins the button has
    // neither way to pay.
    EXPECT_FALSE(DrawScene::CanShowUpgradeRewardVideo(0));
    // Now the greyed coin price; a press only plays the cancel sound.
    EXPECT_TRUE(Shown(hub->upgradeCoinObjects[0]));
    EXPECT_TRUE(Shown(hub->upgradeButtonFade[0]));
    Frames(30);
    Tap(hub->upgradeButtons[0].get());
    EXPECT_EQ(engine::AdMediation::ShowRequests().size(), requests + 1);
    EXPECT_EQ(Count(Upgrade::INK), 1);
}

TEST_F(DrawSceneTest, AFailedOrClosedVideoChangesNothing) {
    Build();
    EnterHub();
    // The two ways to get no reward: the video never opens, or it opens and is closed before it
    // has finished. In both the count stays at 0 and the offer stays open, so the player can try
    // again.
    for (bool fail : {true, false}) {
        engine::AdMediation::SetMode(fail ? engine::AdMediation::Mode::Fail : engine::AdMediation::Mode::Ready);
        Frames(30);
        Tap(hub->upgradeButtons[1].get());
        if (fail)
            Frames(3);
        else
            engine::AdMediation::CloseVideo();
        Frames(3);
        EXPECT_EQ(Count(Upgrade::POWER), 0) << fail;
        EXPECT_TRUE(DrawScene::CanShowUpgradeRewardVideo(1)) << fail;
    }
}

TEST_F(DrawSceneTest, WhileAVideoIsOpenTheHubTakesNoInputAndTheVideoPaysWhatAskedForIt) {
    Build();
    EnterHub();
    Frames(30);
    Tap(hub->upgradeButtons[0].get());  // no coins: INK asks for a video
    ASSERT_TRUE(engine::AdMediation::IsVideoOpen());
    // Taken after the video has opened, so a tap that got through to another upgrade button would
    // show up as one more request.
    const size_t requests = engine::AdMediation::ShowRequests().size();
    // Taps and strokes on the hub under the video reach nothing.
    Frames(30);
    Tap(hub->upgradeButtons[1].get());
    Tap(hub->shopButton.get());
    DrawStroke();
    EXPECT_EQ(engine::AdMediation::ShowRequests().size(), requests);
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_TRUE(Strokes().empty());
    engine::AdMediation::FinishVideo(true);
    Frames(3);
    // The reward goes to INK, which asked for the video, and not to POWER, whose button was tapped
    // while the video was open.
    EXPECT_EQ(Count(Upgrade::INK), 1);
    EXPECT_EQ(Count(Upgrade::POWER), 0);
    EXPECT_FALSE(DrawScene::CanShowUpgradeRewardVideo(0));
    EXPECT_TRUE(DrawScene::CanShowUpgradeRewardVideo(1));
    // Afterwards the hub answers again.
    DrawStroke();
    EXPECT_EQ(Strokes().size(), 1u);
}

// What a kill at this moment would leave: the value in the file, read by its own connection.
std::optional<int> OnDisk(const std::string& path, const std::string& key) {
    sqlite3* db = nullptr;
    // Stays empty when the file cannot be opened, the query cannot be prepared or the key has no
    // row, so a missing value is not mistaken for a stored 0.
    std::optional<int> out;
    // A read-only open does not create the file, so a store that was never written gives an empty
    // result.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            // Binds the key to ?1, as parameter numbers start at 1; SQLITE_TRANSIENT makes SQLite
            // keep its own copy of the text.
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        }
        // The statement must be finalized before the connection is closed, or sqlite3_close
        // refuses with SQLITE_BUSY. Both calls accept null, so the failure paths need no branches
        // of their own.
        sqlite3_finalize(st);
    }
    // Runs after a failed open as well, because SQLite usually hands back a handle even then and
    // it still has to be released.
    sqlite3_close(db);
    return out;
}

TEST_F(DrawSceneTest, AVideoUpgradeAndTheUsedOfferReachTheFileTogether) {
    // mkdtemp replaces the six X characters in place, so the path has to be a writable string and
    // holds the real directory name afterwards.
    std::string dir = (std::filesystem::temp_directory_path() / "hub-video-XXXXXX").string();
    ASSERT_NE(mkdtemp(dir.data()), nullptr);
    const std::string path = dir + "/prefs.db";
    // The file must be open before the hub is built, so that everything the hub saves goes there.
    ASSERT_TRUE(PlayerPrefs::Open(path));
    Build();
    EnterHub();
    Frames(30);
    Tap(hub->upgradeButtons[1].get());
    engine::AdMediation::FinishVideo(true);
    Frames(3);
    PlayerPrefs::Flush();  // the writer thread has the save
    const std::string flag = std::string(DrawScene::PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO) + "1";
    ASSERT_TRUE(PlayerPrefs::Flush());  // the save's commit is the writer thread's
    // The count at 1 and the flag at 0 must both be on disk. With only the count, a restart would
    // offer the video again; with only the flag, the player would lose the upgrade.
    EXPECT_EQ(OnDisk(path, GameSaveData::PREF_UPGRADE + std::string("1")), 1);
    EXPECT_EQ(OnDisk(path, flag), 0);
    // The store is switched away from the file before its directory is removed.
    PlayerPrefs::UseMemory();
    std::filesystem::remove_all(dir);
}

TEST_F(DrawSceneTest, DamagedOrHugeCountsStayInRangeWhenBought) {
    // A count at the top of its range cannot be bought further, so it costs nothing.
    struct Case {
        int stored;
        int after;
        const char* label;
        int paid;
    };
    // A stored -3 counts as 0, so it costs 100 and becomes 1. INT_MAX cannot be raised without
    // overflow, so it stays and nothing is paid. 98 costs 100 * 99 = 9900 and becomes 99, where
    // the label stops at Lv.99.
    for (const Case c : {Case{-3, 1, "Lv.2", 100}, Case{INT_MAX, INT_MAX, "Lv.99", 0}, Case{98, 99, "Lv.99", 9900}}) {
        SCOPED_TRACE(c.stored);
        PlayerPrefs::UseMemory();
        // Writes the raw preference instead of going through SetUpgradeNum, so the hub meets the
        // damaged value as it would find it in a save.
        PlayerPrefs::SetInt(GameSaveData::PREF_UPGRADE + std::string("0"), c.stored);
        GameSaveData::AddHavePoint(20000, true);
        Build();
        EnterHub();
        Tap(hub->upgradeButtons[0].get());
        EXPECT_EQ(Count(Upgrade::INK), c.after);
        EXPECT_EQ(hub->upgradePointLevel[0]->text(), c.label);
        EXPECT_EQ(GameSaveData::GetHavePoint(), 20000 - c.paid);
        // A negative count would pull the limit below the base and an overflowing product could do
        // the same, so the base is the lower bound for all three rows.
        EXPECT_GE(manager->lenghLimit, DrawScene::BASE_INK_LENGTH_LIMIT);
        // Ends the row's scene, so the next row builds its hub anew from its own stored count.
        engine::Engine::Reset();
    }
}

TEST_F(DrawSceneTest, TheFightButtonPicksStageSkyAndEnemyInkAndStartsTheFight) {
    Build();
    EnterHub();
    DrawStroke();
    Tap(hub->fightButton->gameObject());
    EXPECT_EQ(game->CurrentState(), State::START);
    EXPECT_EQ(GameSaveData::selectStageNo, 0);
    EXPECT_FALSE(battle->IsBossStage);
    // The sky is chosen at random within a range, so the test reads the result and checks that the
    // material, fog and backdrop agree with it.
    const int firstSky = GameSaveData::selectSkyNo;
    ASSERT_GE(firstSky, 0);
    ASSERT_LE(firstSky, 2);  // the first fight has a blue sky
    EXPECT_EQ(engine::RenderSettings::skybox(), hub->blueSkyboxMaterials[static_cast<size_t>(firstSky)]);
    EXPECT_EQ(engine::RenderSettings::fogColor(), *StageChoice::FogColor(true, firstSky));
    EXPECT_EQ(hub->backGroundSprite->CurrentSpriteName(), hub->drawBackSprites0[static_cast<size_t>(firstSky)]);
    // The enemy's ink must differ from the player's and from blue, as this fight has a blue sky.
    EXPECT_NE(GameSaveData::enemyColorNo, GameSaveData::GetColorNo());
    EXPECT_NE(GameSaveData::enemyColorNo, GameSaveData::ColorNo::BLUE);
    EXPECT_FALSE(hub->rootObj->activeSelf());

    // The next fight, at a boss level of the second stage, has a non-blue sky.
    PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 20);
    EnterHub();
    DrawStroke();
    Tap(hub->fightButton->gameObject());
    EXPECT_EQ(GameSaveData::selectStageNo, 1);
    EXPECT_TRUE(battle->IsBossStage);
    EXPECT_GE(GameSaveData::selectSkyNo, 3);
    // The stage picks the backdrop list and the sky number is the index into it: stage 0 used
    // drawBackSprites0 above, stage 1 uses drawBackSprites1.
    EXPECT_EQ(hub->backGroundSprite->CurrentSpriteName(),
              hub->drawBackSprites1[static_cast<size_t>(GameSaveData::selectSkyNo)]);
}

TEST_F(DrawSceneTest, TheStripMarksClearedLevelsTheGiftBoxAndTheStageThumbnails) {
    // The strip shows the block of five levels that holds the current one: 12 lies in 11 to 15.
    // Only 11 is below the current level, so only the first icon is green.
    PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 12);
    PlayerPrefs::SetInt("PREF_GIFT_BOX_CLEAR_COUNT", 9);  // next gift at 12 + 10 - 9 = 13
    Build();
    EnterHub();
    const engine::Color green(0.0f, 0.9647059f, 0.0f, 1.0f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hub->stageNoTexts[static_cast<size_t>(i)]->text(), std::to_string(11 + i));
        EXPECT_EQ(hub->stageIcons[static_cast<size_t>(i)]->color(), i == 0 ? green : engine::Color::white()) << i;
        // The gift is due at level 13, which is slot 2 of a strip starting at 11.
        EXPECT_EQ(hub->bonusBoxs[static_cast<size_t>(i)]->gameObject()->activeSelf(), i == 2) << i;
    }
    engine::Sprite* gift = hub->bonusBoxs[2].get();
    EXPECT_EQ(gift->CurrentSpriteName(), DrawScene::GIFT_BOX_SPRITE);
    EXPECT_FLOAT_EQ(gift->transform()->localScale().x, 0.35f);
    EXPECT_FLOAT_EQ(gift->transform()->localPosition().y, 37.2f);
    EXPECT_EQ(hub->stageThumbnails[0]->CurrentSpriteName(), "stage_1");
    EXPECT_EQ(hub->stageThumbnails[1]->CurrentSpriteName(), "stage_2");
    // The last template's next stage is the first again.
    PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 35);
    EnterHub();
    EXPECT_EQ(hub->stageThumbnails[0]->CurrentSpriteName(), "stage_3");
    // Templates run from stage_0 to stage_3 and change every ten levels. Level 35 is in the fourth
    // block, so the next thumbnail wraps round to stage_0.
    EXPECT_EQ(hub->stageThumbnails[1]->CurrentSpriteName(), "stage_0");
}

TEST_F(DrawSceneTest, TheSwordIsACopyOfTheDrawingWithoutBodiesThatNeverExpires) {
    Build();
    EnterHub();
    for (float x : {-150.0f, 0.0f, 150.0f}) DrawStroke(x);
    ASSERT_EQ(Strokes().size(), 3u);
    SwordScript* sword = hub->InstantiateSword();
    ASSERT_NE(sword, nullptr);
    int strokes = 0;
    for (engine::Transform* t : sword->transform()->children()) {
        GameObject* go = t->gameObject();
        // Only children tagged as drawing are counted, so other parts of the sword do not disturb
        // the total.
        if (!go->CompareTag("Drawing")) continue;
        ++strokes;
        // The copied strokes have to move with the sword, which a body of their own would prevent.
        // The collider stays, so the blade can still touch things.
        EXPECT_EQ(go->GetComponent<engine::Rigidbody2D>(), nullptr);
        ASSERT_NE(go->GetComponent<DestroyPath>(), nullptr);
        // The expiry component is copied along with the stroke; switched off, it cannot remove
        // parts of the sword during a fight.
        EXPECT_FALSE(go->GetComponent<DestroyPath>()->enabled());
        EXPECT_NE(go->GetComponent<engine::PolygonCollider2D>(), nullptr);
    }
    EXPECT_EQ(strokes, 3);
    EXPECT_EQ(sword->transform()->position(), hub->drawAnchor->position());
    // The bodies are taken from the copy only; the strokes on the canvas must keep theirs.
    for (GameObject* s : Strokes()) EXPECT_NE(s->GetComponent<engine::Rigidbody2D>(), nullptr);

    // An empty canvas still gives a sword.
    EnterHub();
    Frames(1);
    SwordScript* empty = hub->InstantiateSword();
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->transform()->childCount(), 0);
}

TEST_F(DrawSceneTest, TheBattleHoldsTheDrawnSwordAndTheChosenWeapon) {
    Build();
    EnterHub();
    DrawStroke();
    Tap(hub->fightButton->gameObject());
    Frames(1);
    ASSERT_TRUE(battle->myChara);
    ASSERT_TRUE(battle->myChara->Sword);
    GameObject* sword = battle->myChara->Sword->gameObject();
    EXPECT_EQ(sword->name(), MainScene::SWORD_NAME);
    EXPECT_EQ(sword->transform()->parent(), battle->myChara->rightHandAnchor.get());
    int strokes = 0;
    // One stroke was drawn, so exactly one tagged child must have reached the hand; a second would
    // mean that something else was copied in.
    for (engine::Transform* t : sword->transform()->children()) strokes += t->gameObject()->CompareTag("Drawing") ? 1 : 0;
    EXPECT_EQ(strokes, 1);
    EXPECT_TRUE(battle->rootObj->activeSelf());
    EXPECT_FLOAT_EQ(manager->lineLength, 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(DrawSceneTest, AShowOverAShownHubRestartsTheBadgesInsteadOfAddingAShake) {
    Build();
    EnterHub();
    GameObject* badge = hub->upgradeExclamationMark[0]->gameObject();
    // Runs the given number of frames and returns the largest tilt seen in degrees, so a short
    // swing between two checks is not missed.
    auto swing = [&](int frames) {
        float most = 0;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            float z = badge->transform()->localEulerAngles().z;
            // Euler angles are read as 0 to 360, so a small tilt the other way appears near 360:
            // 350 becomes -10 and counts as 10.
            most = std::max(most, std::fabs(z > 180.0f ? z - 360.0f : z));
        }
        return most;
    };
    Frames(48);  // 0.8 s into the first wait
    EnterHub();
    // At 60 frames a second the first show's swing would come at frame 90, 42 frames after the
    // second show. These 84 frames cover that moment but end at 1.4 s, before the second show's
    // own swing.
    EXPECT_LT(swing(84), 0.01f);  // the first show's swing at 1.5 s never comes
    EXPECT_GT(swing(24), 2.0f);   // the second show's, 1.5 s after it
}

TEST_F(DrawSceneTest, AHiltTouchedByAStrokeConnectsByName) {
    Build();
    EnterHub();
    GameObject* go = hub->gameObject();
    // The method is found by its name as text, so renaming it compiles and fails only here. No ink
    // has been drawn, which shows that a connected hilt is enough to bring the fight button.
    go->SendMessage("ConnectHilt");
    EXPECT_TRUE(hub->connectHiltFlg);
    EXPECT_TRUE(hub->fightButton->gameObject()->activeSelf());
}

class DrawSceneDeveloperTest : public DrawSceneTest {
protected:
    void TearDown() override {
        // The flag belongs to the class and outlives a test, so it is reset here to keep later
        // tests from running as developer runs.
        DebugManager::SetDeveloperBuild(false);
        DrawSceneTest::TearDown();
    }
    // The key is held for one frame and released for another, so a second call with the same key
    // is seen as a new press.
    static void Key(engine::KeyCode k) {
        engine::Input::Key(k, true);
        Frames(1);
        engine::Input::Key(k, false);
        Frames(1);
    }
};

TEST_F(DrawSceneDeveloperTest, KeysDAndFClearAndFightOnlyInDeveloperRuns) {
    Build();
    EnterHub();
    DrawStroke();
    Key(engine::KeyCode::D);
    EXPECT_EQ(Strokes().size(), 1u);  // not a developer run
    DebugManager::SetDeveloperBuild(true);
    Key(engine::KeyCode::D);
    EXPECT_TRUE(Strokes().empty());
    DrawStroke();
    // Both in one frame: only D acts.
    engine::Input::Key(engine::KeyCode::D, true);
    engine::Input::Key(engine::KeyCode::F, true);
    Frames(1);
    engine::Input::Key(engine::KeyCode::D, false);
    engine::Input::Key(engine::KeyCode::F, false);
    Frames(1);
    // Had F acted as well, the state would now be START.
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_TRUE(Strokes().empty());
    DrawStroke();
    Key(engine::KeyCode::F);
    EXPECT_EQ(game->CurrentState(), State::START);
}

TEST_F(DrawSceneDeveloperTest, AConfirmedLevelEntryIsReadOnceAndOnlyWithTheDeveloperFlag) {
    DebugManager::SetDeveloperBuild(true);
    Build();
    auto* debug = GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    Frames(1);
    EnterHub();
    // Opens the keyboard, checks that it starts with the current level, replaces the text and
    // confirms it. The ASSERT inside leaves only the lambda, so the test body goes on after a
    // failure there.
    auto typeLevel = [&](const char* text) {
        hub->CallbackDebugSelectLevel();
        ASSERT_TRUE(hub->levelKeyboard);
        EXPECT_EQ(hub->levelKeyboard->text, std::to_string(GameSaveData::GetHighLevel()));
        hub->levelKeyboard->text = text;
        hub->levelKeyboard->Finish();
        Frames(2);
    };
    debug->DEBUG = false;
    typeLevel("25");
    EXPECT_EQ(GameSaveData::GetHighLevel(), 1);
    // With the flag off the entry is not consumed: the text stays as typed and waits.
    EXPECT_EQ(hub->levelKeyboard->text, "25");

    // The entry confirmed earlier is picked up as soon as the flag is on, with no new typing.
    debug->DEBUG = true;
    Frames(2);
    EXPECT_EQ(GameSaveData::GetHighLevel(), 25);
    // The mark replaces the text once it has been read, so the same entry is not applied again on
    // the following frames.
    EXPECT_EQ(hub->levelKeyboard->text, DrawScene::KEYBOARD_READ_MARK);
    EXPECT_EQ(hub->stageNoTexts[0]->text(), "21");  // the hub was shown again
    // Text that is not a number leaves the level unchanged.
    typeLevel("abc");
    EXPECT_EQ(GameSaveData::GetHighLevel(), 25);
    typeLevel("3");
    EXPECT_EQ(GameSaveData::GetHighLevel(), 3);  // a developer may go back
}

TEST_F(DrawSceneDeveloperTest, TheDeveloperButtonsAddCoinsAndOpenTheBonusStageAndTheMiniGame) {
    DebugManager::SetDeveloperBuild(true);
    Build();
    EnterHub();
    Tap(Find("Debug+$"));
    EXPECT_EQ(GameSaveData::GetHavePoint(), 10000);
    Tap(Find("DebugFNG"));
    EXPECT_TRUE(hub->isShowFinger);
    EXPECT_TRUE(manager->fingerSprite->enabled());
    Tap(Find("DebugBNS"));
    EXPECT_TRUE(GameSaveData::IsBonusStage());
    EXPECT_EQ(game->CurrentState(), State::START);
    // The bonus stage has left the hub, so it must be shown again before its mini game button can
    // be tapped.
    EnterHub();
    Frames(30);
    Tap(Find("DebugMINI"));
    EXPECT_EQ(game->CurrentState(), State::MINI_GAME);
}

}  // namespace
