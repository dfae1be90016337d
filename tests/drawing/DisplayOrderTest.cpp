/*
 * Checks how a display order is built from the numbers 0 to n-1 and records that pull other
 * numbers forward to follow a given one. Good records must change the order silently. A refused
 * record leaves the rest of the order as it was and logs one line under the caller's name. The
 * last test covers the record lookup alone.
 */
#include "drawing/DisplayOrder.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"

namespace {

using Insert = DisplayOrder::InsertData;

TEST(DisplayOrderTest, InsertListFollowsItsNumberAndIsSkippedLater) {
    struct Case {
        int n;
        std::vector<Insert> inserts;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {6, {Insert(1, {3, 4})}, {0, 1, 3, 4, 2, 5}},
        {6, {}, {0, 1, 2, 3, 4, 5}},
        {5, {Insert(0, {4, 3, 2, 1})}, {0, 4, 3, 2, 1}},
        {6, {Insert(0, {5}), Insert(5, {1})}, {0, 5, 1, 2, 3, 4}},  // an inserted number's own record
        {6, {Insert(2, {4}), Insert(2, {5})}, {0, 1, 2, 4, 3, 5}},  // the first record of a number wins
        {0, {Insert(0, {1})}, {}},
    };
    for (const Case& c : cases) {
        // The stale 99 must not reach the result, so callers can reuse one scratch list.
        std::vector<int> scratch{99};
        engine::LogCapture log;
        EXPECT_EQ(DisplayOrder::Build(c.n, c.inserts, scratch, "test"), c.expected) << c.n;
        EXPECT_TRUE(log.Lines().empty());
    }
}

TEST(DisplayOrderTest, InsertDataPointingOutsideTheOrderIsRefused) {
    struct Case {
        const char* what;
        std::vector<Insert> inserts;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"number past the end", {Insert(1, {3, 9})}, {0, 1, 2, 3, 4, 5}},
        {"negative number", {Insert(1, {-1})}, {0, 1, 2, 3, 4, 5}},
        {"number already placed", {Insert(3, {0, 4})}, {0, 1, 2, 3, 4, 5}},
        {"number twice", {Insert(1, {3, 3})}, {0, 1, 2, 3, 4, 5}},
        {"only the bad record", {Insert(1, {9}), Insert(2, {5})}, {0, 1, 2, 5, 3, 4}},
    };
    for (const Case& c : cases) {
        std::vector<int> scratch;
        engine::LogCapture log;
        EXPECT_EQ(DisplayOrder::Build(6, c.inserts, scratch, "SwordHiltListManager"), c.expected) << c.what;
        EXPECT_EQ(log.Count("SwordHiltListManager: insert data after"), 1u) << c.what;
        EXPECT_TRUE(log.Contains("refused")) << c.what;
    }
}

TEST(DisplayOrderTest, FindInsertGivesTheFirstMatchingRecord) {
    const std::vector<Insert> inserts = {Insert(4, {1}), Insert(2, {3}), Insert(2, {5})};
    EXPECT_EQ(DisplayOrder::FindInsert(inserts, 2), 1);
    EXPECT_EQ(DisplayOrder::FindInsert(inserts, 4), 0);
    EXPECT_EQ(DisplayOrder::FindInsert(inserts, 3), -1);
}

}  // namespace
