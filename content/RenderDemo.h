#pragma once
// A check scene with one of every renderer kind (sprite, sliced and clipped sprite, text, a
// tapered gradient line, a trail, particles, a flat polygon model) laid out on the 750 x 1334
// screen. Opened by tests and by INKBLADE_SCENE=Scene_RenderDemo; the game never shows it.
namespace content {

inline constexpr const char* kRenderDemoScene = "Scene_RenderDemo";

// Builds the scene's objects in the active scene (the sprites and sound are made on first use).
void BuildRenderDemoScene();
// Registers the scene builder under kRenderDemoScene.
void RegisterRenderDemoScene();

}  // namespace content
