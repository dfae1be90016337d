#pragma once
// The game scene "Scene_Game": its managers, the coin display, the message box, the fade, the
// plain title, and the screen template the scene manager swaps in at start-up.
namespace content {

inline constexpr const char* kGameScene = "Scene_Game";

void RegisterGameScene();
// Builds the scene into the active world (the scene builder; tests call it directly).
void BuildGameScene();

}  // namespace content
