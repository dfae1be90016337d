#include "engine/TouchScreenKeyboard.h"

#include "engine/Engine.h"
#include "engine/Input.h"

namespace engine {

namespace {

// The open keyboard of this world and the hook that feeds it.
class KeyboardModule {
public:
    KeyboardModule() {
        Engine::Get().AddHook(FramePhase::Update, HookOrder::Keyboard, [this] { Feed(); });
    }
    std::shared_ptr<TouchScreenKeyboard> open;

private:
    void Feed() {
        if (!open) return;
        // Keep a handle: closing the keyboard below drops the module's own.
        std::shared_ptr<TouchScreenKeyboard> k = open;
        if (Input::BackKeyDown()) {
            k->Cancel();
            return;
        }
        const std::string& typed = Input::inputString();
        if (!typed.empty()) k->Type(typed);
    }
};

KeyboardModule& M() { return Engine::Get().Module<KeyboardModule>(); }

// Length of the UTF-8 character that ends `s`.
size_t LastCharLength(const std::string& s) {
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[s.size() - n]) & 0xC0) == 0x80) ++n;
    return n;
}

}  // namespace

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Open(const std::string& text, Kind kind) {
    KeyboardModule& m = M();
    if (m.open && m.open->active()) m.open->Cancel();
    auto k = std::make_shared<TouchScreenKeyboard>(kind);
    k->text = text;
    m.open = k;
    Input::StartTextInput();
    return k;
}

std::shared_ptr<TouchScreenKeyboard> TouchScreenKeyboard::Current() {
    KeyboardModule& m = M();
    return m.open && m.open->active() ? m.open : nullptr;
}

void TouchScreenKeyboard::Type(std::string_view utf8) {
    if (!active()) return;
    for (size_t i = 0; i < utf8.size() && active(); ++i) {
        const char c = utf8[i];
        if (c == '\n' || c == '\r') {
            Finish();
        } else if (c == '\b') {
            if (!text.empty()) text.erase(text.size() - LastCharLength(text));
        } else if (kind_ == Kind::NumberPad) {
            if ((c >= '0' && c <= '9') || c == '-') text += c;
        } else {
            text += c;
        }
    }
}

void TouchScreenKeyboard::Close(Status status) {
    if (!active()) return;
    status_ = status;
    KeyboardModule& m = M();
    if (m.open.get() != this) return;
    // The module's handle may be the last one: it goes only once nothing here touches this.
    std::shared_ptr<TouchScreenKeyboard> last = std::move(m.open);
    Input::StopTextInput();
}

}  // namespace engine
