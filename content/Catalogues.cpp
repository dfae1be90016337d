#include "content/Catalogues.h"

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
    FillSkinLists(*engine::GameObject::Create("SkinListManager", under)->AddComponent<SkinListManager>());
    FillInkList(*engine::GameObject::Create("InkListManager", under)->AddComponent<InkListManager>());
    FillSwordHilts(*engine::GameObject::Create("SwordHiltListManager", under)->AddComponent<SwordHiltListManager>());
    FillSwordEffects(*engine::GameObject::Create("SwordEffectListManager", under)->AddComponent<SwordEffectListManager>());
    BuildFighterCatalogues(parent);
}

}  // namespace content
