/*
 * Invents random finger, key and text input and hands it out frame by frame. Plan picks a gesture
 * and books its events ahead in planned_, which is kept sorted by frame; Step delivers those that
 * have come due and records which fingers and keys are down. A gesture's whole course is booked at
 * once, so several can overlap on different fingers. ReleaseAll ends everything early, and
 * ScriptLine turns an event into a line of text.
 */
#include "monkey/Gestures.h"

#include <algorithm>
#include <cstdio>

namespace monkey {

using engine::KeyCode;
using engine::Vector2;

namespace {

// Keys other than the back key, with their names in the script format.
struct NamedKey {
    KeyCode key;
    const char* name;
};
constexpr NamedKey kKeys[] = {
    {KeyCode::Escape, "escape"}, {KeyCode::Back, "back"},         {KeyCode::Space, "space"},
    {KeyCode::Return, "return"}, {KeyCode::Backspace, "backspace"}, {KeyCode::Tab, "tab"},
    {KeyCode::LeftArrow, "left"}, {KeyCode::RightArrow, "right"}, {KeyCode::UpArrow, "up"},
    {KeyCode::DownArrow, "down"},
};

// Pieces of typed text: plain, accented, wide, emoji, a lone control character, long.
const char* const kTexts[] = {"a", "Zed", "player 1", "\xC3\xA9\xC3\xA8", "\xE5\x90\x8D\xE5\x89\x8D",
                              "\xF0\x9F\x98\x80\xF0\x9F\x97\xA1", "\t", "\x01", "%s%n", "'; --",
                              "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

// A key missing from the table is written as "escape"; ScriptLine deals with letters and digits
// before it asks here.
const char* KeyName(KeyCode key) {
    for (const NamedKey& k : kKeys)
        if (k.key == key) return k.name;
    return "escape";
}

}  // namespace

uint64_t Rng::Next() {
    // splitmix64
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Both ends are included: Int(2, 5) takes the remainder by 4 and adds 2. An empty or reversed
// range gives lo without drawing a number, so the sequence does not advance.
int Rng::Int(int lo, int hi) {
    if (hi <= lo) return lo;
    return lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1));
}

// Keeps the top 24 bits, as many as a float holds exactly, so the result can be 0 but never
// reaches 1.
float Rng::Unit() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }

Gestures::Gestures(uint64_t seed, Vector2 screen) : rng_(seed), screen_(screen) {}

Vector2 Gestures::Anywhere() { return {rng_.Unit() * screen_.x, rng_.Unit() * screen_.y}; }

// Shifts each axis by up to spread either way, then pulls the point back onto the screen: x = 2
// with a shift of -10 becomes 0. The screen must be at least one pixel each way for the clamp to
// be valid.
Vector2 Gestures::Near(Vector2 p, float spread) {
    Vector2 q{p.x + (rng_.Unit() * 2 - 1) * spread, p.y + (rng_.Unit() * 2 - 1) * spread};
    q.x = std::clamp(q.x, 0.0f, screen_.x - 1);
    q.y = std::clamp(q.y, 0.0f, screen_.y - 1);
    return q;
}

void Gestures::Add(Event e) {
    // Inserts after events of the same frame, so they come out in the order they were added. Step
    // depends on the list being sorted.
    auto at = std::upper_bound(planned_.begin(), planned_.end(), e.frame,
                               [](uint64_t f, const Event& x) { return f < x.frame; });
    planned_.insert(at, std::move(e));
}

// A finger must be up now and have no booked gesture reaching this frame. The first test covers a
// lift that is overdue but not yet delivered, the second a press that is booked but not yet
// delivered. A finger booked until frame 105 is free from 106.
int Gestures::FreeFinger(uint64_t frame) const {
    for (int f = 0; f < engine::Input::kMaxTouches; ++f)
        if (!fingerDown_[static_cast<size_t>(f)] && fingerBusyUntil_[static_cast<size_t>(f)] < frame) return f;
    return -1;
}

// A tap at frame 100 held for 5 goes down at 100 and up at 105, and the finger stays booked
// through 105.
void Gestures::Tap(uint64_t at, int finger, Vector2 p, int hold) {
    Event e;
    e.finger = finger;
    e.frame = at;
    e.kind = Event::Kind::Down;
    e.position = p;
    Add(e);
    e.frame = at + static_cast<uint64_t>(hold);
    e.kind = Event::Kind::Up;
    Add(e);
    fingerBusyUntil_[static_cast<size_t>(finger)] = e.frame;
}

