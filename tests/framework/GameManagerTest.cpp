/*
 * Drives the game's state machine through its screens and checks which screen roots each state
 * entry shows, hides or leaves alone. The fixture builds a fresh engine, an in-memory preference
 * store and one manager, and each test adds just the screens it needs. Tests then call SetState,
 * or step the engine once, and compare the visibility of the roots, the current and previous
 * state, and the log. Some tests leave screens out to show that an entry carries on without them.
 */
#include "framework/GameManager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "battle/MainScene.h"
#include "drawing/DrawScene.h"
#include "drawing/SkinSelectScene.h"
#include "drawing/SwordSelectScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameScene.h"
#include "modes/TitleScene.h"

using namespace engine;
using State = GameManager::StateType;

namespace {

// Screens in a fixed order for the table: title, battle, mini game, hub, skin shop, sword shop.
enum Screen { kTitle, kMain, kMini, kDraw, kSkin, kSword, kScreens };
constexpr const char* kScreenNames[kScreens] = {"TitleScene", "MainScene", "MiniGameScene",
                                                "DrawScene", "SkinSelectScene", "SwordSelectScene"};

// The fixture keeps the manager under test and one root per screen. A test has to add its screens
// before changing state, because SetUp creates none.
class GameManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The engine is reset first, so the manager created below belongs to the new world and no
        // objects remain from an earlier test.
        Engine::Reset();
        PlayerPrefs::UseMemory();
        manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    }

    template <class T>
    T* AddScreen(Screen which) {
        GameObject* go = GameObject::Create(kScreenNames[which]);
        // The root is a child of the screen's object, so hiding it leaves the object that carries
        // the component active.
        GameObject* root = GameObject::Create("root", go->transform());
        auto* screen = go->AddComponent<T>();
        screen->rootObj = root;
        roots[which] = root;
        return screen;
    }

    void AddAllScreens() {
        AddScreen<TitleScene>(kTitle);
        AddScreen<MainScene>(kMain);
        AddScreen<MiniGameScene>(kMini);
        AddScreen<DrawScene>(kDraw);
        AddScreen<SkinSelectScene>(kSkin);
        AddScreen<SwordSelectScene>(kSword);
    }

    // Sets a known starting picture directly, without going through the manager; slots of screens
    // that were not added are skipped.
    void SetAllRoots(bool shown) {
        for (auto& r : roots)
            if (r) r->SetActive(shown);
    }

    // 'S' shown, 'H' hidden, '-' as it was.
    std::string Visibility() const {
        // Reads each root's own flag, so an inactive parent does not turn an S into an H. A screen
        // that was not added gives '?'.
        std::string s;
        for (auto& r : roots) s += !r ? '?' : (r->activeSelf() ? 'S' : 'H');
        return s;
    }

    GameManager* manager = nullptr;
    // Indexed by Screen, so the position of a letter in a visibility string is the enum value.
    std::array<Ref<GameObject>, kScreens> roots;
};

struct EntryCase {
    State state;
    const char* effect;  // per screen in table order: S shows, H hides, - leaves it alone
};

TEST_F(GameManagerTest, EveryStateRunsItsEntryAndTouchesNothingElse) {
    AddAllScreens();
    const EntryCase cases[] = {
        {State::TITLE, "S-----"},        {State::DRAW, "HHHSHH"},      {State::SKIN_SELECT, "---HS-"},
        {State::SWORD_SELECT, "---H-S"}, {State::START, "-S-H--"},     {State::BATTLE, "------"},
        {State::MOVE_AREA, "------"},    {State::RESULT, "------"},    {State::MINI_GAME, "-HSH--"},
    };
    for (const auto& c : cases) {
        // Both starting pictures are needed: with everything shown, a missing show would go
        // unnoticed, and with everything hidden, a missing hide would.
        for (bool start : {true, false}) {
            SetAllRoots(start);
            // On the second pass the manager is already in this state, so the previous state
            // expected there is the state itself.
            State before = manager->CurrentState();
            manager->SetState(c.state);
            std::string expected = c.effect;
            // Turns '-' into the starting letter. MINI_GAME's "-HSH--" becomes "SHSHSS" from all
            // shown and "HHSHHH" from all hidden.
            for (char& e : expected)
                if (e == '-') e = start ? 'S' : 'H';
            EXPECT_EQ(Visibility(), expected) << GameManager::StateName(c.state) << (start ? " from all shown" : " from all hidden");
            EXPECT_EQ(manager->CurrentState(), c.state);
            EXPECT_EQ(manager->PrevState(), before);
        }
    }
}

