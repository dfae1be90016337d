#pragma once
// Plays clips on the sound device. Play restarts the source's own clip (one-shots go on);
// PlayOneShot overlaps any number of plays; Stop ends them all. Whether the source is playing is
// worked out from the clips' lengths and the unscaled time since each play started, so it
// answers the same with no sound device at all (headless runs, tests).
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace engine {

class AudioClip;

class AudioSource : public Component {
    ENGINE_COMPONENT(AudioSource)
public:
    AudioSource() = default;
    // A copy has the settings; nothing it plays is shared.
    AudioSource(const AudioSource& o);
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;

    float volume() const { return volume_; }
    // Clamped to 0..1; applies to what is playing now.
    void set_volume(float v);
    float pitch() const { return pitch_; }
    // Applies to the next play.
    void set_pitch(float p);
    bool mute() const { return mute_; }
    void set_mute(bool m);

    void Play();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;
    // Seconds into the source's own clip; setting it while playing jumps there, otherwise the
    // next Play starts there.
    float time() const;
    void set_time(float t);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Voice {
        AudioVoice device;
        Mix_Chunk* offsetChunk = nullptr;  // owned; a play that starts part-way in
        double start = 0;
        double duration = 0;
        float startOffset = 0;
        float playPitch = 1;
        bool looping = false;
        bool main = false;
        float volumeScale = 1;
    };
    void StartVoice(const std::shared_ptr<AudioClip>& c, bool main, bool looping, float offset, float volumeScale);
    void EndVoice(Voice& v);
    void Prune() const;
    float DeviceVolume(const Voice& v) const;
    static double Now();

    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool mute_ = false;
    float time_ = 0.0f;  // where the next Play starts
    mutable std::vector<Voice> voices_;
};

}  // namespace engine
