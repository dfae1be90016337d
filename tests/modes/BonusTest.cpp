/*
 * Runs the two time-based bonuses against a test clock. The login bonus pays when its object
 * starts, by the calendar days since the stored last start. The daily panel hands out a row of
 * cells in order, one by a free claim once a stored due time is reached and others by a watched
 * video. Dates and the claim count live in PlayerPrefs, so a test that prepares them writes them
 * before the object is activated. Frames drives the panel's delays, while the clock stands still
 * unless a test moves it.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawing/SkinListManager.h"
#include "engine/AdMediation.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"
#include "modes/CoinBurst.h"
#include "modes/DailyBonus.h"
#include "modes/LoginBonus.h"
#include "services/AdManager.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// The parse result is dereferenced unchecked, so the text must be a valid date and time.
LocalDateTime At(const char* text) { return *LocalDateTime::Parse(text); }

class LoginBonusTest : public WorldTest {
protected:
    // One start of the game on the given local date and time with the given stored last start.
    int StartOn(const char* now, const char* stored) {
        Device::SetTestClock(At(now));
        // With null the stored date is left alone, which lets several calls in one test act as
        // successive starts.
        if (stored) PlayerPrefs::SetString(LoginBonus::PREF_BEFORE_PLAY, stored);
        GameObject* go = GameObject::Create("LoginBonus");
        // The bonus does its work once active, so the window and text must be assigned before
        // that.
        go->SetActive(false);
        bonus = go->AddComponent<LoginBonus>();
        bonus->obj = GameObject::Create("Window");
        bonus->bonusText = GameObject::Create("Text")->AddComponent<TextMesh>();
        go->SetActive(true);
        Frames(1);
        return GameSaveData::GetHavePoint() - coinsBefore;
    }
    int coinsBefore = 0;
    LoginBonus* bonus = nullptr;
};

TEST_F(LoginBonusTest, PaysCalendarDaysSinceTheLastStart) {
    struct Case {
        const char* now;
        const char* stored;  // null: never started
        int pay;
        const char* storedAfter;
    };
    // The pay is 500 coins a day for at most ten days: 12/24 to 12/27 is 3 x 500 = 1500, and
    // eleven days are cut to 10 x 500 = 5000. The time of day plays no part.
    const Case cases[] = {
        {"2026/12/27 10:00:00", nullptr, 0, "2026/12/27"},
        {"2026/12/27 23:00:00", "2026/12/27", 0, "2026/12/27"},          // the same day
        {"2026/12/28 00:01:00", "2026/12/27", 500, "2026/12/28"},        // 23:59 and 00:01 are a day apart
        {"2026/12/27 08:00:00", "2026/12/24", 1500, "2026/12/27"},
        {"2026/12/27 08:00:00", "2026/12/17", 5000, "2026/12/27"},       // ten days
        {"2026/12/27 08:00:00", "2026/12/16", 5000, "2026/12/27"},       // eleven pay ten
        {"2024/03/01 08:00:00", "2024/02/28", 1000, "2024/03/01"},       // over a leap day
        {"2027/01/02 08:00:00", "2026/12/31", 1000, "2027/01/02"},       // over the new year
        {"2026/12/27 08:00:00", "2001/05/05", 5000, "2026/12/27"},       // however old
        // The clock set back: nothing paid and the later date kept, so nothing is paid twice.
        {"2026/12/20 08:00:00", "2026/12/27", 0, "2026/12/27"},
        // A damaged date counts as a first start.
        {"2026/12/27 08:00:00", "yesterday", 0, "2026/12/27"},
        {"2026/12/27 08:00:00", "2026/02/30", 0, "2026/12/27"},
        {"2026/12/27 08:00:00", "99999999/12/24", 0, "2026/12/27"},
    };
    for (const Case& c : cases) {
        // Starts each row in a new world. The payment is read from the coin balance, so coins left
        // by the row before would be counted again.
        SetUp();
        const int paid = StartOn(c.now, c.stored);
        const std::string what = std::string(c.now) + " after " + (c.stored ? c.stored : "none");
        EXPECT_EQ(paid, c.pay) << what;
        EXPECT_EQ(PlayerPrefs::GetString(LoginBonus::PREF_BEFORE_PLAY), c.storedAfter) << what;
        // The window opens just when something was paid, so a first start or a second start on the
        // same day shows nothing.
        EXPECT_EQ(bonus->obj->activeSelf(), c.pay > 0) << what;
        if (c.pay > 0) {
            EXPECT_EQ(bonus->bonusText->text(), std::to_string(c.pay)) << what;
        }
    }
}

TEST_F(LoginBonusTest, TheClockPutRightAfterBeingSetBackPaysOnlyTheRealDays) {
    // One day, 12/26 to 12/27, pays the first 500.
    StartOn("2026/12/27 08:00:00", "2026/12/26");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 500);
    StartOn("2026/12/01 08:00:00", nullptr);  // set back
    // Counted from the kept date 12/27 this is one day. Had the start on 12/01 been stored, it
    // would be 27 days and pay the full 5000.
    StartOn("2026/12/28 08:00:00", nullptr);  // put right the next day
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1000);
    StartOn("2026/12/28 20:00:00", nullptr);  // a second start the same day
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1000);
    EXPECT_FALSE(bonus->obj->activeSelf());
}

// A panel of three cells: 1,500 coins, ink variant 1, face variant 2.
class DailyBonusTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        AdMediation::SetMode(AdMediation::Mode::Ready);
        // A requested video stays open until the test calls FinishVideo or CloseVideo, so the
        // state during the video can be checked.
        AdMediation::SetManualFinish(true);
        ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
        Device::SetTestClock(At("2026/12/27 10:00:00"));
    }
    // Assembles the panel by hand and activates it last, when the buttons, the countdown and the
    // cells are all assigned. Stored values such as the due time or the claim count must be
    // written before this call.
    DailyBonus* Build() {
        GameObject* go = GameObject::Create("DailyBonus");
        go->SetActive(false);
        bonus = go->AddComponent<DailyBonus>();
        bonus->obj = GameObject::Create("Panel");
        for (const char* n : {"OK", "Video", "Fade", "NoThanks", "Return", "Frame"}) {
            GameObject* b = GameObject::Create(n, bonus->obj->transform());
            if (std::string(n) == "OK") bonus->okButton = b;
            if (std::string(n) == "Video") bonus->rewardButton = b;
            if (std::string(n) == "Fade") bonus->rewardFade = b;
            if (std::string(n) == "NoThanks") bonus->noThanksButton = b;
            if (std::string(n) == "Return") bonus->returnButton = b;
            if (std::string(n) == "Frame") bonus->getFrame = b;
        }
        bonus->dayTimeText = GameObject::Create("Countdown", bonus->obj->transform())->AddComponent<TextMesh>();
        struct Cell {
            DailyItem::DAILY_ITEM kind;
            int num;
        };
        int i = 0;
        for (const Cell& c : {Cell{DailyItem::DAILY_ITEM::COIN, 1500}, Cell{DailyItem::DAILY_ITEM::INK, 1},
                              Cell{DailyItem::DAILY_ITEM::FACE, 2}}) {
            GameObject* cell = GameObject::Create("Cell", bonus->obj->transform());
            cell->transform()->set_position({static_cast<float>(i++) * 100, 50, 0});
            auto* item = cell->AddComponent<DailyItem>();
            item->dailyItem = c.kind;
            item->num = c.num;
            item->checkObj = GameObject::Create("Tick", cell->transform());
            // The order of this list is the order in which the cells are handed out.
            bonus->itemList.push_back(item);
        }
        go->SetActive(true);
        Frames(1);
        return bonus;
    }
    static void Later(int64_t seconds) { Device::AdvanceTestClock(seconds); }
    static std::string StoredDue() { return PlayerPrefs::GetString(DailyBonus::PREF_NEXT_PRESENT_DAY_TIME); }
    AdManager* ads = nullptr;
    DailyBonus* bonus = nullptr;
};

TEST_F(DailyBonusTest, FirstFreeClaimIsDueAtOnceAndTheNextIsDueADayAfterThePanelOpened) {
    Build();
    // With no due time stored the first claim is free at once.
    EXPECT_TRUE(bonus->GetGetableFlg());
    bonus->Show();
    Frames(2);
    EXPECT_EQ(bonus->dayTimeText->text(), "00:00:00");
    EXPECT_TRUE(bonus->okButton->activeSelf());
    EXPECT_FALSE(bonus->rewardButton->activeSelf());

    Later(5 * 60);  // OK tapped five minutes after opening
    bonus->ClickOk();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1500);
    // The due time is the opening at 10:00 plus 24 hours. Taking it from the tap would give 10:05
    // and move the claim later with each day.
    EXPECT_EQ(StoredDue(), "2026/12/28 10:00:00");
    EXPECT_EQ(PlayerPrefs::GetInt(DailyBonus::PREF_GET_PRESENT_NUM), 1);
    EXPECT_FALSE(bonus->GetGetableFlg());
    EXPECT_TRUE(bonus->itemList[0]->checkObj->activeSelf());
    EXPECT_FALSE(bonus->okButton->activeSelf());
    // The buttons return in steps: after about a second the video offer and the return button, and
    // the no-thanks button after about two more.
    Frames(65);
    EXPECT_TRUE(bonus->rewardButton->activeSelf()) << "the next cell is offered by video";
    EXPECT_TRUE(bonus->returnButton->activeSelf());
    EXPECT_FALSE(bonus->noThanksButton->activeSelf());
    Frames(125);
    EXPECT_TRUE(bonus->noThanksButton->activeSelf());
    // The clock stands at 10:05 and the claim is due at 10:00 the next day, which leaves 23:55:00.
    EXPECT_EQ(bonus->dayTimeText->text(), "23:55:00") << "the test clock stands still";
    bonus->ClickClose();
    EXPECT_FALSE(bonus->obj->activeSelf());

    // Not due a second early; due on the second.
    Later(24 * 3600 - 5 * 60 - 1);
    // The clock now reads 09:59:59 on 12/28, that is 10:05:00 plus 23:54:59.
    bonus->Show();
    EXPECT_FALSE(bonus->GetGetableFlg());
    EXPECT_TRUE(bonus->rewardButton->activeSelf());
    // Reaches 10:00:00 exactly: the due second itself already counts.
    Later(1);
    bonus->Show();
    EXPECT_TRUE(bonus->GetGetableFlg());
}

TEST_F(DailyBonusTest, VideoClaimsTakeTheNextCellsAndLeaveTheDueTimeAlone) {
    // Ten hours ahead of the test clock, so the free claim is locked and the video is the way to a
    // cell.
    PlayerPrefs::SetString(DailyBonus::PREF_NEXT_PRESENT_DAY_TIME, "2026/12/27 20:00:00");
    Build();
    bonus->Show();
    EXPECT_FALSE(bonus->GetGetableFlg());
    bonus->ClicRewardButton();
    // Clicks stay blocked while the video is open, so a second tap cannot start another claim.
    EXPECT_FALSE(bonus->IsClickEnabled());
    AdMediation::FinishVideo(true);
    Frames(3);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 1500);
    Frames(150);
    EXPECT_FALSE(bonus->obj->activeSelf()) << "closes by itself";

    bonus->Show();
    bonus->ClicRewardButton();
    AdMediation::FinishVideo(true);
    Frames(3);
    // The cell holds ink variant 1, but the flag is set for ink 9: a cell's number is a variant
    // and not the index used in the save data.
    EXPECT_TRUE(GameSaveData::IsUnlockInk(9));
    // A video claim raises the count but must not push back the next free claim.
    EXPECT_EQ(StoredDue(), "2026/12/27 20:00:00");
    EXPECT_EQ(bonus->getPresentNum, 2);

    // A video closed without its reward hands out nothing and the panel closes.
    Frames(150);
    bonus->Show();
    bonus->ClicRewardButton();
    AdMediation::CloseVideo();
    Frames(150);
    EXPECT_EQ(bonus->getPresentNum, 2);
    EXPECT_FALSE(bonus->obj->activeSelf());
    // Clicks must come back after a failed video too, or the panel would be dead when it is opened
    // again.
    EXPECT_TRUE(bonus->IsClickEnabled());
}

TEST_F(DailyBonusTest, AFinishedTableHandsOutNothingMore) {
    // Two cells are already claimed, so the free claim below takes the third and last one.
    PlayerPrefs::SetInt(DailyBonus::PREF_GET_PRESENT_NUM, 2);
    Build();
    bonus->Show();
    bonus->ClickOk();
    Frames(65);
    // As with the ink, face variant 2 of the cell is a different index, 41, in the save data.
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(SkinListManager::Type::FACE, 41));
    // The frame marks the next cell, and after the last one there is none to mark.
    EXPECT_FALSE(bonus->getFrame->activeSelf());
    const int coins = GameSaveData::GetHavePoint();
    // With the table finished both buttons must do nothing: the count stays at 3, which keeps it
    // from running past itemList, and no video is requested.
    bonus->ClickOk();
    bonus->ClicRewardButton();
    Frames(2);
    EXPECT_EQ(bonus->getPresentNum, 3);
    EXPECT_EQ(GameSaveData::GetHavePoint(), coins);
    EXPECT_TRUE(bonus->rewardFade->activeSelf());
    EXPECT_TRUE(AdMediation::ShowRequests().empty());
}

TEST_F(DailyBonusTest, ADamagedDueTimeReadsAsNoneAndAClockSetBackStaysLocked) {
    // Month 13 cannot be parsed. Reading it as no due time keeps a damaged value from locking the
    // free claim for good.
    PlayerPrefs::SetString(DailyBonus::PREF_NEXT_PRESENT_DAY_TIME, "2026/13/45 99:00:00");
    Build();
    EXPECT_TRUE(bonus->GetGetableFlg());

    // A new world for the second half, so the first panel and its stored values play no part.
    SetUp();
    PlayerPrefs::SetString(DailyBonus::PREF_NEXT_PRESENT_DAY_TIME, "2026/12/28 16:30:00");
    Device::SetTestClock(At("2026/12/25 10:00:00"));  // the clock set back three days
    Build();
    bonus->Show();
    Frames(2);
    EXPECT_FALSE(bonus->GetGetableFlg());
    // From 12/25 10:00 to 12/28 16:30 is 3 days and 6:30 hours, and the display has room for the
    // hours below 24.
    EXPECT_EQ(bonus->dayTimeText->text(), "06:30:00") << "whole days are dropped";
    EXPECT_EQ(StoredDue(), "2026/12/28 16:30:00");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
}

// Checks the two pure helpers at the edges of their ranges.
TEST(DailyBonusRules, CountdownAndBurstSize) {
    struct Count {
        int64_t left;
        const char* text;
    };
    // Time already past is shown as zero, and whole days fall away: 30 hours read 06:00:00 and
    // exactly 86400 seconds read 00:00:00. 3661 is one hour, one minute and one second.
    for (const Count& c : {Count{-5, "00:00:00"}, Count{0, "00:00:00"}, Count{3661, "01:01:01"},
                           Count{86400, "00:00:00"}, Count{30 * 3600, "06:00:00"}, Count{86399, "23:59:59"}})
        EXPECT_EQ(DailyBonus::Countdown(c.left), c.text) << c.left;
    struct Burst {
        int coins, count;
    };
    // The number of coins grows in steps and not in proportion: 1500 and 1999 both give 8, one
    // coin more than 2499 jumps from 12 to 16, and 16 is still the count at 100000.
    for (const Burst& b : {Burst{999, 3}, Burst{1000, 5}, Burst{1500, 8}, Burst{1999, 8}, Burst{2499, 12},
                           Burst{2500, 16}, Burst{100000, 16}})
        EXPECT_EQ(CoinBurst::CountFor(b.coins), b.count) << b.coins;
}

}  // namespace
