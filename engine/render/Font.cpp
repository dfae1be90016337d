#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <list>
#include <map>
#include <set>
#include <tuple>
#include <utility>

#include "engine/Log.h"

namespace engine {

namespace {
using Key = std::tuple<std::string, int, int>;
// The open fonts, most recently used first. Each one keeps its own glyph pictures (a couple of
// hundred KB once it has drawn a line), and sizes follow the zoom, so most fonts serve one
// raster and are never asked for again: the least recently used one is closed to make room.
struct Cache {
    std::list<std::pair<Key, TTF_Font*>> fonts;
    std::map<Key, std::list<std::pair<Key, TTF_Font*>>::iterator> index;
    void Clear() {
        for (auto& [k, f] : fonts)
            if (f) TTF_CloseFont(f);
        fonts.clear();
        index.clear();
    }
};
Cache& Fonts() {
    // Never destroyed: a helper thread may still be painting text while the program's statics
    // are torn down. The fonts themselves are closed at exit.
    static auto* cache = new Cache;
    static const bool closesAtExit = [] { return std::atexit([] { Font::CloseAll(); }) == 0; }();
    (void)closesAtExit;
    return *cache;
}
std::recursive_mutex g_fontMutex;
}  // namespace

std::unique_lock<std::recursive_mutex> Font::Lock() { return std::unique_lock<std::recursive_mutex>(g_fontMutex); }

TTF_Font* Font::Get(const std::string& path, int pixelSize, int outline) {
    auto lock = Lock();
    if (!TTF_WasInit() && TTF_Init() != 0) {
        static bool reported = false;
        if (!reported) Log::Error(std::string("Fonts are unavailable: ") + TTF_GetError());
        reported = true;
        return nullptr;
    }
    pixelSize = std::max(1, pixelSize);
    outline = std::max(0, outline);
    Key key{path, pixelSize, outline};
    Cache& cache = Fonts();
    if (auto it = cache.index.find(key); it != cache.index.end()) {
        cache.fonts.splice(cache.fonts.begin(), cache.fonts, it->second);
        return it->second->second;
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
    while (cache.fonts.size() >= kMaxOpen) {
        TTF_CloseFont(cache.fonts.back().second);
        cache.index.erase(cache.fonts.back().first);
        cache.fonts.pop_back();
    }
    cache.fonts.emplace_front(key, f);
    cache.index[key] = cache.fonts.begin();
    return f;
}

size_t Font::OpenCount() {
    auto lock = Lock();
    return Fonts().fonts.size();
}

void Font::CloseAll() {
    auto lock = Lock();
    Fonts().Clear();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
