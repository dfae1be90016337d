#pragma once
// Opened fonts by file, pixel size and outline width, kept for the life of the program.
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class Font {
public:
    // The game's face: DejaVu Sans Bold from fonts-dejavu-core.
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // The font at that size (pixels per em) with that outline in pixels, or null when the file
    // cannot be opened (logged once per file).
    static TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);
    static TTF_Font* Get(int pixelSize, int outline = 0) { return Get(kDefaultPath, pixelSize, outline); }
    // Closes every cached font (the program end).
    static void CloseAll();
};

}  // namespace engine
