#pragma once
// An RGBA picture in memory (row 0 at the top) and its copy on the graphics device, made on
// first draw and again whenever the pixels change or the device is re-created.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture {
public:
    // A transparent picture of the given size (at least 1 x 1).
    Texture(int width, int height);
    // Takes over a surface of any format; it is converted to RGBA. A null surface gives 1 x 1.
    explicit Texture(SDL_Surface* adopt);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Pixel access, 8-bit RGBA, row 0 at the top. Call MarkChanged after writing.
    uint8_t* pixels();
    const uint8_t* pixels() const;
    int pitch() const;
    Color GetPixel(int x, int y) const;
    void MarkChanged() {
        changed_ = true;
        opaqueKnown_ = false;
        version_ = NextVersion();
    }
    // Changes whenever the pixels do; unique over all textures, so that a picture drawn in one
    // frame can be told from any other in the next.
    uint64_t version() const { return version_; }
    // Every pixel fully opaque (worked out once after each change).
    bool opaque() const;
    SDL_Surface* surface() const { return surface_; }

    // Writes the picture as a PNG file; false (logged) when it cannot.
    bool SavePNG(const std::string& path) const;

    // The device copy for the current graphics device (used by the drawing code).
    SDL_Texture* Native(SDL_Renderer* renderer, uint64_t generation);

private:
    void ReleaseNative();
    static uint64_t NextVersion();
    SDL_Surface* surface_ = nullptr;
    int width_ = 1, height_ = 1;
    std::string name_;
    SDL_Texture* native_ = nullptr;
    uint64_t nativeGeneration_ = 0;
    bool changed_ = true;
    uint64_t version_ = NextVersion();
    mutable bool opaqueKnown_ = false;
    mutable bool opaque_ = false;
};

}  // namespace engine
