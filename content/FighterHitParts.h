#pragma once
// The parts of a fighter that take hits, and the sparks a hit throws.
namespace engine {
class GameObject;
}
class CharacterScript;

namespace content {
// Head, chest and legs triggers under the flat puppet (which stays in the physics plane), each
// with its CharacterCollider, and the fighter's hit and blood effects.
void AddHitParts(CharacterScript* chara, engine::GameObject* puppet);
}  // namespace content
