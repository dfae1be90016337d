#pragma once
// A language switch placed on sprites that has nothing to switch.
#include "presentation/Localizer.h"

class SpriteLocalizer : public Localizer {
    ENGINE_COMPONENT(SpriteLocalizer)
};
