/*
 * Writes mColor to the material on waking; an object without a renderer is left alone.
 */
#include "presentation/TextColor.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void TextColor::Awake() {
    if (auto* r = GetComponent<engine::Renderer>()) r->material()->color = mColor;
}
