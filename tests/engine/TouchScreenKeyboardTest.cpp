/*
 * Plays the part of someone typing on the on-screen keyboard. A test opens a keyboard, queues
 * characters or key presses through Input, and steps the engine one frame so that they are
 * delivered. It then checks the text, the status and which keyboard is current. The engine is
 * reset before and after each test, so a keyboard left open cannot leak into the next one.
 */
#include "engine/TouchScreenKeyboard.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"

using engine::Input;
using engine::TouchScreenKeyboard;

namespace {

class TouchScreenKeyboardTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Engine::Reset(); }
    void TearDown() override { engine::Engine::Reset(); }
    static void Frame() { engine::Engine::Get().Step(); }
};

TEST_F(TouchScreenKeyboardTest, TypedTextEditsTheOpenKeyboardUntilReturn) {
    auto k = TouchScreenKeyboard::Open("12", TouchScreenKeyboard::Kind::NumberPad);
    EXPECT_TRUE(Input::isTextInputActive());
    EXPECT_EQ(TouchScreenKeyboard::Current(), k);
    // The two backspaces empty the initial "12", then 2 and 5 go in.
    Input::Text("\b\b2a5");  // a number pad drops letters
    Frame();
    EXPECT_EQ(k->text, "25");
    EXPECT_TRUE(k->active());
    Input::Text("\n9");  // nothing after Return reaches it
    Frame();
    EXPECT_EQ(k->status(), TouchScreenKeyboard::Status::Done);
    EXPECT_EQ(k->text, "25");
    EXPECT_FALSE(Input::isTextInputActive());
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
}

TEST_F(TouchScreenKeyboardTest, TheBackKeyOrANewKeyboardCancelsTheOpenOne) {
    auto first = TouchScreenKeyboard::Open("name");
    Input::Text("é\b!");  // Backspace removes a whole character
    Frame();
    EXPECT_EQ(first->text, "name!");
    // Opening the second keyboard cancels the first at once, with no frame in between.
    auto second = TouchScreenKeyboard::Open("");
    EXPECT_EQ(first->status(), TouchScreenKeyboard::Status::Canceled);
    Input::Key(engine::KeyCode::Escape, true);
    Frame();
    EXPECT_EQ(second->status(), TouchScreenKeyboard::Status::Canceled);
    // Closing a keyboard that nothing else holds is safe.
    TouchScreenKeyboard::Open("x");
    TouchScreenKeyboard::Open("y")->Finish();
    Frame();
    EXPECT_EQ(TouchScreenKeyboard::Current(), nullptr);
}

}  // namespace
