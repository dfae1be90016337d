// The skin shop over the real catalogues: labels and prices by display position, flags by skin
// number, buying in one save, full sets, video unlocks on every outcome of the ad stand-in.
#include "drawing/SkinSelectScene.h"

#include <gtest/gtest.h>

#include <string>

#include "ShopTestScene.h"
#include "drawing/InkListManager.h"
#include "battle/fighter/CharacterAvater.h"
#include "drawing/SkinListManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Analytics.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptedInput.h"

#include <cmath>
#include <memory>

using Part = SkinListManager::Type;
using engine::AdMediation;

namespace {

// Whether skin `no` of a part is the one the avatar shows.
bool Worn(CharacterAvater* avatar, Part part, int no) {
    // Without an avatar nothing is worn, so a test that finds none fails instead of crashing.
    if (!avatar) return false;
    // Indexed by the value of Part, so the lists must stay in the order head, face, body, legs,
    // feet, special.
    const std::vector<engine::Ref<engine::GameObject>>* lists[] = {&avatar->headSkinObj, &avatar->faceSkinObj, &avatar->bodySkinObj,
                                                                   &avatar->legsSkinObj, &avatar->feetSkinObj, &avatar->specialSkinObj};
    const auto& list = *lists[static_cast<int>(part)];
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->activeSelf() != (static_cast<int>(i) == no)) return false;
    // With -1 and all objects hidden the loop finds nothing wrong; this range check is what makes
    // the answer false, as it does for a number past the end.
    return no >= 0 && no < static_cast<int>(list.size());
}

