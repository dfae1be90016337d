/*
 * Turns presses on the option switches into flag changes. Opening copies the flags of the audio
 * manager and the save data into the dialog's fields and button pictures. A press on the
 * sound-effect or vibration switch then flips its field, redraws the picture and writes the flag
 * back, so closing has nothing left to save. The click handlers ask IsBtnActive first and do
 * nothing while it says no.
 */
#include "modes/OptionDialog.h"

#include <string>
#include <vector>

#include "engine/Device.h"
#include "framework/Define.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"
#include "presentation/DM.h"
#include "services/Kestrova.h"

namespace {
void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
}  // namespace

// One handler serves all three switches: the type bound here tells ClickToggleButton which one was
// pressed. A switch left unset in the scene is skipped.
void OptionDialog::Awake() {
    struct Switch {
        ButtonController* button;
        ButtonType type;
    };
    for (const Switch& s : {Switch{bgmButton.get(), ButtonType::BGM}, Switch{seButton.get(), ButtonType::SE},
                            Switch{vibeButton.get(), ButtonType::VIBE}})
        if (s.button)
            s.button->AddClickEvent(ButtonController::ClickCallback::Bind(this, &OptionDialog::ClickToggleButton, s.type));
}

// Loads first, so the pictures already match the flags when the dialog appears.
void OptionDialog::OpenDialog() {
    LoadParams();
    Open();
}

// Without an audio manager both sound switches show as on.
void OptionDialog::LoadParams() {
    AudioManager* audio = AudioManager::Instance();
    isBgmPlay = audio ? audio->IsBgmFlg() : true;
    isSePlay = audio ? audio->IsSeFlg() : true;
    isVibe = GameSaveData::IsPlayVibe();
    ChangeButtonSprite(bgmButton.get(), isBgmPlay);
    ChangeButtonSprite(seButton.get(), isSePlay);
    ChangeButtonSprite(vibeButton.get(), isVibe);
}

void OptionDialog::ChangeButtonSprite(ButtonController* button, bool flg) {
    if (button) button->set_TextureName(flg ? PAD_ON : PAD_OFF);
}

void OptionDialog::ClickToggleButton(ButtonType _btnType) {
    if (!IsBtnActive()) return;
    switch (_btnType) {
        case ButtonType::VIBE:
            // On a device without a vibrator the field, the picture and the saved flag stay as
            // they were, and a message explains why.
            if (engine::Device::HasVibrator()) {
                isVibe = !isVibe;
                ChangeButtonSprite(vibeButton.get(), isVibe);
                GameSaveData::SetVibe(isVibe, true);
            } else if (DM* dm = DM::Instance()) {
                std::vector<std::string> text = !Define::IsEnglishLanguage()
                                                    ? std::vector<std::string>{"お使いの端末は", "この機能に", "対応していません"}
                                                    : std::vector<std::string>{"Your device", "is not supported."};
                dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text});
            }
            break;
        case ButtonType::SE:
            isSePlay = !isSePlay;
            ChangeButtonSprite(seButton.get(), isSePlay);
            if (AudioManager* audio = AudioManager::Instance()) {
                audio->SetSeFlg(isSePlay);
                if (!isSePlay) audio->SeStop(AudioManager::SE_INDEX::MAX_NUM);
            }
            break;
        // No state changes for these types; a press on the music switch gives just the button
        // sound.
        case ButtonType::BGM:
        case ButtonType::VOICE:
            break;
    }
    // Silent when sound effects have just been switched off.
    PlayButtonSound();
}

void OptionDialog::ClickCloseBtn() {
    if (!IsBtnActive()) return;
    Close();
    PlayButtonSound();
}

// Same as closing, since the switches took effect when they were pressed.
void OptionDialog::ClickDesideBtn() { ClickCloseBtn(); }

void OptionDialog::ClickPrivacyBtn() {
    if (!IsBtnActive()) return;
    if (Kestrova* publisher = Kestrova::Instance()) publisher->ShowPrivacyPolicy();
    PlayButtonSound();
}
