#pragma once
// The battle screen: its world (stages, fighters, camera rig) and its controls.
class MainScene;

namespace content {

// Fills the battle scene controller's object with the screen, the stage catalogue, the fighter
// and sword templates and the swing trails.
void BuildBattleScreen(MainScene* battle);

// Gives the fighter catalogues' templates what the fight needs of them (the fighter component,
// its body and hands); after the catalogues are built, since the avatar wears their skins.
void DressFighterCatalogues();

}  // namespace content
