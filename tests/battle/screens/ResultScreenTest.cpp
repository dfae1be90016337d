// The screens after a fight in the game scene: the result screen's win and loss, its multiplier
// video, the two weapon offers, and every reward screen against every outcome of the video
// stand-in (rewarded, none ready, failed to show, closed without the reward): each always leaves
// the player a way on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultCoin.h"
#include "battle/screens/ResultManager.h"
#include "battle/screens/Roulette.h"
#include "content/Catalogues.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/WeaponListManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "engine/Input.h"
#include "framework/GameSaveData.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

using State = GameManager::StateType;
using Mode = engine::AdMediation::Mode;
using engine::AdMediation;

namespace {

class AfterFight : public WorldTest {
protected:
    AfterFight() { options.log = false; }
    void TearDown() override {
        AdMediation::SetVideoLength(3);
        engine::PublisherService::ClearRemote(Kestrova::REMOTE_TEST_KEY);
        WorldTest::TearDown();
    }
    // The game scene at `level` with `coins`, on the battle's RESULT as a fight leaves it.
    void Scene(int level, int coins = 0, Mode ads = Mode::Ready) {
        AdMediation::SetMode(ads);
        AdMediation::SetVideoLength(1);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        engine::PlayerPrefs::SetInt(GameSaveData::HAVE_POINT, coins);
        content::RegisterGameContent();
        ASSERT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
        Frames(5);
        GameManager::Instance()->SetState(State::RESULT);
    }
    static State Now() { return GameManager::Instance()->CurrentState(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    // A tap on a button that the player can see; false when it is hidden.
    static bool Tap(const engine::Ref<engine::GameObject>& go) {
        if (!Shown(go)) return false;
        go->GetComponent<ButtonController>()->ButtonClick();
        return true;
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    static std::string Text(const engine::Ref<engine::TextMesh>& t) { return t ? t->text() : ""; }
    // The weapon models an offer's picture shows, by name, and the pictures under its anchor.
    template <class Offer>
    static std::vector<std::string> PictureWeapons(const Offer* offer) {
        std::vector<std::string> names;
        if (offer->picture)
            for (int i = 0; i < offer->picture->transform()->childCount(); ++i)
                names.push_back(offer->picture->transform()->GetChild(i)->gameObject()->name());
        return names;
    }
    static std::vector<std::string> ModelNames(const std::vector<int>& weapons) {
        std::vector<std::string> names;
        for (int no : weapons) names.push_back(content::WeaponTemplateName(no));
        return names;
    }
};

TEST_F(AfterFight, AWinPaysRaisesTheLevelAndLeadsToTheHub) {
    Scene(7, 50);
    ResultManager* result = ResultManager::Instance();
    result->Show(true);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 250);  // no hit at level 7: 200
    EXPECT_EQ(GameSaveData::GetHighLevel(), 8);
    EXPECT_EQ(Text(result->getPoint), "+200");
    EXPECT_EQ(result->resultSprite->CurrentSpriteName(), "Win");
    EXPECT_TRUE(Shown(result->doubleCoinsButton));
    EXPECT_FALSE(Shown(result->noThanksButton));
    EXPECT_FALSE(Shown(result->retryButton));
    // The strip of 6 to 10: 6 and 7 done, the boss at its end.
    EXPECT_EQ(Text(result->stageNumText[0]), "6");
    EXPECT_EQ(Text(result->stageNumText[1]), "10");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown(result->stageIcons[static_cast<size_t>(i)]), i <= 1) << i;
    EXPECT_TRUE(Shown(result->bossIcon));
    EXPECT_FALSE(Shown(result->multiIcon));
    EXPECT_TRUE(Shown(result->perfectSprite->gameObject()));
    Seconds(2.05f);
    ASSERT_TRUE(Tap(result->noThanksButton));
    EXPECT_EQ(Now(), State::DRAW);
    EXPECT_FALSE(result->IsShown());
    EXPECT_EQ(GameSaveData::GetHavePoint(), 250);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GameSaveData::PREF_HIGH_LEVEL, 0), 8);
}

