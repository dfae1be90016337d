#pragma once
// Touches, mouse, keys and typed text, as the game reads them during a frame.
//
// Events (from SDL or the scripted source) are queued and applied at the start of the next
// frame, in the Input module's EarlyUpdate hook, so every component sees the same state for
// the whole frame. The mouse is finger 0: a held left button is a touch, and a touch with id 0
// is the left button. SDL touch fingers take the lowest free id of 0..3; a fifth is ignored.
//
// The touch list holds the touches of this frame in the order they began; one that ended or
// was cancelled stays for that frame and is gone the next, so later touches move down one
// index. A touch that begins and ends within one frame still shows Began, then Ended on the
// next frame; likewise a key that goes down and up within one frame is held for one frame.
#include <SDL_keycode.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

union SDL_Event;

namespace engine {

class ScriptedInput;

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions in screen pixels (see Screen), origin bottom left, y up.
struct Touch {
    int fingerId = -1;
    Vector2 position;
    Vector2 deltaPosition;  // since the previous frame; zero when it began
    TouchPhase phase = TouchPhase::Canceled;
    int tapCount = 0;
};

// Keys, numbered as SDL numbers them so that either may be used.
enum class KeyCode : int32_t {
    None = 0,
    Backspace = SDLK_BACKSPACE,
    Tab = SDLK_TAB,
    Return = SDLK_RETURN,
    Escape = SDLK_ESCAPE,
    Space = SDLK_SPACE,
    Alpha0 = SDLK_0, Alpha1 = SDLK_1, Alpha2 = SDLK_2, Alpha3 = SDLK_3, Alpha4 = SDLK_4,
    Alpha5 = SDLK_5, Alpha6 = SDLK_6, Alpha7 = SDLK_7, Alpha8 = SDLK_8, Alpha9 = SDLK_9,
    A = SDLK_a, B = SDLK_b, C = SDLK_c, D = SDLK_d, E = SDLK_e, F = SDLK_f, G = SDLK_g,
    H = SDLK_h, I = SDLK_i, J = SDLK_j, K = SDLK_k, L = SDLK_l, M = SDLK_m, N = SDLK_n,
    O = SDLK_o, P = SDLK_p, Q = SDLK_q, R = SDLK_r, S = SDLK_s, T = SDLK_t, U = SDLK_u,
    V = SDLK_v, W = SDLK_w, X = SDLK_x, Y = SDLK_y, Z = SDLK_z,
    LeftArrow = SDLK_LEFT,
    RightArrow = SDLK_RIGHT,
    UpArrow = SDLK_UP,
    DownArrow = SDLK_DOWN,
    Back = SDLK_AC_BACK,  // the Android back key
};

class Input {
public:
    static constexpr int kMaxTouches = 4;
    // A new touch this soon after and this near the last one's end counts as a further tap.
    static constexpr float kMultiTapTime = 0.3f;
    static constexpr float kMultiTapDistance = 40.0f;

    static int touchCount();
    // Out of range: an error line and an empty touch.
    static Touch GetTouch(int index);

    static Vector2 mousePosition();
    // Buttons 0 (left, the same as finger 0), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetKey(SDL_Keycode key) { return GetKey(static_cast<KeyCode>(key)); }
    static bool GetKeyDown(SDL_Keycode key) { return GetKeyDown(static_cast<KeyCode>(key)); }
    static bool GetKeyUp(SDL_Keycode key) { return GetKeyUp(static_cast<KeyCode>(key)); }
    // The device back key (Escape or the Android back key) went down this frame.
    static bool BackKeyDown();

    // Text typed this frame, UTF-8; while text input is on, Backspace adds '\b' and Return '\n'.
    static const std::string& inputString();
    static void StartTextInput();
    static void StopTextInput();
    static bool isTextInputActive();

    // ---- overlays
    // While blocked (a full-screen overlay such as a rewarded video is up) the game's queries
    // see no touches, mouse buttons, keys or typed text. A touch held when the block ends stays
    // hidden until it is lifted. The overlay reads every touch through the raw queries.
    static void SetBlocked(bool blocked);
    static bool IsBlocked();
    static int RawTouchCount();
    static Touch RawGetTouch(int index);

    // ---- feeding
    static void HandleSdlEvent(const SDL_Event& event);
    // How the window turns its pixels into screen pixels; the window module sets it. By
    // default y is flipped by the screen height and nothing else changes.
    static void SetWindowMapper(std::function<Vector2(int x, int y)> mapper);
    // A scripted source whose events are applied at the start of their frames.
    static void SetScript(std::shared_ptr<ScriptedInput> script);

    // Direct feeding in screen pixels (the scripted source and tests).
    static void FingerDown(int fingerId, Vector2 position);
    static void FingerMove(int fingerId, Vector2 position);
    static void FingerUp(int fingerId, Vector2 position);
    static void FingerCancel(int fingerId);
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);  // 1 and 2; button 0 is finger 0
    static void Key(KeyCode key, bool down);
    static void Text(std::string_view utf8);

    // Key names of the scripted format: escape, back, a-z, 0-9, space, return, backspace, tab,
    // left, right, up, down, and SDL's own key names; None when unknown.
    static KeyCode KeyFromName(std::string_view name);
};

}  // namespace engine
