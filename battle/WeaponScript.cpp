#include "battle/WeaponScript.h"

namespace {

// A renderer has one material slot: the whole slot becomes the hint.
void GiveHint(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& hint) {
    if (!renderer) return;
    renderer->ReleaseOwnMaterial();
    renderer->set_sharedMaterial(hint);
}

}  // namespace

void WeaponScript::ChangeHintMaterial() {
    for (const auto& r : meshRenderers) GiveHint(r.get(), hintMaterial);
    for (const auto& r : skinnedMeshRenderers) GiveHint(r.get(), hintMaterial);
}
