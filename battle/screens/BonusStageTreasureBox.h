#pragma once
// A chest that is struck open or opened on command. Closed, it counts the hits of the player's
// sword, hilt, weapon and shots (one per swing, and only while the striker attacks, idles or
// jumps): each counted hit sparks with the striker's hit effect, the lid tilts 3 degrees a hit
// and the tenth opens it; four seconds after an opening by hits it reports IsEnd. Open() opens it
// at once (the boss reward) and never raises IsEnd. On opening it hops; a coin box then bursts
// coins, a weapon box releases the three weapons of the level's pack, which fly from the create
// anchor to the move anchors. Enabling the box's object closes it again and removes the weapons
// of the last opening.
//
// The box's parent carries the released weapons; its parent's parent is the holder the battle
// lifts and drops.
#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class ParticleSystem;
class Transform;
}  // namespace engine
class SwordScript;

class BonusStageTreasureBox : public engine::Component {
    ENGINE_COMPONENT(BonusStageTreasureBox)
public:
    static constexpr float OPEN_ANGLE = -30.0f;       // the lid after OPEN_HIT_NUM hits
    static constexpr float OPEN_MAX_ANGLE = -130.0f;  // the open lid
    static constexpr int OPEN_HIT_NUM = 10;
    static constexpr float END_DELAY = 4.0f;
    static constexpr int COUNTED_SWING_LIMIT = 4;  // a sword whose first counter is above this counts nothing
    static constexpr float HOP_HEIGHT = 3.0f, HOP_TIME = 0.3f;
    static constexpr float SHAKE_MIN = 5.0f, SHAKE_MAX = 10.0f, SHAKE_TIME = 0.2f;
    static constexpr float WEAPON_SCALE = 100.0f * 1.2f;
    static constexpr float WEAPON_MOVE_MIN = 1.0f, WEAPON_MOVE_MAX = 1.2f;
    static constexpr float HIT_VOLUME = 0.4f;
    // Sparks of a counted hit, in world units about the box's origin.
    static constexpr float SPARK_SPREAD_X = 200.0f, SPARK_RISE_MIN = 100.0f, SPARK_RISE_MAX = 300.0f, SPARK_Z = -0.3f;

    // Set in the scene.
    engine::Ref<engine::GameObject> lidObj;
    engine::Ref<engine::GameObject> treasureObj;
    std::vector<engine::Ref<engine::ParticleSystem>> lightEffect;
    engine::Ref<engine::ParticleSystem> treasureEffect;
    engine::Ref<engine::ParticleSystem> coinBurstEffect;  // optional
    engine::Ref<engine::ParticleSystem> weaponEffect;     // optional
    engine::Ref<engine::Transform> weaponCreateAnchor;
    std::array<engine::Ref<engine::Transform>, 3> weaponMoveAnchors;
    // The released weapons' scale is the catalogue's times WEAPON_SCALE times this: the size of
    // one unit of the box's parent against the frame the catalogue scales were made for.
    float weaponScaleUnit = 1.0f;

    // Run-time state.
    int hitCount = 0;
    bool IsOpen = false;
    bool IsEnd = false;
    bool IsWeaponBox = false;
    std::array<engine::Ref<engine::GameObject>, 3> weaponObjs;

    BonusStageTreasureBox() = default;
    // A copy is a closed box of the same settings; the weapons stay with the original.
    BonusStageTreasureBox(const BonusStageTreasureBox& o);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    void Open();
    void Shake();

    // The sword a hitter is charged to: a stroke, hilt or weapon is a child of its sword, a shot
    // names its own. Null for anything that does not open the box (a thrown weapon included).
    static SwordScript* OwnerSword(engine::GameObject* hitter);

private:
    void Land();
    void DestroyWeapons();
    uint64_t openId = 0;  // turns stale the delayed end of an earlier opening
};
