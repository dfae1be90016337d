// Our own picture copies (Blitter.h, through the frame cache) against SDL's software renderer
// drawing the same commands: random pictures, sizes, places, parts of pictures, tints, fades,
// blend modes and clips, on a target whose old pixels are noise, must give the same bytes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/FrameCache.h"

namespace {

constexpr int kW = 160, kH = 120;

struct Frame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    Frame(const std::vector<uint32_t>& noise) { std::memcpy(surface->pixels, noise.data(), noise.size() * 4); }
    ~Frame() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A streamed picture as the game uploads one.
    SDL_Texture* Picture(int w, int h, const std::vector<uint32_t>& texels) const {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        SDL_UpdateTexture(t, nullptr, texels.data(), w * 4);
        return t;
    }
};

struct Command {
    SDL_BlendMode mode;
    bool clipped;
    SDL_Rect clip;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::string text;
};

// A random copy: one to three quads of one picture, each anywhere from wholly inside the frame to
// far past its edge, 1:1 or stretched or shrunk, whole or part of the picture, on whole pixels or
// not, untinted or tinted and faded.
Command RandomCommand(std::mt19937& rng, int tw, int th) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto chance = [&](int percent) { return pick(0, 99) < percent; };
    Command c;
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD};
    c.mode = modes[pick(0, 3)];
    c.clipped = chance(25);
    c.clip = {pick(-10, kW / 2), pick(-10, kH / 2), pick(0, kW), pick(0, kH)};
    std::ostringstream text;
    text << "mode " << c.mode << " picture " << tw << "x" << th;
    if (c.clipped) text << " clip " << c.clip.x << "," << c.clip.y << " " << c.clip.w << "x" << c.clip.h;
    const int quads = pick(1, 3);
    for (int q = 0; q < quads; ++q) {
        // The part of the picture, in texels or in any fraction.
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (chance(50)) {
            const int x0 = pick(0, tw - 1), y0 = pick(0, th - 1);
            u0 = static_cast<float>(x0) / tw;
            v0 = static_cast<float>(y0) / th;
            u1 = static_cast<float>(pick(x0 + 1, tw)) / tw;
            v1 = static_cast<float>(pick(y0 + 1, th)) / th;
        } else if (chance(40)) {
            u0 = std::uniform_real_distribution<float>(0, 0.5f)(rng);
            v0 = std::uniform_real_distribution<float>(0, 0.5f)(rng);
            u1 = std::uniform_real_distribution<float>(0.5f, 1)(rng);
            v1 = std::uniform_real_distribution<float>(0.5f, 1)(rng);
        }
        const float sw = (u1 - u0) * tw, sh = (v1 - v0) * th;
        float w = chance(40) ? sw : static_cast<float>(pick(1, 3 * kW / 2)), h = chance(40) ? sh : static_cast<float>(pick(1, 3 * kH / 2));
        if (chance(20)) w = std::round(sw), h = std::round(sh) + pick(-1, 1);  // a text one pixel off its picture
        float x = static_cast<float>(pick(-kW / 2, kW)), y = static_cast<float>(pick(-kH / 2, kH));
        if (chance(30)) x += std::uniform_real_distribution<float>(-1, 1)(rng), w += std::uniform_real_distribution<float>(-1, 1)(rng);
        if (chance(30)) y += std::uniform_real_distribution<float>(-1, 1)(rng);
        if (w <= 0.1f) w = 1;
        if (h <= 0.1f) h = 1;
        SDL_Color colour{255, 255, 255, 255};
        if (chance(50)) {
            colour = {static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)), static_cast<Uint8>(pick(0, 255)), 255};
            if (chance(50)) colour = {255, 255, 255, 255};
            if (chance(60)) colour.a = static_cast<Uint8>(pick(0, 255));
        }
        const int base = static_cast<int>(c.vertices.size());
        c.vertices.push_back({{x, y}, colour, {u0, v0}});
        c.vertices.push_back({{x + w, y}, colour, {u1, v0}});
        c.vertices.push_back({{x + w, y + h}, colour, {u1, v1}});
        c.vertices.push_back({{x, y + h}, colour, {u0, v1}});
        for (int k : {0, 1, 2, 0, 2, 3}) c.indices.push_back(base + k);
        text << " | quad " << x << "," << y << " " << w << "x" << h << " uv " << u0 << "," << v0 << "-" << u1 << "," << v1
             << " colour " << int(colour.r) << "," << int(colour.g) << "," << int(colour.b) << "," << int(colour.a);
    }
    c.text = text.str();
    return c;
}

// Texels of every kind a picture has: clear, opaque, and in between, often in runs.
std::vector<uint32_t> RandomTexels(std::mt19937& rng, int n) {
    std::vector<uint32_t> t(static_cast<size_t>(n));
    for (uint32_t& p : t) {
        const uint32_t kind = rng() % 4;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : rng() & 255;
        p = (a << 24) | (rng() & 0xFFFFFF);
    }
    return t;
}

