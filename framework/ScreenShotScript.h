#pragma once
// Developer key: while S is held, the game view is written to "ScreenShot.png" every frame (the
// same file, overwritten), so the last frame before the key is let go is kept.
#include "engine/Component.h"

class ScreenShotScript : public engine::Component {
    ENGINE_COMPONENT(ScreenShotScript)
public:
    static constexpr const char* FILE_NAME = "ScreenShot.png";

    void Update() override;
};
