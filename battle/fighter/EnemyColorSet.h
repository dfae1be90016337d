#pragma once
// The colour variants of a several-enemies fighter: per material slot of its puppet renderer
// (0 to 5) a list of materials, entry i of every non-empty list making variant i. Applying a
// variant puts those materials in their slots; empty lists keep theirs.
#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/PuppetRenderer.h"
#include "engine/render/Material.h"

class EnemyColorSet : public engine::Component {
    ENGINE_COMPONENT(EnemyColorSet)
public:
    engine::Ref<engine::PuppetRenderer> meshRenderer;
    std::array<std::vector<std::shared_ptr<engine::Material>>, 6> enemyColor;

    // How many variants there are (the length of slot 0's list).
    int VariantCount() const { return static_cast<int>(enemyColor[0].size()); }
    // Puts variant i's materials in their slots; an index outside a list leaves that slot.
    void Apply(int variant);
};
