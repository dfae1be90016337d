#pragma once
// The fighters' clip table: the jointed skeletons of the human puppet and of the creatures, and
// for each animator controller its states, every clip's length and keys for every joint. The
// controllers of the human puppet are named after the weapon kinds (the weapon catalogue's
// animator controller names); the creatures have one each. Everything is registered with the
// resources (AnimatorController by name) the first time it is asked for in a world.
//
// States of a human controller: Idle, Run, UnarmedIdle, UnarmedRun, Arm, Disarm, Jump,
// DiveRoll, Knockback, GetHit, Injure, Dance1 to Dance6 (played by the integer "Action" 1 to 6),
// the plain attacks Attack1 to Attack<n> (n: 6 for two-handed swords and monks, 2 for dual
// wield and both blunt kinds, 1 for guns, bows and rocket punches), and Attack8 (jump attack),
// Attack9 (spin), Attack10 (throw) and Attack11 (special). A creature has Idle, Run, its plain
// attacks, Attack8 to Attack11, and the same reactions and dances.
//
// Hands: the right hand's anchor (the sword's parent) sits at the centre of the fist, its +y
// along the held weapon's blade (forward when the arm hangs down), +x to the puppet's front
// when the blade points up. The hand path of a clip (HandPath) is where that anchor goes: a
// sword hanging under the hand strikes along it.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace engine {
class HandIK;
}

namespace content::FighterClips {

// Bones of every fighter skeleton, in this order (creatures put their wings, tails and shells
// on these bones too).
enum Bone : int {
    Hips, Torso, Head, UpperArmR, LowerArmR, HandR, UpperArmL, LowerArmL, HandL,
    ThighR, ShinR, FootR, ThighL, ShinL, FootL, BoneCount
};

// Where the hand anchors sit in their hand bones, and their turn (see above); the second hand
// holds a two-handed grip this far behind the first, in the first hand's frame.
inline constexpr float kHandAnchorX = 0.0f, kHandAnchorY = -0.07f, kHandAnchorAngle = -90.0f;
inline constexpr float kGripX = -0.15f, kGripY = -0.07f;

// The human puppet's skeleton: about 2 units tall, feet on y = 0, facing +x.
std::shared_ptr<const engine::Skeleton> HumanSkeleton();

// Controller names of the human puppet, by the weapon kinds' order.
const std::vector<std::string>& HumanControllerNames();
// The creature controller (and skeleton) of a creature kind 0 to 9; "" (and null) outside.
std::string CreatureControllerName(int creatureType);
std::shared_ptr<const engine::Skeleton> CreatureSkeleton(int creatureType);
// How many plain attacks a creature kind's controller has.
int CreaturePlainAttackCount(int creatureType);

// The skeleton a controller poses (creatures move on the human one too).
std::shared_ptr<const engine::Skeleton> SkeletonOf(const std::string& controller);
// The second-hand pull of the human puppet set on a hand-IK component.
void ConfigureHandIK(engine::HandIK& ik);

// Every controller registered (idempotent within a world), then the one by name or null.
std::shared_ptr<const engine::AnimatorController> Controller(const std::string& name);
void RegisterAll();
// Begins making the controllers on a thread of their own, for RegisterAll to take.
void PrepareAll();

// The clip of a state, or null.
const engine::AnimationClip* Clip(const std::string& controller, const std::string& state);
// A hand anchor's place (x, y in the puppet's plane) t seconds into a state, with the second
// hand drawn to the grip as the rig does while a two-handed sword is armed.
engine::Vector2 HandPath(const std::string& controller, const std::string& state, bool rightHand, float t);

}  // namespace content::FighterClips
