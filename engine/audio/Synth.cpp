/*
 * Turns lists of tones into sample buffers. Render sizes the buffer by the latest tone end, then
 * runs each tone through oscillator, low-pass and envelope and adds it to what is already there,
 * and finally squashes the sum into range. Blip, NoiseBurst and Chord only fill in tone
 * descriptions for it.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/Math.h"
#include "engine/audio/AudioClip.h"

namespace engine {

namespace {
// Release multiplies the level reached so far, so it may overlap decay. With attack 0.1, decay
// 0.1, sustain 0.5, release 0.2 and duration 1, the level is 0.5 at 0.05 s, 0.75 at 0.15 s and
// 0.25 at 0.9 s.
float EnvelopeAt(const Envelope& e, float t, float duration) {
    if (t < 0 || t >= duration) return 0.0f;
    float level;
    if (t < e.attack)
        level = e.attack > 0 ? t / e.attack : 1.0f;
    else if (t < e.attack + e.decay)
        level = 1.0f - (1.0f - e.sustain) * ((t - e.attack) / std::max(1e-6f, e.decay));
    else
        level = e.sustain;
    float untilEnd = duration - t;
    if (e.release > 0 && untilEnd < e.release) level *= untilEnd / e.release;
    return level;
}
}  // namespace

std::shared_ptr<AudioClip> Synth::Render(const std::string& name, const SynthSound& sound, int rate) {
    rate = std::max(8000, rate);
    float end = 0;
    // Tones skipped below for having no volume still count here, so they can lengthen the sound
    // with silence.
    for (const Tone& t : sound.tones) end = std::max(end, t.start + t.duration);
    size_t n = static_cast<size_t>(std::ceil(end * rate));
    std::vector<float> out(n, 0.0f);
    // The state runs on from tone to tone, so two bursts in one sound differ. It must not be 0,
    // which the shifts would never leave.
    uint32_t noise = 0x1234567u;  // fixed seed: the same description always sounds the same
    for (const Tone& tone : sound.tones) {
        if (tone.duration <= 0 || tone.volume <= 0) continue;
        size_t first = static_cast<size_t>(std::max(0.0f, tone.start) * rate);
        size_t count = static_cast<size_t>(tone.duration * rate);
        double phase = 0;
        float lp = 0;
        // Share of the gap to the new sample that the filter closes each step: about 0.43 for 4000
        // Hz at 44100, and 1 lets the wave through unchanged.
        float alpha = tone.lowpass > 0 ? 1.0f - std::exp(-2.0f * Mathf::PI * tone.lowpass / rate) : 1.0f;
        for (size_t i = 0; i < count && first + i < n; ++i) {
            float t = static_cast<float>(i) / rate;
            float f = tone.frequencyEnd > 0 ? tone.frequency + (tone.frequencyEnd - tone.frequency) * (t / tone.duration)
                                            : tone.frequency;
            // Phase is summed in cycles and wrapped to 0..1, which keeps the wave unbroken while
            // the frequency slides.
            phase += f / rate;
            phase -= std::floor(phase);
            float p = static_cast<float>(phase);
            float s;
            switch (tone.wave) {
                case Wave::Sine: s = std::sin(2 * Mathf::PI * p); break;
                case Wave::Square: s = p < tone.duty ? 1.0f : -1.0f; break;
                case Wave::Triangle: s = 4.0f * std::fabs(p - 0.5f) - 1.0f; break;
                case Wave::Saw: s = 2.0f * p - 1.0f; break;
                case Wave::Noise:
                default:
                    noise ^= noise << 13;
                    noise ^= noise >> 17;
                    noise ^= noise << 5;
                    s = static_cast<float>(noise) / 2147483648.0f - 1.0f;
                    break;
            }
            lp += alpha * (s - lp);
            out[first + i] += lp * tone.volume * EnvelopeAt(tone.envelope, t, tone.duration);
        }
    }
    // A sum of 2 comes out as about 0.96 at gain 1.
    for (float& s : out) s = std::tanh(s * sound.gain);  // soft clip: chords never crack
    return std::make_shared<AudioClip>(name, std::move(out), rate);
}

std::shared_ptr<AudioClip> Synth::Register(const std::string& name, const SynthSound& sound) {
    auto clip = Render(name, sound);
    AudioClip::Register(clip);
    return clip;
}

Tone Synth::Blip(Wave wave, float frequency, float duration, float volume, float frequencyEnd) {
    Tone t;
    t.wave = wave;
    t.frequency = frequency;
    t.frequencyEnd = frequencyEnd;
    t.duration = duration;
    t.volume = volume;
    // Scales with the length: a 0.1 s blip has decayed by 0.033 s, holds until 0.06 s and then
    // fades out.
    t.envelope = {0.003f, duration * 0.3f, 0.5f, duration * 0.4f};
    return t;
}

Tone Synth::NoiseBurst(float duration, float volume, float lowpass) {
    Tone t;
    t.wave = Wave::Noise;
    t.duration = duration;
    t.volume = volume;
    t.lowpass = lowpass;
    t.envelope = {0.002f, duration * 0.25f, 0.35f, duration * 0.6f};
    return t;
}

std::vector<Tone> Synth::Chord(const std::vector<float>& frequencies, float duration, float volume, Wave wave, float step) {
    std::vector<Tone> out;
    for (size_t i = 0; i < frequencies.size(); ++i) {
        Tone t = Blip(wave, frequencies[i], duration, volume);
        // With a step of 0.1 the tones start at 0, 0.1, 0.2 and so on, and they overlap when
        // duration is longer than the step.
        t.start = step > 0 ? step * static_cast<float>(i) : 0.0f;
        t.envelope = {0.01f, duration * 0.2f, 0.6f, duration * 0.5f};
        out.push_back(t);
    }
    return out;
}

}  // namespace engine
