#pragma once
// The arithmetic of matching a drawing to a weapon: where the sample grid lies, how a
// candidate scores, which candidates are eligible, and how the recent-hint history is kept.
// No scene state, so the match component and the tests share it.
#include <cstdint>
#include <vector>

#include "engine/Math.h"

// One flag per sample point, packed 64 to a word: a candidate's score is then a few AND and
// bit-count steps instead of a walk over every sample.
class SampleBits {
public:
    class Reference {
    public:
        Reference(uint64_t& word, uint64_t mask) : word_(word), mask_(mask) {}
        Reference& operator=(bool v) {
            word_ = v ? (word_ | mask_) : (word_ & ~mask_);
            return *this;
        }
        operator bool() const { return (word_ & mask_) != 0; }

    private:
        uint64_t& word_;
        uint64_t mask_;
    };

    SampleBits() = default;
    SampleBits(size_t n, bool value) { assign(n, value); }
    SampleBits(const std::vector<bool>& flags);  // NOLINT: flags read as bits

    void assign(size_t n, bool value);
    size_t size() const { return size_; }
    bool operator[](size_t j) const { return (words_[j >> 6] >> (j & 63)) & 1u; }
    Reference operator[](size_t j) { return {words_[j >> 6], uint64_t{1} << (j & 63)}; }
    int Count() const;
    const std::vector<uint64_t>& words() const { return words_; }

private:
    std::vector<uint64_t> words_;  // bits past size_ stay clear
    size_t size_ = 0;
};

class WeaponMatchMath {
public:
    static constexpr int kHintHistoryLength = 20;
    static constexpr int kHintDraws = 101;

    // The grid needs at least two columns and two rows.
    static bool IsValidGrid(int rayNum, int rowNum);

    // Sample j: rows fill left to right from the top-left corner `origin`; rows run from the top
    // edge down to the bottom edge of an area of `size`. Requires a valid grid.
    static engine::Vector2 SamplePoint(int j, int rayNum, int rowNum, engine::Vector2 origin, engine::Vector2 size);

    static int CountTrue(const SampleBits& flags) { return flags.Count(); }

    // Share of the weapon's covered samples that the drawing covers too, in percent. A
    // silhouette covering no sample gives NaN, which never reaches a tolerance.
    static float Score(const SampleBits& drawing, const SampleBits& weapon);

    // Candidate indices (in order) whose score reaches the tolerance; when none does, the single
    // best one (earliest on ties, candidate 0 when nothing scores above 0). Returns true when
    // that fallback was taken. With no candidates `selected` stays empty.
    static bool SelectEligible(const std::vector<float>& scores, int tolerance, std::vector<int>& selected);

    // A random candidate index not in `history`, trying at most kHintDraws times; the last draw
    // is kept whatever it is. -1 when there are no candidates.
    static int DrawHintIndex(int candidateCount, const std::vector<int>& history);

    // Appends index and drops the oldest entries beyond kHintHistoryLength.
    static void AppendHint(std::vector<int>& history, int index);
};
