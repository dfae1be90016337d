/*
 * Tracks each play as a voice with a start time and a duration, next to the device voice that
 * makes the sound. The clock decides when a voice is over: Prune drops those whose time has run
 * out, and the queries call it first so they never answer from a stale list. At most one voice is
 * the main one, started by Play or set_time, while one-shots sit beside it in the same list.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
constexpr float kMinPitch = 0.05f;
// The sign is dropped and the floor keeps the duration's divisor above zero: -2 plays as 2, and 0
// as 0.05.
float PlayPitch(float p) { return std::max(kMinPitch, std::fabs(p)); }
}  // namespace

// voices_ is left out on purpose: a voice owns its offset chunk, and two sources holding it would
// both release it.
AudioSource::AudioSource(const AudioSource& o)
    : Component(o),
      clip(o.clip),
      loop(o.loop),
      playOnAwake(o.playOnAwake),
      volume_(o.volume_),
      pitch_(o.pitch_),
      mute_(o.mute_),
      time_(o.time_) {}

AudioSource::~AudioSource() {
    for (Voice& v : voices_) EndVoice(v);
}

double AudioSource::Now() { return Engine::Get().unscaledTime(); }

void AudioSource::set_volume(float v) {
    volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : volume_;
    for (const Voice& voice : voices_) AudioDevice::SetVolume(voice.device, DeviceVolume(voice));
}

void AudioSource::set_pitch(float p) {
    if (std::isfinite(p)) pitch_ = p;
}

void AudioSource::set_mute(bool m) {
    mute_ = m;
    for (const Voice& voice : voices_) AudioDevice::SetVolume(voice.device, DeviceVolume(voice));
}

float AudioSource::DeviceVolume(const Voice& v) const { return mute_ ? 0.0f : volume_ * v.volumeScale; }

// The channel is stopped before the chunk it reads is released. Both fields are then reset, so
// ending the same voice again does nothing.
void AudioSource::EndVoice(Voice& v) {
    AudioDevice::Stop(v.device);
    if (v.offsetChunk) AudioClip::ReleaseOffsetChunk(v.offsetChunk);
    v.offsetChunk = nullptr;
    v.device = {};
}

void AudioSource::StartVoice(const std::shared_ptr<AudioClip>& c, bool main, bool looping, float offset,
                             float volumeScale) {
    Voice v;
    v.main = main;
    v.looping = looping;
    v.volumeScale = std::max(0.0f, volumeScale);
    v.playPitch = PlayPitch(pitch_);
    v.startOffset = std::clamp(offset, 0.0f, c->length());
    v.start = Now();
    // Real seconds, not clip seconds: a 3 s clip started at 1 s with pitch 2 lasts (3 - 1) / 2 = 1
    // s.
    v.duration = (c->length() - v.startOffset) / v.playPitch;
    Mix_Chunk* chunk = nullptr;
    // With the device closed the chunk stays null and the device voice empty, but the voice is
    // still listed and timed.
    if (AudioDevice::isOpen()) {
        if (v.startOffset > 0 && !looping) {
            chunk = v.offsetChunk = c->ChunkFrom(v.playPitch, v.startOffset);
        } else {
            chunk = c->Chunk(v.playPitch);
        }
    }
    v.device = AudioDevice::Play(chunk, looping, DeviceVolume(v));
    voices_.push_back(v);
}

void AudioSource::Prune() const {
    double now = Now();
    for (size_t i = 0; i < voices_.size();) {
        Voice& v = voices_[i];
        // Looping voices have no end of their own and stay until they are ended explicitly.
        if (!v.looping && now - v.start >= v.duration) {
            const_cast<AudioSource*>(this)->EndVoice(v);
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void AudioSource::Play() {
    for (size_t i = 0; i < voices_.size();) {
        if (voices_[i].main) {
            EndVoice(voices_[i]);
            voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // The stored start is used up by this call, even when there is no clip to play, so the next
    // Play begins at 0.
    float offset = time_;
    time_ = 0;
    if (!clip || clip->length() <= 0) return;
    StartVoice(clip, true, loop, offset, 1.0f);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    if (!oneShot || oneShot->length() <= 0) return;
    Prune();
    StartVoice(oneShot, false, false, 0.0f, volumeScale);
}

void AudioSource::Stop() {
    for (Voice& v : voices_) EndVoice(v);
    voices_.clear();
    time_ = 0;
}

bool AudioSource::isPlaying() const {
    Prune();
    return !voices_.empty();
}

float AudioSource::time() const {
    Prune();
    for (const Voice& v : voices_) {
        if (!v.main || !clip) continue;
        // Started at 1 s with pitch 2, after 3 s this gives 1 + 3 * 2 = 7, which in a looping 5 s
        // clip is 2 s.
        double t = v.startOffset + (Now() - v.start) * v.playPitch;
        float len = clip->length();
        if (v.looping && len > 0) t = std::fmod(t, static_cast<double>(len));
        return static_cast<float>(std::min<double>(t, len));
    }
    return time_;
}

void AudioSource::set_time(float t) {
    if (!std::isfinite(t)) return;
    float len = clip ? clip->length() : 0.0f;
    t = std::clamp(t, 0.0f, len);
    Prune();
    for (size_t i = 0; i < voices_.size(); ++i) {
        if (!voices_[i].main) continue;
        // The jump is a new voice that keeps the old one's looping, whatever loop says now, but
        // takes the current pitch.
        bool looping = voices_[i].looping;
        EndVoice(voices_[i]);
        voices_.erase(voices_.begin() + static_cast<std::ptrdiff_t>(i));
        if (clip) StartVoice(clip, true, looping, t, 1.0f);
        return;
    }
    time_ = t;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
