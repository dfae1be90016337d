// Every weapon number in a short scripted fight through the fight harness: the player attacks
// and the test checks what that weapon's kind does: the shots it fires (how many, of which
// class, and that they strike the enemy), the vehicle that becomes the fighter's body, the
// charge, the crane's hook swing, the powered suit that replaces the fighter, or the plain swing;
// no error line on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletElectricScooterScript.h"
#include "battle/weapons/BulletExplosionScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/ElectricScooterScript.h"
#include "battle/weapons/IronBallCraneScript.h"
#include "battle/weapons/PoweredSuitScript.h"
#include "battle/weapons/SwordScript.h"
#include "content/FightHarness.h"
#include "content/WeaponShapes.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "framework/GameManager.h"

namespace {

using ST = WeaponListManager::SpecialWeaponType;
using State = GameManager::StateType;

enum class Kind { Swing, Shots, Hook, Charge, Suit };

// What a plain attack of the weapon must do, by its catalogue record.
struct Expected {
    Kind kind = Kind::Swing;
    int shots = 0;
    bool body = false;  // the weapon becomes the fighter's body
};

Expected For(const WeaponShapeDef& d) {
    Expected e;
    e.body = d.isCreateWeaponOnly && d.specialType != static_cast<int>(ST::POWER_SUITS);
    switch (static_cast<ST>(d.specialType)) {
        case ST::GATLING_GUN:
        case ST::HELICOPTER:
        case ST::MACHINE_GUN:
        case ST::DRAGON: e.kind = Kind::Shots, e.shots = 10; return e;
        case ST::BOW: e.kind = Kind::Shots, e.shots = 3; return e;
        case ST::FLAMETHROWER: e.kind = Kind::Shots, e.shots = 20; return e;
        case ST::BAZOOKA:
        case ST::ROCKET_PUNCH:
        case ST::FIGHTER_PLANE:
        case ST::QUADRUPLE_ROCKET_LAUNCHER: e.kind = Kind::Shots, e.shots = 1; return e;
        case ST::CRANE: e.kind = Kind::Hook; return e;
        case ST::ELECTRIC_SCOOTER:
        case ST::CAR: e.kind = Kind::Charge; return e;
        case ST::POWER_SUITS: e.kind = Kind::Suit; return e;
        default: break;
    }
    if (d.type == static_cast<int>(WeaponListManager::WeaponType::GUN)) e.kind = Kind::Shots, e.shots = 1;
    return e;
}

class WeaponFight : public ::testing::TestWithParam<int> {
protected:
    void TearDown() override {
        engine::Log::SetSink({});
        engine::World::Reset();
    }
    // The fight up to BATTLE; error lines are kept from then on.
    bool StartFight(int weaponNo) {
        harness = std::make_unique<content::FightHarness>(content::FightSetup{.level = 1, .weaponNo = weaponNo},
                                                          content::FightPolicy::Idle);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
            if (level == engine::LogLevel::Error) errors.push_back(text);
        });
        battle = harness->battle();
        if (!battle) return false;
        for (int i = 0; i < 400 && GameManager::Instance()->CurrentState() != State::BATTLE; ++i) harness->Step();
        return GameManager::Instance()->CurrentState() == State::BATTLE;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            harness->Step();
            Scan();
        }
    }
    // Every shot seen under the fighters' container (the explosions and rammers apart).
    void Scan() {
        for (auto* b : battle->charaCreateAnchor->gameObject()->GetComponentsInChildren<BulletScript>()) {
            if (dynamic_cast<BulletExplosionScript*>(b) || dynamic_cast<BulletElectricScooterScript*>(b)) continue;
            if (seen.insert(b->order()).second) classes.insert(typeid(*b).name());
        }
    }
    CharacterScript* Me() const { return battle->myChara.get(); }
    // The hit rule charged a contact with the enemy to the player's sword: a hit, a blow-off or
    // a guarded hit (the enemy may be guarding).
    bool Struck() const {
        const CharacterScript* e = Enemy();
        return e->DamageCount > hitsBefore || e->IsBlowOff || Me()->Sword->HitCount[static_cast<size_t>(e->EnemyNo)] > 0;
    }
    int hitsBefore = 0;
    CharacterScript* Enemy() const { return battle->enemyCharas.empty() ? nullptr : battle->enemyCharas[0].get(); }
    // Puts the enemy just ahead of the player, within reach of a hook or a fist.
    void BringEnemyClose(float gap) {
        CharacterScript* e = Enemy();
        const engine::Vector3 me = Me()->transform()->localPosition();
        e->transform()->set_localPosition({me.x + gap, 0, 0});
    }

    std::unique_ptr<content::FightHarness> harness;
    MainScene* battle = nullptr;
    std::vector<std::string> errors;
    std::set<uint64_t> seen;
    std::set<std::string> classes;
};

