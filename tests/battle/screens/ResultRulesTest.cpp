// The result screen's rules as plain functions: the pay of a won level, where the next button
// leads, the multiplier zones and the five-level strip.
#include <gtest/gtest.h>

#include "battle/screens/ResultManager.h"
#include "battle/screens/Roulette.h"

namespace {

using Pay = ResultManager::WinPay;
using Next = ResultManager::NextScreen;
constexpr int kPacks = 14;  // the shipped catalogue: levels up to 140 hold a pack

TEST(ResultRules, PayOfAWonLevel) {
    struct Case {
        int level, damage;
        bool boss;
        Pay pay;
    };
    const Case cases[] = {
        {10, 0, true, {300, true, true}},    {15, 0, false, {500, true, true}},  {7, 0, false, {200, true, true}},
        {150, 0, true, {1000, true, true}},  {145, 0, false, {300, true, true}}, {141, 0, false, {100, true, true}},
        {140, 0, true, {300, true, true}},   {150, 2, true, {100, false, false}}, {15, 1, false, {300, false, false}},
        {7, 1, false, {100, false, false}},  {150, 0, false, {100, true, true}},  // boss level but the flag unset
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultManager::PayOfWin(c.level, kPacks, c.damage, c.boss), c.pay) << "level " << c.level << " hits " << c.damage;
}

TEST(ResultRules, NextScreenAfterAWin) {
    struct Case {
        int raised;
        bool testB;
        Next next;
    };
    const Case cases[] = {
        {13, true, Next::MINI_GAME},         {23, true, Next::MINI_GAME},        {13, false, Next::GIFT_BOX_OR_HUB},
        {3, true, Next::GIFT_BOX_OR_HUB},    // a win at level 2 is no mini-game level
        {7, false, Next::NEW_ACTION},        {12, true, Next::NEW_ACTION},       {17, false, Next::NEW_ACTION},
        {27, false, Next::GIFT_BOX_OR_HUB},  {2, false, Next::GIFT_BOX_OR_HUB},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultManager::NextAfterWin(c.raised, c.testB), c.next) << "raised to " << c.raised;
}

TEST(ResultRules, MultiplierZonesOwnTheirUpperBound) {
    const std::pair<float, int> cases[] = {{-3, 5}, {0, 5}, {20, 5}, {20.01f, 4}, {57, 4}, {57.5f, 3},
                                           {123, 3}, {123.5f, 2}, {175, 2}, {-178, 5}};
    for (auto [angle, m] : cases) EXPECT_EQ(Roulette::MultiplierAt(angle), m) << angle;
    EXPECT_FLOAT_EQ(Roulette::GetAngle({1, 1, 0}, {1, 3, 5}), 90.0f);
    EXPECT_FLOAT_EQ(Roulette::GetAngle({0, 0, 0}, {-1, 0, 0}), 180.0f);
}

TEST(ResultRules, DigitsAndTheStrip) {
    EXPECT_EQ(ResultManager::GetPointDigit(1234, 1), 4);
    EXPECT_EQ(ResultManager::GetPointDigit(1234, 3), 2);
    EXPECT_EQ(ResultManager::GetPointDigit(7, 2), 0);
    for (auto [level, first] : {std::pair{1, 1}, {5, 1}, {6, 6}, {7, 6}, {10, 6}, {99999, 99996}})
        EXPECT_EQ(ResultManager::StripFirst(level), first) << level;
}

}  // namespace
