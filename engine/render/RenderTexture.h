#pragma once
// An off-screen picture a camera can draw into instead of the screen (Camera::targetTexture);
// its pixels can be read back into a Texture, e.g. to be saved as PNG.
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace engine {

class Graphics;
class Texture;

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The device texture to draw into (made on first use, again for a new device).
    SDL_Texture* Target(Graphics& graphics);
    // What was last drawn into it, or null before any drawing or without a device.
    std::shared_ptr<Texture> ReadPixels();

private:
    int width_, height_;
    SDL_Texture* native_ = nullptr;
    uint64_t generation_ = 0;
};

}  // namespace engine
