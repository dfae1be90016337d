/*
 * Decides when to ask for a rating and handles the answer. Show counts the call, saves the count
 * and opens the prompt when it is due; the message box then calls back through a
 * ReviewDialogAnswers component on its own object. The answer count and the rated flag live in
 * PlayerPrefs, while isOpen lives in memory.
 */
#include "modes/ReviewDialog.h"

#include <vector>

#include "engine/Browser.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/World.h"
#include "framework/Define.h"
#include "presentation/DM.h"

namespace {
// isOpen is static and outlives the world, so a reset while the prompt is up must clear it.
const bool kResets = engine::World::OnReset([] { ReviewDialog::ReviewLater(); });
}

// The number in both keys ties them to one review version: raising it starts a new count and lets
// players who have already rated be asked again.
std::string ReviewDialog::FlagKey() { return SAVE_REVIEW_FLG + std::to_string(Define::REVIEW_VERSION_NO); }
std::string ReviewDialog::CountKey() { return SAVE_REVIEW_COUNT + std::to_string(Define::REVIEW_VERSION_NO); }

bool ReviewDialog::Show() {
    DM* dm = DM::Instance();
    // These calls return before the count, so a call made while the message box is busy does not
    // use up a turn.
    if (!dm || dm->IsOpen() || engine::PlayerPrefs::GetInt(FlagKey(), 0) != 0) return false;
    const int count = engine::PlayerPrefs::GetInt(CountKey(), 0) + 1;
    engine::PlayerPrefs::SetInt(CountKey(), count);
    engine::PlayerPrefs::Save();
    // Counts 3, 10, 20 and 30 pass; 4 or 13 do not.
    if (count != FIRST_INTERVAL && count % SECOND_INTERVAL != 0) return false;
    ShowDialog();
    return true;
}

void ReviewDialog::ShowDialog() {
    DM* dm = DM::Instance();
    if (!dm) return;
    // Reuses the component from an earlier prompt, so repeated prompts do not pile up copies on
    // the message box.
    ReviewDialogAnswers* answers = dm->gameObject()->GetComponent<ReviewDialogAnswers>();
    if (!answers) answers = dm->gameObject()->AddComponent<ReviewDialogAnswers>();
    const bool english = Define::IsEnglishLanguage();
    std::vector<std::string> text =
        english ? std::vector<std::string>{"If you enjoy playing Brannowick,", "please take a moment", "to rate the app.",
                                           "Thank you for your support!", ""}
                : std::vector<std::string>{"<color=#FFD700>Brannowick</color>を遊んでくれてありがとう！",
                                           "よろしければ★5の評価をお願いします！", ""};
    std::vector<std::string> buttons =
        english ? std::vector<std::string>{"Rate now", "Not now"} : std::vector<std::string>{"今すぐ評価", "あとで"};
    // Labels and actions are listed in the same order: rating first, postponing second.
    dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::BUTTON_TEXT, buttons, DM::PARAM_LIST::CALL_BACK,
                    std::vector<DM::Action>{DM::Action::Bind(answers, &ReviewDialogAnswers::RateNow),
                                            DM::Action::Bind(answers, &ReviewDialogAnswers::NotNow)},
                    DM::PARAM_LIST::CHAR_SIZE, 7.0f, DM::PARAM_LIST::BUTTON_CHAR_SIZE, 335.0f,
                    DM::PARAM_LIST::SHOW_BACK_FADE, true, DM::PARAM_LIST::DIALOG_SIZE_W, 630.0f,
                    DM::PARAM_LIST::DIALOG_SIZE_H, 550.0f});
    isOpen = true;
}

// The flag records the choice to rate, whatever the player then does in the store.
void ReviewDialog::OpenStore() {
    engine::Browser::OpenURL(Define::URL_ANDROID_STORE);
    engine::PlayerPrefs::SetInt(FlagKey(), 1);
    engine::PlayerPrefs::Save();
    isOpen = false;
}

// Leaves the rated flag unset, so the prompt returns at the next due count.
void ReviewDialog::ReviewLater() { isOpen = false; }
