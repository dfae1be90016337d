// The treasure box: which strikes count, the lid by hits, the opening by the tenth hit (and its
// end 4 s later) or by command, the coin and weapon boxes, and a box enabled again.
#include <gtest/gtest.h>

#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/SwordScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "framework/GameSaveData.h"
#include "tests/WorldTest.h"

namespace {

using State = CharacterScript::StateType;

// How far the lid stands from a tilt of `degrees` about its x axis.
float LidOff(const BonusStageTreasureBox* box, float degrees) {
    return engine::Quaternion::Angle(box->lidObj->transform()->localRotation(), engine::Quaternion::Euler(degrees, 0, 0));
}

// A box beside a striker whose sword holds one stroke, one hilt and one thrown weapon, each a
// trigger, and has a shot in flight; strikes are handed to the box as the physics would.
class BoxStrikes : public WorldTest {
protected:
    BoxStrikes() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        auto* boxGo = engine::GameObject::Create("Box");
        boxGo->SetActive(false);
        box = boxGo->AddComponent<BonusStageTreasureBox>();
        box->lidObj = engine::GameObject::Create("Lid", boxGo->transform());
        boxGo->SetActive(true);
        fighter = engine::GameObject::Create("Fighter")->AddComponent<CharacterScript>();
        sword = engine::GameObject::Create("Sword")->AddComponent<SwordScript>();
        sword->Chara = fighter;
        for (const char* tag : {"Drawing", "SwordHilt", "WeaponThrow"}) {
            engine::GameObject* part = engine::GameObject::Create(tag, sword->transform());
            part->set_tag(tag);
            auto* c = part->AddComponent<engine::PolygonCollider2D>();
            c->set_isTrigger(true);
            parts.push_back(c);
        }
        // A shot flies on its own and names its sword.
        engine::GameObject* shot = engine::GameObject::Create("Shot");
        shot->set_tag("Bullet");
        shot->AddComponent<BulletLaserScript>()->Sword = sword;
        parts.push_back(shot->AddComponent<engine::BoxCollider2D>());
    }
    // One swing: counters cleared, then `contacts` contacts of the stroke.
    void Swing(State state, int contacts = 1, engine::Collider2D* with = nullptr) {
        sword->ClearHitCount();
        for (int i = 0; i < contacts; ++i) {
            fighter->State = state;
            box->OnTriggerEnter2D(with ? with : parts[0]);
        }
    }
    BonusStageTreasureBox* box = nullptr;
    CharacterScript* fighter = nullptr;
    SwordScript* sword = nullptr;
    std::vector<engine::Collider2D*> parts;
};

TEST_F(BoxStrikes, TheLidTiltsWithEachHitAndTheTenthOpensAndEndsFourSecondsLater) {
    for (int i = 0; i < 9; ++i) Swing(i % 2 ? State::JUMP : State::ATTACK);
    Frames(1);
    EXPECT_EQ(box->hitCount, 9);
    EXPECT_FALSE(box->IsOpen);
    EXPECT_LT(LidOff(box, -27.0f), 1e-2f);
    Swing(State::IDLE, 1, parts[1]);  // a hilt counts as the stroke does
    Frames(1);
    EXPECT_TRUE(box->IsOpen);
    EXPECT_LT(LidOff(box, -130.0f), 1e-2f);
    Frames(4 * 60 - 3);
    EXPECT_FALSE(box->IsEnd);
    Frames(4);
    EXPECT_TRUE(box->IsEnd);
    // Open, it counts nothing more.
    Swing(State::ATTACK);
    EXPECT_EQ(box->hitCount, BonusStageTreasureBox::OPEN_HIT_NUM);
}

// Strikes that do not count: the striker's state, a worn-out swing, a thrown weapon. Each but
// the thrown weapon still raises the sword's first counter.
TEST_F(BoxStrikes, OnlyAnAttackingIdleOrJumpingStrikerWithAFreshSwingCounts) {
    struct Case {
        const char* what;
        State state;
        int counterBefore;
        size_t part;
        int hits, counterAfter;
    };
    const Case cases[] = {
        {"guarding", State::DEFENSE, 0, 0, 0, 1},   {"staggering", State::STAGGER, 0, 0, 0, 1},
        {"knocked back", State::DAMAGE, 0, 0, 0, 1}, {"swing at 4", State::ATTACK, 4, 0, 1, 5},
        {"swing at 5", State::ATTACK, 5, 0, 0, 6},   {"thrown weapon", State::ATTACK, 0, 2, 0, 0},
        {"shot", State::JUMP, 0, 3, 1, 1},
    };
    for (const Case& c : cases) {
        box->hitCount = 0;
        sword->HitCount.fill(0);
        sword->HitCount[0] = c.counterBefore;
        fighter->State = c.state;
        box->OnTriggerEnter2D(parts[c.part]);
        EXPECT_EQ(box->hitCount, c.hits) << c.what;
        EXPECT_EQ(sword->HitCount[0], c.counterAfter) << c.what;
    }
}

