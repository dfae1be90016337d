#pragma once
// The monkey's hands: a seeded source of random touches, drags, multi-finger bursts, held
// presses, keys (the back key most of all) and typed text. It knows nothing of the game except
// the screen points of the buttons showing now, which it aims at part of the time so that a
// run gets past the first screen. Same seed and same targets frame by frame: same gestures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/ScriptedInput.h"

namespace monkey {

using Event = engine::ScriptedInput::Event;

// A small, fast generator of our own, so the game's random source is never touched.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    // [lo, hi], both ends included.
    int Int(int lo, int hi);
    float Unit();  // [0, 1)
    bool Chance(float p) { return Unit() < p; }

private:
    uint64_t state_;
};

class Gestures {
public:
    Gestures(uint64_t seed, engine::Vector2 screen);

    // The events due at `frame`, planning new gestures when it is time. `targets` are the
    // screen points of the buttons on screen; `typing` says a text field takes text now.
    std::vector<Event> Step(uint64_t frame, const std::vector<engine::Vector2>& targets, bool typing);
    // Whether Step plans a new gesture at `frame` (and so reads its targets).
    bool Due(uint64_t frame) const { return frame >= nextGesture_; }
    // Lifts every finger and key still down, at `frame` (a run hands over to its way home).
    std::vector<Event> ReleaseAll(uint64_t frame);
    bool AnyDown() const;

private:
    void Plan(uint64_t frame, const std::vector<engine::Vector2>& targets, bool typing);
    void Tap(uint64_t at, int finger, engine::Vector2 p, int hold);
    void Drag(uint64_t at, int finger, engine::Vector2 a, engine::Vector2 b, int frames);
    void KeyPress(uint64_t at, engine::KeyCode key, int hold);
    void Add(Event e);
    int FreeFinger(uint64_t frame) const;
    engine::Vector2 Anywhere();
    engine::Vector2 Near(engine::Vector2 p, float spread);

    Rng rng_;
    engine::Vector2 screen_;
    std::vector<Event> planned_;  // in frame order
    uint64_t nextGesture_ = 0;
    std::array<uint64_t, engine::Input::kMaxTouches> fingerBusyUntil_{};  // last frame of its gesture
    std::array<bool, engine::Input::kMaxTouches> fingerDown_{};
    std::vector<engine::KeyCode> keysDown_;
};

// One event as a line of the input script format, so a run can be replayed with --input.
std::string ScriptLine(const Event& e);

}  // namespace monkey
