#include "drawing/WeaponMatchMath.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/Random.h"

using engine::Vector2;

bool WeaponMatchMath::IsValidGrid(int rayNum, int rowNum) { return rowNum >= 2 && rayNum / rowNum >= 2; }

Vector2 WeaponMatchMath::SamplePoint(int j, int rayNum, int rowNum, Vector2 origin, Vector2 size) {
    int rows = rayNum / rowNum;
    float x = origin.x + size.x * static_cast<float>(j % rowNum) / static_cast<float>(rowNum - 1);
    float y = origin.y - size.y * static_cast<float>(j / rowNum) / static_cast<float>(rows - 1);
    return {x, y};
}

int WeaponMatchMath::CountTrue(const std::vector<bool>& flags) {
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

float WeaponMatchMath::Score(const std::vector<bool>& drawing, const std::vector<bool>& weapon) {
    // One pass over both: this runs for every candidate at every stroke end.
    const size_t n = std::min(drawing.size(), weapon.size());
    int hits = 0, count = 0;
    auto d = drawing.cbegin();
    auto w = weapon.cbegin();
    for (size_t j = 0; j < n; ++j, ++d, ++w) {
        if (!*w) continue;
        ++count;
        if (*d) ++hits;
    }
    for (auto rest = weapon.cbegin() + static_cast<std::ptrdiff_t>(n); rest != weapon.cend(); ++rest)
        if (*rest) ++count;
    if (count == 0) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(hits) / static_cast<float>(count) * 100.0f;
}

bool WeaponMatchMath::SelectEligible(const std::vector<float>& scores, int tolerance, std::vector<int>& selected) {
    selected.clear();
    for (int i = 0; i < static_cast<int>(scores.size()); ++i)
        if (scores[i] >= static_cast<float>(tolerance)) selected.push_back(i);
    if (!selected.empty() || scores.empty()) return false;
    int best = 0;
    float top = 0.0f;
    for (int i = 0; i < static_cast<int>(scores.size()); ++i) {
        if (scores[i] > top) {
            best = i;
            top = scores[i];
        }
    }
    selected.push_back(best);
    return true;
}

int WeaponMatchMath::DrawHintIndex(int candidateCount, const std::vector<int>& history) {
    if (candidateCount <= 0) return -1;
    int index = 0;
    for (int draw = 0; draw < kHintDraws; ++draw) {
        index = engine::Random::Range(0, candidateCount);
        if (std::find(history.begin(), history.end(), index) == history.end()) break;
    }
    return index;
}

void WeaponMatchMath::AppendHint(std::vector<int>& history, int index) {
    history.push_back(index);
    if (history.size() > static_cast<size_t>(kHintHistoryLength))
        history.erase(history.begin(), history.end() - kHintHistoryLength);
}
