#pragma once
// The sound device through SDL_mixer, one mixer channel per playing voice. Closed (or failed to
// open) means silent: plays give an empty voice and everything else keeps working.
#include <cstdint>

struct Mix_Chunk;

namespace engine {

struct AudioVoice {
    int channel = -1;
    uint64_t serial = 0;  // tells a reused channel from the voice that had it
};

class AudioDevice {
public:
    // Opens the default device; false (logged) leaves the game silent.
    static bool Open();
    static void Close();
    static bool isOpen();
    // Changes whenever the device is opened again (device copies of clips are then remade).
    static uint64_t generation();
    static int frequency();
    static uint16_t format();
    static int channels();

    static AudioVoice Play(Mix_Chunk* chunk, bool loop, float volume);
    static void Stop(const AudioVoice& voice);
    static void SetVolume(const AudioVoice& voice, float volume);
    static bool IsPlaying(const AudioVoice& voice);
};

}  // namespace engine
