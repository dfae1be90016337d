#pragma once
// What the screens after a fight share: showing a part that may be unset, the button sound, and
// whether a rewarded video is ready now (the grey cover of a video button follows it each frame).
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace RewardScreen {

inline void SetActive(const engine::Ref<engine::GameObject>& go, bool v) {
    if (go) go->SetActive(v);
}
void ButtonSound();
bool VideoReady();
// A screen opening over the fight hides the fight's own marks (the level caption, the name
// tags, the banner), which would show through its shade; the next fight's set-up brings the
// caption back.
void CoverBattle();

}  // namespace RewardScreen
