/*
 * Feeds touches, mouse buttons, keys and text into Input and checks what a game would read frame
 * by frame. Events come from hand-built SDL events, direct finger calls or a text script, and show
 * up in the queries only after the next Engine step. Input and the engine are static, so the
 * fixture resets them for each test. Script events name absolute frame numbers, with the first
 * step after a reset being frame 0. The closing tests cover how script text is parsed and how bad
 * text is reported.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"

using namespace engine;

namespace {

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // The mapper is dropped here and again in TearDown, so a mapping set by one test cannot
        // shift positions in the next.
        Input::SetWindowMapper(nullptr);
    }
    void TearDown() override { Input::SetWindowMapper(nullptr); }
    static void Frame() { Engine::Get().Step(); }
    static void Script(std::string_view text) {
        Input::SetScript(std::make_shared<ScriptedInput>(ScriptedInput::FromString(text)));
    }
    static SDL_Event MouseButton(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // Here x and y are fractions of the window from 0 to 1, as SDL reports fingers, while mouse
    // events carry whole pixels.
    static SDL_Event SdlFinger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event KeyEvent(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        return e;
    }
};

TEST_F(InputTest, ScriptedDragGoesBeganMovedEndedWithPositionsAndDeltas) {
    // The drag starts in frame 2 and covers (60, 60) in three moves, so each of frames 3, 4 and 5
    // adds (20, 20). The release comes in frame 6, at the last position and with no delta.
    Script("# a drag of finger 0 over three frames\n"
           "2 drag 0 100 200 160 260 3\n");
    // Frames 0 and 1 pass before the script's first event, so no touch may be listed yet.
    Frame();
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    struct Want {
        TouchPhase phase;
        Vector2 position, delta;
    };
    const std::vector<Want> want = {
        {TouchPhase::Began, {100, 200}, {0, 0}},   {TouchPhase::Moved, {120, 220}, {20, 20}},
        {TouchPhase::Moved, {140, 240}, {20, 20}}, {TouchPhase::Moved, {160, 260}, {20, 20}},
        {TouchPhase::Ended, {160, 260}, {0, 0}},
    };
    for (size_t i = 0; i < want.size(); ++i) {
        Frame();
        // The count has already moved on when Step returns, so the frame just run is one less.
        SCOPED_TRACE("frame " + std::to_string(Time::frameCount() - 1));
        ASSERT_EQ(Input::touchCount(), 1);
        Touch t = Input::GetTouch(0);
        EXPECT_EQ(t.fingerId, 0);
        EXPECT_EQ(t.phase, want[i].phase);
        EXPECT_NEAR(t.position.x, want[i].position.x, 1e-4f);
        EXPECT_NEAR(t.position.y, want[i].position.y, 1e-4f);
        EXPECT_NEAR(t.deltaPosition.x, want[i].delta.x, 1e-4f);
        EXPECT_NEAR(t.deltaPosition.y, want[i].delta.y, 1e-4f);
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputTest, TheMouseIsFingerZeroBothWays) {
    // A real left button, window pixels flipped into screen pixels.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, Screen::height() - 20));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));

    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 30;
    motion.motion.y = Screen::height() - 50;
    Input::HandleSdlEvent(motion);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The touch went from (10, 20) to (30, 50) in screen pixels. The positive y shows that the
    // delta is taken after the flip, since the window's y went down.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 30));
    EXPECT_EQ(Input::mousePosition(), Vector2(30, 50));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));

    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 30, Screen::height() - 50));
    Frame();
    // A released touch stays listed for one more frame as Ended, although the button already reads
    // as not held.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));

    // A scripted finger 0 is the left button as well.
    Script(std::to_string(Time::frameCount() + 1) + " down 0 300 400\n");
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(300, 400));
}

TEST_F(InputTest, TouchesAreListedInBeginOrderAndMoveDownWhenAnEarlierOneEnds) {
    Script("0 down 0 10 10\n"
           "0 down 1 50 50\n"
           "2 up 0 10 10\n");
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    Frame();
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The ended touch leaves the list one frame after it was shown as Ended. Finger 1 then moves
    // from index 1 to index 0 but keeps its id, so code that follows a finger must go by fingerId
    // and not by index.
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, ATapWithinOneFrameStillShowsBeganThenEnded) {
    Input::FingerDown(2, {5, 5});
    // Both events arrive before a step. The release is held over to the following frame, or a game
    // reading once a frame would miss the tap.
    Input::FingerUp(2, {5, 5});
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 1);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // A second quick tap at the same place counts as a double tap.
    Input::FingerDown(2, {8, 6});
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).tapCount, 2);
}

TEST_F(InputTest, SdlFingersTakeFreeIdsUpToFourAndShareFingerZeroWithTheMouse) {
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1));
    // The mouse already holds id 0, so fingers 100, 101 and 102 get ids 1, 2 and 3, and fingers
    // 103 and 104 find none free.
    for (SDL_FingerID id = 100; id < 105; ++id) Input::HandleSdlEvent(SdlFinger(SDL_FINGERDOWN, id, 0.5f, 0.5f));
    Frame();
    ASSERT_EQ(Input::touchCount(), 4);
    std::vector<int> ids;
    for (int i = 0; i < 4; ++i) ids.push_back(Input::GetTouch(i).fingerId);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    // No window: the finger's fraction is taken of the screen, then y is flipped.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(Screen::width() / 2, Screen::height() - Screen::height() / 2));
    // A finger that got no id is not followed, and its release is ignored.
    Input::HandleSdlEvent(SdlFinger(SDL_FINGERUP, 104, 0.5f, 0.25f));
    Input::HandleSdlEvent(SdlFinger(SDL_FINGERUP, 100, 0.5f, 0.25f));
    Frame();
    // Finger 100 had id 1, so only that touch ends; finger 101, with id 2, stays as it was.
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(2).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, WindowMapperPlacesWindowPixelsOnTheScreen) {
    // The mapper's result is used as it is, with no further flip: (10, 100) becomes (20, 1000 -
    // 200) = (20, 800).
    Input::SetWindowMapper([](int x, int y) { return Vector2(x * 2.0f, 1000.0f - y * 2.0f); });
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 100));
    Frame();
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(20, 800));
}

TEST_F(InputTest, BackKeyWentDownIsTrueForOneFrameOnly) {
    // Down in frame 1 and up in frame 4 means held in frames 1, 2 and 3; the frame of the release
    // already reads as not held.
    Script("1 key escape down\n"
           "4 key escape up\n");
    std::vector<bool> backDown, held;
    for (int i = 0; i < 6; ++i) {
        Frame();
        backDown.push_back(Input::BackKeyDown());
        held.push_back(Input::GetKey(KeyCode::Escape));
    }
    EXPECT_EQ(backDown, (std::vector<bool>{false, true, false, false, false, false}));
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, true, false, false}));
    // The Android back key from SDL is the back key too; down and up in one frame still count.
    Input::HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_AC_BACK));
    Input::HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_AC_BACK));
    Frame();
    EXPECT_TRUE(Input::BackKeyDown());
    // As with a quick tap, the release waits a frame: the key reads as held now and as released
    // after the next step.
    EXPECT_TRUE(Input::GetKey(SDLK_AC_BACK));
    Frame();
    EXPECT_FALSE(Input::BackKeyDown());
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Back));
}

TEST_F(InputTest, TextOfTheFrameAndEditingKeysWhileTextInputIsOn) {
    // A text event takes the rest of its line, so the # belongs to the text here, while after
    // other events it starts a comment.
    Script("0 text héllo wörld # not a comment\n"
           "1 key backspace down\n"
           "2 key backspace up\n");
    Frame();
    EXPECT_EQ(Input::inputString(), "héllo wörld # not a comment");
    Input::StartTextInput();
    Frame();
    // With text input on, the backspace key arrives as a character in the string, so a text field
    // can handle typing and erasing in one pass. The string holds one frame's input and is empty
    // again in the next.
    EXPECT_EQ(Input::inputString(), "\b");
    Frame();
    EXPECT_EQ(Input::inputString(), "");
    Input::StopTextInput();
    EXPECT_FALSE(Input::isTextInputActive());
}

TEST_F(InputTest, GetTouchOutOfRangeLogsAndGivesAnEmptyTouch) {
    LogCapture log;
    Touch t = Input::GetTouch(3);
    // An id of -1 marks the empty touch, since real fingers count from 0.
    EXPECT_EQ(t.fingerId, -1);
    EXPECT_TRUE(log.Contains("out of range"));
}

TEST(ScriptedInputTest, BadLinesAreLoggedWithTheirLineNumberAndSkipped) {
    Engine::Reset();
    // Each pair is a bad script line and a piece of the message it must cause.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"x down 0 1 2", "not a whole number"},
        {"3 hop 0 1 2", "unknown event"},
        {"3 down 7 1 2", "finger"},
        {"3 down 0 1", "expected"},
        {"3 move 0 1 nan", "position"},
        {"3 key escape sideways", "down|up"},
        {"3 key nosuchkey down", "unknown key"},
        {"3 drag 0 1 2 3 4 0", "frames"},
        {"3 text", "needs a text"},
    };
    for (const auto& [line, why] : bad) {
        LogCapture log;
        ScriptedInput s = ScriptedInput::FromString("0 down 0 1 1\n\n" + line + "\n5 up 0 1 1 # done\n", "t.txt");
        SCOPED_TRACE(line);
        EXPECT_EQ(s.events().size(), 2u);
        // This stops the test before Lines()[0] is read from an empty list, and shows that one bad
        // line gives one message.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_NE(log.Lines()[0].find("t.txt line 3"), std::string::npos) << log.Lines()[0];
        EXPECT_NE(log.Lines()[0].find(why), std::string::npos) << log.Lines()[0];
    }
}

TEST(ScriptedInputTest, MissingFileIsAnErrorAndNoScript) {
    LogCapture log;
    EXPECT_FALSE(ScriptedInput::FromFile("/nonexistent/input.txt").has_value());
    EXPECT_TRUE(log.Contains("cannot be read"));
}

}  // namespace