TEST_F(AfterFight, ALossPaysNothingAndOffersOnlyARetry) {
    Scene(9, 40);
    ResultManager* result = ResultManager::Instance();
    result->Show(false);
    EXPECT_EQ(result->resultSprite->CurrentSpriteName(), "Lose");
    EXPECT_TRUE(Shown(result->retryButton));
    for (auto* go : {&result->nextButton, &result->doubleCoinsButton, &result->noThanksButton}) EXPECT_FALSE(Shown(*go));
    EXPECT_FALSE(Shown(result->roulette->gameObject()));
    Seconds(2.5f);
    EXPECT_FALSE(Shown(result->noThanksButton));
    ASSERT_TRUE(Tap(result->retryButton));
    EXPECT_EQ(Now(), State::DRAW);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40);
    EXPECT_EQ(GameSaveData::GetHighLevel(), 9);
}

TEST_F(AfterFight, ABonusStageClearsWithoutTheStrip) {
    Scene(4);
    GameSaveData::set_IsBonusStage(true);
    ResultManager* result = ResultManager::Instance();
    result->Show(true);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2000);
    EXPECT_EQ(result->resultSprite->CurrentSpriteName(), "Clear");
    EXPECT_FALSE(GameSaveData::IsBonusStage());
    EXPECT_FALSE(Shown(result->stageIcons[0]));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 5);
}

// The arrow frozen in the x4 zone on a 500-coin win: the video pays 1500 more, "+2000" in all.
TEST_F(AfterFight, TheMultiplierPaysWhatTheArrowShowedAtThePress) {
    Scene(15);
    ResultManager* result = ResultManager::Instance();
    result->Show(true);
    ASSERT_EQ(GameSaveData::GetHavePoint(), 500);
    Roulette* roulette = result->roulette.get();
    for (int i = 0; i < 200 && roulette->CheckResult() != 4; ++i) Frames(1);
    ASSERT_EQ(roulette->CheckResult(), 4);
    result->ClickDoubleCoinsButton();
    const float frozen = roulette->Angle();
    Frames(30);
    EXPECT_FLOAT_EQ(roulette->Angle(), frozen);
    EXPECT_EQ(Text(result->rewardText_0), "2000");
    Seconds(2.5f);  // 1 s to the request, the 1 s video, its reward
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2000);
    EXPECT_EQ(Text(result->getPoint), "+2000");
    EXPECT_EQ(result->getPointNum, 500);
    EXPECT_TRUE(Shown(result->nextButton));
    EXPECT_FALSE(Shown(result->doubleCoinsButton));
    EXPECT_FALSE(Shown(roulette->gameObject()));
    EXPECT_EQ(AdMediation::ShowRequests().back(), "End_Level_Winnings");
}

// The arrow swings 3 degrees a frame between its two turning points, over every zone.
TEST_F(AfterFight, TheArrowSwingsOverTheUpperHalf) {
    Scene(3);
    ResultManager::Instance()->Show(true);
    Roulette* roulette = ResultManager::Instance()->roulette.get();
    float lo = 1000, hi = -1000;
    bool seen[6] = {};
    for (int i = 0; i < 240; ++i) {
        Frames(1);
        const float a = roulette->Angle();
        lo = std::min(lo, a);
        hi = std::max(hi, a);
        seen[roulette->CheckResult()] = true;
    }
    EXPECT_NEAR(lo, -3, 3.5f);
    EXPECT_NEAR(hi, 172, 4);
    for (int m = 2; m <= 5; ++m) EXPECT_TRUE(seen[m]) << m;
}

