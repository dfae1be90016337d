/*
 * Runs a shop screen in which a tapped list item is previewed, saved as the player's choice if
 * owned, and otherwise offered for coins, a rewarded video or a message saying when it can be had.
 * Start builds one button list per tab from the catalogue managers, and Init resets the selection
 * and redraws from the save when the screen is shown. A tap stores a display position and an item
 * number; the buy button, the purchase callback and the video callback read that pair later,
 * together with tabType and selectType. Both unlock paths write the save first, then update the
 * buttons, then call SelectSkin so that the new item is put on.
 */
#include "drawing/SkinSelectScene.h"

#include <algorithm>
#include <functional>
#include <string>

#include "battle/support/GlobalCameraManager.h"
#include "drawing/InkListManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/DelayTween.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "modes/CoinBurst.h"
#include "framework/Define.h"
#include "framework/GameDataParams.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonController.h"
#include "presentation/DM.h"
#include "presentation/SlicedController.h"
#include "presentation/ScrollManager.h"
#include "services/AdManager.h"
#include "services/Kestrova.h"

using engine::GameObject;
using engine::Transform;
using Part = SkinListManager::Type;
using SE = AudioManager::SE_INDEX;
using Placement = AdManager::RewardedVideoPlacementType;

namespace {

constexpr float kButtonCharSize = 335.0f;
constexpr const char* kNewLine = "\n";

// Scene references may be left unset, so an empty one is passed over here and callers need no
// check of their own.
void SetActive(const engine::Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void PlaySe(SE index, float delay = 0) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(index, false, 0, 1, 1, delay);
}

bool IsDialogOpen() {
    DM* dm = DM::Instance();
    return dm && dm->IsOpen();
}

// The clamp keeps the cast within the skin tabs: 7 becomes 5 and -1 becomes 0. Callers that must
// tell inks and weapon packs apart have to test for those tabs first.
Part PartOf(int tab) { return static_cast<Part>(std::clamp(tab, 0, SkinSelectScene::MAX_SKIN_TAB_NO)); }

void SkinOpenEvent(bool buy) {
    if (Kestrova* k = Kestrova::Instance()) k->SkinOpenEvent(buy);
}

void SetPointText() {
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
}

}  // namespace

// ---------------------------------------------------------------- tabs and their items

int SkinSelectScene::TabItemNum(int tab) {
    // A tab without its manager counts as empty, and so does an unknown tab number, so the list
    // and scroll code simply sees no items.
    if (tab >= 0 && tab <= MAX_SKIN_TAB_NO) {
        SkinListManager* skins = SkinListManager::Instance();
        return skins ? skins->GetNum(PartOf(tab)) : 0;
    }
    if (tab == INK_TAB_NO) {
        InkListManager* inks = InkListManager::Instance();
        return inks ? inks->GetNum() : 0;
    }
    if (tab == WEAPON_PUCK_TAB_NO) {
        WeaponListManager* weapons = WeaponListManager::Instance();
        return weapons ? weapons->GetOpenWeaponPackNum() : 0;
    }
    return 0;
}

// Maps display position to item number. The skin catalogue supplies its own order, so position and
// number can differ there; ink and weapon tabs use the identity, for example 0, 1, 2 for three
// items.
std::vector<int> SkinSelectScene::TabItemOrder(int tab) {
    if (tab >= 0 && tab <= MAX_SKIN_TAB_NO) {
        SkinListManager* skins = SkinListManager::Instance();
        return skins ? skins->GetSelectSkinOrder(PartOf(tab)) : std::vector<int>{};
    }
    std::vector<int> order(static_cast<size_t>(TabItemNum(tab)));
    for (size_t p = 0; p < order.size(); ++p) order[p] = static_cast<int>(p);
    return order;
}

// The ink and weapon tabs are tested first because the fall-through treats whatever remains as a
// skin part, with the tab number clamped by PartOf.
bool SkinSelectScene::IsTabItemOwned(int tab, int itemNo) {
    if (tab == INK_TAB_NO) return GameSaveData::IsUnlockInk(itemNo);
    if (tab == WEAPON_PUCK_TAB_NO) return GameSaveData::IsUnlockWeaponsPuck(itemNo);
    return GameSaveData::IsUnlockSkin(PartOf(tab), itemNo);
}

// Positions fill column by column, top then bottom. With both gaps at 48, p = 5 is column 2, row
// 1, so it lands 96 to the right of the origin and 48 below it.
engine::Vector3 SkinSelectScene::GridPosition(engine::Vector3 origin, int p, float horizontalGap, float verticalGap) {
    return origin + engine::Vector3(horizontalGap * static_cast<float>(p / 2), -verticalGap * static_cast<float>(p % 2), 0);
}

// The integer division rounds an odd count up to a whole column. Six buttons make 3 columns and a
// length of 0, seven make 4 and 0.01, and twelve make 6 and 2.01.
float SkinSelectScene::ScrollColumns(int n) { return std::max(0.0f, static_cast<float>((n + 1) / 2) - 3.99f); }

