#pragma once
// What the fight button decides about the coming fight, as plain functions: the stage template
// for a level, the boss flag, the sky and its fog, the enemies' ink colour, the backdrop set and
// the five-level strip. The hub applies the answers to its scene objects.
#include <array>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "framework/GameSaveData.h"

class StageChoice {
public:
    using ColorNo = GameSaveData::ColorNo;

    static constexpr int LEVELS_PER_STAGE = 10;
    static constexpr int STRIP_LENGTH = 5;
    // The selected sky number of a non-blue sky is its list number plus this.
    static constexpr int OTHER_SKY_OFFSET = 3;
    // Sky numbers with an entry in the sky table; higher numbers keep the fog and bar nothing.
    static constexpr int TABLE_SKIES = 3;
    static constexpr int INK_COLOR_COUNT = 5;  // GREEN..YELLOW
    static constexpr const char* THUMBNAIL_PREFIX = "stage_";

    // The stage template for level L among `stageCount` templates: levels 1..10 use template 0,
    // 11..20 template 1 and so on, starting again after 10 x stageCount levels. Without
    // templates the previous choice stays.
    static int StageForLevel(int level, int stageCount, int previous);
    static bool IsBossLevel(int level) { return level % LEVELS_PER_STAGE == 0; }

    // Fog colour of a sky; none for a number past the table.
    static std::optional<engine::Color> FogColor(bool blue, int skyNo);
    // The player's ink colour that keeps a non-blue sky from being chosen (NONE: nothing).
    static ColorNo PlayerColorBarring(int otherSkyNo);
    // The ink colour the enemies never get on a sky (NONE: nothing).
    static ColorNo EnemyColorBarredBy(bool blue, int skyNo);

    // Draws a sky number among `count` skies that differs from `last` and is not barred by the
    // player's colour (non-blue skies only). Every allowed number is equally likely and one
    // random draw decides, so the choice always ends: with no allowed number the last sky may
    // repeat, and with a list that bars everything any sky will do. -1 when the list is empty.
    static int DrawSky(bool blue, int count, int last, ColorNo playerColor);
    // Draws the enemies' colour among the five inks, never the player's nor the one the sky bars.
    static ColorNo DrawEnemyColor(ColorNo playerColor, ColorNo skyBarred);

    // The selected sky number for the battle: 0..2 blue, 3..5 non-blue.
    static int SelectedSkyNo(bool blue, int blueSkyNo, int otherSkyNo) {
        return blue ? blueSkyNo : otherSkyNo + OTHER_SKY_OFFSET;
    }
    // Which of the four backdrop sets serves a stage: stages 1, 2 and 3 have their own.
    static int BackdropSet(int stageNo) { return stageNo >= 1 && stageNo <= 3 ? stageNo : 0; }

    struct StripCell {
        int level = 0;
        bool cleared = false;  // shown green
        bool giftBox = false;  // the gift-box marker above it
        bool pastTop = false;  // beyond the top level: not shown
    };
    // The block of five levels that holds L; the marker never sits on the last cell.
    static std::array<StripCell, STRIP_LENGTH> Strip(int level, int giftBoxLevel);

    static std::string ThumbnailName(int stageNo) { return THUMBNAIL_PREFIX + std::to_string(stageNo); }
    // The stage after this one, back to 0 past the last template.
    static int NextStage(int stageNo, int stageCount) { return stageNo + 1 < stageCount ? stageNo + 1 : 0; }

private:
    // x mod m in 0..m-1, also for negative x.
    static int Mod(int x, int m) { return ((x % m) + m) % m; }
};
