#pragma once
// Keeps a text mesh rendered at font size 12 or more while its world size follows fontScale.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class FontScalable : public engine::Component {
    ENGINE_COMPONENT(FontScalable)
public:
    static constexpr int MIN_FONT_SIZE = 12;
    static constexpr float BASE_SIZE = 12.8f;

    float fontScale = 1;  // 1 to 6

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::TextMesh> tetxMesh;
};