// ---------------------------------------------------------------- creation

void SkinSelectScene::Awake() {
    // The root starts hidden. If Show is called before Start has run, it merely activates the
    // root, and Start then calls Init once the buttons exist.
    SingletonCustom::Awake();
    Hide();
}

void SkinSelectScene::Start() {
    // A second run would instantiate another set of buttons under the anchors and start another
    // arrow tween.
    if (built) return;
    built = true;
    // The backdrop grows with screens taller than the standard 1334.
    if (backGroundSprite) {
        GlobalCameraManager* fit = GlobalCameraManager::Instance();
        const float h = fit ? fit->GetNativeHeight() : 1334.0f;
        // Linear in the height: 1334 gives 0.445 and 1624 gives about 0.543. Heights below 1334
        // give a smaller scale than 0.445.
        const float s = 0.445f + (h - 1334.0f) * 0.0003373494f;
        backGroundSprite->set_localScale({s, s, 1});
    }
    BuildButtons();
    if (Button(0, 0) && Button(0, 0)->Button()) ParkFrame(Button(0, 0)->Button()->transform());
    // Overrides the far-away height that ParkFrame has just set, so the frame sits at its parent's
    // origin until Init or a tab change parks it again.
    if (selectSkinFrame) selectSkinFrame->set_localPosition({0, 0, 0});
    if (scrollManager) scrollManager->SetEndAnchorPos(-ScrollColumns(TabItemNum(0)) * BUTTON_HORIZONTAL_GAP, 0, 0);
    if (scrollArrow) {
        // Both arrows start off; Update switches them on once it knows the scroll position.
        for (Transform* arrow : scrollArrow->transform()->children()) arrow->gameObject()->SetActive(false);
        // The tween runs on the arrows' parent, so the two pulse together, and it goes on whether
        // or not they are visible.
        engine::DelayTween::Scale(scrollArrow.get(), {0.97f, 0.97f, 1}, 1.0f)
            .SetEase(engine::EaseType::EaseInOutQuad)
            .SetLoop(engine::LoopType::PingPong);
    }
    // Covers a Show that came before the buttons were built and therefore skipped Init.
    if (rootObj && rootObj->activeSelf()) Init();
}

void SkinSelectScene::BuildButtons() {
    // Without the template every list stays empty. Button then returns null and the callers skip
    // their framing and unlock marks, so the screen still runs.
    if (!selectSkinBtnPref) {
        engine::Log::Error("SkinSelectScene has no list button template");
        return;
    }
    for (int t = 0; t < TAB_NUM; ++t) {
        Transform* anchor = skinBtnCreateAnchors[static_cast<size_t>(t)].get();
        const std::vector<int> order = TabItemOrder(t);
        auto& buttons = selectSkinBtn[static_cast<size_t>(t)];
        // Pairs with the push_back below: a button's index in this list is what Button later looks
        // up as its display position.
        buttons.clear();
        for (int p = 0; p < static_cast<int>(order.size()); ++p) {
            const engine::Vector3 at = GridPosition(anchor ? anchor->position() : engine::Vector3{}, p, BUTTON_HORIZONTAL_GAP,
                                                    BUTTON_VERTICAL_GAP);
            GameObject* go = engine::Instantiate(selectSkinBtnPref.get(), at, engine::Quaternion::identity());
            // Even positions are the top row of GridPosition. The z offset is added before
            // parenting, while the position is still the one worked out from the anchor's world
            // position.
            if (p % 2 == 0) go->transform()->set_position(go->transform()->position() + engine::Vector3(0, 0, TOP_ROW_OFFSET_Z));
            if (anchor) go->transform()->SetParent(anchor, true);
            auto* button = go->GetComponent<SkinSelectBtn>();
            if (!button) continue;
            const int n = order[static_cast<size_t>(p)];
            // The button gets both its display position and its item number, since a tap reports
            // the two together and they differ wherever the catalogue has its own order.
            button->SetData(static_cast<Part>(t), p, n, SkinSelectBtn::BtnCallBack::Bind(this, &SkinSelectScene::ClickSkinSelectBtn),
                            IsTabItemOwned(t, n), t);
            buttons.push_back(button);
        }
    }
}

// ---------------------------------------------------------------- show, hide, init

void SkinSelectScene::Show() {
    // Init needs the button lists, so before Start has built them only the root is switched on.
    SetActive(rootObj, true);
    if (built) Init();
}

// The selection fields keep their values while hidden; the next Show resets them through Init.
void SkinSelectScene::Hide() { SetActive(rootObj, false); }

