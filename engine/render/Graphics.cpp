#include "engine/render/Graphics.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Plain data, so it is still valid while other statics (textures in the registry) die at exit.
struct DeviceState {
    uint64_t nextGeneration = 1;
    uint64_t liveGeneration = 0;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}
std::unique_ptr<Graphics>& Current() {
    static std::unique_ptr<Graphics> g;
    return g;
}
}  // namespace

Graphics* Graphics::Get() { return Current().get(); }

Graphics& Graphics::Open() { return Open(Screen::width(), Screen::height()); }

Graphics& Graphics::Open(int width, int height) {
    auto& g = Current();
    if (g && !g->window_ && g->width_ == width && g->height_ == height) return *g;
    g.reset();
    g.reset(new Graphics());
    g->InitSoftware(width, height);
    g->Register();
    return *g;
}

Graphics& Graphics::OpenForWindow(SDL_Window* window) {
    auto& g = Current();
    g.reset();
    g.reset(new Graphics());
    Graphics& d = *g;
    d.window_ = window;
    d.width_ = Screen::width();
    d.height_ = Screen::height();
    d.windowRenderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!d.windowRenderer_) d.windowRenderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (!d.windowRenderer_) d.windowRenderer_ = SDL_CreateRenderer(window, -1, 0);
    if (!d.windowRenderer_) {
        Log::Error(std::string("Graphics: no renderer for the window: ") + SDL_GetError());
    } else {
        d.target_ = SDL_CreateTexture(d.windowRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, d.width_,
                                      d.height_);
        if (d.target_ && SDL_SetRenderTarget(d.windowRenderer_, d.target_) == 0) {
            d.renderer_ = d.windowRenderer_;
        } else {
            // Draw in software and upload each finished frame instead.
            if (d.target_) SDL_DestroyTexture(d.target_);
            d.target_ = nullptr;
            d.upload_ = SDL_CreateTexture(d.windowRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                          d.width_, d.height_);
            d.InitSoftware(d.width_, d.height_);
        }
        if (d.target_) SDL_SetTextureScaleMode(d.target_, SDL_ScaleModeLinear);
        if (d.upload_) SDL_SetTextureScaleMode(d.upload_, SDL_ScaleModeLinear);
    }
    if (d.renderer_) SDL_SetRenderDrawBlendMode(d.renderer_, SDL_BLENDMODE_BLEND);
    d.Register();
    return d;
}

