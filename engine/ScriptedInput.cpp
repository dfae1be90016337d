/*
 * Turns a line-based script into a list of input events in frame order and replays that list into
 * Input. Parsing happens once, when the object is made: a line is split into words, checked and
 * turned into events, and a stable sort then orders them by frame. Feed walks the sorted list with
 * a cursor that only moves forward, so an event is sent at most once. A line that fails a check
 * adds no events and does not stop the lines after it.
 */
#include "engine/ScriptedInput.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Log.h"

namespace engine {

namespace {

// The words are views into the line, so they are valid only as long as the script's buffer. None
// of them is empty, which lets callers read the first character of a word without a check.
std::vector<std::string_view> Split(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        size_t start = i;
        while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// The whole word must be used up, so "12x" fails. "-1" fails too, as from_chars takes no minus
// sign for an unsigned type, and so does a number too big for 64 bits.
bool ReadUnsigned(std::string_view s, uint64_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// from_chars also accepts "inf" and "nan", so the finite check keeps them out of the touch
// positions.
bool ReadFloat(std::string_view s, float& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// The range is checked in 64 bits before the cast, so a huge number cannot wrap round into a valid
// finger. On failure out keeps its old value.
bool ReadFinger(std::string_view s, int& out) {
    uint64_t v = 0;
    if (!ReadUnsigned(s, v) || v >= static_cast<uint64_t>(Input::kMaxTouches)) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

ScriptedInput ScriptedInput::FromString(std::string_view script, std::string_view sourceName) {
    ScriptedInput s;
    s.Parse(script, sourceName);
    return s;
}

std::optional<ScriptedInput> ScriptedInput::FromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Input script " + path + " cannot be read");
        return std::nullopt;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // The temporary string lives until FromString returns. That is long enough, because events
    // hold their own copy of any text and keep no view into the script.
    return FromString(buffer.str(), path);
}

void ScriptedInput::Parse(std::string_view script, std::string_view sourceName) {
    int lineNo = 0;
    size_t pos = 0;
    // The test is <= so that a last line without a newline is read too. With 3 characters and no
    // newline, eol is 3 and pos becomes 4, which ends the loop. A script that ends in a newline
    // yields one more empty line, which is skipped below.
    while (pos <= script.size()) {
        size_t eol = script.find('\n', pos);
        if (eol == std::string_view::npos) eol = script.size();
        std::string_view line = script.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        auto fail = [&](const std::string& why) {
            Log::Error("Input script " + std::string(sourceName) + " line " + std::to_string(lineNo) + ": " + why +
                       "; skipped: " + std::string(line));
        };
        std::vector<std::string_view> f = Split(line);
        if (f.empty() || f[0][0] == '#') continue;
        // A comment may follow the event, except in a text event where '#' is text.
        if (f.size() < 2) {
            fail("an event needs a frame and a kind");
            continue;
        }
        Event e;
        if (!ReadUnsigned(f[0], e.frame)) {
            fail("the frame is not a whole number");
            continue;
        }
        std::string_view kind = f[1];
        if (kind == "text") {
            // The first word has already been read as a number, so the first "text" in the line is
            // the kind itself. Just one space after it is dropped and the rest is kept as typed:
            // "5 text  hi" with two spaces gives " hi".
            size_t at = line.find("text") + 4;
            if (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
            e.kind = Event::Kind::Text;
            e.text = std::string(line.substr(std::min(at, line.size())));
            if (e.text.empty()) {
                fail("a text event needs a text");
                continue;
            }
            events_.push_back(std::move(e));
            continue;
        }
        // Cuts the words from the first one that starts with '#', so the exact word counts below
        // hold: "3 up 0 1 2 # end" leaves five. The kind is a separate view into the line and
        // survives the erase.
        auto hash = std::find_if(f.begin(), f.end(), [](std::string_view w) { return w[0] == '#'; });
        f.erase(hash, f.end());

        if (kind == "down" || kind == "move" || kind == "up") {
            if (f.size() != 5) {
                fail("expected <frame> " + std::string(kind) + " <finger> <x> <y>");
                continue;
            }
            if (!ReadFinger(f[2], e.finger)) {
                fail("the finger must be 0 to " + std::to_string(Input::kMaxTouches - 1));
                continue;
            }
            if (!ReadFloat(f[3], e.position.x) || !ReadFloat(f[4], e.position.y)) {
                fail("the position is not two numbers");
                continue;
            }
            e.kind = kind == "down" ? Event::Kind::Down : (kind == "move" ? Event::Kind::Move : Event::Kind::Up);
            events_.push_back(std::move(e));
        } else if (kind == "drag") {
            Vector2 a, b;
            uint64_t frames = 0;
            if (f.size() != 8) {
                fail("expected <frame> drag <finger> <x0> <y0> <x1> <y1> <frames>");
                continue;
            }
            if (!ReadFinger(f[2], e.finger)) {
                fail("the finger must be 0 to " + std::to_string(Input::kMaxTouches - 1));
                continue;
            }
            if (!ReadFloat(f[3], a.x) || !ReadFloat(f[4], a.y) || !ReadFloat(f[5], b.x) || !ReadFloat(f[6], b.y)) {
                fail("the positions are not four numbers");
                continue;
            }
            // The limit bounds what a single line can add: 100000 frames make 100002 events.
            // Ruling out 0 also keeps the division below valid.
            if (!ReadUnsigned(f[7], frames) || frames == 0 || frames > 100000) {
                fail("the drag needs 1 to 100000 frames");
                continue;
            }
            // A drag is stored as plain touch events, so Feed needs no case for it. A drag at
            // frame 10 over 4 frames gives a down at 10, moves at 11 to 14 and an up at 15.
            Event down = e;
            down.kind = Event::Kind::Down;
            down.position = a;
            events_.push_back(down);
            for (uint64_t k = 1; k <= frames; ++k) {
                Event move = e;
                move.kind = Event::Kind::Move;
                move.frame = e.frame + k;
                // The last move takes b itself instead of a Lerp result, so rounding cannot leave
                // it off the point where the finger goes up. With 4 frames the moves before it lie
                // at 0.25, 0.5 and 0.75 of the way.
                move.position = k == frames ? b : Vector2::Lerp(a, b, static_cast<float>(k) / static_cast<float>(frames));
                events_.push_back(move);
            }
            Event up = e;
            up.kind = Event::Kind::Up;
            up.frame = e.frame + frames + 1;
            up.position = b;
            events_.push_back(up);
        } else if (kind == "key") {
            if (f.size() != 4 || (f[3] != "down" && f[3] != "up")) {
                fail("expected <frame> key <name> down|up");
                continue;
            }
            e.kind = Event::Kind::Key;
            e.key = Input::KeyFromName(f[2]);
            e.down = f[3] == "down";
            // None serves as the answer for an unknown name, so it never gets into the event list.
            if (e.key == KeyCode::None) {
                fail("unknown key name '" + std::string(f[2]) + "'");
                continue;
            }
            events_.push_back(std::move(e));
        } else {
            fail("unknown event '" + std::string(kind) + "'");
        }
    }
    // Lines may come in any frame order, and a drag reaches past the frames of lines after it, so
    // sorting waits until all lines are read. It must be stable: a down and an up on the same
    // frame have to keep their script order.
    std::stable_sort(events_.begin(), events_.end(), [](const Event& x, const Event& y) { return x.frame < y.frame; });
}

// Comparing with <= means that a call which skips frames delivers the missed events together, in
// order. A call with an earlier or repeated frame number sends nothing again, because next_ does
// not go back.
void ScriptedInput::Feed(uint64_t frame) {
    while (next_ < events_.size() && events_[next_].frame <= frame) {
        const Event& e = events_[next_++];
        switch (e.kind) {
            case Event::Kind::Down:
                Input::FingerDown(e.finger, e.position);
                break;
            case Event::Kind::Move:
                Input::FingerMove(e.finger, e.position);
                break;
            case Event::Kind::Up:
                Input::FingerUp(e.finger, e.position);
                break;
            case Event::Kind::Key:
                Input::Key(e.key, e.down);
                break;
            case Event::Kind::Text:
                Input::Text(e.text);
                break;
        }
    }
}

}  // namespace engine
