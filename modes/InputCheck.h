#pragma once
// A filter for the engine's plain text-input field: when an edit ends, white space and the
// forbidden words are removed and then every character outside the allow-list.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class InputField;
}

class InputCheck : public engine::Component {
    ENGINE_COMPONENT(InputCheck)
public:
    // Scene setting.
    engine::Ref<engine::InputField> text;
    std::string defaultText;
    static inline bool EditingFlg = false;

    void Start() override;
    void InputStart();
    void Check();
};