TEST_P(WeaponFight, AttackDoesWhatTheKindDoes) {
    const int no = GetParam();
    const WeaponShapeDef& def = WeaponShapes()[static_cast<size_t>(no)];
    const Expected want = For(def);
    ASSERT_TRUE(StartFight(no)) << def.name;
    CharacterScript* me = Me();
    ASSERT_NE(me, nullptr);
    CharacterScript* enemy = Enemy();
    ASSERT_NE(enemy, nullptr);

    if (want.body) {
        // The vehicle is the body: the fighter shrunk inside it, the weapon its solid collider.
        WeaponScript* w = me->WeaponObj.get();
        ASSERT_NE(w, nullptr);
        EXPECT_FLOAT_EQ(me->transform()->localScale().x, 0.01f);
        EXPECT_EQ(w->transform()->parent(), me->transform());
        EXPECT_TRUE(w->gameObject()->CompareTag("Untagged"));
        auto* solid = w->GetComponent<engine::PolygonCollider2D>();
        ASSERT_NE(solid, nullptr);
        EXPECT_FALSE(solid->isTrigger());
        EXPECT_TRUE(solid->isActiveAndEnabled());
        ASSERT_TRUE(w->createWeaponOnlyCharaCollider);
        EXPECT_TRUE(w->createWeaponOnlyCharaCollider->activeInHierarchy());
        // It stands on the platform, or hovers where it was lifted.
        Frames(60);
        const bool lifted = def.specialType == static_cast<int>(ST::HELICOPTER) || def.specialType == static_cast<int>(ST::FIGHTER_PLANE);
        EXPECT_NEAR(me->transform()->localPosition().y, lifted ? 0.4f : 0.0f, 0.08f) << def.name;
        EXPECT_FALSE(me->IsFall);
    }

    hitsBefore = enemy->DamageCount;
    switch (want.kind) {
        case Kind::Swing: {
            me->Attack();
            Frames(1);
            EXPECT_EQ(me->State, CharacterScript::StateType::ATTACK);
            Frames(60);
            EXPECT_TRUE(seen.empty()) << def.name << " fired something";
            break;
        }
        case Kind::Shots: {
            me->Attack();
            Frames(90);
            EXPECT_EQ(static_cast<int>(seen.size()), want.shots) << def.name;
            EXPECT_EQ(classes.size(), 1u) << def.name;
            // The shots fly at the enemy standing ahead and strike it.
            EXPECT_TRUE(Struck()) << def.name << " missed";
            break;
        }
        case Kind::Hook: {
            IronBallCraneScript* hook = me->WeaponObj->IronBallCrane.get();
            ASSERT_NE(hook, nullptr);
            BringEnemyClose(0.55f);
            Frames(2);
            me->Attack();
            Frames(6);  // 0.1 s: still lifting, not live
            EXPECT_FALSE(hook->collider2D->enabled());
            Frames(15);  // 0.35 s: the strike
            EXPECT_TRUE(hook->collider2D->enabled());
            const float strike = hook->hookObj->transform()->localEulerAngles().x;
            EXPECT_GT(strike, 180.0f) << "swinging towards -60, read as " << strike;
            Frames(30);  // 0.85 s: back at rest
            EXPECT_FALSE(hook->collider2D->enabled());
            EXPECT_TRUE(Struck()) << "the hook missed";
            break;
        }
        case Kind::Charge: {
            auto* scooter = me->WeaponObj->GetComponent<ElectricScooterScript>();
            ASSERT_NE(scooter, nullptr);
            const float from = me->transform()->localPosition().x;
            me->Attack();
            EXPECT_TRUE(scooter->moveFlg);
            bool moved = false;
            for (int i = 0; i < 150 && scooter->moveFlg; ++i) {
                Frames(1);
                moved = moved || me->transform()->localPosition().x > from + 0.3f;
            }
            EXPECT_TRUE(moved);
            EXPECT_FALSE(scooter->moveFlg) << "the charge never met the enemy";
            EXPECT_TRUE(Struck()) << "the charge did not strike";
            break;
        }
        case Kind::Suit: {
            // The fighter that fights is the powered suit, with its fists.
            EXPECT_EQ(me->SpecialWeaponType(), ST::POWER_SUITS);
            EXPECT_FLOAT_EQ(me->transform()->localScale().x, CharacterScript::POWERD_SUIT_SCALE);
            ASSERT_EQ(me->poweredSuitHand.size(), 2u);
            BringEnemyClose(0.45f);
            Frames(2);
            me->Attack();
            for (const auto& fist : me->poweredSuitHand) EXPECT_TRUE(fist->collider->enabled());
            Frames(36);
            for (const auto& fist : me->poweredSuitHand) EXPECT_FALSE(fist->collider->enabled());
            EXPECT_TRUE(Struck()) << "the fists missed";
            break;
        }
    }
    EXPECT_TRUE(errors.empty()) << def.name << ": " << (errors.empty() ? "" : errors.front());
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponFight, ::testing::Range(0, 99));

}  // namespace
