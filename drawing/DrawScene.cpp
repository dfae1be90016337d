/*
 * Runs the hub screen, where the player draws a weapon, buys upgrades and starts a fight. Show
 * rebuilds the screen from the save; from then on Update refreshes the ink gauge, the upgrade
 * buttons and the fight button from the save and from the drawing manager's line length. The Click
 * handlers do nothing while ScreenInput reports input as blocked. The fight button settles the
 * stage, the sky, the backdrop and the enemy colour in that order, because the later choices read
 * the earlier ones, and then asks the GameManager for the START state.
 */
#include "drawing/DrawScene.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>

#include "battle/MainScene.h"
#include "battle/scene/StageListManager.h"
#include "battle/screens/GiftBoxManager.h"
#include "battle/support/GlobalCameraManager.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/DestroyPath.h"
#include "drawing/DrawingManager.h"
#include "drawing/ExclamationMarkScript.h"
#include "drawing/SkinListManager.h"
#include "drawing/StageChoice.h"
#include "drawing/SwordHilt.h"
#include "drawing/TutorialWeaponChange.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/BaseSprite.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/ScreenInput.h"
#include "modes/DailyBonus.h"
#include "presentation/AudioManager.h"
#include "presentation/DM.h"
#include "services/AdManager.h"

using engine::DelayTween;
using engine::GameObject;
using engine::PlayerPrefs;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

