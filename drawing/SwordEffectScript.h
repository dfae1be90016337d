#pragma once
// The component of a sword-effect template; it has no data and does nothing by itself.
#include "engine/Component.h"

class SwordEffectScript : public engine::Component {
    ENGINE_COMPONENT(SwordEffectScript)
};
