#pragma once
// The sword in a fighter's hand: the copy of the hub's drawing (the player's), an enemy-sword
// copy, the empty left-hand sword of a dual wield, or a thrown copy. It holds its owner, puts
// itself in the hand, gathers the blade's hit colliders (the strokes tagged "Drawing" and the
// weapon child tagged "Weapon" or "WeaponThrow", all direct children), counts contacts per
// victim during a swing (HitCount, one slot per enemy number) and runs the swing trail:
// 0.32 s after a swing starts the trail shows (layer 0) and emits for 0.35 s, then idles on
// layer 21 after 0.1 s more. A copy starts with no owner, no colliders and no trail.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/GameDataParams.h"

namespace engine {
class LineRenderer;
class PolygonCollider2D;
class TrailRenderer;
}  // namespace engine
class CharacterScript;

class SwordScript : public engine::Component {
    ENGINE_COMPONENT(SwordScript)
public:
    static constexpr int kTrailIdleLayer = 21;
    static constexpr int kTrailShownLayer = 0;
    static constexpr float kTrailDelay = 0.32f;
    static constexpr float kTrailEmitTime = 0.35f;
    static constexpr float kTrailTailTime = 0.1f;
    static constexpr float kHandScale = 0.003f;
    static constexpr const char* PLAYER_SWORD_NAME = "Sword";
    static constexpr const char* ENEMY_SWORD_NAME = "EnemySword";
    static constexpr const char* MY_TRAIL = "MyTrail";
    static constexpr const char* ENEMY_TRAIL = "EnemyTrail";

    std::array<int, GameDataParams::ENEMY_POS_ROWS> HitCount{};
    engine::Ref<CharacterScript> Chara;
    std::vector<engine::Ref<engine::PolygonCollider2D>> drawingColliderList;
    std::vector<engine::Ref<engine::LineRenderer>> lineRendererList;
    engine::Ref<engine::TrailRenderer> trail;
    engine::Ref<engine::PolygonCollider2D> weaponCollider;
    bool isDualWield = false;

    // A copy keeps the owner's nothing: lists, trail and routine start empty.
    SwordScript() = default;
    SwordScript(const SwordScript& o) : engine::Component(o) {}

    void Init(CharacterScript* _chara, bool _isDualWield);
    void InitThrow(CharacterScript* _chara, bool _isDualWield);
    void SetActiveCollider(bool _value);
    void StartTrail();
    void StopTrail();
    void ChangeColor();
    void ChangeTrailColor();
    void ClearHitCount() { HitCount.fill(0); }
    bool IsTrailRunning() const { return static_cast<bool>(trailCoroutine); }

    // The hand pose for the owner's kind and weapon: Euler angles and position.
    struct Pose {
        engine::Vector3 euler, position;
        float scale = kHandScale;
    };
    static Pose HandPose(bool enemyBossOrGroup, bool zombie, bool dualWieldLeft, int weaponType, int specialWeaponType);
    // A pose as a turn in the flat puppet's plane, degrees from the common pose (0).
    static float FlatAngle(const Pose& pose);
    // The sword colour of an ink colour number (not the ink table's colour).
    static engine::Color SwordColor(int colorNo);
    // True when the owner's weapon never shows a trail.
    static bool HidesTrail(int weaponType, int specialWeaponType);

private:
    void ScanChildren(bool enemy);
    void CreateTrail();
    engine::Routine _StartTrail();
    engine::RoutineHandle trailCoroutine;
};
