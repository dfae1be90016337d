/*
 * Builds a battle and runs it frame by frame until its result. Show clears the former fight, then
 * makes the stage, gimmick, player, enemies and opening camera, and a delayed StartFight switches
 * START to BATTLE. From then on Update acts by the GameManager state: it moves the camera and name
 * tags, runs the win and loss tests and steps through area moves and rewards. Delayed calls carry
 * the fightId of their battle and do nothing once Show has raised it. Creation order matters,
 * since the enemies depend on the area, the gimmick and the player's weapon.
 */
#include "battle/MainScene.h"

#include <algorithm>
#include <cmath>

#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/EnemyCharacter.h"
#include "battle/scene/BattleFrame.h"
#include "battle/gimmicks/GimmickListManager.h"
#include "battle/scene/BattleRules.h"
#include "battle/scene/StageData.h"
#include "battle/scene/StageListManager.h"
#include "battle/screens/ResultManager.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/DrawingManager.h"
#include "drawing/StageChoice.h"
#include "drawing/UpgradeRules.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "battle/support/GlobalCameraManager.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "services/Kestrova.h"
#include "modes/DefaultNameList.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/EnemyListManager.h"

namespace {
using State = GameManager::StateType;
constexpr float kTagEdgeMargin = 8;  // screen units between a name tag and the screen's edge
using engine::DelayTween;
using engine::Vector3;

GameManager* Game() { return GameManager::Instance(); }
State Current() {
    GameManager* g = Game();
    return g ? g->CurrentState() : State::TITLE;
}
void SetState(State s) {
    if (GameManager* g = Game()) g->SetState(s);
}
// False while there is no Kestrova instance, so the stage rules then treat the player like any
// other test type.
bool AbTypeE() {
    Kestrova* k = Kestrova::instance.get();
    return k && k->GetTestType() == Kestrova::TEST_TYPE::TEST_E;
}
// A missing fighter counts as one without a special weapon, so callers need no null test of their
// own.
WeaponListManager::SpecialWeaponType SpecialOf(const CharacterScript* c) {
    return c ? c->SpecialWeaponType() : WeaponListManager::SpecialWeaponType::NONE;
}
void SetActive(const engine::Ref<engine::GameObject>& go, bool v) {
    if (go) go->SetActive(v);
}
void SetActive(engine::GameObject* go, bool v) {
    if (go) go->SetActive(v);
}
std::string EnemyName() { return DefaultNameList::GetEnglishRandomAll(); }
}  // namespace

void MainScene::Awake() {
    // The camera is split over two transforms: the parent carries the position, the camera itself
    // the pitch and yaw.
    if (camera) rootCamera = camera->transform()->parent();
    Hide();
}

// While the battle shows, its camera paints the whole screen first and the screen camera only
// draws the controls over it.
void SetScreenCameraClears(bool clears) {
    GlobalCameraManager* fit = GlobalCameraManager::Instance();
    if (engine::Camera* ui = fit ? fit->GetMainCamera() : nullptr)
        ui->clearFlags = clears ? engine::CameraClearFlags::SolidColor : engine::CameraClearFlags::Nothing;
}

// Awake calls this too, so the screen camera clears the picture until the first Show.
void MainScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
    if (rootObj) SetScreenCameraClears(true);
}

bool MainScene::InBattle() const { return Current() == State::BATTLE; }

