#pragma once
// A second opener of the options dialog: it makes its own dialog from a template on first use,
// reuses it while it exists and destroys it once it has closed. Beside the button a hint bubble
// pulses for the first 13 s, then turns white and fades out over 2 s and is removed (also when
// the button is disabled).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class OptionDialog;

class OptionButton : public engine::Component {
    ENGINE_COMPONENT(OptionButton)
public:
    static constexpr float POP_FADE_TIME = 2.0f;
    static constexpr float POP_FADE_DELAY = 13.0f;

    // Scene settings.
    engine::Ref<engine::GameObject> dialogTemplate;  // carries an OptionDialog
    engine::Ref<engine::Transform> dialogAnchor;
    engine::Ref<engine::GameObject> pop_auto;  // the hint bubble, optional

    // The dialog made from the template while it exists.
    engine::Ref<OptionDialog> dialog;

    void Start() override;
    void OnDisable() override;

    void OpenDialog();
    void Close();
    void DestroyPop();
};
