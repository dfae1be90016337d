/*
 * Wraps an SDL target texture that is made on demand and tied to one device by its generation
 * number. Target makes or replaces it, and ReadPixels copies it into a Texture.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

namespace engine {

// Sizes below 1 become 1, so the texture always has a pixel.
RenderTexture::RenderTexture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

RenderTexture::~RenderTexture() {
    // SDL frees a renderer's textures along with it, so a handle from a dead device must not be
    // destroyed again.
    if (native_ && Graphics::IsLiveGeneration(generation_)) SDL_DestroyTexture(native_);
}

SDL_Texture* RenderTexture::Target(Graphics& g) {
    if (native_ && generation_ != g.generation()) {
        if (Graphics::IsLiveGeneration(generation_)) SDL_DestroyTexture(native_);
        native_ = nullptr;
    }
    if (!native_ && g.renderer()) {
        native_ = SDL_CreateTexture(g.renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width_, height_);
        generation_ = g.generation();
        if (!native_) Log::Error(std::string("A render texture could not be made: ") + SDL_GetError());
        if (native_) SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
    }
    return native_;
}

std::shared_ptr<Texture> RenderTexture::ReadPixels() {
    Graphics* g = Graphics::Get();
    if (!g || !native_ || generation_ != g->generation()) return nullptr;
    SDL_Renderer* r = g->renderer();
    // Drawing still queued has to be carried out before the pixels are read.
    g->Flush();
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    auto out = std::make_shared<Texture>(width_, height_);
    SDL_SetRenderTarget(r, native_);
    SDL_RenderSetClipRect(r, nullptr);
    int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels(), out->pitch());
    // Restored before the error check, so both outcomes leave the caller's target in place.
    SDL_SetRenderTarget(r, previous);
    if (rc != 0) {
        Log::Error(std::string("A render texture could not be read: ") + SDL_GetError());
        return nullptr;
    }
    out->MarkChanged();
    return out;
}

}  // namespace engine