// Sets up a whole battle, also right after another one. Each step relies on earlier ones: the
// stage before its gimmicks, the gimmick type and the player before the enemies, and the fighters
// before the camera.
void MainScene::Show() {
    engine::Log::Info("OnGameStarted-----");
    if (rootObj) rootObj->SetActive(true);
    SetScreenCameraClears(false);
    engine::Time::set_timeScale(1.0f);
    // Raised before anything is scheduled, so the calls set up below carry the new number and
    // those left from the last fight no longer match.
    ++fightId;
    showTime = engine::Time::time();
    if (stageObj) engine::Destroy(stageObj->gameObject());
    stageObj = nullptr;
    if (camera) camera->gameObject()->SetActive(true);
    RestoreBattleCamera();

    const int level = GameSaveData::GetHighLevel();
    // These are the values of a stage with a single area; the long platform branch below overrides
    // them.
    IsLastArea = true;
    isFirstPersonCamera = isClear = IsFirstLognPlatform = IsLognPlatform = false;
    isWin = true;
    // Extra seconds for the opening view, above 0 only on the first long platform. The fighters,
    // the camera and the start of the fight all get the same value, so they wait together.
    float fullView = 0;
    if (BattleRules::IsLongPlatform(AbTypeE(), level)) {
        areaNum = BattleRules::kLongPlatformAreas;
        IsLastArea = false;
        IsLognPlatform = true;
        if (BattleRules::IsFirstLongPlatform(AbTypeE(), level)) {
            IsFirstLognPlatform = true;
            fullView = BattleRules::kFirstLongPlatformFullViewTime;
        }
    }

    StageListManager* stages = StageListManager::Instance();
    if (stages) {
        if (GameSaveData::IsBonusStage()) {
            stageObj = stages->InstantiateBonusStage();
            if (stageObj) {
                const int variants = std::max(stageObj->BonusVariantCount(), 1);
                // The variant shown last is passed in and the new one saved, so two bonus stages
                // in a row differ when there is a choice.
                const int no = BattleRules::DrawOtherThan(variants, GameSaveData::GetSelectBonusStageNo());
                GameSaveData::SetSelectBonusStageNo(no);
                stageObj->SetBonusStage(no);
            }
        } else if (IsLastArea) {
            // The number wraps over the stages there are: stage 7 of 5 gives 7 % 5 = 2. The lower
            // limits turn a negative choice into 0 and avoid a division by zero when the list is
            // empty.
            stageObj = stages->InstantiateStage(std::max(GameSaveData::selectStageNo, 0) % std::max(stages->GetNum(), 1));
        } else {
            stageObj = stages->InstantiateRandomLongStage();
        }
    }
    if (backdropSprite) {
        const size_t set = static_cast<size_t>(StageChoice::BackdropSet(std::max(GameSaveData::selectStageNo, 0)));
        const int sky = std::max(GameSaveData::selectSkyNo, 0);
        // A set or sky without an entry leaves the backdrop as it was.
        if (set < backdropNames.size() && sky < static_cast<int>(backdropNames[set].size()))
            backdropSprite->SetSprite(backdropNames[set][static_cast<size_t>(sky)]);
    }
    if (stageObj && stageAnchor) {
        engine::Transform* t = stageObj->transform();
        t->SetParent(stageAnchor.get(), false);
        t->set_localPosition({});
        t->set_localScale({1, 1, 1});
    }

    // Both come before the fighters: CreateEnemy positions the enemies by AreaNo and by the
    // gimmick type that CreateGimmick saves.
    AreaNo = 0;
    CreateGimmick();

    if (charaCreateAnchor)
        for (engine::Transform* child : charaCreateAnchor->children()) engine::Destroy(child->gameObject());
    if (myChara) engine::Destroy(myChara->gameObject());
    myChara = nullptr;
    enemyCharas.clear();

    // The player must exist before CreateEnemy, because the number of enemies depends on the
    // player's special weapon.
    myChara = MakeFighter(true);
    if (myChara) myChara->Init(0, fullView);

    // CreateEnemy compares this with AreaNo, so on a strong-enemy level the stronger enemies
    // appear in the drawn area alone.
    strongEnemyAreaNo = engine::Random::Range(0, areaNum);
    engine::Log::Info("敵が強いエリア：" + std::to_string(strongEnemyAreaNo));
    CreateEnemy(fullView, false);
    StartCamera(fullView);

    if (fightSprite) fightSprite->gameObject()->SetActive(false);
    SetActiveButton(false);
    if (GameSaveData::GetChallengeModeState() == GameSaveData::ChallengeModeState::ACTIVE && myChara) {
        // While this is set MoveCamera returns at once and leaves the view to the fighter's own
        // camera.
        isFirstPersonCamera = true;
        myChara->SetActiveFirstPersonCamera(true);
        if (myChara->firstPersonCamera) {
            const Vector3 e = myChara->transform()->eulerAngles();
            myChara->firstPersonCamera->transform()->set_eulerAngles({e.x + 15, e.y, e.z});
        }
    }
    if (fightSprite) fightSprite->SetSprite(BattleRules::BannerSprite(level));

    const uint64_t id = fightId;
    DelayTween::DelayedCall(gameObject(), BattleRules::FightStartTime(fullView), [this, id] {
        // The state test covers leaving START during the countdown, which would otherwise be
        // pulled back into BATTLE.
        if (id == fightId && Current() == State::START) StartFight();
    });

    if (levelText) {
        levelText->gameObject()->SetActive(!GameSaveData::IsBonusStage());
        const bool challenge = GameSaveData::GetChallengeModeState() == GameSaveData::ChallengeModeState::ACTIVE;
        levelText->set_text(challenge ? "Challenge" : "Stage " + std::to_string(level));
    }
    if (resultText) resultText->gameObject()->SetActive(false);
    if (ResultManager* result = ResultManager::Find()) result->Hide();
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetActiveOptionButton(false);
    if (enemyNameText) enemyNameText->set_text(EnemyName());
    if (nationalFlagSprite) {
        nationalFlagSprite->SetSprite(BattleRules::FlagSprite(engine::Random::Range(0, BattleRules::kFlagCount)));
        if (engine::Transform* plate = nationalFlagSprite->transform()->parent()) plate->gameObject()->SetActive(false);
    }
    InitDraw();
    // Ink upgrades bought since the last battle take effect here.
    if (drawingManager)
        drawingManager->lenghLimit = UpgradeRules::InkLimit(GameSaveData::GetUpgradeNum(GameSaveData::UpgradeType::INK));
    isShowInkColorPalette = false;
    if (inkColorButtonPenSprite) {
        // The saved number is held to 0 to 4 before it indexes the ink colours.
        const int c = std::clamp(static_cast<int>(GameSaveData::GetColorNo()), 0, 4);
        inkColorButtonPenSprite->set_color(GameSaveData::InkColor[static_cast<size_t>(c)]);
    }
    // The reward box waits above the platform, hidden, until a boss win drops it.
    if (BonusStageTreasureBox* box = GetTreasureBox())
        if (engine::Transform* holder = box->transform()->parent() ? box->transform()->parent()->parent() : nullptr) {
            const Vector3 p = holder->localPosition();
            // Only the height changes; _ClearStage picks the side later.
            holder->set_localPosition({p.x, REWARD_BOX_LIFT_Y, p.z});
        }
    ShowTrackingName(false);
    IsBonusRoulette = false;
    // GetTreasureBox above has just made one of the boxes visible, so both are hidden after it and
    // not before.
    SetActive(weaponBox ? weaponBox->gameObject() : nullptr, false);
    SetActive(treasureBox ? treasureBox->gameObject() : nullptr, false);
    // This comes late in the setup so that the steps above cannot show these objects again during
    // a recording.
    if (DebugManager::IsRecordVideo() && !DebugManager::IsShowUIBattleScene())
        for (auto& o : hideRecordObj) SetActive(o, false);
    if (Kestrova* k = Kestrova::instance.get()) k->StageProgressionEvent(Kestrova::EVENT_STATUS::START, level);
}