// Restores the saved outfit on the preview in one of three ways: five separate part skins, a
// special skin that is a full set, or a special skin worn as a single piece. Init must set
// tempSelectSkinNo before calling this, because the first case copies it to the preview.
void SkinSelectScene::DressPreviewFromSave() {
    SkinSelectManager* preview = skinSelectManager.get();
    if (!preview) return;
    SkinListManager* skins = SkinListManager::Instance();
    const int special = GameSaveData::GetSelectSkinNo(Part::SPECIAL);
    const bool specialValid = skins && special >= 0 && special < skins->GetNum(Part::SPECIAL);
    // A negative number is the normal mark for "no special skin", which SelectSkin writes when a
    // part skin is chosen. A number at or beyond the catalogue count is logged, and both fall back
    // to the five part skins.
    if (special < 0 || !specialValid) {
        if (special >= 0) engine::Log::Warning("saved special skin " + std::to_string(special) + " is not in the catalogue");
        for (int part = 0; part < MAX_SKIN_TAB_NO; ++part)
            preview->SetSkin(static_cast<Part>(part), GameSaveData::GetSelectSkinNo(static_cast<Part>(part)));
        preview->selectSkinType = Part::LEGS;
        preview->selectSkinNo = tempSelectSkinNo;
    } else if (skins->IsFullset(Part::SPECIAL, special)) {
        const auto set = skins->GetFullsetSkinNoArray(Part::SPECIAL, special);
        // The set comes back as an optional, so the loop condition also skips the dressing when
        // there is none.
        for (int part = 0; part < MAX_SKIN_TAB_NO && set; ++part)
            preview->SetSkin(static_cast<Part>(part), (*set)[static_cast<size_t>(part)]);
        // The set was put on part by part, so the special type and number are recorded by hand.
        // ClickSkinSelectBtn compares against them to recognise the item already shown.
        preview->selectSkinType = Part::SPECIAL;
        preview->selectSkinNo = special;
    } else {
        preview->SetSkin(Part::SPECIAL, special);
    }
}

// Brings the screen back to one known state on each showing: the LEGS tab open, nothing tapped,
// the frame parked and the marks off.
void SkinSelectScene::Init() {
    tabType = TabType::SKIN;
    selectType = Part::LEGS;
    tempSelectSkinNo = GameSaveData::GetSelectSkinNo(Part::LEGS);
    isSelectSomething = false;
    DressPreviewFromSave();
    if (Button(0, 0) && Button(0, 0)->Button()) ParkFrame(Button(0, 0)->Button()->transform());
    // Ownership may have changed since the buttons were built, as it does in DebugAllUnlock, so
    // each button is given the saved state again.
    for (int t = 0; t < TAB_NUM; ++t)
        for (const engine::Ref<SkinSelectBtn>& b : selectSkinBtn[static_cast<size_t>(t)])
            if (b) b->SetUnlockData(IsTabItemOwned(t, b->skinNo));
    // A skin part's value doubles as its tab number, which is why selectType can be passed
    // straight on.
    ShowTab(static_cast<int>(selectType));
    SetScrollTab(static_cast<int>(selectType));
    // The fade stays over the buy button until an item that is not owned is tapped.
    SetActive(buyButtonFade, true);
    SetActive(freeObj, false);
    SetActive(checkObj, false);
    SetPointText();
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetActiveOptionButton(false);
    SetActive(randomUnlockCollider, false);
}

void SkinSelectScene::ShowTab(int no) {
    for (int t = 0; t < TAB_NUM; ++t) {
        const size_t i = static_cast<size_t>(t);
        // The page to switch is the anchor's parent, not the anchor, because the anchor itself is
        // the object that SetScrollTab hands over for scrolling.
        if (Transform* anchor = skinBtnCreateAnchors[i].get())
            if (Transform* page = anchor->parent()) page->gameObject()->SetActive(t == no);
        if (Transform* tab = tabSprite[i].get()) {
            engine::Vector3 p = tab->localPosition();
            p.y = t == no ? TAB_SHOWN_LOCAL_Y : TAB_HIDDEN_LOCAL_Y;
            tab->set_localPosition(p);
        }
    }
}

// Points the one shared scroll manager at the tab's list, rewinds it and sets how far it may
// travel. Twelve items at a gap of 48 give an end anchor of -96.48 (2.01 columns); six or fewer
// give 0, so there is nothing to scroll.
void SkinSelectScene::SetScrollTab(int no) {
    if (!scrollManager || no < 0 || no >= TAB_NUM) return;
    if (Transform* anchor = skinBtnCreateAnchors[static_cast<size_t>(no)].get()) scrollManager->scrollObj = anchor->gameObject();
    scrollManager->SetScrollPosPer(ScrollManager::SCROLL_DIR::HORIZONTAL, 0);
    scrollManager->SetEndAnchorPos(-ScrollColumns(TabItemNum(no)) * BUTTON_HORIZONTAL_GAP, 0, 0);
}

