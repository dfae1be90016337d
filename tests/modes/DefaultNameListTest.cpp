/*
 * Checks the sizes and contents of the name tables and then the random draws made from them. The
 * draw tests set a fixed seed first, so their statistical checks give the same result on each run.
 * Membership is tested against the tables themselves, so a changed name needs no change in the
 * draw tests, but a changed table size does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/Random.h"
#include "modes/DefaultNameList.h"

namespace {

TEST(DefaultNameListTest, TablesHoldTheirNames) {
    struct Case {
        const std::vector<std::string>& table;
        size_t entries, distinct;
    };
    // The first table has 40 entries but 39 distinct names, so one name occurs twice and is drawn
    // from two places. The other tables have no repeats.
    const Case cases[] = {
        {DefaultNameList::BoyName(), 40, 39},     {DefaultNameList::EN_BoyName(), 34, 34},
        {DefaultNameList::GirlName(), 40, 40},    {DefaultNameList::EN_GirlName(), 30, 30},
        {DefaultNameList::SpecialName(), 65, 65},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.size(), c.entries);
        EXPECT_EQ(std::set<std::string>(c.table.begin(), c.table.end()).size(), c.distinct);
    }
    EXPECT_EQ(DefaultNameList::EN_BoyName().front(), "Jacob");
    EXPECT_EQ(DefaultNameList::EN_BoyName().back(), "Jayden");
    EXPECT_EQ(DefaultNameList::EN_GirlName().front(), "Emily");
    EXPECT_EQ(DefaultNameList::EN_GirlName().back(), "Nicole");
    for (const auto* table : {&DefaultNameList::EN_BoyName(), &DefaultNameList::EN_GirlName()})
        for (const std::string& name : *table) {
            EXPECT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
            EXPECT_EQ(name.find(' '), std::string::npos) << name;
        }
}

TEST(DefaultNameListTest, EnglishDrawsAreHalfBoysAndReachEveryName) {
    engine::Random::InitState(11);
    const auto& boys = DefaultNameList::EN_BoyName();
    const auto& girls = DefaultNameList::EN_GirlName();
    std::set<std::string> seen;
    int boyCount = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        const std::string name = DefaultNameList::GetEnglishRandomAll();
        const bool boy = std::find(boys.begin(), boys.end(), name) != boys.end();
        ASSERT_TRUE(boy || std::find(girls.begin(), girls.end(), name) != girls.end()) << name;
        // Adds 1 for a boy's name and 0 for a girl's.
        boyCount += boy;
        seen.insert(name);
    }
    // The tables hold 34 and 30 names, so an even draw over all 64 would give boys a share of
    // 0.53, outside this tolerance. The half shows that the table is chosen first and the name
    // second.
    EXPECT_NEAR(boyCount / static_cast<double>(draws), 0.5, 0.02);
    // 34 + 30 = 64, so every name was drawn and no name stands in both tables.
    EXPECT_EQ(seen.size(), 64u);
    // The battle draws again until the name changes: with 64 names that always ends quickly.
    const std::string shown = DefaultNameList::GetEnglishRandomAll();
    int tries = 1;
    while (DefaultNameList::GetEnglishRandomAll() == shown) ++tries;
    // Each name has a chance of about one in sixty or less, so long runs of the same name are very
    // unlikely.
    EXPECT_LT(tries, 50);
}

TEST(DefaultNameListTest, JapaneseDrawsComeFromTheirTables) {
    engine::Random::InitState(3);
    std::set<std::string> boysAndGirls(DefaultNameList::BoyName().begin(), DefaultNameList::BoyName().end());
    boysAndGirls.insert(DefaultNameList::GirlName().begin(), DefaultNameList::GirlName().end());
    // GetRandomName must stay within the boys and girls, while GetRandomAll may also return a
    // special name, so each gets its own set.
    std::set<std::string> all = boysAndGirls;
    all.insert(DefaultNameList::SpecialName().begin(), DefaultNameList::SpecialName().end());
    bool special = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(boysAndGirls.count(DefaultNameList::GetRandomName()));
        const std::string any = DefaultNameList::GetRandomAll();
        EXPECT_TRUE(all.count(any));
        // Set once a draw is found in neither of the first two tables, which shows that the
        // special names are really reached.
        special = special || !boysAndGirls.count(any);
    }
    EXPECT_TRUE(special);
}

}  // namespace
