#include <gtest/gtest.h>

#include <string>

#include "engine/LoadedLibrary.h"
#include "engine/audio/Mixer.h"

namespace {

using engine::LoadedLibrary;

// A library or a function that is not there answers false with the reason, never a crash, and
// asking again answers the same.
TEST(LoadedLibrary, AMissingLibraryOrNameIsReportedAndNothingIsBound) {
    LoadedLibrary missing("libinkblade-not-installed.so.0");
    int (*fn)(int) = reinterpret_cast<int (*)(int)>(1);
    EXPECT_FALSE(missing.Bind(fn, "anything"));
    EXPECT_EQ(fn, nullptr);
    EXPECT_NE(missing.error().find("libinkblade-not-installed.so.0"), std::string::npos) << missing.error();
    EXPECT_FALSE(missing.Open());

    LoadedLibrary sdl("libSDL2-2.0.so.0");
    ASSERT_TRUE(sdl.Open()) << sdl.error();
    EXPECT_FALSE(sdl.Bind(fn, "SDL_NoSuchFunction"));
    EXPECT_NE(sdl.error().find("SDL_NoSuchFunction"), std::string::npos) << sdl.error();
    unsigned (*ticks)() = nullptr;
    EXPECT_TRUE(sdl.Bind(ticks, "SDL_GetTicks"));
    EXPECT_NE(ticks, nullptr);
}

// The mixer the game installs has every function the sound code calls.
TEST(LoadedLibrary, TheMixerHasEveryFunctionTheSoundCodeCalls) {
    std::string error;
    const engine::MixerFunctions* mix = engine::Mixer(&error);
    ASSERT_NE(mix, nullptr) << error;
    EXPECT_NE(mix->PlayChannelTimed, nullptr);
    EXPECT_NE(mix->FreeChunk, nullptr);
}

}  // namespace
