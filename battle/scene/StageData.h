#pragma once
// A stage: the floors and scenery of one fight. It scrolls its two looping backgrounds 6 units
// a second to the left (each leapfrogs the other when it has gone its own length), shows only
// the first floor of a normal stage, and on a long stage moves its scaffold from one area to
// the next along the waypoints of one move list (the stage's own collider off meanwhile).
// Waypoints are placed in the template where each area lies; at creation they are negated, so
// moving the scaffold to one brings that area to the fighters.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class BoxCollider2D;
class Transform;
}  // namespace engine
class BonusStageTreasureBox;

class StageData : public engine::Component {
    ENGINE_COMPONENT(StageData)
public:
    static constexpr float LOOP_SPEED = 6.0f;
    struct ScaffoldMoveData {
        engine::Ref<engine::Transform> anchor;
        float time = 0;
    };
    struct ScaffoldMoveAnchor {
        std::vector<ScaffoldMoveData> moveData;
    };

    // Set in the template.
    std::vector<engine::Ref<engine::GameObject>> floorObjects;
    std::vector<engine::Ref<engine::GameObject>> loopBackGrounds;
    std::vector<engine::Ref<engine::GameObject>> coinBonusStage;
    std::vector<engine::Ref<engine::GameObject>> weaponBonusStage;
    engine::Ref<BonusStageTreasureBox> bonusStageTreasureBox;  // the bonus stage's coin box
    engine::Ref<BonusStageTreasureBox> bonusStageWeaponBox;
    float floorInterval = 8.0f;  // negative: measured from the first two floors
    bool isSuspensionBridge = false;
    engine::Ref<engine::Transform> scaffoldAnchor;
    std::vector<ScaffoldMoveAnchor> scaffoldMoveAnchor;

    // Taken at creation.
    float defLoopBackGroundLocalPosX = 0;
    engine::Ref<engine::BoxCollider2D> mainCol;

    void Awake() override;
    void Update() override;
    void SetBonusStage(int _no);
    void MoveScaffold(int _areaNo);
    float GetMoveTime(int _areaNo) const;
    BonusStageTreasureBox* GetBonusStageBox() const;
    engine::Vector3 GetArea1LocalPosition() const { return LastWaypoint(0); }
    engine::Vector3 GetArea2LocalPosition() const { return LastWaypoint(1); }
    // The number of coin variants of the bonus stage.
    int BonusVariantCount() const { return static_cast<int>(coinBonusStage.size()); }

private:
    engine::Vector3 LastWaypoint(int list) const;
    engine::Routine _MoveScaffold(int _areaNo);
};
