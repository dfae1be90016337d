/*
 * Gives components their link to the engine: most methods forward to the Engine singleton with
 * this component as the owner of the routine or delayed call. Tag, transform and active checks go
 * through the owning GameObject and allow for a component that has none yet.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// The owner, the awake and start flags, the order and the list slots keep their defaults, so a
// copy begins unattached and not yet awoken.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::set_enabled(bool value) {
    // Setting the same value again must not reach the engine as a change.
    if (enabled_ == value) return;
    enabled_ = value;
    Engine::Get().ComponentEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

RoutineHandle Component::StartRoutine(Routine routine) {
    // The test is on the object's activity alone, so a disabled component on an active object can
    // still start routines.
    if (!gameObject_ || !gameObject_->activeInHierarchy()) {
        Log::Error(std::string("Coroutine couldn't be started because the the game object '") +
                   (gameObject_ ? gameObject_->name() : std::string()) + "' is inactive!");
        return {};
    }
    return Engine::Get().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) { Engine::Get().StopRoutine(handle); }
void Component::StopAllRoutines() { Engine::Get().StopRoutinesOf(this); }

void Component::Invoke(std::string_view method, float delay) { Engine::Get().AddInvoke(this, method, delay, -1.0f); }
void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
    Engine::Get().AddInvoke(this, method, delay, rate);
}
void Component::CancelInvoke() { Engine::Get().CancelInvokes(this, {}, true); }
void Component::CancelInvoke(std::string_view method) { Engine::Get().CancelInvokes(this, method, false); }
bool Component::IsInvoking(std::string_view method) const { return Engine::Get().IsInvoking(this, method); }

bool Component::CallMethod(std::string_view method) {
    // Find looks in the class's own entries before its parent's, so a derived entry hides an
    // inherited one of the same name.
    const MethodTable* table = GetMethods();
    const MethodTable::Entry* e = table ? table->Find(method) : nullptr;
    if (!e) return false;
    e->call(*this);
    return true;
}

}  // namespace engine
