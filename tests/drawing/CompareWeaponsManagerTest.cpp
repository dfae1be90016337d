#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "content/Catalogues.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/GameSaveData.h"
#include "framework/PrefsCustom.h"
#include "tests/drawing/DrawingTestScene.h"

using engine::Vector2;

namespace {

class CompareWeaponsManagerTest : public DrawingTestScene {
protected:
    // Candidates set by hand: weapon numbers and the samples each silhouette covers.
    void SetCandidates(const std::vector<int>& numbers, const std::vector<std::vector<int>>& covered) {
        match->rayNum = 10;
        match->rowNum = 2;
        match->availableWeaponsNo = numbers;
        match->weapons.assign(numbers.size(), nullptr);
        match->weaponsMatchArray.assign(numbers.size(), std::vector<bool>(10, false));
        for (size_t i = 0; i < covered.size(); ++i)
            for (int j : covered[i]) match->weaponsMatchArray[i][static_cast<size_t>(j)] = true;
        match->drawingMatchArray.assign(10, false);
    }
    void DrawSamples(const std::vector<int>& covered) {
        for (int j : covered) match->drawingMatchArray[static_cast<size_t>(j)] = true;
    }
    static std::string StoredHistory() {
        return engine::PlayerPrefs::GetString(CompareWeaponsManager::DEFINE_HINT_DISP_LIST);
    }
};

TEST_F(CompareWeaponsManagerTest, TheDefaultGridPutsSamplesOnTheDrawAreaCorners) {
    match->rayNum = 100;
    match->rowNum = 2;
    match->Init();
    struct Case {
        int j;
        Vector2 at;
    };
    // The match's area lies half a pen width inside the 600 x 900 canvas.
    const float x = 300 - content::kStrokeWidth * 0.5f, y = 450 - content::kStrokeWidth * 0.5f;
    for (const Case& c : {Case{0, {-x, y}}, Case{1, {x, y}}, Case{98, {-x, -y}}, Case{99, {x, -y}}}) {
        Vector2 p = match->SamplePosition(c.j);
        EXPECT_NEAR(p.x, c.at.x, 1e-3f) << c.j;
        EXPECT_NEAR(p.y, c.at.y, 1e-3f) << c.j;
    }
}

TEST_F(CompareWeaponsManagerTest, AGridWithoutTwoColumnsAndTwoRowsFallsBackToTheDefault) {
    engine::LogCapture log;
    match->rayNum = 5;
    match->rowNum = 5;
    match->Init();
    EXPECT_EQ(match->rayNum, 100);
    EXPECT_EQ(match->rowNum, 2);
    EXPECT_EQ(match->drawingMatchArray.size(), 100u);
    EXPECT_TRUE(log.Contains("needs two columns and two rows"));
}

TEST_F(CompareWeaponsManagerTest, TheStoredWeaponIsARandomEligibleOneOrTheEarliestBest) {
    struct Case {
        const char* what;
        std::vector<std::vector<int>> silhouettes;
        std::vector<int> drawing;
        std::vector<int> eligible;  // candidate indices
        std::vector<float> scores;
    };
    const Case cases[] = {
        {"3 of 6 is exactly 50 and eligible", {{0, 1, 2, 3, 4, 5}, {8, 9}}, {0, 1, 2, 7}, {0}, {50, 0}},
        {"20/40/40: none eligible, the earlier 40 wins",
         {{0, 1, 2, 3, 4}, {0, 1, 5, 6, 7}, {0, 6, 8, 9, 4}},
         {0, 6},
         {1},
         {20, 40, 40}},
        {"nothing covered: candidate 0", {{1}, {2}}, {}, {0}, {0, 0}},
        {"an empty silhouette never qualifies", {{}, {3}}, {0, 1, 2, 3}, {1}, {NAN, 100}},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers;
        for (size_t i = 0; i < c.silhouettes.size(); ++i) numbers.push_back(10 * static_cast<int>(i) + 7);
        SetCandidates(numbers, c.silhouettes);
        DrawSamples(c.drawing);
        GameSaveData::SetSelectWeaponNo(-1, false);
        match->CompareDrawingAndWeapons();
        EXPECT_EQ(match->selectWeaponNoList, c.eligible) << c.what;
        for (size_t i = 0; i < c.scores.size(); ++i) {
            if (std::isnan(c.scores[i]))
                EXPECT_TRUE(std::isnan(match->LastScores()[i])) << c.what;
            else
                EXPECT_FLOAT_EQ(match->LastScores()[i], c.scores[i]) << c.what;
        }
        ASSERT_EQ(c.eligible.size(), 1u);
        EXPECT_EQ(GameSaveData::GetSelectWeaponNo(), numbers[static_cast<size_t>(c.eligible[0])]) << c.what;
    }
}

TEST_F(CompareWeaponsManagerTest, NoCandidatesKeepTheStoredWeaponAndShowNoHint) {
    match->Init();  // no weapon catalogue in this scene
    ASSERT_TRUE(match->availableWeaponsNo.empty());
    GameSaveData::SetSelectWeaponNo(12, false);
    Drag({{-100, 0}, {100, 0}});  // the stroke end runs the match
    EXPECT_EQ(GameSaveData::GetSelectWeaponNo(), 12);
    match->ShowHintWeapon(true);
    match->ShowHintWeapon(false);
    EXPECT_TRUE(match->hintDispList.empty());
}

TEST_F(CompareWeaponsManagerTest, TheHintHistoryKeepsTheTwentyNewestAndIsStored) {
    std::vector<int> stored;
    for (int i = 0; i < 20; ++i) stored.push_back(i % 7);
    PrefsCustom::SetIntArray(CompareWeaponsManager::DEFINE_HINT_DISP_LIST, stored);
    match->Init();
    EXPECT_EQ(match->hintDispList, stored);
    // A second opening loads the stored list again instead of appending it to this run's.
    match->Init();
    EXPECT_EQ(match->hintDispList, stored);

    SetCandidates({3, 4, 5, 6, 7, 8, 9, 10}, {});
    match->hintDispList = stored;
    match->ShowHintWeapon(true);
    ASSERT_EQ(match->hintDispList.size(), 20u);
    EXPECT_EQ(match->hintDispList.back(), 7);  // the one candidate not shown lately
    std::vector<int> expected(stored.begin() + 1, stored.end());
    expected.push_back(7);
    EXPECT_EQ(match->hintDispList, expected);
    std::string text;
    for (int i : expected) text += (text.empty() ? "" : "|") + std::to_string(i);
    EXPECT_EQ(StoredHistory(), text);
}

// With the real weapon catalogue: candidates, silhouettes and hints by level.
class MatchWithCatalogueTest : public CompareWeaponsManagerTest {
protected:
    void SetUp() override {
        CompareWeaponsManagerTest::SetUp();
        content::BuildCatalogues(nullptr);
        list = WeaponListManager::Instance();
        ASSERT_NE(list, nullptr);
    }
    void OpenHubAt(int level) {
        GameSaveData::SetDebugHighLevel(level);
        match->Init();
        Frames(1);  // the previous models go at the end of the frame
    }
    int HintWeapon() const {
        const std::string name = match->weapons[static_cast<size_t>(match->selectHintWeaponNo)]->gameObject()->name();
        for (int no : match->availableWeaponsNo)
            if (list->GetWeaponTemplateName(no) + "(Clone)" == name) return no;
        return -1;
    }
    WeaponListManager* list = nullptr;
};

TEST_F(MatchWithCatalogueTest, EverySilhouetteCoversSamplesAndOnlyTheHintIsShown) {
    OpenHubAt(3);
    ASSERT_EQ(match->availableWeaponsNo, list->GetAvailableWeaponsNo());
    for (size_t i = 0; i < match->weapons.size(); ++i) {
        ASSERT_TRUE(match->weapons[i]);
        EXPECT_GE(match->weaponTrueCountArray[i], 20) << match->weapons[i]->gameObject()->name();
        EXPECT_FALSE(match->weapons[i]->gameObject()->activeSelf());
        EXPECT_EQ(match->weapons[i]->GetComponent<engine::PolygonCollider2D>(), nullptr);
    }
    match->ShowHintWeapon(true);
    int shown = 0;
    for (auto& w : match->weapons) shown += w->gameObject()->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    match->ResetDrawing();
    for (auto& w : match->weapons) EXPECT_FALSE(w->gameObject()->activeSelf());
}

TEST_F(MatchWithCatalogueTest, HintsFollowTheLevelAndTheWeaponsJustAcquired) {
    // Level 15: always the level's extra special weapon, the last candidate.
    OpenHubAt(15);
    for (int i = 0; i < 5; ++i) {
        match->ShowHintWeapon(true);
        EXPECT_EQ(match->selectHintWeaponNo, static_cast<int>(match->weapons.size()) - 1);
        EXPECT_EQ(HintWeapon(), 71);
    }

    // Level 16, after the keep-weapon offer of the level-15 win kept weapon 71.
    GameSaveData::SetUnlockWeapon(71, false);
    list->ResetAcquiredWeapons();
    list->AddAcquiredWeapons(71);
    OpenHubAt(16);
    match->ShowHintWeapon(true);
    EXPECT_EQ(HintWeapon(), 71);
    EXPECT_TRUE(list->GetAcquiredWeapons().empty());

    // Level 21, after the new-weapons offer of the level-20 boss win unlocked pack 1.
    GameSaveData::SetUnlockWeaponsPuck(1, false);
    std::set<int> seen;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::Random::InitState(seed);
        list->SetAcquiredWeapons(list->GetPuckWeaponNo(1));
        OpenHubAt(21);
        match->ShowHintWeapon(true);
        int w = HintWeapon();
        EXPECT_TRUE(w == 47 || w == 48 || w == 1) << w;
        seen.insert(w);
        EXPECT_TRUE(list->GetAcquiredWeapons().empty());
    }
    EXPECT_GT(seen.size(), 1u);

