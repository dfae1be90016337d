#pragma once
// The developer objects of the game scene, placed only in developer runs: the holder of the
// developer flag (with DEBUG on) and the developer tools (frame-rate counter, developer text,
// the screenshot key, the load tool with both its modes off).
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Roots are made inactive and added to roots; the holder's root comes first, so everything
// activated after it finds the flag.
void BuildDeveloperObjects(std::vector<engine::GameObject*>& roots);

}  // namespace content
