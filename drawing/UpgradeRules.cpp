/*
 * Each function clamps its input first and then computes from the constants alone, so results stay
 * in range even for a damaged save. Nothing is stored between calls.
 */
#include "drawing/UpgradeRules.h"

#include <algorithm>

#include "engine/Log.h"

int UpgradeRules::Price(int count) {
    // Past the cap the count no longer matters; stopping there also keeps huge counts from overflowing.
    const int capAt = (MAX_PRICE - PRICE_BASE) / PRICE_STEP;
    // The cap is (9900 - 100) / 100 = 98: count 5 costs 600, and 98 or more costs 9900.
    const int n = std::min(NonNegative(count), capAt);
    return std::min(PRICE_BASE + PRICE_STEP * n, MAX_PRICE);
}

std::string UpgradeRules::Label(int count) {
    // Clamping before the + 1 keeps the largest int from overflowing. Count 0 reads Lv.1, and 98
    // or more reads Lv.99.
    const int level = std::min(NonNegative(count), MAX_LABEL_LEVEL - 1) + 1;
    return LABEL_PREFIX + std::to_string(level);
}

UpgradeRules::ButtonLook UpgradeRules::Look(int balance, int price, bool videoFlag, bool videoReady) {
    ButtonLook look;
    if (balance >= price) return look;
    // Reached only when coins are short. An offer without a ready video falls through to grey,
    // with the coin price still shown.
    if (videoFlag && videoReady) {
        look.coin = false;
        look.video = true;
        return look;
    }
    look.grey = true;
    return look;
}

float UpgradeRules::InkLimit(int inkCount) {
    return BASE_INK_LENGTH_LIMIT + INK_UPGRADE_OFFSET * static_cast<float>(NonNegative(inkCount));
}

float UpgradeRules::GaugeWidth(int inkCount) {
    const int n = std::min(NonNegative(inkCount), INK_GAUGE_MAX_SIZE_LEVEL);
    // Dividing as floats keeps the fraction: 50 upgrades give 395 + 0.5 * 295 = 542.5.
    return INK_GAUGE_MIN_SIZE +
           static_cast<float>(n) / static_cast<float>(INK_GAUGE_MAX_SIZE_LEVEL) * (INK_GAUGE_MAX_SIZE - INK_GAUGE_MIN_SIZE);
}

engine::Color UpgradeRules::InkColorOf(GameSaveData::ColorNo no) {
    const int raw = static_cast<int>(no);
    const int last = static_cast<int>(GameSaveData::InkColor.size()) - 1;
    const int i = std::clamp(raw, 0, last);
    if (i != raw) engine::Log::Warning("Ink colour " + std::to_string(raw) + " is out of range; showing " + std::to_string(i) + ".");
    return GameSaveData::InkColor[static_cast<size_t>(i)];
}