// Opens the skin shop in the full game scene and keeps pointers to the shop and the catalogue.
// Tests work the shop through Tap and the buy button, then read the result from GameSaveData, the
// buttons and the open message.
class SkinShop : public ShopTestScene {
protected:
    void SetUp() override {
        ShopTestScene::SetUp();
        Open(GameManager::StateType::SKIN_SELECT);
        shop = SkinSelectScene::Instance();
        skins = SkinListManager::Instance();
        // Stops the setup before a missing shop is used on the next line.
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(shop->rootObj->activeSelf());
    }
    static void SetLevel(int level) { GameSaveData::SetHighLevel(level, true); }
    // Opens tab t and taps the item at display position p.
    void Tap(int t, int p) {
        // The tab comes first and gets one frame, then the item is reported with both its position
        // and its skin number, as the shop needs the first for the price and the second for the
        // flags. The assertion leaves just this helper, not the calling test.
        shop->ClickTabButton(t);
        Frames(1);
        const SkinSelectBtn* b = Button(t, p);
        ASSERT_NE(b, nullptr);
        shop->ClickSkinSelectBtn(b->btnNo, b->skinNo);
    }
    // The second index is a display position, not a skin number, and neither index is checked
    // against the range.
    SkinSelectBtn* Button(int t, int p) const { return shop->selectSkinBtn[static_cast<size_t>(t)][static_cast<size_t>(p)].get(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeSelf(); }
    // The first position of a part that lists another skin number and passes `fits`.
    template <class Fits>
    int FindPosition(Part part, Fits fits) {
        // Positions that list their own number are passed over, because there a mix-up of position
        // and number would go unnoticed. Callers must check for -1, which means that no position
        // fits.
        const auto order = skins->GetSelectSkinOrder(part);
        for (int p = 0; p < static_cast<int>(order.size()); ++p)
            if (order[static_cast<size_t>(p)] != p && fits(p, order[static_cast<size_t>(p)])) return p;
        return -1;
    }
    SkinSelectScene* shop = nullptr;
    SkinListManager* skins = nullptr;
};

TEST_F(SkinShop, OpensOnLegsWithEveryTabBuiltInDisplayOrder) {
    EXPECT_EQ(shop->selectType, Part::LEGS);
    EXPECT_EQ(shop->tabType, SkinSelectScene::TabType::SKIN);
    EXPECT_FALSE(shop->isSelectSomething);
    for (int t = 0; t < SkinSelectScene::TAB_NUM; ++t) {
        ASSERT_EQ(static_cast<int>(shop->selectSkinBtn[static_cast<size_t>(t)].size()), SkinSelectScene::TabItemNum(t)) << t;
        // The buttons must follow the listed order, so the skin number on a button can differ from
        // its place in the row.
        const auto order = SkinSelectScene::TabItemOrder(t);
        for (size_t p = 0; p < order.size(); ++p) EXPECT_EQ(shop->selectSkinBtn[static_cast<size_t>(t)][p]->skinNo, order[p]);
        // Just the content of tab 3, the legs, is active, which matches the selected type checked
        // above.
        EXPECT_EQ(shop->skinBtnCreateAnchors[static_cast<size_t>(t)]->parent()->gameObject()->activeSelf(), t == 3) << t;
    }
    // Two rows filled column by column.
    const auto* a = Button(0, 0), *b = Button(0, 1), *c = Button(0, 2);
    // Item 1 sits straight below item 0, and item 2 starts the next column one gap further on.
    EXPECT_FLOAT_EQ(b->transform()->position().x, a->transform()->position().x);
    EXPECT_LT(b->transform()->position().y, a->transform()->position().y);
    EXPECT_FLOAT_EQ(c->transform()->position().x - a->transform()->position().x, shop->BUTTON_HORIZONTAL_GAP);
    // The default skins are owned and show no back; nothing is framed.
    EXPECT_FALSE(Shown(Button(0, 1)->lockObjBack));
    EXPECT_TRUE(Button(0, 2)->IsUnlock() == false);
    // With nothing selected yet, the selection frame waits at its parked height, away from the
    // buttons.
    EXPECT_FLOAT_EQ(shop->selectSkinFrame->localPosition().y, SkinSelectScene::PARKED_FRAME_Y);
}

// Up to six items, three columns of two, need no scrolling. Beyond that the result is the number
// of columns less 4, plus 0.01: 7 and 8 items both make four columns and give 0.01, and 16 items
// make eight and give 4.01.
TEST(SkinShopScroll, ColumnsOfScrollByItemCount) {
    struct Case {
        int n;
        float columns;
    } cases[] = {{0, 0}, {6, 0}, {7, 0.01f}, {8, 0.01f}, {9, 1.01f}, {16, 4.01f}};
    for (const Case& c : cases) EXPECT_NEAR(SkinSelectScene::ScrollColumns(c.n), c.columns, 1e-5f) << c.n;
}

TEST_F(SkinShop, PriceAndStageComeFromThePositionFlagsFromTheSkinNumber) {
    // A position whose price and stage differ from those of the skin number it lists.
    const int p = FindPosition(Part::HEAD, [&](int p, int n) {
        // Both values have to differ between p and n, or a shop that looked them up by skin number
        // would pass as well. Video and daily skins are left out because they are not sold for
        // coins.
        return skins->GetPrice(Part::HEAD, p) != skins->GetPrice(Part::HEAD, n) &&
               skins->GetStageLevelAvailablePurchase(Part::HEAD, p) != skins->GetStageLevelAvailablePurchase(Part::HEAD, n) &&
               !skins->IsRewardedVideo(Part::HEAD, n) && !skins->IsDailyBonus(Part::HEAD, n);
    });
    ASSERT_GE(p, 0);
    const int n = skins->GetSelectSkinOrder(Part::HEAD)[static_cast<size_t>(p)];
    const int stage = skins->GetStageLevelAvailablePurchase(Part::HEAD, p);
    const int price = skins->GetPrice(Part::HEAD, p);

    // Below the stage: the button and the buy message name the position's stage.
    SetLevel(stage - 1);
    shop->Show();
    Tap(0, p);
    EXPECT_EQ(Button(0, p)->levelText->text(), "Stage " + std::to_string(stage));
    shop->ClickBuyButton();
    EXPECT_NE(DialogText().find("after stage " + std::to_string(stage) + "."), std::string::npos) << DialogText();
    Answer(0);

    // At the stage, the next showing of the tab shows the position's price, and buying takes it.
    SetLevel(stage);
    // Exactly the price, so the purchase must accept an equal balance and leave 0.
    GameSaveData::SetHavePoint(price, true);
    shop->Show();
    Tap(0, p);
    EXPECT_EQ(Button(0, p)->priceText->text(), std::to_string(price));
    shop->ClickBuyButton();
    EXPECT_NE(DialogText().find("a skin for " + std::to_string(price) + " coins?"), std::string::npos) << DialogText();
    Answer(0);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    // The unlock is stored under skin number n. Number p is a different skin here and must stay
    // locked.
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(Part::HEAD, n));
    EXPECT_FALSE(GameSaveData::IsUnlockSkin(Part::HEAD, p));
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::HEAD), n);
    // Wearing a head skin takes off the special skin, saved as -1.
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::SPECIAL), -1);
    EXPECT_TRUE(Button(0, p)->IsUnlock());
    EXPECT_EQ(engine::Analytics::DesignEvents().back(), "Shop:Skin:Buy");
}