TEST_F(AfterFight, TheKeepWeaponRewardUnlocksTheFightsWeapon) {
    Scene(15);
    GameSaveData::SetSelectWeaponNo(42, false);
    KeepWeaponManager* keep = KeepWeaponManager::Instance();
    keep->Show();
    EXPECT_EQ(PictureWeapons(keep), ModelNames({42})) << "the offer shows the weapon of the fight";
    EXPECT_FALSE(Shown(keep->noThanksButton));
    ASSERT_TRUE(Tap(keep->rewardButton));
    Seconds(1.5f);
    EXPECT_TRUE(GameSaveData::IsUnlockWeapon(42));
    EXPECT_EQ(WeaponListManager::Instance()->GetAcquiredWeapons(), std::vector<int>{42});
    EXPECT_FALSE(Shown(keep->noThanksButton));
    Seconds(2);
    EXPECT_FALSE(Shown(keep->noThanksButton));  // the press stopped its timer for this showing
    ASSERT_TRUE(Tap(keep->nextButton));
    // The result screen follows with the win of the same level; the level rises there.
    EXPECT_TRUE(ResultManager::Instance()->IsShown());
    EXPECT_EQ(ResultManager::Instance()->thisStageLevel, 15);
    EXPECT_EQ(GameSaveData::GetHighLevel(), 16);

    // The next showing has its own picture, in place of this one.
    GameSaveData::SetSelectWeaponNo(7, false);
    keep->Show();
    Frames(1);
    EXPECT_EQ(keep->pictureAnchor->childCount(), 1);
    EXPECT_EQ(PictureWeapons(keep), ModelNames({7}));
}

TEST_F(AfterFight, TheNewWeaponsRewardUnlocksTheBossLevelsPack) {
    Scene(20);
    NewWeaponsManager* fresh = NewWeaponsManager::Instance();
    fresh->Show();
    EXPECT_EQ(PictureWeapons(fresh), ModelNames(WeaponListManager::Instance()->GetPuckWeaponNo(1)))
        << "the offer shows the three weapons of the pack the boss box held";
    EXPECT_FALSE(Shown(fresh->infoText->gameObject()));
    ASSERT_TRUE(Tap(fresh->rewardButton));
    Seconds(1.5f);
    WeaponListManager* weapons = WeaponListManager::Instance();
    EXPECT_TRUE(GameSaveData::IsUnlockWeaponsPuck(1));
    EXPECT_FALSE(GameSaveData::IsUnlockWeaponsPuck(0));
    EXPECT_EQ(weapons->GetAcquiredWeapons(), weapons->GetPuckWeaponNo(1));
    EXPECT_TRUE(Shown(fresh->infoText->gameObject()));
    ASSERT_TRUE(Tap(fresh->nextButton));
    EXPECT_TRUE(ResultManager::Instance()->IsShown());
}

// Every reward screen against every outcome of the video: the video button and, whenever the
// video did not pay, a way on that leads to the next screen.
enum class Screen { RESULT, KEEP_WEAPON, NEW_WEAPONS };
struct Outcome {
    Screen screen;
    Mode mode;
};

