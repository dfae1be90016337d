// Renders the catalogue models into PNG contact sheets in the build folder, to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "content/Catalogues.h"
#include "drawing/InkListManager.h"
#include "drawing/InkObj.h"
#include "drawing/SkinListManager.h"
#include "drawing/SwordEffectListManager.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/WeaponPackObj.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "tests/content/ContactSheet.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

using testsheet::BuildFolderFile;
using testsheet::ContactSheet;

// Builds the catalogues in a fresh world before a test opens its sheet. Each sheet then fills its
// cells and is saved once, and the save steps the engine so that the placed models are drawn.
class ContactSheetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        content::BuildCatalogues(GameObject::Create("Catalogues"));
    }
};

TEST_F(ContactSheetTest, AllWeaponModels) {
    WeaponListManager* weapons = WeaponListManager::Instance();
    ASSERT_NE(weapons, nullptr);
    ASSERT_EQ(weapons->GetNum(), 99);
    // 11 x 9 gives exactly the 99 cells asserted above, in a picture of 1980 x 1620 pixels.
    // Another weapon needs a larger grid, because Place does not check the cell number.
    ContactSheet sheet(11, 9, 180);
    for (int no = 0; no < weapons->GetNum(); ++no) {
        WeaponScript* w = weapons->InstantiateWeapon(no);
        ASSERT_NE(w, nullptr) << no;
        sheet.Place(w->gameObject(), no);
    }
    const std::string path = BuildFolderFile("weapon_contact_sheet.png");
    ASSERT_TRUE(sheet.Save(path));
    // A size floor, so a file that was written but holds next to nothing does not pass.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);
}

TEST_F(ContactSheetTest, WeaponHintSilhouettes) {
    WeaponListManager* weapons = WeaponListManager::Instance();
    ContactSheet sheet(11, 9, 120);
    for (int no = 0; no < weapons->GetNum(); ++no) {
        WeaponScript* w = weapons->InstantiateWeapon(no);
        // Works on the instance, so the catalogue's template keeps its normal look.
        w->ChangeHintMaterial();
        sheet.Place(w->gameObject(), no);
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("weapon_hint_sheet.png")));
}

TEST_F(ContactSheetTest, AllSkinModels) {
    SkinListManager* skins = SkinListManager::Instance();
    ASSERT_NE(skins, nullptr);
    // Parts of 16, 44, 16, 16, 12 and 28 skins take 2, 4, 2, 2, 1 and 3 rows of 12, which makes
    // the 14 rows.
    ContactSheet sheet(12, 14, 100);
    int cell = 0;
    for (int part = 0; part < static_cast<int>(SkinListManager::Type::MAX); ++part) {
        const auto type = static_cast<SkinListManager::Type>(part);
        for (int no = 0; no < skins->GetNum(type); ++no, ++cell) {
            // An empty skin has nothing to measure and Place would fail on it. The loop still
            // advances the cell, so its place stays blank and the others keep their positions.
            if (skins->GetSkinList(type)[static_cast<size_t>(no)].isNone) continue;
            SkinObject* s = skins->InstantiateSkin(type, no);
            ASSERT_NE(s, nullptr);
            sheet.Place(s->gameObject(), cell);
        }
        // After 16 skins this adds 8 and moves on to cell 24. The outer remainder turns 12 into 0,
        // so a part that ends on a full row leaves no blank one.
        cell += (12 - cell % 12) % 12;  // each part starts a new row
    }
    ASSERT_TRUE(sheet.Save(BuildFolderFile("skin_contact_sheet.png")));
}

TEST_F(ContactSheetTest, InksHiltsEffectsAndPacks) {
    InkListManager* inks = InkListManager::Instance();
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    SwordEffectListManager* effects = SwordEffectListManager::Instance();
    ContactSheet sheet(8, 7, 150);
    int cell = 0;
    for (int no = 0; no < inks->GetNum(); ++no, ++cell) {
        GameObject* preview = engine::Instantiate(content::InkPreviewTemplate());
        // The ink is chosen first because Place measures the object as it is drawn at that moment.
        preview->GetComponent<InkObj>()->SetColorIndex(no);
        sheet.Place(preview, cell);
    }
    for (int no = 0; no < hilts->GetNum(); ++no, ++cell) sheet.Place(hilts->InstantiateSwordHilt(no)->gameObject(), cell);
    for (int no = 0; no < effects->GetNum(); ++no, ++cell) sheet.Place(effects->InstantiateEffect(no)->gameObject(), cell);
    cell += (8 - cell % 8) % 8;
    // Placing scales and moves an object, so a copy is placed and the template stays as it was.
    for (WeaponPackObj* pack : content::WeaponPackTemplates()) sheet.Place(engine::Instantiate(pack->gameObject()), cell++);
    ASSERT_TRUE(sheet.Save(BuildFolderFile("ink_hilt_pack_sheet.png")));
}

}  // namespace