// At most one back is shown per button. Video goes before daily, daily before the plain lock, and
// an owned skin shows none of them.
TEST_F(SkinShop, VideoAndDailyBacksFollowTheSkinNumber) {
    for (int part = 0; part <= SkinSelectScene::MAX_SKIN_TAB_NO; ++part) {
        const auto order = skins->GetSelectSkinOrder(static_cast<Part>(part));
        for (size_t p = 0; p < order.size(); ++p) {
            const int n = order[p];
            const SkinSelectBtn* b = Button(part, static_cast<int>(p));
            const bool owned = GameSaveData::IsUnlockSkin(static_cast<Part>(part), n);
            const bool video = skins->IsRewardedVideo(static_cast<Part>(part), n);
            const bool daily = skins->IsDailyBonus(static_cast<Part>(part), n);
            EXPECT_EQ(Shown(b->rewardedVideoBack), video && !owned) << part << "/" << p;
            EXPECT_EQ(Shown(b->dailyBonusBack), !video && daily && !owned) << part << "/" << p;
            EXPECT_EQ(Shown(b->lockObjBack), !video && !daily && !owned) << part << "/" << p;
        }
    }
}

TEST_F(SkinShop, TooFewCoinsOrADamagedSelectionUnlocksNothing) {
    const int p = 2;
    const int n = skins->GetSelectSkinOrder(Part::HEAD)[p];
    // A high level removes the stage limit, so the coins alone decide here.
    SetLevel(100);
    const int price = skins->GetPrice(Part::HEAD, p);
    GameSaveData::SetHavePoint(price - 1, true);
    shop->Show();
    Tap(0, p);
    shop->ClickBuyButton();
    EXPECT_NE(DialogText().find("enough coins"), std::string::npos) << DialogText();
    Answer(0);
    EXPECT_FALSE(GameSaveData::IsUnlockSkin(Part::HEAD, n));
    EXPECT_EQ(GameSaveData::GetHavePoint(), price - 1);

    // A question answered after the balance fell (or for a damaged item) changes nothing.
    GameSaveData::SetHavePoint(price, true);
    // The question opens while the coins suffice and the balance drops before the answer, so the
    // price has to be checked again when the answer arrives.
    shop->ClickBuyButton();
    ASSERT_TRUE(DialogOpen());
    GameSaveData::SetHavePoint(price - 1, true);
    // Clicks directly instead of using Answer(), which demands that no message is open afterwards;
    // here the refusal opens a second one.
    Dialog()->ClickButton(0);
    Frames(60);
    EXPECT_NE(DialogText().find("enough coins"), std::string::npos) << DialogText();
    Answer(0);
    EXPECT_FALSE(GameSaveData::IsUnlockSkin(Part::HEAD, n));
    EXPECT_EQ(GameSaveData::GetHavePoint(), price - 1);
    // Three damaged selections: a valid position with the wrong skin number, then a position past
    // the end and one below zero with the right number.
    for (auto [pos, no] : {std::pair{p, n + 1}, std::pair{999, n}, std::pair{-1, n}}) {
        // Plenty of coins, so a refusal can come only from the mismatch and not from the balance.
        GameSaveData::SetHavePoint(100000, true);
        shop->tempSelectButtonNo = pos;
        shop->tempSelectSkinNo = no;
        // Calls the end of both ways to a skin directly, without the messages before them. Neither
        // may take coins or add to the two head skins owned from the start.
        shop->PurchaseSkin();
        shop->CompleteSkinRewardedVideo(true);
        EXPECT_EQ(GameSaveData::GetHavePoint(), 100000);
        EXPECT_EQ(GameSaveData::GetNumUnlockSkin(Part::HEAD), 2);
    }
}

