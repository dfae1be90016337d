#pragma once
// Builds the game's scenes, templates and generated assets and registers them by name.
namespace content {
void RegisterGameContent();
// The scene the program opens first.
const char* FirstScene();
}  // namespace content
