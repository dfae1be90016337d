#pragma once
// Tints the plain sprite on its object by language.
#include "engine/Math.h"
#include "presentation/Localizer.h"

class ColorLocalizer : public Localizer {
    ENGINE_COMPONENT(ColorLocalizer)
public:
    engine::Color m_JapaneseColor = engine::Color::white();
    engine::Color m_EnglishColor = engine::Color::white();

protected:
    void Localize(bool isEnglish) override;
};
