// The challenge offer and the treasure-gauge screen, which nothing in the game opens yet: what
// they do once opened.
#include "battle/screens/ChallengeManager.h"
#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/GiftBoxScript.h"
#include "battle/screens/RewardTreasureManager.h"
#include "engine/PublisherService.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "services/Kestrova.h"
#include "tests/battle/screens/AfterFightScreens.h"

namespace {

using Mode = engine::AdMediation::Mode;
using Challenge = GameSaveData::ChallengeModeState;

struct OfferCase {
    bool typeE;
    Mode ad;
    const char* name;
};

class ChallengeOffer : public AfterFightScreens, public ::testing::WithParamInterface<OfferCase> {
protected:
    void TearDown() override {
        engine::PublisherService::ClearRemote(Kestrova::REMOTE_TEST_KEY);
        AfterFightScreens::TearDown();
    }
};

// Under type E the challenge costs a video; otherwise it is free. A video that does not reward
// leaves the state as it was and offers the way back to the hub at once.
TEST_P(ChallengeOffer, EveryWayThroughTheOfferEndsInTheChallengeOrTheHub) {
    const OfferCase& c = GetParam();
    if (c.typeE)
        engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, static_cast<int>(Kestrova::TEST_TYPE::TEST_E));
    OpenAtFight(9);
    engine::AdMediation::SetMode(c.ad);
    ChallengeManager* m = ChallengeManager::Instance();
    ASSERT_NE(m, nullptr);
    m->Show();
    Frames(2);
    EXPECT_EQ(Shown(m->rewardButton), c.typeE);
    EXPECT_EQ(Shown(m->playButton), !c.typeE);
    EXPECT_FALSE(Shown(m->noThanksButton));
    EXPECT_EQ(Shown(m->rewardFade), c.typeE && c.ad == Mode::None);
    if (c.typeE && c.ad == Mode::Ready) Shot("challenge");
    Tap((c.typeE ? m->rewardButton : m->playButton).get());
    Seconds(1.5f);
    const bool plays = !c.typeE || c.ad == Mode::Ready;
    if (plays) {
        EXPECT_EQ(GameSaveData::GetChallengeModeState(), Challenge::ACTIVE);
        EXPECT_EQ(game->CurrentState(), State::START);
        EXPECT_EQ(GameSaveData::GetHighLevel(), 9);
        EXPECT_FALSE(Shown(m->rootObj));
        return;
    }
    EXPECT_EQ(GameSaveData::GetChallengeModeState(), Challenge::NONE);
    if (c.ad == Mode::None) Seconds(1);
    ASSERT_TRUE(Shown(m->noThanksButton));
    Tap(m->noThanksButton.get());
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_FALSE(Shown(m->rootObj));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ChallengeOffer,
    ::testing::Values(OfferCase{false, Mode::Ready, "Free"}, OfferCase{false, Mode::None, "FreeWithoutVideo"},
                      OfferCase{true, Mode::Ready, "Rewarded"}, OfferCase{true, Mode::None, "NoneReady"},
                      OfferCase{true, Mode::Fail, "ShowFailed"}, OfferCase{true, Mode::Close, "ClosedWithoutReward"}),
    [](const auto& info) { return std::string(info.param.name); });

class TreasureGauge : public AfterFightScreens {};

// An empty gauge for three seconds, then on as the result screen goes: the gift boxes when due.
// Leaving must not stop what the next screen has started.
TEST_F(TreasureGauge, ShowsAnEmptyGaugeThenLeadsOnWithoutStoppingTheNextScreen) {
    OpenAtFight(14);
    RewardTreasureManager* m = RewardTreasureManager::Instance();
    ASSERT_NE(m, nullptr);
    GiftBoxManager* gift = GiftBoxManager::Instance();
    ASSERT_NE(gift, nullptr);
    engine::PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, 10);
    m->Show();
    Seconds(1.6f);
    EXPECT_EQ(m->percentText->text(), "0%");
    EXPECT_FLOAT_EQ(m->treasureBoxSprite->ClipRect().height, 0.0f);
    Shot("treasure");
    Seconds(1.5f);
    EXPECT_FALSE(Shown(m->rootObj));
    ASSERT_TRUE(Shown(gift->rootObj));
    Seconds(0.5f);
    int shaking = 0;
    for (const auto& box : gift->giftBox) shaking += engine::DelayTween::IsTweening(box->gameObject()) ? 1 : 0;
    EXPECT_EQ(shaking, static_cast<int>(gift->giftBox.size()));

    // Not due: straight to the hub.
    gift->Hide();
    game->SetState(State::RESULT);
    m->Show();
    Seconds(3.1f);
    EXPECT_FALSE(Shown(m->rootObj));
    EXPECT_FALSE(Shown(gift->rootObj));
    EXPECT_EQ(game->CurrentState(), State::DRAW);
}

}  // namespace
