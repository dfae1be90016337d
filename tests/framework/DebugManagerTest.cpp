/*
 * Checks who may see the debug features. Stored switches are read from the preferences, while the
 * debug flags and text need both the manager's own DEBUG setting and a static developer flag. The
 * tests create the manager on a plain object, change one condition at a time and, where an update
 * is involved, step the engine before looking. A further test covers the single manager that
 * persists across scenes.
 */
#include "framework/DebugManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "framework/DebugObject.h"

using namespace engine;

namespace {

class DebugManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Preferences are kept in memory, so the tests start from an empty store and leave the
        // stored ones alone.
        PlayerPrefs::UseMemory();
        DebugManager::SetDeveloperBuild(false);
    }
    // The developer flag is static and would otherwise stay on for later tests.
    void TearDown() override { DebugManager::SetDeveloperBuild(false); }
};

TEST_F(DebugManagerTest, LaterHolderRemovesItselfAndTheFirstSurvivesSceneLoads) {
    Engine::Get().RegisterScene("A", [] {});
    Engine::Get().LoadScene("A");
    GameObject* first = GameObject::Create("first");
    auto* a = first->AddComponent<DebugManager>();
    Engine::Get().RegisterScene("B", [] { GameObject::Create("second")->AddComponent<DebugManager>(); });
    Engine::Get().LoadScene("B");
    // The step gives the second holder time to be removed; Instance must still be the manager from
    // scene A, whose object outlived the load of B.
    Engine::Get().Step();
    EXPECT_EQ(DebugManager::Instance(), a);
    EXPECT_EQ(GameObject::Find("second"), nullptr);
    EXPECT_EQ(GameObject::Find("first"), first);
}

TEST_F(DebugManagerTest, EmptyStoreSwitchDefaultsAndStoredOnesReadOnlyForOne) {
    EXPECT_FALSE(DebugManager::IsRecordVideo());
    EXPECT_TRUE(DebugManager::IsShowUIDrawScene());
    EXPECT_TRUE(DebugManager::IsShowUIBattleScene());
    EXPECT_FALSE(DebugManager::IsFixedMyWeapon());
    EXPECT_FALSE(DebugManager::IsFixedEnemyWeapon());
    EXPECT_TRUE(DebugManager::IsShowDrawFinger());
    // The store holds integers, and 1 alone counts as on: a 2 turns off a switch whose default is
    // on.
    PlayerPrefs::SetInt("PREF_IS_SHOW_UI_DRAW_SCENE", 2);
    EXPECT_FALSE(DebugManager::IsShowUIDrawScene());
    DebugManager::set_IsRecordVideo(true);
    EXPECT_EQ(PlayerPrefs::GetInt("PREF_IS_RECORD_VIDEO"), 1);
    EXPECT_TRUE(DebugManager::IsRecordVideo()) << "stored switches read the same in every run";
}

TEST_F(DebugManagerTest, DebugFlagCountsOnlyInADeveloperRun) {
    auto* d = GameObject::Create("debug")->AddComponent<DebugManager>();
    // Both entries are set from the start, so the results below depend on DEBUG and the developer
    // flag alone.
    d->mDebugFlg = {true, true};
    EXPECT_FALSE(d->IsDebug(DebugManager::DEBUG_TYPE::MAX));
    d->DEBUG = true;
    EXPECT_FALSE(d->IsDebug(DebugManager::DEBUG_TYPE::MAX));
    DebugManager::SetDeveloperBuild(true);
    EXPECT_TRUE(d->IsDebug(DebugManager::DEBUG_TYPE::MAX));
    d->DEBUG_LOG = true;
    EXPECT_TRUE(d->IsShowLog());
    // Switching DEBUG off also silences the log, although DEBUG_LOG is still set.
    d->DEBUG = false;
    EXPECT_FALSE(d->IsDebug(DebugManager::DEBUG_TYPE::MAX)) << "whatever mDebugFlg holds";
    EXPECT_FALSE(d->IsShowLog());
}

TEST_F(DebugManagerTest, DeveloperTextShowsExactlyWhileDebugIsOn) {
    GameObject* holder = GameObject::Create("debug");
    GameObject* text = GameObject::Create("DebugText", holder->transform());
    auto* d = holder->AddComponent<DebugManager>();
    d->mDebugText = text->transform();
    d->DEBUG = true;
    // The text starts out active; the manager's update hides it here and shows it again once the
    // developer flag is on.
    Engine::Get().Step();
    EXPECT_FALSE(text->activeSelf()) << "not a developer run";
    DebugManager::SetDeveloperBuild(true);
    Engine::Get().Step();
    EXPECT_TRUE(text->activeSelf());
}

TEST_F(DebugManagerTest, DebugObjectStaysOnlyWithTheDeveloperFlag) {
    auto* d = GameObject::Create("debug")->AddComponent<DebugManager>();
    d->DEBUG = true;
    GameObject* hidden = GameObject::Create("hidden");
    // No step follows, so the object has to decide while the component is being added. It is both
    // switched off and moved to y = 2000.
    hidden->AddComponent<DebugObject>();
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(hidden->transform()->localPosition().y, 2000.0f);

    // DEBUG was on for the hidden object too, so the developer flag makes the difference. It must
    // be set before the component is added.
    DebugManager::SetDeveloperBuild(true);
    GameObject* shown = GameObject::Create("shown");
    shown->AddComponent<DebugObject>();
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform()->localPosition().y, 0.0f);
}

}  // namespace
