// The avatar's dress rules, the fighter catalogues' fallbacks and the plain-attack ranges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/EnemyListManager.h"
#include "battle/fighter/EnemySwordListManager.h"
#include "battle/fighter/PlainAttackNumbers.h"
#include "drawing/SkinListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "framework/GameSaveData.h"

using engine::GameObject;
using Type = SkinListManager::Type;

namespace {

class FighterCataloguesTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        engine::Log::SetSink([this](engine::LogLevel, const std::string& m) { logs.push_back(m); });
    }
    void TearDown() override { engine::Log::SetSink(nullptr); }

    // A skin catalogue of three skins per part; special skins 1 and 2 are full sets.
    void MakeSkinCatalogue() {
        auto* skins = GameObject::Create("Skins")->AddComponent<SkinListManager>();
        for (auto* list : {&skins->headSkins, &skins->faceSkins, &skins->bodySkins, &skins->legsSkins, &skins->feetSkins,
                           &skins->specialSkins})
            list->assign(3, SkinListManager::Skin{});
        skins->specialSkins[1].isFullset = true;
        skins->specialSkins[1].fullsetHeadNo = 2, skins->specialSkins[1].fullsetFaceNo = 1, skins->specialSkins[1].fullsetBodyNo = 0;
        skins->specialSkins[1].fullsetLegsNo = 2, skins->specialSkins[1].fullsetFeetNo = 1;
        skins->specialSkins[2].isFullset = true;
    }

    // An avatar with three objects per part and three special objects.
    CharacterAvater* MakeAvatar() {
        GameObject* templ = engine::Resources::CreateTemplate("Avatar");
        auto* a = templ->AddComponent<CharacterAvater>();
        a->charaObj = GameObject::Create("Body", templ->transform());
        for (auto* list : {&a->headSkinObj, &a->faceSkinObj, &a->bodySkinObj, &a->legsSkinObj, &a->feetSkinObj, &a->specialSkinObj})
            for (int i = 0; i < 3; ++i) list->push_back(GameObject::Create("Skin", templ->transform()));
        // The avatar never touches full-set entries: the scene leaves them hidden.
        for (int i : {1, 2}) a->specialSkinObj[static_cast<size_t>(i)]->SetActive(false);
        return engine::Instantiate(templ)->GetComponent<CharacterAvater>();
    }

    // Which objects show: the base body, then per part the shown numbers.
    static std::string Shown(CharacterAvater* a) {
        std::string out = a->charaObj->activeSelf() ? "base" : "-";
        for (auto* list : {&a->headSkinObj, &a->faceSkinObj, &a->bodySkinObj, &a->legsSkinObj, &a->feetSkinObj, &a->specialSkinObj}) {
            out += " ";
            bool any = false;
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i]->activeSelf()) out += std::to_string(i), any = true;
            if (!any) out += ".";
        }
        return out;
    }

    std::vector<std::string> logs;
};

TEST_F(FighterCataloguesTest, DressRules) {
    MakeSkinCatalogue();
    CharacterAvater* a = MakeAvatar();
    // Order of the parts: head face body legs feet special.
    EXPECT_EQ(Shown(a), "base . . . 0 . .");  // fresh: base body and legs skin 0
    a->ChangeSkin(Type::HEAD, 2);
    a->ChangeSkin(Type::LEGS, -1);
    EXPECT_EQ(Shown(a), "base 2 . . . . .");
    a->ChangeSkin(Type::SPECIAL, 0);  // a costume in place of the base body
    EXPECT_EQ(Shown(a), "- . . . . . 0");
    a->ChangeSkin(Type::SPECIAL, 1);  // a full set: nothing until its parts are dressed
    EXPECT_EQ(Shown(a), "- . . . . . .");
    a->ChangeSkin(Type::FACE, 1);
    EXPECT_EQ(Shown(a), "base . 1 . . . .");
    a->ChangeSkin(Type::MAX, 1);  // another type: nothing
    EXPECT_EQ(Shown(a), "base . 1 . . . .");
    // A special number outside the list keeps the base body, with an error line.
    a->ChangeSkin(Type::SPECIAL, 7);
    EXPECT_EQ(Shown(a), "base . . . . . .");
    EXPECT_FALSE(logs.empty());
}

