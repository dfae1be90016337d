// The unlock counters and the one-save purchase of the save facade, over the real catalogues.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Catalogues.h"
#include "drawing/InkListManager.h"
#include "drawing/SkinListManager.h"
#include "drawing/SwordEffectListManager.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/GameSaveData.h"

using Part = SkinListManager::Type;

namespace {

// Each test works on a reset engine with freshly built catalogues, and in-memory preferences keep
// its flags off the disk. The log capture lives until SetUp returns, so it covers the building of
// the catalogues.
class UnlockCounters : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        engine::LogCapture quiet;
        content::BuildCatalogues(engine::GameObject::Create("Catalogues"));
    }
};

TEST_F(UnlockCounters, CountDefaultsAndStoredFlagsOverEachCatalogue) {
    // Defaults: skins 0 and 1 of the five parts, hilt 0, weapon 0, inks 0 and 1, effect 0.
    for (Part p : {Part::HEAD, Part::FACE, Part::BODY, Part::LEGS, Part::FEET}) EXPECT_EQ(GameSaveData::GetNumUnlockSkin(p), 2);
    EXPECT_EQ(GameSaveData::GetNumUnlockSkin(Part::SPECIAL), 0);
    EXPECT_EQ(GameSaveData::GetNumUnlockSword(), 1);
    EXPECT_EQ(GameSaveData::GetNumUnlockWeapon(), 1);
    EXPECT_EQ(GameSaveData::GetNumUnlockInk(), 2);
    // The effect catalogue may be empty, and then even the default effect 0 has nothing to be
    // counted against.
    EXPECT_EQ(GameSaveData::GetNumUnlockSwordEffect(), SwordEffectListManager::Instance()->GetNum() > 0 ? 1 : 0);

    GameSaveData::SetUnlockSkin(Part::SPECIAL, 3, false);
    GameSaveData::SetUnlockSword(2, false);
    GameSaveData::SetUnlockInk(5, false);
    GameSaveData::SetUnlockWeapon(4, false);
    // A flag beyond the catalogue is not counted.
    GameSaveData::SetUnlockSword(SwordHiltListManager::Instance()->GetNum(), false);
    // Each count rises by one over its default. The sword count goes from 1 to 2 and not to 3,
    // because the second flag has index GetNum(), one past the last hilt.
    EXPECT_EQ(GameSaveData::GetNumUnlockSkin(Part::SPECIAL), 1);
    EXPECT_EQ(GameSaveData::GetNumUnlockSword(), 2);
    EXPECT_EQ(GameSaveData::GetNumUnlockInk(), 3);
    EXPECT_EQ(GameSaveData::GetNumUnlockWeapon(), 2);
}

TEST_F(UnlockCounters, AllSkinsOfAPartOnlyWhenEveryOneIsUnlocked) {
    SkinListManager* skins = SkinListManager::Instance();
    const int n = skins->GetNum(Part::FEET);
    // Unlocks all but the last item. Items 0 and 1 are open by default, and setting them again
    // does not count them twice.
    for (int no = 0; no < n - 1; ++no) GameSaveData::SetUnlockSkin(Part::FEET, no, false);
    EXPECT_FALSE(GameSaveData::IsUnlockAllSkin(Part::FEET));
    GameSaveData::SetUnlockSkin(Part::FEET, n - 1, false);
    EXPECT_TRUE(GameSaveData::IsUnlockAllSkin(Part::FEET));
    EXPECT_EQ(GameSaveData::GetNumUnlockSkin(Part::FEET), n);
    // The answer is per part: completing the feet leaves the head at its two defaults.
    EXPECT_FALSE(GameSaveData::IsUnlockAllSkin(Part::HEAD));
}

// With no catalogue in the world the counters return 0. IsUnlockAllSkin must also be false here,
// although zero unlocked out of zero items would compare as equal.
TEST(UnlockCountersWithoutCatalogues, CountNothing) {
    engine::Engine::Reset();
    engine::PlayerPrefs::UseMemory();
    engine::LogCapture quiet;
    EXPECT_EQ(GameSaveData::GetNumUnlockSkin(Part::HEAD), 0);
    EXPECT_EQ(GameSaveData::GetNumUnlockInk(), 0);
    EXPECT_FALSE(GameSaveData::IsUnlockAllSkin(Part::HEAD));
}

// Uses a database file instead of the in-memory store, because the test must see what reaches the
// disk. The process id in the directory name keeps parallel runs apart.
TEST(Purchase, TakesTheCoinsAndUnlocksInOneSaveOrChangesNothing) {
    engine::Engine::Reset();
    const auto dir = std::filesystem::temp_directory_path() / ("inkblade_purchase_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "prefs.db").string()));
    // One coin short of the price: the purchase is refused before its callback runs, so nothing is
    // unlocked and the balance stays.
    GameSaveData::SetHavePoint(2999, true);
    bool ran = false;
    EXPECT_FALSE(GameSaveData::Purchase(3000, [&] { ran = true; }));
    EXPECT_FALSE(ran);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 2999);
    // Taking away a price of -1 would add a coin, so a negative price is refused as well.
    EXPECT_FALSE(GameSaveData::Purchase(-1, [&] { ran = true; }));
    EXPECT_FALSE(ran);

    // 2999 + 1 matches the price exactly, which is enough and leaves 0.
    GameSaveData::AddHavePoint(1, true);
    EXPECT_TRUE(GameSaveData::Purchase(3000, [] { GameSaveData::SetUnlockSword(3, false); }));
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_TRUE(GameSaveData::IsUnlockSword(3));
    // Both writes are in the file once the save is on disk: a copy (as a crash would leave it) has them.
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    // Opening the copy makes the checks below read stored data, not values still held in memory
    // for the first file.
    std::filesystem::copy_file(dir / "prefs.db", dir / "after.db");
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir / "after.db").string()));
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_TRUE(GameSaveData::IsUnlockSword(3));
    // Leaves the database before its directory is deleted, so later tests do not write to a
    // removed file.
    engine::PlayerPrefs::UseMemory();
    std::filesystem::remove_all(dir);
}

}  // namespace