// Hides the frame by moving it far up instead of deactivating it. A null parent leaves it where it
// hangs, and FrameButton brings it back to a button.
void SkinSelectScene::ParkFrame(Transform* under) {
    if (!selectSkinFrame) return;
    if (under) selectSkinFrame->SetParent(under, false);
    selectSkinFrame->set_localPosition({0, PARKED_FRAME_Y, 0});
    selectSkinFrame->set_localScale({1, 1, 1});
}

// ---------------------------------------------------------------- every frame

void SkinSelectScene::Update() {
    if (!rootObj || !rootObj->activeInHierarchy()) return;
    // Set on each frame, so the list is released again as soon as the dialog closes.
    if (scrollManager) scrollManager->SetDisableFlg(IsDialogOpen());
    AdManager* ads = AdManager::Instance();
    // Video availability can change at any moment, so the free-coins button's fade is polled here,
    // whereas the buy button's fade is settled at the tap.
    SetActive(rewardVideoButtonFade, !(ads && ads->IsRewardedVideoAvailable()));
    if (!scrollArrow || !scrollManager) return;
    const auto& arrows = scrollArrow->transform()->children();
    const bool moving = scrollManager->IsScrollFlg() || scrollManager->IsTouchScrollBarKnob();
    const float per = scrollManager->GetNowScrollPer(ScrollManager::SCROLL_DIR::HORIZONTAL, ScrollManager::SCROLL_TYPE::LEFT);
    // Only a list that scrolls has somewhere to point.
    const bool scrolls = scrollManager->GetEndAnchorLocalPos().x < -1.0f;
    // The two thresholds overlap: at 0 only the second arrow can show, at 0.5 both, and at 1 only
    // the first. A list in motion shows neither.
    if (arrows.size() >= 1) arrows[0]->gameObject()->SetActive(!moving && scrolls && per >= 0.05f);
    if (arrows.size() >= 2) arrows[1]->gameObject()->SetActive(!moving && scrolls && per <= 0.95f);
}

// ---------------------------------------------------------------- taps

