/*
 * Checks the skin catalogue by itself, with empty skin entries and preferences kept in memory. Two
 * kinds of index run through the tests: prices and unlock levels are read by display position,
 * while flags, models and full sets are read by skin number, and GetSelectSkinOrder maps the first
 * to the second. The fixture sizes the six part lists, and a test then sets just the flags or
 * models it needs. Bad numbers are judged by three effects together: the answer given, the logged
 * message and the saved selection. The last test leaves the fixture aside and looks at how the
 * catalogue lives through a scene load.
 */
#include "drawing/SkinListManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/GameSaveData.h"

using engine::LogCapture;
using Type = SkinListManager::Type;

namespace {

// Skins per part, indexed by the value of Type: head, face, body, legs, feet, special. The list
// pointers in SetUp follow the same order, so a change to one needs the same change in the other.
constexpr int kSizes[6] = {16, 44, 16, 16, 12, 28};

// Both ends are included: Range(0, 11) gives the twelve numbers 0 to 11. The result is empty when
// `to` is below `from`.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}
// The first list is taken by value, so it can be extended and returned without touching the
// caller's copy.
std::vector<int> Join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class SkinListManagerTest : public ::testing::Test {
protected:
    // One test also calls this by hand for each of its cases, so it has to start from nothing:
    // engine, resources and preferences are cleared before the new catalogue is made.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        catalogue = engine::GameObject::Create("SkinListManager")->AddComponent<SkinListManager>();
        std::vector<SkinListManager::Skin>* lists[6] = {&catalogue->headSkins, &catalogue->faceSkins,
                                                         &catalogue->bodySkins, &catalogue->legsSkins,
                                                         &catalogue->feetSkins, &catalogue->specialSkins};
        // The added entries are default ones with no flag set, so each part starts with plain
        // skins that have no model.
        for (int part = 0; part < 6; ++part) lists[part]->resize(kSizes[part]);
    }
    // Writes the preference directly, so a test can place the player at a level without playing up
    // to it.
    void SetLevel(int level) { engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level); }
    SkinListManager* catalogue = nullptr;
};

TEST_F(SkinListManagerTest, DisplayOrdersOfThePartsAreFixed) {
    // The 41 numbers that follow 0, 1, 2 in the face list. Skins 4 and 29 trade places, for
    // example: position 4 lists skin 29, and skin 4 turns up at position 29.
    const std::vector<int> faceInsert = {3,  29, 5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                         24, 25, 27, 26, 28, 4,  30, 31, 32, 41, 34, 35, 36, 37, 33, 39, 40, 38, 42, 43};
    const std::vector<int> specialInsert = {1,  12, 2,  3, 24, 27, 16, 4,  5,  6,  25, 17, 7, 8,
                                            26, 19, 18, 9, 21, 22, 10, 23, 13, 11, 14, 20, 15};
    struct Case {
        Type part;
        std::vector<int> order;
    };
    const Case cases[] = {
        {Type::HEAD, {0, 1, 3, 4, 5, 6, 15, 7, 8, 9, 10, 11, 12, 13, 2, 14}},
        {Type::FACE, Join({0, 1, 2}, faceInsert)},
        {Type::BODY, Join({0, 1, 3, 4, 5, 2}, Range(6, 15))},
        {Type::LEGS, {0, 1, 3, 15, 4, 5, 6, 7, 8, 9, 10, 11, 12, 2, 13, 14}},
        {Type::FEET, Range(0, 11)},
        {Type::SPECIAL, Join({0}, specialInsert)},
    };
    // Captures the log over all the calls below, so that a message for a valid part makes the test
    // fail.
    LogCapture log;
    for (const Case& c : cases) {
        const std::string part = SkinListManager::TypeName(c.part);
        EXPECT_EQ(catalogue->GetSelectSkinOrder(c.part), c.order) << part;
        // Asking again must give the same list; an order that was built up further on each call
        // would differ here.
        EXPECT_EQ(catalogue->GetSelectSkinOrder(c.part), c.order) << part << ", second call";
        // Sorted, the order must be 0 to size - 1, which proves that a part lists each of its
        // skins once, with none missing or doubled.
        std::vector<int> sorted = c.order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, Range(0, kSizes[static_cast<int>(c.part)] - 1)) << part;
    }
    EXPECT_TRUE(log.Lines().empty());
    // Face 2 is the entry right before the faceInsert block and answers 0. Feet are listed in
    // plain number order and answer -1.
    EXPECT_EQ(catalogue->CheckOrderInsertData(Type::FACE, 2), 0);
    EXPECT_EQ(catalogue->CheckOrderInsertData(Type::FEET, 0), -1);
}

