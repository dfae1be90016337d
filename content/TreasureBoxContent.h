#pragma once
// The treasure chest: a wooden box with gold bands and a domed lid hinged at the back, its glow,
// the gold inside, the opening flash, the coin burst and the weapon release anchors.
#include <string>

namespace engine {
class Transform;
}
class BonusStageTreasureBox;

namespace content {

// One unit of the box's parent is this many units of the fighters' frame: the box is about half
// a fighter tall and its opening hop rises about its own height.
constexpr float kTreasureBoxParentScale = 0.1f;

// A chest under `parent` (the box's parent: it must have kTreasureBoxParentScale in the fighters'
// frame, and carries the released weapons and their move anchors), standing at local x 0 on the
// parent's floor and facing the camera.
BonusStageTreasureBox* BuildTreasureBox(engine::Transform* parent, const std::string& name, bool weaponBox);

}  // namespace content
