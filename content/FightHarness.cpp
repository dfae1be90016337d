/*
 * Runs one fight headlessly and measures it. Start resets the world, writes the setup into the
 * preferences, loads the scene and moves the game to START; the constructor keeps the resulting
 * battle. Each Step then lets the policy press, advances the engine one frame and refreshes the
 * report from the battle's fighters. Run repeats this until a result or the frame limit. The world
 * is global, so starting another harness resets the one that an earlier harness still points into.
 */
#include "content/FightHarness.h"

#include <cmath>
#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/World.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "services/Kestrova.h"

namespace content {

namespace {
using State = GameManager::StateType;
constexpr float kReach = 1200.0f;  // world units: most of the platform, where a lunge closes in
constexpr int kFrameRate = 60;

State Now() {
    GameManager* g = GameManager::Instance();
    return g ? g->CurrentState() : State::TITLE;
}

// Mixes the float's raw bits, so even the smallest difference in a position changes the hash, and
// 0 and -0 count as different.
uint64_t Fold(uint64_t h, float v) {
    uint32_t bits = 0;
    static_assert(sizeof bits == sizeof v);
    __builtin_memcpy(&bits, &v, sizeof bits);
    return (h ^ bits) * 1099511628211ull;
}
}  // namespace

// The reset comes first because the settings below must land in the new world, and they are
// written before the scene loads. Returns null if the scene does not load or has no GameManager.
MainScene* FightHarness::Start(const FightSetup& setup) {
    engine::WorldOptions options;
    options.seed = setup.seed;
    options.log = false;
    engine::World::Reset(options);
    engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
    engine::PublisherService::ClearRemote(Kestrova::REMOTE_TEST_KEY);
    if (setup.typeE)
        engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, static_cast<int>(Kestrova::TEST_TYPE::TEST_E));
    engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, setup.level);
    // Groups are ten levels long: level 20 gives (20 - 1) / 10 = 1 and level 21 gives 2.
    if (setup.strongEnemy) {
        // The group's draw already made, with this level as its first strong one.
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_EVERY_10_STAGE_NO, (setup.level - 1) / 10);
        engine::PlayerPrefs::SetInt(std::string(GameSaveData::PREF_STRONG_ENEMY_STAGE_LEVEL) + "0", setup.level);
    }
    RegisterGameContent();
    if (!engine::Engine::Get().LoadScene(kGameScene)) return nullptr;
    for (int i = 0; i < 5; ++i) engine::Engine::Get().Step();
    if (setup.weaponNo >= 0) GameSaveData::SetSelectWeaponNo(setup.weaponNo, true);
    GameSaveData::set_IsBonusStage(setup.bonusStage);
    GameSaveData::selectStageNo = 0;
    GameManager* game = GameManager::Instance();
    if (!game) return nullptr;
    game->SetState(State::START);
    return MainScene::Instance();
}

// The final OR keeps the generator's state odd and so nonzero; from zero, the shifts in Next would
// return zero forever.
FightHarness::FightHarness(const FightSetup& setup, FightPolicy policy)
    : policy_(policy), rng_(setup.seed * 2654435761u | 1u) {
    battle_ = Start(setup);
}

uint32_t FightHarness::Next() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

// A failed start counts as finished, so Step returns before it touches the null battle.
bool FightHarness::Finished() const { return !battle_ || report_.reachedResult; }

