#pragma once
// Behaviour attached to a GameObject. The engine calls the lifecycle hooks in creation order.
#include <functional>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class MethodTable;

// The callbacks the engine calls only on components whose class has its own version of them
// (see ENGINE_COMPONENT), so a frame walks the few that do something rather than every one.
namespace Callbacks {
inline constexpr uint32_t FixedUpdate = 1u << 0;
inline constexpr uint32_t Update = 1u << 1;
inline constexpr uint32_t LateUpdate = 1u << 2;
inline constexpr uint32_t CollisionEnter = 1u << 3;
inline constexpr uint32_t CollisionStay = 1u << 4;
inline constexpr uint32_t CollisionExit = 1u << 5;
inline constexpr uint32_t TriggerEnter = 1u << 6;
inline constexpr uint32_t TriggerStay = 1u << 7;
inline constexpr uint32_t TriggerExit = 1u << 8;
inline constexpr uint32_t All = ~0u;
}  // namespace Callbacks

namespace detail {
// The class that declares the hook a member pointer names: Component itself when no class on
// the way down overrides it.
template <class C> C* DeclarerOf(void (C::*)());
template <class C> C* DeclarerOf(void (C::*)(Collider2D*));
template <class C> C* DeclarerOf(void (C::*)(const Collision2D&));
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);  // copies settings, not runtime bookkeeping
    ~Component() override;

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual const char* TypeName() const = 0;
    // Named methods for Invoke and SendMessage; see ENGINE_METHODS.
    virtual const MethodTable* GetMethods() const { return nullptr; }
    // Callbacks bits of the hooks this class overrides (ENGINE_COMPONENT works them out).
    virtual uint32_t OwnCallbacks() const { return Callbacks::All; }
    // The same, asked once.
    uint32_t callbacks() const {
        if (!callbacksKnown_) {
            callbacks_ = OwnCallbacks();
            callbacksKnown_ = true;
        }
        return callbacks_;
    }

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
    mutable bool callbacksKnown_ = false;
    mutable uint32_t callbacks_ = 0;
    uint64_t order_ = 0;        // creation order, set at Awake
    size_t liveIndex_ = SIZE_MAX;  // slot in the engine's list of awoken components
    // Slots in the engine's per-callback lists (fixed update, update, late update, not yet started).
    size_t phaseIndex_[4] = {SIZE_MAX, SIZE_MAX, SIZE_MAX, SIZE_MAX};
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
    uint32_t OwnCallbacks() const override {                                                 \
        return ENGINE_DETAIL_OWN(Class, FixedUpdate) | ENGINE_DETAIL_OWN(Class, Update) |    \
               ENGINE_DETAIL_OWN(Class, LateUpdate) |                                        \
               ENGINE_DETAIL_OWN_AS(Class, OnCollisionEnter2D, CollisionEnter) |             \
               ENGINE_DETAIL_OWN_AS(Class, OnCollisionStay2D, CollisionStay) |               \
               ENGINE_DETAIL_OWN_AS(Class, OnCollisionExit2D, CollisionExit) |               \
               ENGINE_DETAIL_OWN_AS(Class, OnTriggerEnter2D, TriggerEnter) |                 \
               ENGINE_DETAIL_OWN_AS(Class, OnTriggerStay2D, TriggerStay) |                   \
               ENGINE_DETAIL_OWN_AS(Class, OnTriggerExit2D, TriggerExit);                    \
    }                                                                                        \
    static constexpr const char* StaticTypeName() { return #Class; }                         \
                                                                                             \
private:

#define ENGINE_DETAIL_OWN_AS(Class, Hook, Bit)                                              \
    (std::is_same_v<decltype(::engine::detail::DeclarerOf(&Class::Hook)), ::engine::Component*> \
         ? 0u                                                                                \
         : ::engine::Callbacks::Bit)
#define ENGINE_DETAIL_OWN(Class, Hook) ENGINE_DETAIL_OWN_AS(Class, Hook, Hook)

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
