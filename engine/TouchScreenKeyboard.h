#pragma once
// Stand-in for the device's on-screen keyboard. Opening one starts the engine's text input; from
// then on the text typed each frame edits its text (Backspace removes the last character, a
// number pad takes only digits and a minus sign), Return closes it as done and the back key as
// cancelled. One keyboard is open at a time: opening another cancels the first. Tests may also
// type and close it directly.
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class TouchScreenKeyboard {
public:
    enum class Kind { Default, NumberPad };
    enum class Status { Visible, Done, Canceled };

    static std::shared_ptr<TouchScreenKeyboard> Open(const std::string& text, Kind kind = Kind::Default);
    // The keyboard open now, or null.
    static std::shared_ptr<TouchScreenKeyboard> Current();

    std::string text;
    Kind kind() const { return kind_; }
    Status status() const { return status_; }
    bool active() const { return status_ == Status::Visible; }

    // Typed text as the frame hook hands it on ('\b' and '\n' as text input writes them).
    void Type(std::string_view utf8);
    void Finish() { Close(Status::Done); }
    void Cancel() { Close(Status::Canceled); }

    explicit TouchScreenKeyboard(Kind kind) : kind_(kind) {}

private:
    void Close(Status status);
    Kind kind_;
    Status status_ = Status::Visible;
};

}  // namespace engine
