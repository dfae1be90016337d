#pragma once
// A weapon model: the object template that each weapon record holds. The match of a drawing
// samples its root's 2D collider (tag "Weapon") and shows it tinted as the hint silhouette. In
// the fight it hangs under its fighter's sword (or, for a vehicle, is the fighter's body) and
// fires what its kind fires: the fighter's plain attack calls one of the Play operations, the
// weapon's pattern component (battle/weapons/ShootingWeapons.h) calls the single shots back at
// its own pace, and each shot places a copy of the projectile template at the muzzle.
//
// A shot: its sound; a copy of the muzzle flash at the muzzle; a copy of the projectile under the
// create anchor (the fighter's container) at the muzzle, turned so that its own x is the shot
// direction (the muzzle's forward; the helicopter adds a random spread), charged to the owner's
// sword, and on layer "EnemyDrawing" when the owner is an enemy. The gatling and the bow add a
// height offset to each shot. Shots live on their own; the weapon keeps only the latest.
#include <array>
#include <memory>
#include <vector>

#include "drawing/WeaponListManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class BulletScript;
class CharacterScript;
class IronBallCraneScript;
class PoweredSuitScript;
class SwordScript;

class WeaponScript : public engine::Component {
    ENGINE_COMPONENT(WeaponScript)
public:
    static constexpr int BULLET_SLOTS = 10;
    static constexpr const char* CHARA_COLLIDER_NAME = "CharaCollider";
    static constexpr float GUN_TILT = 5.0f;  // degrees a gun or bow leans back in the hand
    // A bow is drawn lying along the blade's axis; in the hand it stands upright, arrows ahead.
    static constexpr float BOW_UPRIGHT = 90.0f;
    // The helicopter's spread, added to the muzzle's forward before normalising.
    static constexpr float SPREAD_UP = 0.03f, SPREAD_DEPTH = 0.1f;

    // Every renderer of meshRenderers, then of skinnedMeshRenderers, takes hintMaterial.
    void ChangeHintMaterial();

    void Awake() override;
    void LateUpdate() override;

    // After the fighter has hung the weapon under its sword: what it belongs to, and its pose.
    void Init(int _weaponNo, WeaponListManager::WeaponType _weaponType, bool _isLefthand);
    SwordScript* GetSword() const;

    // The plain attack's part of a fighter with these kinds: the fire operation that the special
    // type, then the weapon type selects (none: the swing alone).
    void PlayAttack(WeaponListManager::SpecialWeaponType special, WeaponListManager::WeaponType type,
                    engine::Transform* _createAnchor, const std::vector<engine::Ref<PoweredSuitScript>>& poweredSuitHand);
    // Fire operations of the plain attack; shots are created under _createAnchor.
    void PlayGunshot(engine::Transform* _createAnchor);
    void PlayBowshot(engine::Transform* _createAnchor);
    void PlayFlameThrowershot(engine::Transform* _createAnchor);
    void PlayBazookashot(engine::Transform* _createAnchor);
    void PlayGatlingshot(engine::Transform* _createAnchor);
    void PlayHelicopterShot(engine::Transform* _createAnchor);
    void PlayFighterPlaneShot(engine::Transform* _createAnchor);
    void PlayDragonAttack(engine::Transform* _createAnchor);
    void PlayIronBallCraneAttack();
    void PlayElectricScooterAttack();
    void PlayPoweredSuitAttack(const std::vector<engine::Ref<PoweredSuitScript>>& _poweredSuitHand);

    // Single shots, called back by the pattern components.
    void Bowshot(engine::Transform* _createAnchor, float _blur);
    void FlameThrowershot(engine::Transform* _createAnchor);
    void Bazookashot(engine::Transform* _createAnchor);
    void Gatlingshot(engine::Transform* _createAnchor, float _blur);
    void HelicopterShot(engine::Transform* _createAnchor);
    void FighterPlaneShot(engine::Transform* _createAnchor);
    void DragonAttack(engine::Transform* _createAnchor);

    // Set in the model.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderers;  // animated parts; often none
    std::shared_ptr<engine::Material> hintMaterial;
    engine::Ref<engine::Transform> gunshotAnchor;       // muzzle: its forward is the shot direction
    engine::Ref<engine::ParticleSystem> gunshotEffect;  // muzzle flash template
    engine::Ref<BulletScript> bullet;                   // projectile template, kept inactive
    engine::Ref<IronBallCraneScript> IronBallCrane;
    engine::Ref<engine::GameObject> createWeaponOnlyCharaCollider;  // the "CharaCollider" child
    engine::Ref<engine::Camera> firstPersonCamera;
    // How the model stands when it is its fighter's body: its place under the fighter (in the
    // fighter's own units before the body's scale), its scale, its turn in its plane, and
    // whether its art faces -x.
    struct BodyPose {
        engine::Vector3 position;
        float scale = 1.0f;
        float angle = 0.0f;
        bool facesLeft = false;
    } bodyPose;

    // Run-time.
    int weaponNo = 0;
    WeaponListManager::WeaponType weaponType = WeaponListManager::WeaponType::TWO_HANDED_SWORD;
    std::array<engine::Ref<BulletScript>, BULLET_SLOTS> bulletObjs{};
    engine::Ref<CharacterScript> myChara;

private:
    enum class Owner { WeaponSword, ParentSword, ParentChara };
    // The common shot: sound (a negative index plays none), flash, projectile.
    void Fire(engine::Transform* anchor, int seIndex, bool flash, float blur, Owner owner, bool spread);
    SwordScript* OwnerSword(Owner owner) const;
    engine::Ref<SwordScript> sword;
};
