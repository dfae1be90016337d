#pragma once
// A rate-the-app prompt on the message box. A counter of calls decides when it shows (the 3rd
// call and every 10th); once the player has chosen to rate, it never shows again. "Rate now"
// opens the game's own store page, a fixed https address of the game (Define::URL_ANDROID_STORE), never an
// address read from the store or sent from elsewhere. Nothing in play opens it.
#include <string>

#include "engine/Component.h"

class ReviewDialog {
public:
    static constexpr const char* SAVE_REVIEW_FLG = "SAVE_REVIEW_FLG";
    static constexpr const char* SAVE_REVIEW_COUNT = "SAVE_REVIEW_COUNT";
    static constexpr int FIRST_INTERVAL = 3;
    static constexpr int SECOND_INTERVAL = 10;

    // Counts a call and shows the prompt when due; true when it was shown.
    static bool Show();
    static bool IsOpen() { return isOpen; }
    static void ShowDialog();
    static void OpenStore();
    static void ReviewLater();

    static std::string FlagKey();
    static std::string CountKey();

private:
    static inline bool isOpen = false;
};

// The message box's buttons call components; this one, put on the message box's object, hands
// the two answers to the prompt.
class ReviewDialogAnswers : public engine::Component {
    ENGINE_COMPONENT(ReviewDialogAnswers)
public:
    void RateNow() { ReviewDialog::OpenStore(); }
    void NotNow() { ReviewDialog::ReviewLater(); }
};
