/*
 * Turns queued input events into per-frame state that the static Input queries read. The feeding
 * calls and HandleSdlEvent only push events. BeginFrame, hooked into EarlyUpdate, first clears the
 * last frame's edges, then applies the queue in order and puts back what would hide an edge
 * already shown in this frame. SDL finger ids are settled when an event arrives, not when it is
 * applied. Overlay blocking is a filter over the touch list, through a set of swallowed ids, while
 * keys and the other mouse buttons are checked against the blocked flag at query time.
 */
#include "engine/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/ScriptedInput.h"

namespace engine {

namespace {

// Which fields count depends on the kind: Down, Move and Up use id and position, Cancel only id,
// MouseMove only position, MouseButton and Key use id and down, Text only text.
struct InputEvent {
    enum class Kind { Down, Move, Up, Cancel, MouseMove, MouseButton, Key, Text };
    Kind kind = Kind::Move;
    int id = 0;  // finger, mouse button or key
    bool down = false;
    Vector2 position;
    std::string text;
};

// The previous position is the one the touch had when the frame began, so position minus previous
// is this frame's movement.
struct Finger {
    int id = 0;
    Vector2 position, previous;
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;
};

// How the last touch of one finger id ended. The default time lies so far in the past that a first
// touch cannot count as a further tap.
struct LastTap {
    double time = -1e9;
    Vector2 position;
    int count = 0;
};

bool IsOver(TouchPhase p) { return p == TouchPhase::Ended || p == TouchPhase::Canceled; }

// The static sits inside a function, so it is built on first use, and it is shared by the whole
// program rather than kept per InputModule.
std::function<Vector2(int, int)>& WindowMapper() {
    static std::function<Vector2(int, int)> mapper;
    return mapper;
}

// Without a mapper only y is flipped: at a screen height of 720, a window y of 100 becomes 620.
Vector2 MapWindow(int x, int y) {
    if (auto& m = WindowMapper()) return m(x, y);
    return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
}

// Per-world input state. Queued events become this frame's state in the EarlyUpdate hook.
class InputModule {
public:
    InputModule() {
        // The hook captures this, so the module has to stay at the same address for as long as the
        // hook can run.
        Engine::Get().AddHook(FramePhase::EarlyUpdate, HookOrder::Input, [this] { BeginFrame(); });
    }

    void Push(InputEvent e) { queue_.push_back(std::move(e)); }

    // Includes touches held by an overlay; the raw queries read this list.
    const std::vector<Finger>& touches() const { return touches_; }
    // The touches the game sees: none of those an overlay holds.
    std::vector<const Finger*> visible() const {
        // The pointers lead into touches_ and hold only until that list next changes, so use them
        // at once and do not keep them across frames.
        std::vector<const Finger*> out;
        for (auto& f : touches_)
            if (!swallowed_.count(f.id)) out.push_back(&f);
        return out;
    }
    const Finger* FindFinger(int id) const {
        for (auto& f : touches_)
            if (f.id == id && !swallowed_.count(id)) return &f;
        return nullptr;
    }
    bool blocked() const { return blocked_; }
    void SetBlocked(bool blocked) {
        // Swallowing right away hides touches already in the list from the rest of this frame,
        // instead of waiting for the next BeginFrame. Unblocking only clears the flag; the
        // swallowed ids stay.
        blocked_ = blocked;
        Swallow();
    }
    Vector2 mouse() const { return mouse_; }
    // The index is not checked here or in the next two methods; callers must pass 0 to 2.
    bool Button(int b) const { return buttons_[b]; }
    bool ButtonDown(int b) const { return buttonsDown_[b]; }
    bool ButtonUp(int b) const { return buttonsUp_[b]; }
    bool KeyHeld(int32_t k) const { return held_.count(k) != 0; }
    bool KeyDown(int32_t k) const { return down_.count(k) != 0; }
    bool KeyUp(int32_t k) const { return up_.count(k) != 0; }
    const std::string& text() const { return text_; }
    bool textInput = false;
    std::shared_ptr<ScriptedInput> script;

