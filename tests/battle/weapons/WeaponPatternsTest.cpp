// The weapons' own timing and the shots' own lives, on a small fixture: a shooter (a fighter
// object, its sword and a catalogue weapon under it), a container the shots are made in, and
// body-part targets (tag "Character") of a second fighter where the shots fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <type_traits>
#include <vector>

#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletExplosionScript.h"
#include "battle/weapons/BulletRocketScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/ShootingWeapons.h"
#include "battle/weapons/SwordScript.h"
#include "content/Catalogues.h"
#include "content/WeaponRigs.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/WorldTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using WT = WeaponListManager::WeaponType;
using ST = WeaponListManager::SpecialWeaponType;

constexpr int kGatling = 70, kFlamethrower = 71, kBazooka = 74, kHelicopterGun = 90, kDragon = 86, kQuadRockets = 87,
              kRifle = 28;

class WeaponPatterns : public WorldTest {
protected:
    WeaponPatterns() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        engine::Layers::Define(23, "EnemyDrawing");
        GameObject* catalogue = GameObject::Create("Catalogues");
        list = catalogue->AddComponent<WeaponListManager>();
        content::FillWeaponList(*list);
        // The fight's frame: the shots are drawn and sized in its local units.
        container = GameObject::Create("Container")->transform();
        container->set_localScale({340, 340, 340});
    }
    // A fighter with its sword and weapon `no` in its hand, facing +x at x.
    WeaponScript* Shooter(int no, bool player = true, float x = 0) {
        GameObject* fighter = GameObject::Create(player ? "Me" : "Enemy");
        fighter->transform()->set_position({x, 0, 0});
        auto* chara = fighter->AddComponent<CharacterScript>();
        chara->myFlg = player;
        chara->set_enabled(false);  // a holder only: no fight runs here
        GameObject* swordGo = GameObject::Create("Sword", fighter->transform());
        auto* sword = swordGo->AddComponent<SwordScript>();
        sword->Chara = chara;
        WeaponScript* w = list->InstantiateWeapon(no);
        w->transform()->SetParent(swordGo->transform(), false);
        w->Init(no, list->GetType(no), false);
        // Aim the muzzle straight along +x from where it is.
        w->gunshotAnchor->set_rotation(engine::Quaternion::Euler(0, 90, 0));
        chara->SetWeaponKinds(list->GetType(no), list->GetSpecialWeaponType(no), false);
        chara->Sword = sword;
        return w;
    }
    // A body part of another fighter, `x` world units along the shots' way.
    GameObject* Target(float x) {
        GameObject* f = GameObject::Create("Target");
        auto* chara = f->AddComponent<CharacterScript>();
        chara->myFlg = false;
        chara->set_enabled(false);
        GameObject* part = GameObject::Create("Part", f->transform());
        part->set_tag("Character");
        auto* box = part->AddComponent<engine::BoxCollider2D>();
        box->set_size({60, 4000});
        box->set_isTrigger(true);
        f->transform()->set_position({x, 0, 0});
        return part;
    }
    void Fire(WeaponScript* w) {
        CharacterScript* c = w->transform()->parent()->parent()->GetComponent<CharacterScript>();
        w->PlayAttack(c->SpecialWeaponType(), c->WeaponType(), container, {});
    }
    template <class T = BulletScript>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (auto* b : container->gameObject()->GetComponentsInChildren<BulletScript>()) {
            const bool blast = dynamic_cast<BulletExplosionScript*>(b) != nullptr;
            if (blast != std::is_same_v<T, BulletExplosionScript>) continue;
            if (auto* t = dynamic_cast<T*>(b)) out.push_back(t);
        }
        return out;
    }
    // Frames, noting every shot made.
    void Run(int n) {
        for (int i = 0; i < n; ++i) {
            Frames(1);
            for (auto* b : Live()) made.insert(b->order());
        }
    }

    WeaponListManager* list = nullptr;
    engine::Transform* container = nullptr;
    std::set<uint64_t> made;
};

