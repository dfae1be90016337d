#pragma once
// Base of everything in a scene, and the handle type that knows when its target is gone.
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is freed.
struct ObjectLife {
    Object* object = nullptr;
};

class RefBase;

// While a subtree is being copied, every handle copied lands here so it can be pointed at the
// copy of its target once the whole subtree exists.
struct CloneContext {
    std::unordered_map<const Object*, Object*> map;
    std::vector<RefBase*> refs;
    static CloneContext*& Current();
};

class Object {
public:
    Object();
    Object(const Object& other);  // a copy is a new object: fresh identity, same name
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    uint64_t GetInstanceID() const { return id_; }
    const std::shared_ptr<ObjectLife>& life() const { return life_; }

    // Destruction asked for; the object is freed at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    std::string name_;

private:
    friend class Engine;
    friend class GameObject;
    uint64_t id_;
    std::shared_ptr<ObjectLife> life_;
    bool destroyPending_ = false;
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) { Reset(o); }
    RefBase(const RefBase& o) : life_(o.life_), raw_(o.raw_) { RegisterForClone(); }
    ~RefBase() {
        if (CloneContext::Current()) UnregisterForClone();
    }
    // Assigned while a subtree is copied (a copy constructor that sets handles in its body), it
    // is remapped as a copied one is.
    RefBase& operator=(const RefBase& o) {
        life_ = o.life_;
        raw_ = o.raw_;
        RegisterForClone();
        return *this;
    }
    Object* GetObject() const { return life_ && life_->object ? raw_ : nullptr; }
    void Reset(const Object* o) {
        raw_ = const_cast<Object*>(o);
        life_ = o ? o->life() : nullptr;
    }
    // Points the handle at the copy of its target, when the target was part of the copied tree.
    void Remap(const CloneContext& ctx) {
        auto it = ctx.map.find(raw_);
        if (it != ctx.map.end()) Reset(it->second);
    }

protected:
    [[noreturn]] static void DeadAccess(const char* type);

private:
    void RegisterForClone() {
        if (auto* ctx = CloneContext::Current()) ctx->refs.push_back(this);
    }
    void UnregisterForClone();
    std::shared_ptr<ObjectLife> life_;
    Object* raw_ = nullptr;
};

// A handle that reads as null once its target has been freed.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT
    Ref(T* p) : RefBase(static_cast<const Object*>(p)) {}  // NOLINT: handles are made from pointers freely
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : RefBase(static_cast<const Object*>(static_cast<T*>(o.get()))) {}  // NOLINT
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(T* p) {
        Reset(p);
        return *this;
    }

    T* get() const { return static_cast<T*>(GetObject()); }
    // Reaching through a handle whose target is gone stops a debug build at once, naming the type.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    T* Checked() const {
        T* p = get();
#ifndef NDEBUG
        if (!p) DeadAccess(typeid(T).name());
#endif
        return p;
    }
};

// Run-time state that a copy starts without: wraps a struct of such fields (default member
// initialisers give the fresh values), so the owning component's copy constructor can stay the
// default one and copy exactly its settings.
//   struct Runtime { bool laidOut = false; std::vector<Line> lines; };
//   Fresh<Runtime> rt_;
template <class T>
struct Fresh : T {
    Fresh() = default;
    Fresh(const Fresh&) : T() {}
    Fresh& operator=(const Fresh&) { return *this; }
};

}  // namespace engine
