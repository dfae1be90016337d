#pragma once
// Scene assembly of the screens that follow a fight's result: the gift boxes, the new attack,
// the challenge offer and the treasure gauge. Each is a scene singleton on an active object with
// its root hidden, so the result screen finds it whenever a fight has ended.
namespace engine {
class GameObject;
class Transform;
}

namespace content {

void BuildAfterFightScreens(engine::Transform* parent);
// Takes the fighter, its 2D bodies and its colliders off a copy of a fighter template, so what is
// left only animates and draws (the screens' figures stand where the battle's physics runs).
void StripFighter(engine::GameObject* go);

}  // namespace content
