#pragma once
// The new-attack screen: after the win that opens a new attack (levels 6, 11 and 16) the result
// screen's next button opens it; it names the attack and shows the player's figure performing
// it over and over; OK returns to the hub.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class NewActionManager : public SingletonCustom<NewActionManager> {
    ENGINE_COMPONENT(NewActionManager)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override;

    // `_stageNo`: the level just won (the current level - 1).
    void Show(int _stageNo);
    void Hide();
    void ClickPlayButton();
};
