// The sword shop: three taps to buy a 3000-coin hilt, in one save, never below the price.
#include "drawing/SwordSelectScene.h"

#include <gtest/gtest.h>

#include "ShopTestScene.h"
#include "drawing/SwordHiltListManager.h"
#include "engine/PlayerPrefs.h"

namespace {

// Runs against the opened shop scene, so taps and dialog answers pass through the real button
// handler and the save.
class SwordShop : public ShopTestScene {
protected:
    // The base set-up has to run before the scene is opened, and Instance() is read after that.
    // Three buttons are required because the tests index positions 0 to 2.
    void SetUp() override {
        ShopTestScene::SetUp();
        Open(GameManager::StateType::SWORD_SELECT);
        shop = SwordSelectScene::Instance();
        ASSERT_NE(shop, nullptr);
        ASSERT_GE(shop->selectSkinBtn.size(), 3u);
    }
    // Takes a position in the button list, not a hilt number; the button itself supplies both
    // numbers the handler wants. One frame then runs before the caller checks the result.
    void Tap(int p) {
        const SwordSelectBtn* b = shop->selectSkinBtn[static_cast<size_t>(p)].get();
        shop->ClickSkinSelectBtn(b->btnNo, b->uniformNo);
        Frames(1);
    }
    SwordSelectScene* shop = nullptr;
};

TEST_F(SwordShop, EveryHiltCostsThreeThousandAndOnlyHiltZeroIsOwned) {
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    ASSERT_EQ(static_cast<int>(shop->selectSkinBtn.size()), hilts->GetNum());
    // Buttons are matched by uniformNo, so this check holds in whatever order the shop lists the
    // hilts.
    for (const auto& b : shop->selectSkinBtn) {
        EXPECT_EQ(hilts->GetPrice(b->uniformNo), 3000);
        EXPECT_EQ(b->priceText->text(), "3000");
        EXPECT_EQ(b->IsUnlock(), b->uniformNo == 0);
    }
}

TEST_F(SwordShop, BuyingTakesThreeTapsAndNeverGoesBelowThePrice) {
    const int p = 2;
    const int h = shop->selectSkinBtn[p]->uniformNo;
    struct Case {
        int coins;
        bool asks;
    } cases[] = {{2999, false}, {3000, true}};
    // The poor case runs first and must leave nothing bought, since the second case goes through
    // the same taps on the same hilt.
    for (const Case& c : cases) {
        GameSaveData::SetHavePoint(c.coins, true);
        // Showing the shop again after changing the coins starts the selection over, so the next
        // tap previews instead of asking.
        shop->Show();
        Tap(p);  // previews only
        EXPECT_EQ(shop->skinSelectManager->GetSelectUniformNo(), h);
        EXPECT_FALSE(DialogOpen());
        // A preview moves the selection on screen while the saved hilt stays 0.
        EXPECT_EQ(GameSaveData::GetSelectSwordNo(), 0);
        Tap(p);  // asks, when the coins cover the price
        EXPECT_EQ(DialogOpen(), c.asks) << c.coins;
        if (!c.asks) continue;
        EXPECT_NE(DialogText().find("a sword for 3000P?"), std::string::npos) << DialogText();
        // Answer 0 accepts the purchase; the decline test below uses 1.
        Answer(0);
    }
    // 3000 coins minus the price of 3000 leaves exactly 0.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_TRUE(GameSaveData::IsUnlockSword(h));
    EXPECT_EQ(GameSaveData::GetSelectSwordNo(), h);
    EXPECT_TRUE(shop->selectSkinBtn[p]->IsUnlock());
    // Hilt 0, owned from the start, plus the one just bought.
    EXPECT_EQ(GameSaveData::GetNumUnlockSword(), 2);
}

TEST_F(SwordShop, DecliningChangesNothingAndAnOwnedHiltIsWornAtOnce) {
    GameSaveData::SetHavePoint(5000, true);
    shop->Show();
    Tap(1);
    Tap(1);
    Answer(1);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 5000);
    EXPECT_FALSE(GameSaveData::IsUnlockSword(shop->selectSkinBtn[1]->uniformNo));
    // Another locked hilt after a decline is previewed first.
    Tap(2);
    EXPECT_FALSE(DialogOpen());
    // Position 0 is expected to hold an owned hilt, so a single tap saves it without a dialog.
    Tap(0);
    EXPECT_EQ(GameSaveData::GetSelectSwordNo(), shop->selectSkinBtn[0]->uniformNo);
}

TEST_F(SwordShop, ADamagedSavedHiltFallsBackToHiltZero) {
    GameSaveData::SetSelectSwordNo(999, true);
    shop->Show();
    EXPECT_EQ(GameSaveData::GetSelectSwordNo(), 0);
    EXPECT_EQ(shop->skinSelectManager->GetSelectUniformNo(), 0);
    // A purchase for a position that no longer lists the hilt does nothing.
    GameSaveData::SetHavePoint(9000, true);
    // Position 1 is paired with the hilt of position 2. The coins would cover the price, so only
    // the mismatch can stop the purchase.
    shop->tempSelectButtonNo = 1;
    shop->tempSelectSkinNo = shop->selectSkinBtn[2]->uniformNo;
    shop->PurchaseSkin();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 9000);
    EXPECT_EQ(GameSaveData::GetNumUnlockSword(), 1);
}

}  // namespace