    // Two acquired weapons leave the random hint, and the list is still emptied.
    list->SetAcquiredWeapons({47, 48});
    engine::Random::InitState(3);
    match->ShowHintWeapon(true);
    EXPECT_TRUE(list->GetAcquiredWeapons().empty());
    // A weapon that is not a candidate falls back to candidate 0.
    list->SetAcquiredWeapons({75});
    match->ShowHintWeapon(true);
    EXPECT_EQ(match->selectHintWeaponNo, 0);
}

std::string Bits(const SampleBits& flags) {
    std::string text;
    for (size_t j = 0; j < flags.size(); ++j) text += flags[j] ? '1' : '0';
    return text;
}

// Each model is sampled outside the physics world over the world as it stands. Its flags must be
// those a copy of it put into the world gives, one point query per sample: for every weapon
// that can be a candidate, over canvases holding no stroke, one stroke and a frame of four.
TEST_F(MatchWithCatalogueTest, SilhouettesSampleAsTheirModelsDoInTheWorld) {
    manager->lenghLimit = 0;
    for (int n = 0; n < list->GetNum(); ++n) GameSaveData::SetUnlockWeapon(n, false);
    for (int p = 0; p < list->GetOpenWeaponPackNum(); ++p) GameSaveData::SetUnlockWeaponsPuck(p, false);
    const std::vector<std::vector<std::vector<Vector2>>> canvases = {
        {},
        {{{-250, 320}, {250, -320}}},
        {{{-220, -340}, {-220, 340}}, {{-220, 340}, {220, 340}}, {{220, 340}, {220, -340}}, {{220, -340}, {-220, -340}}},
    };
    for (const auto& strokes : canvases) {
        SCOPED_TRACE(testing::Message() << strokes.size() << " strokes");
        for (const auto& stroke : strokes) Drag(stroke);
        OpenHubAt(140);  // a boss level: the level's extra weapon is a candidate too
        ASSERT_GT(match->weapons.size(), 80u);
        int covered = 0;
        for (size_t i = 0; i < match->weapons.size(); ++i) {
            ASSERT_TRUE(match->weapons[i]);
            const engine::Transform* model = match->weapons[i]->transform();
            WeaponScript* copy = list->InstantiateWeapon(match->availableWeaponsNo[i]);
            engine::Transform* t = copy->transform();
            t->SetParent(match->weaponsAnchor.get(), false);
            t->set_localScale(model->localScale());
            t->set_localRotation(model->localRotation());
            const engine::Vector3 at = model->localPosition();
            t->set_localPosition({at.x, at.y, 0.0f});  // where it stood before it became a hint
            SampleBits expected(static_cast<size_t>(match->rayNum), false);
            for (int j = 0; j < match->rayNum; ++j)
                if (auto* hit = engine::Physics2D::OverlapPoint(match->SamplePosition(j)))
                    expected[static_cast<size_t>(j)] = hit->CompareTag(CompareWeaponsManager::WEAPON_TAG);
            EXPECT_EQ(Bits(match->weaponsMatchArray[i]), Bits(expected)) << copy->gameObject()->name();
            covered += match->weaponTrueCountArray[i];
            copy->gameObject()->SetActive(false);
            engine::Destroy(copy->gameObject());
        }
        EXPECT_GT(covered, 1000);
        Frames(1);
    }
}

}  // namespace
