/*
 * Checks components that adjust what an object shows: language switches, a font scaler and a
 * sprite fader. The language switches act when their object is enabled, so that test builds each
 * object inactive, fills in the fields and then activates it. The font scaler and the fader work
 * in frame updates, so their tests set a value or start a fade and let frames pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/ColorLocalizer.h"
#include "presentation/FontScalable.h"
#include "presentation/ObjectLocalizer.h"
#include "presentation/SpriteColorSetter.h"
#include "presentation/TextLocalizer.h"
#include "presentation/TextMeshController.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class DisplayComponentsTest : public WorldTest {};

TEST_F(DisplayComponentsTest, LanguageSwitchesShowTheEnglishVariantOnEveryEnable) {
    GameObject* go = GameObject::Create("Label");
    go->SetActive(false);
    auto* mesh = go->AddComponent<TextMesh>();
    mesh->set_text("ja");
    mesh->set_characterSize(0.8f);
    auto* ctl = go->AddComponent<TextMeshController>();
    ctl->ENGLISH_TEXT = "en";
    // Both switches write to the same mesh on enable; this one was added later, so its text is the
    // one that stays.
    auto* local = go->AddComponent<TextLocalizer>();
    local->m_EnglishText = "en2";
    go->SetActive(true);
    EXPECT_EQ(mesh->text(), "en2");  // the last switch on the object wins
    EXPECT_FLOAT_EQ(mesh->characterSize(), 0.8f);  // ENGLISH_SIZE -1 keeps the mesh's size
    // Text set at run time lasts only until the next enable, when the English text is written
    // again.
    ctl->set_Text("changed");
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(mesh->text(), "en2");

    GameObject* holder = GameObject::Create("Holder");
    holder->SetActive(false);
    auto* objects = holder->AddComponent<ObjectLocalizer>();
    objects->m_EnglishObject = GameObject::Create("En");
    objects->m_JapaneseObject = GameObject::Create("Ja");
    auto* tint = holder->AddComponent<ColorLocalizer>();
    auto* sprite = holder->AddComponent<Sprite>();
    tint->m_EnglishColor = Color(0, 1, 0, 1);
    holder->SetActive(true);
    // Both objects were created active, so the enable has to hide the Japanese one as well as keep
    // the English one.
    EXPECT_TRUE(objects->m_EnglishObject->activeSelf());
    EXPECT_FALSE(objects->m_JapaneseObject->activeSelf());
    EXPECT_EQ(sprite->color(), Color(0, 1, 0, 1));
}

TEST_F(DisplayComponentsTest, FontScalableKeepsTheApparentSize) {
    GameObject* go = GameObject::Create("Text");
    auto* mesh = go->AddComponent<TextMesh>();
    mesh->set_fontSize(8);
    go->AddComponent<FontScalable>()->fontScale = 2;
    Frames(1);
    EXPECT_EQ(mesh->fontSize(), 12);
    // The font size goes from 8 to 12 and the character size makes up for it: 12 * (12.8 / 12 * 2)
    // = 25.6, which is 12.8 times the scale of 2.
    EXPECT_FLOAT_EQ(mesh->characterSize(), 12.8f / 12 * 2);
}

TEST_F(DisplayComponentsTest, SpriteFadesAtASignedRateOfScaledTime) {
    GameObject* go = GameObject::Create("Fader");
    auto* sprite = go->AddComponent<Sprite>();
    auto* fader = go->AddComponent<SpriteColorSetter>();
    fader->SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    // The rate is alpha per second and carries its own sign: -2 takes off 0.5 in 15 frames and
    // reaches 0 after 30, where it is held.
    fader->FadeOut(-2);
    Frames(15);
    EXPECT_NEAR(sprite->color().a, 0.5f, 0.02f);
    Frames(16);
    EXPECT_FLOAT_EQ(sprite->color().a, 0);
    EXPECT_FALSE(fader->IsFading());
    // With the time scale at 0 the first step finds alpha still at 1, which ends the fade there.
    fader->FadeOut(-2);
    Time::set_timeScale(0);
    Frames(2);
    Time::set_timeScale(1);
    // These 30 frames would be enough to fade out completely, so an alpha of 1 shows that the fade
    // had ended and was not just held up.
    Frames(30);
    EXPECT_FLOAT_EQ(sprite->color().a, 1);
    fader->FadeIn(-1);  // a fade in with a falling rate ends at once at 0
    Frames(1);
    EXPECT_FALSE(fader->IsFading());
    EXPECT_FLOAT_EQ(sprite->color().a, 0);
}

}  // namespace
