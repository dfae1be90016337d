/*
 * Finds a text picture by everything that shapes its pixels and rasterises it only when no living
 * copy exists. The map holds weak references, so texts own their pictures, while a short queue of
 * strong references keeps the newest ones alive a little longer. One mutex guards both containers.
 */
#include "engine/render/TextRasterCache.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

#include "engine/render/Texture.h"

namespace engine {

namespace {
using Key = std::tuple<std::string, int, int, std::vector<std::string>, TextAlignment, float>;
struct Shared {
    std::weak_ptr<Texture> fill, outline;
    int width = 0, height = 0;
};
struct Cache {
    std::mutex mutex;
    std::map<Key, Shared> live;
    std::deque<TextRaster> kept;  // the last pictures made, newest at the back
};
Cache& TheCache() {
    static auto* cache = new Cache;  // never destroyed: texts outlive the program's statics
    return *cache;
}
constexpr size_t kSweepAbove = 256;
}  // namespace

TextRaster TextRasterCache::Get(const std::string& fontPath, int pixelSize, int outline,
                                const std::vector<std::string>& lines, TextAlignment alignment, float lineSpacing) {
    Cache& cache = TheCache();
    Key key{fontPath, pixelSize, outline, lines, alignment, lineSpacing};
    {
        std::lock_guard<std::mutex> lock(cache.mutex);
        if (auto it = cache.live.find(key); it != cache.live.end()) {
            TextRaster r{it->second.fill.lock(), it->second.outline.lock(), it->second.width, it->second.height};
            // An outlined text needs both pictures still alive; if either has gone, the entry is
            // dropped and both are made again.
            if (r.fill && (outline <= 0 || r.outline)) return r;
            cache.live.erase(it);
        }
    }
    // Drawn without the mutex, so other lookups need not wait. Two threads missing on the same key
    // may both draw it; the later one replaces the entry.
    TextRaster made = TextRasterizer::Render(fontPath, pixelSize, outline, lines, alignment, lineSpacing);
    if (!made.fill) return made;  // nothing drawn (no font, or blank lines): nothing to share
    std::lock_guard<std::mutex> lock(cache.mutex);
    // Dead entries otherwise stay until their own key is asked for again.
    if (cache.live.size() > kSweepAbove)
        for (auto it = cache.live.begin(); it != cache.live.end();)
            it = it->second.fill.expired() ? cache.live.erase(it) : std::next(it);
    cache.live[key] = {made.fill, made.outline, made.width, made.height};
    cache.kept.push_back(made);
    // A ninth picture pushes out the first, which then lives only as long as someone else holds
    // it.
    if (cache.kept.size() > kKeptAfterUse) cache.kept.pop_front();
    return made;
}

}  // namespace engine
