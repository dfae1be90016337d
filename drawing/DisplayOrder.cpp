/*
 * Builds the order by moving the lowest unplaced number from a scratch list into the next slot,
 * then pulling in the numbers of its insert record right behind it. A record is checked in full
 * before its numbers are placed, so a refused one leaves the scratch list as it was and its
 * numbers come up later in ascending order.
 */
#include "drawing/DisplayOrder.h"

#include <algorithm>

#include "engine/Log.h"

namespace {

bool Accepts(const DisplayOrder::InsertData& record, const std::vector<int>& unplaced) {
    std::vector<int> seen;
    for (int no : record.insertNo) {
        if (std::find(unplaced.begin(), unplaced.end(), no) == unplaced.end()) return false;
        if (std::find(seen.begin(), seen.end(), no) != seen.end()) return false;
        seen.push_back(no);
    }
    return true;
}

}  // namespace

std::vector<int> DisplayOrder::Build(int n, const std::vector<InsertData>& inserts, std::vector<int>& scratch,
                                     const std::string& catalogue) {
    if (n < 0) n = 0;
    std::vector<int> order(static_cast<size_t>(n), 0);
    scratch.clear();
    for (int i = 0; i < n; ++i) scratch.push_back(i);

    for (int a = 0; a < n && !scratch.empty(); ++a) {
        const int no = scratch.front();
        order[static_cast<size_t>(a)] = no;
        scratch.erase(scratch.begin());

        const int index = FindInsert(inserts, no);
        if (index < 0) continue;
        const InsertData& record = inserts[static_cast<size_t>(index)];
        if (!Accepts(record, scratch)) {
            engine::Log::Error(catalogue + ": insert data after " + std::to_string(no) +
                               " names numbers outside the " + std::to_string(n) +
                               " entries or already placed; refused");
            continue;
        }
        // With n = 5 and the record {1, {4, 2}} the order becomes 0, 1, 4, 2, 3. The ++a carries
        // the outer loop past the slots filled here, and Accepts has already made sure that find
        // succeeds.
        for (int inserted : record.insertNo) {
            order[static_cast<size_t>(++a)] = inserted;
            scratch.erase(std::find(scratch.begin(), scratch.end(), inserted));
        }
    }
    return order;
}

int DisplayOrder::FindInsert(const std::vector<InsertData>& inserts, int orderNo) {
    for (size_t i = 0; i < inserts.size(); ++i)
        if (inserts[i].orderNo == orderNo) return static_cast<int>(i);
    return -1;
}