    // Which id each SDL finger was given, and whether the left button holds finger 0; kept
    // when the events are queued, so ids are settled before the frame applies them.
    std::vector<std::pair<std::pair<int64_t, int64_t>, int>> sdlFingers;
    bool mouseHeld = false;

private:
    void BeginFrame() {
        // The script feeds before the queue is taken below, so events it pushes for this frame are
        // applied in this frame.
        if (script) script->Feed(Engine::Get().frameCount());
        // This must run before the ended touches are erased, since their ids are read from the
        // list.
        for (auto& f : touches_)
            if (IsOver(f.phase)) swallowed_.erase(f.id);  // the id is free for a new touch
        touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Finger& f) { return IsOver(f.phase); }),
                       touches_.end());
        // Only live touches are left here, so resetting the phase cannot revive an ended one.
        // Events below raise it again where something happened.
        for (auto& f : touches_) {
            f.previous = f.position;
            f.phase = TouchPhase::Stationary;
        }
        down_.clear();
        up_.clear();
        text_.clear();
        for (int b = 0; b < 3; ++b) buttonsDown_[b] = buttonsUp_[b] = false;

        // The queue is emptied before the loop because deferred events are pushed back into it.
        // They end up ahead of whatever arrives later, which keeps the order per finger, button or
        // key.
        std::vector<InputEvent> pending = std::move(queue_);
        queue_.clear();
        std::set<int> lateFingers, lateKeys, lateButtons;
        // An event that would hide what this frame already shows (the begin of a touch, a key
        // going down) waits for the next frame, with every later event of the same finger or key.
        auto defer = [this](std::set<int>& late, InputEvent& e) {
            late.insert(e.id);
            queue_.push_back(std::move(e));
        };
        for (auto& e : pending) {
            switch (e.kind) {
                case InputEvent::Kind::Down:
                case InputEvent::Kind::Move:
                case InputEvent::Kind::Up:
                case InputEvent::Kind::Cancel: {
                    // Once one event of a finger waits, the later ones must wait too, or a move
                    // could overtake its own release.
                    if (lateFingers.count(e.id)) {
                        defer(lateFingers, e);
                        break;
                    }
                    // Looks among all touches, swallowed ones included, so a touch hidden from the
                    // game is still moved and ended.
                    Finger* f = Find(e.id);
                    if (e.kind == InputEvent::Kind::Down && !f) {
                        Begin(e.id, e.position);
                    } else if (!f || (IsOver(f->phase) && e.kind != InputEvent::Kind::Down)) {
                        // Nothing held: a stray move or release is dropped.
                    } else if (f->phase == TouchPhase::Began || IsOver(f->phase)) {
                        // Down, Move and Up of one finger in a single batch show Began at the down
                        // position in this frame. Move and Up wait, and in the next frame both
                        // apply, giving Ended at the release position. A Down on an id whose touch
                        // has just ended also waits, so the list never holds two touches with the
                        // same id.
                        defer(lateFingers, e);
                    } else if (e.kind == InputEvent::Kind::Up || e.kind == InputEvent::Kind::Cancel) {
                        End(*f, e);
                    } else {
                        f->position = e.position;  // a move, or a second down of a held finger
                    }
                    break;
                }
                case InputEvent::Kind::MouseMove:
                    mouse_ = e.position;
                    break;
                case InputEvent::Kind::MouseButton:
                    // Button 0 is handled as finger 0, and the arrays have three slots, so other
                    // numbers are dropped.
                    if (e.id < 1 || e.id > 2) break;
                    // Press, release and press again in one batch spread over three frames: down,
                    // then up, then down.
                    if (lateButtons.count(e.id) || (e.down ? buttonsUp_[e.id] : buttonsDown_[e.id])) {
                        defer(lateButtons, e);
                    } else if (e.down != buttons_[e.id]) {
                        // Reached only when the state really changes, so a repeated press or
                        // release gives no second edge.
                        buttons_[e.id] = e.down;
                        (e.down ? buttonsDown_ : buttonsUp_)[e.id] = true;
                    }
                    break;
                case InputEvent::Kind::Key:
                    // Same rule as for the buttons: a release waits if the key went down in this
                    // frame, and a press waits if it went up.
                    if (lateKeys.count(e.id) || (e.down ? up_.count(e.id) : down_.count(e.id))) {
                        defer(lateKeys, e);
                    } else if (e.down && !held_.count(e.id)) {
                        held_.insert(e.id);
                        down_.insert(e.id);
                        // Text input is checked when the key is applied, not when it was queued.
                        // The character joins text_ in event order, so typing "a" and then
                        // Backspace yields "a\b".
                        if (textInput && e.id == SDLK_BACKSPACE) text_ += '\b';
                        if (textInput && e.id == SDLK_RETURN) text_ += '\n';
                    } else if (!e.down && held_.count(e.id)) {
                        held_.erase(e.id);
                        up_.insert(e.id);
                    }
                    break;
                case InputEvent::Kind::Text:
                    text_ += e.text;
                    break;
            }
        }
        // Phases are settled after all events, so several moves in one frame count as one, and a
        // touch that returns to its starting point stays Stationary.
        for (auto& f : touches_) {
            if (f.phase == TouchPhase::Began) {
                f.previous = f.position;
            } else if (f.phase == TouchPhase::Stationary && !(f.position == f.previous)) {
                f.phase = TouchPhase::Moved;
            }
            // Finger 0 overrides any MouseMove of this frame, also in the frame in which it ends.
            if (f.id == 0) mouse_ = f.position;
        }
        // Touches that began in this frame while blocked are hidden before any query can see them.
        Swallow();
    }

    // While blocked every touch belongs to the overlay, and one held when the block ends stays
    // the overlay's until it is lifted: the game never sees half a touch.
    void Swallow() {
        if (blocked_)
            for (auto& f : touches_) swallowed_.insert(f.id);
    }

    Finger* Find(int id) {
        for (auto& f : touches_)
            if (f.id == id) return &f;
        return nullptr;
    }

    void Begin(int id, Vector2 p) {
        // Touches that ended in this frame are still listed but take no room. When the limit is
        // reached the new touch is dropped, and its later moves and release find no finger and are
        // dropped as well.
        int live = 0;
        for (auto& f : touches_)
            if (!IsOver(f.phase)) ++live;
        if (live >= Input::kMaxTouches) return;
        double now = Engine::Get().unscaledTime();
        LastTap& last = lastTaps_[id];
        Finger f;
        f.id = id;
        f.position = f.previous = p;
        f.phase = TouchPhase::Began;
        // Taps chain per finger id, from the end of one touch to the start of the next. If a first
        // tap ends at 2.0 s, a touch at 2.2 s within 40 pixels gets tapCount 2, while one at 2.5 s
        // starts again at 1. The small addition keeps a gap of exactly 0.3 s from failing through
        // rounding.
        f.tapCount = (now - last.time <= Input::kMultiTapTime + 1e-6 &&
                      Vector2::Distance(last.position, p) <= Input::kMultiTapDistance)
                         ? last.count + 1
                         : 1;
        touches_.push_back(f);
    }

    void End(Finger& f, const InputEvent& e) {
        LastTap& last = lastTaps_[f.id];
        if (e.kind == InputEvent::Kind::Up) {
            f.position = e.position;
            f.phase = TouchPhase::Ended;
            last = {Engine::Get().unscaledTime(), f.position, f.tapCount};
        } else {
            // A cancel event carries no real position, so the touch keeps its last one. Clearing
            // the record means the next touch cannot continue the tap count.
            f.phase = TouchPhase::Canceled;
            last = {};
        }
    }

    std::vector<InputEvent> queue_;
    std::vector<Finger> touches_;  // in the order they began
    std::map<int, LastTap> lastTaps_;
    Vector2 mouse_;
    bool buttons_[3] = {}, buttonsDown_[3] = {}, buttonsUp_[3] = {};
    std::set<int32_t> held_, down_, up_;
    std::string text_;
    bool blocked_ = false;
    std::set<int> swallowed_;
};