namespace {

void SetActive(const engine::Ref<GameObject>& go, bool value) {
    if (go) go->SetActive(value);
}

// Switches the holder above the component and leaves the component's own active flag alone. A null
// component, or one without a parent, is passed over.
void SetParentActive(const engine::Component* c, bool value) {
    if (!c) return;
    if (Transform* p = c->transform()->parent()) p->gameObject()->SetActive(value);
}

void SetText(const engine::Ref<engine::TextMesh>& t, const std::string& text) {
    if (t) t->set_text(text);
}

void SetState(GameManager::StateType state) {
    if (GameManager* gm = GameManager::Instance()) gm->SetState(state);
}

CompareWeaponsManager* Match() { return CompareWeaponsManager::Instance(); }

bool DeveloperFlag() {
    DebugManager* d = DebugManager::Instance();
    return d && d->IsDebug(DebugManager::DEBUG_TYPE::MAX);
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void DrawScene::Awake() {
    Hide();
    SetActiveFightButton(false, false);
    inkColorButtonDefPosY.clear();
    // Records the open height of the palette buttons before PlayInkColorButtonAnim moves them to
    // the closed height. An empty slot still gets an entry, 0, so that the indexes of the two
    // lists stay in step.
    for (const auto& b : inkColorButton) inkColorButtonDefPosY.push_back(b ? b->transform()->localPosition().y : 0.0f);
    nextUpgradePoint.assign(UPGRADE_NUM, 0);
    if (backGroundSprite) {
        float s = BACKDROP_BASE_SCALE;
        // A camera not set up yet has no native height; the standard one serves then.
        if (GlobalCameraManager* fit = GlobalCameraManager::Instance(); fit && fit->GetNativeHeight() > 0)
            s = BACKDROP_BASE_SCALE + (fit->GetNativeHeight() - fit->GetHeight()) * BACKDROP_SCALE_PER_UNIT;
        backGroundSprite->transform()->set_localScale({s, s, 1});
    }
}

bool DrawScene::IsShown() const { return rootObj && rootObj->activeSelf(); }

bool DrawScene::IgnoresInput() { return ScreenInput::Blocked(); }

void DrawScene::Show() {
    SetActive(rootObj, true);
    engine::Time::set_timeScale(1.0f);
    CommonUIManager* hud = CommonUIManager::Instance();
    if (hud) hud->SetActiveOptionButton(true);

    InitDraw();
    // InitDraw spares children tagged as a hilt, so the old hilt has to be destroyed here. The
    // delete button goes through InitDraw alone and therefore keeps it.
    if (hilt) {
        engine::Destroy(hilt->gameObject());
        hilt = nullptr;
    }
    SetInkLengthLimit(UpgradeRules::InkLimit(UpgradeCount(static_cast<int>(UpgradeType::INK))));

    if (hud) hud->SetPointText(GameSaveData::GetHavePoint());
    // InitDraw clears this flag too, but not on the call that finds firstDraw set, so Show cannot
    // rely on it.
    connectHiltFlg = false;
    for (int type = 0; type < UPGRADE_NUM; ++type) SetUpgradePoint(type);

    // A time of 0 closes the palette at once, without a tween, so the hub opens with the colour
    // buttons hidden.
    PlayInkColorButtonAnim(false, 0.0f);
    ApplyInkColor();

    HideGuide();
    // The preference reads 0 until the first show sets it to 1, so later shows leave the guide
    // hidden. Update also takes it away as soon as the line length rises above 0.
    if (PlayerPrefs::GetInt(PREF_SHOW_GUIDE, 0) == 0) {
        PlayerPrefs::SetInt(PREF_SHOW_GUIDE, 1);
        ShowGuide();
    }

    // A show over a shown hub would start a second shake beside the running one.
    for (const auto& mark : upgradeExclamationMark)
        if (mark) {
            mark->StopShake();
            mark->PlayShake();
        }

    SetParentActive(searchingText.get(), false);
    isChangeHintWeapon = true;
    // The candidates are rebuilt for the player's level first, because the hint shown further down
    // is one of them.
    if (CompareWeaponsManager* match = Match()) match->Init();
    SetActive(shopButton, true);

    RefreshSkinBadge();
    if (tutorialWeaponChange) tutorialWeaponChange->Init();
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::NONE, true);

    if (!DebugManager::IsRecordVideo()) {
        if (CompareWeaponsManager* match = Match()) {
            match->HideHintWeapon();
            match->ShowHintWeapon(true);
        }
    }
    if (DebugManager::IsRecordVideo() && !DebugManager::IsShowUIDrawScene())
        for (const auto& go : hideRecordObj) SetActive(go, false);

    // The strip shows the level the player is about to play, also before the first fight and
    // after a win (the fight button fills it again on its way to the battle).
    SelectStageNo(false);
    // Must follow SelectStageNo, since the thumbnails are chosen from the stage number that it has
    // just stored.
    SetStageInfo();
}

void DrawScene::Hide() {
    for (const auto& mark : upgradeExclamationMark)
        if (mark) mark->StopShake();
    SetActive(rootObj, false);
}

void DrawScene::Update() {
    if (!IsShown()) return;
    UpdateInkGauge();
    UpdateUpgrades();
    if (dailyBonusExclamationMark) dailyBonusExclamationMark->SetActive(dailyBonus && dailyBonus->GetGetableFlg());
    // Ink on the page swaps the upgrade buttons for the fight button, as SetActiveFightButton
    // gives the two groups opposite states. The test runs again each frame, so setting lineLength
    // back to 0 is enough to bring the upgrades back.
    if (drawingManager && drawingManager->lineLength > 0.0f) {
        SetActiveFightButton(true, false);
        HideGuide();
    } else {
        SetActiveFightButton(false, false);
    }
    UpdateDeveloperInput();
}

void DrawScene::UpdateInkGauge() {
    // Every frame: the rules read a damaged count as 0 without a log line each time.
    const float a = UpgradeRules::GaugeWidth(GameSaveData::GetUpgradeNum(UpgradeType::INK));
    if (inkGauge) {
        inkGauge->dimensions.x = a;
        if (Transform* parent = inkGauge->transform()->parent()) {
            // The gauge's parent carries the sliced frame and the touch box. They follow the
            // gauge's width here, or they would keep their old size after an ink upgrade.
            GameObject* holder = parent->gameObject();
            if (auto* sliced = holder->GetComponent<engine::SlicedSprite>()) sliced->dimensions.x = a;
            if (auto* box = holder->GetComponent<engine::BoxCollider>())
                box->size = {inkGauge->dimensions.x, inkGauge->dimensions.y, 0};
        }
    }
    if (inkFrame) inkFrame->dimensions.x = a + INK_FRAME_MARGIN;
    if (!inkMask) return;
    Transform* mask = inkMask->transform();
    Vector3 ms = mask->localScale();
    // Scale 1 stands for a gauge of INK_GAUGE_MIN_SIZE, so a gauge twice that wide gives the mask
    // an x scale of 2.
    mask->set_localScale({a / INK_GAUGE_MIN_SIZE, ms.y, ms.z});
    if (Transform* parent = mask->parent()) {
        const float used = drawingManager ? drawingManager->lineLength : 0.0f;
        // The share of the ink that is used up: 30 drawn of a limit of 120 gives 0.25. A limit of
        // 0, as before one has been set, counts as nothing used and avoids a division by zero.
        const float u = inkLengthLimit > 0.0f ? used / inkLengthLimit : 0.0f;
        Vector3 ps = parent->localScale();
        parent->set_localScale({u, ps.y, ps.z});
        Vector3 pp = parent->localPosition();
        // Scaling works about the middle, so the parent is moved by half the width it lost, which
        // holds the right edge of a centred mask in place. With a = 200 and u = 0.25 the masked
        // part is 50 wide and centred on 75, so it ends at 100. With u = 1 the shift is 0 and the
        // right edge is again at 100.
        parent->set_localPosition({a * 0.5f * (1.0f - u), pp.y, pp.z});
    }
}

// ---------------------------------------------------------------- the screen

void DrawScene::InitDraw() {
    // The call that finds firstDraw set just clears it and returns: no stroke is destroyed and
    // neither the line length nor the match is reset.
    if (firstDraw) {
        firstDraw = false;
        return;
    }
    if (drawAnchor) {
        // Copy the list first: destroying takes children away at the end of the frame only, but
        // a stroke may be re-parented meanwhile.
        std::vector<Transform*> children = drawAnchor->children();
        for (Transform* child : children)
            if (!child->gameObject()->CompareTag(SWORD_HILT_TAG)) engine::Destroy(child->gameObject());
    }
    // The length has to go back to 0 together with the strokes. Update reads it for the fight
    // button and UpdateInkGauge for the used ink, so a leftover value would show ink for a drawing
    // that is gone.
    if (drawingManager) drawingManager->lineLength = 0.0f;
    connectHiltFlg = false;
    SetActiveFightButton(false, false);
    if (CompareWeaponsManager* match = Match()) match->ResetDrawing();
}

void DrawScene::SetActiveFightButton(bool value, bool /*gray*/) {
    if (fightButton) fightButton->gameObject()->SetActive(value);
    for (const auto& b : upgradeButtons) SetActive(b, !value);
}

// The limit is kept twice: the drawing manager has its own copy and the gauge divides by
// inkLengthLimit. Change it through this method, or the gauge will no longer match the limit given
// to the drawing manager.
void DrawScene::SetInkLengthLimit(float value) {
    if (drawingManager) drawingManager->lenghLimit = value;
    inkLengthLimit = value;
}

void DrawScene::ApplyInkColor() {
    const engine::Color c = UpgradeRules::InkColorOf(GameSaveData::GetColorNo());
    if (inkColorButtonPenSprite) inkColorButtonPenSprite->set_color(c);
    if (inkGauge) inkGauge->set_color(c);
}

void DrawScene::ShowGuide() {
    if (!guideText) return;
    SetParentActive(guideText.get(), true);
    GameObject* go = guideText->gameObject();
    // The guide may still be pulsing from an earlier call. The old tween is killed and the scale
    // put back to 1, so that the new pulse starts from the normal size and not from wherever the
    // old one stopped.
    DelayTween::Kill(go);
    go->transform()->set_localScale({1, 1, 1});
    DelayTween::Scale(go, {GUIDE_PULSE_SCALE, GUIDE_PULSE_SCALE, 0}, GUIDE_PULSE_TIME)
        .SetLoop(engine::LoopType::PingPong)
        .SetEase(engine::EaseType::EaseInOutSine);
}

void DrawScene::HideGuide() {
    if (!guideText) return;
    DelayTween::Kill(guideText->gameObject());
    SetParentActive(guideText.get(), false);
}

void DrawScene::SetPalette(bool shown) {
    for (const auto& b : inkColorButton)
        if (b) b->gameObject()->SetActive(shown);
}

// Opens the palette by moving the buttons to the heights saved in Awake, or closes it by moving
// them to the pen button's height. A time of 0 or less sets the final positions at once. Calling
// it again during a move is allowed and turns the buttons round from where they are.
void DrawScene::PlayInkColorButtonAnim(bool value, float time) {
    isShowInkColorPalette = value;
    // A closing move that went on running would end in hideAll and hide a palette that has just
    // been opened again.
    for (const auto& b : inkColorButton)
        if (b) DelayTween::Kill(b->gameObject());
    // The callbacks run later than this call, so they hold an engine reference and test it before
    // they touch the scene.
    engine::Ref<DrawScene> self(this);
    auto showAll = [self] {
        if (self) self->SetPalette(true);
    };
    auto hideAll = [self] {
        if (self) self->SetPalette(false);
    };
    // The closed height is the local height of the pen sprite's parent. It is applied as a local
    // height to the buttons, so the two must sit in the same local space. Without a pen sprite or
    // a parent for it the height is 0.
    float closedY = 0.0f;
    if (inkColorButtonPenSprite)
        if (Transform* p = inkColorButtonPenSprite->transform()->parent()) closedY = p->localPosition().y;
    if (!value && time <= 0.0f) SetPalette(false);
    for (size_t i = 0; i < inkColorButton.size(); ++i) {
        const auto& b = inkColorButton[i];
        if (!b) continue;
        GameObject* go = b->gameObject();
        const float to = value ? (i < inkColorButtonDefPosY.size() ? inkColorButtonDefPosY[i] : 0.0f) : closedY;
        if (time <= 0.0f) {
            Vector3 p = go->transform()->localPosition();
            go->transform()->set_localPosition({p.x, to, p.z});
            if (value) SetPalette(true);
            continue;
        }
        // The buttons have to be visible for the whole move. Opening therefore shows them when the
        // tween starts, while closing waits until the tween is complete before it hides them.
        auto tween = DelayTween::MoveLocalY(go, to, time);
        if (value)
            tween.SetEase(engine::EaseType::EaseOutQuad).OnStart(showAll);
        else
            tween.SetEase(engine::EaseType::Linear).OnComplete(hideAll);
    }
}

void DrawScene::PlaySearchingAnim() {
    engine::Ref<DrawScene> self(this);
    WaitAfterExec(SEARCHING_STEP_TIME, [self] {
        if (self) self->StepSearching();
    });
}

// Moves the text one step through no dot, one, two and three dots, then back to none; a text
// outside this cycle also returns to none. Each step schedules the next through PlaySearchingAnim
// and nothing here ends the chain, so a second outside call would run a second chain beside the
// first.
void DrawScene::StepSearching() {
    if (searchingText) {
        const std::string base = SEARCHING_TEXT;
        const std::string& now = searchingText->text();
        std::string next = base;
        if (now == base) next = base + ".";
        else if (now == base + ".") next = base + "..";
        else if (now == base + "..") next = base + "...";
        searchingText->set_text(next);
    }
    PlaySearchingAnim();
}

void DrawScene::PlayButtonSe() const {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON, false, 0, 1);
}

