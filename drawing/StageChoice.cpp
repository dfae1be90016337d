/*
 * Answers the questions of a fight's setup from its arguments, keeping no state between calls. Fog
 * and colour bars come from two constant sky tables read through one bounds-checked lookup, so a
 * sky without a row gets no fog and bars nothing. The draws first collect the permitted numbers in
 * a list and then pick one of them. The enemies' colour depends on the sky's barred colour, so the
 * sky has to be known before DrawEnemyColor is called.
 */
#include "drawing/StageChoice.h"

#include <vector>

#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/GameSaveData.h"

namespace {

using ColorNo = GameSaveData::ColorNo;

struct SkyRow {
    uint8_t r, g, b;
    ColorNo barsPlayer;  // non-blue skies: not chosen while the player draws in this colour
    ColorNo barsEnemy;
};
// Blue skies 0..2, then non-blue skies 0..2. An ink of the sky's own colour would vanish on it.
constexpr SkyRow kBlueSkies[StageChoice::TABLE_SKIES] = {
    {70, 182, 255, ColorNo::NONE, ColorNo::BLUE},
    {85, 143, 253, ColorNo::NONE, ColorNo::BLUE},
    {99, 209, 224, ColorNo::NONE, ColorNo::BLUE},
};
constexpr SkyRow kOtherSkies[StageChoice::TABLE_SKIES] = {
    {123, 32, 34, ColorNo::RED, ColorNo::RED},
    {159, 71, 212, ColorNo::PINK, ColorNo::PINK},
    {185, 117, 60, ColorNo::YELLOW, ColorNo::YELLOW},
};

// Takes the list number 0..2 for both kinds of sky. The selected number 3..5 of a non-blue sky
// lies outside the table and gives null.
const SkyRow* Row(bool blue, int skyNo) {
    if (skyNo < 0 || skyNo >= StageChoice::TABLE_SKIES) return nullptr;
    return blue ? &kBlueSkies[skyNo] : &kOtherSkies[skyNo];
}

// The list must not be empty, and the upper bound of the range has to be exclusive, or the index
// would leave the list.
int Pick(const std::vector<int>& from) { return from[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(from.size())))]; }

}  // namespace

int StageChoice::StageForLevel(int level, int stageCount, int previous) {
    if (stageCount <= 0) return previous;
    // With 2 templates the cycle is 20 levels: level 20 gives 19 / 10 = 1, and level 21 wraps to 0
    // / 10 = 0.
    return Mod(level - 1, LEVELS_PER_STAGE * stageCount) / LEVELS_PER_STAGE;
}

std::optional<engine::Color> StageChoice::FogColor(bool blue, int skyNo) {
    const SkyRow* row = Row(blue, skyNo);
    if (!row) return std::nullopt;
    return engine::Color::FromRGBA8(row->r, row->g, row->b, 255);
}

GameSaveData::ColorNo StageChoice::PlayerColorBarring(int otherSkyNo) {
    const SkyRow* row = Row(false, otherSkyNo);
    return row ? row->barsPlayer : ColorNo::NONE;
}

GameSaveData::ColorNo StageChoice::EnemyColorBarredBy(bool blue, int skyNo) {
    const SkyRow* row = Row(blue, skyNo);
    return row ? row->barsEnemy : ColorNo::NONE;
}

int StageChoice::DrawSky(bool blue, int count, int last, ColorNo playerColor) {
    if (count <= 0) {
        engine::Log::Warning(std::string(blue ? "No blue sky" : "No non-blue sky") + " is set; the sky stays as it is.");
        return -1;
    }
    // Skies past the table report NONE, so without the NONE test a player without a colour would
    // be barred from them.
    auto barred = [&](int i) { return !blue && playerColor != ColorNo::NONE && PlayerColorBarring(i) == playerColor; };
    std::vector<int> allowed;
    for (int i = 0; i < count; ++i)
        if (i != last && !barred(i)) allowed.push_back(i);
    // Reached for example with one sky that was also the last one. A last of -1 excludes nothing.
    if (allowed.empty()) {
        engine::Log::Warning("Too few skies to avoid the last one; a sky may repeat.");
        for (int i = 0; i < count; ++i)
            if (!barred(i)) allowed.push_back(i);
    }
    // Reached when the list holds just non-blue sky 0 and the player draws in RED. Without this
    // pass Pick would get an empty list.
    if (allowed.empty())
        for (int i = 0; i < count; ++i) allowed.push_back(i);
    return Pick(allowed);
}

GameSaveData::ColorNo StageChoice::DrawEnemyColor(ColorNo playerColor, ColorNo skyBarred) {
    std::vector<int> allowed;
    for (int i = 0; i < INK_COLOR_COUNT; ++i) {
        auto c = static_cast<ColorNo>(i);
        // At most two of the five inks drop out, so Pick has at least three to choose from.
        if (c != playerColor && c != skyBarred) allowed.push_back(i);
    }
    return static_cast<ColorNo>(Pick(allowed));
}

std::array<StageChoice::StripCell, StageChoice::STRIP_LENGTH> StageChoice::Strip(int level, int giftBoxLevel) {
    std::array<StripCell, STRIP_LENGTH> cells;
    // Position of the level in its block: level 7 gives 6 mod 5 = 1, so the cells are 6..10 and 6
    // counts as cleared.
    const int a = Mod(level - 1, STRIP_LENGTH);
    for (int i = 0; i < STRIP_LENGTH; ++i) {
        StripCell& c = cells[static_cast<size_t>(i)];
        c.level = level - a + i;
        c.cleared = i < a;
        // A gift box on a level already passed gets no marker.
        c.giftBox = c.level >= level && i != STRIP_LENGTH - 1 && c.level == giftBoxLevel;
        c.pastTop = c.level > GameSaveData::MAX_STAGE;
    }
    return cells;
}
