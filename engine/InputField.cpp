/*
 * Holds a keyboard from Select until Update finds it inactive, then drops it before the end-edit
 * listeners run, so one may Select again.
 */
#include "engine/InputField.h"

namespace engine {

void InputField::Select() {
    keyboard_ = TouchScreenKeyboard::Open(text);
    for (const auto& f : onSelect)
        if (f) f();
}

void InputField::Update() {
    if (!keyboard_ || keyboard_->active()) return;
    if (keyboard_->status() == TouchScreenKeyboard::Status::Done) text = keyboard_->text;
    keyboard_.reset();
    for (const auto& f : onEndEdit)
        if (f) f(text);
}

}  // namespace engine
