#pragma once
// The drawing device: an SDL renderer drawing every frame into one screen-sized target. Headless,
// that is SDL's software renderer on a surface; with a window, the window's renderer draws into
// a target texture of the same size, which is then scaled onto the window with bars (letterbox).
// Both get the same drawing calls at the same resolution, so a frame looks the same in both.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/FrameCache.h"


namespace engine {

class Texture;

class Graphics {
public:
    // The open device, or null (then nothing is drawn).
    static Graphics* Get();
    // A software device at the game's screen size (or the given size); an open software device
    // of that size is kept.
    static Graphics& Open();
    static Graphics& Open(int width, int height);
    // A device on the window's own renderer, drawing into a target of the game's screen size.
    // Falls back to the software device (presented through a streaming texture) when the window
    // renderer cannot draw into textures.
    static Graphics& OpenForWindow(SDL_Window* window);
    static void Close();
    // True while the device of that generation is open (textures use it to know their copy is valid).
    static bool IsLiveGeneration(uint64_t generation);

    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    uint64_t generation() const { return generation_; }
    bool windowed() const { return window_ != nullptr; }
    // Frames drawn since the device opened.
    uint64_t framesDrawn() const { return framesDrawn_; }
    void CountFrame() { ++framesDrawn_; }

    SDL_Texture* NativeTexture(Texture& texture);
    // Draws into `texture` until DrawToFrame (render textures of cameras).
    void DrawTo(SDL_Texture* texture);
    void DrawToFrame();
    // Runs the queued drawing so that the target holds the picture.
    void Flush();
    void Clear(Color color);

    // A frame of the screen cameras, between BeginFrame and EndFrame: on a software device it
    // is recorded and only what changed since the last frame is drawn again (FrameCache).
    void BeginFrame();
    void EndFrame();
    // The drawing calls of the render code; null clip: the whole target.
    void SetClip(const SDL_Rect* clip);
    // `owner` and `version` name the texture's pixels (Texture::version).
    void DrawGeometry(SDL_Texture* texture, const void* owner, uint64_t version, SDL_BlendMode mode,
                      const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount);
    // Overwrites the rectangle with one colour.
    void FillRect(const SDL_FRect& r, Color c);
    // The next frame is drawn in full, as if none came before it.
    void ForgetLastFrame() { cache_.Invalidate(); }
    // Pixels drawn again by the last frame (software devices).
    int64_t lastRedrawnPixels() const { return cache_.lastRedrawnPixels(); }

    // The colour at a screen pixel (origin bottom left, y up, as engine::Screen).
    Color ReadPixel(int x, int y);
    // The whole frame, RGBA bytes, rows from the top of the screen.
    std::vector<uint8_t> ReadPixels();
    bool SavePNG(const std::string& path);

    // Window devices: shows the finished frame scaled into dst (window pixels), black bars around.
    void Present(int dstX, int dstY, int dstW, int dstH);

private:
    Graphics() = default;
    bool InitSoftware(int width, int height);
    void Register();
    void ReadCache();  // window devices: target pixels into the read cache
    bool Recording() const { return cache_.recording() && drawingToFrame_; }

    SDL_Surface* surface_ = nullptr;        // software target
    SDL_Renderer* renderer_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* windowRenderer_ = nullptr; // window device; == renderer_ unless software fallback
    SDL_Texture* target_ = nullptr;          // window device: the frame texture
    SDL_Texture* upload_ = nullptr;          // software fallback: streaming copy of surface_
    std::vector<uint8_t> readCache_;          // window device: last read of the target, RGBA
    uint64_t readCacheFrame_ = UINT64_MAX;
    int width_ = 0, height_ = 0;
    uint64_t generation_ = 0;
    uint64_t framesDrawn_ = 0;
    FrameCache cache_;
    bool drawingToFrame_ = true;
};

}  // namespace engine