TEST_F(WeaponPatterns, BurstsFireTheirShotsOnTheirBeat) {
    struct Case {
        int weapon;
        int firstFrame;  // the frame of the first shot after the attack
        int shots;
        int lastFrame;   // by then all are out
    };
    // Gatling 10 x 0.05 s; flamethrower 20 x 0.05 s; dragon 0.2 s, then 10 x 0.05 s; machine gun
    // as the helicopter, 10 x 0.05 s; the quad launcher at once.
    for (const Case c : {Case{kGatling, 3, 10, 30}, Case{kFlamethrower, 3, 20, 60}, Case{kDragon, 15, 10, 42},
                         Case{kHelicopterGun, 3, 10, 30}, Case{kQuadRockets, 0, 1, 0}}) {
        SCOPED_TRACE(c.weapon);
        engine::World::Reset(options);
        SetUp();
        WeaponScript* w = Shooter(c.weapon);
        made.clear();
        Fire(w);
        for (auto* b : Live()) made.insert(b->order());
        if (c.firstFrame > 0) {
            Run(c.firstFrame - 1);
            EXPECT_TRUE(made.empty());
            Run(1);
        }
        EXPECT_EQ(made.size(), 1u);
        Run(std::max(0, c.lastFrame - c.firstFrame) + 1);
        EXPECT_EQ(static_cast<int>(made.size()), c.shots);
        Run(30);
        EXPECT_EQ(static_cast<int>(made.size()), c.shots) << "fired on after the burst";
    }
}

TEST_F(WeaponPatterns, GatlingBurstsRunSideBySideWhileTheDragonFiresOneAtATime) {
    WeaponScript* gatling = Shooter(kGatling);
    Fire(gatling);
    Run(12);  // 0.2 s
    Fire(gatling);
    Run(31);  // 0.7 s after the first attack; none has lived its second yet
    EXPECT_EQ(Live().size(), 20u);

    for (auto* b : Live()) engine::Destroy(b->gameObject());
    Frames(1);
    made.clear();
    WeaponScript* dragon = Shooter(kDragon, true, 2000);
    Fire(dragon);
    Run(20);
    Fire(dragon);  // during the burst: refused, the burst goes on unchanged
    Run(40);
    EXPECT_EQ(made.size(), 10u);
    EXPECT_FALSE(dragon->GetComponent<DragonScript>()->IsAttacking());
    Fire(dragon);
    Run(45);
    EXPECT_EQ(made.size(), 20u);
}

TEST_F(WeaponPatterns, TheBazookaShowsItsRocketAgainAfterItsReloadAndAGunShotHasNoLag) {
    for (float lag : {0.3f, 1.5f}) {
        SCOPED_TRACE(lag);
        engine::World::Reset(options);
        SetUp();
        made.clear();
        WeaponScript* w = Shooter(kBazooka);
        auto* bazooka = w->GetComponent<BazookaScript>();
        bazooka->lag = lag;
        Fire(w);
        int shotFrame = 0, shownFrame = 0;
        for (int f = 1; f <= 150 && !shownFrame; ++f) {
            Run(1);
            if (!shotFrame && !made.empty()) {
                shotFrame = f;
                EXPECT_FALSE(bazooka->ballet->activeSelf()) << "the rocket has left";
            } else if (shotFrame && bazooka->ballet->activeSelf()) {
                shownFrame = f;
            }
        }
        EXPECT_NEAR(shotFrame, lag * 60, 1) << shownFrame;
        // Shown again 1.2 s after the attack, or right after the shot when the lag is longer.
        EXPECT_NEAR(shownFrame, lag < BazookaScript::RELOAD_TIME ? 72 : shotFrame + 1, 1);
        EXPECT_EQ(made.size(), 1u);
    }
    // A plain gun fires in the attack itself.
    WeaponScript* rifle = Shooter(kRifle, true, 3000);
    const size_t before = Live().size();
    Fire(rifle);
    EXPECT_EQ(Live().size(), before + 1);
}

