#pragma once
// Keeps a text within a width: when the text (with its outline) is wider than maxWidth, its
// character size shrinks until it fits; a text that fits keeps the size it was built with.
// Counters and level numbers grow with play, and a place on screen does not.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class TextFitWidth : public engine::Component {
    ENGINE_COMPONENT(TextFitWidth)
public:
    // Scene setting: the widest the text may be, in the units of the text's own object.
    float maxWidth = 100;

    void Awake() override;
    void LateUpdate() override;

    // Sets the text's character size to baseSize, or smaller so that it fits maxWidth.
    static void Fit(engine::TextMesh* text, float baseSize, float maxWidth);
    // The drawn width of the text, its outline on both sides included.
    static float DrawnWidth(const engine::TextMesh* text);

private:
    engine::Ref<engine::TextMesh> text;
    float baseSize = 0;  // the character size the text was built with
};