void DrawScene::ClickDeleteButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    InitDraw();
}

void DrawScene::ClickHintButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    InitDraw();
    if (CompareWeaponsManager* match = Match()) {
        match->HideHintWeapon();
        match->ShowHintWeapon(isChangeHintWeapon);
    }
    // The flag falls back to true after use, so a false set beforehand holds for a single press of
    // the hint button.
    isChangeHintWeapon = true;
    if (tutorialWeaponChange) tutorialWeaponChange->SetActive(false);
}

void DrawScene::ClickChangeInkColorButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    PlayInkColorButtonAnim(!isShowInkColorPalette, PALETTE_MOVE_TIME);
}

void DrawScene::ClickInkColorButton(int value) {
    if (IgnoresInput()) return;
    PlayButtonSe();
    GameSaveData::SetColorNo(static_cast<GameSaveData::ColorNo>(value));
    ApplyInkColor();
}

void DrawScene::ClickSkinSelectButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    // Opening the skin screen clears the count of new skins. RefreshSkinBadge reads it at the next
    // show and then hides the badge, unless a higher level has added to it.
    PlayerPrefs::SetInt(PREF_BUYABLE_SKINS_NUM, 0);
    SetState(GameManager::StateType::SKIN_SELECT);
}

void DrawScene::ClickSwordSelectButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    SetState(GameManager::StateType::SWORD_SELECT);
}

