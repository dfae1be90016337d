#pragma once
// Shows the English object and hides the Japanese one, or the reverse, by language.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "presentation/Localizer.h"

class ObjectLocalizer : public Localizer {
    ENGINE_COMPONENT(ObjectLocalizer)
public:
    engine::Ref<engine::GameObject> m_JapaneseObject;
    engine::Ref<engine::GameObject> m_EnglishObject;

protected:
    void Localize(bool isEnglish) override {
        if (m_EnglishObject) m_EnglishObject->SetActive(isEnglish);
        if (m_JapaneseObject) m_JapaneseObject->SetActive(!isEnglish);
    }
};
