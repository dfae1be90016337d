#pragma once
// The skin shop's turntable: shows the tapped item on the dressed figure, as an ink sprite or
// as a weapon pack model, and turns it (ShopTurntable). An ink does not turn by itself.
#include <vector>

#include "drawing/ShopTurntable.h"
#include "drawing/SkinListManager.h"

class CharacterAvater;
class WeaponPackObj;

class SkinSelectManager : public ShopTurntable {
    ENGINE_COMPONENT(SkinSelectManager)
public:
    // Scene settings.
    // The fighter's avatar; when the scene sets none, the first SetSkin makes one from the
    // character catalogue under avatarAnchor at AVATAR_SCALE.
    engine::Ref<CharacterAvater> charaObj;
    engine::Ref<engine::Transform> avatarAnchor;
    float AVATAR_SCALE = 1.0f;
    // The avatar's own turn under the roots; the puppet is drawn side-on.
    float AVATAR_YAW = 0.0f;
    std::vector<engine::Ref<engine::Transform>> weaponCreateAnchor;
    engine::Ref<engine::Transform> weaponSetCreateAnchor;
    engine::Ref<engine::GameObject> unknownWeaponPack;
    engine::Ref<engine::Transform> inkCreateAnchor;
    engine::Ref<engine::GameObject> inkTemplate;
    std::vector<engine::Ref<WeaponPackObj>> weaponSetTemplates;
    float INK_SCALE = 0.9f;
    float PACK_SCALE = 500.0f;

    // The item on show; the shop reads and writes them.
    int selectSkinNo = 0;
    SkinListManager::Type selectSkinType = SkinListManager::Type::LEGS;

    void SetSkin(SkinListManager::Type _type, int _no);
    void SetInk(int _no);
    void SetWeapon(int _no);
    void HideSampleObj();
    CharacterAvater* Avatar();

    void SetSelectSkinNo(int _no) { selectSkinNo = _no; }
    int GetSelectSkinNo() const { return selectSkinNo; }
    void SetSelectSkinType(SkinListManager::Type _type) { selectSkinType = _type; }
    SkinListManager::Type GetSelectSkinType() const { return selectSkinType; }
};