void DrawScene::ClickDailyBonusButton() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    if (dailyBonus) dailyBonus->Show();
}

// Adds the buyable skins to the badge once per level reached. With the last check at level 4, the
// player at level 5, 2 buyable skins and a badge of 1, it stores level 5 and a badge of 3; another
// show at level 5 adds nothing. When no skin is buyable the level is not stored, so the next show
// looks again.
void DrawScene::RefreshSkinBadge() {
    const int level = GameSaveData::GetHighLevel();
    if (PlayerPrefs::GetInt(PREF_CHECK_BUYABLE_SKINS_LEVEL, 0) < level) {
        SkinListManager* skins = SkinListManager::Instance();
        const int n = skins ? skins->GetOpenBuyableSkinsNum() : 0;
        if (n > 0) {
            engine::Log::Info("購入可能なスキンの数：" + std::to_string(n));
            PlayerPrefs::SetInt(PREF_CHECK_BUYABLE_SKINS_LEVEL, level);
            PlayerPrefs::SetInt(PREF_BUYABLE_SKINS_NUM, PlayerPrefs::GetInt(PREF_BUYABLE_SKINS_NUM, 0) + n);
        }
    }
    const int badge = PlayerPrefs::GetInt(PREF_BUYABLE_SKINS_NUM, 0);
    if (badge > 0) SetText(skinOpenText, std::to_string(badge));
    SetParentActive(skinOpenText.get(), badge > 0);
}

// ---------------------------------------------------------------- stage choice and the fight button