class RewardOutcomes : public AfterFight, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RewardOutcomes, ThePlayerAlwaysHasAWayOn) {
    const auto [screen, mode] = GetParam();
    Scene(15, 0, mode);
    engine::Ref<engine::GameObject> video, fade, noThanks, next;
    std::function<bool()> rewarded;
    ResultManager* result = ResultManager::Instance();
    switch (screen) {
        case Screen::RESULT:
            result->Show(true);
            video = result->doubleCoinsButton, fade = result->doubleCoinsFade, noThanks = result->noThanksButton,
            next = result->nextButton;
            rewarded = [] { return GameSaveData::GetHavePoint() > 500; };
            break;
        case Screen::KEEP_WEAPON: {
            GameSaveData::SetSelectWeaponNo(42, false);
            auto* s = KeepWeaponManager::Instance();
            s->Show();
            video = s->rewardButton, fade = s->rewardFade, noThanks = s->noThanksButton, next = s->nextButton;
            rewarded = [] { return GameSaveData::IsUnlockWeapon(42); };
            break;
        }
        case Screen::NEW_WEAPONS: {
            auto* s = NewWeaponsManager::Instance();
            s->Show();
            video = s->rewardButton, fade = s->rewardFade, noThanks = s->noThanksButton, next = s->nextButton;
            rewarded = [] { return GameSaveData::IsUnlockWeaponsPuck(1); };
            break;
        }
    }
    Frames(1);
    EXPECT_EQ(Shown(fade), mode == Mode::None);
    // Pressed at once, before the no-thanks button's 2 s.
    ASSERT_TRUE(Tap(video));
    Seconds(3);
    const bool paid = mode == Mode::Ready;
    EXPECT_EQ(rewarded(), paid);
    EXPECT_FALSE(AdMediation::IsVideoOpen());
    engine::Ref<engine::GameObject> wayOn = paid ? next : noThanks;
    ASSERT_TRUE(Shown(wayOn)) << "no way on";
    if (!paid) {
        EXPECT_FALSE(Shown(next));
    }
    ASSERT_TRUE(Tap(wayOn));
    if (screen == Screen::RESULT) {
        EXPECT_EQ(Now(), State::DRAW);
        EXPECT_EQ(GameSaveData::GetHavePoint(), paid ? 500 * result->roulette->CheckResult() : 500);
    } else {
        EXPECT_TRUE(result->IsShown());  // the result screen of the win comes next
        EXPECT_EQ(Now(), State::RESULT);
    }
}

std::vector<Outcome> AllOutcomes() {
    std::vector<Outcome> all;
    for (Screen s : {Screen::RESULT, Screen::KEEP_WEAPON, Screen::NEW_WEAPONS})
        for (Mode m : {Mode::Ready, Mode::None, Mode::Fail, Mode::Close}) all.push_back({s, m});
    return all;
}

std::string OutcomeName(const ::testing::TestParamInfo<Outcome>& info) {
    const char* screens[] = {"Result", "KeepWeapon", "NewWeapons"};
    const char* modes[] = {"Ready", "None", "Fail", "Close"};
    return std::string(screens[static_cast<int>(info.param.screen)]) + "_" + modes[static_cast<int>(info.param.mode)];
}

INSTANTIATE_TEST_SUITE_P(ScreensAndVideos, RewardOutcomes, ::testing::ValuesIn(AllOutcomes()), OutcomeName);

// A video that goes between the press and the request (the result screen asks 1 s later) would
// never answer: the no-thanks button comes back instead.
TEST_F(AfterFight, AVideoGoneBeforeTheRequestLeavesTheWayOn) {
    Scene(3);
    ResultManager* result = ResultManager::Instance();
    result->Show(true);
    result->ClickDoubleCoinsButton();
    AdMediation::SetMode(Mode::None);
    Seconds(1.2f);
    EXPECT_TRUE(Shown(result->noThanksButton));
    result->ClickDoubleCoinsButton();  // spent
    EXPECT_TRUE(result->clickDoubleCoinsButtonFlg);
}

// Space shows one more win on the result screen, in a developer run only.
TEST_F(AfterFight, SpaceIsADeveloperKeyOfTheResultScreen) {
    Scene(3);
    ResultManager* result = ResultManager::Instance();
    auto space = [] {
        engine::Input::Key(engine::KeyCode::Space, true);
        Frames(1);
        engine::Input::Key(engine::KeyCode::Space, false);
        Frames(1);
    };
    result->Show(true);
    space();
    EXPECT_EQ(GameSaveData::GetHighLevel(), 4);
    DebugManager::SetDeveloperBuild(true);
    space();
    EXPECT_EQ(GameSaveData::GetHighLevel(), 5);
    result->Hide();
    space();  // not on another screen
    EXPECT_EQ(GameSaveData::GetHighLevel(), 5);
    DebugManager::SetDeveloperBuild(false);
}

}  // namespace
