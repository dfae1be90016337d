#include "content/Catalogues.h"

#include "content/BattleContent.h"
#include "content/FighterCatalogue.h"

#include "drawing/InkListManager.h"
#include "drawing/SkinListManager.h"
#include "drawing/SwordEffectListManager.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/GameObject.h"

namespace content {

void BuildCatalogues(engine::GameObject* parent) {
    engine::Transform* under = parent ? parent->transform() : nullptr;
    FillWeaponList(*engine::GameObject::Create("WeaponListManager", under)->AddComponent<WeaponListManager>());
    auto* skins = engine::GameObject::Create("SkinListManager", under)->AddComponent<SkinListManager>();
    FillSkinLists(*skins);
    // The avatar template below takes its skin pieces from this catalogue while the scene's
    // roots may still be inactive, where a lookup would not find it.
    SkinListManager::instance = skins;
    FillInkList(*engine::GameObject::Create("InkListManager", under)->AddComponent<InkListManager>());
    FillSwordHilts(*engine::GameObject::Create("SwordHiltListManager", under)->AddComponent<SwordHiltListManager>());
    FillSwordEffects(*engine::GameObject::Create("SwordEffectListManager", under)->AddComponent<SwordEffectListManager>());
    BuildFighterCatalogues(parent);
    DressFighterCatalogues();
}

}  // namespace content