void DrawScene::ClickFightButton() {
    if (IgnoresInput()) return;
    SelectStageNo(false);
    ChooseSky();
    // A recording replaces the sky just drawn with blue sky 0 and its fog. This has to happen
    // before the sky number is stored below, so that the backdrop and the enemy colour follow the
    // forced sky.
    if (DebugManager::IsRecordVideo()) {
        blueSkyNo = 0;
        isBlueSkybox = true;
        if (!blueSkyboxMaterials.empty()) engine::RenderSettings::set_skybox(blueSkyboxMaterials[0]);
        if (auto fog = StageChoice::FogColor(true, 0)) engine::RenderSettings::set_fogColor(*fog);
    }
    GameSaveData::selectSkyNo = StageChoice::SelectedSkyNo(isBlueSkybox, blueSkyNo, otherSkyNo);
    ShowBackdrop();
    SetStageInfo();
    if (DebugManager::IsRecordVideo()) GameSaveData::set_IsBonusStage(isRecordMovieBonusStage);
    PlayButtonSe();
    const int skyNo = isBlueSkybox ? blueSkyNo : otherSkyNo;
    // The enemy colour is drawn last because it depends on both the player's ink colour and the
    // colour barred by the chosen sky.
    GameSaveData::enemyColorNo =
        StageChoice::DrawEnemyColor(GameSaveData::GetColorNo(), StageChoice::EnemyColorBarredBy(isBlueSkybox, skyNo));
    SetState(GameManager::StateType::START);
    // The next fight draws from the other sky list. The flip has to wait until here, as the lines
    // above still need to know which list this fight used.
    isBlueSkybox = !isBlueSkybox;
}

void DrawScene::ChooseSky() {
    const auto& list = isBlueSkybox ? blueSkyboxMaterials : otherSkyboxMaterials;
    // A reference, so the number drawn below goes back into the member of the list in use. The
    // blue and the other skies thus remember their last number separately.
    int& last = isBlueSkybox ? blueSkyNo : otherSkyNo;
    const int no = StageChoice::DrawSky(isBlueSkybox, static_cast<int>(list.size()), last, GameSaveData::GetColorNo());
    // A negative number means that no sky was drawn. The skybox, the fog and the remembered number
    // then stay as they were.
    if (no < 0) return;
    last = no;
    engine::RenderSettings::set_skybox(list[static_cast<size_t>(no)]);
    if (auto fog = StageChoice::FogColor(isBlueSkybox, no)) engine::RenderSettings::set_fogColor(*fog);
}

void DrawScene::ShowBackdrop() {
    const std::vector<std::string>* sets[] = {&drawBackSprites0, &drawBackSprites1, &drawBackSprites2, &drawBackSprites3};
    // BackdropSet has to return 0 to 3, the indexes of the array above. A fifth set needs an entry
    // there as well.
    const std::vector<std::string>& set = *sets[StageChoice::BackdropSet(GameSaveData::selectStageNo)];
    const int sky = GameSaveData::selectSkyNo;
    if (!backGroundSprite) return;
    if (sky < 0 || sky >= static_cast<int>(set.size())) {
        engine::Log::Warning("No backdrop for sky " + std::to_string(sky) + "; the backdrop stays.");
        return;
    }
    backGroundSprite->SetSprite(set[static_cast<size_t>(sky)]);
}

void DrawScene::SelectStageNo(bool /*isDebug*/) {
    const int level = GameSaveData::GetHighLevel();
    if (DebugManager::IsRecordVideo()) {
        GameSaveData::selectStageNo = GameSaveData::GetDebugSelectStage();
    } else {
        // Without a stage list the count passed on is 0. The stage chosen last time is passed as
        // well, so it must not be overwritten before this call.
        StageListManager* stages = StageListManager::Instance();
        GameSaveData::selectStageNo =
            StageChoice::StageForLevel(level, stages ? stages->GetNum() : 0, GameSaveData::selectStageNo);
    }
    // The boss flag follows the player's level and not the stage number, so a stage picked for a
    // recording does not change it.
    if (MainScene* battle = MainScene::Instance()) battle->IsBossStage = StageChoice::IsBossLevel(level);
}

