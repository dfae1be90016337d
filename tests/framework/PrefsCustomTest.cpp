/*
 * Stores lists and vectors as joined text under one preference key and reads them back, checking
 * both the stored text and the returned values. Writing refuses an empty list, and reading tells
 * an absent key, which may give defaults, from a present one, which never does. Damaged entries
 * are dropped one by one, so a partly broken list still yields its valid values.
 */
#include "framework/PrefsCustom.h"

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

class PrefsCustomTest : public ::testing::Test {
protected:
    // The memory store keeps the tests away from the real preferences and starts each one without
    // keys.
    void SetUp() override { PlayerPrefs::UseMemory(); }
};

TEST_F(PrefsCustomTest, IntArraysRoundTripAsBarJoinedText) {
    // The smallest int is written as -2147483647 - 1 because 2147483648 does not fit an int, and
    // the minus sign is applied only after the literal has its type.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{3, 12, 7}, "3|12|7"},
        {{-1}, "-1"},
        {{0, -2147483647 - 1, 2147483647}, "0|-2147483648|2147483647"},
    };
    for (const auto& [values, text] : cases) {
        EXPECT_TRUE(PrefsCustom::SetIntArray("k", values));
        EXPECT_EQ(PlayerPrefs::GetString("k"), text);
        EXPECT_EQ(PrefsCustom::GetIntArray("k"), values);
    }
}

TEST_F(PrefsCustomTest, EmptyArrayIsRefusedAndAbsentKeyReadsDefaults) {
    PrefsCustom::SetIntArray("k", {4, 5});
    EXPECT_FALSE(PrefsCustom::SetIntArray("k", {}));
    EXPECT_FALSE(PrefsCustom::SetStringArray("k", std::vector<std::string>{}));
    // A refused write leaves the earlier value in place instead of clearing the key.
    EXPECT_EQ(PlayerPrefs::GetString("k"), "4|5");
    EXPECT_TRUE(PrefsCustom::GetIntArray("absent").empty());
    // The last two arguments are the default value and how many copies to return for an absent
    // key. A stored list keeps its own length, so asking for 3 still gives the two stored values,
    // and a negative count gives an empty list.
    EXPECT_EQ(PrefsCustom::GetIntArray("absent", 5, 3), (std::vector<int>{5, 5, 5}));
    EXPECT_EQ(PrefsCustom::GetIntArray("k", 5, 3), (std::vector<int>{4, 5}));
    EXPECT_EQ(PrefsCustom::GetBoolArray("absent", true, 2), (std::vector<bool>{true, true}));
    EXPECT_EQ(PrefsCustom::GetStringArray("absent", "x", 2), (std::vector<std::string>{"x", "x"}));
    EXPECT_TRUE(PrefsCustom::GetFloatArray("absent", 1.0f, -4).empty());
}

TEST_F(PrefsCustomTest, FloatsBoolsAndVectorsRoundTrip) {
    const std::vector<float> floats = {0.1f, -2.5f, 1e-7f, 3.4028235e38f, 0.0f};
    ASSERT_TRUE(PrefsCustom::SetFloatArray("f", floats));
    // The comparison is exact, so the text must carry enough digits to restore each float bit for
    // bit, including very small and very large ones.
    EXPECT_EQ(PrefsCustom::GetFloatArray("f"), floats);

    ASSERT_TRUE(PrefsCustom::SetBoolArray("b", {true, false, true}));
    EXPECT_EQ(PlayerPrefs::GetString("b"), "True|False|True");
    EXPECT_EQ(PrefsCustom::GetBoolArray("b"), (std::vector<bool>{true, false, true}));

    ASSERT_TRUE(PrefsCustom::SetVector3("v", {1.5f, -2.0f, 0.25f}));
    EXPECT_EQ(PrefsCustom::GetVector3("v"), engine::Vector3(1.5f, -2.0f, 0.25f));
    PrefsCustom::SetFloatArray("two", {1.0f, 2.0f});
    // A vector needs three numbers. With only two stored, the result is zero as a whole and not a
    // partly filled vector.
    EXPECT_EQ(PrefsCustom::GetVector3("two"), engine::Vector3::zero());
    EXPECT_EQ(PrefsCustom::GetVector3("absent"), engine::Vector3::zero());
}

TEST_F(PrefsCustomTest, StringsKeepEmptyPartsAndSplitAtTheSeparator) {
    ASSERT_TRUE(PrefsCustom::SetStringArray("s", {"a", ""}));
    // Without a separator argument strings are joined by a line break, so the trailing break here
    // stands for the empty second part.
    EXPECT_EQ(PlayerPrefs::GetString("s"), "a\n");
    EXPECT_EQ(PrefsCustom::GetStringArray("s"), (std::vector<std::string>{"a", ""}));

    // Separators inside a value are not escaped: "x,y" and "z" are stored as "x,y,z" and come back
    // as three strings.
    ASSERT_TRUE(PrefsCustom::SetStringArray("c", ',', {"x,y", "z"}));
    EXPECT_EQ(PrefsCustom::GetStringArray("c", ','), (std::vector<std::string>{"x", "y", "z"}));
}

TEST_F(PrefsCustomTest, DamagedTextReadsTheValidEntriesAndLogs) {
    struct Case {
        const char* text;
        std::vector<int> ints;
    };
    // An entry counts only if all of it is an int in range. Trailing letters, a leading space, a
    // decimal point or an overflow drop that entry, and its neighbours survive: "12abc|4" gives 4
    // alone.
    const Case cases[] = {
        {"3|x|7", {3, 7}},  {"3||7", {3, 7}},      {"12abc|4", {4}},     {"99999999999|2", {2}},
        {"|", {}},          {"", {}},              {" 5|6", {6}},        {"1.5|8", {8}},
    };
    for (const auto& c : cases) {
        PlayerPrefs::SetString("k", c.text);
        LogCapture log;
        EXPECT_EQ(PrefsCustom::GetIntArray("k"), c.ints) << c.text;
        EXPECT_EQ(PrefsCustom::GetIntArray("k", 9, 2), c.ints) << "a present key never reads the default";
        EXPECT_TRUE(log.Contains("damaged")) << c.text;
    }
    PlayerPrefs::SetString("f", "1.5|abc|-2");
    EXPECT_EQ(PrefsCustom::GetFloatArray("f"), (std::vector<float>{1.5f, -2.0f}));
    PlayerPrefs::SetString("b", "True|maybe|false|False");
    // Four entries give two values. "maybe" is no bool and the lower-case "false" does not match
    // the spelling that the writer produces, so True and False remain.
    EXPECT_EQ(PrefsCustom::GetBoolArray("b"), (std::vector<bool>{true, false}));
    PlayerPrefs::SetInt("i", 7);  // a number where a list belongs
    EXPECT_TRUE(PrefsCustom::GetIntArray("i").empty());
}

}  // namespace
