#pragma once
// The order in which a shop lists a catalogue: numbers ascending, except that an insert record
// places its list of numbers right after its own number. Shared by the weapon, sword-effect,
// hilt and skin catalogues.
#include <string>
#include <vector>

class DisplayOrder {
public:
    struct InsertData {
        int orderNo = 0;
        std::vector<int> insertNo;
        InsertData() = default;
        InsertData(int _orderNo, std::vector<int> _insertNo) : orderNo(_orderNo), insertNo(std::move(_insertNo)) {}
    };

    // The order over n entries. `scratch` is the catalogue's scratch list (left empty).
    // A record whose numbers are outside 0..n-1, repeated or already placed would push the
    // order past its end or leave holes: it is refused with a log line naming `catalogue`.
    static std::vector<int> Build(int n, const std::vector<InsertData>& inserts, std::vector<int>& scratch,
                                  const std::string& catalogue);

    // Index of the first record with that orderNo, -1 when none.
    static int FindInsert(const std::vector<InsertData>& inserts, int orderNo);
};
