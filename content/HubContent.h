#pragma once
// Scene content of the hub and of the battle stand-in: every object, sprite, text and button of
// the hub screen with its scene settings, the stroke engine and the weapon match it places, and
// the battle screen that holds the player's sword when a fight starts.
class DrawScene;
class MainScene;

namespace content {

// Fills the hub on its object (a child of the screens template "Scene_MainGame"): the root
// (made when the hub has none), the stroke engine beside it, and the screen inside it.
void BuildHub(DrawScene* hub);
// Fills the battle stand-in on its object: its root, the sword and weapon anchors, the preview
// and the stage catalogue.
void BuildBattleScreen(MainScene* battle);

// The game scene with the hub in place: the scene as the scene assembly builds it, then the hub
// and battle screens in its screens template and the catalogues in the scene.
void BuildGameSceneWithHub();
// Registers BuildGameSceneWithHub as the game scene's builder. The scene assembly can call
// BuildHub and BuildBattleScreen itself instead; this then finds them filled and adds nothing.
void InstallHubScreens();

}  // namespace content
