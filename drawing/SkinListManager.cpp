/*
 * Answers questions about the fighter's skins from per-part data: the records come from the scene
 * lists, while prices, unlock levels and order rules are filled in by the constructor. Two kinds
 * of number are in use: skin numbers are resolved by Record, display positions by Position. Both
 * log a bad number, write 0 to the saved selection and fall back to 0, so even a plain query can
 * change the save data. Part maps an unknown type to index 0 when a list, table or order rule is
 * looked up.
 */
#include "drawing/SkinListManager.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/GameSaveData.h"

namespace {

constexpr const char* kSkinRangeError = "スキン番号が存在しません！ --> ";
constexpr const char* kPositionRangeError = "キャラ番号が存在しません！ --> ";

// head is taken by value and becomes the result, so the caller's list is not changed. Each pair
// appends its value count times: {0, 0} with the run {1000, 2} gives 0, 0, 1000, 1000.
std::vector<int> Repeat(std::vector<int> head, std::initializer_list<std::pair<int, int>> runs) {
    for (auto [value, count] : runs) head.insert(head.end(), static_cast<size_t>(count), value);
    return head;
}

}  // namespace

// The price table and the stage table of a part describe the same buttons, so they need the same
// length: 16 for HEAD, BODY and LEGS, 44 for FACE, 12 for FEET and 28 for SPECIAL. Extend both
// when adding a skin, since a position past the end of a table falls back to that table's first
// value.
SkinListManager::SkinListManager() {
    using P = std::pair<int, int>;
    const std::vector<int> headLegsPrice = {0, 0, 1000, 1000, 1000, 1000, 2000, 2000,
                                            3000, 3000, 5000, 5000, 7000, 7000, 8000, 8000};
    buyDataPrice[static_cast<int>(Type::HEAD)] = headLegsPrice;
    // Two zeros plus runs of 8 + 6 + 6 + 6 + 4 + 4 + 4 + 4 make 44 entries, so positions 2 to 9
    // cost 1000 and positions 10 to 15 cost 2000.
    buyDataPrice[static_cast<int>(Type::FACE)] =
        Repeat({0, 0}, {P{1000, 8}, P{2000, 6}, P{3000, 6}, P{4000, 6}, P{5000, 4}, P{6000, 4}, P{7000, 4}, P{8000, 4}});
    buyDataPrice[static_cast<int>(Type::BODY)] = {0, 0, 1000, 1000, 1000, 1000, 1000, 2000,
                                                  2000, 3000, 3000, 5000, 5000, 7000, 7000, 8000};
    buyDataPrice[static_cast<int>(Type::LEGS)] = headLegsPrice;
    buyDataPrice[static_cast<int>(Type::FEET)] = {0, 0, 1000, 2000, 3000, 3000, 5000, 5000, 7000, 7000, 8000, 8000};
    // Unlike the other five parts, SPECIAL has no two free entries at the front: its position 0
    // already costs 3000.
    buyDataPrice[static_cast<int>(Type::SPECIAL)] = {3000,  3000,  3000,  6000,  6000,  9000,  9000,
                                                     15000, 15000, 21000, 21000, 24000, 30000, 30000,
                                                     35000, 35000, 40000, 40000, 45000, 45000, 50000,
                                                     50000, 55000, 60000, 65000, 70000, 75000, 80000};

    const std::vector<int> partStage = {0, 0, 6, 6, 11, 11, 16, 16, 21, 21, 26, 26, 31, 31, 36, 36};
    buyDataStage[static_cast<int>(Type::HEAD)] = partStage;
    buyDataStage[static_cast<int>(Type::BODY)] = partStage;
    buyDataStage[static_cast<int>(Type::LEGS)] = partStage;
    std::vector<int> faceStage = {0, 0};
    // Ten levels from 6 to 51 fill four positions each, so positions 2 to 5 open at level 6 and
    // positions 6 to 9 at level 11. The two closing entries at 56 bring the list to 44, the length
    // of the price table.
    for (int level = 6; level <= 51; level += 5) faceStage.insert(faceStage.end(), 4, level);
    faceStage.insert(faceStage.end(), 2, 56);
    buyDataStage[static_cast<int>(Type::FACE)] = faceStage;
    buyDataStage[static_cast<int>(Type::FEET)] = {0, 0, 6, 6, 11, 11, 16, 16, 21, 21, 26, 26};
    std::vector<int> specialStage;
    // (141 - 6) / 5 + 1 = 28 levels, one per position: position 0 opens at level 6, position 3 at
    // 21 and position 27 at 141.
    for (int level = 6; level <= 141; level += 5) specialStage.push_back(level);
    buyDataStage[static_cast<int>(Type::SPECIAL)] = specialStage;

    selectHeadSkinOrderInsertData = {OrderInsertData(1, {3, 4, 5, 6, 15, 7, 8, 9, 10, 11, 12, 13, 2, 14})};
    selectFaceSkinOrderInsertData = {OrderInsertData(
        2, {3,  29, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
            24, 25, 27, 26, 28, 4,  30, 31, 32, 41, 34, 35, 36, 37, 33, 39, 40, 38, 42, 43})};
    selectBodySkinOrderInsertData = {OrderInsertData(1, {3, 4, 5})};
    selectLegsSkinOrderInsertData = {OrderInsertData(1, {3, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2})};
    selectSpecialSkinOrderInsertData = {OrderInsertData(
        0, {1, 12, 2, 3, 24, 27, 16, 4, 5, 6, 25, 17, 7, 8, 26, 19, 18, 9, 21, 22, 10, 23, 13, 11, 14, 20, 15})};
}