TEST_F(FighterCataloguesTest, SavedSkinDress) {
    MakeSkinCatalogue();
    struct Case {
        int head, face, body, legs, feet, special;
        const char* shown;
    };
    const Case cases[] = {
        {-1, -1, -1, 1, -1, -1, "base . . . 1 . ."},  // a new player's selections
        {0, 2, 1, 0, 2, -1, "base 0 2 1 0 2 ."},
        {0, 2, 1, 0, 2, 0, "- . . . . . 0"},      // a costume hides the parts
        {0, 0, 0, 0, 0, 1, "base 2 1 0 2 1 ."},   // a full set dresses its own five parts
    };
    for (const Case& c : cases) {
        const int values[] = {c.head, c.face, c.body, c.legs, c.feet, c.special};
        for (int part = 0; part < 6; ++part) GameSaveData::SetSelectSkinNo(static_cast<Type>(part), values[part], false);
        CharacterAvater* a = MakeAvatar();
        a->DressSavedSkin();
        EXPECT_EQ(Shown(a), c.shown) << c.special;
    }
}

TEST_F(FighterCataloguesTest, CharacterListsFallBackToTheFirstEntry) {
    auto* chars = GameObject::Create("Chars")->AddComponent<CharacterListManager>();
    auto* enemies = GameObject::Create("Enemies")->AddComponent<EnemyListManager>();
    for (const char* name : {"A", "B"}) {
        chars->myCharas.push_back(engine::Resources::CreateTemplate(name));
        enemies->normalCharas.push_back(engine::Resources::CreateTemplate(std::string("N") + name));
        enemies->bossChara.push_back(engine::Resources::CreateTemplate(std::string("Boss") + name));
    }
    struct Case {
        int no;
        const char* chara;
        bool logged;
    };
    for (Case c : {Case{1, "B(Clone)", false}, Case{2, "A(Clone)", true}, Case{-1, "A(Clone)", true}}) {
        logs.clear();
        EXPECT_EQ(chars->InstantiateChara(c.no)->name(), c.chara) << c.no;
        EXPECT_EQ(enemies->InstantiateChara(c.no)->name(), "N" + std::string(c.chara)) << c.no;
        ASSERT_EQ(logs.size(), c.logged ? 2u : 0u);
        if (c.logged) {
            EXPECT_EQ(logs[0], "キャラ番号が存在しません！ --> " + std::to_string(c.no));
        }
    }
    EXPECT_EQ(chars->GetNum(), 2);
    EXPECT_EQ(chars->InstantiateAvaterChara(), nullptr);  // none set in this scene
    // Bosses come in turn; a number past the list wraps instead of failing.
    EXPECT_EQ(enemies->InstantiateBoss(1)->name(), "BossB(Clone)");
    EXPECT_EQ(enemies->InstantiateBoss(3)->name(), "BossB(Clone)");
    EXPECT_EQ(enemies->InstantiateMultiEnemies(0), nullptr);
}

TEST_F(FighterCataloguesTest, ARandomSwordFromOneEntryIsThatEntry) {
    auto* swords = GameObject::Create("Swords")->AddComponent<EnemySwordListManager>();
    GameObject* templ = engine::Resources::CreateTemplate("Only");
    swords->swordList.push_back(templ->AddComponent<SwordScript>());
    for (int i = 0; i < 20; ++i) {
        SwordScript* s = swords->InstantiateRandomSword();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->gameObject()->name(), "Only(Clone)");
    }
    EXPECT_EQ(swords->InstantiateSword(1), nullptr);
    swords->swordList.clear();
    EXPECT_EQ(swords->InstantiateRandomSword(), nullptr);
}

TEST_F(FighterCataloguesTest, PlainAttackRanges) {
    using W = WeaponListManager::WeaponType;
    using C = CreatureScript::CreatureType;
    const std::pair<W, int> weapons[] = {{W::TWO_HANDED_SWORD, 6}, {W::MONK, 6},  {W::DUAL_WIELD, 2}, {W::HUMMER, 2},
                                         {W::TWO_HANDED_BLUNT_INSTRUMENT, 2}, {W::GUN, 1}, {W::BOW, 1}, {W::ROCKET_PUNCH, 1}};
    for (auto [w, last] : weapons) EXPECT_EQ(PlainAttackNumbers::ForWeapon(w), std::make_pair(1, last)) << static_cast<int>(w);
    const std::pair<C, int> creatures[] = {{C::GIANT_BEE, 2},    {C::ONE_EYED_BAT, 1}, {C::MAGMA, 1}, {C::SPIDERLING_VENOM, 2},
                                           {C::TREASURE_CHEST, 2}, {C::TREANT, 2},     {C::KING_COBRA, 1}, {C::WOLF, 2},
                                           {C::GOLEM, 3},         {C::DRAGON, 1}};
    for (auto [c, last] : creatures) EXPECT_EQ(PlainAttackNumbers::ForCreature(c), std::make_pair(1, last)) << static_cast<int>(c);
}

}  // namespace
