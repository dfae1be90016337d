#pragma once
// The 3D trigger-contact message. 3D colliders have no contact pass of their own: whatever finds
// that something entered a 3D trigger (a sweep along a fast body's path) tells the trigger's
// object, and the components there that listen hear of it.
namespace engine {

class Collider;
class GameObject;

class TriggerListener {
public:
    virtual ~TriggerListener() = default;
    // `other` entered a trigger on this component's object.
    virtual void OnTriggerEnter(Collider* other) = 0;

    // Tells every enabled listening component of `to`, in their order; false when none listens.
    // A listener that destroys or disables the others first is safe: they are skipped.
    static bool SendTriggerEnter(GameObject* to, Collider* other);
};

}  // namespace engine
