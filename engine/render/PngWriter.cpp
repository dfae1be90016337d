/*
 * Looks up SDL_image's PNG writer at run time on the first call, then reports every failure as
 * false with a message in `error`.
 */
#include "engine/render/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/LoadedLibrary.h"

namespace engine {

bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    static LoadedLibrary library("libSDL2_image-2.0.so.0");
    // Runs once: a failed lookup stays null, so later calls fail without retrying.
    static const auto savePng = [] {
        decltype(&::IMG_SavePNG) fn = nullptr;
        library.Bind(fn, "IMG_SavePNG");
        return fn;
    }();
    if (!savePng) {
        error = library.error();
        return false;
    }
    if (!surface || savePng(surface, path.c_str()) != 0) {
        error = surface ? SDL_GetError() : "no picture";
        return false;
    }
    return true;
}

}  // namespace engine