// Prices and levels are looked up by position in these tables, so a table shorter than its part
// would leave the last positions without an entry. The total over the six parts is 132.
TEST_F(SkinListManagerTest, TablesHaveOneEntryPerSkinOfThePart) {
    for (int part = 0; part < 6; ++part) {
        EXPECT_EQ(catalogue->buyDataPrice[part].size(), static_cast<size_t>(kSizes[part])) << part;
        EXPECT_EQ(catalogue->buyDataStage[part].size(), static_cast<size_t>(kSizes[part])) << part;
    }
    EXPECT_EQ(catalogue->GetAllNum(), 16 + 44 + 16 + 16 + 12 + 28);
}

// The positions sit at the edges of the price and level steps: face position 9 costs 1000 from
// level 11, and position 10 already costs 2000 from level 16.
TEST_F(SkinListManagerTest, PriceAndUnlockLevelAreTakenByDisplayPosition) {
    struct Case {
        Type part;
        int position;
        int price;
        int level;
    };
    const Case cases[] = {
        {Type::HEAD, 2, 1000, 6},     {Type::HEAD, 14, 8000, 36},   {Type::FACE, 9, 1000, 11},
        {Type::FACE, 10, 2000, 16},   {Type::FACE, 41, 8000, 51},   {Type::FACE, 43, 8000, 56},
        {Type::BODY, 6, 1000, 16},    {Type::BODY, 15, 8000, 36},   {Type::LEGS, 13, 7000, 31},
        {Type::FEET, 11, 8000, 26},   {Type::SPECIAL, 0, 3000, 6},  {Type::SPECIAL, 11, 24000, 61},
        {Type::SPECIAL, 27, 80000, 141},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(catalogue->GetPrice(c.part, c.position), c.price) << SkinListManager::TypeName(c.part) << c.position;
        EXPECT_EQ(catalogue->GetStageLevelAvailablePurchase(c.part, c.position), c.level)
            << SkinListManager::TypeName(c.part) << c.position;
    }
    // Head skin 2 is listed last but one: its button, position 14, costs 8000 from level 36,
    // not the 1000 from level 6 that its number would read.
    EXPECT_EQ(catalogue->GetSelectSkinOrder(Type::HEAD)[14], 2);
    EXPECT_EQ(catalogue->GetSelectSkinOrder(Type::HEAD)[2], 3);

    // The limit is inclusive. Face position 6 opens at level 11, so level 10 refuses it and level
    // 11 allows it.
    SetLevel(10);
    EXPECT_FALSE(catalogue->IsPurchaseOtherThanDefault(Type::FACE, 6));
    SetLevel(11);
    EXPECT_TRUE(catalogue->IsPurchaseOtherThanDefault(Type::FACE, 6));
}

// A skin counts when its unlock level equals the player's level, not when it lies below it: level
// 6 finds 13 skins, while level 7 finds none.
TEST_F(SkinListManagerTest, NewlyBuyableSkinsAreCountedBySkinNumber) {
    struct Case {
        int level;
        // Changes the fresh catalogue before the count. Each flagged skin takes one off the 13 of
        // level 6: a video flag on head 3 leaves 12, a daily flag on face 4 and a none flag on
        // special 0 leave 11.
        std::function<void(SkinListManager&)> flags;
        int count;
    };
    const Case cases[] = {
        // Head 2, 3; face 2..5; body, legs, feet 2, 3; special 0.
        {6, [](SkinListManager&) {}, 13},
        {6, [](SkinListManager& m) { m.headSkins[3].isRewardedVideo = true; }, 12},
        {6, [](SkinListManager& m) { m.faceSkins[4].isDailyBonus = true; m.specialSkins[0].isNone = true; }, 11},
        // Head skin 2 is shown at a level-36 position but counts at the level of its number.
        {36, [](SkinListManager&) {}, 2 + 4 + 2 + 2 + 1},  // head, body, legs 14, 15; face 26..29; special 6
        {1, [](SkinListManager&) {}, 0},
        {7, [](SkinListManager&) {}, 0},
        {141, [](SkinListManager&) {}, 1},
    };
    for (const Case& c : cases) {
        // Builds a new catalogue for each case, as the flags of the previous case would lower the
        // next count.
        SetUp();
        SetLevel(c.level);
        c.flags(*catalogue);
        EXPECT_EQ(catalogue->GetOpenBuyableSkinsNum(), c.count) << "level " << c.level;
    }
}

