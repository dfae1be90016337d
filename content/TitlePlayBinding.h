#pragma once
// Scene binding of the plain title: when the title is shown the coin counter shows the saved
// coins, and its play button enters the hub.
#include "engine/Component.h"

class TitlePlayBinding : public engine::Component {
    ENGINE_COMPONENT(TitlePlayBinding)
public:
    void OnEnable() override;
    void ClickPlayButton();
};
