/*
 * Sets the sprite's whole colour, alpha included, from the language flag, and does nothing without
 * a sprite.
 */
#include "presentation/ColorLocalizer.h"

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"

void ColorLocalizer::Localize(bool isEnglish) {
    if (auto* s = GetComponent<engine::Sprite>()) s->set_color(isEnglish ? m_EnglishColor : m_JapaneseColor);
}