TEST(Blitter, CopiesArePixelForPixelSdls) {
    int failed = 0;
    for (uint32_t seed = 1; seed <= 3000; ++seed) {
        std::mt19937 rng(seed);
        const int tw = 1 + static_cast<int>(rng() % 70), th = 1 + static_cast<int>(rng() % 50);
        const std::vector<uint32_t> texels = RandomTexels(rng, tw * th);
        std::vector<uint32_t> noise(kW * kH);
        for (uint32_t& p : noise) p = rng();
        const Command c = RandomCommand(rng, tw, th);

        Frame ours(noise), sdl(noise);
        SDL_Texture* ourPicture = ours.Picture(tw, th, texels);
        SDL_Texture* sdlPicture = sdl.Picture(tw, th, texels);
        engine::FrameCache cache;
        cache.Begin();
        cache.SetClip(c.clipped ? &c.clip : nullptr);
        cache.Geometry(ourPicture, &ours, 1, c.mode, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                       static_cast<int>(c.indices.size()));
        cache.Run(ours.renderer, ours.surface);

        SDL_RenderSetClipRect(sdl.renderer, c.clipped ? &c.clip : nullptr);
        SDL_SetTextureBlendMode(sdlPicture, c.mode);
        SDL_RenderGeometry(sdl.renderer, sdlPicture, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
        SDL_RenderFlush(sdl.renderer);

        const auto* a = static_cast<const uint32_t*>(ours.surface->pixels);
        const auto* b = static_cast<const uint32_t*>(sdl.surface->pixels);
        int wrong = 0, firstWrong = -1;
        for (int i = 0; i < kW * kH; ++i)
            if (a[i] != b[i] && wrong++ == 0) firstWrong = i;
        EXPECT_EQ(wrong, 0) << "seed " << seed << ": " << c.text << "; first at " << firstWrong % kW << "," << firstWrong / kW;
        SDL_DestroyTexture(ourPicture);
        SDL_DestroyTexture(sdlPicture);
        if (wrong && ++failed == 5) break;  // enough to go on
    }
}

// The same random copies drawn again in part: a small patch moves under each, and the frame
// cache draws the copy again only inside the patch's old and new places. Every patched frame
// must be the frame a full redraw gives.
TEST(Blitter, ACopyDrawnInPartGivesTheWholeCopysPixels) {
    int failed = 0, inPart = 0;
    for (uint32_t seed = 1; seed <= 1500; ++seed) {
        std::mt19937 rng(seed + 100000);
        const int tw = 1 + static_cast<int>(rng() % 70), th = 1 + static_cast<int>(rng() % 50);
        const std::vector<uint32_t> texels = RandomTexels(rng, tw * th);
        const Command c = RandomCommand(rng, tw, th);
        const std::vector<uint32_t> noise(kW * kH, 0);
        Frame patched(noise), full(noise);
        SDL_Texture* patchedPicture = patched.Picture(tw, th, texels);
        SDL_Texture* fullPicture = full.Picture(tw, th, texels);
        const SDL_Color ground{40, 60, 90, 255}, patch{220, 180, 30, 255};
        auto record = [&](engine::FrameCache& cache, Frame& f, SDL_Texture* picture, float px, float py) {
            cache.Begin();
            cache.Clear(ground);
            const std::vector<SDL_Vertex> quad = {{{px, py}, patch, {0, 0}}, {{px + 13, py}, patch, {0, 0}},
                                                  {{px + 13, py + 9}, patch, {0, 0}}, {{px, py + 9}, patch, {0, 0}}};
            const int idx[6] = {0, 1, 2, 0, 2, 3};
            cache.Geometry(nullptr, nullptr, 0, SDL_BLENDMODE_NONE, quad.data(), 4, idx, 6);
            cache.SetClip(c.clipped ? &c.clip : nullptr);
            cache.Geometry(picture, &f, 1, c.mode, c.vertices.data(), static_cast<int>(c.vertices.size()), c.indices.data(),
                           static_cast<int>(c.indices.size()));
            cache.SetClip(nullptr);
            cache.Run(f.renderer, f.surface);
        };
        engine::FrameCache cache;
        float px = 0, py = 0;
        for (int frame = 0; frame < 4; ++frame) {
            px = static_cast<float>(rng() % (kW - 13));
            py = static_cast<float>(rng() % (kH - 9));
            record(cache, patched, patchedPicture, px, py);
        }
        engine::FrameCache fresh;
        record(fresh, full, fullPicture, px, py);
        const bool same = std::memcmp(patched.surface->pixels, full.surface->pixels, kW * kH * 4) == 0;
        EXPECT_TRUE(same) << "seed " << seed << ": " << c.text;
        inPart += cache.lastRedrawnPixels() < kW * kH;
        SDL_DestroyTexture(patchedPicture);
        SDL_DestroyTexture(fullPicture);
        if (!same && ++failed == 5) break;
    }
    // Only copies that SDL stretches under their own clip are drawn whole again.
    EXPECT_GT(inPart, 1400);
}

}  // namespace
