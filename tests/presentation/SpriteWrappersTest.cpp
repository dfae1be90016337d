/*
 * Checks the wrapper components that stand between game code and the engine's sprite kinds: plain,
 * sliced, clipped, and a button that picks a wrapper for itself. Host puts an engine sprite on an
 * object, the test adds the wrapper beside it, and values set through the wrapper are read back
 * from the sprite or from the wrapper. Several tests turn on the wrapper remembering a texture
 * name of its own, which can differ from the sprite on show. The button tests add label colour and
 * click callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/ToolkitButton.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/ClippedController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class SpriteWrappersTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        sprites = SpriteCollection::Create("WrapperTest");
        // The order matters: a missing name falls back to the first sprite added, so \"first\"
        // must stay in front.
        for (const char* n : {"first", "N", "N_English", "other", "on_button"})
            sprites->Add(n, std::make_shared<Texture>(10, 20));
        second = SpriteCollection::Create("Second");
        second->Add("second_first", std::make_shared<Texture>(4, 4));
    }
    // The sprite gets its collection and name before a wrapper is added in most tests, so the
    // wrapper finds a name to read.
    template <class Kind>
    Kind* Host(GameObject* go, const std::string& name) {
        auto* s = go->AddComponent<Kind>();
        s->SetSprite(sprites, name);
        return s;
    }
    std::shared_ptr<SpriteCollection> sprites, second;
};

TEST_F(SpriteWrappersTest, EnglishSwitchAtStartAndOnEveryLaterEnable) {
    GameObject* go = GameObject::Create("Panel");
    go->SetActive(false);
    Host<SlicedSprite>(go, "N");
    auto* w = go->AddComponent<SlicedController>();
    w->ENGLISH_CHANGE_FLG = true;
    go->SetActive(true);
    EXPECT_EQ(w->TextureName(), "N");  // the first enable runs before the start
    Frames(1);
    // The start runs within this frame and appends the suffix to the name.
    EXPECT_EQ(w->TextureName(), "N_English");
    go->SetActive(false);
    go->SetActive(true);
    // Enabling again does not add the suffix twice: the result is N_English, not
    // N_English_English.
    EXPECT_EQ(w->TextureName(), "N_English");
    w->set_TextureName("other");
    go->SetActive(false);
    go->SetActive(true);
    // The name set in between is lost, because enabling goes back to the English name worked out
    // from N at the start.
    EXPECT_EQ(w->TextureName(), "N_English");
    EXPECT_EQ(w->Sliced()->CurrentSpriteName(), "N_English");

    GameObject* plain = GameObject::Create("Plain");
    Host<Sprite>(plain, "N");
    auto* p = plain->AddComponent<SpriteController>();
    Frames(1);
    EXPECT_EQ(p->TextureName(), "N");  // without the flag nothing switches
}

TEST_F(SpriteWrappersTest, NamesWithoutASpriteAndMissingNames) {
    GameObject* bare = GameObject::Create("Bare");
    auto* plain = bare->AddComponent<SpriteController>();
    auto* sliced = bare->AddComponent<SlicedController>();
    // Both wrappers are asked while no sprite exists. The sliced one remembers this empty answer,
    // so asking before the sprite is added is what makes the later checks differ.
    EXPECT_EQ(plain->TextureName(), "");
    EXPECT_EQ(sliced->TextureName(), "");
    Host<Sprite>(bare, "other");
    Host<SlicedSprite>(bare, "other");
    EXPECT_EQ(plain->TextureName(), "other");  // the plain wrapper looks again
    EXPECT_EQ(sliced->TextureName(), "");      // the sliced one keeps its remembered empty name
    plain->set_TextureName("missing");
    EXPECT_EQ(plain->Sprite()->CurrentSpriteName(), "first");  // a missing name shows the first sprite
    // The new collection has no \"missing\" either, so the fallback applies again and shows that
    // collection's first sprite.
    plain->SetCollectionData(second);
    EXPECT_EQ(plain->Sprite()->CurrentSpriteName(), "second_first");
    EXPECT_EQ(plain->TextureName(), "missing");  // remembered until set again
}

TEST_F(SpriteWrappersTest, ChannelsAndAxesOneAtATime) {
    GameObject* go = GameObject::Create("Go");
    Sprite* s = Host<Sprite>(go, "N");
    auto* w = go->AddComponent<SpriteController>();
    s->set_color({1, 0.2f, 0.2f, 1});
    w->set_ColorA(0.5f);
    EXPECT_EQ(s->color(), Color(1, 0.2f, 0.2f, 0.5f));
    w->set_Scale({2, 3});
    // A two-part scale writes 0 to z, whereas the single-number SetScale below leaves z alone. The
    // scale is reset to ones in between so that the difference shows.
    EXPECT_EQ(s->scale(), Vector3(2, 3, 0));
    s->set_scale({1, 1, 1});
    w->SetScale(2.0f);
    EXPECT_EQ(s->scale(), Vector3(2, 2, 1));
    w->set_ScaleY(5);
    EXPECT_EQ(s->scale(), Vector3(2, 5, 1));
    EXPECT_FLOAT_EQ(w->GetSize().x, 20);  // 10 texels at sprite scale 2
    w->SetPositionY(42);
    EXPECT_FLOAT_EQ(go->transform()->position().y, 42);

    GameObject* cgo = GameObject::Create("Clipped");
    Host<ClippedSprite>(cgo, "N");
    auto* c = cgo->AddComponent<ClippedController>();
    c->set_RegionW(0.5f);
    // The region starts as the whole texture, and setting the width leaves x at 0 and the height
    // at 1.
    EXPECT_FLOAT_EQ(c->RegionX(), 0);
    EXPECT_FLOAT_EQ(c->RegionW(), 0.5f);
    EXPECT_FLOAT_EQ(c->RegionH(), 1);
    c->set_Color({0.5f, 0.25f, 1, 1});
    // The green channel is 0.25 * 255 = 63.75, which rounds to 64.
    EXPECT_EQ(c->GetColor32(), (Color32{128, 64, 255, 255}));  // 127.5 rounds to even
}

TEST_F(SpriteWrappersTest, ButtonAddsItsWrapperOnFirstUseAndFadesItsLabel) {
    GameObject* go = GameObject::Create("Button");
    Host<Sprite>(go, "first");
    auto* b = go->AddComponent<ButtonController>();
    // The type stays NONE until a texture or colour call makes the button look for a sprite, so it
    // is read before and after the first use.
    EXPECT_EQ(b->SpriteType(), ButtonController::SPRITE_TYPE::NONE);
    b->set_TextureName("on_button");
    EXPECT_EQ(b->SpriteType(), ButtonController::SPRITE_TYPE::SPRITE);
    EXPECT_EQ(go->GetComponent<Sprite>()->CurrentSpriteName(), "on_button");

    GameObject* both = GameObject::Create("Both");
    Host<Sprite>(both, "first");
    Host<SlicedSprite>(both, "first");
    auto* bb = both->AddComponent<ButtonController>();
    // Reading the name is also a first use. With both kinds on the object the sliced sprite is
    // chosen over the plain one.
    EXPECT_EQ(bb->TextureName(), "first");
    EXPECT_EQ(bb->SpriteType(), ButtonController::SPRITE_TYPE::SLICED);

    GameObject* bare = GameObject::Create("Bare");
    auto* nb = bare->AddComponent<ButtonController>();
    nb->text = GameObject::Create("Label", bare->transform())->AddComponent<TextMesh>();
    nb->set_ColorA(0.4f);
    // Without a sprite the alpha still reaches the label, whose other channels keep their values.
    EXPECT_EQ(nb->text->color(), Color(1, 1, 1, 0.4f));
    // The fallbacks differ when there is no sprite: the whole colour reads as white, but a single
    // channel reads as 0.
    EXPECT_EQ(nb->Color(), Color::white());
    EXPECT_FLOAT_EQ(nb->ColorR(), 0);
    EXPECT_EQ(nb->TextureName(), "");
}

// Counts clicks that reach a screen.
class ClickCounter : public Component {
    ENGINE_COMPONENT(ClickCounter)
public:
    // Two counters keep the scene's callback apart from the one added in code.
    int first = 0, second = 0;
    void First() { ++first; }
    void Second() { ++second; }
};

TEST_F(SpriteWrappersTest, ButtonClickEventKeepsSceneCallbacksWhenRefilled) {
    GameObject* go = GameObject::Create("Button");
    auto* b = go->AddComponent<ButtonController>();
    auto* c = GameObject::Create("Screen")->AddComponent<ClickCounter>();
    // This callback goes straight into the scene list, as one set up in the scene would.
    // RemoveClickEvent clears what AddClickEvent added and leaves this list alone.
    b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(c, &ClickCounter::First));
    b->RemoveClickEvent();
    b->AddClickEvent(Callback<>::Bind(c, &ClickCounter::Second));
    b->RemoveClickEvent();  // a list button filled twice
    b->AddClickEvent(Callback<>::Bind(c, &ClickCounter::Second));
    go->SendMessage("ButtonClick");  // what the toolkit button sends on release
    EXPECT_EQ(c->first, 1);
    // Second was added twice with a removal between, so one click must count once and not twice.
    EXPECT_EQ(c->second, 1);
    b->SetMessageName("Other");
    EXPECT_EQ(b->Button()->messageName, "Other");
}

}  // namespace
