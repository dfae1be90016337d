/*
 * Keeps one process-wide device state and gives each playing voice a mixer channel of its own.
 * Open gets the mixer's functions, starts SDL's audio and records the spec the device ended up
 * with. Play then pairs a free channel with a fresh serial, and Stop, SetVolume and IsPlaying act
 * on a voice only while the serial table still names it as that channel's holder.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace engine {

namespace {
struct DeviceState {
    bool open = false;
    uint64_t generation = 0;
    int frequency = 44100;
    uint16_t format = AUDIO_S16SYS;
    int channels = 2;
    uint64_t nextSerial = 1;
    // Indexed by channel, so its size is also the number of channels allocated. 0 means no voice
    // holds the channel, which is why nextSerial starts at 1.
    std::vector<uint64_t> serials;
};
DeviceState& S() {
    static DeviceState s;
    return s;
}
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
constexpr int kVolumeMax = MIX_MAX_VOLUME;

// While it lives, the process's stderr goes nowhere. The sound libraries under SDL print their
// own stack of messages while they look for a device; whether one is found is reported in one
// line of ours instead.
class QuietStderr {
public:
    QuietStderr() {
        // Sends out what was buffered earlier while stderr still points at its real target.
        std::fflush(stderr);
        int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        // -1 here means nothing was redirected, and the destructor then leaves stderr alone.
        saved_ = sink >= 0 ? fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0) : -1;
        if (saved_ >= 0 && dup2(sink, STDERR_FILENO) < 0) {
            close(saved_);
            saved_ = -1;
        }
        if (sink >= 0) close(sink);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        // Text buffered during the quiet spell must go to the sink before the real stderr is back.
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};

// A voice {3, 7} stops counting once channel 3 is handed to serial 9. The empty voice fails on its
// channel of -1.
bool Owns(const AudioVoice& v) {
    auto& s = S();
    return s.open && v.channel >= 0 && static_cast<size_t>(v.channel) < s.serials.size() &&
           s.serials[static_cast<size_t>(v.channel)] == v.serial;
}
}  // namespace

bool AudioDevice::Open() {
    auto& s = S();
    if (s.open) return true;
    bool failed = false;
    std::string error;
    const MixerFunctions* mix = Mixer(&error);
    if (!mix) {
        failed = true;
    } else {
        QuietStderr quiet;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            failed = true;
            error = SDL_GetError();
        } else if (mix->OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
            failed = true;
            // Read before the shutdown below, which may replace SDL's last error.
            error = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    if (failed) {
        Log::Warning("No audio device (" + error + "); sound is off.");
        return false;
    }
    int freq = 0, ch = 0;
    Uint16 fmt = 0;
    // The device may run at another rate, format or channel count than was asked for, so the
    // actual values are kept.
    mix->QuerySpec(&freq, &fmt, &ch);
    s.frequency = freq;
    s.format = fmt;
    s.channels = ch;
    mix->AllocateChannels(kInitialChannels);
    s.serials.assign(kInitialChannels, 0);
    s.open = true;
    ++s.generation;
    return true;
}

void AudioDevice::Close() {
    auto& s = S();
    if (!s.open) return;
    // Open means the mixer is loaded.
    const MixerFunctions* mix = Mixer();
    mix->HaltChannel(-1);
    mix->CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
    s.serials.clear();
    // Counted up on closing as well as on opening, so the number never returns to one an earlier
    // device had.
    ++s.generation;
}

bool AudioDevice::isOpen() { return S().open; }
uint64_t AudioDevice::generation() { return S().generation; }
int AudioDevice::frequency() { return S().frequency; }
uint16_t AudioDevice::format() { return S().format; }
int AudioDevice::channels() { return S().channels; }

AudioVoice AudioDevice::Play(Mix_Chunk* chunk, bool loop, float volume) {
    auto& s = S();
    if (!s.open || !chunk) return {};
    const MixerFunctions* mix = Mixer();
    int ch = mix->GroupAvailable(-1);
    // Doubling takes 32 channels to 64, 128 and then 256. With all 256 busy the play is dropped
    // and the caller gets an empty voice.
    if (ch < 0 && static_cast<int>(s.serials.size()) < kMaxChannels) {
        // Every channel is busy: overlapping one-shots are wanted, so make room.
        int n = std::min(kMaxChannels, static_cast<int>(s.serials.size()) * 2);
        mix->AllocateChannels(n);
        s.serials.resize(static_cast<size_t>(n), 0);
        ch = mix->GroupAvailable(-1);
    }
    if (ch < 0) return {};
    // The volume first, so not even the first samples play at the channel's last volume.
    mix->Volume(ch, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kVolumeMax)));
    if (mix->PlayChannelTimed(ch, chunk, loop ? -1 : 0, -1) < 0) return {};
    AudioVoice v{ch, s.nextSerial++};
    s.serials[static_cast<size_t>(ch)] = v.serial;
    return v;
}

void AudioDevice::Stop(const AudioVoice& v) {
    if (!Owns(v)) return;
    Mixer()->HaltChannel(v.channel);
    // Clearing the serial makes every remaining copy of this voice stale at once.
    S().serials[static_cast<size_t>(v.channel)] = 0;
}

void AudioDevice::SetVolume(const AudioVoice& v, float volume) {
    if (!Owns(v)) return;
    // The mixer takes whole steps from 0 to 128: 0.5 becomes 64, and 0.3 (38.4) becomes 38.
    Mixer()->Volume(v.channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * kVolumeMax)));
}

bool AudioDevice::IsPlaying(const AudioVoice& v) { return Owns(v) && Mixer()->Playing(v.channel) != 0; }

}  // namespace engine