void FightHarness::Press() {
    MainScene* b = battle_;
    CharacterScript* me = b->myChara.get();
    if (!me || Now() != State::BATTLE) return;
    // The wait runs down only in BATTLE frames, and the random policy draws no numbers during it.
    // A cooldown of 6 skips six such frames, so the next press can come on the seventh.
    if (cooldown_ > 0) {
        --cooldown_;
        return;
    }
    switch (policy_) {
        case FightPolicy::Idle: return;
        case FightPolicy::AttackWhenNear: {
            CharacterScript* enemy = b->GetEnemyCharaNearestMe();
            if (!enemy || enemy->IsFall || !me->ActionGate()) return;
            const float d = engine::Vector3::Distance(me->transform()->position(), enemy->transform()->position());
            if (d > kReach) return;
            b->ClickAttackButton();
            ++report_.presses;
            cooldown_ = 6;
            return;
        }
        case FightPolicy::RandomButtons: {
            // Presses on about one free frame in eight, then waits 0 to 19 frames. The report
            // counts handler calls, whether or not the fighter could act.
            if (Next() % 8 != 0) return;
            using Handler = void (MainScene::*)();
            static constexpr Handler kButtons[] = {&MainScene::ClickAttackButton, &MainScene::ClickJumpButton,
                                                   &MainScene::ClickGuardButton,  &MainScene::ClickThrowButton,
                                                   &MainScene::ClickSpinAttackButton, &MainScene::ClickJumpAttackButton};
            (b->*kButtons[Next() % 6])();
            ++report_.presses;
            cooldown_ = static_cast<int>(Next() % 20);
            return;
        }
    }
}

void FightHarness::Step() {
    if (Finished()) return;
    Press();
    engine::Engine::Get().Step();
    ++report_.frames;
    const State s = Now();
    // -1 means BATTLE has not been seen yet. The first BATTLE frame already counts as 1, and later
    // area moves and the frame that ends the fight count too.
    if (battleFrames_ < 0 && s == State::BATTLE) battleFrames_ = 0;
    if (battleFrames_ >= 0 && !report_.reachedResult) ++battleFrames_;
    // A zero hash marks the first frame, which begins from the fixed value; later frames continue
    // from the stored hash, so the order of frames and fighters matters.
    uint64_t h = report_.positionHash ? report_.positionHash : 1469598103934665603ull;
    auto fold = [&h](const CharacterScript* c) {
        if (!c) return;
        const engine::Vector3 p = c->transform()->localPosition();
        h = Fold(Fold(Fold(h, p.x), p.y), p.z);
    };
    fold(battle_->myChara.get());
    for (const auto& e : battle_->enemyCharas) fold(e.get());
    report_.positionHash = h;
    // The fight is over when it leaves BATTLE (and the area moves) for its result: RESULT, or
    // straight on to where a scene without the result screen leads.
    const bool fighting = s == State::BATTLE || s == State::MOVE_AREA || s == State::START;
    // The counter check keeps states before the first BATTLE from being taken for a result.
    if (!fighting && battleFrames_ >= 0) {
        report_.reachedResult = true;
        report_.outcome = battle_->isWin ? FightReport::Outcome::Win : FightReport::Outcome::Loss;
        report_.seconds = static_cast<float>(battleFrames_) / kFrameRate;
    }
    // Both hit totals are read afresh from the fighters' own counters each frame, not added up.
    report_.hitsTaken = battle_->myChara ? battle_->myChara->DamageCount : 0;
    int landed = 0;
    for (const auto& e : battle_->enemyCharas)
        if (e) landed += e->DamageCount;
    report_.hitsLanded = landed;
}

FightReport FightHarness::Run(const FightSetup& setup, FightPolicy policy, float maxSeconds) {
    FightHarness h(setup, policy);
    if (!h.battle()) {
        engine::Log::Error("The fight harness could not start a fight.");
        return {};
    }
    // The intro (at most 5.5 s) and the fight's own time.
    const int limit = static_cast<int>((maxSeconds + 6.0f) * kFrameRate);
    while (!h.Finished() && h.report().frames < limit) h.Step();
    FightReport r = h.report();
    // On a timeout the outcome stays Unfinished, and the time is what was fought so far, or 0 if
    // BATTLE never began.
    if (!r.reachedResult) r.seconds = static_cast<float>(std::max(h.battleFrames_, 0)) / kFrameRate;
    return r;
}

}  // namespace content
