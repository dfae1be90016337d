#include "battle/screens/GiftBoxManager.h"

#include "engine/PlayerPrefs.h"
#include "framework/GameSaveData.h"

int GiftBoxManager::GetNextStageNo() {
    const int n = GameSaveData::GetHighLevel() + engine::PlayerPrefs::GetInt(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM) -
                  engine::PlayerPrefs::GetInt(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    return n % 10 == 0 ? n + 1 : n;
}