void SkinListManager::Awake() {
    // Survives scene loads for the life of the game.
    transform()->SetParent(nullptr, true);
    engine::DontDestroyOnLoad(gameObject());
}

// The test can start at FACE because HEAD and every out-of-range value share the result 0. The
// result can therefore index the six-entry price and stage arrays directly.
int SkinListManager::Part(Type _type) {
    const int part = static_cast<int>(_type);
    return part >= static_cast<int>(Type::FACE) && part <= static_cast<int>(Type::SPECIAL) ? part : 0;
}

// The cast only removes the const that this call itself added, since this overload runs on a
// non-const object. The choice of list stays in the const overload alone.
std::vector<SkinListManager::Skin>& SkinListManager::List(Type _type) {
    return const_cast<std::vector<Skin>&>(static_cast<const SkinListManager*>(this)->List(_type));
}

const std::vector<SkinListManager::Skin>& SkinListManager::List(Type _type) const {
    switch (static_cast<Type>(Part(_type))) {
        case Type::FACE: return faceSkins;
        case Type::BODY: return bodySkins;
        case Type::LEGS: return legsSkins;
        case Type::FEET: return feetSkins;
        case Type::SPECIAL: return specialSkins;
        default: return headSkins;
    }
}

int SkinListManager::GetNum(Type _type) const { return static_cast<int>(List(_type).size()); }

const std::vector<SkinListManager::Skin>& SkinListManager::GetSkinList(Type _type) const { return List(_type); }

int SkinListManager::GetAllNum() const {
    int total = 0;
    // Relies on the parts being numbered from 0 up to MAX without gaps; a value that Part does not
    // know would count the head list a second time.
    for (int part = 0; part < static_cast<int>(Type::MAX); ++part) total += GetNum(static_cast<Type>(part));
    return total;
}

// The range check comes before the empty check, so an empty part fails it even for 0: two errors
// are logged, the saved number is reset and null is returned. In a list of 16, number 16 yields
// record 0. The pointer refers into the scene vector, so do not keep it while that vector changes
// size.
const SkinListManager::Skin* SkinListManager::Record(Type _type, int _no) {
    std::vector<Skin>& list = List(_type);
    if (_no < 0 || _no >= static_cast<int>(list.size())) {
        engine::Log::Error(kSkinRangeError + std::to_string(_no));
        GameSaveData::SetSelectSkinNo(_type, 0, true);
        _no = 0;
    }
    if (list.empty()) {
        engine::Log::Error("skin list of " + TypeName(_type) + " is empty");
        return nullptr;
    }
    return &list[static_cast<size_t>(_no)];
}

SkinObject* SkinListManager::GetSkin(Type _type, int _no) {
    const Skin* record = Record(_type, _no);
    return record ? record->skin.get() : nullptr;
}

