#pragma once
// An RGBA picture in memory (row 0 at the top) and its copy on the graphics device, made on
// first draw and again whenever the pixels change or the device is re-created. Once uploaded,
// the memory copy is let go (the device copy holds the same pixels) and read back from the
// device copy when the pixels are asked for again, or before the device closes; a picture that
// helper threads paint from keeps its memory copy (KeepPixels).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/Math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A transparent picture of the given size (at least 1 x 1).
    Texture(int width, int height);
    // Takes over a surface of any format; it is converted to RGBA. A null surface gives 1 x 1.
    explicit Texture(SDL_Surface* adopt);
    ~Texture();

    // A picture of a known size whose pixels `paint` makes on one of a few helper threads,
    // queued at once; the first use of the pixels waits for it, or paints it itself when no
    // helper has begun. For art that start-up need not wait for. `paint` must touch nothing
    // shared but fonts (behind Font's lock), the log (its lines are held and written by the
    // thread that first uses the picture) and pictures nobody changes any more; it must return a
    // picture of that size. The pixels are the same whichever thread paints them.
    using Painter = std::function<std::shared_ptr<Texture>()>;
    static std::shared_ptr<Texture> PaintLater(int width, int height, Painter paint);
    // The same, but painted only by its first use: art that many runs never show costs no
    // memory until it is shown (its first frame pays the painting).
    static std::shared_ptr<Texture> PaintWhenUsed(int width, int height, Painter paint);
    // True on a thread while it runs a painter (helper or first user).
    static bool PaintingNow();
    // Waits until every queued picture is painted (tests and benches).
    static void WaitForPainters();
    // Stops the helpers once the pictures they are painting are done; pictures not begun are
    // left to their first users. Before the program ends: a helper still painting while the
    // libraries' own statics are torn down would use them after they are gone.
    static void StopPainters();
    struct Job;  // a picture still to paint (Texture.cpp)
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
    SDL_Surface* surface() const { return Surface(); }
    // Keeps the memory copy from now on (read back now if it was let go): helper threads read it
    // while the main thread draws.
    void KeepPixels() const;
    // Reads back every picture whose memory copy was let go (before the device closes).
    static void ReadBackAll();
    // True while the memory copy is let go (tests).
    bool pixelsOnDeviceOnly() const;

    // Writes the picture as a PNG file; false (logged) when it cannot.
    bool SavePNG(const std::string& path) const;

    // The device copy for the current graphics device (used by the drawing code).
    SDL_Texture* Native(SDL_Renderer* renderer, uint64_t generation);

private:
    void ReleaseNative();
    // The pixels, painted first if they are still to come, read back if they were let go; safe
    // from any thread.
    SDL_Surface* Surface() const {
        if (pending_.load(std::memory_order_acquire) || onDeviceOnly_.load(std::memory_order_acquire)) Settle();
        return surface_;
    }
    void Settle() const;
    // The memory copy made again from the device copy (settleMutex_ held).
    void ReadBack() const;
    // Lets the memory copy go after an upload, unless it must stay.
    void LetPixelsGo();
    static std::shared_ptr<Texture> Deferred(int width, int height, Painter paint, bool onHelpers);
    static uint64_t NextVersion();
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::shared_ptr<Job> job_;
    mutable std::atomic<bool> pending_{false};
    mutable std::atomic<bool> onDeviceOnly_{false};
    mutable std::atomic<bool> keepPixels_{false};
    mutable std::mutex settleMutex_;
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
