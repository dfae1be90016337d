#pragma once
// A sound in memory: mono samples (-1..1) at a sample rate, registered by name. Its copy for the
// sound device is made on first play, once per pitch (a pitch is played by resampling).
#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int frequency = 44100);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int samples() const { return static_cast<int>(data_.size()); }
    // Seconds.
    float length() const { return frequency_ > 0 ? static_cast<float>(data_.size()) / frequency_ : 0.0f; }
    const std::vector<float>& data() const { return data_; }

    // The device copy at that pitch starting `offset` seconds in, or null without a device.
    // Owned by the clip (offset copies: see ReleaseOffsetChunk).
    Mix_Chunk* Chunk(float pitch);
    Mix_Chunk* ChunkFrom(float pitch, float offset);
    static void ReleaseOffsetChunk(Mix_Chunk* chunk);

    // Registers with Resources under the clip's name.
    static void Register(std::shared_ptr<AudioClip> clip);
    static std::shared_ptr<AudioClip> Find(const std::string& name);

private:
    struct Converted {
        std::vector<uint8_t> bytes;
        Mix_Chunk* chunk = nullptr;
    };
    Converted* Convert(float pitch);
    void FreeConverted();

    std::string name_;
    std::vector<float> data_;
    int frequency_;
    std::map<int, Converted> converted_;  // by pitch in hundredths
    uint64_t deviceGeneration_ = 0;
};

}  // namespace engine
