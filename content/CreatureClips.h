#pragma once
// The creatures' part of the fighters' clip table (see FighterClips.h).
#include <memory>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace content::FighterClips {

// Registers the ten creature controllers with the resources.
void RegisterCreatures();
// The skeleton of a creature controller, or null for a name that is none.
std::shared_ptr<const engine::Skeleton> CreatureSkeletonByController(const std::string& controller);

}  // namespace content::FighterClips