void DrawScene::SetStageInfo() {
    const int level = GameSaveData::GetHighLevel();
    const auto cells = StageChoice::Strip(level, GiftBoxManager::GetNextStageNo());
    const engine::Color clearedColor(0.0f, 0.9647059f, 0.0f, 1.0f);
    // The strip may have more cells than the scene has icons, texts or boxes. Each list is checked
    // by itself, so a short list or an empty slot leaves the other parts of the cell working.
    for (size_t i = 0; i < cells.size(); ++i) {
        const StageChoice::StripCell& c = cells[i];
        if (i < stageIcons.size() && stageIcons[i]) {
            stageIcons[i]->set_color(c.cleared ? clearedColor : engine::Color::white());
            // No level comes after the top one: its cell is left empty.
            stageIcons[i]->gameObject()->SetActive(!c.pastTop);
        }
        if (i < stageNoTexts.size()) SetText(stageNoTexts[i], std::to_string(c.level));
        if (i >= bonusBoxs.size() || !bonusBoxs[i]) continue;
        engine::Sprite* box = bonusBoxs[i].get();
        GameObject* go = box->gameObject();
        // The box starts hidden and is shown again just for a gift box. Cells below the player's
        // level leave the loop right after this.
        go->SetActive(false);
        if (c.level < level) continue;
        // The treasure look is put back before the gift test, since the same box may have been a
        // gift box at an earlier level and would otherwise keep that sprite, scale and height.
        box->SetSprite(TREASURE_BOX_SPRITE);
        Transform* t = go->transform();
        t->set_localScale({1, 1, 1});
        Vector3 p = t->localPosition();
        t->set_localPosition({p.x, TREASURE_BOX_Y, p.z});
        if (!c.giftBox) continue;
        go->SetActive(true);
        box->SetSprite(GIFT_BOX_SPRITE);
        t->set_localScale({GIFT_BOX_SCALE, GIFT_BOX_SCALE, 1});
        t->set_localPosition({p.x, GIFT_BOX_Y, p.z});
    }
    StageListManager* stages = StageListManager::Instance();
    const int count = stages ? stages->GetNum() : 0;
    const int stage = GameSaveData::selectStageNo;
    if (stageThumbnails.size() > 0 && stageThumbnails[0]) stageThumbnails[0]->SetSprite(StageChoice::ThumbnailName(stage));
    if (stageThumbnails.size() > 1 && stageThumbnails[1])
        stageThumbnails[1]->SetSprite(StageChoice::ThumbnailName(StageChoice::NextStage(stage, count)));
}

// ---------------------------------------------------------------- upgrades

bool DrawScene::ValidUpgrade(int type) {
    if (type >= 0 && type < UPGRADE_NUM) return true;
    engine::Log::Error("No upgrade of type " + std::to_string(type));
    return false;
}

int DrawScene::UpgradeCount(int type) { return GameSaveData::GetUpgradeNum(static_cast<UpgradeType>(type)); }

// An upgrade type has its own preference, whose key ends in the type number. A missing entry reads
// as 1, so the video offer starts open. A completed video closes it and a purchase with coins
// opens it again.
bool DrawScene::CanShowUpgradeRewardVideo(int type) {
    return PlayerPrefs::GetInt(PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO + std::to_string(type), 1) == 1;
}

void DrawScene::SetCanShowUpgradeRewardVideo(int type, bool value) {
    PlayerPrefs::SetInt(PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO + std::to_string(type), value ? 1 : 0);
}

void DrawScene::SetUpgradePoint(int type) {
    if (!ValidUpgrade(type)) return;
    const size_t i = static_cast<size_t>(type);
    const int count = UpgradeCount(type);
    // Awake gives the list its size; this covers a call that comes earlier.
    if (nextUpgradePoint.size() < UPGRADE_NUM) nextUpgradePoint.resize(UPGRADE_NUM, 0);
    // The price is kept, and both UpdateUpgrades and ClickUpgradeBtn read the kept value. This
    // method must therefore run after a change to the count, or the old price would still be shown
    // and charged.
    nextUpgradePoint[i] = UpgradeRules::Price(count);
    SetText(upgradePointText[i], std::to_string(nextUpgradePoint[i]));
    SetText(upgradePointLevel[i], UpgradeRules::Label(count));
}

void DrawScene::UpdateUpgrades() {
    const int balance = GameSaveData::GetHavePoint();
    AdManager* ads = AdManager::Instance();
    // Asked once per frame, so the upgrade types are judged by the same answer.
    const bool videoReady = ads && ads->IsRewardedVideoAvailable();
    for (int type = 0; type < UPGRADE_NUM; ++type) {
        const size_t i = static_cast<size_t>(type);
        const int price = i < nextUpgradePoint.size() ? nextUpgradePoint[i] : UpgradeRules::Price(0);
        const bool flag = CanShowUpgradeRewardVideo(type);
        if (upgradeExclamationMark[i])
            upgradeExclamationMark[i]->gameObject()->SetActive(UpgradeRules::BadgeShown(balance, price, flag));
        const UpgradeRules::ButtonLook look = UpgradeRules::Look(balance, price, flag, videoReady);
        SetActive(upgradeButtonFade[i], look.grey);
        SetActive(upgradeCoinObjects[i], look.coin);
        SetActive(upgradeRewardVideoObjects[i], look.video);
    }
}