// The template stays in the list for further copies, and the caller has to place the new one. If
// the model is missing, the message prints the number asked for, even when Record had fallen back
// to skin 0.
SkinObject* SkinListManager::InstantiateSkin(Type _type, int _no) {
    SkinObject* templ = GetSkin(_type, _no);
    if (!templ) {
        engine::Log::Error("skin " + TypeName(_type) + " " + std::to_string(_no) + " has no model");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(templ->gameObject());
    return copy ? copy->GetComponent<SkinObject>() : nullptr;
}

// The 0 returned for a refused position is no valid index into an empty table, so both callers
// test table.empty() before reading.
int SkinListManager::Position(Type _type, int _no, const std::vector<int>& table) {
    // The tables are as long as the scene's lists; the shorter of the two bounds the position.
    if (_no < 0 || _no >= GetNum(_type) || _no >= static_cast<int>(table.size())) {
        engine::Log::Error(kPositionRangeError + std::to_string(_no));
        GameSaveData::SetSelectSkinNo(_type, 0, true);
        return 0;
    }
    return _no;
}

int SkinListManager::GetPrice(Type _type, int _no) {
    const std::vector<int>& table = buyDataPrice[static_cast<size_t>(Part(_type))];
    const int position = Position(_type, _no, table);
    return table.empty() ? 0 : table[static_cast<size_t>(position)];
}

int SkinListManager::GetStageLevelAvailablePurchase(Type _type, int _no) {
    const std::vector<int>& table = buyDataStage[static_cast<size_t>(Part(_type))];
    const int position = Position(_type, _no, table);
    return table.empty() ? 0 : table[static_cast<size_t>(position)];
}

// Only the level is tested, not coins or ownership. With a high level of 10, HEAD position 3
// (level 6) passes and position 4 (level 11) does not.
bool SkinListManager::IsPurchaseOtherThanDefault(Type _type, int _no) {
    return GameSaveData::GetHighLevel() >= GetStageLevelAvailablePurchase(_type, _no);
}

// The type is compared directly and not through Part, so an unknown type gives false instead of
// passing as HEAD. SPECIAL has no default skin.
bool SkinListManager::IsDefaultSkin(Type _type, int _no) const {
    const int part = static_cast<int>(_type);
    return _no == 1 && part >= static_cast<int>(Type::HEAD) && part <= static_cast<int>(Type::FEET);
}

// A bad number yields the flag of skin 0, and an empty part yields false. The three flag queries
// that follow work the same way.
bool SkinListManager::IsNone(Type _type, int _no) {
    const Skin* record = Record(_type, _no);
    return record && record->isNone;
}

bool SkinListManager::IsRewardedVideo(Type _type, int _no) {
    const Skin* record = Record(_type, _no);
    return record && record->isRewardedVideo;
}

bool SkinListManager::IsDailyBonus(Type _type, int _no) {
    const Skin* record = Record(_type, _no);
    return record && record->isDailyBonus;
}

bool SkinListManager::IsFullset(Type _type, int _no) {
    const Skin* record = Record(_type, _no);
    return record && record->isFullset;
}

// The type is checked before Record runs, so a wrong part leaves the saved selection alone.
// isFullset is not consulted: the numbers are returned as the record holds them.
std::optional<std::array<int, 5>> SkinListManager::GetFullsetSkinNoArray(Type _type, int _no) {
    if (_type != Type::SPECIAL) {
        engine::Log::Error("タイプの指定が間違ってる --> " + TypeName(_type));
        return std::nullopt;
    }
    const Skin* record = Record(_type, _no);
    if (!record) return std::nullopt;
    return std::array<int, 5>{record->fullsetHeadNo, record->fullsetFaceNo, record->fullsetBodyNo,
                              record->fullsetLegsNo, record->fullsetFeetNo};
}

int SkinListManager::GetOpenBuyableSkinsNum() {
    const int level = GameSaveData::GetHighLevel();
    int count = 0;
    for (int part = static_cast<int>(Type::HEAD); part <= static_cast<int>(Type::SPECIAL); ++part) {
        const Type type = static_cast<Type>(part);
        const std::vector<Skin>& list = List(type);
        // Indexed by skin number here, not by display position.
        const std::vector<int>& stage = buyDataStage[static_cast<size_t>(part)];
        // Stopping at the shorter of list and table keeps both reads below in range.
        for (size_t n = 0; n < list.size() && n < stage.size(); ++n) {
            // Counts only what opens exactly at the current level, not everything reached so far.
            // With full lists and no flagged skins, level 6 gives 2 + 4 + 2 + 2 + 2 + 1 = 13 and
            // level 7 gives 0.
            if (stage[n] != level) continue;
            if (type != Type::SPECIAL && n == 1) continue;
            const Skin& skin = list[n];
            if (skin.isNone || skin.isRewardedVideo || skin.isDailyBonus) continue;
            ++count;
        }
    }
    return count;
}

const std::vector<SkinListManager::OrderInsertData>& SkinListManager::GetOrderInsertData(Type _type) const {
    switch (static_cast<Type>(Part(_type))) {
        case Type::FACE: return selectFaceSkinOrderInsertData;
        case Type::BODY: return selectBodySkinOrderInsertData;
        case Type::LEGS: return selectLegsSkinOrderInsertData;
        case Type::FEET: return selectFeetSkinOrderInsertData;
        case Type::SPECIAL: return selectSpecialSkinOrderInsertData;
        default: return selectHeadSkinOrderInsertData;
    }
}

// Rebuilt on each call from the current list size. The caller gets a copy, while the member holds
// only the part asked for last, so use the returned vector when handling several parts.
std::vector<int> SkinListManager::GetSelectSkinOrder(Type _type) {
    selectSkinOrder = DisplayOrder::Build(GetNum(_type), GetOrderInsertData(_type), selectSkinOrderTemp,
                                          "SkinListManager " + TypeName(_type));
    return selectSkinOrder;
}

int SkinListManager::CheckOrderInsertData(Type _type, int _orderNo) const {
    return DisplayOrder::FindInsert(GetOrderInsertData(_type), _orderNo);
}

std::string SkinListManager::TypeName(Type _type) {
    switch (_type) {
        case Type::HEAD: return "HEAD";
        case Type::FACE: return "FACE";
        case Type::BODY: return "BODY";
        case Type::LEGS: return "LEGS";
        case Type::FEET: return "FEET";
        case Type::SPECIAL: return "SPECIAL";
        case Type::MAX: return "MAX";
    }
    return std::to_string(static_cast<int>(_type));
}