// On the real physics: the counted hit switches the sword's colliders off, so the stroke still
// lying over the box does not count again.
TEST_F(BoxStrikes, OneSwingCountsOnceWhateverItsStrokesTouch) {
    auto* hitBox = box->gameObject()->AddComponent<engine::BoxCollider2D>();
    hitBox->set_isTrigger(true);
    hitBox->set_size({100, 100});
    auto* stroke = static_cast<engine::PolygonCollider2D*>(parts[0]);
    for (size_t i = 1; i < parts.size(); ++i) parts[i]->gameObject()->SetActive(false);
    stroke->SetPath(0, {{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    sword->drawingColliderList.push_back(stroke);
    Frames(3);
    EXPECT_EQ(box->hitCount, 1);
    EXPECT_FALSE(stroke->enabled());
    // The next swing switches them on again over the box: one more.
    sword->ClearHitCount();
    sword->SetActiveCollider(true);
    Frames(3);
    EXPECT_EQ(box->hitCount, 2);
}

TEST_F(BoxStrikes, ABoxEnabledAgainIsClosedAndNeverEndsFromTheEarlierOpening) {
    for (int i = 0; i < 10; ++i) Swing(State::ATTACK);
    Frames(2);
    ASSERT_TRUE(box->IsOpen);
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    EXPECT_FALSE(box->IsOpen);
    EXPECT_EQ(box->hitCount, 0);
    Frames(5 * 60);
    EXPECT_FALSE(box->IsEnd);
    EXPECT_LT(LidOff(box, 0.0f), 1e-2f);
}

// The reward boxes of the game scene, opened on command as after a boss win.
class RewardBox : public WorldTest {
protected:
    RewardBox() { options.log = false; }
    MainScene* Scene(int level) {
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        content::RegisterGameContent();
        EXPECT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
        Frames(5);
        return MainScene::Instance();
    }
    static bool GlowShown(const BonusStageTreasureBox* box) {
        for (const auto& l : box->lightEffect)
            if (l && l->gameObject()->activeSelf()) return true;
        return false;
    }
    static int Weapons(const BonusStageTreasureBox* box) {
        int n = 0;
        for (const auto& w : box->weaponObjs) n += w ? 1 : 0;
        return n;
    }
};

TEST_F(RewardBox, AWeaponBoxKeepsItsGlowAndReleasesThePacksThreeWeapons) {
    MainScene* battle = Scene(140);
    ASSERT_NE(battle, nullptr);
    battle->rootObj->SetActive(true);
    BonusStageTreasureBox* box = battle->GetTreasureBox();
    ASSERT_EQ(box, battle->weaponBox.get());
    EXPECT_TRUE(box->IsWeaponBox);
    EXPECT_FALSE(battle->treasureBox->gameObject()->activeSelf());
    box->Open();
    EXPECT_TRUE(GlowShown(box));
    EXPECT_EQ(Weapons(box), 0);  // they come when the box lands from its hop
    Frames(45);
    EXPECT_EQ(Weapons(box), 3);
    for (const auto& w : box->weaponObjs) EXPECT_EQ(w->transform()->parent(), box->transform()->parent());
    Frames(5 * 60);
    EXPECT_FALSE(box->IsEnd);
    // Shown again, it is closed and the weapons of the last opening are gone.
    box->gameObject()->SetActive(false);
    box->gameObject()->SetActive(true);
    EXPECT_EQ(Weapons(box), 0);
    EXPECT_FALSE(box->IsOpen);
}

TEST_F(RewardBox, PastTheLastPackACoinBoxBurstsCoinsAndHidesItsGlow) {
    MainScene* battle = Scene(150);
    ASSERT_NE(battle, nullptr);
    battle->rootObj->SetActive(true);
    BonusStageTreasureBox* box = battle->GetTreasureBox();
    ASSERT_EQ(box, battle->treasureBox.get());
    EXPECT_FALSE(battle->weaponBox->IsWeaponBox);
    EXPECT_FALSE(battle->weaponBox->gameObject()->activeSelf());
    box->Open();
    EXPECT_FALSE(GlowShown(box));
    Frames(45);
    EXPECT_EQ(Weapons(box), 0);
    EXPECT_TRUE(box->coinBurstEffect->isPlaying());
}

}  // namespace
