#pragma once
// Touches and keys read from a small text script, for tests and headless runs. One event a
// line; '#' starts a comment. Coordinates are screen pixels (origin bottom left, y up).
//
//   <frame> down <finger> <x> <y>
//   <frame> move <finger> <x> <y>
//   <frame> up <finger> <x> <y>
//   <frame> drag <finger> <x0> <y0> <x1> <y1> <frames>   down at frame, one move a frame for
//                                                        <frames> frames, up the frame after
//   <frame> key <name> down|up                           names: see Input::KeyFromName
//   <frame> text <utf8 text to the end of the line>
//
// Events of frame N are applied at the start of frame N (Time::frameCount() == N). A line that
// cannot be read is logged with its line number and skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Math.h"

namespace engine {

class ScriptedInput {
public:
    struct Event {
        enum class Kind { Down, Move, Up, Key, Text };
        uint64_t frame = 0;
        Kind kind = Kind::Down;
        int finger = 0;
        Vector2 position;
        KeyCode key = KeyCode::None;
        bool down = false;
        std::string text;
    };

    static ScriptedInput FromString(std::string_view script, std::string_view sourceName = "script");
    // A file that cannot be read gives an error line and nothing.
    static std::optional<ScriptedInput> FromFile(const std::string& path);

    const std::vector<Event>& events() const { return events_; }
    // Feeds every event due by this frame that has not been fed yet.
    void Feed(uint64_t frame);

private:
    void Parse(std::string_view script, std::string_view sourceName);
    std::vector<Event> events_;  // in frame order, script order within a frame
    size_t next_ = 0;
};

}  // namespace engine
