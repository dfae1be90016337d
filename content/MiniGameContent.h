#pragma once
// Scene assembly of the balloon mini game: the play screen with its own stroke engine and pad,
// the balloon template, the invitation panel and the result screen.
namespace engine {
class Transform;
}
class MiniGameScene;

namespace content {

// Under the mini game's holder: the screen (its root becomes game->rootObj), the invitation and
// the result screen.
void BuildMiniGame(MiniGameScene* game, engine::Transform* holder);

}  // namespace content
