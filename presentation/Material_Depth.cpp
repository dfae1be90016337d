#include "presentation/Material_Depth.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void Material_Depth::Awake() {
    if (auto* r = GetComponent<engine::Renderer>()) {
        engine::Material* m = r->material();
        m->renderQueue += DEPTH;
        RENDER_QUEUE = m->renderQueue;
    }
}

// Adds to the current queue again; it does not return to a base queue.
void Material_Depth::ChangeDepth(int _adjustmentValue) {
    DEPTH = _adjustmentValue;
    if (auto* r = GetComponent<engine::Renderer>()) {
        engine::Material* m = r->material();
        m->renderQueue += DEPTH;
        RENDER_QUEUE = m->renderQueue;
    }
}
