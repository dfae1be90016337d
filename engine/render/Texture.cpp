#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>

#include "engine/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
SDL_Surface* NewRgba(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}
}  // namespace

Texture::Texture(int width, int height) {
    surface_ = NewRgba(width, height);
    if (!surface_) {
        Log::Error(std::string("Texture: could not allocate ") + std::to_string(width) + " x " + std::to_string(height));
        surface_ = NewRgba(1, 1);
    }
    width_ = surface_ ? surface_->w : 1;
    height_ = surface_ ? surface_->h : 1;
}

Texture::Texture(SDL_Surface* adopt) {
    if (adopt && adopt->format->format == SDL_PIXELFORMAT_RGBA32) {
        surface_ = adopt;
    } else if (adopt) {
        surface_ = SDL_ConvertSurfaceFormat(adopt, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(adopt);
    }
    if (!surface_) surface_ = NewRgba(1, 1);
    width_ = surface_ ? surface_->w : 1;
    height_ = surface_ ? surface_->h : 1;
}

uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

Texture::~Texture() {
    ReleaseNative();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::ReleaseNative() {
    // A device that is gone took its textures with it.
    if (native_ && Graphics::IsLiveGeneration(nativeGeneration_)) SDL_DestroyTexture(native_);
    native_ = nullptr;
}

uint8_t* Texture::pixels() { return surface_ ? static_cast<uint8_t*>(surface_->pixels) : nullptr; }
const uint8_t* Texture::pixels() const { return surface_ ? static_cast<const uint8_t*>(surface_->pixels) : nullptr; }
int Texture::pitch() const { return surface_ ? surface_->pitch : 0; }

Color Texture::GetPixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = pixels() + y * pitch() + x * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

bool Texture::SavePNG(const std::string& path) const {
    if (!surface_ || IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::Error("The picture could not be written to '" + path + "': " + IMG_GetError());
        return false;
    }
    return true;
}

bool Texture::opaque() const {
    if (!opaqueKnown_) {
        opaque_ = surface_ != nullptr;
        for (int y = 0; y < height_ && opaque_; ++y) {
            const uint8_t* row = pixels() + y * pitch();
            for (int x = 0; x < width_; ++x)
                if (row[x * 4 + 3] != 255) {
                    opaque_ = false;
                    break;
                }
        }
        opaqueKnown_ = true;
    }
    return opaque_;
}

SDL_Texture* Texture::Native(SDL_Renderer* renderer, uint64_t generation) {
    if (!surface_ || !renderer) return nullptr;
    if (native_ && nativeGeneration_ != generation) ReleaseNative();
    if (!native_) {
        // In the frame's own format, so that drawing it needs no channel swap per pixel and SDL
        // can take its fast copy and blend paths.
        native_ = nullptr;
        if (SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0)) {
            native_ = SDL_CreateTextureFromSurface(renderer, argb);
            SDL_FreeSurface(argb);
        }
        nativeGeneration_ = generation;
        changed_ = false;
        if (!native_) {
            Log::Error(std::string("Texture '") + name_ + "' could not be uploaded: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
    } else if (changed_) {
        // Same size, new pixels: refill the device copy.
        SDL_DestroyTexture(native_);
        native_ = nullptr;
        return Native(renderer, generation);
    }
    return native_;
}

}  // namespace engine
