// The stage gimmicks: what sets a bomb off (once), the blast's live window and life, each kind's
// width and look, and the trampoline of a level-7 fight bouncing the player once per lock-out.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/gimmicks/Bom.h"
#include "battle/gimmicks/GimmickExplosion.h"
#include "battle/gimmicks/GimmickListManager.h"
#include "content/FightHarness.h"
#include "content/GimmickContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/WorldTest.h"

namespace {

using BOM = Bom::BOM;

// The catalogue's templates on a bare stage, and hitters to strike with.
class Gimmicks : public WorldTest {
protected:
    // Set in the constructor, which gtest runs before SetUp().
    Gimmicks() { options.log = false; }
    // Bombs and blasts are all placed under the one stage transform, which is where Blasts()
    // searches.
    void SetUp() override {
        WorldTest::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Gimmicks");
        content::BuildGimmicks(holder);
        list = holder->GetComponent<GimmickListManager>();
        stage = engine::GameObject::Create("Stage")->transform();
    }
    // The index follows the order of the catalogue's list, where 1 is the DRUM; at() throws for an
    // index outside it.
    Bom* PlaceBom(size_t kind) {
        engine::GameObject* go = engine::Instantiate(list->bomList.at(kind).get(), stage, false);
        return go->GetComponent<Bom>();
    }
    // The tests hand this collider straight to OnTriggerEnter2D, so it needs no overlap and no
    // physics step; what matters is its tag.
    engine::Collider2D* Hitter(const char* tag) {
        engine::GameObject* go = engine::GameObject::Create(tag);
        go->set_tag(tag);
        return go->AddComponent<engine::BoxCollider2D>();
    }
    // The true includes inactive objects, so a hidden blast is counted too.
    std::vector<GimmickExplosion*> Blasts() const {
        return stage->gameObject()->GetComponentsInChildren<GimmickExplosion>(true);
    }
    // The prefab comes from the first bomb whatever the kind; SetBom() then gives the blast its
    // width and its effect.
    GimmickExplosion* Blast(BOM kind) {
        auto* e = engine::Instantiate(list->bomList.at(0)->GetComponent<Bom>()->explosionPrefab.get(), stage, false)
                      ->GetComponent<GimmickExplosion>();
        e->SetBom(kind);
        return e;
    }
    GimmickListManager* list = nullptr;
    engine::Transform* stage = nullptr;
};

TEST_F(Gimmicks, ASwordAndAThrownWeaponInTheSameStepMakeOneBlast) {
    Bom* bom = PlaceBom(1);
    // Off the stage's origin, so a blast left at the origin would fail the distance check below.
    bom->transform()->set_localPosition({0.05f, 0.2f, 0});
    bom->OnTriggerEnter2D(Hitter("Drawing"));
    // The struck bomb lives on for 0.1 s, so this second strike reaches an existing object and has
    // to be refused by the bomb itself.
    bom->OnTriggerEnter2D(Hitter("WeaponThrow"));
    ASSERT_EQ(Blasts().size(), 1u);
    EXPECT_EQ(Blasts()[0]->bom, BOM::DRUM);
    EXPECT_EQ(Blasts()[0]->transform()->parent(), stage);
    EXPECT_LT(engine::Vector3::Distance(Blasts()[0]->transform()->position(), bom->transform()->position()), 1e-4f);
    engine::Ref<Bom> gone = bom;
    // Four frames are 0.067 s and eight are 0.133 s, one check on each side of the 0.1 s removal.
    Frames(4);
    EXPECT_TRUE(gone);
    Frames(4);
    EXPECT_FALSE(gone);  // 0.1 s after the strike
}

TEST_F(Gimmicks, ABombIgnoresWhatIsNoHitterAndEveryStrikeWhileTheBonusRouletteIsUp) {
    Bom* bom = PlaceBom(0);
    bom->OnTriggerEnter2D(Hitter("Character"));
    bom->OnTriggerEnter2D(Hitter("Trampoline"));
    EXPECT_TRUE(Blasts().empty());
    // A bare MainScene is enough here, since the test needs only its IsBonusRoulette flag.
    auto* battle = engine::GameObject::Create("Battle")->AddComponent<MainScene>();
    battle->IsBonusRoulette = true;
    // The strikes fall on one bomb, and none may leave it marked as used, since the PoweredSuit
    // strike must still set it off once the flag is down.
    for (const char* tag : {"Drawing", "SwordHilt", "Weapon", "WeaponThrow", "Bullet", "IronBallCrane", "PoweredSuit"})
        bom->OnTriggerEnter2D(Hitter(tag));
    EXPECT_TRUE(Blasts().empty());
    EXPECT_FALSE(bom->deleteFlg);
    battle->IsBonusRoulette = false;
    bom->OnTriggerEnter2D(Hitter("PoweredSuit"));
    EXPECT_EQ(Blasts().size(), 1u);
}

// Untouched, the blast's trigger is live from 0.1 s to 0.4 s; the blast is gone at 9.4 s.
TEST_F(Gimmicks, ABlastThatTouchesNoFighterIsLiveForAThirdOfASecond) {
    GimmickExplosion* blast = Blast(BOM::BARREL);
    // The raw pointer must not be used once the blast is destroyed, so the end of its life is read
    // through this Ref.
    engine::Ref<GimmickExplosion> alive = blast;
    const auto live = [&] { return blast->collider->enabled(); };
    EXPECT_FALSE(live());
    // The checks fall at 4, 8, 22 and 26 frames, or 0.067, 0.133, 0.367 and 0.433 s, which puts
    // one on each side of both ends of the live window.
    Frames(4);
    EXPECT_FALSE(live());
    Frames(4);
    EXPECT_TRUE(live());
    Frames(14);
    EXPECT_TRUE(live());
    Frames(4);
    EXPECT_FALSE(live());
    // 26 + 532 = 558 frames, or 9.3 s, just before the end; ten more make 9.47 s.
    Frames(9 * 60 - 8);
    EXPECT_TRUE(alive);
    Frames(10);
    EXPECT_FALSE(alive);
}

TEST_F(Gimmicks, ABlastSleepsAsSoonAsItReachesAFightersBodyPart) {
    GimmickExplosion* blast = Blast(BOM::DRUM);
    // 0.133 s, inside the live window, so a collider found off later was switched off by the touch
    // and not by the clock.
    Frames(8);
    ASSERT_TRUE(blast->collider->enabled());
    // A weapon's tag leaves the blast live; the "Character" tag switches the collider off within
    // the call, with no frame in between.
    blast->OnTriggerEnter2D(Hitter("Drawing"));
    EXPECT_TRUE(blast->collider->enabled());
    blast->OnTriggerEnter2D(Hitter("Character"));
    EXPECT_FALSE(blast->collider->enabled());
}

TEST_F(Gimmicks, EachKindHasItsOwnLookAndWidthAndTheSameHeight) {
    std::set<float> widths;
    for (int k = 0; k < Bom::BOM_NUM; ++k) {
        GimmickExplosion* blast = Blast(static_cast<BOM>(k));
        const engine::Vector2 size = blast->collider->size();
        // Exact equality is meant: the width is the table's entry for this kind, unchanged.
        EXPECT_EQ(size.x, blast->colliderSize.at(static_cast<size_t>(k))) << k;
        EXPECT_EQ(size.y, GimmickExplosion::COLLIDER_HEIGHT) << k;
        widths.insert(size.x);
        // The effects are indexed by kind, so kind 1 shows effect 1 and hides the rest.
        for (size_t e = 0; e < blast->explosionEffect.size(); ++e)
            EXPECT_EQ(blast->explosionEffect[e]->activeSelf(), e == static_cast<size_t>(k)) << k << " effect " << e;
    }
    // A set drops duplicates, so two kinds with the same width would make it smaller than BOM_NUM.
    EXPECT_EQ(widths.size(), static_cast<size_t>(Bom::BOM_NUM));
}

// A level-7 fight: its centre trampoline on the stage, and the player's body running onto it.
TEST(TrampolineFight, ThePlayerBouncesOnceAndAgainOnlyAfterTheLockOut) {
    MainScene* battle = content::FightHarness::Start(content::FightSetup{.level = 7});
    ASSERT_NE(battle, nullptr);
    ASSERT_EQ(battle->gimmickObjList.size(), 1u);
    engine::GameObject* pad = battle->gimmickObjList[0].get();
    EXPECT_TRUE(pad->CompareTag("Trampoline"));
    EXPECT_EQ(pad->transform()->parent(), battle->stageObj->transform());
    const engine::Vector3 at = pad->transform()->localPosition();
    // The pad's x is only known to lie within a spread around the centre, so the position read
    // here is used later to put the player on it.
    EXPECT_LE(std::abs(at.x), MainScene::GIMMICK_CENTRE_SPREAD);
    EXPECT_FLOAT_EQ(at.y, MainScene::GIMMICK_Y);
    EXPECT_FLOAT_EQ(pad->transform()->localScale().x, MainScene::GIMMICK_SCALE);
    EXPECT_EQ(GameSaveData::GetBeforeStageObjectType(), GameSaveData::BeforeStageObjectType::TRAMPOLINE_CENTER);

    const auto step = [](int n) {
        for (int i = 0; i < n; ++i) engine::Engine::Get().Step();
    };
    step(215);
    ASSERT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::BATTLE);
    CharacterScript* me = battle->myChara.get();
    // Clearing the velocity means that any upward speed read afterwards came from the pad. Two
    // steps give the physics time to report the contact.
    const auto onto = [&] {
        me->transform()->set_localPosition({at.x, 0, me->transform()->localPosition().z});
        me->rigidbody2D->set_velocity({});
        step(2);
    };
    // Takes the player off the pad, so that the next onto() makes a new contact instead of
    // continuing the old one.
    const auto away = [&] {
        me->transform()->set_localPosition({-1.2f, 0, me->transform()->localPosition().z});
        me->rigidbody2D->set_velocity({});
        step(2);
    };
    away();
    ASSERT_LE(me->trampolineInterval, 0.0f);
    onto();
    // Several body parts touched it; one bounce started the lock-out.
    EXPECT_GT(me->trampolineInterval, CharacterScript::TRAMPOLINE_INTERVAL - 3.0f / 60);
    EXPECT_GT(me->rigidbody2D->velocity().y, 0.0f);
    step(10);
    away();
    onto();  // within 0.6 s: nothing
    // At least 14 steps have passed since the first bounce, so the timer is lower by more than
    // 10/60 s. A second bounce would have put it back to the top.
    EXPECT_LT(me->trampolineInterval, CharacterScript::TRAMPOLINE_INTERVAL - 10.0f / 60);
    EXPECT_FLOAT_EQ(me->rigidbody2D->velocity().y, 0.0f);
    // With the steps before and after, about 0.77 s separate the first bounce from the next
    // contact, which is past the 0.6 s lock-out.
    step(30);
    away();
    onto();
    EXPECT_GT(me->trampolineInterval, CharacterScript::TRAMPOLINE_INTERVAL - 3.0f / 60);
    // This is a plain TEST with no fixture to clean up, so it clears the world itself.
    engine::World::Reset();
}

}  // namespace