// The default is skin 1, not skin 0, and the special part has no default at all.
TEST_F(SkinListManagerTest, DefaultSkinIsNumberOneOfTheFiveParts) {
    EXPECT_TRUE(catalogue->IsDefaultSkin(Type::LEGS, 1));
    EXPECT_TRUE(catalogue->IsDefaultSkin(Type::HEAD, 1));
    EXPECT_FALSE(catalogue->IsDefaultSkin(Type::SPECIAL, 1));
    EXPECT_FALSE(catalogue->IsDefaultSkin(Type::HEAD, 0));
}

TEST_F(SkinListManagerTest, FullSetNumbersOnlyForSpecialSkins) {
    SkinListManager::Skin& set = catalogue->specialSkins[4];
    set.isFullset = true;
    // The numbers differ from one another, so a swapped pair in the returned array would show. The
    // array runs head, face, body, legs, feet.
    set.fullsetHeadNo = 3, set.fullsetFaceNo = 7, set.fullsetBodyNo = 2, set.fullsetLegsNo = 9, set.fullsetFeetNo = 5;
    LogCapture log;
    EXPECT_TRUE(catalogue->IsFullset(Type::SPECIAL, 4));
    EXPECT_EQ(catalogue->GetFullsetSkinNoArray(Type::SPECIAL, 4), (std::array<int, 5>{3, 7, 2, 9, 5}));
    EXPECT_TRUE(log.Lines().empty());
    // Any part but SPECIAL is a wrong question here: the result is empty, and the log names the
    // part.
    EXPECT_FALSE(catalogue->GetFullsetSkinNoArray(Type::HEAD, 3).has_value());
    EXPECT_TRUE(log.Contains("タイプの指定が間違ってる --> HEAD"));
}

// Each query gets a number just past the end, far past it or below zero. It has to answer as it
// would for skin 0, log the number it was given and set the saved selection of that part to 0.
TEST_F(SkinListManagerTest, NumbersOutsideThePartFallBackToSkinZero) {
    // Skin 0 gets flags that a default entry lacks, so a "true" from the full-set and video
    // queries can come from skin 0 and not from an empty answer.
    catalogue->specialSkins[0].isFullset = true;
    catalogue->feetSkins[0].isRewardedVideo = true;
    // Skin 0 of the feet also needs a model, or the last two cases could not tell the fallback
    // from a null result.
    engine::GameObject* model = engine::Resources::CreateTemplate("Feet_0");
    catalogue->feetSkins[0].skin = model->AddComponent<SkinObject>();
    struct Case {
        const char* what;
        Type part;
        int no;
        const char* message;
        std::function<bool(SkinListManager&, Type, int)> answersForSkinZero;
    };
    const Case cases[] = {
        {"price", Type::FEET, 12, "キャラ番号が存在しません！ --> 12",
         [](SkinListManager& m, Type t, int n) { return m.GetPrice(t, n) == 0; }},
        {"unlock level", Type::SPECIAL, 28, "キャラ番号が存在しません！ --> 28",
         [](SkinListManager& m, Type t, int n) { return m.GetStageLevelAvailablePurchase(t, n) == 6; }},
        {"buyable", Type::HEAD, -1, "キャラ番号が存在しません！ --> -1",
         [](SkinListManager& m, Type t, int n) { return m.IsPurchaseOtherThanDefault(t, n); }},
        {"full set", Type::SPECIAL, 28, "スキン番号が存在しません！ --> 28",
         [](SkinListManager& m, Type t, int n) { return m.IsFullset(t, n); }},
        {"full-set numbers", Type::SPECIAL, -3, "スキン番号が存在しません！ --> -3",
         [](SkinListManager& m, Type t, int n) { return m.GetFullsetSkinNoArray(t, n).has_value(); }},
        {"video", Type::FEET, 12, "スキン番号が存在しません！ --> 12",
         [](SkinListManager& m, Type t, int n) { return m.IsRewardedVideo(t, n); }},
        {"none", Type::BODY, 16, "スキン番号が存在しません！ --> 16",
         [](SkinListManager& m, Type t, int n) { return !m.IsNone(t, n); }},
        {"daily bonus", Type::FACE, 44, "スキン番号が存在しません！ --> 44",
         [](SkinListManager& m, Type t, int n) { return !m.IsDailyBonus(t, n); }},
        {"model", Type::FEET, 30, "スキン番号が存在しません！ --> 30",
         [](SkinListManager& m, Type t, int n) { return m.GetSkin(t, n) != nullptr; }},
        {"instance", Type::FEET, 99, "スキン番号が存在しません！ --> 99",
         [](SkinListManager& m, Type t, int n) {
             SkinObject* s = m.InstantiateSkin(t, n);
             return s && s->gameObject()->name() == "Feet_0(Clone)";
         }},
    };
    for (const Case& c : cases) {
        // Starts from a saved 5, so that the 0 expected afterwards can be seen to come from the
        // query.
        GameSaveData::SetSelectSkinNo(c.part, 5, false);
        LogCapture log;
        EXPECT_TRUE(c.answersForSkinZero(*catalogue, c.part, c.no)) << c.what;
        EXPECT_TRUE(log.Contains(c.message)) << c.what;
        EXPECT_EQ(GameSaveData::GetSelectSkinNo(c.part), 0) << c.what;
    }
}

