#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in creation order.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class MethodTable;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, not runtime bookkeeping
    ~Component() override;

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual const char* TypeName() const = 0;
    // Named methods for Invoke and SendMessage; see ENGINE_METHODS.
    virtual const MethodTable* GetMethods() const { return nullptr; }

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void set_enabled(bool value);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Physics contacts, dispatched after each step.
    virtual void OnCollisionEnter2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionStay2D(const Collision2D& /*c*/) {}
    virtual void OnCollisionExit2D(const Collision2D& /*c*/) {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D* /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D* /*other*/) {}

    // Resumable routines owned by this component; they stop when its object is deactivated
    // or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by method name (scaled time).
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(std::string_view method);
    bool IsInvoking(std::string_view method) const;
    // Calls a named method now; false when this class has none of that name.
    bool CallMethod(std::string_view method);

    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    uint64_t order() const { return order_; }

private:
    friend class GameObject;
    friend class Engine;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable has run without a matching OnDisable
    uint64_t order_ = 0;        // creation order, set at Awake
    size_t liveIndex_ = SIZE_MAX;  // slot in the engine's update list
};

// Per-class table of methods callable by name.
class MethodTable {
public:
    using Fn = void (*)(Component&, const void* member);
    struct Entry {
        std::string name;
        std::function<void(Component&)> call;
    };
    template <class T>
    static MethodTable Of(std::initializer_list<std::pair<const char*, void (T::*)()>> entries,
                          const MethodTable* parent = nullptr) {
        MethodTable t;
        t.parent_ = parent;
        for (auto& [name, member] : entries) {
            auto m = member;
            t.entries_.push_back({name, [m](Component& c) { (static_cast<T&>(c).*m)(); }});
        }
        return t;
    }
    const Entry* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e;
        return parent_ ? parent_->Find(name) : nullptr;
    }

private:
    std::vector<Entry> entries_;
    const MethodTable* parent_ = nullptr;
};

}  // namespace engine

// Every concrete component class says its name once; this gives it copying and its type name.
// AddComponent refuses, at compile time, a class that inherits these from its base instead (its
// copies would be sliced to the base).
#define ENGINE_COMPONENT(Class)                                                              \
public:                                                                                      \
    using DeclaredComponent [[maybe_unused]] = Class;                                        \
    std::unique_ptr<::engine::Component> CloneComponent() const override {                   \
        return std::make_unique<Class>(*this);                                               \
    }                                                                                        \
    const char* TypeName() const override { return #Class; }                                 \
    static constexpr const char* StaticTypeName() { return #Class; }                         \
                                                                                             \
private:

// Methods callable by name: ENGINE_METHODS(Class, Base, {"Name", &Class::Name}, ...).
// Base is the parent class whose named methods are inherited (use ::engine::Component for none).
#define ENGINE_METHODS(Class, Base, ...)                                                     \
public:                                                                                      \
    const ::engine::MethodTable* GetMethods() const override {                               \
        static const ::engine::MethodTable table =                                           \
            ::engine::MethodTable::Of<Class>({__VA_ARGS__}, this->Base::GetMethods());       \
        return &table;                                                                       \
    }                                                                                        \
                                                                                             \
private:
