/*
 * Shows the saved name and flag whenever the dialog is enabled, and writes each edit straight to
 * the save data before redrawing from it. The name arrives by polling: a click opens the keyboard,
 * and Update waits until its status is Done. The flag grid is a sub-dialog that starts hidden and
 * closes itself on a choice.
 */
#include "modes/ProfileScript.h"

#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/GameSaveData.h"
#include "modes/NameRules.h"
#include "presentation/AudioManager.h"

namespace {
void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
}  // namespace

void ProfileScript::Awake() {
    if (selectNationalFlagDialog) selectNationalFlagDialog->SetActive(false);
}

// A saved country without a button falls back to flag 0 on screen, but the saved number is left
// alone. With 20 buttons, 19 is accepted and 20 shows flag 0.
void ProfileScript::OnEnable() {
    ShowName();
    int country = GameSaveData::GetPlayerCountry();
    if (country < 0 || country >= static_cast<int>(nationalFlagButton.size())) {
        if (!nationalFlagButton.empty())
            engine::Log::Warning("Saved country " + std::to_string(country) + " has no flag; showing flag 0.");
        country = 0;
    }
    if (nationalFlagSprite) nationalFlagSprite->SetSprite(FLAG_SPRITE + std::to_string(country));
    PutSelectFrame(country);
}

// The status stays Done after an entry, so the sentinel written at the end keeps the same text
// from being saved again every frame. The next click replaces the keyboard object.
void ProfileScript::Update() {
    if (!keyboard || keyboard->status() != engine::TouchScreenKeyboard::Status::Done ||
        keyboard->text == KEYBOARD_SENTINEL)
        return;
    GameSaveData::SetPlayerName(NameRules::CleanPlayerName(keyboard->text, NAME_LIMIT), true);
    ShowName();
    keyboard->text = KEYBOARD_SENTINEL;
}

// Judges the text on screen, where an empty name appears as the placeholder; a name typed exactly
// like the placeholder counts as blank too.
bool ProfileScript::IsBlankSpace() const {
    const std::string shown = nameText ? nameText->text() : GameSaveData::GetPlayerName();
    return shown.empty() || shown == PLACEHOLDER;
}

void ProfileScript::ShowName() {
    if (!nameText) return;
    const std::string name = GameSaveData::GetPlayerName();
    const bool blank = name.empty() || name == PLACEHOLDER;
    nameText->set_text(blank ? PLACEHOLDER : name);
    nameText->set_color(engine::Color::white().WithAlpha(blank ? 0.5f : 1.0f));
}

void ProfileScript::ClickPlayerNameButton() {
    PlayButtonSound();
    keyboard = engine::TouchScreenKeyboard::Open(GameSaveData::GetPlayerName());
}

void ProfileScript::ClickNationalFlag() {
    PlayButtonSound();
    if (selectNationalFlagDialog) selectNationalFlagDialog->SetActive(true);
}

void ProfileScript::CloseSelectNationalFlagDialog() {
    if (selectNationalFlagDialog) selectNationalFlagDialog->SetActive(false);
}

void ProfileScript::ClickSelectNationalFlag(int _no) {
    PlayButtonSound();
    GameSaveData::SetPlayerCountry(_no, true);
    PutSelectFrame(_no);
    CloseSelectNationalFlagDialog();
    if (nationalFlagSprite) nationalFlagSprite->SetSprite(FLAG_SPRITE + std::to_string(GameSaveData::GetPlayerCountry()));
}

// Moves the one shared frame onto the chosen button by making it that button's child. A number out
// of range or an unset button leaves the frame where it was.
void ProfileScript::PutSelectFrame(int _no) {
    if (!nationalFlagSelectFlame || _no < 0 || _no >= static_cast<int>(nationalFlagButton.size()) ||
        !nationalFlagButton[static_cast<size_t>(_no)])
        return;
    engine::Transform* frame = nationalFlagSelectFlame->transform();
    // Read before the position is overwritten, so the frame keeps its depth while x and y go to
    // the button's origin.
    const float z = frame->localPosition().z;
    frame->SetParent(nationalFlagButton[static_cast<size_t>(_no)]->transform(), false);
    frame->set_localPosition({0, 0, z});
    frame->set_localScale({1, 1, 1});
}
