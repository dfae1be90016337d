#pragma once
// The screens after a fight: the result screen with its coin panel and multiplier, and the two
// weapon offers. They sit over the battle, under one holder in the main-game template.
namespace engine {
class Transform;
}

namespace content {

void BuildResultScreens(engine::Transform* parent);

}  // namespace content