TEST_F(SkinShop, DailyBonusSkinCannotBeBoughtWhateverTheCoins) {
    const auto order = skins->GetSelectSkinOrder(Part::HEAD);
    int p = -1;
    for (size_t i = 0; i < order.size(); ++i)
        if (skins->IsDailyBonus(Part::HEAD, order[i])) p = static_cast<int>(i);
    ASSERT_GE(p, 0);
    // The highest balance and a very high level rule out the other two refusals, leaving the daily
    // bonus as the reason.
    SetLevel(1000);
    GameSaveData::SetHavePoint(GameSaveData::MAX_HAVE_POINT, true);
    shop->Show();
    Tap(0, p);
    EXPECT_TRUE(Shown(shop->checkObj));
    shop->ClickBuyButton();
    EXPECT_NE(DialogText().find("daily bonus"), std::string::npos) << DialogText();
    Answer(0);
    EXPECT_FALSE(GameSaveData::IsUnlockSkin(Part::HEAD, order[static_cast<size_t>(p)]));
}

TEST_F(SkinShop, AFullSetUnlocksAndWearsItsParts) {
    const auto order = skins->GetSelectSkinOrder(Part::SPECIAL);
    int p = -1;
    // Takes the first full set that is sold for coins. The flags are asked by skin number n, while
    // p is kept for the price and the tap.
    for (size_t i = 0; i < order.size() && p < 0; ++i) {
        const int n = order[i];
        if (skins->IsFullset(Part::SPECIAL, n) && !skins->IsRewardedVideo(Part::SPECIAL, n) && !skins->IsDailyBonus(Part::SPECIAL, n))
            p = static_cast<int>(i);
    }
    ASSERT_GE(p, 0);
    const int n = order[static_cast<size_t>(p)];
    // The result can be read without a check because the search accepted only a number that is a
    // full set.
    const auto set = *skins->GetFullsetSkinNoArray(Part::SPECIAL, n);
    SetLevel(1000);
    GameSaveData::SetHavePoint(skins->GetPrice(Part::SPECIAL, p), true);
    shop->Show();
    Tap(5, p);
    shop->ClickBuyButton();
    Answer(0);
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(Part::SPECIAL, n));
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::SPECIAL), n);
    // The array runs in the order of the part values 0 to 4, head to feet, so the index serves as
    // the part.
    for (int part = 0; part < 5; ++part) {
        const int no = set[static_cast<size_t>(part)];
        // A negative number means the set has nothing for this part. It is still saved as the
        // selection, but there is no skin to unlock or to show.
        EXPECT_EQ(GameSaveData::GetSelectSkinNo(static_cast<Part>(part)), no) << part;
        if (no < 0) continue;
        EXPECT_TRUE(GameSaveData::IsUnlockSkin(static_cast<Part>(part), no)) << part;
        // The buttons of the other tabs must show the unlock too, although the purchase was made
        // on the special tab.
        for (const auto& b : shop->selectSkinBtn[static_cast<size_t>(part)]) {
            if (b->skinNo == no) {
                EXPECT_TRUE(b->IsUnlock()) << part;
            }
        }
        EXPECT_TRUE(Worn(shop->skinSelectManager->charaObj.get(), static_cast<Part>(part), no)) << part;
    }
}

