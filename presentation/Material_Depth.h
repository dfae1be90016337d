#pragma once
// Raises the render queue of its renderer's material by an offset.
#include "engine/Component.h"

class Material_Depth : public engine::Component {
    ENGINE_COMPONENT(Material_Depth)
public:
    int DEPTH = 0;
    int RENDER_QUEUE = 0;  // the resulting queue, for reading

    void Awake() override;
    void ChangeDepth(int _adjustmentValue);
};
