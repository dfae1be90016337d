#pragma once
// Scene content of the hub: every object, sprite, text and button of the hub screen with its
// scene settings, and the stroke engine and the weapon match it places.
class DrawScene;

namespace content {

// Fills the hub on its object (a child of the screens template "Scene_MainGame"): the root
// (made when the hub has none), the stroke engine beside it, and the screen inside it.
void BuildHub(DrawScene* hub);

}  // namespace content
