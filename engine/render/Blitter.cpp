/*
 * Draws part of a stretched 32-bit picture into a frame with SSE2, four pixels at a time, taking
 * the nearest texel. FormulaFor chooses the arithmetic from blend mode, tint and scaling, and Run
 * carries out the formula set in the Copy. Run works out the source columns when the widths
 * differ, then Rows finds the texel row for each frame row, uses shortcuts where it can and leaves
 * the rest to Mix. The source pointer is the whole picture's first row, while the destination
 * pointer is the first pixel of the part.
 */
#include "engine/render/Blitter.h"

#include <emmintrin.h>

#include <cstring>
#include <vector>

namespace engine::blit {

bool FormulaFor(SDL_BlendMode mode, SDL_Color tint, bool scaled, Formula& out) {
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    switch (mode) {
        case SDL_BLENDMODE_NONE: out = tinted ? Formula::Modulate : Formula::Copy; return true;
        // Only an untinted 1:1 blend takes SDL's own pixel-alpha loop; the rest its general one.
        case SDL_BLENDMODE_BLEND: out = tinted || scaled ? Formula::Blend : Formula::PixelAlpha; return true;
        case SDL_BLENDMODE_ADD: out = Formula::Add; return true;
        // Other modes leave `out` untouched, so it may be used only after true.
        default: return false;
    }
}

namespace {

// Pixels are bytes B G R A in memory; two pixels fill eight 16-bit lanes.
struct Constants {
    __m128i zero = _mm_setzero_si128();
    __m128i k255 = _mm_set1_epi16(255);
    // Multiplying by 0x8081 and shifting right by 16 + 7 bits divides by 255: 65025 gives 32640
    // after the high multiply, then 255.
    __m128i reciprocal = _mm_set1_epi16(static_cast<short>(0x8081));
    // Or-ed over a spread alpha, this makes the alpha lane's own factor 255, so alpha passes
    // through the division unchanged instead of being squared.
    __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i alpha255 = _mm_set1_epi32(255);
    __m128i tint;  // B G R A lanes, twice
    explicit Constants(SDL_Color t) : tint(_mm_set_epi16(t.a, t.r, t.g, t.b, t.a, t.r, t.g, t.b)) {}
};

// v / 255 for every 16-bit v, exactly.
inline __m128i Div255(__m128i v, const Constants& k) { return _mm_srli_epi16(_mm_mulhi_epu16(v, k.reciprocal), 7); }
// Each pixel's alpha in all four of its lanes.
inline __m128i SpreadAlpha(__m128i v) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(v, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}
// Works bit by bit, so each mask byte must be all ones or all zeros.
inline __m128i Select(__m128i mask, __m128i yes, __m128i no) {
    return _mm_or_si128(_mm_and_si128(mask, yes), _mm_andnot_si128(mask, no));
}

// Two pixels' lanes of the source, tinted and premultiplied as SDL's general loop does: each
// channel times its tint / 255, then the colours times the alpha / 255.
inline __m128i Premultiplied(__m128i s, bool tinted, const Constants& k) {
    // The tint comes first because the colours must be scaled by the tinted alpha, not the texel's
    // own.
    if (tinted) s = Div255(_mm_mullo_epi16(s, k.tint), k);
    return Div255(_mm_mullo_epi16(s, _mm_or_si128(SpreadAlpha(s), k.alphaLanes)), k);
}

template <Formula F>
inline __m128i Mix(__m128i s, __m128i d, bool tinted, const Constants& k) {
    // Widened to 16 bits, as a product of two channels reaches 65025 and still fits unsigned.
    const __m128i sl = _mm_unpacklo_epi8(s, k.zero), sh = _mm_unpackhi_epi8(s, k.zero);
    if constexpr (F == Formula::Copy) {
        return s;
    } else if constexpr (F == Formula::Modulate) {
        return _mm_packus_epi16(Div255(_mm_mullo_epi16(sl, k.tint), k), Div255(_mm_mullo_epi16(sh, k.tint), k));
    } else if constexpr (F == Formula::Add) {
        const __m128i p = _mm_packus_epi16(Premultiplied(sl, tinted, k), Premultiplied(sh, tinted, k));
        // The sum stops at 255 instead of wrapping, and the frame keeps its own alpha.
        return Select(k.alphaBytes, d, _mm_adds_epu8(p, d));
    } else if constexpr (F == Formula::Blend) {
        auto half = [&](__m128i s16, __m128i d16) {
            const __m128i t = tinted ? Div255(_mm_mullo_epi16(s16, k.tint), k) : s16;
            const __m128i a = SpreadAlpha(t);
            const __m128i p = Div255(_mm_mullo_epi16(t, _mm_or_si128(a, k.alphaLanes)), k);
            // Source 200 with alpha 128 over 100 gives 100 + 49 = 149. The two weights add up to
            // 255, so the sum cannot pass 255.
            return _mm_add_epi16(p, Div255(_mm_mullo_epi16(d16, _mm_sub_epi16(k.k255, a)), k));
        };
        return _mm_packus_epi16(half(sl, _mm_unpacklo_epi8(d, k.zero)), half(sh, _mm_unpackhi_epi8(d, k.zero)));
    } else {  // PixelAlpha
        auto half = [&](__m128i s16, __m128i d16) {
            const __m128i a = SpreadAlpha(s16);
            // Shifting by 8 divides by 256, not 255, and so loses a little: 255 * 255 >> 8 is 254.
            return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, _mm_or_si128(a, k.alphaLanes)), 8),
                                 _mm_srli_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(k.k255, a)), 8));
        };
        const __m128i mixed =
            _mm_packus_epi16(half(sl, _mm_unpacklo_epi8(d, k.zero)), half(sh, _mm_unpackhi_epi8(d, k.zero)));
        const __m128i a = _mm_srli_epi32(s, 24);
        // Because of that loss, opaque texels are taken as they are and clear ones leave the frame
        // pixel alone.
        return Select(_mm_cmpeq_epi32(a, k.alpha255), s, Select(_mm_cmpeq_epi32(a, k.zero), d, mixed));
    }
}

