/*
 * Checks two ways of showing a number with sprites: NumberSpriteManager, which lays a string out
 * as a row of character slots, and SpriteNumbers, which writes an int into three digit sprites
 * built beforehand. The fixtures build small object trees from textures of known size, so expected
 * positions can be worked out by hand. Components go on an inactive object, their fields are
 * filled, and then the object is activated. The tests set a number and read back positions, sprite
 * names and active flags.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "presentation/NumberSpriteManager.h"
#include "presentation/SpriteController.h"
#include "presentation/SpriteNumbers.h"

using namespace engine;
using Anchor = NumberSpriteManager::ANCHOR_TYPE;

namespace {

class NumberDisplaysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        font = SpriteCollection::Create("Font");
        digits = SpriteCollection::Create("Digits");
        for (int i = 0; i < 10; ++i) {
            font->Add(std::to_string(i), std::make_shared<Texture>(10, 10));  // every character 10 wide
            digits->Add("number_" + std::to_string(i), std::make_shared<Texture>(8, 8));
        }
        digits->Add("number_minus", std::make_shared<Texture>(8, 8));
    }
    // The number object stays inactive until font, prefab, anchor and digit limit are set, so
    // activation finds them filled in. With digitsNum at -1 the text keeps its full size, as the
    // anchor test shows.
    NumberSpriteManager* MakeManager(Anchor anchor, int digitsNum = -1) {
        GameObject* templ = Resources::CreateTemplate("CharTemplate");
        templ->AddComponent<Sprite>()->SetSprite(font, "0");
        auto* pref = templ->AddComponent<SpriteController>();
        GameObject* go = GameObject::Create("Number");
        go->SetActive(false);
        auto* m = go->AddComponent<NumberSpriteManager>();
        m->mFont = {font};
        m->mSpritePref = pref;
        m->mAnchorType = anchor;
        m->DIGITS_NUM = digitsNum;
        go->SetActive(true);
        return m;
    }
    // World x equals the offset from the anchor here, since the tests leave the number object at
    // the origin.
    static float SlotX(NumberSpriteManager* m, int i) { return m->Slot(i)->transform()->position().x; }
    std::shared_ptr<SpriteCollection> font, digits;
};

TEST_F(NumberDisplaysTest, AnchorsPlaceTheCharacterCentres) {
    struct Case {
        Anchor anchor;
        float first, second;
    };
    // Two characters 10 wide with a space of 2: LEFT puts the centres at 5 and 5 + 10 + 2 = 17.
    // RIGHT also counts a space after the last character, so the row is 24 wide and starts at -24,
    // giving -19 and -7. CENTER uses the visible 22 and starts at -11, giving -6 and 6.
    for (const Case& c : {Case{Anchor::LEFT, 5, 17}, Case{Anchor::RIGHT, -19, -7}, Case{Anchor::CENTER, -6, 6}}) {
        Engine::Reset();
        Resources::Clear();
        SetUp();
        NumberSpriteManager* m = MakeManager(c.anchor);
        m->SetNumber("12", 1, 2, NumberSpriteManager::FONT_TYPE::MAX);
        ASSERT_EQ(m->SlotCount(), 2);
        EXPECT_FLOAT_EQ(SlotX(m, 0), c.first) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(SlotX(m, 1), c.second) << static_cast<int>(c.anchor);
    }
}

TEST_F(NumberDisplaysTest, ShorterTextsReuseSlotsLongerOnesRemakeThem) {
    NumberSpriteManager* m = MakeManager(Anchor::LEFT);
    m->SetNumber("123", 1, 2, NumberSpriteManager::FONT_TYPE::MAX);
    SpriteController* firstSlot = m->Slot(0);
    // One character fits in the three slots already made, so slot 0 stays the same object and slot
    // 1 is merely switched off.
    m->SetNumber("7", 1, 2, NumberSpriteManager::FONT_TYPE::MAX);
    EXPECT_EQ(m->SlotCount(), 3);
    EXPECT_EQ(m->Slot(0), firstSlot);
    EXPECT_TRUE(m->Slot(0)->gameObject()->activeSelf());
    EXPECT_FALSE(m->Slot(1)->gameObject()->activeSelf());
    EXPECT_EQ(m->GetNumber(0), 7);
    EXPECT_EQ(m->GetCenterPos(-1), m->Slot(0)->transform()->position());  // the run ends at the hidden slot
    // An index past the slots yields the manager's own transform.
    EXPECT_EQ(m->GetTransform(5), m->transform());
    m->SetNumber("12345", 1, 2, NumberSpriteManager::FONT_TYPE::MAX);
    EXPECT_EQ(m->SlotCount(), 5);
    // Five characters do not fit in three slots, so a new set is made. The old pointer can still
    // be read because its object is only pending destruction.
    EXPECT_TRUE(firstSlot->gameObject()->IsDestroyPending());
}

TEST_F(NumberDisplaysTest, ALongTextShrinksIntoItsDigitWidth) {
    NumberSpriteManager* m = MakeManager(Anchor::LEFT, 3);
    m->SetNumber("12345", 1, 2, NumberSpriteManager::FONT_TYPE::MAX);
    // Five characters in a width of three give a scale of 3 / 5 = 0.6, and the space shrinks with
    // it from 2 to 1.2.
    EXPECT_FLOAT_EQ(m->FontScale(), 0.6f);
    EXPECT_FLOAT_EQ(m->StrSpace(), 1.2f);
    EXPECT_FLOAT_EQ(SlotX(m, 0), 3);          // 0 + 0.6 * 10 / 2
    EXPECT_FLOAT_EQ(SlotX(m, 1), 3 + 6 + 1.2f);
    EXPECT_FLOAT_EQ(m->Slot(0)->ScaleX(), 0.6f);
}

class SpriteNumbersTest : public NumberDisplaysTest {
protected:
    // The root starts at 100 and the companions at -10 and 10, so a test can tell a shift from an
    // absolute position. Digits are pushed in slot order, and slot 0 holds the ones.
    SpriteNumbers* Make(SpriteNumbers::VERTICAL_CENTER center, bool zeroFill) {
        GameObject* go = GameObject::Create("Numbers");
        go->SetActive(false);
        GameObject* root = GameObject::Create("Root", go->transform());
        root->transform()->set_localPosition({100, 0, 0});
        auto* n = go->AddComponent<SpriteNumbers>();
        for (int k = 0; k < 3; ++k) {
            GameObject* d = GameObject::Create("Digit", root->transform());
            auto* s = d->AddComponent<Sprite>();
            s->SetSprite(digits, "number_0");
            n->arraySpriteNumber.push_back(s);
        }
        GameObject* left = GameObject::Create("Left", go->transform());
        GameObject* right = GameObject::Create("Right", go->transform());
        left->transform()->set_localPosition({-10, 0, 0});
        right->transform()->set_localPosition({10, 0, 0});
        n->root = root->transform();
        n->objLeftAlign = left->transform();
        n->objRightAlign = right->transform();
        n->center = center;
        n->numberSpace = 40;
        n->isZeroFill = zeroFill;
        go->SetActive(true);
        return n;
    }
    // A hidden slot may still carry a sprite name, so the active flag is checked first and a
    // marker that is no sprite name is returned.
    static std::string Shown(SpriteNumbers* n, int k) {
        Sprite* s = n->GetArraySpriteNumbers()[static_cast<size_t>(k)].get();
        return s->gameObject()->activeSelf() ? s->CurrentSpriteName() : "-hidden-";
    }
};

TEST_F(SpriteNumbersTest, DigitsMinusClampAndZeroFill) {
    SpriteNumbers* n = Make(SpriteNumbers::VERTICAL_CENTER::RIGHT, false);
    n->Set(1234);
    EXPECT_EQ(n->NumLength(), 4);
    // Four digits do not fit in three slots, so the display shows 999, while NumLength still
    // reports the 4 digits of the value.
    EXPECT_EQ(Shown(n, 0) + Shown(n, 1) + Shown(n, 2), "number_9number_9number_9");
    n->Set(-5);
    EXPECT_EQ(Shown(n, 0), "number_5");
    // The minus takes the slot after the highest digit, here slot 1.
    EXPECT_EQ(Shown(n, 1), "number_minus");
    EXPECT_EQ(Shown(n, 2), "-hidden-");
    n->Set(-1234);
    // A negative value too long for the slots becomes 999 with no slot left for the minus.
    EXPECT_EQ(Shown(n, 0) + Shown(n, 1) + Shown(n, 2), "number_9number_9number_9");
    n->Set(0);
    EXPECT_EQ(Shown(n, 0), "number_0");
    EXPECT_EQ(Shown(n, 1), "-hidden-");
    // The magnitude 2147483648 does not fit in an int, so negating the value as an int would
    // overflow.
    n->Set(INT_MIN);  // the magnitude is taken wide
    EXPECT_EQ(Shown(n, 0), "number_9");

    SpriteNumbers* z = Make(SpriteNumbers::VERTICAL_CENTER::RIGHT, true);
    z->Set(-5);
    // With zero fill the third slot shows a zero where the same value left it hidden above.
    EXPECT_EQ(Shown(z, 2), "number_0");
}

TEST_F(SpriteNumbersTest, AlignmentMovesTheRootAndTheCompanions) {
    SpriteNumbers* c = Make(SpriteNumbers::VERTICAL_CENTER::CENTER, false);
    c->Set(123);
    // Three digits 40 apart span (3 - 1) * 40 = 80. CENTER moves the root by half of that, from
    // 100 to 140, and pushes the companions out by 40 on their own sides.
    EXPECT_FLOAT_EQ(c->root->localPosition().x, 140);
    EXPECT_FLOAT_EQ(c->objLeftAlign->localPosition().x, -50);
    EXPECT_FLOAT_EQ(c->objRightAlign->localPosition().x, 50);
    SpriteNumbers* r = Make(SpriteNumbers::VERTICAL_CENTER::RIGHT, false);
    r->Set(123);
    // RIGHT leaves the root at 100, and the companions move by the full span of 80, from -10 to
    // -90 and from 10 to 90.
    EXPECT_FLOAT_EQ(r->root->localPosition().x, 100);
    EXPECT_FLOAT_EQ(r->objLeftAlign->localPosition().x, -90);
    EXPECT_FLOAT_EQ(r->objRightAlign->localPosition().x, 90);
    SpriteNumbers* l = Make(SpriteNumbers::VERTICAL_CENTER::LEFT, false);
    l->Set(123);
    // LEFT moves the root by the full span: 100 + 80.
    EXPECT_FLOAT_EQ(l->root->localPosition().x, 180);
}

}  // namespace
