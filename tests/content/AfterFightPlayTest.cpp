// The screens after a win, reached from the result screen's next button at their levels, driven
// by the same kind of script that --input reads (tests/content/after_fight_play.input).
#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/NewActionManager.h"
#include "battle/screens/PreviewCharacterScript.h"
#include "battle/screens/ResultManager.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

// Holds the play script and the ad mode for the test. The script is bound to the marks passed to
// RunTo, so moving a step in one means moving it in the other.
class AfterFightPlay : public ScriptedPlay {
protected:
    void SetUp() override {
        ScriptedPlay::SetUp();
        // Set before the play begins, so no video can be offered after the gift boxes; TearDown
        // puts Ready back for the tests that follow.
        engine::AdMediation::SetMode(engine::AdMediation::Mode::None);
        Play("after_fight_play.input");
    }
    void TearDown() override {
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        ScriptedPlay::TearDown();
    }
    // The fight at `level` has just been won: the result screen as the battle opens it.
    static void Win(int level) {
        GameSaveData::SetHighLevel(level, true);
        GameManager::Instance()->SetState(State::START);
        GameManager::Instance()->SetState(State::RESULT);
        ResultManager::Instance()->Show(true);
    }
};

TEST_F(AfterFightPlay, TheNewAttackAfterLevelSixAndTheGiftBoxesWhenDueLeadBackToTheHub) {
    RunTo(160);
    ASSERT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    // The level passed is the one just won. Going on from the result is what raises it: 6 here
    // reads 7 once the hub is back.
    Win(6);
    RunTo(292);
    NewActionManager* attack = NewActionManager::Instance();
    ASSERT_NE(attack, nullptr);
    ASSERT_TRUE(attack->IsShown()) << "the result's next opens the new-attack screen after level 6";
    EXPECT_EQ(attack->attackNameTexts[0]->text(), "Jump & Attack");
    ASSERT_TRUE(attack->chara);
    RunTo(340);
    EXPECT_FALSE(attack->IsShown());
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    EXPECT_EQ(GameSaveData::GetHighLevel(), 7);

    RunTo(400);
    // Makes the gift boxes due, and must come before the win. Opening the screen sets the count
    // back to 0, and the default of -1 below tells a stored 0 from a missing value.
    engine::PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, 10);
    Win(13);
    RunTo(532);
    GiftBoxManager* gift = GiftBoxManager::Instance();
    ASSERT_NE(gift, nullptr);
    ASSERT_TRUE(gift->IsShown()) << "the result's next opens the gift boxes when they are due";
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, -1), 0);
    // Read with the screen open but no box picked yet. The later check allows equality, so boxes
    // that add no coins pass too.
    const int coins = GameSaveData::GetHavePoint();
    RunTo(610);
    EXPECT_EQ(gift->openBoxNoList.size(), 3u);
    EXPECT_TRUE(gift->rewardFade->activeInHierarchy()) << "no video is ready in this play";
    EXPECT_GE(GameSaveData::GetHavePoint(), coins);
    RunTo(760);
    EXPECT_FALSE(gift->IsShown());
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
}

}  // namespace