void SkinSelectScene::ClickTabButton(int no) {
    if (ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    if (no < 0 || no >= TAB_NUM) return;
    // Tabs 0 to 5 are split into a type and a part. The ink and weapon tabs leave selectType at
    // its last part, which is harmless to OpenTab because it reads that field just for skins.
    if (no <= MAX_SKIN_TAB_NO) {
        tabType = TabType::SKIN;
        selectType = static_cast<Part>(no);
    } else {
        tabType = no == INK_TAB_NO ? TabType::INK : TabType::WEAPON_PUCK;
    }
    ShowTab(no);
    SetScrollTab(no);
    SetActive(buyButtonFade, true);
    // The remembered position and number belong to the tab being left, so the buy button must
    // ignore them until something is tapped here.
    isSelectSomething = false;
    if (selectSkinFrame) selectSkinFrame->set_localPosition({0, PARKED_FRAME_Y, 0});
}

// Reverses the split made in ClickTabButton, giving one tab number that indexes the button lists
// and the ownership check.
int SkinSelectScene::OpenTab() const {
    switch (tabType) {
        case TabType::INK: return INK_TAB_NO;
        case TabType::WEAPON_PUCK: return WEAPON_PUCK_TAB_NO;
        default: return static_cast<int>(selectType);
    }
}

void SkinSelectScene::ClickSkinSelectBtn(int buttonNo, int skinNo) {
    if (IsDialogOpen() || ScreenInput::Blocked()) return;
    // A touch that is dragging the list, or a list still gliding, must not count as choosing the
    // item under the finger.
    if (scrollManager && (scrollManager->IsScrollMove() || scrollManager->IsScrollFlg())) return;
    tempSelectButtonNo = buttonNo;
    tempSelectSkinNo = skinNo;
    isSelectSomething = true;
    SkinSelectManager* preview = skinSelectManager.get();
    // Without a preview the shown number is -1, which matches no catalogue item, so SelectSkin
    // still runs.
    const int shownNo = preview ? preview->selectSkinNo : -1;
    const bool owned = IsTabItemOwned(OpenTab(), skinNo);
    bool videoMark = false;
    if (tabType == TabType::SKIN) {
        SkinListManager* skins = SkinListManager::Instance();
        // Tapping an unowned item that is already on the preview changes nothing, so it is
        // skipped. An owned one goes through regardless, because SelectSkin also saves the choice.
        // The part is compared too, since number 3 exists in more than one part's catalogue.
        if (owned || skinNo != shownNo || !preview || selectType != preview->selectSkinType) SelectSkin(buttonNo, skinNo, owned);
        SetActive(freeObj, false);
        SetActive(checkObj, false);
        // Owned items keep the fade on because there is nothing left to buy; the others uncover
        // the button.
        SetActive(buyButtonFade, owned);
        if (!owned && skins) {
            videoMark = skins->IsRewardedVideo(selectType, skinNo);
            SetActive(freeObj, videoMark);
            SetActive(checkObj, skins->IsDailyBonus(selectType, skinNo));
        }
    } else if (tabType == TabType::INK) {
        InkListManager* inks = InkListManager::Instance();
        if (owned || skinNo != shownNo) SelectSkin(buttonNo, skinNo, owned);
        SetActive(freeObj, false);
        SetActive(checkObj, false);
        SetActive(buyButtonFade, owned);
        if (!owned && inks) {
            videoMark = inks->IsRewardedVideo(skinNo);
            SetActive(freeObj, videoMark);
            SetActive(checkObj, inks->IsDailyBonus(skinNo));
        }
    } else {
        if (owned || skinNo != shownNo) SelectSkin(buttonNo, skinNo, owned);
        SetActive(freeObj, false);
        SetActive(buyButtonFade, owned);
        if (!owned) {
            // Weapon packs are not sold for coins, so one that is not owned gets the video mark
            // without a catalogue lookup.
            videoMark = true;
            SetActive(freeObj, true);
        }
    }
    // A video item while no video is ready: the buy button is dimmed at the tap.
    AdManager* ads = AdManager::Instance();
    // Must follow the branches above, which set the fade from ownership alone and would otherwise
    // uncover the button again.
    if (!owned && videoMark && !(ads && ads->IsRewardedVideoAvailable())) SetActive(buyButtonFade, true);
    PlaySe(SE::BUTTON_COMMON);
}

// Returns null for a tab or position outside the lists, so a stale or damaged selection can be
// looked up without harm; callers have to test the result.
SkinSelectBtn* SkinSelectScene::Button(int tab, int buttonNo) const {
    if (tab < 0 || tab >= TAB_NUM) return nullptr;
    const auto& buttons = selectSkinBtn[static_cast<size_t>(tab)];
    if (buttonNo < 0 || buttonNo >= static_cast<int>(buttons.size())) return nullptr;
    return buttons[static_cast<size_t>(buttonNo)].get();
}

// Hangs the frame on the tapped button so that it scrolls along with the list, and undoes the
// height and scale left by ParkFrame.
void SkinSelectScene::FrameButton(int tab, int buttonNo) {
    SkinSelectBtn* button = Button(tab, buttonNo);
    if (!selectSkinFrame || !button || !button->Button()) return;
    selectSkinFrame->SetParent(button->Button()->transform(), false);
    selectSkinFrame->set_localPosition({0, 0, 0});
    selectSkinFrame->set_localScale({1, 1, 1});
    selectSkinFrame->gameObject()->SetActive(true);
}

// Puts the item on the preview, saves it as the player's choice if it may be worn, and frames its
// button. Items not yet owned still reach the preview, which is how they can be tried on before
// buying.
void SkinSelectScene::SelectSkin(int buttonNo, int skinNo, bool unlock) {
    SkinSelectManager* preview = skinSelectManager.get();
    SkinListManager* skins = SkinListManager::Instance();
    if (tabType == TabType::SKIN) {
        const Part part = selectType;
        const bool fullset = part == Part::SPECIAL && skins && skins->IsFullset(part, skinNo);
        // Stays empty for ordinary skins and for special skins that are one piece, so testing it
        // below is enough to tell a full set.
        const auto set = fullset ? skins->GetFullsetSkinNoArray(Part::SPECIAL, skinNo) : std::nullopt;
        if (preview) {
            if (set) {
                for (int p = 0; p < MAX_SKIN_TAB_NO; ++p) preview->SetSkin(static_cast<Part>(p), (*set)[static_cast<size_t>(p)]);
                preview->selectSkinType = Part::SPECIAL;
                preview->selectSkinNo = skinNo;
            } else {
                preview->SetSkin(part, skinNo);
            }
        }
        if (unlock) {
            GameSaveData::SetSelectSkinNo(part, skinNo, true);
            // Part skins and a special skin exclude each other in the save. Choosing a part writes
            // -1 as the special skin, which makes DressPreviewFromSave go by parts; choosing a
            // special skin overwrites all five parts with its set's numbers, or with -1 if it has
            // no set.
            if (part != Part::SPECIAL) {
                GameSaveData::SetSelectSkinNo(Part::SPECIAL, -1, true);
            } else {
                for (int p = 0; p < MAX_SKIN_TAB_NO; ++p)
                    GameSaveData::SetSelectSkinNo(static_cast<Part>(p), set ? (*set)[static_cast<size_t>(p)] : -1, true);
            }
            engine::Log::Info("スキン保存 " + std::to_string(skinNo));
        }
        FrameButton(static_cast<int>(part), buttonNo);
    } else if (tabType == TabType::INK) {
        if (preview) {
            preview->SetInk(skinNo);
            preview->selectSkinNo = skinNo;
        }
        // Ownership is read from the save here, so the unlock argument has no effect on inks.
        if (GameSaveData::IsUnlockInk(skinNo)) GameSaveData::SetSelectInkNo(skinNo, true);
        FrameButton(INK_TAB_NO, buttonNo);
    } else {
        // A weapon pack is shown on the preview, but nothing about the choice is saved here.
        if (preview) {
            preview->SetWeapon(skinNo);
            preview->selectSkinNo = skinNo;
        }
        FrameButton(WEAPON_PUCK_TAB_NO, buttonNo);
    }
}

void SkinSelectScene::ClickReturnButton() {
    if (ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    // Leaves by changing the game state; this method does not hide the screen itself.
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::StateType::DRAW);
}

// ---------------------------------------------------------------- free coins

void SkinSelectScene::ClickRewardVideoButton() {
    if (ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardedVideo(Placement::SHOP_MONEY,
                               AdManager::CallBackCompleteRewardedVideo::Bind(this, &SkinSelectScene::CompleteShopMoneyRewardedVideo));
}

void SkinSelectScene::CompleteShopMoneyRewardedVideo(bool success) {
    if (!success) return;
    // The old balance has to be stored before the coins are added, or the previous and current
    // values would come out the same.
    GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), true);
    GameSaveData::AddHavePoint(GameDataParams::SHOP_REWARDED_VIDEO_POINT, true);
    // Half a burst's coins, as the result screens pay a plain win.
    CommonUIManager* hud = CommonUIManager::Instance();
    if (resultCoin && hud && hud->pointText)
        resultCoin->Play(freeCoinsFrom ? freeCoinsFrom->position() : transform()->position(),
                         std::max(1, CoinBurst::CountFor(GameDataParams::SHOP_REWARDED_VIDEO_POINT) / 2),
                         hud->pointText->transform());
    StartRoutine(AddPointAnimLater());
}