template <Formula F>
void Rows(const Copy& c, const uint32_t* columns, bool contiguous) {
    const Constants k(c.tint);
    const bool tinted = c.tint.r != 255 || c.tint.g != 255 || c.tint.b != 255 || c.tint.a != 255;
    // Texel rows per frame row in 16.16 fixed point; heights must stay below 65536 or the shift
    // loses their top bits.
    const uint32_t incY = (static_cast<uint32_t>(c.sourceH) << 16) / static_cast<uint32_t>(c.destH);
    const int w = c.part.w;
    const uint32_t* last = nullptr;  // the row drawn from the same texel row just before
    uint32_t lastSy = 0;
    for (int y = 0; y < c.part.h; ++y) {
        // Samples at the middle of each frame row. Two texel rows over four give incY = 32768 and
        // rows 0, 0, 1, 1. Adding part.y keeps a clipped part on the same texels as the whole.
        const uint32_t sy = (incY / 2 + static_cast<uint32_t>(c.part.y + y) * incY) >> 16;
        const auto* row = reinterpret_cast<const uint32_t*>(c.source + static_cast<ptrdiff_t>(sy) * c.sourcePitch);
        auto* out = reinterpret_cast<uint32_t*>(c.dest + static_cast<ptrdiff_t>(y) * c.destPitch);
        if constexpr (F == Formula::Copy || F == Formula::Modulate) {
            // What the frame held does not count: a stretched row repeats the one above it.
            if (last && sy == lastSy) {
                std::memcpy(out, last, static_cast<size_t>(w) * 4);
                continue;
            }
            last = out;
            lastSy = sy;
        }
        // The column table already includes part.x, so only the 1:1 case moves the start.
        const uint32_t* from = row + (contiguous ? c.part.x : 0);
        if (F == Formula::Copy && contiguous) {
            std::memcpy(out, from, static_cast<size_t>(w) * 4);
            continue;
        }
        int x = 0;
        for (; x + 4 <= w; x += 4) {
            const __m128i s = contiguous ? _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x))
                                         : _mm_set_epi32(static_cast<int>(row[columns[x + 3]]), static_cast<int>(row[columns[x + 2]]),
                                                         static_cast<int>(row[columns[x + 1]]), static_cast<int>(row[columns[x]]));
            // Copy and Modulate are left out, as they write clear texels to the frame too.
            if constexpr (F == Formula::PixelAlpha || F == Formula::Blend || F == Formula::Add) {
                // Clear texels leave the frame as it is, whatever the tint; opaque untinted ones
                // blend to themselves. Panels and shadows are mostly one or the other.
                const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, k.alphaBytes), k.zero));
                // All sixteen bytes must match, so one visible texel sends the whole group on to
                // the arithmetic.
                if (clear == 0xFFFF) continue;
                // Add cannot take this shortcut, since an opaque texel still sums with the frame.
                if (F != Formula::Add && !tinted &&
                    _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, k.alphaBytes), k.alphaBytes)) == 0xFFFF) {
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), s);
                    continue;
                }
            }
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), Mix<F>(s, d, tinted, k));
        }
        if (x < w) {
            // The last one to three pixels through the same arithmetic.
            alignas(16) uint32_t s4[4] = {}, d4[4] = {};
            const int n = w - x;
            for (int i = 0; i < n; ++i) {
                s4[i] = contiguous ? from[x + i] : row[columns[x + i]];
                d4[i] = out[x + i];
            }
            const __m128i m = Mix<F>(_mm_load_si128(reinterpret_cast<const __m128i*>(s4)),
                                     _mm_load_si128(reinterpret_cast<const __m128i*>(d4)), tinted, k);
            _mm_store_si128(reinterpret_cast<__m128i*>(d4), m);
            // Only the n real pixels go back; storing all four would write beyond the part's right
            // edge.
            std::memcpy(out + x, d4, static_cast<size_t>(n) * 4);
        }
    }
}

}  // namespace

