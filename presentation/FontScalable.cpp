/*
 * The character size is recomputed each frame as 12.8 / font size * fontScale, so font size 20
 * gives 0.64 at scale 1.
 */
#include "presentation/FontScalable.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

void FontScalable::Start() { tetxMesh = GetComponent<engine::TextMesh>(); }

void FontScalable::Update() {
    if (!tetxMesh) return;
    int size = std::max(MIN_FONT_SIZE, tetxMesh->fontSize());
    tetxMesh->set_fontSize(size);
    tetxMesh->set_characterSize(BASE_SIZE / static_cast<float>(size) * fontScale);
}
