#pragma once
// The screens after a fight: the result screen with its coin panel and multiplier, and the two
// weapon offers. They sit over the battle, under one holder in the main-game template.
namespace engine {
class Transform;
}
class ResultCoin;
class Roulette;

namespace content {

void BuildResultScreens(engine::Transform* parent);

// The multiplier: a half dial with its swinging arrow, pivot at `parent`'s origin.
Roulette* BuildRoulette(engine::Transform* parent);
// The coin panel: coins that spring out around `parent`'s origin and fly to the coin counter.
ResultCoin* BuildResultCoin(engine::Transform* parent);

}  // namespace content