void Run(const Copy& c) {
    // Keeps zero out of the divisions and negative sizes out of the unsigned casts.
    if (c.part.w <= 0 || c.part.h <= 0 || c.sourceW <= 0 || c.sourceH <= 0 || c.destW <= 0 || c.destH <= 0) return;
    const uint32_t incX = (static_cast<uint32_t>(c.sourceW) << 16) / static_cast<uint32_t>(c.destW);
    const bool contiguous = incX == 0x10000;
    // Kept between calls to save allocations, one per thread so that parallel draws do not share
    // it.
    thread_local std::vector<uint32_t> columns;
    if (!contiguous) {
        columns.resize(static_cast<size_t>(c.part.w));
        // Three texels over two pixels give incX = 98304 and positions 49152 and 147456, so
        // columns 0 and 2.
        uint32_t pos = incX / 2 + static_cast<uint32_t>(c.part.x) * incX;
        for (int x = 0; x < c.part.w; ++x, pos += incX) columns[static_cast<size_t>(x)] = pos >> 16;
    }
    const uint32_t* cols = columns.data();
    // The formula becomes a template argument here, so the choice is made once per draw and not
    // per pixel.
    switch (c.formula) {
        case Formula::Copy: Rows<Formula::Copy>(c, cols, contiguous); break;
        case Formula::Modulate: Rows<Formula::Modulate>(c, cols, contiguous); break;
        case Formula::PixelAlpha: Rows<Formula::PixelAlpha>(c, cols, contiguous); break;
        case Formula::Blend: Rows<Formula::Blend>(c, cols, contiguous); break;
        case Formula::Add: Rows<Formula::Add>(c, cols, contiguous); break;
    }
}

}  // namespace engine::blit