// Takes the object passed in, or else an avatar from the character list, or else the template. On
// failure the object is destroyed and null returned, so callers must test the result.
CharacterScript* MainScene::MakeFighter(bool player, engine::GameObject* made) {
    engine::GameObject* go = made;
    if (!go) {
        CharacterListManager* list = CharacterListManager::Find();
        go = list ? list->InstantiateAvaterChara() : nullptr;
    }
    // The template is fetched the first time the other two sources fail and kept for later
    // fighters.
    if (!go && !fighterTemplate && fighterTemplateSource) fighterTemplate = fighterTemplateSource();
    if (!go && fighterTemplate) go = engine::Instantiate(fighterTemplate.get());
    if (!go || !charaCreateAnchor) {
        engine::Log::Error("The battle has no fighter template.");
        if (go) engine::Destroy(go);
        return nullptr;
    }
    go->transform()->SetParent(charaCreateAnchor.get(), false);
    // An object passed in, such as a boss, keeps its own name.
    if (!made) go->set_name(player ? "MyChara" : "Enemy");
    auto* c = go->GetComponent<CharacterScript>();
    if (!c) {
        engine::Log::Error("The fighter template has no CharacterScript.");
        engine::Destroy(go);
        return nullptr;
    }
    if (!player && c->myFlg) {
        // The enemy logic takes the avatar over as an enemy.
        c->myFlg = false;
        // The start position is mirrored to the other side: a default x of -3 becomes 3.
        c->defLocalPos.x = -c->defLocalPos.x;
    }
    return c;
}

// Swaps the player's fighter for the powered suit during a battle. myChara points to a new object
// afterwards, so a pointer to the former fighter must not be used past this call.
void MainScene::CreatePoweredSuit() {
    CharacterListManager* list = CharacterListManager::Find();
    engine::GameObject* go = list ? list->InstantiatePoweredSuitChara() : nullptr;
    if (!go || !charaCreateAnchor) {
        // Without the suit the player keeps fighting as it is.
        engine::Log::Error("The battle has no powered-suit fighter.");
        if (go) engine::Destroy(go);
        return;
    }
    auto* suit = go->GetComponent<CharacterScript>();
    if (!suit) {
        engine::Log::Error("The powered-suit template has no CharacterScript.");
        engine::Destroy(go);
        return;
    }
    // The old fighter goes only now that the suit and its script are known to exist; both failures
    // above return with the player intact.
    if (myChara) engine::Destroy(myChara->gameObject());
    go->transform()->SetParent(charaCreateAnchor.get(), false);
    go->set_name("MyChara");
    myChara = suit;
    suit->PoweredSuitInit();
}

