#pragma once
// Stand-in content of a screen that is not built yet (the mini game): a short notice and a back
// button that, like the back key, returns to the hub. Removed when the screen is built.
#include "engine/Component.h"

class UnfinishedScreen : public engine::Component {
    ENGINE_COMPONENT(UnfinishedScreen)
public:
    void ClickBackButton();
};
