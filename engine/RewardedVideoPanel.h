#pragma once
// What the rewarded-video stand-in shows while a video is open: a full-screen panel, drawn by
// its own camera over everything, that says it stands for a rewarded video, counts down to the
// reward and has a close button (closing early gives no reward). While it is up the game's
// input is blocked; the panel reads the touches itself.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera;
class GameObject;
class TextMesh;
class Transform;

class RewardedVideoPanel : public Component {
    ENGINE_COMPONENT(RewardedVideoPanel)
public:
    // Builds the panel (kept across scene loads) and returns its root.
    static GameObject* Open();

    // Centre and size of the close button in screen pixels, for tests and scripts.
    Vector2 CloseButtonScreenPoint() const;
    static constexpr float kCloseSize = 96;

    void Update() override;

private:
    void Refresh();
    bool OverClose(Vector2 screen) const;

    Ref<Camera> camera_;
    Ref<TextMesh> countdown_;
    Ref<Transform> progress_;
    Ref<Transform> close_;
    int pressedFinger_ = -1;
};

}  // namespace engine
