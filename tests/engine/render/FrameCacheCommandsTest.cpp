// The frame cache on its own, against SDL drawing the same commands straight away: a frame drawn
// in full skips only what a later command hides, and a patched frame redraws untextured geometry
// only around the triangles that changed, with the same pixels as a full redraw.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "engine/render/FrameCache.h"

using engine::FrameCache;

namespace {

constexpr int kW = 200, kH = 150;

// A target, its software renderer and one picture uploaded to it.
struct Target {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_Texture* picture = nullptr;
    SDL_Texture* streamed = nullptr;  // as the game's pictures are uploaded
    explicit Target(uint32_t seed) {
        std::mt19937 rng(seed);
        auto* px = static_cast<uint32_t*>(surface->pixels);
        for (int i = 0; i < kW * kH; ++i) px[i] = rng();  // what was there before: must not show
        SDL_Surface* p = SDL_CreateRGBSurfaceWithFormat(0, 16, 12, 32, SDL_PIXELFORMAT_ARGB8888);
        std::mt19937 paint(99);
        for (int i = 0; i < 16 * 12; ++i) static_cast<uint32_t*>(p->pixels)[i] = paint();
        picture = SDL_CreateTextureFromSurface(renderer, p);
        streamed = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 16, 12);
        SDL_UpdateTexture(streamed, nullptr, p->pixels, p->pitch);
        SDL_FreeSurface(p);
    }
    ~Target() {
        SDL_DestroyTexture(streamed);
        SDL_DestroyTexture(picture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    SDL_Texture* Texture(int kind) const;
    bool operator==(const Target& o) const { return std::memcmp(surface->pixels, o.surface->pixels, kW * kH * 4) == 0; }
};

SDL_Vertex V(float x, float y, SDL_Color c, float u = 0, float v = 0) { return {{x, y}, c, {u, v}}; }

// An upright picture quad, corners in the order sprites give them.
std::vector<SDL_Vertex> Quad(float x0, float y0, float x1, float y1, SDL_Color c = {255, 255, 255, 255}) {
    return {V(x0, y0, c, 0, 0), V(x1, y0, c, 1, 0), V(x1, y1, c, 1, 1), V(x0, y1, c, 0, 1)};
}
const std::vector<int> kQuad = {0, 1, 2, 0, 2, 3};

// One drawing step, given both to the cache and straight to SDL.
struct Step {
    enum Kind { Clear, Fill, Picture, Flat, Streamed };
    explicit Step(Kind k) : kind(k) {}
    Kind kind;
    SDL_Color color{};
    SDL_FRect rect{};
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clipped = false;
    SDL_Rect clip{};
};

SDL_Texture* Target::Texture(int kind) const {
    return kind == Step::Picture ? picture : kind == Step::Streamed ? streamed : nullptr;
}

void Record(FrameCache& cache, Target& t, const std::vector<Step>& steps) {
    cache.Begin();
    for (const Step& s : steps) {
        cache.SetClip(s.clipped ? &s.clip : nullptr);
        switch (s.kind) {
            case Step::Clear: cache.Clear(s.color); break;
            case Step::Fill: cache.Fill(s.rect, s.color); break;
            case Step::Picture:
            case Step::Flat:
            case Step::Streamed:
                cache.Geometry(t.Texture(s.kind), s.kind == Step::Flat ? nullptr : &t, 1, s.mode, s.vertices.data(),
                               static_cast<int>(s.vertices.size()), s.indices.data(), static_cast<int>(s.indices.size()));
                break;
        }
    }
    cache.SetClip(nullptr);
    cache.Run(t.renderer, t.surface);
}

void DrawNow(Target& t, const std::vector<Step>& steps) {
    SDL_Renderer* r = t.renderer;
    for (const Step& s : steps) {
        SDL_RenderSetClipRect(r, s.clipped ? &s.clip : nullptr);
        SDL_SetRenderDrawColor(r, s.color.r, s.color.g, s.color.b, s.color.a);
        switch (s.kind) {
            case Step::Clear:
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderClear(r);
                break;
            case Step::Fill:
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(r, &s.rect);
                break;
            case Step::Picture:
            case Step::Flat:
            case Step::Streamed:
                if (SDL_Texture* texture = t.Texture(s.kind))
                    SDL_SetTextureBlendMode(texture, s.mode);
                else
                    SDL_SetRenderDrawBlendMode(r, s.mode);
                SDL_RenderGeometry(r, t.Texture(s.kind), s.vertices.data(), static_cast<int>(s.vertices.size()),
                                   s.indices.data(), static_cast<int>(s.indices.size()));
                break;
        }
        SDL_RenderFlush(r);
    }
    SDL_RenderSetClipRect(r, nullptr);
}

Step ClearStep(SDL_Color c) {
    Step s{Step::Clear};
    s.color = c;
    return s;
}
Step FillStep(SDL_FRect r, SDL_Color c) {
    Step s{Step::Fill};
    s.color = c;
    s.rect = r;
    return s;
}
Step PictureStep(std::vector<SDL_Vertex> v, SDL_BlendMode mode, std::vector<int> idx = kQuad) {
    Step s{Step::Picture};
    s.mode = mode;
    s.vertices = std::move(v);
    s.indices = std::move(idx);
    return s;
}
Step FlatStep(std::vector<SDL_Vertex> v, std::vector<int> idx, SDL_BlendMode mode = SDL_BLENDMODE_NONE) {
    Step s{Step::Flat};
    s.mode = mode;
    s.vertices = std::move(v);
    s.indices = std::move(idx);
    return s;
}

// Under a last step that may or may not hide them: a picture, a half-covering fill and a blended
// picture, on a target whose old pixels are noise.
TEST(FrameCacheCommands, AFullFrameSkipsOnlyWhatALaterCommandHides) {
    const SDL_Color red{200, 30, 30, 255}, half{30, 200, 30, 128};
    struct Case {
        const char* name;
        std::function<Step()> last;
    };
    const Case cases[] = {
        {"clear", [&] { return ClearStep({10, 20, 30, 255}); }},
        {"fill of the whole target", [&] { return FillStep({0, 0, kW, kH}, red); }},
        {"fill a half pixel short", [&] { return FillStep({0.5f, 0, kW, kH}, red); }},
        {"fill one pixel short", [&] { return FillStep({0, 0, kW - 1, kH}, red); }},
        {"opaque picture over the target", [&] { return PictureStep(Quad(-20, -10, kW + 20, kH + 10), SDL_BLENDMODE_NONE); }},
        {"opaque picture one row short", [&] { return PictureStep(Quad(-20, 1, kW + 20, kH + 10), SDL_BLENDMODE_NONE); }},
        {"opaque picture off the whole pixels", [&] { return PictureStep(Quad(-0.5f, 0, kW, kH), SDL_BLENDMODE_NONE); }},
        {"blended picture over the target", [&] { return PictureStep(Quad(-20, -10, kW + 20, kH + 10), SDL_BLENDMODE_BLEND); }},
        {"opaque picture under a smaller clip",
         [&] {
             Step s = PictureStep(Quad(-20, -10, kW + 20, kH + 10), SDL_BLENDMODE_NONE);
             s.clipped = true;
             s.clip = {0, 0, kW, kH - 3};
             return s;
         }},
        {"opaque picture, triangles the other way round",
         [&] { return PictureStep(Quad(-20, -10, kW + 20, kH + 10), SDL_BLENDMODE_NONE, {0, 1, 3, 1, 2, 3}); }},
    };
    for (const Case& c : cases) {
        const std::vector<Step> steps = {PictureStep(Quad(10, 10, 90, 70), SDL_BLENDMODE_NONE), FillStep({40, 20, 100, 100}, red),
                                         PictureStep(Quad(5, 40, 150, 140), SDL_BLENDMODE_BLEND),
                                         FlatStep({V(0, 0, half), V(150, 20, half), V(30, 140, half)}, {0, 1, 2}, SDL_BLENDMODE_BLEND),
                                         c.last()};
        Target cached(7), direct(7);
        FrameCache cache;
        Record(cache, cached, steps);
        DrawNow(direct, steps);
        EXPECT_TRUE(cached == direct) << c.name;
    }
}

// A batch of flat triangles (a wide still slab, a moving figure, a shaded and a blended piece)
// under a scaled picture, over several frames: each patched frame equals a full redraw, the slab
// alone does not make its whole box change, and a figure that gains a triangle is still right.
TEST(FrameCacheCommands, PatchedFlatGeometryEqualsAFullRedrawAndStaysAroundWhatMoved) {
    const SDL_Color slab{90, 100, 120, 255}, figure{240, 200, 40, 255}, glass{40, 200, 240, 100};
    auto frame = [&](float x, bool extra) {
        std::vector<SDL_Vertex> v = {V(-50, 100, slab), V(kW + 50, 100, slab), V(kW + 50, 140, slab), V(-50, 140, slab)};
        std::vector<int> idx = {0, 1, 2, 0, 2, 3};
        auto tri = [&](SDL_Vertex a, SDL_Vertex b, SDL_Vertex c) {
            const int base = static_cast<int>(v.size());
            v.insert(v.end(), {a, b, c});
            idx.insert(idx.end(), {base, base + 1, base + 2});
        };
        tri(V(x, 60, figure), V(x + 20, 60, figure), V(x + 10, 110.5f, figure));
        tri(V(x + 3, 70, {255, 0, 0, 255}), V(x + 17, 70, {0, 255, 0, 255}), V(x + 10, 95, {0, 0, 255, 255}));
        if (extra) tri(V(x, 40, figure), V(x + 20, 40, figure), V(x + 10, 60, figure));
        tri(V(150, 10, glass), V(190, 10, glass), V(170, 120, glass));  // still, over the slab
        return std::vector<Step>{ClearStep({0, 0, 0, 255}),
                                 FillStep({0, 0, kW, kH}, {20, 40, 80, 255}),
                                 FlatStep(v, idx),
                                 PictureStep(Quad(120, 90, 143, 127), SDL_BLENDMODE_BLEND)};
    };
    Target patched(3);
    FrameCache cache;
    for (int i = 0; i < 12; ++i) {
        const std::vector<Step> steps = frame(10.0f + 9.5f * static_cast<float>(i), i >= 8);
        Record(cache, patched, steps);
        Target full(3);
        FrameCache fresh;
        Record(fresh, full, steps);
        EXPECT_TRUE(patched == full) << "frame " << i;
        if (i >= 2) {
            EXPECT_LT(cache.lastRedrawnPixels(), kW * kH / 4) << "frame " << i;
        }
    }
}

}  // namespace

// Opaque flat triangles reaching far off the target (a corner seen just past the near plane):
// the rows and spans are cut to the target before any conversion, and the pixels are right.
TEST(FrameCacheCommands, FarCornersFillExactlyTheRowsInside) {
    const SDL_Color ink{250, 20, 20, 255};
    struct Case {
        const char* name;
        SDL_FPoint a, b, c;
        int firstRow;  // rows from here down are wholly covered, rows above untouched
    };
    const Case cases[] = {
        {"far below, wide", {-1e9f, 10}, {1e9f, 10}, {0, 1e9f}, 10},
        {"far beyond float pixels", {-1e30f, 40}, {1e30f, 40}, {0, 1e30f}, 40},
        {"far above, reaching down", {-1e20f, 1e20f}, {1e20f, 1e20f}, {0, -1e20f}, 0},
    };
    for (const Case& c : cases) {
        Target t(11);
        FrameCache cache;
        Record(cache, t, {ClearStep({0, 0, 0, 255}), FlatStep({V(c.a.x, c.a.y, ink), V(c.b.x, c.b.y, ink), V(c.c.x, c.c.y, ink)}, {0, 1, 2})});
        const auto* px = static_cast<const uint32_t*>(t.surface->pixels);
        const uint32_t red = SDL_MapRGBA(t.surface->format, ink.r, ink.g, ink.b, ink.a);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) wrong += (px[y * kW + x] == red) != (y >= c.firstRow);
        EXPECT_EQ(wrong, 0) << c.name;
    }
}

