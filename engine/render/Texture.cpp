#include "engine/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngWriter.h"

namespace engine {

namespace {
SDL_Surface* NewRgba(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, w), std::max(1, h), 32, SDL_PIXELFORMAT_RGBA32);
    if (s) SDL_FillRect(s, nullptr, 0);
    return s;
}
// The device copy, in the frame's own format, so that drawing it needs no channel swap per pixel
// and SDL can take its fast copy and blend paths. Streaming, so that its pixels can be read back
// once the memory copy is let go.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* rgba) {
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, rgba->w, rgba->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (!t || SDL_LockTexture(t, nullptr, &pixels, &pitch) != 0) {
        if (t) SDL_DestroyTexture(t);
        return nullptr;
    }
    const int rc = SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch,
                                     SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_UnlockTexture(t);
    if (rc != 0) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    return t;
}
// Smaller pictures keep their memory copy: letting it go would save little.
constexpr int kLetGoFromPixels = 64 * 64;
// The pictures whose pixels are only on the device, read back before it closes. Never
// destroyed: pictures outlive the program's statics.
std::mutex g_deviceOnlyMutex;
std::set<const Texture*>& DeviceOnly() {
    static auto* set = new std::set<const Texture*>;
    return *set;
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
    if (onDeviceOnly_.load(std::memory_order_acquire)) {
        std::lock_guard<std::mutex> lock(g_deviceOnlyMutex);
        DeviceOnly().erase(this);
    }
    ReleaseNative();
    if (surface_) SDL_FreeSurface(surface_);
}

void Texture::ReleaseNative() {
    // A device that is gone took its textures with it.
    if (native_ && Graphics::IsLiveGeneration(nativeGeneration_)) SDL_DestroyTexture(native_);
    native_ = nullptr;
}

namespace {
thread_local int t_painting = 0;
thread_local bool t_helper = false;
bool HelpersIdle();
}  // namespace

bool Texture::PaintingNow() { return t_painting > 0; }

// One picture to paint: waiting, being painted (by a helper or by a first user), or done.
struct Texture::Job {
    std::mutex mutex;
    std::condition_variable done;
    enum class State { Waiting, Painting, Done } state = State::Waiting;
    Painter paint;
    std::shared_ptr<Texture> result;
    std::vector<LogHold::Line> log;  // what the painter wrote, for the thread that takes it

    // Paints unless someone has begun.
    void Paint() {
        std::unique_lock<std::mutex> lock(mutex);
        if (state != State::Waiting) return;
        state = State::Painting;
        Painter p = std::move(paint);
        lock.unlock();
        std::shared_ptr<Texture> picture;
        std::vector<LogHold::Line> lines;
        {
            LogHold hold;
            ++t_painting;
            picture = p ? p() : nullptr;
            --t_painting;
            lines = hold.Take();
        }
        lock.lock();
        result = std::move(picture);
        log = std::move(lines);
        state = State::Done;
        done.notify_all();
        lock.unlock();
        // A picture painted by its first user, with no helper at work: nothing is left to paint.
        if (!t_helper && HelpersIdle()) Font::ClosePaintingFonts();
    }
    // The picture, painted here if nobody has begun it.
    std::shared_ptr<Texture> Take(std::vector<LogHold::Line>& lines) {
        Paint();
        std::unique_lock<std::mutex> lock(mutex);
        done.wait(lock, [this] { return state == State::Done; });
        lines = std::move(log);
        return std::move(result);
    }
};

