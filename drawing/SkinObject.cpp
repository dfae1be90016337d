/*
 * Gives one shared material to the renderers on a skin model's root and first child; a missing
 * renderer is skipped, and other children keep theirs.
 */
#include "drawing/SkinObject.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/MeshRenderer.h"

void SkinObject::SetMaterial(std::shared_ptr<engine::Material> _mat) {
    if (auto* own = GetComponent<engine::MeshRenderer>()) own->set_sharedMaterial(_mat);
    if (transform()->childCount() > 0)
        if (auto* first = transform()->GetChild(0)->gameObject()->GetComponent<engine::MeshRenderer>())
            first->set_sharedMaterial(_mat);
}
