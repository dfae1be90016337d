#pragma once
// The sword shop: every hilt of the hilt catalogue in one sideways-scrolling two-row grid, a
// turntable, and buying at the hilts' one price (3000 coins). A first tap on a locked hilt
// previews it, the next asks, "はい" buys: the coins and the hilt change in one save.
#include <vector>

#include "drawing/SwordSelectBtn.h"
#include "drawing/SwordSelectManager.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "framework/SingletonCustom.h"

class ScrollManager;

class SwordSelectScene : public SingletonCustom<SwordSelectScene> {
    ENGINE_COMPONENT(SwordSelectScene)
public:
    static constexpr float FIRST_COLUMN_Z = 30.0f;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::Transform> skinBtnCreateAnchors;
    float BUTTON_HORIZONTAL_GAP = 48;
    float BUTTON_VERTICAL_GAP = 48;
    float FIRST_COLUMN_OFFSET_Z = FIRST_COLUMN_Z;
    engine::Ref<engine::GameObject> selectSkinBtnPref;
    engine::Ref<SwordSelectManager> skinSelectManager;
    engine::Ref<engine::Transform> selectSkinFrame;
    engine::Ref<ScrollManager> scrollManager;
    engine::Ref<engine::ParticleSystem> unlockEffect;

    // Run-time state.
    std::vector<engine::Ref<SwordSelectBtn>> selectSkinBtn;
    int tempSelectButtonNo = 0;
    int tempSelectSkinNo = 0;
    int skinNoTemp = 0;
    int skinNoBuf = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    void Init();
    // The saved hilt; one outside the catalogue is reset to 0.
    int SelectSkinNo();
    void SetSelectSkinNo(int no);
    void ClickSkinSelectBtn(int buttonNo, int skinNo);
    void SelectSkin(int buttonNo, int skinNo, bool unlock);
    void PurchaseSkin();
    void ClickReturnButton();
    void OpenDialogSeleCanNotUseSkin();

private:
    void FrameButton(int buttonNo);
    int ButtonOfHilt(int hilt) const;
    bool built = false;
};