engine::Routine SkinSelectScene::AddPointAnimLater() {
    // Holds the counter's animation back while the coins fly. The balance was saved before this
    // routine started, and the HUD is looked up after the wait because it may be gone by then.
    co_await engine::WaitForSeconds(0.7f);
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->PlayAddPointAnim();
}

// ---------------------------------------------------------------- buying and unlocks

bool SkinSelectScene::IsTappedItemValid() const {
    // Builds the tab's order afresh and requires the remembered number to stand at the remembered
    // position. With an order of 4, 0, 2, position 1 with number 0 passes, while position 1 with
    // number 2, or position 3, fails.
    const int tab = OpenTab();
    const std::vector<int> order = TabItemOrder(tab);
    return tempSelectButtonNo >= 0 && tempSelectButtonNo < static_cast<int>(order.size()) &&
           order[static_cast<size_t>(tempSelectButtonNo)] == tempSelectSkinNo;
}

bool SkinSelectScene::IsTappedItemOwned() const { return IsTabItemOwned(OpenTab(), tempSelectSkinNo); }

void SkinSelectScene::OpenMessage(const std::string& text) {
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::BUTTON_CHAR_SIZE, kButtonCharSize});
}

void SkinSelectScene::ShowNotEnoughCoinsDialog() {
    OpenMessage(Define::IsEnglishLanguage() ? std::string("You don't have") + kNewLine + "enough coins." : "コインが足りません");
}

