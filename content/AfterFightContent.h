#pragma once
// Scene assembly of the screens that follow a fight's result: the gift boxes, the new attack,
// the challenge offer and the treasure gauge. Each is a scene singleton on an active object with
// its root hidden, so the result screen finds it whenever a fight has ended.
namespace engine {
class Transform;
}

namespace content {

void BuildAfterFightScreens(engine::Transform* parent);

}  // namespace content