// Static, so it reaches the template through the scene's instance. Without one a bare object takes
// the sword's name, and a missing SwordScript is added in both cases.
SwordScript* MainScene::InstantiateEnemySword() {
    const MainScene* self = instance.get();
    engine::GameObject* go = self && self->enemySwordTemplate ? engine::Instantiate(self->enemySwordTemplate.get())
                                                              : engine::GameObject::Create(SwordScript::ENEMY_SWORD_NAME);
    auto* s = go->GetComponent<SwordScript>();
    return s ? s : go->AddComponent<SwordScript>();
}

// Picks and places the stage's gimmick. The chosen type is saved even when there is none, because
// CreateEnemy reads it for the enemy positions.
void MainScene::CreateGimmick() {
    for (auto& o : gimmickObjList)
        if (o) engine::Destroy(o.get());
    gimmickObjList.clear();
    const int level = GameSaveData::GetHighLevel();
    using OT = GameSaveData::StageObjectType;
    using BT = GameSaveData::BeforeStageObjectType;
    if (!BattleRules::HasGimmick(level)) {
        GameSaveData::SetStageObjectType(OT::NONE, true);
        return;
    }
    int variant = 2;  // level 7: the centre trampoline
    if (level != 7) {
        // Any variant but the one placed last, drawn from those left (a redraw until it differs
        // could draw for ever).
        const int before = static_cast<int>(GameSaveData::GetBeforeStageObjectType());
        const bool known = before >= 0 && before < 3;
        // With a known last variant two choices remain, and a draw at or above it moves up by one.
        // After variant 1, a draw of 0 stays 0 and a draw of 1 becomes 2, so 1 cannot repeat. With
        // no known variant all three are open.
        variant = engine::Random::Range(0, known ? 2 : 3);
        if (known && variant >= before) ++variant;
    }
    if (variant == 0) {
        GameSaveData::SetStageObjectType(OT::BOMB, true);
        GameSaveData::SetBeforeStageObjectType(BT::BOMB, true);
    } else {
        GameSaveData::SetStageObjectType(OT::TRAMPOLINE, true);
        GameSaveData::SetBeforeStageObjectType(variant == 1 ? BT::TRAMPOLINE_SIDE : BT::TRAMPOLINE_CENTER, true);
    }
    GimmickListManager* gimmicks = GimmickListManager::Find();
    // The type saved above stands even when nothing can be placed.
    if (!gimmicks || !stageObj) return;
    auto place = [&](engine::GameObject* go, float x) {
        if (!go) return;
        engine::Transform* t = go->transform();
        // Hanging the gimmick on the stage ties it to the stage's transform, while the list lets
        // MoveArea remove it before the next area.
        t->SetParent(stageObj->transform(), false);
        t->set_localPosition({});
        t->set_localScale(Vector3{1, 1, 1} * GIMMICK_SCALE);
        t->set_localPosition({x, GIMMICK_Y, 0});
        gimmickObjList.push_back(go);
    };
    if (variant == 0) {
        place(gimmicks->InstantiateBom(), engine::Random::Range(-GIMMICK_CENTRE_SPREAD, GIMMICK_CENTRE_SPREAD));
    } else if (variant == 1) {
        // The side variant is a mirrored pair; the centre one is a single trampoline at a random x
        // within the spread.
        place(gimmicks->InstantiateTrampoline(), GIMMICK_SIDE_X);
        place(gimmicks->InstantiateTrampoline(), -GIMMICK_SIDE_X);
    } else {
        place(gimmicks->InstantiateTrampoline(), engine::Random::Range(-GIMMICK_CENTRE_SPREAD, GIMMICK_CENTRE_SPREAD));
    }
}

