/*
 * Each frame moves the marker onto the first cell whose text equals the high level, and hides it
 * when none matches.
 */
#include "content/CurrentLevelMarker.h"

#include "engine/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/GameSaveData.h"

void CurrentLevelMarker::Update() {
    if (!marker) return;
    const std::string level = std::to_string(GameSaveData::GetHighLevel());
    for (const auto& n : numbers) {
        if (!n || n->text() != level) continue;
        // The number's parent is the cell, whose local x and y suit its sibling marker; z stays
        // the marker's own.
        engine::Vector3 cell = n->transform()->parent()->localPosition();
        engine::Vector3 p = marker->transform()->localPosition();
        marker->transform()->set_localPosition({cell.x, cell.y, p.z});
        marker->SetActive(true);
        return;
    }
    marker->SetActive(false);
}
