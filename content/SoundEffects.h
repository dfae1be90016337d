#pragma once
// The game's sound effects, synthesised at start-up and registered by name.
#include <string>
#include <vector>

namespace content {

class SoundEffects {
public:
    // Makes every effect clip (once) and answers their names in the sound manager's index order.
    static const std::vector<std::string>& Register();
};

}  // namespace content
