/*
 * Turns coverage flags for a grid of sample points into percentages, then into a choice of
 * candidates. SamplePoint places the samples, SampleBits packs one flag for each, Score compares
 * two such sets and SelectEligible filters the scores. DrawHintIndex and AppendHint work on a
 * history the caller owns.
 */
#include "drawing/WeaponMatchMath.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <limits>

#include "engine/Random.h"

using engine::Vector2;

// The row test runs first, so a zero rowNum never divides. Two or more each way keeps the divisors
// in SamplePoint above zero.
bool WeaponMatchMath::IsValidGrid(int rayNum, int rowNum) { return rowNum >= 2 && rayNum / rowNum >= 2; }

Vector2 WeaponMatchMath::SamplePoint(int j, int rayNum, int rowNum, Vector2 origin, Vector2 size) {
    int rows = rayNum / rowNum;
    // rowNum is the number of samples in a row. With 6 samples and rowNum 3, sample 4 is column 1
    // of row 1: half the width across, on the bottom edge.
    float x = origin.x + size.x * static_cast<float>(j % rowNum) / static_cast<float>(rowNum - 1);
    float y = origin.y - size.y * static_cast<float>(j / rowNum) / static_cast<float>(rows - 1);
    return {x, y};
}

SampleBits::SampleBits(const std::vector<bool>& flags) {
    assign(flags.size(), false);
    for (size_t j = 0; j < flags.size(); ++j)
        if (flags[j]) (*this)[j] = true;
}

void SampleBits::assign(size_t n, bool value) {
    size_ = n;
    words_.assign((n + 63) / 64, value ? ~uint64_t{0} : 0);
    // Trims the last word to the bits in use: 70 flags take two words, the second holding 6 set
    // bits. Stray bits would inflate Count and Score.
    if (value && (n & 63)) words_.back() = (uint64_t{1} << (n & 63)) - 1;
}

namespace {
// The processor's bit count where it has one (chosen once at load), a portable one elsewhere.
[[gnu::target_clones("popcnt", "default")]] void CountBits(const uint64_t* a, const uint64_t* b, size_t n, int& both,
                                                          int& inB) {
    both = inB = 0;
    for (size_t k = 0; k < n; ++k) {
        both += std::popcount(a[k] & b[k]);
        inB += std::popcount(b[k]);
    }
}
}  // namespace

int SampleBits::Count() const {
    int both = 0, n = 0;
    CountBits(words_.data(), words_.data(), words_.size(), both, n);
    return n;
}

float WeaponMatchMath::Score(const SampleBits& drawing, const SampleBits& weapon) {
    const std::vector<uint64_t>&d = drawing.words(), &w = weapon.words();
    const size_t n = std::min(d.size(), w.size());
    int hits = 0, inWeapon = 0;
    CountBits(d.data(), w.data(), n, hits, inWeapon);
    // If the drawing has fewer words, the loop missed the weapon's tail, which still belongs in
    // the divisor.
    const int count = n == w.size() ? inWeapon : weapon.Count();
    if (count == 0) return std::numeric_limits<float>::quiet_NaN();
    // Covering 150 of a weapon's 200 samples scores 75; ink outside the weapon costs nothing.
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
        // NaN fails this comparison as it fails the tolerance test, so an empty silhouette never
        // replaces the best. Being strict, it keeps the earlier of two equal scores.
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
    // The limit matters when the history already holds every candidate, where retrying until a
    // fresh one came up would never end.
    for (int draw = 0; draw < kHintDraws; ++draw) {
        index = engine::Random::Range(0, candidateCount);
        if (std::find(history.begin(), history.end(), index) == history.end()) break;
    }
    return index;
}

void WeaponMatchMath::AppendHint(std::vector<int>& history, int index) {
    history.push_back(index);
    // Keeps the newest entries: with 21 stored, only the first goes.
    if (history.size() > static_cast<size_t>(kHintHistoryLength))
        history.erase(history.begin(), history.end() - kHintHistoryLength);
}
