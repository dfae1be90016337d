#pragma once
// The fighter catalogues' content: the templates of the avatar, the powered suit, the
// several-enemies fighters (with colour variants), the bosses (among them the ten creature
// kinds, each with its own weapon and blood colour) and the enemy swords, and the catalogue
// objects that list them. Templates are registered with Resources by name, built once per world.
//
// A fighter template is a root object with a body (FighterPuppet.h): the kit, the puppet and
// its hand anchors. A creature's root carries its CreatureScript, whose weapon hangs under the
// right hand anchor; a several-enemies fighter's root carries its EnemyColorSet.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace content {

// Makes the fighter catalogues (CharacterListManager, EnemyListManager, EnemySwordListManager)
// under parent with their lists set. Needs the skin catalogue (the avatar wears its skins).
void BuildFighterCatalogues(engine::GameObject* parent);

// Template names, in the catalogues' order.
const std::vector<std::string>& MultiEnemyTemplateNames();
const std::vector<std::string>& BossTemplateNames();
// The fighter templates (made on first use in a world).
engine::GameObject* AvatarTemplate();
engine::GameObject* PoweredSuitTemplate();
engine::GameObject* FighterTemplate(const std::string& name);
// The enemy sword templates' objects.
std::vector<engine::GameObject*> EnemySwordTemplates();

}  // namespace content
