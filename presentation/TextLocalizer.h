#pragma once
// Sets the text mesh on its object by language.
#include <string>

#include "presentation/Localizer.h"

class TextLocalizer : public Localizer {
    ENGINE_COMPONENT(TextLocalizer)
public:
    std::string m_JapaneseText;
    std::string m_EnglishText;

protected:
    void Localize(bool isEnglish) override;
};
