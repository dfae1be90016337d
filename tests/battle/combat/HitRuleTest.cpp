// Pushes and the hit rule on the fighters of a real fight (level 1 in BATTLE): the knockback
// table, the lock-out, guard, blow-off at the edge, each swing hitting each victim once, the
// ignored contacts, the trampoline, and ring-out.
#include <gtest/gtest.h>

#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterCollider.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/gimmicks/GimmickExplosion.h"
#include "battle/weapons/SwordScript.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/GameManager.h"
#include "tests/WorldTest.h"

namespace {

using State = CharacterScript::StateType;
using BOM = Bom::BOM;

class HitRule : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        battle = content::FightHarness::Start(content::FightSetup{});
        ASSERT_NE(battle, nullptr);
        Frames(215);  // the fight has begun
        ASSERT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::BATTLE);
        me = battle->myChara.get();
        enemy = battle->enemyCharas.at(0).get();
        Frames(60);  // both stand still on the platform
    }
    static std::vector<CharacterCollider*> Parts(CharacterScript* c) {
        return c->gameObject()->GetComponentsInChildren<CharacterCollider>();
    }
    // A hitter with the given tag under a fighter's sword.
    static engine::GameObject* Blade(CharacterScript* owner, const char* tag = "Weapon") {
        engine::GameObject* go = engine::GameObject::Create("TestBlade", owner->Sword->transform());
        go->set_tag(tag);
        return go;
    }
    static engine::Vector2 Velocity(CharacterScript* c) { return c->rigidbody2D->velocity(); }
    MainScene* battle = nullptr;
    CharacterScript* me = nullptr;
    CharacterScript* enemy = nullptr;
};

TEST(Knockback, ImpulseByVictimAndHitter) {
    struct Case {
        bool boss, createOnly, thrown, explosion;
        BOM bom;
        float impulse;
    } cases[] = {
        {false, false, false, false, BOM::BARREL, 1900}, {false, false, true, false, BOM::BARREL, 1200},
        {false, true, false, false, BOM::BARREL, 1200},  {true, false, false, false, BOM::BARREL, 1800},
        {true, false, true, false, BOM::BARREL, 1400},   {true, false, false, true, BOM::POLYTANK, 1800},
        {false, false, false, true, BOM::BARREL, 2200},  {false, false, false, true, BOM::DRUM, 2400},
        {false, true, false, true, BOM::POLYTANK, 1900}, {false, false, false, true, BOM::GASCYLINDER_LARGE, 2800},
        {false, false, false, true, BOM::GASCYLINDER_SMALL, 2500},
        {false, false, false, true, static_cast<BOM>(7), 0},  // a kind outside the five pushes nothing
        {true, false, false, true, static_cast<BOM>(7), 1800},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CharacterScript::KnockbackImpulse(c.boss, c.createOnly, c.thrown, c.explosion, c.bom), c.impulse)
            << c.boss << c.createOnly << c.thrown << c.explosion << static_cast<int>(c.bom);
}

TEST_F(HitRule, AHitKnocksBackAndLocksActionsUntilHalfASecondAfterTheLastOne) {
    enemy->rigidbody2D->set_velocity({300, 0});
    enemy->Damage(false, false, BOM::BARREL);
    // The velocity is zeroed before the push, which drives the enemy back towards +x.
    EXPECT_NEAR(Velocity(enemy).x, 1900 / enemy->rigidbody2D->mass(), 1);
    EXPECT_TRUE(enemy->isKockback);
    Frames(18);
    enemy->Damage(false, false, BOM::BARREL);
    Frames(24);  // 0.7 s after the first
    EXPECT_TRUE(enemy->isKockback);
    enemy->Attack();  // refused while locked
    EXPECT_NE(enemy->State, State::ATTACK);
    Frames(8);
    EXPECT_FALSE(enemy->isKockback);

    // A blast of an unknown kind locks but does not push.
    me->Damage(false, true, static_cast<BOM>(9));
    EXPECT_TRUE(me->isKockback);
    EXPECT_FLOAT_EQ(Velocity(me).x, 0);
}

TEST_F(HitRule, EachSwingHitsEachVictimOnceHoweverManyPartsItTouches) {
    engine::GameObject* blade = Blade(me);
    me->Sword->ClearHitCount();
    me->State = State::ATTACK;
    for (CharacterCollider* part : Parts(enemy)) part->Contact(blade);
    EXPECT_EQ(enemy->DamageCount, 1);
    EXPECT_EQ(me->Sword->HitCount[0], static_cast<int>(Parts(enemy).size()));
    EXPECT_TRUE(enemy->isKockback);
    // The next swing hits again.
    Frames(40);
    me->Sword->ClearHitCount();
    me->State = State::ATTACK;
    Parts(enemy)[0]->Contact(blade);
    EXPECT_EQ(enemy->DamageCount, 2);
}

TEST_F(HitRule, AnAttackerThatCannotStrikeUsesUpTheVictimForTheSwing) {
    engine::GameObject* blade = Blade(me);
    for (State s : {State::DAMAGE, State::DEFENSE, State::SWITCH_WEAPON, State::FALL}) {
        me->Sword->ClearHitCount();
        me->State = s;
        Parts(enemy)[0]->Contact(blade);
        me->State = State::ATTACK;
        Parts(enemy)[1]->Contact(blade);
        EXPECT_EQ(enemy->DamageCount, 0) << static_cast<int>(s);
        EXPECT_EQ(me->Sword->HitCount[0], 2);
    }
}