// Pays for an upgrade with coins if they suffice, and otherwise with a video if the offer is open.
// At a price of 100, a balance of 120 buys at once, a balance of 80 with the offer open asks for a
// video, and 80 with the offer closed just plays the cancel sound.
void DrawScene::ClickUpgradeBtn(int type) {
    if (!ValidUpgrade(type) || IgnoresInput()) return;
    AudioManager* audio = AudioManager::Instance();
    const size_t i = static_cast<size_t>(type);
    const int price = i < nextUpgradePoint.size() ? nextUpgradePoint[i] : UpgradeRules::Price(UpgradeCount(type));
    const int balance = GameSaveData::GetHavePoint();
    const bool flag = CanShowUpgradeRewardVideo(type);
    // A count at the top of its range (only a damaged save gets there) has nothing left to buy.
    if ((balance < price && !flag) || UpgradeCount(type) == INT_MAX) {
        if (audio) audio->SePlay(AudioManager::SE_INDEX::CANCEL, false, 0, 1);
        return;
    }
    if (balance < price) {
        AdManager* ads = AdManager::Instance();
        // The reward goes to the type that asked for the video; a request that finds no video
        // changes nothing, so it cannot redirect a video that is still to pay.
        if (ads && ads->IsRewardedVideoAvailable()) {
            // Must be set before the video is requested, because the callback receives a success
            // flag and no upgrade type.
            rewardVideoUpgradeType = static_cast<UpgradeType>(type);
            ads->ShowRewardedVideo(type == static_cast<int>(UpgradeType::INK) ? AdManager::RewardedVideoPlacementType::INK_UPGRADE
                                                                              : AdManager::RewardedVideoPlacementType::ATTACK_UPGRADE,
                                   AdManager::CallBackCompleteRewardedVideo::Bind(this, &DrawScene::CompleteUpgradeRewardVideo));
        }
    } else {
        // Coins, count and video offer change together: one save after all three writes, so a
        // crash leaves either the purchase or nothing.
        GameSaveData::ReduceHavePoint(price, false);
        GameSaveData::AddUpgradeNum(static_cast<UpgradeType>(type), false);
        // A purchase with coins opens the video offer for this type again.
        SetCanShowUpgradeRewardVideo(type, true);
        PlayerPrefs::Save();
        // Comes after the count has been raised, because the new price, label and ink limit are
        // worked out from the stored count.
        Upgraded(type);
        if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
    }
    PlayButtonSe();
}

void DrawScene::CompleteUpgradeRewardVideo(bool success) {
    // A video that did not succeed changes nothing, so the offer stays open for another try.
    if (!success) return;
    const int type = static_cast<int>(rewardVideoUpgradeType);
    // The offer is used up in the same save that pays it, so a crash cannot let it pay twice.
    GameSaveData::AddUpgradeNum(rewardVideoUpgradeType, false);
    SetCanShowUpgradeRewardVideo(type, false);
    PlayerPrefs::Save();
    Upgraded(type);
}

// Brings the screen in line with a count that the caller has already raised, for coins and for
// videos alike. For ink it also raises the drawing limit, so the longer line can be used without
// showing the hub again.
void DrawScene::Upgraded(int type) {
    SetUpgradePoint(type);
    const size_t i = static_cast<size_t>(type);
    if (upgradeEffect[i]) upgradeEffect[i]->Play();
    if (type != static_cast<int>(UpgradeType::INK)) return;
    SetInkLengthLimit(UpgradeRules::InkLimit(UpgradeCount(type)));
    if (inkBarUpgradeEffect) inkBarUpgradeEffect->Play();
}

// ---------------------------------------------------------------- sword hand-over

SwordScript* DrawScene::InstantiateSword() {
    // The caller still gets an object with a SwordScript when there is no anchor, so it needs no
    // null check for this case.
    if (!drawAnchor) {
        engine::Log::Error("DrawScene has no drawing anchor; the sword is empty.");
        return GameObject::Create("Sword")->AddComponent<SwordScript>();
    }
    GameObject* copy = engine::Instantiate(drawAnchor->gameObject(), drawAnchor->position(), drawAnchor->rotation());
    // The strokes in the copy have to last and move as one piece with the sword. Their life time
    // script is switched off so that they do not expire, and their own bodies are removed so that
    // physics does not move them apart. Children without the drawing tag stay as they were copied.
    for (Transform* child : copy->transform()->children()) {
        GameObject* go = child->gameObject();
        if (!go->CompareTag(DRAWING_TAG)) continue;
        if (auto* life = go->GetComponent<DestroyPath>()) life->set_enabled(false);
        if (auto* body = go->GetComponent<engine::Rigidbody2D>()) engine::Destroy(body);
    }
    return copy->AddComponent<SwordScript>();
}

