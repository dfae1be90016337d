/*
 * Answers the creature queries with neutral results: no controller is registered, skeletons are
 * null, names are empty, and the plain attack count is 1.
 */
#include "content/CreatureClips.h"

#include "content/FighterClips.h"

namespace content::FighterClips {

void RegisterCreatures() {}

std::shared_ptr<const engine::Skeleton> CreatureSkeletonByController(const std::string&) { return nullptr; }

std::string CreatureControllerName(int) { return {}; }
std::shared_ptr<const engine::Skeleton> CreatureSkeleton(int) { return nullptr; }
int CreaturePlainAttackCount(int) { return 1; }

}  // namespace content::FighterClips
