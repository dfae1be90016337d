#pragma once
// Small builders shared by the scene assembly files: objects, texts, sprites, panels, tap boxes.
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/TextMesh.h"

namespace engine {
class BoxCollider;
class Camera;
class SlicedSprite;
class Sprite;
class SpriteCollection;
}  // namespace engine

namespace content::SceneKit {

// The dark ink of outlines and dark text.
inline const engine::Color kInk = engine::Color::Hex(0x1B2436);

engine::GameObject* Make(const std::string& name, engine::Transform* parent = nullptr, engine::Vector3 at = {});
// Centred text; one font pixel is one world unit.
engine::TextMesh* AddText(engine::GameObject* go, const std::string& text, int px, engine::Color color, float outline,
                          int order, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter);
engine::Sprite* AddSprite(engine::GameObject* go, const std::shared_ptr<engine::SpriteCollection>& from,
                          const std::string& name, int order, engine::Vector3 scale = {1, 1, 1});
engine::SlicedSprite* AddSliced(engine::GameObject* go, const std::shared_ptr<engine::SpriteCollection>& from,
                                const std::string& name, engine::Vector2 size, float border, int order);
// The scene's main camera on the object: one world unit is one pixel of the 750 x 1334 screen.
engine::Camera* AddMainCamera(engine::GameObject* go);
// A scene root that stays inactive until the scene is put together (so that creation sees the
// settings), added to `roots` for the caller to activate.
engine::GameObject* InactiveRoot(const std::string& name, std::vector<engine::GameObject*>& roots);
// A flat box that a tap's ray hits.
engine::BoxCollider* AddBox(engine::GameObject* go, engine::Vector2 size);

}  // namespace content::SceneKit
