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

}  // namespace content