namespace {
// A few helper threads that paint pictures in the order asked; what they have not begun when
// the program ends is left to whoever uses it. Few, because each canvas being painted holds its
// picture in full colour (16 bytes a pixel).
class Painters {
public:
    static Painters& Get() {
        static Painters p;
        return p;
    }
    void Add(std::shared_ptr<Texture::Job> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (threads_.empty()) {
                const unsigned cores = std::thread::hardware_concurrency();
                const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMaxThreads);
                for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Run(); });
            }
            queue_.push_back(std::move(job));
            ++unfinished_;
        }
        wake_.notify_one();
    }
    bool Idle() {
        std::lock_guard<std::mutex> lock(mutex_);
        return unfinished_ == 0;
    }
    void WaitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        idle_.wait(lock, [this] { return unfinished_ == 0; });
    }
    // Pictures not begun are left to their first users; those being painted are finished. The
    // helpers start again with the next picture queued.
    void Stop() {
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
            unfinished_ -= queue_.size();
            queue_.clear();
            threads.swap(threads_);
        }
        wake_.notify_all();
        for (std::thread& t : threads)
            if (t.joinable()) t.join();
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = false;
        if (unfinished_ == 0) idle_.notify_all();
    }
    ~Painters() { Stop(); }

private:
    static constexpr unsigned kMaxThreads = 4;
    void Run() {
        t_helper = true;
        std::unique_lock<std::mutex> lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            std::shared_ptr<Texture::Job> job = std::move(queue_.front());
            queue_.pop_front();
            lock.unlock();
            job->Paint();  // the result waits in the job for its first user
            job.reset();
            lock.lock();
            if (--unfinished_ == 0) {
                idle_.notify_all();
                // Nothing is left to paint: the painters' fonts (glyph pictures and all) can go.
                lock.unlock();
                Font::ClosePaintingFonts();
                lock.lock();
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<std::shared_ptr<Texture::Job>> queue_;
    size_t unfinished_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

bool HelpersIdle() { return Painters::Get().Idle(); }
}  // namespace

std::shared_ptr<Texture> Texture::Deferred(int width, int height, Painter paint, bool onHelpers) {
    auto t = std::shared_ptr<Texture>(new Texture(nullptr));
    if (t->surface_) SDL_FreeSurface(t->surface_);
    t->surface_ = nullptr;
    t->width_ = std::max(1, width);
    t->height_ = std::max(1, height);
    t->job_ = std::make_shared<Job>();
    t->job_->paint = std::move(paint);
    t->pending_.store(true, std::memory_order_release);
    if (onHelpers) Painters::Get().Add(t->job_);
    return t;
}

std::shared_ptr<Texture> Texture::PaintLater(int width, int height, Painter paint) {
    return Deferred(width, height, std::move(paint), true);
}

std::shared_ptr<Texture> Texture::PaintWhenUsed(int width, int height, Painter paint) {
    return Deferred(width, height, std::move(paint), false);
}

void Texture::WaitForPainters() { Painters::Get().WaitIdle(); }

void Texture::StopPainters() { Painters::Get().Stop(); }

void Texture::Settle() const {
    std::lock_guard<std::mutex> lock(settleMutex_);
    if (onDeviceOnly_.load(std::memory_order_relaxed)) return ReadBack();
    if (!pending_.load(std::memory_order_relaxed)) return;
    std::shared_ptr<Job> job = std::move(job_);
    job_.reset();
    std::vector<LogHold::Line> lines;
    std::shared_ptr<Texture> picture = job ? job->Take(lines) : nullptr;
    LogHold::Release(lines);
    if (picture && picture->surface_ && picture->surface_->w == width_ && picture->surface_->h == height_) {
        std::swap(surface_, picture->surface_);
    } else {
        Log::Error("Texture '" + name_ + "': the painted picture is missing or not " + std::to_string(width_) + " x " +
                   std::to_string(height_) + "; left clear");
    }
    if (!surface_) surface_ = NewRgba(width_, height_);
    pending_.store(false, std::memory_order_release);
}

void Texture::ReadBack() const {
    SDL_Surface* s = NewRgba(width_, height_);
    void* devicePixels = nullptr;
    int devicePitch = 0;
    bool read = s && native_ && Graphics::IsLiveGeneration(nativeGeneration_) &&
                SDL_LockTexture(native_, nullptr, &devicePixels, &devicePitch) == 0;
    if (read) {
        read = SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_ARGB8888, devicePixels, devicePitch,
                                 SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) == 0;
        SDL_UnlockTexture(native_);
    }
    if (!read) {
        Log::Error("Texture '" + name_ + "': its pixels could not be read back from the device (" + SDL_GetError() +
                   "); left clear");
        if (s) SDL_FillRect(s, nullptr, 0);
    }
    surface_ = s;
    {
        std::lock_guard<std::mutex> lock(g_deviceOnlyMutex);
        DeviceOnly().erase(this);
    }
    onDeviceOnly_.store(false, std::memory_order_release);
}

