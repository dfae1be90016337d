#pragma once
// A shared library that the program opens itself the first time it is needed, rather than the
// loader at launch: the sound mixer (with its many decoders) and the picture writer serve only a
// windowed game's sound and screenshots, and linking them in cost about a third of the start
// before main. Opened once and kept until the program ends.
#include <string>

namespace engine {

class LoadedLibrary {
public:
    // `soname` is looked up on the system's usual library path only.
    explicit LoadedLibrary(const char* soname) : soname_(soname) {}
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    // Opens the library (tried once); false with the reason in error().
    bool Open();
    // Sets `fn` to the library's function `name`; false (the reason in error()) when the library
    // or the name is missing.
    template <class F>
    bool Bind(F*& fn, const char* name) {
        fn = reinterpret_cast<F*>(Find(name));
        return fn != nullptr;
    }
    const std::string& error() const { return error_; }

private:
    void* Find(const char* name);
    const char* soname_;
    void* handle_ = nullptr;
    bool tried_ = false;
    std::string error_;
};

}  // namespace engine
