// The tap-to-open text field and the plain-field filter over the name rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/render/TextMesh.h"
#include "modes/CutomCharacterList.h"
#include "modes/InputCheck.h"
#include "modes/InputFieldCustom.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Each test starts with a CutomCharacterList in the world and one enabled field; a test that needs
// a second field makes it through Field().
class TextFieldsTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject::Create("CutomCharacterList")->AddComponent<CutomCharacterList>();
        field = Field("Field");
    }
    // The object stays inactive until inputText is set, so the field first becomes active with its
    // label already in place. The label is a child object and goes away with its field.
    static InputFieldCustom* Field(const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        auto* f = go->AddComponent<InputFieldCustom>();
        f->inputText = GameObject::Create(std::string(name) + "Text", go->transform())->AddComponent<TextMesh>();
        go->SetActive(true);
        return f;
    }
    // Opens the field's keyboard, types and confirms (or cancels).
    std::string Enter(InputFieldCustom* f, const std::string& typed, bool confirm = true) {
        f->OpenKeyboard();
        EXPECT_TRUE(f->isOpen);
        // The EXPECT above does not end the function, so the null check turns a field that refused
        // to open into a failed comparison instead of a crash.
        auto k = TouchScreenKeyboard::Current();
        if (!k) return "(no keyboard)";
        k->text = typed;
        confirm ? k->Finish() : k->Cancel();
        // The field gets one frame to pick up the end of the keyboard before isOpen and the label
        // are read.
        Frames(1);
        EXPECT_FALSE(f->isOpen);
        return f->inputText->text();
    }
    InputFieldCustom* field = nullptr;
};

TEST_F(TextFieldsTest, AConfirmedTextLosesSpacesForbiddenWordsAndUndrawableCharactersAndKeepsItsWidth) {
    struct Case {
        const char* typed;
        int limit;
        const char* shown;
    };
    // A limit of 0 cuts nothing, so "Ann Lee" loses just its space. A forbidden word is taken out
    // of the middle and the rest is joined, and "Zoë" keeps its accented letter because the font
    // has it.
    for (const Case& c : {Case{"Ann Lee", 0, "AnnLee"}, Case{"superfuckman", 0, "superman"}, Case{"abcdef", 4, "abcd"},
                          Case{"Zoë 日本", 0, "Zoë"}, Case{"\xEF\xBD\xB1\xEF\xBD\xB2", 1, ""}}) {
        SCOPED_TRACE(c.typed);
        field->characterLimit = c.limit;
        EXPECT_EQ(Enter(field, c.typed), c.shown);
    }
    field->characterLimit = 4;
    Enter(field, "abcdef");
    // The width belongs to the text that was kept: six letters typed, four left, 4.0 measured.
    EXPECT_FLOAT_EQ(field->characterNum, 4.0f);
    Enter(field, "日本");
    EXPECT_TRUE(field->IsCanNotUseCharcterIncude()) << "the font lacks both";
}

TEST_F(TextFieldsTest, WithoutAutoDeleteUndrawableCharactersShowAsTheMarker) {
    // With removal off the character is replaced where it stands, so its neighbours keep their
    // places.
    field->isCanNotUseCharacterAutoDelete = false;
    EXPECT_EQ(Enter(field, "a日b"), std::string("a") + InputFieldCustom::NOT_USE_MARKER + "b");
}

TEST_F(TextFieldsTest, ACancelledEntryKeepsTheOldTextAndTellsItsListeners) {
    Enter(field, "Bob");
    // The "-" start value tells a listener that never ran from one that received an empty text.
    std::string cancelled = "-", completed = "-";
    field->OnInputCancel.push_back([&](const std::string& t) { cancelled = t; });
    field->OnInputComplete.push_back([&](const std::string& t) { completed = t; });
    EXPECT_EQ(Enter(field, "Alice", false), "Bob");
    EXPECT_EQ(cancelled, "Bob");
    // OnInputComplete runs after a cancel too, with the old text, so a listener cannot take it as
    // proof of a confirmed entry.
    EXPECT_EQ(completed, "Bob");
}

TEST_F(TextFieldsTest, OneKeyboardAtATimeAndDisabledFieldsRefuseToOpen) {
    InputFieldCustom* other = Field("Other");
    field->OpenKeyboard();
    other->OpenKeyboard();
    EXPECT_FALSE(other->isOpen) << "a second field stays shut while one keyboard is open";
    TouchScreenKeyboard::Current()->Finish();
    // The flag is shared by the fields and drops within a frame of the keyboard finishing, which
    // frees the next field to open.
    Frames(1);
    EXPECT_FALSE(InputFieldCustom::isOpenAnyKeyboard);

    int started = 0, refused = 0;
    other->OnInputStart.push_back([&] { ++started; });
    other->OnInputOpenCancel.push_back([&] { ++refused; });
    InputFieldCustom::set_AllDisableFlg(true);
    other->OpenKeyboard();
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(started, 0);
    EXPECT_FALSE(other->isOpen);
    // The switch is static and outlives the refused call; left on, it would refuse the openings
    // below as well.
    InputFieldCustom::set_AllDisableFlg(false);

    // A field destroyed while open lets the others open again.
    other->OpenKeyboard();
    ASSERT_TRUE(other->isOpen);
    Destroy(other->gameObject());
    Frames(1);
    field->OpenKeyboard();
    EXPECT_TRUE(field->isOpen);
}

TEST_F(TextFieldsTest, ThePlainFieldFilterDropsSpacesAndCharactersOutsideTheAllowList) {
    GameObject* go = GameObject::Create("Plain");
    auto* input = go->AddComponent<InputField>();
    auto* check = go->AddComponent<InputCheck>();
    check->text = input;
    // The two events are wired by hand: selecting marks the edit as started, and ending it runs
    // the filter, which writes back into the same field.
    input->onSelect.push_back([check] { check->InputStart(); });
    input->onEndEdit.push_back([check](const std::string&) { check->Check(); });
    Frames(1);
    input->Select();
    EXPECT_TRUE(InputCheck::EditingFlg);
    TouchScreenKeyboard::Current()->text = "a b$c-d";
    TouchScreenKeyboard::Current()->Finish();
    Frames(1);
    // The space and the dollar sign go and the hyphen passes, so "a b$c-d" becomes "abc-d".
    EXPECT_EQ(input->text, "abc-d");
    EXPECT_FALSE(InputCheck::EditingFlg);
}

}  // namespace