void DrawScene::ConnectHilt() {
    // Repeated calls do nothing until Show or InitDraw has cleared the flag.
    if (connectHiltFlg) return;
    connectHiltFlg = true;
    SetActiveFightButton(true, false);
}

// ---------------------------------------------------------------- developer menu

const std::vector<std::string>& DrawScene::DebugStageLines() {
    static const std::vector<std::string> lines = {
        "0：ビル     ", "1：鳥居     ", "2：工事現場 ", "3：城       ", "4：船       ",   "5：吊橋     ",
        "6：氷山     ", "7：ピラミッド", "8：バス     ", "9：原子炉   ", "10：鉄塔      ",
    };
    return lines;
}

void DrawScene::UpdateDeveloperInput() {
    if (!DebugManager::IsDeveloperBuild() || IgnoresInput()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        ClickDeleteButton();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::F)) {
        ClickFightButton();
        return;
    }
    if (!DeveloperFlag() || !levelKeyboard) return;
    // The keyboard stays in the Done state after an entry, so the text is replaced by a mark once
    // it has been read. Without the mark the same level would be set and the hub shown again on
    // each frame.
    if (levelKeyboard->status() != engine::TouchScreenKeyboard::Status::Done || levelKeyboard->text == KEYBOARD_READ_MARK)
        return;
    const std::string typed = levelKeyboard->text;
    levelKeyboard->text = KEYBOARD_READ_MARK;
    int level = 0;
    auto [end, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), level);
    // The whole text has to be used up: "12" gives level 12, while "12a" stops at the letter and
    // is refused. An empty text or a number too large for an int comes back as an error, and the
    // level stays too.
    if (ec != std::errc() || end != typed.data() + typed.size()) {
        engine::Log::Warning("Level entry \"" + typed + "\" is not a whole number; the level stays.");
        return;
    }
    GameSaveData::SetHighLevel(level, true);
    // The weapon candidates, the skin badge and the stage strip depend on the level, so the hub is
    // rebuilt in full.
    Show();
}

void DrawScene::DebugLevel() {
    if (IgnoresInput()) return;
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, LEVEL_ENTRY_TEXT, DM::PARAM_LIST::CHAR_SIZE,
                        static_cast<float>(DEBUG_CHAR_SIZE), DM::PARAM_LIST::CALL_BACK,
                        DM::Action::Bind(this, &DrawScene::CallbackDebugSelectLevel)});
}

// Opens the keyboard with the present level filled in. The entry is picked up later by
// UpdateDeveloperInput, which looks at this keyboard on each frame while the hub is shown.
void DrawScene::CallbackDebugSelectLevel() {
    levelKeyboard = engine::TouchScreenKeyboard::Open(std::to_string(GameSaveData::GetHighLevel()),
                                                      engine::TouchScreenKeyboard::Kind::NumberPad);
}

void DrawScene::DebugStageNo() {
    if (IgnoresInput()) return;
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, DebugStageLines(), DM::PARAM_LIST::CHAR_SIZE,
                        static_cast<float>(DEBUG_CHAR_SIZE), DM::PARAM_LIST::CALL_BACK,
                        DM::Action::Bind(this, &DrawScene::CallbackDebugSelectStageNo)});
}

void DrawScene::CallbackDebugSelectStageNo() {
    stageNoKeyboard = engine::TouchScreenKeyboard::Open(std::to_string(GameSaveData::selectStageNo),
                                                        engine::TouchScreenKeyboard::Kind::NumberPad);
}

void DrawScene::DebugBonusStage() {
    if (IgnoresInput()) return;
    PlayButtonSe();
    GameSaveData::set_IsBonusStage(true);
    SetState(GameManager::StateType::START);
}

void DrawScene::DebugPlayMiniGame() {
    if (IgnoresInput()) return;
    SetState(GameManager::StateType::MINI_GAME);
}

void DrawScene::DebugAddPoint() {
    if (IgnoresInput()) return;
    GameSaveData::AddHavePoint(DEBUG_ADD_POINT, true);
    // The coin display is set by hand, since UpdateUpgrades reads the new balance for the buttons
    // but does not touch this text.
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
}

void DrawScene::DebugChangeFinger() {
    if (IgnoresInput()) return;
    isShowFinger = !isShowFinger;
    if (drawingManager && drawingManager->fingerSprite) drawingManager->fingerSprite->set_enabled(isShowFinger);
}