// Looked up on each call rather than cached, so the state belongs to whichever engine is current.
InputModule& M() { return Engine::Get().Module<InputModule>(); }

InputEvent FingerEvent(InputEvent::Kind kind, int id, Vector2 p) {
    InputEvent e;
    e.kind = kind;
    e.id = id;
    e.position = p;
    return e;
}

Vector2 FingerToScreen(const SDL_TouchFingerEvent& f) {
    int w = Screen::width(), h = Screen::height();
    // SDL gives finger positions as fractions of the window, so they are scaled by the window's
    // size before mapping. The screen size stands in when the window is not found.
    if (SDL_Window* win = SDL_GetWindowFromID(f.windowID)) SDL_GetWindowSize(win, &w, &h);
    return MapWindow(static_cast<int>(f.x * static_cast<float>(w)), static_cast<int>(f.y * static_cast<float>(h)));
}

}  // namespace

// ---------------------------------------------------------------- queries

namespace {
Touch ToTouch(const Finger& f) {
    Touch t;
    t.fingerId = f.id;
    t.position = f.position;
    // For an ended touch this still includes the last step to the release position.
    t.deltaPosition = f.phase == TouchPhase::Began ? Vector2::zero() : f.position - f.previous;
    t.phase = f.phase;
    t.tapCount = f.tapCount;
    return t;
}
}  // namespace

