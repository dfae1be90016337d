/*
 * Checks the arithmetic of weapon matching on plain values, with no scene set up. Sample points
 * lie on a grid, a drawing and a silhouette are flags over such samples, Score turns two flag
 * lists into a percentage, and SelectEligible turns the percentages into candidate indices. The
 * hint half stands apart: AppendHint bounds the history that DrawHintIndex tries to avoid.
 */
#include "drawing/WeaponMatchMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Random.h"

using engine::Vector2;

namespace {

TEST(WeaponMatchMathTest, DefaultGridPutsTheCornerSamplesOnTheAreaCorners) {
    const Vector2 origin{-300, 450}, size{600, 900};
    struct Case {
        int j;
        Vector2 expected;
    };
    // With 100 samples at 2 a row there are 50 rows and 49 gaps. Sample 2 opens the second row, so
    // it sits 900 / 49, about 18.4, below the top edge at 450. Rows run downwards from the origin,
    // so 98 and 99 land on the bottom corners.
    const Case cases[] = {{0, {-300, 450}}, {1, {300, 450}}, {98, {-300, -450}}, {99, {300, -450}}, {2, {-300, 450 - 900.0f / 49}}};
    for (const auto& c : cases) {
        Vector2 p = WeaponMatchMath::SamplePoint(c.j, 100, 2, origin, size);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f) << c.j;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f) << c.j;
    }
    EXPECT_TRUE(WeaponMatchMath::IsValidGrid(100, 2));
    // One sample a row is refused, and so are 3 samples at 2 a row, which fill one row and leave
    // one over.
    EXPECT_FALSE(WeaponMatchMath::IsValidGrid(100, 1));
    EXPECT_FALSE(WeaponMatchMath::IsValidGrid(3, 2));
}

// Turns a list of sample indices into n flags; each index must be below n.
std::vector<bool> Flags(std::initializer_list<int> on, int n = 10) {
    std::vector<bool> f(n, false);
    for (int i : on) f[i] = true;
    return f;
}

TEST(WeaponMatchMathTest, ScoreIsTheShareOfTheSilhouetteTheDrawingCovers) {
    // 3 of the 6 silhouette samples; ink outside the silhouette costs nothing.
    float s = WeaponMatchMath::Score(Flags({0, 1, 2, 7, 8, 9}), Flags({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(s, 50.0f);
    std::vector<int> selected;
    // A score equal to the tolerance qualifies, so 50 against 50 is a real match and the result is
    // false: no fallback was needed.
    EXPECT_FALSE(WeaponMatchMath::SelectEligible({s}, 50, selected));
    EXPECT_EQ(selected, std::vector<int>{0});
    // A silhouette that covers no sample scores NaN and never qualifies.
    EXPECT_TRUE(std::isnan(WeaponMatchMath::Score(Flags({0, 1}), Flags({}))));
}

TEST(WeaponMatchMathTest, SelectionTakesEveryEligibleOrTheEarliestBest) {
    const float nan = std::nanf("");
    struct Case {
        std::vector<float> scores;
        std::vector<int> selected;
        bool fallback;
    };
    const Case cases[] = {
        {{20, 40, 40}, {1}, true},           // ties keep the earlier candidate
        {{0, 0, 0}, {0}, true},              // nothing scores: candidate 0
        {{nan, nan}, {0}, true},             // only empty silhouettes: candidate 0
        {{nan, 30, nan}, {1}, true},
        {{100, nan, 100, 49.99f}, {0, 2}, false},
        {{50, 10, 75}, {0, 2}, false},
        {{}, {}, false},                     // no candidates: nothing to index
    };
    for (const auto& c : cases) {
        // The leftover 7 shows that the output list is replaced, not appended to, even when there
        // are no scores.
        std::vector<int> selected{7};
        EXPECT_EQ(WeaponMatchMath::SelectEligible(c.scores, 50, selected), c.fallback);
        EXPECT_EQ(selected, c.selected);
    }
}

TEST(WeaponMatchMathTest, AFullyCoveredAreaScoresHundredForEveryNonEmptySilhouette) {
    std::vector<bool> all(10, true);
    std::vector<std::vector<bool>> weapons{Flags({1}), Flags({}), Flags({0, 4, 9})};
    std::vector<float> scores;
    for (const auto& w : weapons) scores.push_back(WeaponMatchMath::Score(all, w));
    std::vector<int> selected;
    WeaponMatchMath::SelectEligible(scores, 50, selected);
    // The scores are 100, NaN and 100, so the empty silhouette at index 1 drops out while the
    // others keep their own indices.
    EXPECT_EQ(selected, (std::vector<int>{0, 2}));
}

TEST(WeaponMatchMathTest, HintHistoryKeepsTheTwentyNewest) {
    std::vector<int> history;
    for (int i = 0; i < 20; ++i) WeaponMatchMath::AppendHint(history, i);
    EXPECT_EQ(history.size(), 20u);
    WeaponMatchMath::AppendHint(history, 42);
    ASSERT_EQ(history.size(), 20u);
    // The history held 0 to 19, so adding 42 pushes out the 0 at the front.
    EXPECT_EQ(history.front(), 1);
    EXPECT_EQ(history.back(), 42);
    // A longer list (a doubled stored history) is cut back in one go.
    std::vector<int> doubled(45, 3);
    // 45 entries and the new one make 46, of which the oldest 26 go.
    WeaponMatchMath::AppendHint(doubled, 5);
    EXPECT_EQ(doubled.size(), 20u);
    EXPECT_EQ(doubled.back(), 5);
}

TEST(WeaponMatchMathTest, HintDrawAvoidsTheHistoryUntilItCannot) {
    engine::Random::InitState(7);
    std::vector<int> history{0, 1, 2, 4};
    // Only 3 is missing from the history. A draw finds it about one time in five, so the limit on
    // draws is practically never reached here.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(WeaponMatchMath::DrawHintIndex(5, history), 3);
    // Every candidate already shown: the last of the 101 draws is used.
    int index = WeaponMatchMath::DrawHintIndex(3, {0, 1, 2});
    EXPECT_GE(index, 0);
    EXPECT_LT(index, 3);
    // With no candidates the result is -1, which a caller must test before using it as an index.
    EXPECT_EQ(WeaponMatchMath::DrawHintIndex(0, {}), -1);
}

}  // namespace
