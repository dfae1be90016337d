/*
 * Turns a table of short tone recipes into audio clips and registers them by name. Prepare starts
 * the rendering ahead of time, and Register takes the clips from the same shared work object, adds
 * them to the clip registry on the calling thread and returns the names. Both the rendering and
 * the registering build the table afresh, so a clip and its name are matched by index alone and
 * the table must come out the same on each call.
 */
#include "content/SoundEffects.h"

#include <memory>

#include "engine/EarlyWork.h"
#include "engine/Parallel.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Synth.h"

namespace content {

namespace {
using namespace engine;

// The start is set afterwards because Blip isn't given it. Staggered starts make tones follow or
// overlap: se_score_in begins 660 at 0 for 0.08 and 990 at 0.06, so the two sound together for
// 0.02. Its 0 for fEnd is there only to reach the start argument.
Tone T(Wave w, float f, float d, float v, float fEnd = 0, float start = 0) {
    Tone t = Synth::Blip(w, f, d, v, fEnd);
    t.start = start;
    return t;
}
// The noise counterpart of T. In se_gatling three bursts of 0.04 start at 0, 0.07 and 0.14, which
// leaves 0.03 between one shot and the next.
Tone N(float d, float v, float lowpass, float start = 0) {
    Tone t = Synth::NoiseBurst(d, v, lowpass);
    t.start = start;
    return t;
}
// The gain belongs to the whole sound, on top of each tone's own volume. Only se_draw and
// se_result_score_up lower it, to 0.6.
SynthSound S(std::vector<Tone> tones, float gain = 0.8f) {
    SynthSound s;
    s.tones = std::move(tones);
    s.gain = gain;
    return s;
}
// Needed where a single tone meets a chord, which is already a list. The first list is taken by
// value, so appending to it leaves the caller's own untouched.
std::vector<Tone> Join(std::vector<Tone> a, const std::vector<Tone>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Effect {
    const char* name;
    SynthSound sound;
};

// The row order is a contract: Register returns the names in this order and the sound manager
// counts by it. A row put in the middle shifts the index of every later effect.
std::vector<Effect> Effects() {
    return {
        {"se_button_common", S({T(Wave::Sine, 880, 0.06f, 0.35f, 1320)})},
        {"se_cancel", S({T(Wave::Square, 220, 0.12f, 0.2f, 160), T(Wave::Square, 180, 0.1f, 0.15f, 140, 0.08f)})},
        {"se_score_in", S({T(Wave::Triangle, 660, 0.08f, 0.3f), T(Wave::Triangle, 990, 0.1f, 0.3f, 0, 0.06f)})},
        {"se_cracker", S(Join({N(0.18f, 0.45f, 6000)}, Synth::Chord({523.25f, 659.25f, 783.99f, 1046.5f}, 0.35f, 0.18f,
                                                                      Wave::Triangle, 0.07f)))},
        {"se_cheer_joy", S(Synth::Chord({392, 493.88f, 587.33f, 783.99f}, 0.3f, 0.2f, Wave::Triangle, 0.1f))},
        {"se_unlock", S(Synth::Chord({659.25f, 830.61f, 987.77f, 1318.5f}, 0.25f, 0.2f, Wave::Sine, 0.06f))},
        {"se_attack_hit_1", S({N(0.08f, 0.5f, 2500), T(Wave::Sine, 160, 0.1f, 0.4f, 70)})},
        {"se_attack_hit_2", S({N(0.07f, 0.45f, 4000), T(Wave::Square, 240, 0.07f, 0.2f, 120)})},
        {"se_attack_hit_3", S({N(0.1f, 0.45f, 3000), T(Wave::Sine, 120, 0.12f, 0.4f, 60)})},
        {"se_attack_hit_4", S({N(0.06f, 0.5f, 5000), T(Wave::Triangle, 300, 0.08f, 0.3f, 150)})},
        {"se_attack_hit_5", S({N(0.12f, 0.4f, 7000), T(Wave::Saw, 420, 0.1f, 0.15f, 380)})},
        {"se_attack_defence_1", S({T(Wave::Square, 140, 0.14f, 0.25f, 90), N(0.06f, 0.3f, 1500)})},
        {"se_attack_defence_2", S({T(Wave::Square, 110, 0.16f, 0.25f, 70), N(0.08f, 0.3f, 1200)})},
        {"se_attack_swing_1", S({N(0.18f, 0.35f, 1800)})},
        {"se_draw", S({N(0.12f, 0.12f, 2500)}, 0.6f)},
        {"se_result_score_up", S({T(Wave::Square, 1320, 0.04f, 0.15f)}, 0.6f)},
        {"se_attack_gun", S({N(0.09f, 0.55f, 6000), T(Wave::Square, 180, 0.06f, 0.2f, 80)})},
        {"se_throw", S({N(0.15f, 0.25f, 2200), T(Wave::Sine, 500, 0.12f, 0.15f, 300)})},
        {"se_bow", S({T(Wave::Triangle, 320, 0.1f, 0.3f, 700), N(0.1f, 0.2f, 3000)})},
        {"se_crane", S({T(Wave::Saw, 200, 0.3f, 0.15f, 140), N(0.1f, 0.15f, 1500)})},
        {"se_explode", S({N(0.45f, 0.6f, 900), T(Wave::Sine, 90, 0.4f, 0.5f, 40)})},
        {"se_flame", S({N(0.4f, 0.35f, 1600)})},
        {"se_gatling", S({N(0.04f, 0.45f, 5000), N(0.04f, 0.45f, 5000, 0.07f), N(0.04f, 0.45f, 5000, 0.14f)})},
        {"se_laser", S({T(Wave::Square, 1600, 0.25f, 0.18f, 400)})},
        {"se_rocket", S({N(0.35f, 0.4f, 2000), T(Wave::Saw, 260, 0.3f, 0.12f, 520)})},
        {"se_chainsaw", S({T(Wave::Saw, 90, 0.4f, 0.22f, 110), N(0.4f, 0.15f, 3000)})},
        {"se_charge", S({T(Wave::Triangle, 200, 0.45f, 0.25f, 900)})},
        {"se_beam_0", S({T(Wave::Saw, 600, 0.45f, 0.2f, 300), N(0.45f, 0.15f, 4000)})},
        {"se_beam_1", S({T(Wave::Saw, 450, 0.45f, 0.2f, 220), N(0.45f, 0.15f, 3500)})},
        {"se_trampoline", S({T(Wave::Sine, 220, 0.25f, 0.4f, 660)})},
        {"se_cannon", S({N(0.25f, 0.55f, 1200), T(Wave::Sine, 110, 0.25f, 0.45f, 55)})},
        {"se_balloon_0", S({N(0.08f, 0.5f, 8000), T(Wave::Sine, 900, 0.05f, 0.2f, 400)})},
        {"se_balloon_1", S({N(0.08f, 0.5f, 7000), T(Wave::Sine, 1000, 0.05f, 0.2f, 500)})},
        {"se_balloon_2", S({N(0.08f, 0.5f, 6000), T(Wave::Sine, 800, 0.05f, 0.2f, 350)})},
    };
}

// Synthesis is pure: the clips are made on a few threads at once, in the order of the table.
std::vector<std::shared_ptr<AudioClip>> SynthesiseAll() {
    const std::vector<Effect> effects = Effects();
    // Sized before the threads start, so each index writes a slot of its own: no lock is needed
    // and the vector never reallocates under them.
    std::vector<std::shared_ptr<AudioClip>> made(effects.size());
    engine::ForEachOnThreads(effects.size(), [&](size_t i) { made[i] = Synth::Render(effects[i].name, effects[i].sound); });
    return made;
}

// One object for both callers, built at the first call, so what Prepare starts is what Register
// takes.
engine::EarlyWork<std::vector<std::shared_ptr<AudioClip>>>& Synthesis() {
    static engine::EarlyWork<std::vector<std::shared_ptr<AudioClip>>> work(SynthesiseAll);
    return work;
}

}  // namespace

void SoundEffects::Prepare() { Synthesis().Start(); }

const std::vector<std::string>& SoundEffects::Register() {
    static std::vector<std::string> names;
    // The first name stands for the whole set: while its clip is still in the registry the kept
    // list is returned, otherwise everything below is done again.
    if (!names.empty() && AudioClip::Find(names.front())) return names;
    names.clear();
    const std::vector<Effect> effects = Effects();
    std::vector<std::shared_ptr<AudioClip>> made = Synthesis().Take();
    // Registered in order, on this thread; a clip already registered under a name stays.
    for (size_t i = 0; i < effects.size(); ++i) {
        // The size and null checks skip a clip that wasn't made. Its name is still added below, so
        // the later names keep their index.
        if (i < made.size() && made[i] && !AudioClip::Find(effects[i].name)) AudioClip::Register(made[i]);
        names.push_back(effects[i].name);
    }
    return names;
}

}  // namespace content
