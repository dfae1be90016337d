/*
 * Recolours a fighter by editing a copy of the renderer's material list and storing it back once,
 * after all slots are done.
 */
#include "battle/fighter/EnemyColorSet.h"

void EnemyColorSet::Apply(int variant) {
    engine::PuppetRenderer* r = meshRenderer.get();
    if (!r || variant < 0) return;
    auto materials = r->materials;
    for (size_t slot = 0; slot < enemyColor.size(); ++slot) {
        const auto& list = enemyColor[slot];
        if (list.empty() || variant >= static_cast<int>(list.size())) continue;
        // Slots skipped over by this growth stay empty entries.
        if (materials.size() <= slot) materials.resize(slot + 1);
        materials[slot] = list[static_cast<size_t>(variant)];
    }
    r->materials = std::move(materials);
}
