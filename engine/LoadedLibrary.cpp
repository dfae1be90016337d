/*
 * Opens a shared library through SDL on the first lookup and remembers the outcome.
 */
#include "engine/LoadedLibrary.h"

#include <SDL.h>

namespace engine {

bool LoadedLibrary::Open() {
    if (tried_) return handle_ != nullptr;
    // Set before loading, so a failure is not retried and its error stays.
    tried_ = true;
    handle_ = SDL_LoadObject(soname_);
    if (!handle_) error_ = std::string(soname_) + " could not be loaded: " + SDL_GetError();
    return handle_ != nullptr;
}

void* LoadedLibrary::Find(const char* name) {
    if (!Open()) return nullptr;
    void* fn = SDL_LoadFunction(handle_, name);
    if (!fn) error_ = std::string(soname_) + " has no " + name + ": " + SDL_GetError();
    return fn;
}

}  // namespace engine
