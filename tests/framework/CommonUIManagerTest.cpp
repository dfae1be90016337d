/*
 * Plays the point gain animation of the HUD in the real game scene and checks it at chosen
 * moments: the delayed "+20" text, the counter running from the old to the new balance, the sound
 * and the vibration. The fixture builds the scene and prepares the saved points; the tests start
 * the animation, step time and look at the result. Stopping early and a stopped clock are covered
 * as well.
 */
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Vibrator.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "presentation/AudioManager.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class CommonUIManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The pause level is static and could carry over from an earlier test, so it is reset
        // before the scene is built.
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        Vibrator::SetHasVibrator(true);
        Vibrator::ClearRecord();
        content::BuildGameScene();
        // The HUD is fetched after the scene has run for a few frames, so its components have had
        // time to start.
        Frames(20);
        hud = CommonUIManager::Instance();
        // A balance of 100 after 80 makes a gain of 20; the counter is set to the old 80 so that
        // the count has somewhere to go.
        GameSaveData::SetHavePoint(100, true);
        GameSaveData::SetPrevHavePoint(80, true);
        GameSaveData::SetVibe(true, true);
        hud->SetPointText(80);
    }
    void TearDown() override {
        Log::SetEnabled(true);
        WorldTest::TearDown();
    }
    // Seconds of frames at 60 per second.
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    bool GainShown() const { return hud->addPointText->gameObject()->activeSelf(); }
    CommonUIManager* hud = nullptr;
};

TEST_F(CommonUIManagerTest, GainShowsAfterASecondThenCountsUpWithSoundAndOnePulse) {
    hud->PlayAddPointAnim();
    // 57 frames are just short of the one-second wait, and the 6 that follow cross it at 1.05 s.
    Seconds(0.95f);
    EXPECT_FALSE(GainShown());
    Seconds(0.1f);
    ASSERT_TRUE(GainShown());
    EXPECT_EQ(hud->addPointText->text(), "+20");
    EXPECT_FLOAT_EQ(hud->addPointText->transform()->localPosition().y, -50);
    EXPECT_EQ(hud->pointText->text(), "80");
    EXPECT_EQ(Vibrator::PulseCount(), 0u);
    Seconds(0.5f);  // t = 1.55: counting, sound started, the pulse given
    EXPECT_EQ(Vibrator::PulseCount(), 1u);
    EXPECT_TRUE(AudioManager::Instance()->IsSePlaying(AudioManager::SE_INDEX::RESULT_SCORE_UP));
    // Mid-count the number lies strictly between the old and the new balance.
    int shown = hud->ShownPoint();
    EXPECT_GT(shown, 80);
    EXPECT_LT(shown, 100);
    Seconds(0.5f);  // t = 2.05
    EXPECT_EQ(hud->pointText->text(), "100");
    EXPECT_FALSE(hud->IsInvoking("PlaySeRateCountUp"));
    Seconds(0.6f);  // the text has risen toward the counter and faded out, still shown
    EXPECT_TRUE(GainShown());
    EXPECT_NEAR(hud->addPointText->transform()->localPosition().y, hud->pointText->transform()->localPosition().y - 20, 1);
    EXPECT_NEAR(hud->addPointText->color().a, 0, 1e-4);
    EXPECT_EQ(Vibrator::PulseCount(), 1u);
}

TEST_F(CommonUIManagerTest, StopCancelsWhatThePlayScheduled) {
    hud->PlayAddPointAnim();
    Frames(2);
    // Stopping skips to the outcome: the counter shows the full balance although the count had not
    // begun.
    hud->StopAddPointAnim();
    EXPECT_EQ(hud->pointText->text(), "100");
    EXPECT_FALSE(GainShown());
    // Three seconds outlast the whole animation, so a scheduled step that was not cancelled would
    // appear here.
    Seconds(3);
    EXPECT_FALSE(GainShown());
    EXPECT_EQ(hud->pointText->text(), "100");
    EXPECT_EQ(Vibrator::PulseCount(), 0u);
    EXPECT_EQ(AudioManager::Instance()->SeSource(AudioManager::SE_INDEX::RESULT_SCORE_UP), nullptr);

    // Stopped mid-count: the counter rests on the balance and no count-up sound follows.
    hud->SetPointText(80);
    hud->PlayAddPointAnim();
    // At 1.7 s the count and its repeating sound are under way, so this stop has to cancel the
    // repeat as well.
    Seconds(1.7f);
    hud->StopAddPointAnim();
    EXPECT_FALSE(hud->IsInvoking("PlaySeRateCountUp"));
    Seconds(1);
    EXPECT_EQ(hud->pointText->text(), "100");
}

TEST_F(CommonUIManagerTest, NothingMovesWhileTimeStands) {
    hud->PlayAddPointAnim();
    // The clock stops after the animation was scheduled, which shows that its waits follow scaled
    // time. Once time runs again the full second is still to come.
    Time::set_timeScale(0);
    Seconds(3);
    EXPECT_FALSE(GainShown());
    Time::set_timeScale(1);
    Seconds(1.1f);
    EXPECT_TRUE(GainShown());
}

}  // namespace