// The same fallback on the path a real start takes: a selection is read from the preferences and
// passed straight on to InstantiateSkin.
TEST_F(SkinListManagerTest, DamagedSavedSelectionDressesSkinZero) {
    engine::GameObject* model = engine::Resources::CreateTemplate("Head_0");
    catalogue->headSkins[0].skin = model->AddComponent<SkinObject>();
    // The key is the common prefix followed by the number of the part, 0 for the head. 777 lies
    // far beyond the 16 head skins.
    engine::PlayerPrefs::SetInt(std::string(GameSaveData::SELECT_SKIN_NO) + "0", 777);
    LogCapture log;
    // GetSelectSkinNo hands 777 on as it stands; the catalogue catches it, dresses skin 0 and
    // repairs the saved value.
    SkinObject* worn = catalogue->InstantiateSkin(Type::HEAD, GameSaveData::GetSelectSkinNo(Type::HEAD));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->gameObject()->name(), "Head_0(Clone)");
    EXPECT_TRUE(log.Contains("スキン番号が存在しません！ --> 777"));
    EXPECT_EQ(GameSaveData::GetSelectSkinNo(Type::HEAD), 0);
}

// Type::MAX and a value with no name both fall back to the head list of 16 skins. TypeName has no
// name to give for 9 and returns the digits.
TEST_F(SkinListManagerTest, PartsOutsideTheEnumReadTheHeadList) {
    const Type bad = static_cast<Type>(9);
    EXPECT_EQ(catalogue->GetNum(bad), 16);
    EXPECT_EQ(catalogue->GetNum(Type::MAX), 16);
    EXPECT_EQ(catalogue->GetPrice(bad, 14), 8000);
    EXPECT_EQ(SkinListManager::TypeName(bad), "9");
}

// Runs without the fixture because the catalogue has to start under a parent here, while the
// fixture creates it at the top level.
TEST(SkinListManagerLifeTest, LeavesItsParentAndSurvivesSceneLoads) {
    engine::Engine::Reset();
    engine::Engine::Get().RegisterScene("Other", [] {});
    engine::GameObject* holder = engine::GameObject::Create("Catalogues");
    engine::GameObject* own = engine::GameObject::Create("SkinListManager", holder->transform());
    // The Ref is tested again after the load, where it tells whether the component is still alive.
    // Adding the component is what takes the object out of its parent, as the next line checks.
    engine::Ref<SkinListManager> skins = own->AddComponent<SkinListManager>();
    EXPECT_EQ(own->transform()->parent(), nullptr);
    engine::Engine::Get().LoadScene("Other");
    // The step lets the requested load take place before the catalogue is looked for.
    engine::Engine::Get().Step();
    ASSERT_TRUE(skins);
    EXPECT_EQ(engine::FindFirstActive<SkinListManager>(), skins.get());
}

}  // namespace