int Input::touchCount() { return static_cast<int>(M().visible().size()); }

Touch Input::GetTouch(int index) {
    const auto list = M().visible();
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("Input::GetTouch: index " + std::to_string(index) + " is out of range (" +
                   std::to_string(list.size()) + " touches)");
        return {};
    }
    return ToTouch(*list[static_cast<size_t>(index)]);
}

void Input::SetBlocked(bool blocked) { M().SetBlocked(blocked); }
bool Input::IsBlocked() { return M().blocked(); }
int Input::RawTouchCount() { return static_cast<int>(M().touches().size()); }
Touch Input::RawGetTouch(int index) {
    const auto& list = M().touches();
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return ToTouch(list[static_cast<size_t>(index)]);
}

// Unlike the button and key queries, this one does not look at the blocked flag.
Vector2 Input::mousePosition() { return M().mouse(); }

bool Input::GetMouseButton(int button) {
    if (button == 0) {
        // FindFinger skips swallowed touches, so button 0 needs no blocked check, and it stays
        // hidden after a block until that touch is lifted.
        const Finger* f = M().FindFinger(0);
        return f && !IsOver(f->phase);
    }
    return button > 0 && button < 3 && !M().blocked() && M().Button(button);
}

bool Input::GetMouseButtonDown(int button) {
    if (button == 0) {
        const Finger* f = M().FindFinger(0);
        return f && f->phase == TouchPhase::Began;
    }
    return button > 0 && button < 3 && !M().blocked() && M().ButtonDown(button);
}

bool Input::GetMouseButtonUp(int button) {
    if (button == 0) {
        const Finger* f = M().FindFinger(0);
        // A cancelled touch counts as a release too, so code waiting for the button to go up is
        // not left hanging.
        return f && IsOver(f->phase);
    }
    return button > 0 && button < 3 && !M().blocked() && M().ButtonUp(button);
}

bool Input::GetKey(KeyCode key) { return !M().blocked() && M().KeyHeld(static_cast<int32_t>(key)); }
bool Input::GetKeyDown(KeyCode key) { return !M().blocked() && M().KeyDown(static_cast<int32_t>(key)); }
bool Input::GetKeyUp(KeyCode key) { return !M().blocked() && M().KeyUp(static_cast<int32_t>(key)); }

