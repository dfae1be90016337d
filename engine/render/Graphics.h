#pragma once
// The drawing device: SDL's software renderer drawing every frame into one screen-sized surface,
// with or without a window. A window only shows the finished frame: its own renderer (the GPU
// where there is one) uploads it and scales it into the window with bars (letterbox). So a
// windowed frame is byte for byte the headless one, and the window costs one upload and one
// scaled copy on top of drawing.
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
    // A software device of the game's screen size shown in the window; vsync asks the window's
    // renderer to wait for the display on present (where the renderer can).
    static Graphics& OpenForWindow(SDL_Window* window, bool vsync);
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
    // The window's size in its renderer's pixels (larger than the window's size on high-DPI
    // displays); false without a window.
    bool PresentSize(int& width, int& height) const;
    // The window renderer lost its textures (SDL_RENDER_DEVICE_RESET): make it again. The frame
    // and every game texture live on the software device and are not affected.
    void ResetPresenter();

private:
    Graphics() = default;
    bool InitSoftware(int width, int height);
    void Register();
    bool Recording() const { return cache_.recording() && drawingToFrame_; }
    bool OpenPresenter();
    void ClosePresenter();

    SDL_Surface* surface_ = nullptr;   // the frame
    SDL_Renderer* renderer_ = nullptr; // software renderer drawing into surface_
    SDL_Window* window_ = nullptr;
    SDL_Renderer* presenter_ = nullptr; // the window's renderer
    SDL_Texture* upload_ = nullptr;     // presenter_'s streaming copy of the frame
    bool vsync_ = false;                // asked for, on each (re)opening of presenter_
    int width_ = 0, height_ = 0;
    uint64_t generation_ = 0;
    uint64_t framesDrawn_ = 0;
    FrameCache cache_;
    bool drawingToFrame_ = true;
};

}  // namespace engine
