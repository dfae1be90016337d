#pragma once
// What the fight needs of the weapon models beyond their look: the muzzle, its flash and the
// projectile template of every weapon that shoots, the pattern component of each special weapon,
// the parts that move on their own (the crane's hook, wheels, rotors, the gatling's barrels, the
// loaded rocket or missile), the body pose and body trigger of the weapons that become their
// fighter's body, and the powered suit's fists. The projectiles, the flash and the blast are
// shared templates drawn in the weapons' flat, outlined style.
#include <string>

namespace engine {
class GameObject;
}
struct WeaponShapeDef;

namespace content {

// Fits the weapon template `root`, built from `def`, for the fight.
void RigWeapon(engine::GameObject* root, const WeaponShapeDef& def);
// Gives the powered-suit fighter template its two fists (once).
void RigPoweredSuit(engine::GameObject* suit);
// The player's shots fly on a layer of their own ("Shot"); neither side's shots meet other shots
// or an enemy's blades, only what they strike. Called with the battle's layers.
void DefineShotLayers();
// The name of the projectile template weapon `no` fires, or "" for one that fires nothing.
std::string ProjectileTemplateName(int no);

}  // namespace content
