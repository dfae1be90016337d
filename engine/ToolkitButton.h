#pragma once
// The sprite toolkit's button: a touch that begins on the object's 3D collider (the nearest one
// under the finger) presses it and scales the object up; releasing it over the button sends a
// message by method name to the target object, waits, and scales the object back. Runs on
// unscaled time, so buttons work while the game's time is stopped.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Camera;

class ToolkitButton : public Component {
    ENGINE_COMPONENT(ToolkitButton)
public:
    ToolkitButton() = default;
    // A copy starts at rest; a target that was its own object becomes the copy's object.
    ToolkitButton(const ToolkitButton& o);

    Ref<GameObject> target;  // null: the button's own object
    std::string messageName;
    float pressedWaitTime = 0.3f;  // seconds at the pressed scale after the message
    float scaleTime = 0.05f;       // seconds of the grow and shrink
    float targetScale = 1.1f;      // press scale, times the object's scale at rest
    // Sprites shown while down, pressed and up ("" changes nothing).
    std::string downSpriteName, pressedSpriteName, upSpriteName;
    // The camera whose rays find the button; null: the main camera.
    Ref<Camera> uiCamera;

    // Looks the three sprite names up again in the object's sprite collection.
    void UpdateSpriteIds();

    bool IsPressed() const { return pressedFinger_ >= 0; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool Hits(Vector2 screen) const;
    void ShowSprite(int id);
    void ScaleTowards(float factor);

    int pressedFinger_ = -1;
    bool haveRestScale_ = false;
    Vector3 restScale_{1, 1, 1};
    float scaleFactor_ = 1.0f;  // current press factor
    float holdLeft_ = 0;        // pressed wait after a click
    int downId_ = -1, pressedId_ = -1, upId_ = -1;
};

}  // namespace engine