TEST_F(HitRule, AGuardedHitPushesTheGuardAndRecoilsTheAttackerButNotAThrower) {
    for (bool thrown : {false, true}) {
        Frames(40);
        engine::GameObject* blade = Blade(me, thrown ? "WeaponThrow" : "Weapon");
        me->Sword->ClearHitCount();
        me->State = State::ATTACK;
        enemy->State = State::DEFENSE;
        enemy->rigidbody2D->set_velocity({});
        Parts(enemy)[0]->Contact(blade);
        EXPECT_EQ(enemy->DamageCount, 0);
        EXPECT_NEAR(Velocity(enemy).x, 1000 / enemy->rigidbody2D->mass(), 1);
        EXPECT_EQ(me->isKockback, !thrown) << thrown;
        Frames(31);  // back to idle half a second later
        EXPECT_NE(enemy->State, State::DEFENSE);
        engine::Destroy(blade);
    }
}

TEST_F(HitRule, AHitAtTheEdgeBlowsTheVictimOffAndItFalls) {
    // Exactly 1.4 is the edge.
    engine::Vector3 p = enemy->transform()->localPosition();
    enemy->transform()->set_localPosition({1.4f, p.y, p.z});
    me->Sword->ClearHitCount();
    me->State = State::ATTACK;
    Parts(enemy)[0]->Contact(Blade(me));
    EXPECT_TRUE(enemy->IsBlowOff);
    EXPECT_EQ(enemy->DamageCount, 1);
    EXPECT_GT(Velocity(enemy).y, 3 * Velocity(enemy).x);  // back and steeply up
    EXPECT_GT(Velocity(enemy).x, 0);
    Frames(1);
    EXPECT_TRUE(enemy->IsFall);
}

TEST_F(HitRule, ABlowOffOutsideTheFightFallsOnlyWhenTheFightResumes) {
    GameManager::Instance()->SetState(GameManager::StateType::MOVE_AREA);
    enemy->BlowOff();
    Frames(2);
    EXPECT_TRUE(enemy->IsBlowOff);
    EXPECT_FALSE(enemy->IsFall);
    GameManager::Instance()->SetState(GameManager::StateType::BATTLE);
    Frames(1);
    EXPECT_TRUE(enemy->IsFall);
}

TEST_F(HitRule, IgnoredContacts) {
    me->State = State::ATTACK;
    // A hitter whose sword has no fighter, and one with no sword at all.
    me->Sword->ClearHitCount();
    engine::GameObject* orphanSword = engine::GameObject::Create("Loose");
    orphanSword->AddComponent<SwordScript>();
    engine::GameObject* orphan = engine::GameObject::Create("Blade", orphanSword->transform());
    orphan->set_tag("Drawing");
    engine::GameObject* bare = engine::GameObject::Create("Bullet");
    bare->set_tag("Bullet");
    // The victim's own sword.
    engine::GameObject* own = Blade(enemy);
    for (engine::GameObject* o : {orphan, bare, own}) Parts(enemy)[0]->Contact(o);
    EXPECT_EQ(enemy->DamageCount, 0);
    EXPECT_FALSE(enemy->isKockback);

    // A fighter dropping off the front edge, and any contact during the bonus roulette.
    engine::GameObject* blade = Blade(me);
    enemy->IsFallRightBefore = true;
    Parts(enemy)[0]->Contact(blade);
    enemy->IsFallRightBefore = false;
    battle->IsBonusRoulette = true;
    Parts(enemy)[0]->Contact(blade);
    battle->IsBonusRoulette = false;
    EXPECT_EQ(enemy->DamageCount, 0);
    EXPECT_EQ(me->Sword->HitCount[0], 0);  // ignored contacts do not use the victim up
}

TEST_F(HitRule, ABlastKnocksBackEveryPartItTouchesWithOnePush) {
    engine::GameObject* blast = engine::GameObject::Create("Blast");
    blast->set_tag("Explosion");
    blast->AddComponent<GimmickExplosion>()->bom = BOM::DRUM;
    for (CharacterCollider* part : Parts(me)) part->Contact(blast);
    EXPECT_NEAR(Velocity(me).x, -2400 / me->rigidbody2D->mass(), 1);
    EXPECT_TRUE(me->isKockback);
    EXPECT_EQ(me->DamageCount, 0);
}

TEST_F(HitRule, TrampolineBouncesOncePerIntervalAndAStillFighterJumpAttacks) {
    engine::GameObject* pad = engine::GameObject::Create("Pad");
    pad->set_tag("Trampoline");
    me->rigidbody2D->set_velocity({});
    for (CharacterCollider* part : Parts(me)) part->Contact(pad);
    EXPECT_NEAR(Velocity(me).y, 5000 / me->rigidbody2D->mass(), 1);
    EXPECT_NEAR(Velocity(me).x, 700 / me->rigidbody2D->mass(), 1);  // towards the enemy
    EXPECT_TRUE(me->Sword->IsTrailRunning());                       // the jump attack's swing
    const engine::Vector2 after = Velocity(me);
    Frames(30);
    me->rigidbody2D->set_velocity(after);
    Parts(me)[0]->Contact(pad);  // within 0.6 s: nothing
    EXPECT_EQ(Velocity(me).y, after.y);
    Frames(10);
    // Moving away from the enemy: bounced back, state JUMP.
    me->rigidbody2D->set_velocity({-100, 0});
    Parts(me)[0]->Contact(pad);
    EXPECT_EQ(me->State, State::JUMP);
    EXPECT_NEAR(Velocity(me).x, -100 - 500 / me->rigidbody2D->mass(), 1);
}

}  // namespace