void SkinSelectScene::ClickBuyButton() {
    // These cases end without even a click sound. Past them, the first matching rule decides:
    // video item, daily bonus, purchasable for coins, and finally a message naming the stage to
    // reach.
    if (!isSelectSomething || IsTappedItemOwned() || ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    if (!IsTappedItemValid()) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(tempSelectSkinNo));
        return;
    }
    const int p = tempSelectButtonNo, n = tempSelectSkinNo;
    const bool english = Define::IsEnglishLanguage();
    AdManager* ads = AdManager::Instance();
    const auto video = AdManager::CallBackCompleteRewardedVideo::Bind(this, &SkinSelectScene::CompleteSkinRewardedVideo);
    const std::string daily = english ? std::string("It can be earned") + kNewLine + "as a daily bonus."
                                      : std::string("デイリーボーナスで") + kNewLine + "獲得できます";
    auto notYet = [&](int stage) {
        return english ? std::string("Can be purchased") + kNewLine + "after stage " + std::to_string(stage) + "."
                       : "ステージ" + std::to_string(stage) + "以降" + kNewLine + "購入可能です";
    };
    // Button texts and callbacks are matched by their place in the two lists: the first answer
    // runs PurchaseSkin and the second gets an empty action. The English text puts the price right
    // after the item phrase, so that phrase has to end in a space.
    auto question = [&](int price, const char* what, const char* whatJa) {
        const std::string text =
            english ? std::string("Would you like to buy") + kNewLine + what + std::to_string(price) + " coins?" + kNewLine
                    : std::to_string(price) + "コインで" + kNewLine + whatJa + kNewLine + "購入しますか？" + kNewLine;
        if (DM* dm = DM::Instance())
            dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::BUTTON_CHAR_SIZE, kButtonCharSize,
                            DM::PARAM_LIST::BUTTON_TEXT, DM::List({"はい", "いいえ"}), DM::PARAM_LIST::CALL_BACK,
                            DM::List({DM::Action::Bind(this, &SkinSelectScene::PurchaseSkin), DM::Action()})});
    };
    auto buyOrTooFew = [&](int price, const char* what, const char* whatJa) {
        // A balance equal to the price is enough. This test just picks the dialog; the coins are
        // taken in PurchaseSkin, which can still be refused.
        if (GameSaveData::GetHavePoint() < price) {
            engine::Log::Info("ポイント足りない");
            ShowNotEnoughCoinsDialog();
        } else {
            question(price, what, whatJa);
        }
    };
    if (tabType == TabType::SKIN) {
        SkinListManager* skins = SkinListManager::Instance();
        if (!skins) return;
        const Part part = selectType;
        if (skins->IsRewardedVideo(part, n)) {
            if (ads) ads->ShowRewardedVideo(Placement::SHOP_ITEM, video);
        } else if (skins->IsDailyBonus(part, n)) {
            OpenMessage(daily);
        } else if (skins->IsPurchaseOtherThanDefault(part, p)) {
            // The skin price is looked up by position p, while the video and daily-bonus tests
            // above use number n. Swapping them would charge for another item wherever the order
            // is not the identity.
            buyOrTooFew(skins->GetPrice(part, p), "a skin for ", "スキンを");
        } else {
            OpenMessage(notYet(skins->GetStageLevelAvailablePurchase(part, p)));
        }
    } else if (tabType == TabType::INK) {
        InkListManager* inks = InkListManager::Instance();
        if (!inks) return;
        if (inks->IsRewardedVideo(n)) {
            if (ads) ads->ShowRewardedVideo(Placement::SHOP_ITEM, video);
        } else if (inks->IsDailyBonus(n)) {
            OpenMessage(daily);
        } else if (inks->IsPurchasableLevel(n)) {
            // Inks are listed in number order, so position and number coincide and n serves for
            // every lookup.
            buyOrTooFew(inks->GetPrice(n), "a Ink for ", "インクを");
        } else {
            OpenMessage(notYet(inks->GetPurchasableLevel(n)));
        }
    } else {
        WeaponListManager* weapons = WeaponListManager::Instance();
        if (weapons && weapons->IsCanGetLevelWeaponPuck(n)) {
            if (ads) ads->ShowRewardedVideo(Placement::SHOP_WEAPONS, video);
        } else {
            // The stage named grows by ten per pack: pack 0 gives stage 11 and pack 3 gives stage
            // 41.
            OpenMessage(english ? std::string("You can get it") + kNewLine + "after stage " + std::to_string(10 * n + 11) + "."
                                : "ステージ" + std::to_string(10 * n + 11) + "以降" + kNewLine + "獲得可能です");
        }
    }
}

// Updates just the part buttons of a full set; the matching save entries are written by
// WriteSkinUnlock. Nothing happens when the number has no set.
void SkinSelectScene::UnlockFullset(int specialNo) {
    SkinListManager* skins = SkinListManager::Instance();
    const auto set = skins ? skins->GetFullsetSkinNoArray(Part::SPECIAL, specialNo) : std::nullopt;
    if (!set) return;
    for (int part = 0; part < MAX_SKIN_TAB_NO; ++part) {
        const int no = (*set)[static_cast<size_t>(part)];
        // -1 marks a part for which the set has no skin.
        if (no == -1) continue;
        // The buttons stand in display order, so the one for a given skin number has to be
        // searched for instead of indexed.
        for (const engine::Ref<SkinSelectBtn>& b : selectSkinBtn[static_cast<size_t>(part)])
            if (b && b->skinNo == no) b->Unlock();
    }
}

namespace {

// The save writes of a skin unlock, without their own save: the part skins of a full set too.
void WriteSkinUnlock(Part part, int no) {
    // The caller must save afterwards. Passing false keeps the skin and its set's parts together
    // in one save instead of up to six.
    GameSaveData::SetUnlockSkin(part, no, false);
    SkinListManager* skins = SkinListManager::Instance();
    if (!skins || part != Part::SPECIAL || !skins->IsFullset(part, no)) return;
    if (const auto set = skins->GetFullsetSkinNoArray(Part::SPECIAL, no))
        for (int p = 0; p < SkinSelectScene::MAX_SKIN_TAB_NO; ++p)
            if ((*set)[static_cast<size_t>(p)] != -1) GameSaveData::SetUnlockSkin(static_cast<Part>(p), (*set)[static_cast<size_t>(p)], false);
}

}  // namespace