// Replaces all enemies, for Show in the first area and for MoveArea in later ones. It reads
// AreaNo, IsLastArea, the saved gimmick type and the player's weapon, so those must be up to date.
// t is the opening view time handed to each fighter.
void MainScene::CreateEnemy(float t, bool) {
    for (auto& e : enemyCharas)
        if (e) engine::Destroy(e->gameObject());
    enemyCharas.clear();
    const int level = GameSaveData::GetHighLevel();
    EnemyNum = BattleRules::EnemyCount(level, IsLastArea, GameSaveData::IsBonusStage(), SpecialOf(myChara.get()));
    // One row is drawn for the whole group, so its members take their places from the same layout.
    const int row = engine::Random::Range(0, GameDataParams::ENEMY_POS_ROWS);
    const bool bomb = GameSaveData::GetStageObjectType() == GameSaveData::StageObjectType::BOMB;
    const float floorInterval = stageObj ? stageObj->floorInterval : 8.0f;
    // Bosses and groups are kept for the last area; earlier areas of a long stage get ordinary
    // fighters.
    const bool boss = IsLastArea && BattleRules::IsBossLevel(level);
    const bool group = IsLastArea && BattleRules::IsMultiEnemiesLevel(level);
    EnemyListManager* enemies = EnemyListManager::Find();
    for (int i = 0; i < EnemyNum; ++i) {
        engine::GameObject* made = nullptr;
        // Bosses go up by one every ten levels and start over after the last: level 10 gives index
        // 0, level 20 index 1, and with three bosses level 40 gives 3 % 3 = 0. Groups are offset
        // by five levels: level 5 gives (10 / 10 - 1) = 0 and level 15 gives 1.
        if (enemies && boss && enemies->GetBossNum() > 0)
            made = enemies->InstantiateBoss((level / 10 - 1) % enemies->GetBossNum());
        else if (enemies && group && enemies->GetMultiEnemiesNum() > 0)
            made = enemies->InstantiateMultiEnemies(((level + 5) / 10 - 1) % enemies->GetMultiEnemiesNum());
        CharacterScript* e = MakeFighter(false, made);
        // EnemyNum keeps the planned number, so the list can be shorter; loops that count to
        // EnemyNum must test the list's size too.
        if (!e) break;
        enemyCharas.push_back(e);
        // Enemies of a later area are made while it is still moving in, so their bodies stay off
        // until EndRunIn.
        if (e->rigidbody2D) e->rigidbody2D->set_simulated(AreaNo == 0);
        e->isBoss = boss;
        e->isMultiEnemies = group;
        e->transform()->set_localPosition(
            {BattleRules::EnemyLocalX(EnemyNum, row, i, bomb, AreaNo, floorInterval), 0, BattleRules::EnemyLocalZ(i)});
        e->EnemyNo = i;
        auto* mind = e->GetComponent<EnemyCharacter>();
        // Fighters made from the player's avatar may lack the enemy logic, so it is added where
        // needed.
        if (!mind) mind = e->gameObject()->AddComponent<EnemyCharacter>();
        mind->Init(GameSaveData::IsStrongEnemyStageLevel() && AreaNo == strongEnemyAreaNo);
        e->Init(0, t);
    }
}

// True when the opened weapon packs, at ten levels each, lag behind the level. With 2 packs, level
// 20 gives 20 < 20, a weapon box, and level 30 gives 20 < 30, a coin box. Without a weapon manager
// the packs count as 0.
bool MainScene::IsCoinBoxLevel() {
    WeaponListManager* weapons = WeaponListManager::Instance();
    const int packs = weapons ? weapons->GetOpenWeaponPackNum() : 0;
    return packs * 10 < GameSaveData::GetHighLevel();
}

// Looks up the level's box without touching what is shown, so CameraScene can ask on each frame.
BonusStageTreasureBox* MainScene::RewardBoxOfLevel() const { return IsCoinBoxLevel() ? treasureBox.get() : weaponBox.get(); }

// More than a getter: it shows the box that fits the level, hides the other and tells the weapon
// box whether it is in use. Callers that only want the box use RewardBoxOfLevel.
BonusStageTreasureBox* MainScene::GetTreasureBox() {
    const bool coins = IsCoinBoxLevel();
    SetActive(weaponBox ? weaponBox->gameObject() : nullptr, !coins);
    SetActive(treasureBox ? treasureBox->gameObject() : nullptr, coins);
    if (weaponBox) weaponBox->IsWeaponBox = !coins;
    return RewardBoxOfLevel();
}

// An enemy is out once it has fallen and also dropped to the ring-out height; a fallen one still
// above it keeps the fight going. An empty list counts as all dead, which is why FightTests deals
// with the bonus stage first.
bool MainScene::IsDeadAllEnemy() const {
    for (const auto& e : enemyCharas) {
        if (!e) continue;
        if (!e->IsFall || e->transform()->localPosition().y > RING_OUT_Y) return false;
    }
    return true;
}

// Uses the opposite of the test in IsDeadAllEnemy, so 0 here and true there go together.
int MainScene::GetSurvivingEnemyNum() const {
    int n = 0;
    for (const auto& e : enemyCharas)
        if (e && (!e->IsFall || e->transform()->localPosition().y > RING_OUT_Y)) ++n;
    return n;
}

// Finds the standing enemy closest to the player along x, less than 100 units away. If there is
// none it falls back to the first entry, so the result can be a fallen enemy or null.
CharacterScript* MainScene::GetEnemyCharaNearestMe() const {
    if (enemyCharas.empty()) return nullptr;
    CharacterScript* best = nullptr;
    float bound = 100;
    const float me = myChara ? myChara->transform()->localPosition().x : 0.0f;
    for (const auto& e : enemyCharas) {
        if (!e || e->IsFall) continue;
        const float d = std::fabs(e->transform()->localPosition().x - me);
        if (d < bound) {
            bound = d;
            best = e.get();
        }
    }
    return best ? best : enemyCharas.front().get();
}

// ---------------------------------------------------------------- camera

