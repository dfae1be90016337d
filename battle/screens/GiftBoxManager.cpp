#include "battle/screens/GiftBoxManager.h"

#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

namespace {
// Both counters count wins, which no level range exceeds; a damaged store's extremes are read
// within that range, so the sums below cannot overflow.
int WinCounter(const char* key, int defaultValue) {
    return std::clamp(engine::PlayerPrefs::GetInt(key, defaultValue), 0, GameSaveData::MAX_STAGE);
}
}  // namespace

void GiftBoxManager::Awake() { Hide(); }

bool GiftBoxManager::CheckGiftBox() {
    const int count = WinCounter(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    const int num = WinCounter(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM);
    const int won = GameSaveData::GetHighLevel() - 1;
    if (count < num || won % 10 == 0 || won % 5 == 0) {
        engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CLEAR_COUNT, count + 1);
        return false;
    }
    engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CREAR_NUM, engine::Random::Range(CREAR_NUM_MIN, CREAR_NUM_MAX + 1));
    engine::PlayerPrefs::SetInt(PREF_GIFT_BOX_CLEAR_COUNT, 0);
    return true;
}

int GiftBoxManager::GetNextStageNo() {
    const int n = GameSaveData::GetHighLevel() + WinCounter(PREF_GIFT_BOX_CREAR_NUM, DEFAULT_CREAR_NUM) -
                  WinCounter(PREF_GIFT_BOX_CLEAR_COUNT, DEFAULT_CLEAR_COUNT);
    return n % 10 == 0 ? n + 1 : n;
}

void GiftBoxManager::Show() {
    if (rootObj) rootObj->SetActive(true);
    // The boxes come later; until then the screen leads straight on to the hub.
    ClickNextButton();
}

void GiftBoxManager::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

void GiftBoxManager::ClickNextButton() {
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    Hide();
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
}