bool Input::BackKeyDown() { return GetKeyDown(KeyCode::Escape) || GetKeyDown(KeyCode::Back); }

const std::string& Input::inputString() {
    // The empty string is static because a reference is returned. The other reference is to text
    // that the next frame clears, so copy it to keep it.
    static const std::string none;
    return M().blocked() ? none : M().text();
}

void Input::StartTextInput() {
    M().textInput = true;
    // SDL is called only once its video part is running; without a window the flag alone still
    // works.
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
}

void Input::StopTextInput() {
    M().textInput = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool Input::isTextInputActive() { return M().textInput; }

// ---------------------------------------------------------------- feeding

void Input::SetWindowMapper(std::function<Vector2(int, int)> mapper) { WindowMapper() = std::move(mapper); }

void Input::SetScript(std::shared_ptr<ScriptedInput> script) { M().script = std::move(script); }

void Input::FingerDown(int fingerId, Vector2 position) { M().Push(FingerEvent(InputEvent::Kind::Down, fingerId, position)); }
void Input::FingerMove(int fingerId, Vector2 position) { M().Push(FingerEvent(InputEvent::Kind::Move, fingerId, position)); }
void Input::FingerUp(int fingerId, Vector2 position) { M().Push(FingerEvent(InputEvent::Kind::Up, fingerId, position)); }
void Input::FingerCancel(int fingerId) { M().Push(FingerEvent(InputEvent::Kind::Cancel, fingerId, {})); }
void Input::MouseMove(Vector2 position) { M().Push(FingerEvent(InputEvent::Kind::MouseMove, 0, position)); }

void Input::MouseButton(int button, bool down) {
    InputEvent e;
    e.kind = InputEvent::Kind::MouseButton;
    e.id = button;
    e.down = down;
    M().Push(std::move(e));
}

void Input::Key(KeyCode key, bool down) {
    // KeyFromName returns None for unknown names, so its result can be passed on directly.
    if (key == KeyCode::None) return;
    InputEvent e;
    e.kind = InputEvent::Kind::Key;
    e.id = static_cast<int>(key);
    e.down = down;
    M().Push(std::move(e));
}

void Input::Text(std::string_view utf8) {
    InputEvent e;
    e.kind = InputEvent::Kind::Text;
    e.text = std::string(utf8);
    M().Push(std::move(e));
}

void Input::HandleSdlEvent(const SDL_Event& ev) {
    InputModule& m = M();
    // Finds the id given to an SDL finger, or -1. Both touch device and finger must match, as
    // finger ids alone may repeat between devices.
    auto sdlFinger = [&m](const SDL_TouchFingerEvent& f) -> int {
        for (auto& [key, id] : m.sdlFingers)
            if (key.first == f.touchId && key.second == f.fingerId) return id;
        return -1;
    };
    switch (ev.type) {
        case SDL_MOUSEMOTION: {
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;  // already seen as a finger
            Vector2 p = MapWindow(ev.motion.x, ev.motion.y);
            MouseMove(p);
            // A drag sends both events: MouseMove for the pointer and FingerMove for the touch
            // that the held button stands for.
            if (m.mouseHeld) FingerMove(0, p);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            bool down = ev.type == SDL_MOUSEBUTTONDOWN;
            Vector2 p = MapWindow(ev.button.x, ev.button.y);
            MouseMove(p);
            if (ev.button.button == SDL_BUTTON_LEFT) {
                bool fingerZeroTaken = false;
                for (auto& entry : m.sdlFingers) fingerZeroTaken |= entry.second == 0;
                // A left press is ignored while an SDL finger holds id 0. Testing mouseHeld on
                // release keeps the end of such an ignored press from lifting that finger.
                if (down && !m.mouseHeld && !fingerZeroTaken) {
                    m.mouseHeld = true;
                    FingerDown(0, p);
                } else if (!down && m.mouseHeld) {
                    m.mouseHeld = false;
                    FingerUp(0, p);
                }
            } else if (ev.button.button == SDL_BUTTON_RIGHT) {
                MouseButton(1, down);
            } else if (ev.button.button == SDL_BUTTON_MIDDLE) {
                MouseButton(2, down);
            }
            break;
        }
        case SDL_FINGERDOWN: {
            if (sdlFinger(ev.tfinger) >= 0) break;
            int id = -1;
            for (int candidate = 0; candidate < kMaxTouches && id < 0; ++candidate) {
                // A held left button occupies id 0, so a finger that lands meanwhile gets 1.
                bool taken = candidate == 0 && m.mouseHeld;
                for (auto& entry : m.sdlFingers) taken |= entry.second == candidate;
                if (!taken) id = candidate;
            }
            if (id < 0) break;  // a fifth finger is not followed
            m.sdlFingers.push_back({{ev.tfinger.touchId, ev.tfinger.fingerId}, id});
            FingerDown(id, FingerToScreen(ev.tfinger));
            break;
        }
        case SDL_FINGERMOTION:
            if (int id = sdlFinger(ev.tfinger); id >= 0) FingerMove(id, FingerToScreen(ev.tfinger));
            break;
        case SDL_FINGERUP:
            if (int id = sdlFinger(ev.tfinger); id >= 0) {
                FingerUp(id, FingerToScreen(ev.tfinger));
                // The id is free at once, perhaps before the release has been applied. A new
                // finger may reuse it straight away, because BeginFrame holds its Down back until
                // the old touch is gone.
                m.sdlFingers.erase(std::remove_if(m.sdlFingers.begin(), m.sdlFingers.end(),
                                                  [id](auto& entry) { return entry.second == id; }),
                                   m.sdlFingers.end());
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Auto-repeat is dropped, so holding Backspace adds a single '\b'.
            if (ev.key.repeat) break;
            Key(static_cast<KeyCode>(ev.key.keysym.sym), ev.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            Text(ev.text.text);
            break;
        case SDL_WINDOWEVENT:
            // Touches held when the window loses focus would never see their release.
            if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                for (auto& entry : m.sdlFingers) FingerCancel(entry.second);
                // With the entries gone, a release that still arrives for one of these fingers is
                // ignored.
                m.sdlFingers.clear();
                if (m.mouseHeld) FingerCancel(0);
                m.mouseHeld = false;
            }
            break;
        default:
            break;
    }
}

KeyCode Input::KeyFromName(std::string_view name) {
    std::string n;
    for (char c : name) n += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // SDL numbers letter and digit keys by their lowercase ASCII codes, so "A" becomes 'a', 97,
    // which is KeyCode::A.
    if (n.size() == 1 && ((n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9')))
        return static_cast<KeyCode>(n[0]);
    static const std::pair<const char*, KeyCode> kNames[] = {
        {"escape", KeyCode::Escape}, {"esc", KeyCode::Escape},     {"back", KeyCode::Back},
        {"space", KeyCode::Space},   {"return", KeyCode::Return},  {"enter", KeyCode::Return},
        {"backspace", KeyCode::Backspace}, {"tab", KeyCode::Tab},  {"left", KeyCode::LeftArrow},
        {"right", KeyCode::RightArrow},    {"up", KeyCode::UpArrow}, {"down", KeyCode::DownArrow},
    };
    for (auto& [text, key] : kNames)
        if (n == text) return key;
    // SDL gets the name as it was written, copied into a string because a string_view need not end
    // in a null.
    SDL_Keycode k = SDL_GetKeyFromName(std::string(name).c_str());
    return k == SDLK_UNKNOWN ? KeyCode::None : static_cast<KeyCode>(k);
}

}  // namespace engine
