/*
 * Answers questions about an ink number from the scene's list. The getters by number go through
 * one lookup, which replaces a bad number with 0, so callers need no range check of their own. The
 * getters for the current ink feed the saved selection into that same lookup, and the random pick
 * reads the list directly.
 */
#include "drawing/InkListManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/GameSaveData.h"

InkListManager::InkListManager() {
    // Both arrays are indexed by the value of Type, so their order must follow the enum: GOLD is 1
    // and finds "ink_gold".
    typeStr = {"ノーマル", "金", "銀", "銅", "虹", "ネオン_0", "ネオン_1", "ネオン_2"};
    nameStr = {"ink_normal", "ink_gold", "ink_silver", "ink_bronze", "ink_rainbow", "ink_neon_0", "ink_neon_1", "ink_neon_2"};
}

const InkListManager::Ink* InkListManager::Record(int _no) {
    // With an empty list every number fails this test, so the saved ink is reset before the null
    // return below; each getter then supplies its own default.
    if (_no < 0 || _no >= GetNum()) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(_no));
        GameSaveData::SetSelectInkNo(0, true);
        _no = 0;
    }
    if (inkList.empty()) {
        engine::Log::Error("InkListManager: the ink list is empty");
        return nullptr;
    }
    return &inkList[static_cast<size_t>(_no)];
}

engine::Color InkListManager::GetColor(int _no) {
    const Ink* ink = Record(_no);
    return ink ? ink->color : engine::Color::white();
}

InkListManager::Type InkListManager::GetType(int _no) {
    const Ink* ink = Record(_no);
    return ink ? ink->type : Type::NORMAL;
}

int InkListManager::GetPrice(int _no) {
    const Ink* ink = Record(_no);
    return ink ? ink->price : 0;
}

bool InkListManager::IsRewardedVideo(int _no) {
    const Ink* ink = Record(_no);
    return ink && ink->isRewardedVideo;
}

bool InkListManager::IsDailyBonus(int _no) {
    const Ink* ink = Record(_no);
    return ink && ink->isDailyBonus;
}

int InkListManager::GetPurchasableLevel(int _no) {
    const Ink* ink = Record(_no);
    return ink ? ink->buyLevel : 0;
}

// The bound is inclusive: an ink with buyLevel 10 can be bought once the high level is 10.
bool InkListManager::IsPurchasableLevel(int _no) { return GameSaveData::GetHighLevel() >= GetPurchasableLevel(_no); }

InkListManager::Type InkListManager::GetNowColorType() { return GetType(GameSaveData::GetSelectInkNo()); }

engine::Color InkListManager::GetNowColor() { return GetColor(GameSaveData::GetSelectInkNo()); }

int InkListManager::GetRandomLockInkNo() {
    // The list is a member reused between calls, so the last call's candidates must go first. With
    // four inks, 0 owned and 2 a daily bonus, it ends up as {1, 3}.
    tempLockInkNoList.clear();
    for (int no = 0; no < GetNum(); ++no)
        if (!GameSaveData::IsUnlockInk(no) && !inkList[static_cast<size_t>(no)].isDailyBonus) tempLockInkNoList.push_back(no);
    if (tempLockInkNoList.empty()) return -1;
    return tempLockInkNoList[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(tempLockInkNoList.size())))];
}
