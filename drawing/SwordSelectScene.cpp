/*
 * Runs the sword shop: Start builds the buttons once in display order, and Init brings selection,
 * locks and points in line with the save data each time the shop opens. A tap on an owned hilt
 * shows and saves it; a tap on a locked one first shows it, and a second tap offers it for sale.
 * The dialog's yes leads to PurchaseSkin, which finds the hilt in the two temp fields set before
 * the dialog opened. Display positions and hilt numbers are different things here, and
 * ButtonOfHilt converts from hilt to position.
 */
#include "drawing/SwordSelectScene.h"

#include <algorithm>
#include <string>

#include "drawing/SkinSelectScene.h"
#include "drawing/SwordHiltListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "framework/CommonUIManager.h"
#include "framework/Define.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "presentation/AudioManager.h"
#include "engine/render/Sprite.h"
#include "presentation/ButtonController.h"
#include "presentation/DM.h"
#include "presentation/ScrollManager.h"
#include "presentation/SlicedController.h"

using SE = AudioManager::SE_INDEX;

namespace {

constexpr float kButtonCharSize = 335.0f;

void PlaySe(SE index, float delay = 0) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(index, false, 0, 1, 1, delay);
}

// Without a dialog manager no dialog can be open, so taps and scrolling stay enabled.
bool IsDialogOpen() {
    DM* dm = DM::Instance();
    return dm && dm->IsOpen();
}

}  // namespace

void SwordSelectScene::Awake() {
    SingletonCustom::Awake();
    // The shop begins closed and appears through Show.
    Hide();
}

void SwordSelectScene::Start() {
    // Keeps a second call from adding the buttons again.
    if (built) return;
    built = true;
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    if (!selectSkinBtnPref || !hilts) {
        engine::Log::Error("SwordSelectScene has no list button template or hilt catalogue");
    } else {
        const std::vector<int>& order = hilts->GetSelectsSwordOrder();
        engine::Transform* anchor = skinBtnCreateAnchors.get();
        for (int p = 0; p < static_cast<int>(order.size()); ++p) {
            const engine::Vector3 at = SkinSelectScene::GridPosition(anchor ? anchor->position() : engine::Vector3{}, p,
                                                                     BUTTON_HORIZONTAL_GAP, BUTTON_VERTICAL_GAP);
            // The grid position is in world space, so the button is placed first and parented
            // afterwards.
            engine::GameObject* go = engine::Instantiate(selectSkinBtnPref.get(), at, engine::Quaternion::identity());
            if (p < 2) go->transform()->set_position(go->transform()->position() + engine::Vector3(0, 0, FIRST_COLUMN_OFFSET_Z));
            if (anchor) go->transform()->SetParent(anchor, true);
            auto* button = go->GetComponent<SwordSelectBtn>();
            if (!button) continue;
            const int h = order[static_cast<size_t>(p)];
            // Each button gets its position and its hilt: with the order 2, 0, 1 the first button
            // reports position 0 and hilt 2.
            button->SetData(p, h, SwordSelectBtn::BtnCallBack::Bind(this, &SwordSelectScene::ClickSkinSelectBtn),
                            GameSaveData::IsUnlockSword(h));
            selectSkinBtn.push_back(button);
        }
    }
    // A saved hilt without a button gives -1, which FrameButton ignores.
    FrameButton(ButtonOfHilt(SelectSkinNo()));
    if (scrollManager)
        scrollManager->SetEndAnchorPos(-SkinSelectScene::ScrollColumns(static_cast<int>(selectSkinBtn.size())) * BUTTON_HORIZONTAL_GAP,
                                       0, 0);
    // Show may have run before the buttons existed and skipped Init, so it is made up for here.
    if (rootObj && rootObj->activeSelf()) Init();
}

void SwordSelectScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    // Before Start there are no buttons to refresh; Start calls Init itself if the root is active
    // by then.
    if (built) Init();
}

void SwordSelectScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

// Returns the saved hilt and repairs it on the way: a number outside the catalogue is overwritten
// with 0 in the save data. Without a catalogue the number is returned unchecked.
int SwordSelectScene::SelectSkinNo() {
    const int saved = GameSaveData::GetSelectSwordNo();
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    if (hilts && (saved < 0 || saved >= hilts->GetNum())) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(saved));
        GameSaveData::SetSelectSwordNo(0, true);
        return 0;
    }
    return saved;
}

void SwordSelectScene::SetSelectSkinNo(int no) { GameSaveData::SetSelectSwordNo(no, true); }

int SwordSelectScene::ButtonOfHilt(int hilt) const {
    for (size_t p = 0; p < selectSkinBtn.size(); ++p)
        if (selectSkinBtn[p] && selectSkinBtn[p]->uniformNo == hilt) return static_cast<int>(p);
    return -1;
}

// One frame object serves the whole list and moves from button to button. Its local position and
// scale are reset after parenting so that it fits the new button. A bad position leaves it where
// it was.
void SwordSelectScene::FrameButton(int buttonNo) {
    if (!selectSkinFrame || buttonNo < 0 || buttonNo >= static_cast<int>(selectSkinBtn.size())) return;
    SwordSelectBtn* button = selectSkinBtn[static_cast<size_t>(buttonNo)].get();
    if (!button || !button->Button()) return;
    selectSkinFrame->SetParent(button->Button()->transform(), false);
    selectSkinFrame->set_localPosition({0, 0, 0});
    selectSkinFrame->set_localScale({1, 1, 1});
    selectSkinFrame->gameObject()->SetActive(true);
}

void SwordSelectScene::Init() {
    // Read once at the start, since this call may repair the saved number that everything below
    // relies on. Reopening the shop thereby drops the preview of a hilt that was not bought.
    const int saved = SelectSkinNo();
    skinNoBuf = saved;
    tempSelectSkinNo = saved;
    if (skinSelectManager) skinSelectManager->SetUniformNo(saved);
    FrameButton(ButtonOfHilt(saved));
    // Ownership may have changed since the buttons were built, so the locks are read again from
    // the save data.
    for (const engine::Ref<SwordSelectBtn>& b : selectSkinBtn)
        if (b) b->SetUnlockData(GameSaveData::IsUnlockSword(b->uniformNo));
    if (CommonUIManager* hud = CommonUIManager::Instance()) {
        hud->SetPointText(GameSaveData::GetHavePoint());
        hud->SetActiveOptionButton(false);
    }
}

void SwordSelectScene::Update() {
    if (!rootObj || !rootObj->activeInHierarchy()) return;
    // Checked each frame while the shop is visible, so scrolling stops with an open dialog and
    // resumes once it closes.
    if (scrollManager) scrollManager->SetDisableFlg(IsDialogOpen());
}

