#include "battle/screens/GiftBoxManager.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "framework/GameSaveData.h"

namespace {
// Both counters count wins, which no level range exceeds; a damaged store's extremes are read
// within that range, so the sum below cannot overflow.
int WinCounter(const char* key, int defaultValue) {
    return std::clamp(engine::PlayerPrefs::GetInt(key, defaultValue), 0, GameSaveData::MAX_STAGE);
}
}  // namespace

int GiftBoxManager::GetNextStageNo() {
    const int n = GameSaveData::GetHighLevel() + WinCounter(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM) -
                  WinCounter(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    return n % 10 == 0 ? n + 1 : n;
}