// A picture stretched over a quad that reaches past the target, drawn for the pixels seen only:
// the same pixels SDL gives, off each side, in each blend mode, tinted, faded and clipped.
TEST(FrameCacheCommands, AStretchedPictureOffTheTargetIsDrawnAsSdlDrawsIt) {
    struct Case {
        const char* name;
        float x0, y0, x1, y1;
        SDL_BlendMode mode;
        SDL_Color colour;
        bool clipped;
    };
    const SDL_Color white{255, 255, 255, 255}, tint{200, 120, 40, 160};
    const Case cases[] = {
        {"over all of it, opaque", -30, -40, kW + 17, kH + 23, SDL_BLENDMODE_NONE, white, false},
        {"off the left, blended", -61, 20, 90, 131, SDL_BLENDMODE_BLEND, white, false},
        {"off the top, tinted and faded", 33, -250, 180, 70, SDL_BLENDMODE_BLEND, tint, false},
        {"off the right, added", 150, 10, 420, 77, SDL_BLENDMODE_ADD, tint, false},
        {"off the bottom, shrunk", 20, 140, 27, 160, SDL_BLENDMODE_BLEND, white, false},
        {"mostly below, clipped", -500, 130, 700, 900, SDL_BLENDMODE_BLEND, tint, true},
        {"wholly off", -90, -90, -10, -5, SDL_BLENDMODE_BLEND, white, false},
    };
    for (const Case& c : cases)
        for (bool withOthers : {false, true}) {
            // Alone, and as the middle quad of three in one command (a sliced sprite's pieces):
            // one stretched inside the target, then this one, then one over part of the picture.
            Step step{Step::Streamed};
            step.mode = c.mode;
            step.vertices = Quad(c.x0, c.y0, c.x1, c.y1, c.colour);
            step.indices = kQuad;
            if (withOthers) {
                std::vector<SDL_Vertex> inside = Quad(30, 30, 61, 77, c.colour), part = Quad(-7, 100, 50, 170, c.colour);
                part[1].tex_coord.x = part[2].tex_coord.x = 0.5f;
                step.vertices.insert(step.vertices.begin(), inside.begin(), inside.end());
                step.vertices.insert(step.vertices.end(), part.begin(), part.end());
                step.indices = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7, 8, 9, 10, 8, 10, 11};
            }
            step.clipped = c.clipped;
            step.clip = {15, 25, 150, 110};
            Target cached(21), direct(21);
            FrameCache cache;
            Record(cache, cached, {step});
            DrawNow(direct, {step});
            EXPECT_TRUE(cached == direct) << c.name << (withOthers ? ", among other quads" : "");
        }
}
