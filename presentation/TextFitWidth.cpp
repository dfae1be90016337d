#include "presentation/TextFitWidth.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

void TextFitWidth::Awake() {
    text = GetComponent<engine::TextMesh>();
    if (text) baseSize = text->characterSize();
}

// After every Update, so a text set this frame is fitted before it is drawn.
void TextFitWidth::LateUpdate() {
    if (text) Fit(text.get(), baseSize, maxWidth);
}

float TextFitWidth::DrawnWidth(const engine::TextMesh* t) {
    // One font pixel of outline is characterSize x 0.1 units, as for the glyphs.
    return t->LocalRect().width + 2.0f * t->outlineWidth() * t->characterSize() * 0.1f;
}

void TextFitWidth::Fit(engine::TextMesh* t, float base, float max) {
    if (!t || base <= 0 || max <= 0) return;
    const float now = t->characterSize();
    if (now <= 0) return;
    // Width grows linearly with the character size.
    const float widthAtBase = DrawnWidth(t) * base / now;
    const float size = widthAtBase > max ? base * max / widthAtBase : base;
    if (size != now) t->set_characterSize(size);
}
