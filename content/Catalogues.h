#pragma once
// The catalogue content: the object templates of weapons, packs, skins, inks, hilts and sword
// effects, the records that point at them, and the catalogue objects a scene holds. Templates
// are registered with Resources by name and built once per world.
#include <string>
#include <vector>

#include "drawing/SkinListManager.h"

namespace engine {
class GameObject;
class Transform;
}
class WeaponListManager;
class WeaponPackObj;
class InkListManager;
class SwordHiltListManager;
class SwordEffectListManager;
class WeaponScript;
class SwordHilt;

namespace content {

// Makes the catalogue objects (weapons, skins, inks, hilts, sword effects, and the fighters'
// of FighterCatalogue.h) under parent with their lists set. The skin catalogue leaves its parent and survives scene loads by itself.
void BuildCatalogues(engine::GameObject* parent);

// Weapons (WeaponCatalogue.cpp). The hub shows a weapon model at local scale 30000, where it
// fills about 600 x 900 world units of the draw area.
constexpr float kWeaponModelScale = 30000.0f;
void FillWeaponList(WeaponListManager& catalogue);
WeaponScript* WeaponTemplate(int no);
std::string WeaponTemplateName(int no);
// The 14 pack display models in pack order, each about one unit across.
std::vector<WeaponPackObj*> WeaponPackTemplates();
// The weapons' flat parts side by side as a pack model lays them out (a cell 0.34 units wide
// each, the row centred), on a new object under parent: a picture, with no behaviour.
engine::GameObject* WeaponRowPicture(const std::vector<int>& weapons, engine::Transform* parent);

// Skins (SkinCatalogue.cpp): 16 head, 44 face, 16 body, 16 legs, 12 feet and 28 special skins.
void FillSkinLists(SkinListManager& catalogue);
SkinObject* SkinTemplate(SkinListManager::Type type, int no);

// Inks (InkCatalogue.cpp): the ink records, the sprite collection "InkSprites" with the sprites
// of the eight kinds, the rainbow and neon materials and the neon line-end template.
void FillInkList(InkListManager& catalogue);
// A template of an ink preview sprite (InkObj), as the shops and the gift box instantiate it.
engine::GameObject* InkPreviewTemplate();

// Hilts (SwordHiltCatalogue.cpp) and sword effects (SwordEffectCatalogue.cpp).
void FillSwordHilts(SwordHiltListManager& catalogue);
// Begins tracing the hilts' outlines on a thread of its own, for FillSwordHilts to take.
void PrepareSwordHilts();
void FillSwordEffects(SwordEffectListManager& catalogue);

}  // namespace content
