// Renders the fighters into PNG contact sheets and filmstrips in the build folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/fighter/CharacterAvater.h"
#include "content/Catalogues.h"
#include "content/FighterAvatar.h"
#include "content/FighterCatalogue.h"
#include "battle/fighter/CreatureScript.h"
#include "battle/fighter/EnemyColorSet.h"
#include "battle/fighter/EnemyListManager.h"
#include "battle/fighter/CharacterListManager.h"
#include "battle/fighter/EnemySwordListManager.h"
#include "battle/WeaponScript.h"
#include "engine/animation/PuppetRenderer.h"
#include "content/FighterClips.h"
#include "content/FighterPuppet.h"
#include "content/FlatParts.h"
#include "content/ShapeKit.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/animation/ActionController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/PuppetRig.h"
#include "framework/GameSaveData.h"
#include "tests/content/ContactSheet.h"

using engine::GameObject;
using testsheet::BuildFolderFile;
using testsheet::ContactSheet;

namespace {

// The in-memory store matters here because the avatar tests save skin selections, which would
// otherwise outlive the test.
class FighterSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
    }
};

// A plain blade with a hilt along the hand anchor's +y.
void HoldBlade(engine::Transform* hand) {
    GameObject* blade = GameObject::Create("Blade", hand);
    // The edge runs from 0.1 up to a tip at 1.12 along the anchor's y axis.
    content::AddFlatPart(blade, "Edge", ShapeKit::Poly{{-0.05f, 0.1f}, {0.05f, 0.1f}, {0.035f, 1.0f}, {0.0f, 1.12f}, {-0.035f, 1.0f}},
                         engine::Color::Hex(0xCFD8E3));
    content::AddFlatPart(blade, "Guard", ShapeKit::RoundBox({0.0f, 0.1f}, 0.26f, 0.06f, 0.02f), engine::Color::Hex(0xF5B82E));
    // Spans -0.2 to 0.08, so the anchor's origin lies inside the grip and the hand appears to hold
    // it.
    content::AddFlatPart(blade, "Grip", ShapeKit::Rect(-0.03f, -0.2f, 0.03f, 0.08f), engine::Color::Hex(0x7A4A2A));
}

// A body posed t seconds into a state, held there.
content::FighterBody PosedBody(const std::string& controller, const std::string& state, float t, bool blade) {
    GameObject* root = GameObject::Create("Fighter");
    // Turned a quarter about the vertical axis, so that the fighter faces +x and is seen from the
    // side.
    root->transform()->set_localEulerAngles({0.0f, 90.0f, 0.0f});
    content::FighterBody b = content::BuildHumanBody(root, {}, controller);
    // Switched off so that the controller's own updates cannot change the state chosen below while
    // the sheet renders.
    b.controller->set_enabled(false);
    b.controller->rightWeapon = engine::ActionController::TWO_HANDED_SWORD;
    // DualWield goes without hand IK, since its left hand carries a blade of its own.
    b.handIK->engaged = controller != "DualWield";
    if (blade) {
        HoldBlade(b.rightHandAnchor);
        if (controller == "DualWield") HoldBlade(b.leftHandAnchor);
    }
    EXPECT_TRUE(b.animator->Play(state)) << controller << " " << state;
    // A cross-fade of zero length shows the new state at once; otherwise the picture could be a
    // blend with the pose before it.
    b.rig->CrossFade(0.0f);
    b.animator->speed = 0.0f;  // the frame that renders the sheet must not move it on
    // Applies the state at its start without letting time pass.
    b.animator->Advance(0.0f);
    // Speed is put back to 1 just for the step to t, because an advance at speed 0 would not move
    // the clip. It returns to 0 afterwards to hold the pose.
    b.animator->speed = 1.0f;
    b.animator->Advance(t);
    b.animator->speed = 0.0f;
    return b;
}