void SwordSelectScene::ClickSkinSelectBtn(int buttonNo, int skinNo) {
    if (IsDialogOpen() || ScreenInput::Blocked()) return;
    // A touch that is moving the list must not also count as a tap on the button under it.
    if (scrollManager && (scrollManager->IsScrollMove() || scrollManager->IsScrollFlg())) return;
    const int h = skinNo;
    const bool owned = GameSaveData::IsUnlockSword(h);
    // Without a turntable this is -1, which matches no hilt, so a locked hilt is then framed but
    // not offered for sale.
    const int shown = skinSelectManager ? skinSelectManager->GetSelectUniformNo() : -1;
    // With hilt 2 shown and hilt 4 locked, the first tap on 4 shows it and the second goes on to
    // the purchase. An owned hilt takes this branch on every tap.
    if (owned || h != shown) {
        SelectSkin(buttonNo, h, owned);
    } else {
        // The dialog's callback takes no arguments, so the position and hilt wait in these fields
        // until PurchaseSkin reads them.
        tempSelectButtonNo = buttonNo;
        tempSelectSkinNo = h;
        SwordHiltListManager* hilts = SwordHiltListManager::Instance();
        const int price = hilts ? hilts->GetPrice(h) : SwordHiltListManager::PRICE;
        // Exactly the price is enough: 3000 points open the dialog at a price of 3000, while 2999
        // do not.
        if (GameSaveData::GetHavePoint() < price) {
            engine::Log::Info("ポイント足りない");
        } else if (DM* dm = DM::Instance()) {
            const std::string text = Define::IsEnglishLanguage()
                                         ? "Would you like to buy\na sword for " + std::to_string(price) + "P?\n"
                                         : std::to_string(price) + "Pで\n剣を\n購入しますか？\n";
            // The yes button is paired with PurchaseSkin and the no button with an empty action.
            dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::BUTTON_CHAR_SIZE, kButtonCharSize,
                            DM::PARAM_LIST::BUTTON_TEXT, DM::List({"はい", "いいえ"}), DM::PARAM_LIST::CALL_BACK,
                            DM::List({DM::Action::Bind(this, &SwordSelectScene::PurchaseSkin), DM::Action()})});
        }
    }
    // Sounds for each tap that passes the two guards at the top, including one that ends for lack
    // of points.
    PlaySe(SE::BUTTON_COMMON);
}

// Shows and frames the hilt in any case, but writes it to the save data just when it is unlocked,
// so a preview cannot become the saved selection.
void SwordSelectScene::SelectSkin(int buttonNo, int skinNo, bool unlock) {
    if (skinSelectManager) skinSelectManager->SetUniformNo(skinNo);
    if (unlock) {
        SetSelectSkinNo(skinNo);
        engine::Log::Info("スキン保存 " + std::to_string(skinNo));
    }
    FrameButton(buttonNo);
}

void SwordSelectScene::PurchaseSkin() {
    engine::Log::Info("購入");
    const int p = tempSelectButtonNo, h = tempSelectSkinNo;
    // The hilt to buy must still be the one listed at its position and not owned yet.
    if (p < 0 || p >= static_cast<int>(selectSkinBtn.size()) || !selectSkinBtn[static_cast<size_t>(p)] ||
        selectSkinBtn[static_cast<size_t>(p)]->uniformNo != h || GameSaveData::IsUnlockSword(h)) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(h));
        return;
    }
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    const int price = hilts ? hilts->GetPrice(h) : SwordHiltListManager::PRICE;
    // The unlock is handed to Purchase as a callback with its own copy of h. On false the method
    // ends here, before the button, the point display or the selection changes.
    if (!GameSaveData::Purchase(price, [h] { GameSaveData::SetUnlockSword(h, false); })) {
        engine::Log::Info("ポイント足りない");
        return;
    }
    SwordSelectBtn* button = selectSkinBtn[static_cast<size_t>(p)].get();
    // Must come before SelectSkin below: IsUnlock reads the lock object that this switches off,
    // and a button still locked would leave the new hilt shown but not saved.
    button->Unlock();
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
    SelectSkin(p, h, button->IsUnlock());
    if (unlockEffect) {
        // Clears what is left of an earlier run, so that two purchases in quick succession each
        // start the effect afresh.
        unlockEffect->Clear();
        unlockEffect->Play();
    }
    PlaySe(SE::UNLOCK, 0.3f);
}

// Saves nothing on the way out: an owned hilt was stored when it was tapped, and a locked one is
// merely a preview.
void SwordSelectScene::ClickReturnButton() {
    if (ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::StateType::DRAW);
}

// A plain notice: it passes no button texts and no callbacks, so nothing in this class runs when
// it is closed.
void SwordSelectScene::OpenDialogSeleCanNotUseSkin() {
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, Define::IsEnglishLanguage()
                                                         ? "You have selected\na sword that you\nhave not acquired."
                                                         : "開放されていない\n剣が\n選択されています"});
}