void MainScene::StartCamera(float t) {
    const float playerZ = myChara ? myChara->transform()->localPosition().z : 0.0f;
    const float thirdAreaX = IsFirstLognPlatform && stageObj ? stageObj->GetArea2LocalPosition().x : 0.0f;
    cameraPose = BattleCamera::FullView(GameSaveData::IsBonusStage(), playerZ, IsFirstLognPlatform, thirdAreaX);
    if (rootCamera) rootCamera->set_localPosition(cameraPose.position);
    if (camera) camera->transform()->set_localEulerAngles({cameraPose.pitch, cameraPose.yaw, 0});
    // On the first long platform the view starts from the x of the third area and, after half a
    // second, glides back to x 0, showing the stage on the way.
    if (IsFirstLognPlatform && rootCamera)
        DelayTween::MoveLocalX(rootCamera->gameObject(), 0.0f, t + 0.5f).SetDelay(0.5f).SetEase(engine::EaseType::EaseOutQuad);
    isFullViewCamera = true;
    const uint64_t id = fightId;
    DelayTween::DelayedCall(gameObject(), t + BattleRules::kFullViewHold, [this, id] {
        if (id == fightId) isFullViewCamera = false;
    });
}

// Gathers what the camera rules need into one plain value, so BattleCamera can work out a pose
// without reaching into the scene.
BattleCamera::Scene MainScene::CameraScene() const {
    BattleCamera::Scene s;
    s.state = Current();
    s.bonusStage = GameSaveData::IsBonusStage();
    s.bossStage = IsBossStage;
    s.lastArea = IsLastArea;
    s.isWin = isWin;
    s.newWeaponsBranch = rvBonusState == RVBonusType::NEW_WEAPONS;
    if (const BonusStageTreasureBox* bonusBox = stageObj ? stageObj->GetBonusStageBox() : nullptr) s.bonusBoxOpen = bonusBox->IsOpen;
    if (s.newWeaponsBranch)
        if (const BonusStageTreasureBox* box = RewardBoxOfLevel())
            if (engine::Transform* p = box->transform()->parent(); p && p->parent()) s.boxHolder = p->parent()->localPosition();
    if (myChara) {
        s.player.position = myChara->transform()->localPosition();
        s.playerSpecial = myChara->SpecialWeaponType();
    }
    // Fallen enemies are passed on with their flag and HP, which leaves it to the camera rules
    // whether to frame them.
    for (const auto& e : enemyCharas)
        if (e) s.enemies.push_back({e->transform()->localPosition(), e->IsFall, e->HP});
    return s;
}

void MainScene::MoveCamera(bool) {
    if (isFirstPersonCamera || !rootCamera || !camera) return;
    const BattleCamera::Scene s = CameraScene();
    if (s.state == State::BATTLE && !s.bonusStage && BattleCamera::BossFalling(s)) {
        // Slow motion and hidden buttons hold from here while the boss falls; _ClearStage or the
        // next Show sets the time scale back to 1.
        engine::Time::set_timeScale(0.7f);
        SetActiveButton(false);
    }
    // The pose is read back from the transforms on each frame, so the step starts from wherever
    // the opening glide or the first-person switch left the camera.
    cameraPose.position = rootCamera->localPosition();
    const Vector3 e = camera->transform()->localEulerAngles();
    // Angles above 180 are taken as negative, so 350 becomes -10 and a step towards a small pitch
    // does not swing the long way round.
    cameraPose.pitch = e.x > 180 ? e.x - 360 : e.x;
    cameraPose.yaw = e.y;
    cameraPose = BattleCamera::Step(cameraPose, BattleCamera::TargetFor(s));
    rootCamera->set_localPosition(cameraPose.position);
    camera->transform()->set_localEulerAngles({cameraPose.pitch, cameraPose.yaw, e.z});
}

// ---------------------------------------------------------------- per frame

void MainScene::Update() {
    // A hidden battle does nothing at all, the developer keys included.
    if (!rootObj || !rootObj->activeSelf()) return;
    switch (Current()) {
        case State::START:
            if (!isFullViewCamera) MoveCamera(false);
            break;
        case State::BATTLE:
            // The camera moves first because the tags are projected through it; with the order
            // reversed they would trail by a frame. The fight tests come last, as they may change
            // the state.
            MoveCamera(false);
            UpdateTrackingNames();
            FightTests();
            break;
        case State::MOVE_AREA:
            MoveCamera(false);
            if (myChara) myChara->RotMoveAreaStairs();
            break;
        case State::RESULT:
            MoveCamera(false);
            // With NONE only the camera runs here, and the result screen comes from the delayed
            // call or from the end of the chain.
            if (rvBonusState == RVBonusType::NEW_WEAPONS) UpdateNewWeaponsState();
            else if (rvBonusState == RVBonusType::BONUS_WEAPON) UpdateBonusWeaponState();
            break;
        default:
            break;
    }
    DeveloperKeys();
}

