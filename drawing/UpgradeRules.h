#pragma once
// The hub's upgrade and ink numbers as plain functions: prices and level labels, how an upgrade
// button looks for a balance, the ink limit and the ink gauge's width, and the colour the pen
// and the gauge show.
#include <string>

#include "engine/Math.h"
#include "framework/GameSaveData.h"

class UpgradeRules {
public:
    static constexpr int PRICE_BASE = 100;
    static constexpr int PRICE_STEP = 100;
    static constexpr int MAX_PRICE = 9900;
    static constexpr int MAX_LABEL_LEVEL = 99;
    static constexpr const char* LABEL_PREFIX = "Lv.";

    static constexpr float BASE_INK_LENGTH_LIMIT = 3000.0f;
    static constexpr float INK_UPGRADE_OFFSET = 50.0f;
    static constexpr float INK_GAUGE_MIN_SIZE = 395.0f;
    static constexpr float INK_GAUGE_MAX_SIZE = 690.0f;
    static constexpr int INK_GAUGE_MAX_SIZE_LEVEL = 100;

    // Counts below 0 (a damaged save) count as 0 everywhere here.
    static int Price(int count);
    static std::string Label(int count);

    struct ButtonLook {
        bool coin = true;   // the coin price display
        bool video = false;  // the rewarded-video sign
        bool grey = false;   // the cover of a button that cannot be bought
        bool operator==(const ButtonLook&) const = default;
    };
    static ButtonLook Look(int balance, int price, bool videoFlag, bool videoReady);
    // The badge shakes on a button with something to take: enough coins, or a video offer.
    static bool BadgeShown(int balance, int price, bool videoFlag) { return balance >= price || videoFlag; }

    // Ink limit: grows by 50 per INK upgrade without bound.
    static float InkLimit(int inkCount);
    // Gauge width: from 395 to 690, reached at 100 INK upgrades.
    static float GaugeWidth(int inkCount);

    // The ink colour of a colour number; a number outside GREEN..YELLOW is clamped into it.
    static engine::Color InkColorOf(GameSaveData::ColorNo no);

private:
    static int NonNegative(int count) { return count < 0 ? 0 : count; }
};
