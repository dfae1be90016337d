#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace engine {

namespace {
// Playable pitches; beyond these a sound is either inaudible or a click.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;
int PitchKey(float pitch) { return static_cast<int>(std::lround(std::clamp(std::fabs(pitch), kMinPitch, kMaxPitch) * 100)); }
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), frequency_(std::max(1, frequency)) {}

AudioClip::~AudioClip() { FreeConverted(); }

void AudioClip::FreeConverted() {
    // Chunks of a closed device were halted with it; freeing only releases the header.
    // A chunk is only ever made by a loaded mixer.
    for (auto& [k, c] : converted_)
        if (c.chunk) Mixer()->FreeChunk(c.chunk);
    converted_.clear();
}

AudioClip::Converted* AudioClip::Convert(float pitch) {
    if (!AudioDevice::isOpen() || data_.empty()) return nullptr;
    if (deviceGeneration_ != AudioDevice::generation()) {
        FreeConverted();
        deviceGeneration_ = AudioDevice::generation();
    }
    int key = PitchKey(pitch);
    auto it = converted_.find(key);
    if (it != converted_.end()) return &it->second;

    // Claiming the samples were recorded faster or slower than they were plays them at the pitch.
    int srcRate = std::max(1, static_cast<int>(std::lround(frequency_ * (key / 100.0))));
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, srcRate, AudioDevice::format(), static_cast<Uint8>(AudioDevice::channels()),
                          AudioDevice::frequency()) < 0) {
        Log::Error("Sound '" + name_ + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    Converted c;
    size_t srcBytes = data_.size() * sizeof(float);
    c.bytes.resize(srcBytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(c.bytes.data(), data_.data(), srcBytes);
    cvt.buf = c.bytes.data();
    cvt.len = static_cast<int>(srcBytes);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Error("Sound '" + name_ + "' cannot be converted for the device: " + SDL_GetError());
        return nullptr;
    }
    c.bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    c.chunk = Mixer()->QuickLoadRaw(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
    auto [pos, ok] = converted_.emplace(key, std::move(c));
    (void)ok;
    // The bytes moved with the vector's buffer, so the chunk still points at them.
    return &pos->second;
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
    Converted* c = Convert(pitch);
    return c ? c->chunk : nullptr;
}

Mix_Chunk* AudioClip::ChunkFrom(float pitch, float offset) {
    Converted* c = Convert(pitch);
    if (!c || !c->chunk) return nullptr;
    if (offset <= 0) return c->chunk;
    int frame = (SDL_AUDIO_BITSIZE(AudioDevice::format()) / 8) * AudioDevice::channels();
    double fraction = std::clamp(static_cast<double>(offset) / std::max(1e-6f, length()), 0.0, 1.0);
    size_t at = static_cast<size_t>(fraction * (c->bytes.size() / static_cast<size_t>(frame))) * static_cast<size_t>(frame);
    if (at >= c->bytes.size()) return nullptr;
    return Mixer()->QuickLoadRaw(c->bytes.data() + at, static_cast<Uint32>(c->bytes.size() - at));
}

void AudioClip::ReleaseOffsetChunk(Mix_Chunk* chunk) {
    if (chunk) Mixer()->FreeChunk(chunk);  // halts its channel first; the bytes stay with the clip
}

void AudioClip::Register(std::shared_ptr<AudioClip> clip) {
    if (!clip) return;
    std::string n = clip->name();
    Resources::Add<AudioClip>(n, std::move(clip));
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) { return Resources::Get<AudioClip>(name); }

}  // namespace engine