TEST_F(GameManagerTest, StartEntersTitleAndStoresTheBalanceAsPrevious) {
    AddAllScreens();
    SetAllRoots(false);
    // Stored before the first step, because entering the title copies the current balance to the
    // previous one.
    PlayerPrefs::SetInt("HAVE_POINT", 120);
    // No SetState call is made here; the step alone has to bring the manager into TITLE.
    Engine::Get().Step();
    EXPECT_EQ(manager->CurrentState(), State::TITLE);
    EXPECT_TRUE(roots[kTitle]->activeSelf());
    EXPECT_EQ(GameSaveData::GetPrevHavePoint(), 120);
}

TEST_F(GameManagerTest, ReenteringAStateRunsItsEntryAgain) {
    AddAllScreens();
    manager->SetState(State::DRAW);
    // Undoes by hand what the first entry did, so the roots can be right again only if the entry
    // really runs a second time.
    roots[kDraw]->SetActive(false);
    roots[kSkin]->SetActive(true);
    // Capturing starts after the first entry, so the state line found below comes from the second.
    LogCapture log;
    manager->SetState(State::DRAW);
    EXPECT_EQ(manager->PrevState(), State::DRAW);
    EXPECT_TRUE(roots[kDraw]->activeSelf());
    EXPECT_FALSE(roots[kSkin]->activeSelf());
    EXPECT_TRUE(log.Contains("State: DRAW"));
}

TEST_F(GameManagerTest, ReturnFromEitherShopLeavesOnlyTheHub) {
    AddAllScreens();
    for (State shop : {State::SKIN_SELECT, State::SWORD_SELECT}) {
        manager->SetState(State::DRAW);
        manager->SetState(shop);
        manager->SetState(State::DRAW);
        EXPECT_EQ(Visibility(), "HHHSHH");
    }
}

TEST_F(GameManagerTest, ValueOutsideTheStatesIsStoredAndLoggedWithoutEntry) {
    AddAllScreens();
    SetAllRoots(true);
    LogCapture log;
    // A value without a name is still stored and is logged as a number, but no root changes.
    manager->SetState(static_cast<State>(9));
    EXPECT_EQ(static_cast<int>(manager->CurrentState()), 9);
    EXPECT_EQ(Visibility(), "SSSSSS");
    EXPECT_TRUE(log.Contains("State: 9"));
}

TEST_F(GameManagerTest, UnregisteredMiniGameAndBattleAreSkippedWithALog) {
    // Four of the six screens are added; MainScene and MiniGameScene stay out, and DRAW wants to
    // hide both.
    AddScreen<TitleScene>(kTitle);
    AddScreen<DrawScene>(kDraw);
    AddScreen<SkinSelectScene>(kSkin);
    AddScreen<SwordSelectScene>(kSword);
    LogCapture log;
    manager->SetState(State::DRAW);
    EXPECT_TRUE(log.Contains("MiniGameScene is not registered"));
    EXPECT_TRUE(log.Contains("MainSceneis nothing"));
    EXPECT_TRUE(roots[kDraw]->activeSelf());  // the rest of the entry still ran
    EXPECT_EQ(manager->CurrentState(), State::DRAW);

    // Cleared so that the messages checked next can come only from the MINI_GAME entry.
    log.Clear();
    manager->SetState(State::MINI_GAME);
    EXPECT_TRUE(log.Contains("MainScene is not registered"));
    EXPECT_TRUE(log.Contains("State: MINI_GAME"));
    EXPECT_FALSE(roots[kDraw]->activeSelf());
}

TEST_F(GameManagerTest, RegisteredScreensAreReachedEvenWhenTheirObjectIsInactive) {
    AddAllScreens();
    // Enabled once (registered), then its whole object switched off: only the registration reaches it.
    roots[kMini]->SetActive(true);
    // Deactivating the parent leaves the root's own flag true, so the false read at the end must
    // come from DRAW hiding it.
    roots[kMini]->transform()->parent()->gameObject()->SetActive(false);
    manager->SetState(State::DRAW);
    EXPECT_FALSE(roots[kMini]->activeSelf());
}

TEST_F(GameManagerTest, MissingTitleStillStoresThePreviousBalance) {
    PlayerPrefs::SetInt("HAVE_POINT", 75);
    LogCapture log;
    // No screen exists at all here, yet the balance is copied after the missing title has been
    // logged.
    manager->SetState(State::TITLE);
    EXPECT_TRUE(log.Contains("TitleSceneis nothing"));
    EXPECT_EQ(GameSaveData::GetPrevHavePoint(), 75);
}

}  // namespace
