#pragma once
// Scene content of drawing: the stroke engine with its stroke template and drawing point, and
// the weapon match with the draw area its sample grid covers. The hub places them.
#include "engine/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CompareWeaponsManager;
class DrawingManager;

namespace content {

// The layers of strokes: "OnDraw" (a stroke being drawn; the engine makes it ignore itself)
// and "Drawing" (finished strokes).
constexpr int kOnDrawLayer = 8;
constexpr int kDrawingLayer = 9;
void DefineDrawingLayers();

// The tag of the surface on which drawing is allowed (the draw area's box).
constexpr const char* kDrawAreaTag = "DrawArea";
// The pen: width of the line and of its collider, world units.
constexpr float kStrokeWidth = 48.0f;

// The hub's canvas: centre in its parent's space and size in world units. The weapons fit it
// at kHintScale.
struct DrawAreaLayout {
    engine::Vector3 center{0, 0, 0};
    engine::Vector2 size{600, 900};
};
constexpr float kHintScale = 0.7f;

// The stroke template, registered as "DrawingStroke".
engine::GameObject* StrokeTemplate();

// The object "DrawingManager" with the stroke engine and, under it, the drawing point
// "MousePointer". Strokes become children of drawAnchor (none: scene roots).
DrawingManager* BuildDrawingManager(engine::Transform* parent, engine::Transform* drawAnchor);

// Under parent: the canvas (a thin 3D box tagged kDrawAreaTag, the layout's size), the match's
// draw area half a pen width inside it, the top-left anchor of the sample grid, the weapons
// anchor and the match itself.
CompareWeaponsManager* BuildCompareWeaponsManager(engine::Transform* parent, const DrawAreaLayout& layout = {});

}  // namespace content
