#pragma once
// Base of the language switches: on every enabling it asks the language query and lets the
// subclass show the Japanese or the English variant.
#include "engine/Component.h"

class Localizer : public engine::Component {
public:
    void OnEnable() override;
    static bool IsDebug() { return isDebug; }

protected:
    virtual void Localize(bool /*isEnglish*/) {}

private:
    static inline bool isDebug = false;
};
