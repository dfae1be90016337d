#pragma once
// The arithmetic of matching a drawing to a weapon: where the sample grid lies, how a
// candidate scores, which candidates are eligible, and how the recent-hint history is kept.
// No scene state, so the match component and the tests share it.
#include <vector>

#include "engine/Math.h"

class WeaponMatchMath {
public:
    static constexpr int kHintHistoryLength = 20;
    static constexpr int kHintDraws = 101;

    // The grid needs at least two columns and two rows.
    static bool IsValidGrid(int rayNum, int rowNum);

    // Sample j: rows fill left to right from the top-left corner `origin`; rows run from the top
    // edge down to the bottom edge of an area of `size`. Requires a valid grid.
    static engine::Vector2 SamplePoint(int j, int rayNum, int rowNum, engine::Vector2 origin, engine::Vector2 size);

    static int CountTrue(const std::vector<bool>& flags);

    // Share of the weapon's covered samples that the drawing covers too, in percent. A
    // silhouette covering no sample gives NaN, which never reaches a tolerance.
    static float Score(const std::vector<bool>& drawing, const std::vector<bool>& weapon);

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
