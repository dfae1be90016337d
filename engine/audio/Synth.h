#pragma once
// Makes the game's sounds from small descriptions in code: tones (sine, square, triangle, saw)
// with a pitch slide, noise bursts with a low-pass, each shaped by an attack-decay-sustain-release
// envelope and placed in time, so chords and short jingles are lists of tones.
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;  // seconds to full level
    float decay = 0.05f;    // seconds down to the sustain level
    float sustain = 0.7f;   // level held (fraction of full)
    float release = 0.05f;  // seconds to silence, ending at the tone's end
};

struct Tone {
    Wave wave = Wave::Sine;
    float frequency = 440.0f;    // Hz at the start
    float frequencyEnd = 0.0f;   // Hz at the end (0: no slide)
    float start = 0.0f;          // seconds into the sound
    float duration = 0.1f;       // seconds
    float volume = 0.5f;         // 0..1
    float duty = 0.5f;           // square waves: fraction of the period that is high
    float lowpass = 0.0f;        // Hz, 0: off (softens noise and square waves)
    Envelope envelope;
};

struct SynthSound {
    std::vector<Tone> tones;
    float gain = 1.0f;  // the whole sound; the mix is clipped softly at full scale
};

class Synth {
public:
    static constexpr int kSampleRate = 44100;

    static std::shared_ptr<AudioClip> Render(const std::string& name, const SynthSound& sound,
                                             int sampleRate = kSampleRate);
    // Renders and registers the clip under its name with Resources.
    static std::shared_ptr<AudioClip> Register(const std::string& name, const SynthSound& sound);

    // Building blocks.
    static Tone Blip(Wave wave, float frequency, float duration, float volume = 0.4f, float frequencyEnd = 0.0f);
    static Tone NoiseBurst(float duration, float volume = 0.4f, float lowpass = 4000.0f);
    // Several tones started together (a chord), or one after another every `step` seconds
    // (an arpeggio) when step is above 0.
    static std::vector<Tone> Chord(const std::vector<float>& frequencies, float duration, float volume = 0.3f,
                                   Wave wave = Wave::Triangle, float step = 0.0f);
};

}  // namespace engine
