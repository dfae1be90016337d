#include "drawing/StageChoice.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/Log.h"
#include "engine/Random.h"

namespace {

using ColorNo = GameSaveData::ColorNo;

TEST(StageChoice, TheStageFollowsTheLevelInBlocksOfTenAndWrapsAround) {
    struct Case {
        int level, count, previous, stage;
    };
    for (const Case& c : {Case{1, 4, -1, 0}, Case{10, 4, -1, 0}, Case{11, 4, -1, 1}, Case{20, 4, -1, 1}, Case{40, 4, -1, 3},
                          Case{41, 4, -1, 0}, Case{95, 4, -1, 1}, Case{7, 1, -1, 0}, Case{99999, 4, -1, 3},
                          // A damaged level still lands on a template.
                          Case{0, 4, -1, 3}, Case{-5, 4, -1, 3},
                          // Without templates the previous choice stays.
                          Case{15, 0, 2, 2}}) {
        EXPECT_EQ(StageChoice::StageForLevel(c.level, c.count, c.previous), c.stage) << "level " << c.level;
    }
    EXPECT_FALSE(StageChoice::IsBossLevel(1));
    EXPECT_TRUE(StageChoice::IsBossLevel(10));
    EXPECT_FALSE(StageChoice::IsBossLevel(15));
    EXPECT_TRUE(StageChoice::IsBossLevel(40));
}

TEST(StageChoice, TheSkyTableGivesFogAndBarsTheInkThatWouldVanish) {
    struct Case {
        bool blue;
        int sky;
        uint8_t r, g, b;
        ColorNo barsPlayer, barsEnemy;
    };
    for (const Case& c : {Case{true, 0, 70, 182, 255, ColorNo::NONE, ColorNo::BLUE},
                          Case{true, 1, 85, 143, 253, ColorNo::NONE, ColorNo::BLUE},
                          Case{true, 2, 99, 209, 224, ColorNo::NONE, ColorNo::BLUE},
                          Case{false, 0, 123, 32, 34, ColorNo::RED, ColorNo::RED},
                          Case{false, 1, 159, 71, 212, ColorNo::PINK, ColorNo::PINK},
                          Case{false, 2, 185, 117, 60, ColorNo::YELLOW, ColorNo::YELLOW}}) {
        auto fog = StageChoice::FogColor(c.blue, c.sky);
        ASSERT_TRUE(fog.has_value());
        EXPECT_EQ(*fog, engine::Color::FromRGBA8(c.r, c.g, c.b, 255));
        if (!c.blue) {
            EXPECT_EQ(StageChoice::PlayerColorBarring(c.sky), c.barsPlayer);
        }
        EXPECT_EQ(StageChoice::EnemyColorBarredBy(c.blue, c.sky), c.barsEnemy);
    }
    // A sky past the table keeps the fog and bars nothing.
    EXPECT_FALSE(StageChoice::FogColor(true, 3).has_value());
    EXPECT_EQ(StageChoice::EnemyColorBarredBy(true, 3), ColorNo::NONE);
    EXPECT_EQ(StageChoice::PlayerColorBarring(3), ColorNo::NONE);
}

TEST(StageChoice, SkiesNeverRepeatWithinTheirKindAndSkipTheOnesThePlayersInkBars) {
    engine::Random::InitState(7);
    // Red ink: non-blue sky 0 is never drawn, so the other two alternate.
    int last = -1;
    std::set<int> seen;
    for (int i = 0; i < 40; ++i) {
        const int sky = StageChoice::DrawSky(false, 3, last, ColorNo::RED);
        EXPECT_NE(sky, 0);
        EXPECT_NE(sky, last);
        seen.insert(sky);
        last = sky;
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
    // Blue skies are never barred by the ink; each draw differs from the one before.
    last = -1;
    std::map<int, int> counts;
    for (int i = 0; i < 300; ++i) {
        const int sky = StageChoice::DrawSky(true, 3, last, ColorNo::BLUE);
        EXPECT_NE(sky, last);
        ++counts[sky];
        last = sky;
    }
    EXPECT_EQ(counts.size(), 3u);
    for (auto [sky, n] : counts) EXPECT_GT(n, 60) << sky;
}

TEST(StageChoice, AShortSkyListEndsTheDrawInsteadOfLoopingForever) {
    engine::LogCapture log;
    engine::Random::InitState(3);
    // One sky of its kind: it can only repeat.
    EXPECT_EQ(StageChoice::DrawSky(true, 1, 0, ColorNo::GREEN), 0);
    // Two non-blue skies, one barred by the ink and the other used last: the last one repeats.
    EXPECT_EQ(StageChoice::DrawSky(false, 2, 1, ColorNo::RED), 1);
    // One non-blue sky that the ink bars: it is taken anyway.
    EXPECT_EQ(StageChoice::DrawSky(false, 1, -1, ColorNo::RED), 0);
    EXPECT_TRUE(log.Contains("may repeat"));
    // No sky at all.
    EXPECT_EQ(StageChoice::DrawSky(false, 0, -1, ColorNo::GREEN), -1);
    EXPECT_TRUE(log.Contains("No non-blue sky"));
}

TEST(StageChoice, TheEnemyInkIsNeverThePlayersNorTheOneTheSkyBars) {
    engine::Random::InitState(11);
    struct Case {
        ColorNo player, barred;
        std::set<int> allowed;
    };
    for (const Case& c : {Case{ColorNo::RED, ColorNo::BLUE, {0, 3, 4}}, Case{ColorNo::GREEN, ColorNo::PINK, {1, 2, 4}},
                          Case{ColorNo::BLUE, ColorNo::BLUE, {0, 1, 3, 4}},
                          // A damaged player colour bars nothing of its own.
                          Case{static_cast<ColorNo>(9), ColorNo::NONE, {0, 1, 2, 3, 4}}}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(static_cast<int>(StageChoice::DrawEnemyColor(c.player, c.barred)));
        EXPECT_EQ(seen, c.allowed) << static_cast<int>(c.player);
    }
}

TEST(StageChoice, SelectedSkyAndBackdropSet) {
    EXPECT_EQ(StageChoice::SelectedSkyNo(true, 1, 0), 1);
    EXPECT_EQ(StageChoice::SelectedSkyNo(false, 1, 0), 3);
    EXPECT_EQ(StageChoice::SelectedSkyNo(false, 1, 2), 5);
    // Stages 1 to 3 have their own backdrops; every other stage uses set 0.
    for (auto [stage, set] : std::map<int, int>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {5, 0}, {-1, 0}})
        EXPECT_EQ(StageChoice::BackdropSet(stage), set) << stage;
    EXPECT_EQ(StageChoice::ThumbnailName(3), "stage_3");
    EXPECT_EQ(StageChoice::NextStage(3, 4), 0);
    EXPECT_EQ(StageChoice::NextStage(1, 4), 2);
}

TEST(StageChoice, TheStripShowsTheBlockOfFiveWithClearedLevelsAndTheGiftBox) {
    struct Case {
        int level, gift;
        int first, cleared;
        int giftAt;  // position of the gift marker, or -1
    };
    for (const Case& c : {Case{1, 10, 1, 0, -1}, Case{7, 20, 6, 1, -1}, Case{12, 13, 11, 1, 2},
                          // The gift at the strip's last position shows no marker.
                          Case{12, 15, 11, 1, -1},
                          // A gift level already passed shows none either; the current level may carry it.
                          Case{14, 12, 11, 3, -1}, Case{14, 14, 11, 3, 3}, Case{5, 9, 1, 4, -1}}) {
        const auto cells = StageChoice::Strip(c.level, c.gift);
        int giftAt = -1, cleared = 0;
        for (int i = 0; i < StageChoice::STRIP_LENGTH; ++i) {
            EXPECT_EQ(cells[static_cast<size_t>(i)].level, c.first + i) << c.level;
            if (cells[static_cast<size_t>(i)].cleared) ++cleared;
            EXPECT_EQ(cells[static_cast<size_t>(i)].cleared, i < c.cleared) << c.level;
            if (cells[static_cast<size_t>(i)].giftBox) giftAt = i;
        }
        EXPECT_EQ(cleared, c.cleared) << c.level;
        EXPECT_EQ(giftAt, c.giftAt) << c.level;
    }
}

}  // namespace
