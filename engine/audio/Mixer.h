#pragma once
// The sound mixer's functions that the sound code calls, from the mixer library loaded the first
// time a sound device opens (a headless run never loads it).
#include <SDL_mixer.h>

#include <string>

namespace engine {

struct MixerFunctions {
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_GroupAvailable) GroupAvailable = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
    decltype(&::Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
};

// The mixer's functions, every one set; null when the library or one of them is missing, with
// the reason in `error` (loaded once: later calls answer the same).
const MixerFunctions* Mixer(std::string* error = nullptr);

}  // namespace engine
