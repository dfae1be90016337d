#pragma once
// The boot scene "Scene_Loading": the first scene the program opens. It shows the logo, the
// cycling loading label and the loading gauge while the publisher wrapper loads the game scene.
namespace content {

inline constexpr const char* kLoadingScene = "Scene_Loading";

void RegisterLoadingScene();
// Builds the scene into the active world (tests call it directly).
void BuildLoadingScene();

}  // namespace content
