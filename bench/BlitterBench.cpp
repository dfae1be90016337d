// Our picture copies (engine/render/Blitter.h) beside SDL's software renderer doing the same
// copy, a full 750 x 1334 frame of each kind: a picture shown at its own size or stretched from
// a fifth of it, untinted or tinted and faded, opaque or blended or added. Read beside
// BM_BareSdlFullScreenCopy (the floor of every frame).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "engine/render/Blitter.h"

namespace {

constexpr int kW = 750, kH = 1334;

struct Setup {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* picture = nullptr;
    int pw, ph;
    std::vector<uint32_t> texels;
    explicit Setup(bool scaled) : pw(scaled ? kW / 5 : kW), ph(scaled ? kH / 5 : kH) {
        // A round panel with a soft rim on a clear ground, as panels, buttons and shadows are:
        // runs of opaque and of clear texels, blended ones between.
        std::mt19937 rng(5);
        texels.resize(static_cast<size_t>(pw) * ph);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                const float dx = (x - pw * 0.5f) / (pw * 0.5f), dy = (y - ph * 0.5f) / (ph * 0.5f);
                const float rim = (1.0f - (dx * dx + dy * dy)) * 12.0f;
                const uint32_t a = rim <= 0 ? 0 : rim >= 1 ? 255 : static_cast<uint32_t>(rim * 255);
                texels[static_cast<size_t>(y) * pw + x] = (a << 24) | (rng() & 0xFFFFFF);
            }
        picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pw, ph);
        SDL_UpdateTexture(picture, nullptr, texels.data(), pw * 4);
        SDL_FillRect(frame, nullptr, 0xFF3060A0);
    }
    ~Setup() {
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(frame);
    }
};

// Arg 0: ours (1) or SDL's (0); 1: stretched; 2: blend mode (0 none, 1 blend, 2 add); 3: tinted.
void BM_PictureCopy(benchmark::State& state) {
    const bool ours = state.range(0) != 0, scaled = state.range(1) != 0, tinted = state.range(3) != 0;
    const SDL_BlendMode mode = state.range(2) == 0 ? SDL_BLENDMODE_NONE : state.range(2) == 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_ADD;
    Setup s(scaled);
    const SDL_Color tint = tinted ? SDL_Color{230, 200, 160, 180} : SDL_Color{255, 255, 255, 255};
    engine::blit::Copy copy;
    copy.source = reinterpret_cast<const uint8_t*>(s.texels.data());
    copy.sourcePitch = s.pw * 4;
    copy.sourceW = s.pw;
    copy.sourceH = s.ph;
    copy.destW = kW;
    copy.destH = kH;
    copy.part = {0, 0, kW, kH};
    copy.dest = static_cast<uint8_t*>(s.frame->pixels);
    copy.destPitch = s.frame->pitch;
    copy.tint = tint;
    engine::blit::FormulaFor(mode, tint, scaled, copy.formula);
    SDL_SetTextureBlendMode(s.picture, mode);
    SDL_SetTextureColorMod(s.picture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(s.picture, tint.a);
    for (auto _ : state) {
        if (ours) {
            engine::blit::Run(copy);
        } else {
            SDL_RenderCopy(s.renderer, s.picture, nullptr, nullptr);
            SDL_RenderFlush(s.renderer);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kW * kH);  // pixels
}
BENCHMARK(BM_PictureCopy)
    ->ArgNames({"ours", "scaled", "mode", "tinted"})
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
