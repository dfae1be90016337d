#pragma once
// The delayed-call tween kit: delayed calls, and move, rotate, scale and value tweens of a
// target object, each with a start delay, an easing, loops and callbacks. Everything ticks in
// the frame's Update hook, on scaled game time unless told otherwise. A tween started during
// a frame first moves on the next frame; its start value is read when its delay has run out.
//
// Targets are held by handle: a destroyed target ends its tweens silently (no callbacks).
#include <cstdint>
#include <functional>

#include "engine/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

class GameObject;

// One tween of the kit, for setting it up after it is made and for cancelling it later.
// Every setter on a tween that has ended or been cancelled does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    // Waiting for its delay or running.
    bool IsActive() const;

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(EaseFunction ease);
    TweenHandle& SetEase(EaseType type);
    // count: legs to play (a back-and-forth is two); negative loops for ever.
    TweenHandle& SetLoop(LoopType type, int count = -1);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnStart(std::function<void()> fn);
    // Called every step with the eased fraction (0 at the start value, 1 at the end value).
    TweenHandle& OnUpdate(std::function<void(float)> fn);
    // Called once when the last leg ends; never for a cancelled tween or an endless loop.
    TweenHandle& OnComplete(std::function<void()> fn);
    void Kill();

private:
    uint64_t id_ = 0;
};

class DelayTween {
public:
    static constexpr EaseType kDefaultEase = EaseType::EaseOutQuad;
    static constexpr float kDefaultPunchTime = 0.5f;

    // Calls fn once, delay seconds from now. With an owner, killing the owner's tweens (or
    // destroying it) cancels the call.
    static TweenHandle DelayedCall(float delay, std::function<void()> fn);
    static TweenHandle DelayedCall(GameObject* owner, float delay, std::function<void()> fn);

    static TweenHandle Move(GameObject* target, Vector3 to, float time);
    static TweenHandle MoveLocal(GameObject* target, Vector3 to, float time);
    static TweenHandle MoveX(GameObject* target, float to, float time);
    static TweenHandle MoveY(GameObject* target, float to, float time);
    static TweenHandle MoveZ(GameObject* target, float to, float time);
    static TweenHandle MoveLocalX(GameObject* target, float to, float time);
    static TweenHandle MoveLocalY(GameObject* target, float to, float time);
    static TweenHandle MoveLocalZ(GameObject* target, float to, float time);

    // Euler angles in degrees; each angle turns the short way from where it stands.
    static TweenHandle Rotate(GameObject* target, Vector3 toEuler, float time);
    static TweenHandle RotateLocal(GameObject* target, Vector3 toEuler, float time);
    static TweenHandle RotateX(GameObject* target, float toDegrees, float time);  // local
    static TweenHandle RotateY(GameObject* target, float toDegrees, float time);
    static TweenHandle RotateZ(GameObject* target, float toDegrees, float time);
    // A blow of `amount` degrees on the local angles that dies away back to the start.
    static TweenHandle PunchRotation(GameObject* target, Vector3 amount, float time = kDefaultPunchTime);

    static TweenHandle Scale(GameObject* target, Vector3 to, float time);  // local scale
    static TweenHandle ScaleX(GameObject* target, float to, float time);
    static TweenHandle ScaleY(GameObject* target, float to, float time);
    static TweenHandle ScaleZ(GameObject* target, float to, float time);

    // Values handed to onValue every step; the owner (may be null) is what Kill(owner) stops.
    static TweenHandle Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue);
    // Whole numbers are the running value truncated towards zero; the ends are exact.
    static TweenHandle Value(GameObject* owner, int from, int to, float time, std::function<void(int)> onValue);
    static TweenHandle Value(GameObject* owner, Vector3 from, Vector3 to, float time, std::function<void(Vector3)> onValue);
    static TweenHandle Value(GameObject* owner, Color from, Color to, float time, std::function<void(Color)> onValue);

    // Cancels every tween and pending delayed call of the target, without callbacks.
    static void Kill(GameObject* target);
    static void KillAll();
    static bool IsTweening(GameObject* target);
    // Tweens waiting or running.
    static int Count();
};

}  // namespace engine
