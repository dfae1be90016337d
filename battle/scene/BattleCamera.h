#pragma once
// The battle camera's framings: for the top-level state and what the fight shows, where the
// camera rig should go (local position under the fighters' frame) and how the camera should be
// turned (pitch, yaw); values the framing leaves open stay where they are. Each frame the rig
// moves 5 % of the remaining way (a per-frame ease that assumes 60 frames per second).
#include <optional>
#include <vector>

#include "drawing/WeaponListManager.h"
#include "engine/Math.h"
#include "framework/GameManager.h"

namespace BattleCamera {

constexpr float kEase = 0.05f;

struct Pose {
    engine::Vector3 position;
    float pitch = 0, yaw = 180;
};

struct Target {
    std::optional<float> x, y, z, pitch, yaw;
};

struct Fighter {
    engine::Vector3 position;
    bool isFall = false;
    int hp = 100;
};

// What the framing reads of the fight.
struct Scene {
    GameManager::StateType state = GameManager::StateType::START;
    bool bonusStage = false;
    bool bonusBoxOpen = false;
    bool bossStage = false;
    bool lastArea = true;
    bool isWin = true;
    bool newWeaponsBranch = false;  // the reward branch after a boss win is the new-weapons box
    engine::Vector3 boxHolder;      // where that box's holder is
    Fighter player;
    WeaponListManager::SpecialWeaponType playerSpecial = WeaponListManager::SpecialWeaponType::NONE;
    std::vector<Fighter> enemies;
};

// The intro full view: where the rig starts and from where it pans on the first long platform.
Pose FullView(bool bonusStage, float playerZ, bool firstLongPlatform, float thirdAreaX);
// How far behind the player the close-up before the fight stands.
float CloseUpDistance(WeaponListManager::SpecialWeaponType special);
// The enemy the follow frames: the foremost standing one (largest x, first of equals), or the
// first enemy when all have fallen; -1 without enemies.
int FollowedEnemy(const std::vector<Fighter>& enemies);
// A boss falls: boss stage, last area, the first enemy fallen.
bool BossFalling(const Scene& s);
Target TargetFor(const Scene& s);
// One frame of the ease towards the target.
Pose Step(const Pose& current, const Target& target);

}  // namespace BattleCamera
