#pragma once
// The options dialog, opened by the coin HUD's options button: switches for sound effects and
// vibration that act and are stored the moment they are pressed, a music switch that only shows
// the stored music flag (the game plays no music), and the publisher's privacy page. The switch
// states are read from their flags at every opening; the dialog keeps nothing between openings.
#include "engine/Object.h"
#include "framework/SimpleDialogBase.h"

class ButtonController;

class OptionDialog : public SimpleDialogBase {
    ENGINE_COMPONENT(OptionDialog)
public:
    enum class ButtonType : int { BGM = 0, SE = 1, VOICE = 2, VIBE = 3 };
    static constexpr const char* PAD_ON = "on_button";
    static constexpr const char* PAD_OFF = "off_button";

    // Scene settings: the three switches.
    engine::Ref<ButtonController> bgmButton;
    engine::Ref<ButtonController> seButton;
    engine::Ref<ButtonController> vibeButton;

    bool isBgmPlay = true;
    bool isSePlay = true;
    bool isVibe = true;

    // Binds each switch to its toggle.
    void Awake() override;

    void OpenDialog();
    void LoadParams();
    static void ChangeButtonSprite(ButtonController* button, bool flg);
    void ClickToggleButton(ButtonType _btnType);
    void ClickCloseBtn();
    void ClickDesideBtn();
    void ClickPrivacyBtn();
};
