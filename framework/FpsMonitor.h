#pragma once
// A developer read-out of the measured frame rate, once a second of scaled time, in a small box
// at the top-left corner (drawn by a text mesh when one is given).
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class FpsMonitor : public engine::Component {
    ENGINE_COMPONENT(FpsMonitor)
public:
    static constexpr float GUI_WIDTH = 95, GUI_HEIGHT = 40;
    static constexpr float MARGIN_X = 10, MARGIN_Y = 10;
    static constexpr float INNER_X = 8, INNER_Y = 5;
    static constexpr int LABEL_FONT_SIZE = 18;

    engine::Ref<engine::TextMesh> label;  // where the read-out is shown

    void Start() override;
    void Update() override;
    float Fps() const { return fps; }
    std::string LabelText() const;
    engine::Rect Outer() const { return outer; }
    engine::Rect Inner() const { return inner; }

private:
    int tick = 0;
    float elapsed = 0;
    float fps = 0;
    engine::Rect outer, inner;
};