void SkinSelectScene::PurchaseSkin() {
    engine::Log::Info("購入");
    const int p = tempSelectButtonNo, n = tempSelectSkinNo;
    // The conditions that led to the question are tested again here and in the branches below, so
    // agreeing to the dialog is not enough by itself to unlock an item.
    if (!IsTappedItemValid() || IsTappedItemOwned() || tabType == TabType::WEAPON_PUCK) return;
    int price = 0;
    // Filled in by the branch and handed to Purchase, so that the unlock belongs to the same step
    // as the payment. The lambdas capture by value and do not depend on the selection fields.
    std::function<void()> unlock;
    const int tab = OpenTab();
    if (tabType == TabType::INK) {
        InkListManager* inks = InkListManager::Instance();
        if (!inks || inks->IsRewardedVideo(n) || inks->IsDailyBonus(n) || !inks->IsPurchasableLevel(n)) return;
        price = inks->GetPrice(n);
        unlock = [n] { GameSaveData::SetUnlockInk(n, false); };
    } else {
        SkinListManager* skins = SkinListManager::Instance();
        const Part part = selectType;
        if (!skins || skins->IsRewardedVideo(part, n) || skins->IsDailyBonus(part, n) || !skins->IsPurchaseOtherThanDefault(part, p))
            return;
        price = skins->GetPrice(part, p);
        unlock = [part, n] { WriteSkinUnlock(part, n); };
    }
    // A refusal leaves the buttons and the preview untouched and ends with the same dialog as a
    // balance that was too low at the tap.
    if (!GameSaveData::Purchase(price, unlock)) {
        engine::Log::Info("ポイント足りない");
        ShowNotEnoughCoinsDialog();
        return;
    }
    SkinSelectBtn* button = Button(tab, p);
    // Must come before SelectSkin, whose unlock argument is read from this button. With no button
    // it is taken as true, since the save already holds the unlock.
    if (button) button->Unlock();
    if (tabType == TabType::SKIN) UnlockFullset(selectType == Part::SPECIAL ? n : -1);
    SetPointText();
    SelectSkin(p, n, button ? button->IsUnlock() : true);
    PlayUnlock();
    SkinOpenEvent(true);
}

void SkinSelectScene::CompleteSkinRewardedVideo(bool success) {
    if (!success) return;
    engine::Log::Info("リワードビデオで開放");
    const int p = tempSelectButtonNo, n = tempSelectSkinNo;
    // The selection is read when the video finishes, not when it started, so it is checked against
    // the catalogue before anything is written.
    if (!IsTappedItemValid()) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(n));
        return;
    }
    const int tab = OpenTab();
    if (tabType == TabType::WEAPON_PUCK) {
        GameSaveData::SetUnlockWeaponsPuck(n, true);
    } else if (tabType == TabType::SKIN) {
        WriteSkinUnlock(selectType, n);
        // WriteSkinUnlock does not save, so one save follows for the skin and its set; the other
        // two branches ask for theirs with the true argument.
        engine::PlayerPrefs::Save();
    } else {
        GameSaveData::SetUnlockInk(n, true);
    }
    SkinSelectBtn* button = Button(tab, p);
    if (button) button->Unlock();
    if (tabType == TabType::SKIN && selectType == Part::SPECIAL) UnlockFullset(n);
    SelectSkin(p, n, button ? button->IsUnlock() : true);
    PlayUnlock();
    // The item is now owned, so its video mark no longer applies.
    SetActive(freeObj, false);
    SkinOpenEvent(false);
}

void SkinSelectScene::PlayUnlock() {
    if (unlockEffect) {
        // Clearing first removes particles left from an unlock shortly before, so the effect
        // starts from nothing.
        unlockEffect->Clear();
        unlockEffect->Play();
    }
    PlaySe(SE::UNLOCK, 0.3f);
    // The item just unlocked is the one selected, so the buy button has nothing left to sell until
    // another tap.
    SetActive(buyButtonFade, true);
}

void SkinSelectScene::DebugAllUnlock() {
    PlaySe(SE::BUTTON_COMMON);
    SkinListManager* skins = SkinListManager::Instance();
    for (int part = 0; part <= MAX_SKIN_TAB_NO && skins; ++part)
        for (int no = 0; no < skins->GetNum(static_cast<Part>(part)); ++no) GameSaveData::SetUnlockSkin(static_cast<Part>(part), no, true);
    for (int no = 0; no < TabItemNum(INK_TAB_NO); ++no) GameSaveData::SetUnlockInk(no, true);
    for (int no = 0; no < TabItemNum(WEAPON_PUCK_TAB_NO); ++no) GameSaveData::SetUnlockWeaponsPuck(no, true);
    // The buttons keep their own unlocked state, so Show is called to have Init refresh them from
    // the save.
    Show();
}

// Merely displays the notice; whether the selection is really not owned is for the caller to
// decide.
void SkinSelectScene::OpenDialogSeleCanNotUseSkin() {
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT,
                        Define::IsEnglishLanguage()
                            ? std::string("You have selected") + kNewLine + "a skin that you" + kNewLine + "have not acquired."
                            : std::string("開放されていない") + kNewLine + "スキンが" + kNewLine + "選択されています"});
}