// One sheet per controller, with a row for each state and six moments of its clip across the row.
// A new body is built for every cell, so no pose carries over from the cell before.
TEST_F(FighterSheetTest, FilmstripsOfEveryHumanClip) {
    for (const std::string& controller : content::FighterClips::HumanControllerNames()) {
        auto c = content::FighterClips::Controller(controller);
        ASSERT_NE(c, nullptr) << controller;
        const int rows = static_cast<int>(c->states.size());
        ContactSheet sheet(6, rows, 110);
        for (int row = 0; row < rows; ++row) {
            const auto& state = c->states[static_cast<size_t>(row)];
            const float length = state.clip->length;
            for (int f = 0; f < 6; ++f) {
                // The sixth frame lies at five sixths of the clip, not at its end: a clip of 1.2
                // seconds is shown at 0, 0.2, 0.4, 0.6, 0.8 and 1.0. For a loop the end would only
                // repeat the first frame.
                const float t = length * static_cast<float>(f) / 6.0f;
                content::FighterBody b = PosedBody(controller, state.name, t, true);
                sheet.Stand(b.root, row * 6 + f, 2.6f);
            }
        }
        const std::string path = BuildFolderFile("fighter_clips_" + controller + ".png");
        ASSERT_TRUE(sheet.Save(path));
    }
}

// An avatar in its idle pose, holding a blade.
CharacterAvater* IdleAvatar() {
    // Both tests that call this build the catalogues first and choose the skin afterwards.
    content::FighterBody b = PosedBody("TwoHandedSword", "Idle", 0.3f, true);
    return content::AddAvatar(b);
}

// Dresses avatars through the saved selections, the way the game restores them: first six fixed
// combinations, then each full set alone.
TEST_F(FighterSheetTest, AvatarInSavedSkinsAndEveryFullSet) {
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    SkinListManager* skins = SkinListManager::Instance();
    ASSERT_NE(skins, nullptr);
    using T = SkinListManager::Type;
    // Saved selections: head, face, body, legs, feet, special.
    const int saved[6][6] = {
        {-1, -1, -1, 1, -1, -1}, {1, 2, 1, 1, 1, -1}, {4, 11, 10, 4, 7, -1},
        {5, 16, 7, 5, 2, -1},    {8, 26, 15, 13, 9, -1}, {-1, -1, -1, 1, -1, 1},
    };
    std::vector<int> fullSets;
    for (int no = 0; no < skins->GetNum(T::SPECIAL); ++no)
        if (skins->IsFullset(T::SPECIAL, no)) fullSets.push_back(no);
    // The six saved combinations fill the first row, and the full sets take as many further rows
    // as they need, rounded up. Seven sets give 1 + 12 / 6 = 3 rows.
    ContactSheet sheet(6, 1 + static_cast<int>(fullSets.size() + 5) / 6, 200);
    int cell = 0;
    for (const auto& combo : saved) {
        // The selections must be stored before DressSavedSkin runs, as it takes no arguments and
        // reads them from the save data. A value of -1 leaves the part without a selection.
        for (int part = 0; part < 6; ++part) GameSaveData::SetSelectSkinNo(static_cast<T>(part), combo[part], false);
        CharacterAvater* avatar = IdleAvatar();
        avatar->DressSavedSkin();
        sheet.Stand(avatar->gameObject(), cell++, 2.6f);
    }
    for (int no : fullSets) {
        // Clears the five other parts first, because the last saved combination leaves a legs
        // selection behind that would otherwise be worn with every full set.
        for (int part = 0; part < 5; ++part) GameSaveData::SetSelectSkinNo(static_cast<T>(part), -1, false);
        GameSaveData::SetSelectSkinNo(T::SPECIAL, no, false);
        CharacterAvater* avatar = IdleAvatar();
        avatar->DressSavedSkin();
        sheet.Stand(avatar->gameObject(), cell++, 2.6f);
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("fighter_avatar_skins.png")));
}

