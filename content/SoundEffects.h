#pragma once
// The game's sound effects, synthesised at start-up (from launch, off the main thread) and
// registered by name.
#include <string>
#include <vector>

namespace content {

class SoundEffects {
public:
    // Makes every effect clip (once) and answers their names in the sound manager's index order.
    static const std::vector<std::string>& Register();
    // Begins the synthesis on a thread of its own, so that Register finds the clips made.
    static void Prepare();
};

}  // namespace content
