#pragma once
// Opened fonts by file, pixel size and outline width: the most recently used few stay open.
// A font is not thread-safe and the cache may close fonts as it fills: whoever calls the font
// library holds Lock() across the calls. Painting threads (Texture::PaintingNow) have fonts of
// their own, apart from the main thread's, so that the frame's texts never wait for a helper.
#include <cstddef>
#include <mutex>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    // The game's face: DejaVu Sans Bold from fonts-dejavu-core.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The most fonts open at once, for painting threads and for the others; a font asked for
    // after it was closed is opened again.
    static constexpr size_t kMaxOpen = 16;
    static constexpr size_t kMaxOpenPainting = 8;
    // The font at that size (pixels per em) with that outline in pixels, or null when the file
    // cannot be opened (logged once per file). Valid until kMaxOpen other fonts are asked for.
    static TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);
    static TTF_Font* Get(int pixelSize, int outline = 0) { return Get(kDefaultPath, pixelSize, outline); }
    // The lock over every call into the calling thread's fonts (Get takes it too).
    static std::unique_lock<std::recursive_mutex> Lock();
    // How many of the calling thread's fonts are open now.
    static size_t OpenCount();
    // Closes the painting threads' fonts (nothing is left to paint; a painter opens them again).
    static void ClosePaintingFonts();
    // Closes every cached font and shuts the font library (the program end).
    static void CloseAll();
};

}  // namespace engine