// ---------------------------------------------------------------- controls and banners

void MainScene::StartFight() {
    SetState(State::BATTLE);
    if (fightSprite && !DebugManager::IsRecordVideo()) {
        engine::GameObject* banner = fightSprite->gameObject();
        banner->SetActive(true);
        // The banner must start at zero width and height for the tween to grow it, also after an
        // earlier fight left it at full size.
        banner->transform()->set_localScale({0, 0, 1});
        DelayTween::Scale(banner, {1, 1, 1}, BattleRules::kBannerGrowTime).SetEase(engine::EaseType::EaseOutBack);
    }
    SetActiveButton(true);
    if (moveGuideFingerObj)
        if (engine::Transform* p = moveGuideFingerObj->transform()->parent()) p->gameObject()->SetActive(false);
    const uint64_t id = fightId;
    DelayTween::DelayedCall(gameObject(), BattleRules::kNameTagDelay, [this, id] {
        if (id != fightId) return;
        ShowTrackingName(true);
        ShowHpBar(false);
        // In first person the tags are hidden again, after the enemy's name and flag have been
        // drawn.
        if (isFirstPersonCamera) ShowTrackingName(false);
    });
    DelayTween::DelayedCall(gameObject(), BattleRules::kBannerHideDelay, [this, id] {
        if (id == fightId && fightSprite) fightSprite->gameObject()->SetActive(false);
    });
}

// Gives null when either number lies outside the lists, so callers test the result instead of the
// numbers.
engine::GameObject* MainScene::NowActionBtnSet() const {
    if (actionBtnSetTypeNo < 0 || actionBtnSetTypeNo >= static_cast<int>(actionBtnSet.size())) return nullptr;
    const auto& sets = actionBtnSet[static_cast<size_t>(actionBtnSetTypeNo)].btnSet;
    if (actionBtnSetNo < 0 || actionBtnSetNo >= static_cast<int>(sets.size())) return nullptr;
    return sets[static_cast<size_t>(actionBtnSetNo)].get();
}

// All sets and the special button are switched off first, so at most one kind of attack control
// shows whatever was visible before.
void MainScene::SetActiveButton(bool _value) {
    for (auto& o : startHideObj) SetActive(o, _value);
    for (auto& group : actionBtnSet)
        for (auto& set : group.btnSet) SetActive(set, false);
    SetActive(specialAttackButton, false);
    if (_value) {
        SetActive(guardButton, false);
        actionBtnSetTypeNo = 1;
        actionBtnSetNo = BattleRules::ActionButtonSet(GameSaveData::GetHighLevel());
        if (engine::GameObject* set = NowActionBtnSet()) set->SetActive(true);
        using S = WeaponListManager::SpecialWeaponType;
        const S special = SpecialOf(myChara.get());
        // Fighters with a create-only weapon, the powered suit or the rocket punch get the special
        // button in place of the normal set.
        if ((myChara && myChara->IsCreateWeaponOnly) || special == S::POWER_SUITS || special == S::ROCKET_PUNCH) {
            if (engine::GameObject* set = NowActionBtnSet()) set->SetActive(false);
            SetActive(specialAttackButton, true);
        }
    }
    // Last, so that a recording hides its objects even if they were switched on above.
    if (DebugManager::IsRecordVideo() && !DebugManager::IsShowUIBattleScene())
        for (auto& o : hideRecordObj) SetActive(o, false);
}

void MainScene::ShowTrackingName(bool _value) {
    if (_value) {
        if (trackingEnemyNameText) trackingEnemyNameText->set_text(EnemyName());
        if (trackingNationalFlagSprite)
            trackingNationalFlagSprite->SetSprite(BattleRules::FlagSprite(engine::Random::Range(0, BattleRules::kFlagCount)));
    }
    const int level = GameSaveData::GetHighLevel();
    // Levels that divide by 5 show no tags, and those that divide by 10 are among them: 12 shows
    // them, 15 and 20 do not.
    const bool show = _value && level % 10 != 0 && level % 5 != 0;
    // The bonus stage has no enemy to name.
    const bool enemy = EnemyNum > 0 && !enemyCharas.empty();
    // The parent is switched, so the text goes together with the plate it sits on.
    for (engine::TextMesh* tag : {trackingMyNameText.get(), trackingEnemyNameText.get()})
        if (tag)
            if (engine::Transform* p = tag->transform()->parent())
                p->gameObject()->SetActive(show && (tag != trackingEnemyNameText.get() || enemy));
    // UpdateTrackingNames skips inactive plates, so their positions may be old; placing them now
    // avoids a frame in the wrong spot.
    if (show) UpdateTrackingNames();
}

