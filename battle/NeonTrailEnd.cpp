/*
 * Pins two child meshes to the ends of a line: Init picks and tints them, and Update moves them
 * each frame to wherever those ends now are.
 */
#include "battle/NeonTrailEnd.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void NeonTrailEnd::Init(engine::LineRenderer* _line, engine::Color _color) {
    line = _line;
    auto meshes = gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
    for (size_t i = 0; i < 2; ++i) {
        // With fewer than two meshes the spare slot is null, which Update skips.
        dots[i] = i < meshes.size() ? meshes[i] : nullptr;
        // Each stroke keeps its own tint, so its dots get materials of their own.
        if (dots[i]) dots[i]->material()->SetColor(engine::Material::kColor, _color);
    }
    Update();
}

void NeonTrailEnd::Update() {
    if (!line || line->positionCount() == 0) return;
    // On a one-point line both indices are 0, so the dots coincide.
    const int ends[2] = {0, line->positionCount() - 1};
    for (int i = 0; i < 2; ++i) {
        if (!dots[i]) continue;
        engine::Transform* t = dots[i]->transform();
        t->set_position(line->WorldPosition(ends[i]));
        engine::Vector3 local = t->localPosition();
        t->set_localPosition({local.x, local.y, 0.0f});
    }
}
