// The skin shop played from the hub by the same script that --input reads: a hat bought with
// coins is worn by the shop's avatar and by the next fight's fighter.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterListManager.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/SkinListManager.h"
#include "drawing/SkinSelectScene.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ScriptedInput.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "engine/render/Graphics.h"
#include "tests/content/ContactSheet.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;
using Part = SkinListManager::Type;

namespace {

// Saves the balance and level first and then starts the script, so each case begins inside a play
// that is already loaded but has run no scripted frame yet.
class ShopPlay : public ScriptedPlay {
protected:
    void SetUp() override {
        // The order matters: the base set-up gives a fresh world, the two saves fill it, and Play
        // loads the scene last, so the scene starts from 5000 coins at level 6.
        ScriptedPlay::SetUp();
        GameSaveData::SetHavePoint(5000, true);
        GameSaveData::SetHighLevel(6, true);
        Play("shop_play.input");
    }
    // Tells whether the avatar's head object with this number is switched on. A null avatar, a
    // negative number such as -1 or one past the end of the list answers false instead of indexing
    // out of range.
    static bool Wears(CharacterAvater* avatar, int hat) {
        return avatar && hat >= 0 && hat < static_cast<int>(avatar->headSkinObj.size()) &&
               avatar->headSkinObj[static_cast<size_t>(hat)]->activeSelf();
    }
};

TEST_F(ShopPlay, AHatBoughtWithCoinsIsWornIntoTheFight) {
    // Opened before the first frame runs so that the picture saved at the end has a surface to be
    // drawn on.
    engine::Graphics& screen = engine::Graphics::Open(750, 1334);
    RunTo(200);
    ASSERT_EQ(GameManager::Instance()->CurrentState(), State::SKIN_SELECT);
    SkinSelectScene* shop = SkinSelectScene::Instance();
    // The script picks by place in the shop's list, and the order list turns place 2, the third,
    // into the skin number that the save and the avatar use. The price below is asked by place,
    // not by that number.
    const int hat = SkinListManager::Instance()->GetSelectSkinOrder(Part::HEAD)[2];
    const int price = SkinListManager::Instance()->GetPrice(Part::HEAD, 2);

    RunTo(290);
    EXPECT_EQ(shop->selectType, Part::HEAD);
    EXPECT_EQ(shop->tempSelectSkinNo, hat);
    EXPECT_TRUE(Wears(shop->skinSelectManager->charaObj.get(), hat));  // tried on, not owned
    EXPECT_FALSE(GameSaveData::IsUnlockSkin(Part::HEAD, hat));

    RunTo(430);
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(Part::HEAD, hat));
    // The exact remainder shows that the hat was paid for once; a second charge would leave 5000 -
    // 2 * price.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 5000 - price);
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::HEAD), hat);

    RunTo(530);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    EXPECT_FALSE(shop->rootObj->activeSelf());
    RunTo(700);
    // Either state will do, since only having left the hub for the fight matters here.
    const State fight = GameManager::Instance()->CurrentState();
    EXPECT_TRUE(fight == State::START || fight == State::BATTLE) << static_cast<int>(fight);
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::HEAD), hat);
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Part::SPECIAL), -1);

    // The fight's own fighter, dressed from the save at set-up.
    MainScene* scene = MainScene::Instance();
    ASSERT_NE(scene, nullptr);
    CharacterScript* me = scene->GetMyChara();
    ASSERT_NE(me, nullptr);
    // This avatar belongs to the fighter, not to the shop, so the hat must have come over through
    // the saved selection.
    EXPECT_TRUE(Wears(me->avater.get(), hat));
    // For the eye: the fight's fighter in the bought hat.
    RunTo(920);
    EXPECT_TRUE(screen.SavePNG(testsheet::BuildFolderFile("shop_hat_in_the_fight.png")));
    engine::Graphics::Close();
}

}  // namespace
