#pragma once
// The skin shop: eight tabs (the six fighter parts, the inks, the weapon packs), each a
// sideways-scrolling two-row grid of list buttons, the turntable preview, the buy button with
// its marks, the free-coins button, and the buying and video unlocks.
// Conventions that matter: a skin's price and stage are read by its display position in its
// tab, its video, daily-bonus and full-set flags by its skin number. A coin purchase takes the
// coins and unlocks the item in one save; a tapped item that is damaged (outside its
// catalogue) or a balance below the price unlocks nothing.
#include <array>
#include <vector>

#include "drawing/SkinListManager.h"
#include "drawing/SkinSelectBtn.h"
#include "drawing/SkinSelectManager.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "framework/SingletonCustom.h"

class CoinBurst;
class ScrollManager;

class SkinSelectScene : public SingletonCustom<SkinSelectScene> {
    ENGINE_COMPONENT(SkinSelectScene)
public:
    static constexpr int MAX_SKIN_TAB_NO = 5;
    static constexpr int INK_TAB_NO = 6;
    static constexpr int WEAPON_PUCK_TAB_NO = 7;
    static constexpr int TAB_NUM = 8;
    static constexpr float TAB_SHOWN_Y = 8.9f;
    static constexpr float TAB_HIDDEN_Y = -10.0f;
    static constexpr float PARKED_FRAME_Y = 5000.0f;
    static constexpr float TOP_ROW_Z = 50.0f;
    enum class TabType : int { SKIN = 0, INK = 1, WEAPON_PUCK = 2 };

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::Transform> backGroundSprite;
    std::array<engine::Ref<engine::Transform>, TAB_NUM> tabSprite;
    std::array<engine::Ref<engine::Transform>, TAB_NUM> skinBtnCreateAnchors;
    float BUTTON_HORIZONTAL_GAP = 48;
    float BUTTON_VERTICAL_GAP = 48;
    // Tab sprites move by these local y values when their tab opens or closes.
    float TAB_SHOWN_LOCAL_Y = TAB_SHOWN_Y;
    float TAB_HIDDEN_LOCAL_Y = TAB_HIDDEN_Y;
    float TOP_ROW_OFFSET_Z = TOP_ROW_Z;
    engine::Ref<engine::GameObject> selectSkinBtnPref;
    engine::Ref<SkinSelectManager> skinSelectManager;
    engine::Ref<engine::Transform> selectSkinFrame;
    engine::Ref<ScrollManager> scrollManager;
    engine::Ref<engine::GameObject> scrollArrow;  // parent of the two arrows
    engine::Ref<engine::GameObject> buyButtonFade;
    engine::Ref<engine::GameObject> freeObj;
    engine::Ref<engine::GameObject> checkObj;
    engine::Ref<engine::GameObject> rewardVideoButtonFade;
    engine::Ref<engine::ParticleSystem> unlockEffect;
    engine::Ref<engine::GameObject> randomUnlockCollider;
    // The free coins fly from here to the coin counter.
    engine::Ref<CoinBurst> resultCoin;
    engine::Ref<engine::Transform> freeCoinsFrom;

    // Run-time state.
    std::array<std::vector<engine::Ref<SkinSelectBtn>>, TAB_NUM> selectSkinBtn;
    int tempSelectButtonNo = 0;
    int tempSelectSkinNo = 0;
    int skinNoTemp = 0;
    SkinListManager::Type selectType = SkinListManager::Type::LEGS;
    TabType tabType = TabType::SKIN;
    bool isSelectSomething = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Show();
    void Hide();
    void Init();
    void ClickTabButton(int no);
    void ClickSkinSelectBtn(int buttonNo, int skinNo);
    void SelectSkin(int buttonNo, int skinNo, bool unlock);
    void ClickReturnButton();
    void ClickRewardVideoButton();
    void CompleteShopMoneyRewardedVideo(bool success);

    // Buying and unlocks.
    void ClickBuyButton();
    void ShowNotEnoughCoinsDialog();
    void PurchaseSkin();
    void CompleteSkinRewardedVideo(bool success);
    void DebugAllUnlock();
    void OpenDialogSeleCanNotUseSkin();

    // The item count, item number and ownership of a tab's display positions.
    static int TabItemNum(int tab);
    static std::vector<int> TabItemOrder(int tab);
    static bool IsTabItemOwned(int tab, int itemNo);
    // The scroll length of a tab of n buttons, in columns: max(0, (n + 1) div 2 - 3.99).
    static float ScrollColumns(int n);
    // Where button p of a two-row grid goes: column p div 2 to the right, row p mod 2 down.
    static engine::Vector3 GridPosition(engine::Vector3 origin, int p, float horizontalGap, float verticalGap);

private:
    void BuildButtons();
    void ShowTab(int no);
    void SetScrollTab(int no);
    void DressPreviewFromSave();
    void ParkFrame(engine::Transform* under);
    void FrameButton(int tab, int buttonNo);
    SkinSelectBtn* Button(int tab, int buttonNo) const;
    int OpenTab() const;
    bool IsTappedItemOwned() const;
    // Whether the last tapped item is still a real item at its position; a damaged selection
    // never reaches an unlock.
    bool IsTappedItemValid() const;
    void UnlockFullset(int specialNo);
    void PlayUnlock();
    void OpenMessage(const std::string& text);
    engine::Routine AddPointAnimLater();

    bool built = false;
};
