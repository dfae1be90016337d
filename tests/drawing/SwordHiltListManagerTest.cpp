/*
 * Checks how the hilt and effect catalogues answer bad numbers, restore a scale and build their
 * display order. The fixture fills both managers with four templates over an in-memory save, and
 * the two range tests then send a table of readers through one loop. What links the parts is the
 * saved selection, which a bad number sends back to 0, and the log, which must name that number.
 */
#include "drawing/SwordHiltListManager.h"

#include <gtest/gtest.h>

#include "drawing/SwordEffectListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/GameSaveData.h"

using engine::LogCapture;

namespace {

class SwordCatalogueTest : public ::testing::Test {
protected:
    // The resets come first, so objects, templates and saved values of an earlier test cannot
    // reach the managers created below.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        hilts = engine::GameObject::Create("SwordHiltListManager")->AddComponent<SwordHiltListManager>();
        effects = engine::GameObject::Create("SwordEffectListManager")->AddComponent<SwordEffectListManager>();
        // Four entries make 0 to 3 the valid numbers, so 4 is the first one past the end.
        for (int i = 0; i < 4; ++i) {
            hilts->swordHiltList.push_back(
                engine::Resources::CreateTemplate("Hilt_" + std::to_string(i))->AddComponent<SwordHilt>());
            effects->effects.push_back(
                engine::Resources::CreateTemplate("Effect_" + std::to_string(i))->AddComponent<SwordEffectScript>());
        }
    }
    SwordHiltListManager* hilts = nullptr;
    SwordEffectListManager* effects = nullptr;
};

TEST_F(SwordCatalogueTest, HiltNumbersOutsideTheCatalogueResetTheSavedHilt) {
    struct Case {
        const char* reader;
        int no;
        // Returns true when the reader gave the answer expected for a bad number, which lets
        // readers with different return types share one loop.
        std::function<bool(SwordHiltListManager&, int)> answer;
    };
    const Case cases[] = {
        {"price", -1, [](SwordHiltListManager& m, int n) { return m.GetPrice(n) == 3000; }},
        {"ad", 4, [](SwordHiltListManager& m, int n) { return !m.IsAdSkin(n); }},
        {"instance", 40, [](SwordHiltListManager& m, int n) {
             SwordHilt* h = m.InstantiateSwordHilt(n);
             return h && h->gameObject()->name() == "Hilt_0(Clone)";
         }},
    };
    for (const Case& c : cases) {
        // The selection starts at 2 because a reset to 0 could not be seen if it were 0 already.
        GameSaveData::SetSelectSwordNo(2, false);
        // A fresh capture per case keeps an earlier case's log line from satisfying this one.
        LogCapture log;
        EXPECT_TRUE(c.answer(*hilts, c.no)) << c.reader;
        EXPECT_TRUE(log.Contains("キャラ番号が存在しません！ --> " + std::to_string(c.no))) << c.reader;
        EXPECT_EQ(GameSaveData::GetSelectSwordNo(), 0) << c.reader;
    }
    // The counterpart: 3 is the last valid number, so the saved 2 has to survive the read.
    GameSaveData::SetSelectSwordNo(2, false);
    EXPECT_EQ(hilts->GetPrice(3), 3000);
    EXPECT_EQ(GameSaveData::GetSelectSwordNo(), 2);
}

TEST_F(SwordCatalogueTest, EffectNumbersOutsideTheCatalogueResetTheSavedEffect) {
    struct Case {
        const char* reader;
        int no;
        std::function<bool(SwordEffectListManager&, int)> answer;
    };
    const Case cases[] = {
        {"template", 4, [](SwordEffectListManager& m, int n) { return m.GetEffect(n) == m.effects[0].get(); }},
        {"instance", -2, [](SwordEffectListManager& m, int n) {
             SwordEffectScript* e = m.InstantiateEffect(n);
             return e && e->gameObject()->name() == "Effect_0(Clone)";
         }},
        {"price", 99, [](SwordEffectListManager& m, int n) { return m.GetPrice(n) == 5000; }},
    };
    for (const Case& c : cases) {
        GameSaveData::SetSelectSwordEffectNo(3, false);
        LogCapture log;
        EXPECT_TRUE(c.answer(*effects, c.no)) << c.reader;
        EXPECT_TRUE(log.Contains("剣エフェクト番号が存在しません！ --> " + std::to_string(c.no))) << c.reader;
        EXPECT_EQ(GameSaveData::GetSelectSwordEffectNo(), 0) << c.reader;
    }
}

TEST_F(SwordCatalogueTest, HiltsTakeTheirOwnScaleBack) {
    SwordHilt* hilt = hilts->InstantiateSwordHilt(1);
    ASSERT_NE(hilt, nullptr);
    EXPECT_EQ(hilt->scale, 5000.0f);
    // Three different factors prove that each axis is restored, not just one.
    hilt->transform()->set_localScale({1, 2, 3});
    hilt->ResetScale();
    EXPECT_EQ(hilt->transform()->localScale(), (engine::Vector3{5000, 5000, 5000}));
}

TEST_F(SwordCatalogueTest, DisplayOrdersAreBuiltOnceFromTheSceneInsertData) {
    hilts->selectSwordOrderInsertData = {SwordHiltListManager::OrderInsertData(0, {3})};
    // The row puts 3 right after 0; the remaining hilts keep their ascending order.
    EXPECT_EQ(hilts->GetSelectsSwordOrder(), (std::vector<int>{0, 3, 1, 2}));
    // With the insert data gone, a rebuild would give 0, 1, 2, 3, so the unchanged result shows
    // that the first order was kept.
    hilts->selectSwordOrderInsertData.clear();
    EXPECT_EQ(hilts->GetSelectsSwordOrder(), (std::vector<int>{0, 3, 1, 2}));
    // There is no effect 9 among 0 to 3, so it must stay out of the order, and the log names the
    // row by its anchor, 1.
    effects->selectOrderInsertData = {SwordEffectListManager::OrderInsertData(1, {2, 9})};
    LogCapture log;
    EXPECT_EQ(effects->GetOrder(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(log.Contains("SwordEffectListManager: insert data after 1"));
}

}  // namespace
