#include "engine/render/Font.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "engine/Log.h"

namespace engine {

namespace {
using Key = std::tuple<std::string, int, int>;
std::map<Key, TTF_Font*>& Cache() {
    // Never destroyed: a helper thread may still be painting text while the program's statics
    // are torn down. The fonts themselves are closed at exit.
    static auto* cache = new std::map<Key, TTF_Font*>;
    static const bool closesAtExit = [] { return std::atexit([] { Font::CloseAll(); }) == 0; }();
    (void)closesAtExit;
    return *cache;
}
constexpr size_t kMaxOpen = 96;
std::recursive_mutex g_fontMutex;

// Closes the cached fonts but leaves the library open: the cache is trimmed in the middle of
// opening a font, which needs the library.
void CloseCached() {
    for (auto& [k, f] : Cache())
        if (f) TTF_CloseFont(f);
    Cache().clear();
}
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
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    if (cache.size() >= kMaxOpen) CloseCached();  // sizes follow the zoom; keep the set small
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f) {
        static std::set<std::string> reported;
        if (reported.insert(path).second) Log::Error("Font '" + path + "' could not be opened: " + TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    if (outline > 0) TTF_SetFontOutline(f, outline);
    cache[key] = f;
    return f;
}

void Font::CloseAll() {
    auto lock = Lock();
    CloseCached();
    if (TTF_WasInit()) TTF_Quit();
}

}  // namespace engine
