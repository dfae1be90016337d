/*
 * Picks one of two stored strings for the mesh; without a mesh nothing happens.
 */
#include "presentation/TextLocalizer.h"

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"

void TextLocalizer::Localize(bool isEnglish) {
    if (auto* t = GetComponent<engine::TextMesh>()) t->set_text(isEnglish ? m_EnglishText : m_JapaneseText);
}