// Maps a point of the battle to the screen through the battle camera, then into the space of the
// screen camera where the tags live. If either camera is missing the result is the origin.
Vector3 MainScene::ToUiPoint(Vector3 worldPoint) const {
    GlobalCameraManager* fit = GlobalCameraManager::Instance();
    engine::Camera* ui = fit ? fit->GetMainCamera() : nullptr;
    if (!camera || !ui) return {};
    Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    screen.z = 0;
    Vector3 p = ui->ScreenToWorldPoint(screen);
    return p;
}

void MainScene::UpdateTrackingNames() {
    GlobalCameraManager* fit = GlobalCameraManager::Instance();
    engine::Camera* ui = fit ? fit->GetMainCamera() : nullptr;
    auto place = [this, ui](engine::TextMesh* tag, CharacterScript* who) {
        if (!tag || !who) return;
        engine::Transform* p = tag->transform()->parent();
        if (!p || !p->gameObject()->activeSelf()) return;
        Vector3 at = ToUiPoint(who->transform()->position());
        // The whole plate stays on the screen: over a fighter near the edge it would be cut off.
        const engine::Renderer* plate = p->gameObject()->GetComponent<engine::Renderer>();
        if (ui && plate) {
            // Half the plate's width plus the margin is the closest its centre may come to an
            // edge. On a view from -540 to 540 with a plate 200 wide, half is 108 and x stays
            // within -432 to 432.
            const float half = plate->bounds().extents.x + kTagEdgeMargin;
            const float left = ui->ViewportToWorldPoint({0, 0.5f, 0}).x + half;
            const float right = ui->ViewportToWorldPoint({1, 0.5f, 0}).x - half;
            // A plate wider than the view gives left > right, for which std::clamp is undefined,
            // so x then stays as it is.
            if (left <= right) at.x = std::clamp(at.x, left, right);
        }
        // The tag floats 280 units above the fighter's projected position. The world position is
        // set first, and then the local z is put to 0 to keep the plate level with its parent.
        p->set_position({at.x, at.y + 280, p->position().z});
        Vector3 l = p->localPosition();
        p->set_localPosition({l.x, l.y, 0});
    };
    place(trackingMyNameText.get(), myChara.get());
    // Only the first enemy carries the tag, even when there are several.
    place(trackingEnemyNameText.get(), enemyCharas.empty() ? nullptr : enemyCharas.front().get());
}

// The action buttons pass their press to the player's fighter only in BATTLE, so one pressed
// during the countdown, an area move or the result does nothing.
void MainScene::ClickAttackButton() {
    if (InBattle() && myChara) myChara->Attack();
}
void MainScene::ClickJumpAttackButton() {
    if (InBattle() && myChara) myChara->AttackJump();
}
void MainScene::ClickSpinAttackButton() {
    if (InBattle() && myChara) myChara->AttackSpin();
}
void MainScene::ClickSpecialAttackButton() {
    if (InBattle() && myChara) myChara->SpecialAttack();
}
void MainScene::ClickJumpButton() {
    if (InBattle() && myChara) myChara->Jump();
}
void MainScene::ClickGuardButton() {
    if (InBattle() && myChara) myChara->Guard();
}
void MainScene::ClickThrowButton() {
    if (InBattle() && myChara) myChara->Throw();
}
void MainScene::ClickDeleteButton() {
    if (!InBattle()) return;
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    InitDraw();
}
void MainScene::ClickDebugButton() {
    // During START the request is ignored; from other states it leads back to DRAW.
    if (Current() == State::START) return;
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    SetState(State::DRAW);
}

// Clears the drawn strokes but keeps children tagged SwordHilt, and sets the used ink length back
// to 0 so the full limit is available again.
void MainScene::InitDraw() {
    if (drawAnchor)
        for (engine::Transform* child : drawAnchor->children())
            if (!child->gameObject()->CompareTag("SwordHilt")) engine::Destroy(child->gameObject());
    if (drawingManager) drawingManager->lineLength = 0;
}

void MainScene::DeveloperKeys() {
    if (!DebugManager::IsDeveloperBuild()) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) {
        // An attack blocks the key for 0.6 seconds; a press within that time is dropped and not
        // queued.
        if (debugAttackWaitTime <= 0) {
            ClickAttackButton();
            debugAttackWaitTime = 0.6f;
        }
    } else if (engine::Input::GetKeyDown(engine::KeyCode::D)) {
        ClickThrowButton();
    } else if (engine::Input::GetKeyDown(engine::KeyCode::R)) {
        ClickDebugButton();
    }
    // Counts down on each frame, whichever key was pressed, and stops at 0.
    debugAttackWaitTime = std::max(0.0f, debugAttackWaitTime - engine::Time::deltaTime());
}
