/*
 * Runs an options button: a hint that pulses and fades out by itself, and a dialog created from a
 * template on each opening and destroyed once it reports that it has closed. Callbacks hold a Ref
 * to the button and test it, since they may run after the button is gone.
 */
#include "modes/OptionButton.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/Renderer.h"
#include "engine/tween/DelayTween.h"
#include "framework/SceneManager.h"
#include "modes/OptionDialog.h"
#include "presentation/AudioManager.h"

namespace {

// Goes through the whole subtree, because children can have tweens of their own that must not
// outlive them.
void KillTweens(engine::GameObject* go) {
    engine::DelayTween::Kill(go);
    for (engine::Transform* t : go->transform()->children()) KillTweens(t->gameObject());
}

}  // namespace

// Two tweens share the hint: an endless pulse and a delayed fade whose completion removes it.
void OptionButton::Start() {
    if (!pop_auto) return;
    engine::GameObject* pop = pop_auto.get();
    engine::DelayTween::Scale(pop, {1.1f, 1.1f, 1}, 1.0f)
        .SetLoop(engine::LoopType::PingPong)
        .SetEase(engine::EaseType::EaseInOutSine);
    engine::Ref<OptionButton> self = this;
    engine::DelayTween::Value(pop, engine::Color::white(), engine::Color(1, 1, 1, 0), POP_FADE_TIME,
                              [self](engine::Color c) {
                                  if (!self || !self->pop_auto) return;
                                  if (auto* r = self->pop_auto->GetComponent<engine::Renderer>()) r->set_color(c);
                              })
        .SetDelay(POP_FADE_DELAY)
        .OnComplete([self] {
            if (self) self->DestroyPop();
        });
}

// A hint that was cut short does not come back when the button is enabled again.
void OptionButton::OnDisable() { DestroyPop(); }

// Reached from both the fade and OnDisable; clearing the reference makes a second call harmless.
void OptionButton::DestroyPop() {
    if (!pop_auto) return;
    KillTweens(pop_auto.get());
    engine::Destroy(pop_auto.get());
    pop_auto = nullptr;
}

void OptionButton::OpenDialog() {
    // Taps during a scene fade are ignored.
    if (SceneManager* sm = SceneManager::Find(); sm && sm->GetFadeFlg()) return;
    if (!dialog) {
        if (!dialogTemplate) {
            engine::Log::Error("OptionButton: no dialog template");
            return;
        }
        engine::GameObject* go = engine::Instantiate(dialogTemplate.get(), dialogAnchor.get());
        go->SetActive(true);
        dialog = go->GetComponent<OptionDialog>();
        if (!dialog) {
            engine::Log::Error("OptionButton: the dialog template has no OptionDialog");
            engine::Destroy(go);
            return;
        }
    }
    // Parameters are loaded before each opening, also when the dialog still exists.
    dialog->LoadParams();
    dialog->Open();
    engine::Ref<OptionButton> self = this;
    dialog->OnCloseComplete = [self] {
        if (self) self->Close();
    };
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

// Clearing the reference makes the next OpenDialog build a new dialog.
void OptionButton::Close() {
    if (!dialog) return;
    engine::GameObject* go = dialog->gameObject();
    KillTweens(go);
    engine::Destroy(go);
    dialog = nullptr;
}