// Puts each skin on by itself through ChangeSkin, without going through the saved selections.
TEST_F(FighterSheetTest, EveryWornSkin) {
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    SkinListManager* skins = SkinListManager::Instance();
    using T = SkinListManager::Type;
    // Has room for 156 cells, counting the blanks that end each part's last row. A larger
    // catalogue may need more rows.
    ContactSheet sheet(12, 13, 110);
    int cell = 0;
    for (int part = 0; part < 6; ++part) {
        const T type = static_cast<T>(part);
        for (int no = 0; no < skins->GetNum(type); ++no) {
            CharacterAvater* avatar = IdleAvatar();
            avatar->ChangeSkin(type, no);
            sheet.Stand(avatar->gameObject(), cell++, 2.6f);
        }
        // Moves on to the start of the next row, so that each part begins its own. At cell 14 this
        // adds 10 and gives 24; at 24 it adds 0, so no blank row appears.
        cell += (12 - cell % 12) % 12;
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("fighter_worn_skins.png")));
}

// Stands a fighter from a template in its idle pose, facing +x.
GameObject* IdleFighter(GameObject* fighter) {
    fighter->transform()->set_localEulerAngles({0.0f, 90.0f, 0.0f});
    content::FighterBody b = content::FindBody(fighter);
    EXPECT_NE(b.animator, nullptr) << fighter->name();
    // A fighter without an animator is reported but still returned, unposed, so the remaining
    // fighters get drawn. The function returns a value, which rules out the ASSERT macros here.
    if (!b.animator) return fighter;
    b.controller->set_enabled(false);
    b.animator->Play("Idle");
    b.rig->CrossFade(0.0f);
    b.animator->Advance(0.3f);
    // Holds the pose through the frame that renders the sheet.
    b.animator->speed = 0.0f;
    return fighter;
}

// Works in two passes. The first instantiates the templates to check their parts and colours; the
// second starts again from an empty world and lines up every fighter and some swords on one sheet.
TEST_F(FighterSheetTest, EveryFighterTemplateIdle) {
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    auto* chars = CharacterListManager::Instance();
    auto* enemies = EnemyListManager::Instance();
    auto* swords = EnemySwordListManager::Instance();
    ASSERT_TRUE(chars && enemies && swords);
    ASSERT_EQ(enemies->GetBossNum(), 11);
    int creatures = 0;
    for (int i = 0; i < enemies->GetBossNum(); ++i) {
        GameObject* boss = enemies->InstantiateBoss(i);
        if (auto* c = boss->GetComponent<CreatureScript>()) {
            ++creatures;
            EXPECT_TRUE(c->weaponObj) << boss->name();
            EXPECT_NE(c->BloodColor(), (engine::Color(0.8f, 0.0f, 0.0f, 0.8f) * 0.0f)) << boss->name();
        }
    }
    // Ten of the eleven bosses are creatures, so exactly one has no CreatureScript.
    EXPECT_EQ(creatures, 10);
    for (int i = 0; i < enemies->GetMultiEnemiesNum(); ++i) {
        auto* colors = enemies->InstantiateMultiEnemies(i)->GetComponent<EnemyColorSet>();
        ASSERT_NE(colors, nullptr);
        EXPECT_GE(colors->VariantCount(), 2);
        auto before = colors->meshRenderer->materials;
        // Variant 1 exists only if there are at least two variants, which the check above expects.
        // Applying it must change the materials noted before the call.
        colors->Apply(1);
        EXPECT_NE(colors->meshRenderer->materials, before);
    }
    // Clears away the fighters of the first pass so they cannot show up in the sheet. The managers
    // belong to the old world too, so they are built and fetched again before further use.
    engine::Engine::Reset();
    engine::Resources::Clear();
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    chars = CharacterListManager::Instance();
    enemies = EnemyListManager::Instance();
    swords = EnemySwordListManager::Instance();

    std::vector<GameObject*> fighters = {chars->InstantiateAvaterChara(), chars->InstantiatePoweredSuitChara()};
    for (int i = 0; i < enemies->GetMultiEnemiesNum(); ++i) {
        auto* colors = enemies->InstantiateMultiEnemies(i)->GetComponent<EnemyColorSet>();
        fighters.push_back(colors->gameObject());
        // Starts at 1 because the instance added just above already stands for variant 0, the look
        // the template comes with.
        for (int v = 1; v < colors->VariantCount(); ++v) {
            GameObject* variant = enemies->InstantiateMultiEnemies(i);
            variant->GetComponent<EnemyColorSet>()->Apply(v);
            fighters.push_back(variant);
        }
    }
    for (int i = 0; i < enemies->GetBossNum(); ++i) fighters.push_back(enemies->InstantiateBoss(i));
    // The number of rows the fighters fill, rounded up, which is also the index of the row after
    // them. With 25 fighters it is 30 / 6 = 5, so the swords start at cell 30.
    const int swordRow = static_cast<int>(fighters.size() + 5) / 6;
    ContactSheet sheet(6, swordRow + 1, 200);
    for (size_t i = 0; i < fighters.size(); ++i) {
        GameObject* f = IdleFighter(fighters[i]);
        // Creatures are left without the test blade.
        if (content::FighterBody b = content::FindBody(f); b.rightHandAnchor && !f->GetComponent<CreatureScript>())
            HoldBlade(b.rightHandAnchor);
        sheet.Stand(f, static_cast<int>(i), 2.8f);
    }
    // Stops at six swords, the width of the single row kept for them.
    for (int i = 0; i < swords->GetNum() && i < 6; ++i) {
        SwordScript* s = swords->InstantiateSword(i);
        sheet.Place(s->gameObject(), swordRow * 6 + i);
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("fighter_templates.png")));
}

