/*
 * These functions keep no state: the caller holds the pose, starts it from FullView, and each
 * frame passes it to Step with the target that TargetFor picks from the scene.
 */
#include "battle/scene/BattleCamera.h"

#include "engine/Math.h"

namespace BattleCamera {

using State = GameManager::StateType;
using Special = WeaponListManager::SpecialWeaponType;

Pose FullView(bool bonusStage, float playerZ, bool firstLongPlatform, float thirdAreaX) {
    Pose p;
    p.position = bonusStage ? engine::Vector3{0, 1, -4} : engine::Vector3{0, 2, playerZ - 6};
    // With playerZ 0 the rig stands at z -6, and on the first long platform at z -8 over
    // thirdAreaX.
    if (firstLongPlatform) {
        p.position.x = thirdAreaX;
        p.position.z -= 2;
    }
    p.pitch = 10;
    p.yaw = 180;
    return p;
}

float CloseUpDistance(Special special) {
    if (special == Special::HELICOPTER || special == Special::FIGHTER_PLANE) return 3.0f;
    if (special == Special::DRAGON) return 4.5f;
    return 1.5f;
}

int FollowedEnemy(const std::vector<Fighter>& enemies) {
    if (enemies.empty()) return -1;
    int best = -1;
    float bestX = -100;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (enemies[i].isFall) continue;
        if (enemies[i].position.x > bestX) {
            bestX = enemies[i].position.x;
            best = static_cast<int>(i);
        }
    }
    // Reached with best still -1 when all have fallen; index 0 is valid as the list isn't empty.
    return best < 0 ? 0 : best;
}

bool BossFalling(const Scene& s) { return s.bossStage && s.lastArea && !s.enemies.empty() && s.enemies[0].isFall; }

Target TargetFor(const Scene& s) {
    Target t;
    const engine::Vector3 me = s.player.position;
    switch (s.state) {
        case State::START:
            t = {me.x, 0.7f, me.z - CloseUpDistance(s.playerSpecial), 10.0f, 180.0f};
            break;
        case State::BATTLE: {
            // The bonus stage is tested before the enemies, so they don't affect its framing.
            if (s.bonusStage) {
                t = s.bonusBoxOpen ? Target{0.5f, 0.9f, -1.0f, 30.0f, 180.0f} : Target{0.0f, 1.2f, -3.0f, 20.0f, 180.0f};
                break;
            }
            if (BossFalling(s)) {
                const Fighter& boss = s.enemies[0];
                // A boss that falls with hp left is framed from 1.5 to the side, one without hp
                // from straight in front.
                t = {boss.hp > 0 ? boss.position.x + 1.5f : boss.position.x, 0.7f, boss.position.z - 3.0f, 15.0f, 180.0f};
                break;
            }
            const int e = FollowedEnemy(s.enemies);
            // Without enemies the player stands in for both, which makes the distance 0.
            const engine::Vector3 other = e >= 0 ? s.enemies[static_cast<size_t>(e)].position : me;
            const float m = (me.x + other.x) / 2;
            const float d = engine::Vector3::Distance(me, other);
            // For a player at x 0 and an enemy at 2, equal in y and z, m is 1 and d is 2: x 0.5, z
            // -4, yaw 190. From d 3 on, z stays at -5. Pitch is left open.
            t.x = engine::Mathf::Clamp(m / 2, -0.6f, 0.6f);
            t.y = 1.0f;
            t.z = engine::Mathf::Clamp(-2.0f - d, -5.0f, -2.0f);
            t.yaw = engine::Mathf::Clamp(180.0f + 10.0f * m, 160.0f, 200.0f);
            break;
        }
        case State::MOVE_AREA:
            t.x = 0.0f;
            t.z = -4.0f;
            t.yaw = 180.0f;
            break;
        case State::RESULT:
            // After a loss the target stays empty, so Step holds the camera still.
            if (!s.isWin) break;
            if (s.bossStage && s.newWeaponsBranch)
                t = {s.boxHolder.x + 0.5f, 1.0f, s.boxHolder.z - 1.5f, 10.0f, 180.0f};
            else
                t = {me.x, 0.7f, me.z - 1.5f, 10.0f, 180.0f};
            break;
        default:
            break;
    }
    return t;
}

Pose Step(const Pose& c, const Target& t) {
    // From 0 towards 1 this gives 0.05, then 0.0975. Angles ease as plain numbers without
    // wrapping, which works as the yaw targets lie between 160 and 200.
    auto ease = [](float from, const std::optional<float>& to) { return to ? from + kEase * (*to - from) : from; };
    Pose n;
    n.position = {ease(c.position.x, t.x), ease(c.position.y, t.y), ease(c.position.z, t.z)};
    n.pitch = ease(c.pitch, t.pitch);
    n.yaw = ease(c.yaw, t.yaw);
    return n;
}

}  // namespace BattleCamera