// What each outcome of the ad stand-in does to a video item: Ready pays, the others change nothing.
struct VideoCase {
    // Also becomes the last part of the test's name, after its spaces are replaced below.
    const char* name;
    AdMediation::Mode mode;
    // Ends a video that has opened before it has run to its end, so no reward is due.
    bool closeEarly;
    bool unlocks;
};
class SkinShopVideo : public SkinShop, public ::testing::WithParamInterface<VideoCase> {
protected:
    // Runs the video (if one opens) to the outcome of the case.
    void RunVideo() {
        // Two frames let a video open before it may be closed. The 30 that follow are about half a
        // second, enough for the fixture's 0.1 s video to finish and report back.
        Frames(2);
        if (GetParam().closeEarly && AdMediation::IsVideoOpen()) AdMediation::CloseVideo();
        Frames(30);
    }
};

TEST_P(SkinShopVideo, VideoItemsAndFreeCoinsPayOnlyForAWatchedVideo) {
    const VideoCase& c = GetParam();
    // Manual finish is used for the case that closes early, where the test itself decides when the
    // video ends.
    AdMediation::SetManualFinish(c.closeEarly);
    AdMediation::SetMode(c.mode);
    SetLevel(1000);
    shop->Show();
    InkListManager* inks = InkListManager::Instance();
    // An ink is found by its number, which serves as its position in the tab as well. The hat
    // needs the display order, so `hat` is a position and the skin number is read from headOrder.
    int ink = -1;
    for (int i = 0; i < inks->GetNum() && ink < 0; ++i)
        if (inks->IsRewardedVideo(i)) ink = i;
    const auto headOrder = skins->GetSelectSkinOrder(Part::HEAD);
    int hat = -1;
    for (size_t i = 0; i < headOrder.size() && hat < 0; ++i)
        if (skins->IsRewardedVideo(Part::HEAD, headOrder[i])) hat = static_cast<int>(i);
    ASSERT_GE(ink, 0);
    ASSERT_GE(hat, 0);

    // Ownership is a function and not a value because it has to be read after the video has ended.
    struct Item {
        int tab, position;
        std::function<bool()> owned;
    } items[] = {
        {0, hat, [&] { return GameSaveData::IsUnlockSkin(Part::HEAD, headOrder[static_cast<size_t>(hat)]); }},
        {SkinSelectScene::INK_TAB_NO, ink, [&] { return GameSaveData::IsUnlockInk(ink); }},
        {SkinSelectScene::WEAPON_PUCK_TAB_NO, 0, [] { return GameSaveData::IsUnlockWeaponsPuck(0); }},
    };
    for (const Item& item : items) {
        Tap(item.tab, item.position);
        // With no video to show the buy button is dimmed at the tap.
        EXPECT_EQ(Shown(shop->buyButtonFade), c.mode == AdMediation::Mode::None) << c.name << " tab " << item.tab;
        shop->ClickBuyButton();
        RunVideo();
        EXPECT_EQ(item.owned(), c.unlocks) << c.name << " tab " << item.tab;
        EXPECT_EQ(Shown(Button(item.tab, item.position)->rewardedVideoBack), !c.unlocks) << c.name << " tab " << item.tab;
    }
    // Skins and inks are worn at once, packs never: the ink is the one saved.
    EXPECT_EQ(GameSaveData::GetSelectInkNo() == ink, c.unlocks);

    // The balance is read just before the free-coin button, so the difference of 1000 belongs to
    // that video alone.
    const int before = GameSaveData::GetHavePoint();
    shop->ClickRewardVideoButton();
    RunVideo();
    EXPECT_EQ(GameSaveData::GetHavePoint(), before + (c.unlocks ? 1000 : 0)) << c.name;
    // This switch is shared by all tests, and the fixture's TearDown resets just the mode and the
    // video length.
    AdMediation::SetManualFinish(false);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, SkinShopVideo,
                         ::testing::Values(VideoCase{"ready", AdMediation::Mode::Ready, false, true},
                                           VideoCase{"none", AdMediation::Mode::None, false, false},
                                           VideoCase{"fail", AdMediation::Mode::Fail, false, false},
                                           VideoCase{"closed early", AdMediation::Mode::Ready, true, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "closed early" becomes "closed_early".
                             std::string s = info.param.name;
                             for (char& ch : s)
                                 if (ch == ' ') ch = '_';
                             return s;
                         });

TEST_F(SkinShop, WeaponPackStagesAndTheTabSwitchDimsTheBuyButton) {
    shop->Show();
    Tap(SkinSelectScene::WEAPON_PUCK_TAB_NO, 0);
    EXPECT_EQ(Button(7, 0)->levelText->text(), "Stage 11");
    EXPECT_TRUE(Shown(Button(7, 0)->questionMark));
    shop->ClickBuyButton();
    EXPECT_NE(DialogText().find("after stage 11."), std::string::npos) << DialogText();
    Answer(0);
    const int last = SkinSelectScene::TabItemNum(7) - 1;
    // Packs open ten stages apart, starting at 11: pack 0 at stage 11, pack 1 at stage 21, and so
    // on to the last.
    EXPECT_EQ(Button(7, last)->levelText->text(), "Stage " + std::to_string(10 * last + 11));

    // After a tab switch the buy button does nothing, not even a sound, until an item is tapped.
    shop->ClickTabButton(1);
    // The switch drops the item tapped before, so the button is dimmed and a press must not open a
    // message about the earlier pack.
    EXPECT_TRUE(Shown(shop->buyButtonFade));
    shop->ClickBuyButton();
    EXPECT_FALSE(DialogOpen());
}

TEST_F(SkinShop, TheTurntableWaitsThenTurnsAndTurnsAgainstTheFinger) {
    SkinSelectManager* table = shop->skinSelectManager.get();
    table->ROT_SPEED = 60;
    // Dressing a skin starts the pause before the automatic turn, so the angle read next is the
    // one that must hold for the first 30 frames.
    table->SetSkin(Part::HEAD, 2);
    const float start = table->rootUniformOperation->eulerAngles().y;
    Frames(30);
    EXPECT_NEAR(table->rootUniformOperation->eulerAngles().y, start, 1e-3f);
    Frames(60);
    const float turned = table->rootUniformOperation->eulerAngles().y;
    // At a speed of 60 the table has 60 more frames to turn. The limit of 20 degrees leaves room
    // for the rest of the pause, which may use up some of them.
    EXPECT_GT(turned, start + 20);
    EXPECT_TRUE(table->isAutoRot);

    // A finger moving 100 units to the right over the figure turns it by -100 degrees, and the
    // automatic turn stays off afterwards.
    const uint64_t f = engine::Engine::Get().frameCount() + 2;
    // The script names an absolute frame. Starting two frames ahead makes sure the drag is still
    // to come when the script is installed. The finger goes from x 330 to 430 at a fixed height.
    const std::string script = std::to_string(f) + " drag 0 330 997 430 997 10\n";
    engine::Input::SetScript(std::make_shared<engine::ScriptedInput>(engine::ScriptedInput::FromString(script)));
    Frames(20);
    // The script belongs to the engine's input and not to this test, so it is taken out once the
    // drag is over.
    engine::Input::SetScript(nullptr);
    EXPECT_FALSE(table->isAutoRot);
    // Angles wrap at 360, so the comparison below adds two full turns before taking the remainder:
    // from 40 down to 300 gives 40 - 300 + 720 = 460, which leaves 100.
    const float byHand = table->rootUniformOperation->eulerAngles().y;
    // (The first frames of the drag also carry the pause before it.)
    EXPECT_NEAR(std::fmod(turned - byHand + 720.0f, 360.0f), 100.0f, 10.0f);
    // Waits twice as long as the pause checked at the start, so an automatic turn that came back
    // would show in the angle.
    Frames(60);
    EXPECT_FLOAT_EQ(table->rootUniformOperation->eulerAngles().y, byHand);
}

}  // namespace
