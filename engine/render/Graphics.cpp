/*
 * Draws on the CPU into a 32-bit surface and, when there is a window, copies that surface to a
 * second renderer which shows it. While Recording() holds, clears, clips, fills and geometry go to
 * the frame cache, and EndFrame runs them; otherwise they go to SDL at once, and such drawing on
 * the frame invalidates the cache. Current() holds the one current device, and opening another
 * destroys it first. Each device gets its own generation number, by which copies made for an
 * earlier one can be told apart.
 */
#include "engine/render/Graphics.h"

#include <SDL.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Plain data, so it is still valid while other statics (textures in the registry) die at exit.
struct DeviceState {
    // Starts at 1 because 0 stands for no live device.
    uint64_t nextGeneration = 1;
    uint64_t liveGeneration = 0;
};
DeviceState& State() {
    static DeviceState s;
    return s;
}
// An OpenGL renderer whose driver is one of the software rasterizers (no GPU, as under a
// virtual display).
bool RasterizesOnCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters also accepts the OpenGL ES drivers, whose names begin the same way.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
    if (!name) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (std::strstr(name, soft)) return true;
    return false;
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
    // A windowless device of the same size is reused with its pixels as they are; one with a
    // window is always replaced.
    if (g && !g->window_ && g->width_ == width && g->height_ == height) return *g;
    // The old device must go before Register, because its destructor sets the live generation to 0
    // and would wipe out the new number.
    g.reset();
    g.reset(new Graphics());
    g->InitSoftware(width, height);
    g->Register();
    return *g;
}

Graphics& Graphics::OpenForWindow(SDL_Window* window, bool vsync) {
    auto& g = Current();
    g.reset();
    g.reset(new Graphics());
    Graphics& d = *g;
    d.window_ = window;
    d.vsync_ = vsync;
    // Comes before OpenPresenter, which sizes its upload texture from the width and height stored
    // here.
    d.InitSoftware(Screen::width(), Screen::height());
    d.OpenPresenter();
    d.Register();
    return d;
}

