#pragma once
// The stage gimmicks' catalogue: a bomb of each kind (barrel, oil drum, plastic tank, large and
// small gas cylinder) with the blast each leaves, and the trampoline.
namespace engine {
class GameObject;
}

namespace content {

// Adds the catalogue to the battle's holder and fills it with the templates.
void BuildGimmicks(engine::GameObject* holder);

}  // namespace content
