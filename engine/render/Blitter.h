#pragma once
// Copies of a rectangle of an ARGB8888 picture into an ARGB8888 frame, nearest texel, with the
// pixels SDL's software renderer gives for the same copy, byte for byte, but several times
// faster (four pixels at a time). SDL picks its arithmetic by the kind of copy, and so do we:
// - Copy: the texels as they are (a plain copy, or a nearest stretch);
// - Modulate: each channel times its colour (alpha: the alpha) / 255, nothing blended;
// - PixelAlpha: SDL's 1:1 blend of an untinted picture: per channel (s * a >> 8) +
//   (d * (255 - a) >> 8), the alpha channel with 255 for a, and a texel of alpha 0 or 255 left
//   out or copied whole;
// - Blend: the tinted or scaled blend: s = s * tint / 255, s = s * a / 255 for the colours,
//   then d = s + (255 - a) * d / 255 in every channel;
// - Add: as Blend, then d = min(255, s + d) for the colours, the frame's alpha kept.
// FormulaFor says which one SDL uses. Sampling is SDL's 16.16 step: texel
// ((inc / 2 + i * inc) >> 16) for pixel i of the destination rectangle, inc = (src << 16) / dst.
#include <SDL.h>

#include <cstdint>

namespace engine::blit {

enum class Formula : uint8_t { Copy, Modulate, PixelAlpha, Blend, Add };

// The arithmetic of SDL's copy of a picture with that blend mode and tint, 1:1 or scaled;
// false for modes it has no formula for here.
bool FormulaFor(SDL_BlendMode mode, SDL_Color tint, bool scaled, Formula& out);

struct Copy {
    const uint8_t* source = nullptr;  // top left texel of the source rectangle
    int sourcePitch = 0;              // bytes
    int sourceW = 0, sourceH = 0;     // the source rectangle (sets the step)
    int destW = 0, destH = 0;         // the whole destination rectangle
    SDL_Rect part{};                  // the part of the destination rectangle drawn, inside it
    uint8_t* dest = nullptr;          // the frame's pixel under the part's top left corner
    int destPitch = 0;                // bytes
    Formula formula = Formula::Copy;
    SDL_Color tint{255, 255, 255, 255};
};

// Draws the part; sizes must be positive and under 32768.
void Run(const Copy& copy);

}  // namespace engine::blit
