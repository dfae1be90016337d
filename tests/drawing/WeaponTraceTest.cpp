// The match as a player meets it: the hint silhouette of each weapon is filled in with the mouse,
// stroke by stroke within the ink, and the traced weapon must reach the tolerance.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "content/Catalogues.h"
#include "content/DrawingContent.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/GameSaveData.h"
#include "tests/drawing/DrawingTestScene.h"

using engine::Vector2;

namespace {

struct Chord {
    Vector2 a, b;
    float length() const { return b.x - a.x; }
};

// The canvas inset a little, so the finger never leaves it.
constexpr float kLeft = -296, kRight = 296, kTop = 446, kBottom = -446;
constexpr float kInkBudget = 2850;  // of the 3000 the hub gives, with room for the pointer's wobble
constexpr float kShortest = 24;     // shorter chords would be taps

// The pieces of the horizontal line at y that lie inside the polygon and the canvas.
std::vector<Chord> ChordsAt(const std::vector<Vector2>& poly, float y) {
    std::vector<float> xs;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 p = poly[j], q = poly[i];
        if ((p.y <= y) != (q.y <= y)) xs.push_back(p.x + (y - p.y) * (q.x - p.x) / (q.y - p.y));
    }
    std::sort(xs.begin(), xs.end());
    std::vector<Chord> out;
    for (size_t k = 0; k + 1 < xs.size(); k += 2) {
        float l = std::max(xs[k] + 2, kLeft), r = std::min(xs[k + 1] - 2, kRight);
        if (r - l >= kShortest) out.push_back({{l, y}, {r, y}});
    }
    return out;
}

class WeaponTraceTest : public DrawingTestScene {
protected:
    void SetUp() override {
        DrawingTestScene::SetUp();
        content::BuildCatalogues(nullptr);
        list = WeaponListManager::Instance();
        ASSERT_NE(list, nullptr);
        // Every weapon a candidate: a normal level past the last pack, every pack and special owned.
        GameSaveData::SetDebugHighLevel(141);
        for (int p = 0; p < list->GetOpenWeaponPackNum(); ++p) GameSaveData::SetUnlockWeaponsPuck(p, false);
        for (int n = 0; n < list->GetNum(); ++n) GameSaveData::SetUnlockWeapon(n, false);
        match->Init();
        Frames(1);
    }

    // The silhouette of candidate i where the hint shows it.
    std::vector<Vector2> Silhouette(size_t i) const {
        const int no = match->availableWeaponsNo[i];
        auto* collider = list->weaponList[static_cast<size_t>(no)].weapon->GetComponent<engine::PolygonCollider2D>();
        engine::Transform* model = match->weapons[i]->transform();
        std::vector<Vector2> world;
        for (Vector2 p : collider->points()) world.push_back(model->TransformPoint(p));
        return world;
    }

    // Chords across the silhouette as a player fills it in, blind to the sample grid: evenly
    // spaced, as close as the ink allows (never closer than the pen's width).
    std::vector<Chord> PlanFill(size_t i) const {
        const std::vector<Vector2> poly = Silhouette(i);
        for (float spacing = content::kStrokeWidth * 0.9f;; spacing += 1) {
            std::vector<Chord> plan;
            float ink = 0;
            for (float y = kTop - spacing * 0.5f; y >= kBottom; y -= spacing)
                for (const Chord& c : ChordsAt(poly, y)) {
                    plan.push_back(c);
                    ink += c.length();
                }
            if (ink <= kInkBudget) return plan;
        }
    }

    void DrawChord(const Chord& c) {
        Down(c.a);
        const int n = std::max(1, static_cast<int>(c.length() / 20.0f));
        for (int k = 1; k <= n; ++k) Move(Vector2::Lerp(c.a, c.b, static_cast<float>(k) / n));
        Frames(2);  // the drawing point settles on the end
        Up(c.b);
    }

    void ClearDrawing() {
        for (engine::GameObject* s : Strokes()) engine::Destroy(s);
        manager->lineLength = 0;
        match->ResetDrawing();
        Frames(1);
    }

    WeaponListManager* list = nullptr;
};

TEST_F(WeaponTraceTest, FillingInAnyWeaponsHintReachesTheTolerance) {
    ASSERT_EQ(match->availableWeaponsNo.size(), static_cast<size_t>(list->GetNum()));
    manager->lenghLimit = 3000;
    std::string failures;
    for (size_t i = 0; i < match->availableWeaponsNo.size(); ++i) {
        ClearDrawing();
        const std::vector<Chord> plan = PlanFill(i);
        for (const Chord& c : plan) DrawChord(c);
        const float score = match->LastScores().empty() ? 0 : match->LastScores()[i];
        EXPECT_LE(manager->lineLength, 3000.0f + content::kStrokeWidth);
        if (!(score >= match->matchTolerancePercent))
            failures += match->weapons[i]->gameObject()->name() + " scored " + std::to_string(score) + " with " +
                        std::to_string(plan.size()) + " strokes, ink " + std::to_string(manager->lineLength) + "\n";
    }
    EXPECT_TRUE(failures.empty()) << failures;
}

TEST_F(WeaponTraceTest, AScribbleOverTheWholeAreaMakesEveryWeaponEligible) {
    manager->lenghLimit = 0;  // unlimited ink, to cover the whole area
    const float top = match->SamplePosition(0).y;
    const float bottom = match->SamplePosition(match->rayNum - 1).y;
    const int rows = match->rayNum / match->rowNum;
    for (int r = 0; r < rows; ++r) {
        const float y = top + (bottom - top) * static_cast<float>(r) / static_cast<float>(rows - 1);
        DrawChord({{kLeft, y}, {kRight, y}});
    }
    EXPECT_EQ(CompareWeaponsManager::GetCountTrue(match->drawingMatchArray), match->rayNum);
    for (size_t i = 0; i < match->LastScores().size(); ++i)
        EXPECT_EQ(match->LastScores()[i], 100.0f) << match->weapons[i]->gameObject()->name();
    EXPECT_EQ(match->selectWeaponNoList.size(), match->availableWeaponsNo.size());
    // The weapon is drawn at random among all of them.
    std::set<int> chosen;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        engine::Random::InitState(seed);
        match->CompareDrawingAndWeapons();
        chosen.insert(GameSaveData::GetSelectWeaponNo());
    }
    EXPECT_GE(chosen.size(), 5u);
}

}  // namespace
