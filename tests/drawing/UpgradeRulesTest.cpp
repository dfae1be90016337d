/*
 * Pins the upgrade shop's arithmetic and button states at their limits. Each test feeds plain
 * values to static rules and compares the results, so no engine or save needs setting up. Counts
 * are tried below zero and past the caps, since price, label and gauge stop growing while the ink
 * limit does not.
 */
#include "drawing/UpgradeRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/Log.h"

namespace {

TEST(UpgradeRules, PricesRiseByAHundredUpToTheCapAndLabelsStopAt99) {
    struct Case {
        int count, price;
        const char* label;
    };
    // The price is (count + 1) * 100, so 9 bought gives 1000, and 98 reaches the cap of 9900.
    // INT_MAX is there because adding 1 to it before capping would overflow.
    for (const Case& c : {Case{0, 100, "Lv.1"}, Case{9, 1000, "Lv.10"}, Case{97, 9800, "Lv.98"}, Case{98, 9900, "Lv.99"},
                          Case{150, 9900, "Lv.99"}, Case{INT_MAX, 9900, "Lv.99"},
                          // A damaged negative count is read as none bought: never a free or negative price.
                          Case{-5, 100, "Lv.1"}}) {
        EXPECT_EQ(UpgradeRules::Price(c.count), c.price) << c.count;
        EXPECT_EQ(UpgradeRules::Label(c.count), c.label) << c.count;
    }
}

TEST(UpgradeRules, AButtonOffersCoinsAVideoOrIsGreyed) {
    using Look = UpgradeRules::ButtonLook;
    struct Case {
        int balance, price;
        bool flag, ready;
        Look look;
        bool badge;
    };
    const Look coin{true, false, false}, video{false, true, false}, grey{true, false, true};
    // The first row has a balance equal to the price, which is enough to buy. The two coin rows
    // also differ in flag and ready, showing that neither matters once the coins suffice.
    for (const Case& c : {Case{100, 100, true, true, coin, true}, Case{5000, 100, false, false, coin, true},
                          Case{50, 100, true, true, video, true},
                          // No video ready: the coin price shows greyed, and the badge still offers the video.
                          Case{50, 100, true, false, grey, true},
                          // The video was used: greyed, and nothing to take.
                          Case{50, 100, false, true, grey, false}}) {
        EXPECT_EQ(UpgradeRules::Look(c.balance, c.price, c.flag, c.ready), c.look) << c.balance << " " << c.flag << c.ready;
        EXPECT_EQ(UpgradeRules::BadgeShown(c.balance, c.price, c.flag), c.badge) << c.balance << " " << c.flag;
    }
}

TEST(UpgradeRules, InkLimitGrowsWithoutBoundWhileTheGaugeStopsAtAHundredUpgrades) {
    struct Case {
        int count;
        float limit, width;
    };
    // The limit is 3000 + 50 * count and the width 395 + 2.95 * count, held at 690 from 100 on.
    // For 50 that gives 5500 and 542.5; for 150 the limit still rises to 10500.
    for (const Case& c : {Case{0, 3000, 395}, Case{50, 5500, 542.5f}, Case{100, 8000, 690}, Case{150, 10500, 690},
                          // A damaged count never makes the limit 0, which would mean unlimited ink.
                          Case{-100, 3000, 395}}) {
        EXPECT_FLOAT_EQ(UpgradeRules::InkLimit(c.count), c.limit) << c.count;
        EXPECT_FLOAT_EQ(UpgradeRules::GaugeWidth(c.count), c.width) << c.count;
    }
}

TEST(UpgradeRules, ThePenColourReadsAClampedColourNumber) {
    engine::LogCapture log;
    using C = GameSaveData::ColorNo;
    EXPECT_EQ(UpgradeRules::InkColorOf(C::BLUE), GameSaveData::InkColor[2]);
    // A valid colour must not log, otherwise the count at the end would be off.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(UpgradeRules::InkColorOf(C::NONE), GameSaveData::InkColor[4]);
    EXPECT_EQ(UpgradeRules::InkColorOf(static_cast<C>(-3)), GameSaveData::InkColor[0]);
    EXPECT_EQ(UpgradeRules::InkColorOf(static_cast<C>(77)), GameSaveData::InkColor[4]);
    // One line each for NONE, -3 and 77, so NONE counts as out of range here although it is a
    // named value.
    EXPECT_EQ(log.Count("out of range"), 3u);
}

}  // namespace
