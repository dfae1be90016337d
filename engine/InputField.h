#pragma once
// The engine's plain text-input field: a text that the on-screen keyboard edits. Select opens
// the keyboard on the field's text and tells the select listeners; when the keyboard is done
// the field takes its text and tells the end-edit listeners (a cancelled keyboard leaves the
// text as it was and ends the edit too).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/TouchScreenKeyboard.h"

namespace engine {

class InputField : public Component {
    ENGINE_COMPONENT(InputField)
public:
    std::string text;
    std::vector<std::function<void()>> onSelect;
    std::vector<std::function<void(const std::string&)>> onEndEdit;

    void Select();
    bool isFocused() const { return keyboard_ && keyboard_->active(); }
    void Update() override;

private:
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
};

}  // namespace engine