void Texture::LetPixelsGo() {
    if (keepPixels_.load(std::memory_order_acquire) || width_ * height_ < kLetGoFromPixels) return;
    opaque();  // known from here on without the pixels
    std::lock_guard<std::mutex> lock(settleMutex_);
    if (keepPixels_.load(std::memory_order_relaxed) || pending_.load(std::memory_order_relaxed) || !surface_ || !native_)
        return;
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    {
        std::lock_guard<std::mutex> registry(g_deviceOnlyMutex);
        DeviceOnly().insert(this);
    }
    onDeviceOnly_.store(true, std::memory_order_release);
}

void Texture::KeepPixels() const {
    keepPixels_.store(true, std::memory_order_release);
    // Read back now if they were let go; a picture still to paint is left to its painter.
    if (onDeviceOnly_.load(std::memory_order_acquire)) Settle();
}

bool Texture::pixelsOnDeviceOnly() const { return onDeviceOnly_.load(std::memory_order_acquire); }

void Texture::ReadBackAll() {
    for (;;) {
        const Texture* t = nullptr;
        {
            std::lock_guard<std::mutex> lock(g_deviceOnlyMutex);
            if (DeviceOnly().empty()) return;
            t = *DeviceOnly().begin();
        }
        t->Surface();
        // Its device copy goes at once, so that the memory in use stays level.
        const_cast<Texture*>(t)->ReleaseNative();
    }
}

uint8_t* Texture::pixels() {
    SDL_Surface* s = Surface();
    return s ? static_cast<uint8_t*>(s->pixels) : nullptr;
}
const uint8_t* Texture::pixels() const {
    SDL_Surface* s = Surface();
    return s ? static_cast<const uint8_t*>(s->pixels) : nullptr;
}
int Texture::pitch() const {
    SDL_Surface* s = Surface();
    return s ? s->pitch : 0;
}

Color Texture::GetPixel(int x, int y) const {
    if (!Surface() || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const uint8_t* p = pixels() + y * pitch() + x * 4;
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

bool Texture::SavePNG(const std::string& path) const {
    std::string error = "no picture";
    if (!Surface() || !WritePng(surface_, path, error)) {
        Log::Error("The picture could not be written to '" + path + "': " + error);
        return false;
    }
    return true;
}

bool Texture::opaque() const {
    if (!opaqueKnown_) {
        opaque_ = Surface() != nullptr;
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
    if (!renderer) return nullptr;
    if (native_ && nativeGeneration_ == generation && !changed_) return native_;
    if (!Surface()) return nullptr;
    if (native_ && nativeGeneration_ != generation) ReleaseNative();
    if (!native_) {
        native_ = Upload(renderer, surface_);
        nativeGeneration_ = generation;
        changed_ = false;
        if (!native_) {
            Log::Error(std::string("Texture '") + name_ + "' could not be uploaded: " + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(native_, SDL_BLENDMODE_BLEND);
        LetPixelsGo();
    } else if (changed_) {
        // Same size, new pixels: refill the device copy.
        SDL_DestroyTexture(native_);
        native_ = nullptr;
        return Native(renderer, generation);
    }
    return native_;
}

}  // namespace engine