// One row per creature: its idle pose, then six moments of Attack1.
TEST_F(FighterSheetTest, CreatureAttackFilmstrips) {
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    auto* enemies = EnemyListManager::Instance();
    std::vector<GameObject*> creatures;
    // Each boss is instantiated once just to learn whether it is a creature; the others are
    // destroyed straight away so they do not stand in the picture.
    for (int i = 0; i < enemies->GetBossNum(); ++i)
        if (GameObject* boss = enemies->InstantiateBoss(i); boss->GetComponent<CreatureScript>()) creatures.push_back(boss);
        else engine::Destroy(boss);
    ContactSheet sheet(7, static_cast<int>(creatures.size()), 130);
    for (size_t row = 0; row < creatures.size(); ++row) {
        // Copied before the creature is destroyed, because the name is needed to find its template
        // again for every frame.
        const std::string name = creatures[row]->name();
        engine::Destroy(creatures[row]);
        for (int f = 0; f < 7; ++f) {
            // Turns the instance's name back into a boss number: an instance is called after its
            // template with "(Clone)" added, and the template's position in the list is the
            // number. This relies on the list having the same order as InstantiateBoss.
            GameObject* c = enemies->InstantiateBoss(static_cast<int>(std::find_if(content::BossTemplateNames().begin(),
                                                                                    content::BossTemplateNames().end(),
                                                                                    [&](const std::string& n) { return n + "(Clone)" == name; }) -
                                                                       content::BossTemplateNames().begin()));
            c->transform()->set_localEulerAngles({0.0f, 90.0f, 0.0f});
            content::FighterBody b = content::FindBody(c);
            b.controller->set_enabled(false);
            const std::string state = f == 0 ? "Idle" : "Attack1";
            ASSERT_TRUE(b.animator->Play(state)) << name;
            b.rig->CrossFade(0.0f);
            // The attack frames start at f = 1, so they lie at 0/6 to 5/6 of the clip. The length
            // is that of the state now playing, so Play has to come first.
            b.animator->Advance(f == 0 ? 0.2f : b.animator->stateLength() * (f - 1) / 6.0f);
            b.animator->speed = 0.0f;
            sheet.Stand(c, static_cast<int>(row) * 7 + f, 2.8f);
        }
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("fighter_creatures.png")));
}

}  // namespace
