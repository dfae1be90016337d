#pragma once
// Scene assembly of the battle's special move: the roulette over the battle's controls, and in
// the battle's world the cut-scene's camera rig, the player's stand-in avatar with its charge and
// beams, and the floor of five bonus panels beyond the platform's right edge.
class MainScene;

namespace content {

void BuildSpecialMove(MainScene* battle);

}  // namespace content