// A drag of 10 frames from frame 100 goes down at 100, moves from 101 to 110 and lifts at 111. The
// lift keeps the last move's position, which is within 6 pixels of b on each axis.
void Gestures::Drag(uint64_t at, int finger, Vector2 a, Vector2 b, int frames) {
    Event e;
    e.finger = finger;
    e.frame = at;
    e.kind = Event::Kind::Down;
    e.position = a;
    Add(e);
    // A hand wobbles: each step along the line is a little off it.
    for (int k = 1; k <= frames; ++k) {
        e.frame = at + static_cast<uint64_t>(k);
        e.kind = Event::Kind::Move;
        e.position = Near(Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(frames)), 6.0f);
        Add(e);
    }
    e.frame = at + static_cast<uint64_t>(frames) + 1;
    e.kind = Event::Kind::Up;
    Add(e);
    fingerBusyUntil_[static_cast<size_t>(finger)] = e.frame;
}

// Keys are not booked as fingers are, so presses may overlap each other and the touches.
void Gestures::KeyPress(uint64_t at, KeyCode key, int hold) {
    Event e;
    e.kind = Event::Kind::Key;
    e.key = key;
    e.frame = at;
    e.down = true;
    Add(e);
    e.frame = at + static_cast<uint64_t>(hold);
    e.down = false;
    Add(e);
}

// One draw picks the gesture by rising thresholds, so a branch's share is the gap to the one
// before: 0.34 to 0.46 makes 12% taps anywhere. From 0.91 up, or when text is drawn while typing
// is off, nothing is planned. The pause counts from this frame, not from the gesture's end, which
// is what lets a long hold run on under later gestures.
void Gestures::Plan(uint64_t frame, const std::vector<Vector2>& targets, bool typing) {
    const int finger = FreeFinger(frame);
    const float r = rng_.Unit();
    // Aims within 12 pixels of a random target on each axis, or anywhere when there are no
    // targets.
    auto aim = [&]() { return targets.empty() ? Anywhere() : Near(targets[rng_.Next() % targets.size()], 12.0f); };
    // Just the single-finger gestures below 0.62 are given up; the burst looks for its own fingers
    // and keys need none.
    if (r < 0.62f && finger < 0) {
        // every finger is busy: wait for one
    } else if (r < 0.34f) {
        Tap(frame, finger, aim(), rng_.Int(1, 8));
    } else if (r < 0.46f) {
        Tap(frame, finger, Anywhere(), rng_.Int(1, 8));
    } else if (r < 0.58f) {
        const Vector2 from = rng_.Chance(0.3f) ? aim() : Anywhere();
        Drag(frame, finger, from, Anywhere(), rng_.Int(2, 60));
    } else if (r < 0.62f) {
        Tap(frame, finger, rng_.Chance(0.5f) ? aim() : Anywhere(), rng_.Int(30, 150));
    } else if (r < 0.69f) {
        // A burst: up to every free finger, down a frame or two apart, each doing its own thing.
        const int n = rng_.Int(2, engine::Input::kMaxTouches);
        uint64_t at = frame;
        for (int k = 0; k < n; ++k) {
            // Asked again for each start, because the gesture just added has booked its finger.
            // The burst ends early when none is left.
            const int f = FreeFinger(at);
            if (f < 0) break;
            if (rng_.Chance(0.5f)) Tap(at, f, rng_.Chance(0.5f) ? aim() : Anywhere(), rng_.Int(1, 30));
            else Drag(at, f, Anywhere(), Anywhere(), rng_.Int(2, 30));
            at += static_cast<uint64_t>(rng_.Int(0, 2));
        }
    } else if (r < 0.78f) {
        KeyPress(frame, rng_.Chance(0.85f) ? KeyCode::Escape : KeyCode::Back, rng_.Int(1, 4));
    } else if (r < 0.81f) {
        // Two back presses in quick succession, as an impatient player does.
        KeyPress(frame, KeyCode::Escape, 1);
        KeyPress(frame + static_cast<uint64_t>(rng_.Int(2, 6)), KeyCode::Escape, 1);
    } else if (r < 0.85f) {
        KeyPress(frame, kKeys[rng_.Next() % std::size(kKeys)].key, rng_.Int(1, 20));
    } else if (r < 0.88f) {
        // Letters and digits: developer keys and typing.
        const int c = rng_.Int(0, 35);
        // 0 to 25 give a to z and 26 to 35 give the digits, so 30 becomes '4'.
        KeyPress(frame, static_cast<KeyCode>(c < 26 ? 'a' + c : '0' + (c - 26)), rng_.Int(1, 6));
    } else if (r < 0.91f && typing) {
        Event e;
        e.kind = Event::Kind::Text;
        e.frame = frame;
        e.text = kTexts[rng_.Next() % std::size(kTexts)];
        Add(e);
    }
    // The pause before the next gesture: mostly short, now and then a long look at the screen.
    nextGesture_ = frame + static_cast<uint64_t>(rng_.Chance(0.06f) ? rng_.Int(60, 240) : rng_.Int(2, 40));
}