TEST_F(WeaponPatterns, ShotsFlyStraightAndOnlyTheHelicopterSpreads) {
    WeaponScript* gatling = Shooter(kGatling);
    Fire(gatling);
    Run(30);
    std::set<float> heights, ways;
    for (auto* b : Live()) {
        heights.insert(b->transform()->position().y);
        ways.insert(b->GunVector.y);
    }
    EXPECT_GT(heights.size(), 5u) << "a burst sweeps up and down";
    EXPECT_EQ(ways.size(), 1u) << "but every shot flies the same way";
    for (auto* b : Live()) engine::Destroy(b->gameObject());
    Frames(1);

    WeaponScript* heli = Shooter(kHelicopterGun, true, 5000);
    Fire(heli);
    Run(30);
    ways.clear();
    for (auto* b : Live()) ways.insert(b->GunVector.y);
    EXPECT_EQ(ways.size(), 10u);
}

TEST_F(WeaponPatterns, AnEnemysShotsAreOnTheEnemysLayer) {
    const int enemyLayer = engine::LayerMask::NameToLayer("EnemyDrawing");
    Fire(Shooter(kRifle, false));
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0]->gameObject()->layer(), enemyLayer);
    for (auto* b : Live()) engine::Destroy(b->gameObject());
    Frames(1);
    Fire(Shooter(kRifle, true, 4000));
    ASSERT_EQ(Live().size(), 1u);
    EXPECT_EQ(Live()[0]->gameObject()->layer(), engine::LayerMask::NameToLayer("Shot")) << "the template's own layer";
}

TEST_F(WeaponPatterns, ABulletEndsOnTheFirstBodyItTouchesOrAfterItsSecond) {
    Target(300);
    Target(600);
    WeaponScript* rifle = Shooter(kRifle);
    Fire(rifle);
    Run(4);
    EXPECT_TRUE(Live().empty()) << "the bullet goes on the first body it touches";

    // A bullet that meets nothing lives its second and goes.
    WeaponScript* far = Shooter(kRifle, true, -100000);
    far->gunshotAnchor->set_rotation(engine::Quaternion::Euler(0, -90, 0));
    Fire(far);
    Run(59);
    EXPECT_EQ(Live().size(), 1u);
    Run(2);
    EXPECT_TRUE(Live().empty());
}

TEST_F(WeaponPatterns, ARocketBurstsOnceAndItsBlastShowsOnceWhateverItTouches) {
    Target(400);
    Target(430);  // a second body right behind the first
    WeaponScript* w = Shooter(kQuadRockets);
    Fire(w);
    Run(12);
    EXPECT_TRUE(Live<BulletRocketScript>().empty());
    const auto blasts = Live<BulletExplosionScript>();
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_TRUE(blasts[0]->IsBlasted());
    EXPECT_FALSE(blasts[0]->collider->enabled());
    EXPECT_TRUE(blasts[0]->explosionEffect->activeSelf());
    EXPECT_EQ(blasts[0]->Sword.get(), w->GetSword());
    Run(60 * 5 + 2);
    EXPECT_TRUE(Live<BulletExplosionScript>().empty()) << "a shown blast goes 5 s later";
}

// Ten minutes of constant fire from a gatling, a bazooka and a flamethrower, at a body in the
// way and into the open: shots, blasts and flashes go by themselves, so the number of live
// objects levels off instead of growing.
TEST_F(WeaponPatterns, TenMinutesOfFireKeepTheLiveObjectsBounded) {
    Target(900);
    std::vector<WeaponScript*> guns = {Shooter(kGatling), Shooter(kBazooka, true, 0), Shooter(kFlamethrower, true, -3000)};
    guns[2]->gunshotAnchor->set_rotation(engine::Quaternion::Euler(0, -90, 0));
    size_t firstMinute = 0, afterwards = 0;
    for (int frame = 0; frame < 60 * 600; ++frame) {
        if (frame % 30 == 0)
            for (WeaponScript* g : guns) Fire(g);
        Frames(1);
        const size_t live = engine::Engine::Get().objectCount();
        (frame < 3600 ? firstMinute : afterwards) = std::max(frame < 3600 ? firstMinute : afterwards, live);
    }
    EXPECT_LE(afterwards, firstMinute + 5);
    EXPECT_LT(afterwards, 2000u);
}

}  // namespace
