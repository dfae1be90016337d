// The gift-box screen over the battle: picking boxes, the video for three more, and the way on
// whatever the video does.
#include <string>

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/GiftBoxScript.h"
#include "drawing/InkListManager.h"
#include "engine/render/TextMesh.h"
#include "tests/battle/screens/AfterFightScreens.h"

namespace {

class GiftBoxScreen : public AfterFightScreens {
protected:
    GiftBoxManager* Open() {
        OpenAtFight(13);
        GiftBoxManager* m = GiftBoxManager::Instance();
        EXPECT_NE(m, nullptr);
        if (m) m->Show();
        Frames(2);
        return m;
    }
    static void TapBox(GiftBoxManager* m, int no) { Tap(m->giftBox[static_cast<size_t>(no)]->gameObject()); }
    static int OpenBoxes(const GiftBoxManager* m) { return static_cast<int>(m->openBoxNoList.size()); }
};

TEST_F(GiftBoxScreen, ThreeBoxesThenTheVideoForThreeMoreThenOnlyNext) {
    GiftBoxManager* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_GE(m->giftBox.size(), 6u);
    EXPECT_EQ(m->infoText->text(), "Please choose 3 gifts!");
    EXPECT_FALSE(Shown(m->rewardButton) || Shown(m->noThanksButton) || Shown(m->nextButton));
    Seconds(1);
    Shot("gift_boxes");
    const int before = GameSaveData::GetHavePoint();

    TapBox(m, 0);
    TapBox(m, 0);  // already open
    EXPECT_EQ(OpenBoxes(m), 1);
    Seconds(0.6f);
    Shot("gift_box_opened");
    TapBox(m, 4);
    TapBox(m, 8);
    EXPECT_EQ(OpenBoxes(m), 3);
    TapBox(m, 1);  // a fourth before the video
    EXPECT_EQ(OpenBoxes(m), 3);
    EXPECT_TRUE(m->giftBox[1]->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(m->rewardButton));
    EXPECT_FALSE(Shown(m->rewardFade));
    EXPECT_FALSE(Shown(m->noThanksButton));
    Seconds(2.1f);
    EXPECT_TRUE(Shown(m->noThanksButton));
    Shot("gift_box_three_open");

    Tap(m->rewardButton.get());
    Seconds(1.5f);
    EXPECT_EQ(m->infoText->text(), "Please choose 6 gifts!");
    EXPECT_FALSE(Shown(m->rewardButton) || Shown(m->noThanksButton) || Shown(m->nextButton));
    for (int no : {1, 2, 3}) TapBox(m, no);
    EXPECT_EQ(OpenBoxes(m), 6);
    TapBox(m, 5);
    EXPECT_EQ(OpenBoxes(m), 6);
    EXPECT_TRUE(Shown(m->nextButton));
    EXPECT_FALSE(Shown(m->rewardButton) || Shown(m->noThanksButton));

    // Every coin prize was paid; each shows as a label over its box.
    int paid = 0;
    for (const auto& c : m->coins)
        if (c) paid += std::stoi(c->pointText->text());
    EXPECT_EQ(GameSaveData::GetHavePoint() - before, paid);
    Seconds(2);
    Shot("gift_box_six_open");

    Tap(m->nextButton.get());
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_FALSE(Shown(m->rootObj));
    EXPECT_TRUE(m->coins.empty() && m->inks.empty() && m->giftCoinAnims.empty());
}

TEST_F(GiftBoxScreen, TheFirstScreenEverGivesAnInkAtTheThirdBoxWhileOneIsLeft) {
    GiftBoxManager* m = Open();
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(GameSaveData::IsFirstGift());
    for (int no : {0, 1, 2}) TapBox(m, no);
    ASSERT_EQ(OpenBoxes(m), 3);
    ASSERT_TRUE(m->inks[2]);
    EXPECT_FALSE(m->coins[2]);
    EXPECT_FALSE(GameSaveData::IsFirstGift());
    InkListManager* inks = InkListManager::Instance();
    ASSERT_NE(inks, nullptr);

    // With every ink already unlocked, even the forced one is coins.
    engine::PlayerPrefs::DeleteKey("PREF_FIRST_GIFT");
    for (int no = 0; no < inks->GetNum(); ++no) GameSaveData::SetUnlockInk(no, false);
    m->Show();
    for (int no : {3, 4, 5}) TapBox(m, no);
    ASSERT_EQ(OpenBoxes(m), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(m->coins[static_cast<size_t>(k)]) << k;
        EXPECT_FALSE(m->inks[static_cast<size_t>(k)]) << k;
    }
}

// Whatever the video does, the screen offers its way on; only a rewarded video gives more boxes.
class GiftBoxVideo : public GiftBoxScreen, public ::testing::WithParamInterface<engine::AdMediation::Mode> {};

TEST_P(GiftBoxVideo, EveryVideoOutcomeLeavesAWayOn) {
    GiftBoxManager* m = Open();
    ASSERT_NE(m, nullptr);
    engine::AdMediation::SetMode(GetParam());
    for (int no : {0, 1, 2}) TapBox(m, no);
    ASSERT_TRUE(Shown(m->rewardButton));
    EXPECT_EQ(Shown(m->rewardFade), GetParam() == Mode::None);
    Tap(m->rewardButton.get());  // at once, before the decline button is offered
    Seconds(1.5f);
    if (GetParam() == Mode::Ready) {
        EXPECT_EQ(m->selectNum, 6);
        for (int no : {3, 4, 5}) TapBox(m, no);
        ASSERT_TRUE(Shown(m->nextButton));
        Tap(m->nextButton.get());
    } else {
        EXPECT_EQ(m->selectNum, 3);
        if (GetParam() == Mode::None) Seconds(1);  // no video: the usual 2 s after the offer
        EXPECT_TRUE(Shown(m->noThanksButton));
        EXPECT_TRUE(Shown(m->rewardButton));  // another try once a video is ready
        TapBox(m, 3);
        EXPECT_EQ(OpenBoxes(m), 3);
        Tap(m->noThanksButton.get());
    }
    EXPECT_EQ(game->CurrentState(), State::DRAW);
    EXPECT_FALSE(Shown(m->rootObj));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, GiftBoxVideo, kVideoOutcomes,
                         [](const auto& info) { return std::string(VideoOutcomeName(info.param)); });

}  // namespace