// Plans at most one gesture per call, before collecting, so a gesture starting now goes out in the
// same call.
std::vector<Event> Gestures::Step(uint64_t frame, const std::vector<Vector2>& targets, bool typing) {
    if (frame >= nextGesture_) Plan(frame, targets, typing);
    std::vector<Event> due;
    size_t n = 0;
    while (n < planned_.size() && planned_[n].frame <= frame) ++n;
    // The sorted list puts everything due at the front, so the first n events are copied out and
    // then removed.
    due.assign(planned_.begin(), planned_.begin() + static_cast<long>(n));
    planned_.erase(planned_.begin(), planned_.begin() + static_cast<long>(n));
    for (Event& e : due) {
        // Late events take the frame they are really delivered in: one booked for 100 and
        // collected at 103 says 103.
        e.frame = frame;
        if (e.kind == Event::Kind::Down) fingerDown_[static_cast<size_t>(e.finger)] = true;
        if (e.kind == Event::Kind::Up) fingerDown_[static_cast<size_t>(e.finger)] = false;
        if (e.kind == Event::Kind::Key) {
            auto it = std::find(keysDown_.begin(), keysDown_.end(), e.key);
            // A key is listed once however often it is pressed, so ReleaseAll sends one release
            // for it.
            if (e.down && it == keysDown_.end()) keysDown_.push_back(e.key);
            if (!e.down && it != keysDown_.end()) keysDown_.erase(it);
        }
    }
    return due;
}

// Returns the lifts and key releases for whatever is down and drops the rest of the plan. A finger
// whose press was still waiting needs no lift. The bookings in fingerBusyUntil_ stay, so a finger
// is not picked again until its old gesture would have ended.
std::vector<Event> Gestures::ReleaseAll(uint64_t frame) {
    std::vector<Event> out;
    for (int f = 0; f < engine::Input::kMaxTouches; ++f) {
        if (!fingerDown_[static_cast<size_t>(f)]) continue;
        Event e;
        e.kind = Event::Kind::Up;
        e.finger = f;
        e.frame = frame;
        // Lift where the finger's gesture would have ended.
        for (const Event& p : planned_)
            if (p.finger == f && (p.kind == Event::Kind::Move || p.kind == Event::Kind::Up)) e.position = p.position;
        out.push_back(e);
        fingerDown_[static_cast<size_t>(f)] = false;
    }
    for (KeyCode k : keysDown_) {
        Event e;
        e.kind = Event::Kind::Key;
        e.key = k;
        e.frame = frame;
        e.down = false;
        out.push_back(e);
    }
    keysDown_.clear();
    planned_.clear();
    return out;
}

// Counts delivered presses; those still waiting in the plan do not matter.
bool Gestures::AnyDown() const {
    return !keysDown_.empty() || std::any_of(fingerDown_.begin(), fingerDown_.end(), [](bool d) { return d; });
}

// Lines start with the frame and the kind, such as "120 down 0 300.00 450.50" or "120 key escape
// up".
std::string ScriptLine(const Event& e) {
    char buf[160];
    const unsigned long long f = static_cast<unsigned long long>(e.frame);
    switch (e.kind) {
        case Event::Kind::Down:
        case Event::Kind::Move:
        case Event::Kind::Up: {
            const char* kind = e.kind == Event::Kind::Down ? "down" : (e.kind == Event::Kind::Move ? "move" : "up");
            std::snprintf(buf, sizeof buf, "%llu %s %d %.2f %.2f", f, kind, e.finger, static_cast<double>(e.position.x),
                          static_cast<double>(e.position.y));
            return buf;
        }
        case Event::Kind::Key: {
            const int k = static_cast<int>(e.key);
            std::string name = (k >= 'a' && k <= 'z') || (k >= '0' && k <= '9') ? std::string(1, static_cast<char>(k))
                                                                                  : std::string(KeyName(e.key));
            return std::to_string(f) + " key " + name + (e.down ? " down" : " up");
        }
        case Event::Kind::Text:
            // The text comes last because it may hold spaces, and it is appended as it is, so a
            // piece like "%s%n" is not read as a format.
            return std::to_string(f) + " text " + e.text;
    }
    return {};
}

}  // namespace monkey