bool Graphics::OpenPresenter() {
    // SDL allows one renderer per window, so the old one has to go before another is created.
    ClosePresenter();
    Uint32 sync = vsync_ ? SDL_RENDERER_PRESENTVSYNC : 0;
    presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | sync);
    if (presenter_ && RasterizesOnCpu(presenter_)) {
        // GL drawn on the CPU spreads one scaled copy over every core; SDL's own software
        // renderer does it on one thread for a fraction of the cost, and shows its surface
        // straight to the display rather than through GL again (the hint).
        SDL_DestroyRenderer(presenter_);
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        presenter_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    // Reached when no renderer came from the attempts above: first any driver that can keep the
    // requested vsync, then any driver at all.
    if (!presenter_) presenter_ = SDL_CreateRenderer(window_, -1, sync);
    if (!presenter_) presenter_ = SDL_CreateRenderer(window_, -1, 0);
    if (!presenter_) {
        Log::Error(std::string("Graphics: no renderer for the window: ") + SDL_GetError());
        return false;
    }
    // Same format and size as the frame surface, so Present can upload the pixels without
    // converting them; scaling to the window is left to the copy.
    upload_ = SDL_CreateTexture(presenter_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width_, height_);
    if (!upload_) {
        Log::Error(std::string("Graphics: no window texture for the frame: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(upload_, SDL_ScaleModeLinear);
    return true;
}

// The texture goes before its renderer, since destroying a renderer frees its textures too and
// upload_ would then dangle. Nulling both makes a second call harmless.
void Graphics::ClosePresenter() {
    if (upload_) SDL_DestroyTexture(upload_);
    if (presenter_) SDL_DestroyRenderer(presenter_);
    upload_ = nullptr;
    presenter_ = nullptr;
}

// Rebuilds the window side only. The frame surface, its renderer and the generation stay, so
// texture copies made for this device remain valid.
void Graphics::ResetPresenter() {
    if (window_) OpenPresenter();
}

bool Graphics::PresentSize(int& width, int& height) const {
    width = height = 0;
    return presenter_ && SDL_GetRendererOutputSize(presenter_, &width, &height) == 0 && width > 0 && height > 0;
}

bool Graphics::InitSoftware(int width, int height) {
    width_ = width;
    height_ = height;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
        Log::Error(std::string("Graphics: no frame surface: ") + SDL_GetError());
        return false;
    }
    // Draws straight into surface_'s pixels, which is why the read methods and Present can take
    // the frame from there.
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("Graphics: no software renderer: ") + SDL_GetError());
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
}

// Numbers are not reused: if the first device had 1, its successor gets 2 and IsLiveGeneration(1)
// turns false. The clear gives the new surface a defined content.
void Graphics::Register() {
    generation_ = State().nextGeneration++;
    State().liveGeneration = generation_;
    Clear(Color::black());
}

void Graphics::Close() { Current().reset(); }

bool Graphics::IsLiveGeneration(uint64_t generation) {
    // The test for 0 matters while no device is open, when the live generation is 0 as well.
    return generation != 0 && State().liveGeneration == generation;
}

Graphics::~Graphics() {
    // The device takes its copies with it: pictures kept only there come back to memory first.
    Texture::ReadBackAll();
    State().liveGeneration = 0;
    ClosePresenter();
    // The renderer draws into the surface, so it is destroyed first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Graphics::NativeTexture(Texture& texture) { return texture.Native(renderer_, generation_); }

void Graphics::DrawTo(SDL_Texture* texture) {
    if (!renderer_) return;
    Flush();
    SDL_SetRenderTarget(renderer_, texture);
    // A null texture means the frame surface. Drawing into a texture leaves the frame's pixels
    // alone, so the cache stays valid then.
    drawingToFrame_ = texture == nullptr;
}

void Graphics::DrawToFrame() { DrawTo(nullptr); }

// Makes SDL carry out its queued drawing, so the surface's pixels are current before they are
// read. Commands still recorded in the cache are not included; they reach the surface at EndFrame.
void Graphics::Flush() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

void Graphics::Clear(Color c) {
    if (!renderer_) return;
    if (Recording()) {
        cache_.Clear({c.R8(), c.G8(), c.B8(), c.A8()});
        return;
    }
    // The cache takes the surface to be unchanged since its last Run, so drawing past it forces a
    // full redraw of the next frame.
    if (drawingToFrame_) cache_.Invalidate();
    // The clip stays off after a direct clear; a caller that needs one sets it again.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, c.R8(), c.G8(), c.B8(), c.A8());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Graphics::BeginFrame() {
    if (surface_ && renderer_) cache_.Begin();
}

void Graphics::EndFrame() {
    // Does nothing without a matching BeginFrame.
    if (cache_.recording()) cache_.Run(renderer_, surface_);
}

void Graphics::SetClip(const SDL_Rect* clip) {
    if (!renderer_) return;
    if (Recording())
        cache_.SetClip(clip);
    else
        SDL_RenderSetClipRect(renderer_, clip);
}

// The owner and version serve only the cache's comparison of frames; direct drawing ignores them.
// The blend mode is set on the texture when there is one, as SDL uses the renderer's draw mode for
// untextured geometry only.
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
    // The fill replaces pixels, alpha included, so a half-transparent colour is stored as it is
    // rather than mixed with what lies below.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRectF(renderer_, &r);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Color Graphics::ReadPixel(int x, int y) {
    if (!renderer_ || !surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    Flush();
    // y counts up from the bottom while surface rows run from the top: at height 100, y = 0 reads
    // row 99.
    int row = height_ - 1 - y;
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    uint32_t v = *reinterpret_cast<const uint32_t*>(p);
    uint8_t r, g, b, a;
    SDL_GetRGBA(v, surface_->format, &r, &g, &b, &a);
    return Color::FromRGBA8(r, g, b, a);
}

// Returns tightly packed RGBA bytes, top row first, unlike ReadPixel's upward y. Empty when there
// is no device to read.
std::vector<uint8_t> Graphics::ReadPixels() {
    std::vector<uint8_t> out;
    if (!renderer_ || !surface_) return out;
    Flush();
    out.resize(static_cast<size_t>(width_) * height_ * 4);
    // The surface's pitch may be wider than its pixels, so the source steps by pitch and the
    // output by width_ * 4.
    SDL_ConvertPixels(width_, height_, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4);
    return out;
}

bool Graphics::SavePNG(const std::string& path) {
    if (!renderer_ || !surface_) return false;
    Flush();
    if (std::string error; !WritePng(surface_, path, error)) {
        Log::Error("Screenshot '" + path + "' could not be written: " + error);
        return false;
    }
    return true;
}

void Graphics::Present(int dstX, int dstY, int dstW, int dstH) {
    if (!presenter_ || !surface_) return;
    Flush();
    if (upload_) SDL_UpdateTexture(upload_, nullptr, surface_->pixels, surface_->pitch);
    // Black fills the whole window first, leaving bars wherever the destination rectangle does not
    // reach.
    SDL_SetRenderDrawColor(presenter_, 0, 0, 0, 255);
    SDL_RenderClear(presenter_);
    if (upload_) {
        SDL_Rect dst{dstX, dstY, dstW, dstH};
        SDL_RenderCopy(presenter_, upload_, nullptr, &dst);
    }
    SDL_RenderPresent(presenter_);
}

}  // namespace engine
