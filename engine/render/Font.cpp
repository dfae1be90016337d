#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Log.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
using Key = std::tuple<std::string, int, int>;
// The open fonts, most recently used first. Each one keeps its own glyph pictures (a couple of
// hundred KB once it has drawn a line), and sizes follow the zoom, so most fonts serve one
// raster and are never asked for again: the least recently used one is closed to make room.
struct Cache {
    explicit Cache(size_t most) : most(most) {}
    const size_t most;
    std::recursive_mutex mutex;  // held across every call into the fonts of this cache
    std::list<std::pair<Key, TTF_Font*>> fonts;
    std::map<Key, std::list<std::pair<Key, TTF_Font*>>::iterator> index;
    void Clear();
};
// Opening and closing fonts share the font library; drawing with two different fonts on two
// threads at once does not.
std::mutex g_library;

void Cache::Clear() {
    std::lock_guard<std::mutex> library(g_library);
    for (auto& [k, f] : fonts)
        if (f) TTF_CloseFont(f);
    fonts.clear();
    index.clear();
}

// Painters (helper threads, or a first user painting a picture) share one set of fonts; every
// other thread, the main one drawing the frame's texts, has the other, so that it never waits
// for a helper's text. Never destroyed: a helper thread may still be painting text while the
// program's statics are torn down. The fonts themselves are closed at exit.
Cache& Fonts(bool painting) {
    static auto* painters = new Cache(Font::kMaxOpenPainting);
    static auto* others = new Cache(Font::kMaxOpen);
    static const bool closesAtExit = [] { return std::atexit([] { Font::CloseAll(); }) == 0; }();
    (void)closesAtExit;
    return painting ? *painters : *others;
}
Cache& Mine() { return Fonts(Texture::PaintingNow()); }
}  // namespace

std::unique_lock<std::recursive_mutex> Font::Lock() { return std::unique_lock<std::recursive_mutex>(Mine().mutex); }

TTF_Font* Font::Get(const std::string& path, int pixelSize, int outline) {
    Cache& cache = Mine();
    std::lock_guard<std::recursive_mutex> lock(cache.mutex);
    pixelSize = std::max(1, pixelSize);
    outline = std::max(0, outline);
    Key key{path, pixelSize, outline};
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        cache.fonts.splice(cache.fonts.begin(), cache.fonts, it->second);
        return it->second->second;
    }
    std::lock_guard<std::mutex> library(g_library);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Fonts are unavailable: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) Log::Error("Font '" + path + "' could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    // Closing fonts one by one leaves the font library open for the font just opened.
    while (cache.fonts.size() >= cache.most) {
        TTF_CloseFont(cache.fonts.back().second);
        cache.index.erase(cache.fonts.back().first);
        cache.fonts.pop_back();
    }
    cache.fonts.emplace_front(key, f);
    cache.index[key] = cache.fonts.begin();
    return f;
}

size_t Font::OpenCount() {
    Cache& cache = Mine();
    std::lock_guard<std::recursive_mutex> lock(cache.mutex);
    return cache.fonts.size();
}

void Font::ClosePaintingFonts() {
    Cache& painters = Fonts(true);
    std::lock_guard<std::recursive_mutex> lock(painters.mutex);
    if (!painters.fonts.empty()) painters.Clear();
}

void Font::CloseAll() {
    Cache& painters = Fonts(true);
    Cache& others = Fonts(false);
    std::scoped_lock both(painters.mutex, others.mutex);
    painters.Clear();
    others.Clear();
    std::lock_guard<std::mutex> library(g_library);
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
