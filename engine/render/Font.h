#pragma once
// Opened fonts by file, pixel size and outline width: the most recently used few stay open.
// The font library is not thread-safe and the cache may close fonts as it fills: whoever calls
// the font library holds Lock() across the calls (pictures are painted on helper threads too).
#include <cstddef>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    // The game's face: DejaVu Sans Bold from fonts-dejavu-core.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The most fonts open at once; a font asked for after it was closed is opened again.
    static constexpr size_t kMaxOpen = 16;
    // The font at that size (pixels per em) with that outline in pixels, or null when the file
    // cannot be opened (logged once per file). Valid until kMaxOpen other fonts are asked for.
    static TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);
    static TTF_Font* Get(int pixelSize, int outline = 0) { return Get(kDefaultPath, pixelSize, outline); }
    // The one lock over every call into the font library (Get and CloseAll take it too).
    static std::unique_lock<std::recursive_mutex> Lock();
    // How many are open now.
    static size_t OpenCount();
    // Closes every cached font and shuts the font library (the program end).
    static void CloseAll();
};

}  // namespace engine