bool Graphics::InitSoftware(int width, int height) {
    width_ = width;
    height_ = height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Graphics: no frame surface: ") + SDL_GetError());
        return false;
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Graphics: no software renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

void Graphics::Register() {
    generation_ = State().nextGeneration++;
    State().liveGeneration = generation_;
    Clear(Color::black());
}

void Graphics::Close() { Current().reset(); }

bool Graphics::IsLiveGeneration(uint64_t generation) {
    return generation != 0 && State().liveGeneration == generation;
}

Graphics::~Graphics() {
    State().liveGeneration = 0;
    if (renderer_ && renderer_ != windowRenderer_) SDL_DestroyRenderer(renderer_);
    if (windowRenderer_) {
        // Unbound first: SDL leaks a little when a renderer dies drawing into a texture.
        SDL_SetRenderTarget(windowRenderer_, nullptr);
        if (target_) SDL_DestroyTexture(target_);
        if (upload_) SDL_DestroyTexture(upload_);
        SDL_DestroyRenderer(windowRenderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Graphics::NativeTexture(Texture& texture) { return texture.Native(renderer_, generation_); }

void Graphics::DrawTo(SDL_Texture* texture) {
    if (!renderer_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, texture);
    drawingToFrame_ = texture == (surface_ ? nullptr : target_);
}

void Graphics::DrawToFrame() { DrawTo(surface_ ? nullptr : target_); }

void Graphics::Flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

void Graphics::Clear(Color c) {
    if (!renderer_) return;
    if (Recording()) {
        cache_.Clear({c.R8(), c.G8(), c.B8(), c.A8()});
        return;
    }
    if (drawingToFrame_) cache_.Invalidate();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::BeginFrame() {
    // Only the software target can be kept and patched; a window's renderer draws fast anyway.
    if (surface_ && renderer_) cache_.Begin();
}

void Graphics::EndFrame() {
    if (cache_.recording()) cache_.Run(renderer_, surface_);
}

void Graphics::SetClip(const SDL_Rect* clip) {
    if (!renderer_) return;
    if (Recording())
        cache_.SetClip(clip);
    else
        SDL_RenderSetClipRect(renderer_, clip);
}

void Graphics::DrawGeometry(SDL_Texture* texture, const void* owner, uint64_t version, SDL_BlendMode mode,
                            const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (!renderer_) return;
    if (Recording()) {
        cache_.Geometry(texture, owner, version, mode, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (drawingToFrame_) cache_.Invalidate();
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, indices, indexCount);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::FillRect(const SDL_FRect& r, Color c) {
    if (!renderer_) return;
    if (Recording()) {
        cache_.Fill(r, {c.R8(), c.G8(), c.B8(), c.A8()});
        return;
    }
    if (drawingToFrame_) cache_.Invalidate();
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::ReadCache() {
    if (readCacheFrame_ == framesDrawn_ && !readCache_.empty()) return;
    readCache_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, readCache_.data(), width_ * 4) != 0)
        Log::Error(std::string("Graphics: the frame could not be read: ") + SDL_GetError());
    readCacheFrame_ = framesDrawn_;
}

Color Graphics::ReadPixel(int x, int y) {
    if (!renderer_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    Flush();
    int row = height_ - 1 - y;
    if (surface_) {
        const auto* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
        uint32_t v = *reinterpret_cast<const uint32_t*>(p);
        uint8_t r, g, b, a;
        SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
        return Color::FromRGBA8(r, g, b, a);
    }
    ReadCache();
    const uint8_t* p = readCache_.data() + (static_cast<size_t>(row) * width_ + x) * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

std::vector<uint8_t> Graphics::ReadPixels() {
    std::vector<uint8_t> out;
    if (!renderer_) return out;
    Flush();
    if (surface_) {
        out.resize(static_cast<size_t>(width_) * height_ * 4);
        SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                          SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4);
        return out;
    }
    readCacheFrame_ = UINT64_MAX;
    ReadCache();
    return readCache_;
}

bool Graphics::SavePNG(const std::string& path) {
    if (!renderer_) return false;
    int rc;
    if (surface_) {
        Flush();
        rc = IMG_SavePNG(surface_, path.c_str());
    } else {
        std::vector<uint8_t> px = ReadPixels();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), width_, height_, 32, width_ * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
        rc = s ? IMG_SavePNG(s, path.c_str()) : -1;
        if (s) SDL_FreeSurface(s);
    }
    if (rc != 0) {
        Log::Error("Screenshot '" + path + "' could not be written: " + IMG_GetError());
        return false;
    }
    return true;
}

void Graphics::Present(int dstX, int dstY, int dstW, int dstH) {
    if (!windowRenderer_) return;
    Flush();
    SDL_Texture* frame = target_;
    if (!frame && upload_ && surface_) {
        SDL_UpdateTexture(upload_, nullptr, surface_->pixels, surface_->pitch);
        frame = upload_;
    }
    SDL_SetRenderTarget(windowRenderer_, nullptr);
    SDL_RenderSetClipRect(windowRenderer_, nullptr);
    SDL_SetRenderDrawColor(windowRenderer_, 0, 0, 0, 255);
    SDL_RenderClear(windowRenderer_);
    if (frame) {
        SDL_Rect dst{dstX, dstY, dstW, dstH};
        SDL_RenderCopy(windowRenderer_, frame, nullptr, &dst);
    }
    SDL_RenderPresent(windowRenderer_);
    if (target_) SDL_SetRenderTarget(windowRenderer_, target_);
}

}  // namespace engine
