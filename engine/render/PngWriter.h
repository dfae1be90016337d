#pragma once
// Writes a surface as a PNG file through the picture library, loaded the first time a picture
// is written (screenshots and test pictures; a plain run never loads it).
#include <string>

struct SDL_Surface;

namespace engine {

// False, with the reason in `error`, when the file cannot be written or the library is missing.
bool WritePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
