/*
 * Plays the gauge screen on two timers started together by Show: one fills the gauge after a
 * delay, the other leaves the screen. The timed leave and the next button take the same path,
 * LeadOn and then Hide, and both first test IsShown, so a screen already closed leads nowhere a
 * second time.
 */
#include "battle/screens/RewardTreasureManager.h"

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/RewardScreen.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"

namespace {
using RewardScreen::SetActive;
}  // namespace

std::string RewardTreasureManager::PercentText(float _percent) { return std::to_string(static_cast<int>(_percent)) + "%"; }

void RewardTreasureManager::Awake() { SetActive(rootObj, false); }

void RewardTreasureManager::Init() {
    SetActive(nextButton, false);
    SetActive(treasureBoxGroup, true);
    SetActive(getSkinGroup, false);
    if (percentText) percentText->set_text(PercentText(0));
    SetTreasureBoxGauge(0);
}

void RewardTreasureManager::SetTreasureBoxGauge(float _percent) {
    // The clip window is one sprite high and slides up: at 0 it starts at -1 and shows nothing, at
    // 50 it starts at -0.5 and shows the lower half.
    if (treasureBoxSprite) treasureBoxSprite->SetClipRect({0, _percent / 100.0f - 1.0f, 1, 1});
}

void RewardTreasureManager::Show() {
    SetActive(rootObj, true);
    RewardScreen::CoverBattle();
    Init();
    const float prev = static_cast<float>(GetPrevGaugeNum()), now = static_cast<float>(GetNowGaugeNum());
    // Both timers belong to rootObj, so that Hide can cancel them with one Kill.
    engine::GameObject* owner = rootObj ? rootObj.get() : gameObject();
    engine::DelayTween::DelayedCall(owner, GAUGE_DELAY, [this, owner, prev, now] {
        engine::DelayTween::Value(owner, prev, now, GAUGE_TIME, [this](float v) {
            SetTreasureBoxGauge(v);
            if (percentText) percentText->set_text(PercentText(v));
        }).SetEase(engine::EaseType::Linear);
    });
    engine::DelayTween::DelayedCall(owner, LEAVE_DELAY, [this] {
        if (!IsShown()) return;
        // The gauge never reaches 100 here, so the screen leads on as the result screen does.
        LeadOn();
        Hide();
    });
}

void RewardTreasureManager::LeadOn() {
    if (GiftBoxManager::CheckGiftBox()) {
        // When boxes are due but their screen is absent, control falls through to the DRAW state
        // below, so the player is not left here.
        if (GiftBoxManager* gift = GiftBoxManager::Instance()) {
            gift->Show();
            return;
        }
    }
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
}

// Cancels this screen's own tweens only: the next screen (the gift boxes) has just started its own.
void RewardTreasureManager::Hide() {
    if (rootObj) engine::DelayTween::Kill(rootObj.get());
    SetActive(rootObj, false);
}

void RewardTreasureManager::ClickNextButton() {
    if (!IsShown()) return;
    RewardScreen::ButtonSound();
    LeadOn();
    Hide();
}
