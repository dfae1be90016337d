#pragma once
// One list button of the skin shop: the item it shows (a skin model, an ink sprite or a weapon
// pack model), its state (owned, locked for coins or by level, a rewarded-video item, a
// daily-bonus item) and the tap it reports with its display position and item number.
// Prices and stages are those of the display position; the video and daily-bonus kinds are
// those of the item number.
#include <vector>

#include "drawing/SkinListManager.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/render/TextMesh.h"

class ButtonController;
class WeaponPackObj;

class SkinSelectBtn : public engine::Component {
    ENGINE_COMPONENT(SkinSelectBtn)
    ENGINE_METHODS(SkinSelectBtn, ::engine::Component, {"ClickFrame", &SkinSelectBtn::ClickFrame})
public:
    using BtnCallBack = engine::Callback<int, int>;
    static constexpr int INK_TAB_NO = 6;
    static constexpr int WEAPON_PUCK_TAB_NO = 7;

    struct Pose {
        float scale, yAngle, x, y;
    };
    // Pose of a skin model in its button, by part; positions in the anchor's units.
    static const Pose& PartPose(SkinListManager::Type _type);

    // Run-time fields.
    int btnNo = 0;
    int skinNo = 0;
    int tabNo = 0;
    SkinListManager::Type skinType = SkinListManager::Type::HEAD;
    bool isUnlock = false;
    BtnCallBack btnCallBack;

    // Scene settings.
    engine::Ref<ButtonController> frame;
    engine::Ref<engine::Transform> skinCreateAnchor;
    engine::Ref<engine::GameObject> skinObj;
    engine::Ref<engine::GameObject> inkTemplate;
    std::vector<engine::Ref<WeaponPackObj>> weaponSetTemplates;
    engine::Ref<engine::GameObject> weaponPackObj;
    engine::Ref<engine::GameObject> questionMark;
    engine::Ref<engine::GameObject> lockObjBack;
    engine::Ref<engine::GameObject> rewardedVideoBack;
    engine::Ref<engine::GameObject> dailyBonusBack;
    engine::Ref<engine::GameObject> noUseFade;
    engine::Ref<engine::TextMesh> priceText;
    engine::Ref<engine::TextMesh> levelText;
    float INK_SCALE = 0.002f;
    // Pack models are made about one unit across; the button shows them at this scale.
    float PACK_SCALE = 1.0f;

    void SetData(SkinListManager::Type _type, int _no, int _skinNo, BtnCallBack _btnCallBack, bool _unlock, int _tabNo);
    void SetUnlockData(bool _unlock);
    void Unlock();
    bool IsUnlock() const;
    int GetSelectSkinNo() const;
    ButtonController* Button() const;
    void CreateWeaponPack();
    void ChangeCharaMaterial(int) {}
    void ClickFrame();

    void OnEnable() override;

private:
    bool IsSkinTab() const { return tabNo < INK_TAB_NO; }
    void SetBacks(bool videoKind, bool dailyKind, bool owned);
    // The price box once the stage of the position is reached, the stage box before.
    void SetLabels();
    void SetPackBacks(bool owned);
    void ShowStageBox(int stage);
};
