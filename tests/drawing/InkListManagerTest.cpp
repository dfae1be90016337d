/*
 * Exercises the ink catalogue against a small list of five inks, where an ink's number is its
 * position in the list. Ownership, the selected ink and the player's level live in saved data, so
 * the tests set them through GameSaveData or PlayerPrefs and then question the manager. Reading is
 * not free of side effects: a number outside the list is logged, answered with ink 0's value, and
 * resets the saved selection to 0. The last test follows a catalogue entry through to the preview
 * sprite.
 */
#include "drawing/InkListManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "drawing/InkObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "framework/GameSaveData.h"

using engine::Color;
using engine::LogCapture;
using Type = InkListManager::Type;

namespace {

class InkListManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        inks = engine::GameObject::Create("InkListManager")->AddComponent<InkListManager>();
        // Ink 3 is the only daily bonus ink, so the random pick must skip it even while it is
        // locked. Inks 0 and 1 are free and never come up in the pick either.
        inks->inkList = {
            {Color::Hex(0x111111), Type::NORMAL, 0, false, false, 0},
            {Color::Hex(0x222222), Type::NORMAL, 0, false, false, 0},
            {Color::Hex(0x333333), Type::GOLD, 5000, false, false, 20},
            {Color::Hex(0x444444), Type::NEON_1, 8000, false, true, 30},
            {Color::Hex(0x555555), Type::RAINBOW, 9000, true, false, 40},
        };
    }
    InkListManager* inks = nullptr;
};

TEST_F(InkListManagerTest, RandomLockedInkSkipsOwnedAndDailyBonusInks) {
    GameSaveData::SetUnlockInk(4, false);
    // With ink 4 unlocked, ink 2 is the only candidate left, so the answer must be the same for
    // every seed.
    for (int seed = 0; seed < 20; ++seed) {
        engine::Random::InitState(static_cast<uint32_t>(seed));
        EXPECT_EQ(inks->GetRandomLockInkNo(), 2);
    }
    GameSaveData::SetUnlockInk(2, false);
    // Nothing is left to pick, which is reported as -1 rather than as an ink number.
    EXPECT_EQ(inks->GetRandomLockInkNo(), -1);

    GameSaveData::SetLockInk(2, false);
    GameSaveData::SetLockInk(4, false);
    std::set<int> seen;
    // With two candidates, 200 draws make it practically certain that both turn up.
    for (int i = 0; i < 200; ++i) seen.insert(inks->GetRandomLockInkNo());
    EXPECT_EQ(seen, (std::set<int>{2, 4}));
}

TEST_F(InkListManagerTest, PurchasableFromTheBuyLevel) {
    // One level below ink 2's buy level of 20; the limit itself already counts as purchasable.
    engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 19);
    EXPECT_FALSE(inks->IsPurchasableLevel(2));
    engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 20);
    EXPECT_TRUE(inks->IsPurchasableLevel(2));
    EXPECT_EQ(inks->GetPurchasableLevel(2), 20);
}

TEST_F(InkListManagerTest, SelectedInkGivesTheDrawingItsKindAndColour) {
    GameSaveData::SetSelectInkNo(3, false);
    EXPECT_EQ(inks->GetNowColorType(), Type::NEON_1);
    EXPECT_EQ(inks->GetNowColor(), Color::Hex(0x444444));
}

TEST_F(InkListManagerTest, InkNumbersOutsideTheCatalogueAnswerForInkZero) {
    struct Case {
        const char* reader;
        int no;
        std::function<bool(InkListManager&, int)> answersForInkZero;
    };
    // The numbers lie on both sides of the list: 5 is the first past its end, and -1 and -4 lie
    // before its start.
    const Case cases[] = {
        {"colour", 5, [](InkListManager& m, int n) { return m.GetColor(n) == Color::Hex(0x111111); }},
        {"kind", -1, [](InkListManager& m, int n) { return m.GetType(n) == Type::NORMAL; }},
        {"price", 50, [](InkListManager& m, int n) { return m.GetPrice(n) == 0; }},
        {"video", 9, [](InkListManager& m, int n) { return !m.IsRewardedVideo(n); }},
        {"daily bonus", 9, [](InkListManager& m, int n) { return !m.IsDailyBonus(n); }},
        {"buy level", -4, [](InkListManager& m, int n) { return m.GetPurchasableLevel(n) == 0; }},
    };
    for (const Case& c : cases) {
        // Selecting ink 3 before each case means that a 0 afterwards can only come from the reader
        // under test. The fresh log capture likewise keeps an earlier case's message from
        // counting.
        GameSaveData::SetSelectInkNo(3, false);
        LogCapture log;
        EXPECT_TRUE(c.answersForInkZero(*inks, c.no)) << c.reader;
        EXPECT_TRUE(log.Contains("キャラ番号が存在しません！ --> " + std::to_string(c.no))) << c.reader;
        EXPECT_EQ(GameSaveData::GetSelectInkNo(), 0) << c.reader;
    }
}

TEST_F(InkListManagerTest, DamagedSavedInkDrawsWithInkZero) {
    // Written straight to the saved key, as a damaged save would hold it.
    engine::PlayerPrefs::SetInt(GameSaveData::SELECT_INK_NO, 31337);
    LogCapture log;
    EXPECT_EQ(inks->GetNowColor(), Color::Hex(0x111111));
    EXPECT_TRUE(log.Contains("キャラ番号が存在しません！ --> 31337"));
    EXPECT_EQ(GameSaveData::GetSelectInkNo(), 0);
    // The first read already put the selection back to 0, so this one finds a valid ink.
    EXPECT_EQ(inks->GetNowColorType(), Type::NORMAL);
}

TEST_F(InkListManagerTest, PreviewShowsTheKindsSpriteTintedOnlyForPlainInks) {
    auto sprites = engine::SpriteCollection::Create("InkSprites");
    // The sprites take their names from the manager, so the preview can find one for each kind.
    for (const std::string& name : inks->NameStr()) sprites->Add(name, std::make_shared<engine::Texture>(4, 4));
    engine::GameObject* preview = engine::GameObject::Create("InkObj");
    auto* sprite = preview->AddComponent<engine::Sprite>();
    sprite->SetSprite(sprites, 0);
    auto* obj = preview->AddComponent<InkObj>();
    obj->ink = sprite;

    // The order matters: a plain ink between two special ones shows that its tint is applied and
    // then cleared back to white.
    obj->SetColorIndex(2);
    EXPECT_EQ(sprite->CurrentSpriteName(), "ink_gold");
    EXPECT_EQ(sprite->color(), Color::white());
    obj->SetColorIndex(1);
    EXPECT_EQ(sprite->CurrentSpriteName(), "ink_normal");
    EXPECT_EQ(sprite->color(), Color::Hex(0x222222));
    obj->SetColorIndex(3);
    EXPECT_EQ(sprite->CurrentSpriteName(), "ink_neon_1");
    EXPECT_EQ(sprite->color(), Color::white());
    obj->SetScale(0.002f);
    EXPECT_EQ(preview->transform()->localScale(), (engine::Vector3{0.002f, 0.002f, 0.002f}));
}

}  // namespace
