// The charge-and-beam special attack in a real fight: its timeline, a stop during the charge, between
// the shots or by the run to the next area, both shots hitting the enemy, and an enemy's shots' layer.
#include <gtest/gtest.h>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialAttack.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/SwordScript.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/World.h"
#include "engine/render/ParticleSystem.h"
#include "framework/GameManager.h"
#include "tests/WorldTest.h"

namespace {

// Runs on a level 3 fight from the harness, with real fighters, swords and bullets. Tests call
// Start() once and then At() with rising frame numbers, 60 to the second.
class SpecialAttack : public WorldTest {
protected:
    void SetUp() override {
        battle = content::FightHarness::Start(content::FightSetup{.level = 3});
        ASSERT_NE(battle, nullptr);
        // Plays through the fight's opening; the next line stops the test if the battle has not
        // begun by then.
        Frames(215);
        ASSERT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::BATTLE);
        me = battle->myChara.get();
        enemy = battle->enemyCharas.at(0).get();
        attack = me->specialAttack.get();
        ASSERT_NE(attack, nullptr);
        Frames(30);
    }
    // Frames from the start of the attack.
    void At(int frame) { Frames(frame - (static_cast<int>(engine::Engine::Get().frameCount()) - started)); }
    void Start() {
        // Taken before the attack so that At() counts from it: At(21) after At(15) steps 6 frames.
        // A number already passed cannot be gone back to.
        started = static_cast<int>(engine::Engine::Get().frameCount());
        me->SpecialAttack();
    }
    // Counts the slots whose bullet still exists. A Ref turns false once its object is destroyed,
    // so the count falls without the slot being cleared.
    int Shots() const {
        int n = 0;
        for (const auto& s : attack->bulletObjs) n += s ? 1 : 0;
        return n;
    }
    MainScene* battle = nullptr;
    CharacterScript* me = nullptr;
    CharacterScript* enemy = nullptr;
    CharacterSpecialAttack* attack = nullptr;
    int started = 0;
};

// Charge at 0.3 s, beam and first shot at 1.1 s, second at 1.85 s, all gone at the 2.3 s restore;
// both shots land on the enemy in front.
TEST_F(SpecialAttack, ChargesFiresTwoShotsThatBothHitAndEndsAtTheRestore) {
    // The fight is live and the enemy may have been hit already, so only the difference is
    // checked.
    const int hitsBefore = enemy->DamageCount;
    Start();
    // 0.25 s, just before the charge at 0.3 s; frame 21 is 0.35 s.
    At(15);
    EXPECT_FALSE(attack->handEffect->isPlaying());
    At(21);
    EXPECT_TRUE(attack->handEffect->isPlaying());
    EXPECT_FALSE(attack->beamEffect->isPlaying());
    // 1.13 s, two frames after the beam and the first shot are due at frame 66.
    At(68);
    EXPECT_FALSE(attack->handEffect->isPlaying());
    EXPECT_TRUE(attack->beamEffect->isPlaying());
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(attack->bulletObjs[0]->Sword.get(), me->Sword.get());
    EXPECT_EQ(attack->bulletObjs[0]->gameObject()->layer(), attack->bullet->gameObject()->layer());
    At(113);
    EXPECT_EQ(Shots(), 2);
    // 2.08 s: both shots must have landed before the restore at frame 138 removes them.
    At(125);
    EXPECT_EQ(enemy->DamageCount, hitsBefore + 2);
    At(140);
    EXPECT_EQ(Shots(), 0);
    // Asks only that the beam has stopped giving out particles, not that it has finished playing.
    EXPECT_FALSE(attack->beamEffect->isEmitting());
}

TEST_F(SpecialAttack, AKnockbackDuringTheChargeFiresNothing) {
    Start();
    // 0.67 s, after the charge has begun and before the first shot. Frame 120 is past the times of
    // both shots.
    At(40);
    me->Damage(false, false, Bom::BOM::BARREL);
    At(120);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(attack->beamEffect->isPlaying());
    EXPECT_FALSE(attack->handEffect->isEmitting());
}

TEST_F(SpecialAttack, AKnockbackBetweenTheShotsRemovesTheFirstAndFiresNoSecond) {
    Start();
    At(90);
    ASSERT_EQ(Shots(), 1);
    // Held apart from the attack's own slot, so the check shows the bullet itself destroyed and
    // not merely a slot emptied.
    engine::Ref<BulletScript> first = attack->bulletObjs[0];
    me->Damage(false, false, Bom::BOM::BARREL);
    Frames(1);
    EXPECT_FALSE(first);
    // 2.17 s, after the second shot's time but before the normal restore, so the empty slots are
    // the knockback's doing.
    At(130);
    EXPECT_EQ(Shots(), 0);
}

TEST_F(SpecialAttack, TheRunToTheNextAreaStopsIt) {
    Start();
    At(90);
    ASSERT_EQ(Shots(), 1);
    me->RunMoveArea(1, 1.5f);
    Frames(1);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(attack->beamEffect->isEmitting());
}

TEST_F(SpecialAttack, AnEnemysShotsAreOnTheEnemyBladesLayer) {
    // Play() is called on the component itself, not through the enemy's SpecialAttack().
    CharacterSpecialAttack* theirs = enemy->specialAttack.get();
    ASSERT_NE(theirs, nullptr);
    theirs->Play();
    Frames(68);
    ASSERT_TRUE(theirs->bulletObjs[0]);
    EXPECT_EQ(theirs->bulletObjs[0]->gameObject()->layer(), engine::LayerMask::NameToLayer("EnemyDrawing"));
    EXPECT_EQ(theirs->bulletObjs[0]->Sword.get(), enemy->Sword.get());
    // The second shot is still due at 1.85 s, so the attack is ended by hand.
    theirs->Stop();
}

}  // namespace
