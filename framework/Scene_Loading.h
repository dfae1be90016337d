#pragma once
// Marker of the boot scene; the boot itself belongs to the publisher-service wrapper.
#include "engine/Component.h"

class Scene_Loading : public engine::Component {
    ENGINE_COMPONENT(Scene_Loading)
};
