// The avatar template wears every skin of the catalogue, and starts as the base body.
#include <gtest/gtest.h>

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "content/Catalogues.h"
#include "drawing/SkinListManager.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/animation/PuppetPiece.h"

using engine::GameObject;
using Type = SkinListManager::Type;

namespace {

// Checks three things about a fresh avatar: each part's list holds one object per catalogue skin,
// only the base legs are switched on, and only the show-nothing entries lack polygons.
TEST(FighterAvatarTest, OneWornObjectPerSkinAndAFreshAvatarShowsTheBaseBody) {
    engine::Engine::Reset();
    engine::Resources::Clear();
    engine::PlayerPrefs::UseMemory();
    content::BuildCatalogues(GameObject::Create("Catalogues"));
    SkinListManager* skins = SkinListManager::Instance();
    GameObject* fighter = CharacterListManager::Instance()->InstantiateAvaterChara();
    ASSERT_NE(fighter, nullptr);
    CharacterAvater* a = fighter->GetComponent<CharacterAvater>();
    ASSERT_NE(a, nullptr);
    // The order has to follow the numeric values of Type, because the loop below casts the index
    // straight to a Type. Swapping two entries would compare one part's objects with another
    // part's catalogue.
    const std::vector<engine::Ref<GameObject>>* lists[] = {&a->headSkinObj, &a->faceSkinObj, &a->bodySkinObj,
                                                           &a->legsSkinObj, &a->feetSkinObj, &a->specialSkinObj};
    for (int part = 0; part < 6; ++part) {
        const Type type = static_cast<Type>(part);
        // This has to stop the test on a mismatch: the inner loop indexes the list by catalogue
        // number and would read past the end of a shorter one.
        ASSERT_EQ(static_cast<int>(lists[part]->size()), skins->GetNum(type)) << part;
        for (int no = 0; no < skins->GetNum(type); ++no) {
            GameObject* skin = (*lists[part])[static_cast<size_t>(no)].get();
            ASSERT_NE(skin, nullptr);
            // Legs skin 0 is the only object expected to be active.
            EXPECT_EQ(skin->activeSelf(), type == Type::LEGS && no == 0) << part << " " << no;
            // Only the entries that show nothing are empty: skin 0 of a part and the full sets.
            const bool empty = (type != Type::SPECIAL && no == 0) || (type == Type::SPECIAL && skins->IsFullset(type, no));
            EXPECT_EQ(skin->GetComponent<engine::PuppetPiece>()->polygons.empty(), empty) << part << " " << no;
        }
    }
    EXPECT_TRUE(a->charaObj->activeSelf());
}

}  // namespace
