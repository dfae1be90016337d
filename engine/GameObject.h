#pragma once
// A named scene object with one tag, one layer, an active flag, a Transform and components.
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // A new object in the active scene (or under a parent, in the parent's scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);

    Transform* transform() { return transform_; }
    const Transform* transform() const { return transform_; }

    const std::string& tag() const { return tag_; }
    void set_tag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void set_layer(int l) { layer_ = l; }

    bool activeSelf() const { return activeSelf_; }
    // Asked for every component several times a frame, so the answer is kept until anything
    // that can change it (an object switched, moved to another parent or scene) happens anywhere.
    bool activeInHierarchy() const {
        if (activityStamp_ == activityEpoch_) return activeInHierarchy_;
        return WorkOutActivity();
    }
    // Whatever may change which objects are active in the hierarchy calls this (engine side).
    static void HierarchyChanged() { ++activityEpoch_; }
    // Bumped by every such change: a result worked out from the tree holds while it stands.
    static uint64_t hierarchyEpoch() { return activityEpoch_; }
    // The changes among them that can make an existing object active: one switched on, moved
    // to another parent, or moved into a scene. New objects, switching off, destroying and
    // freeing cannot, so an object found inactive stays so until this moves.
    static void MayWake() { ++wakeEpoch_; }
    static uint64_t wakeEpoch() { return wakeEpoch_; }
    void SetActive(bool value);

    Scene* scene() const;
    // Templates live outside every scene: they are never updated and never found.
    bool isTemplate() const;

    template <class T>
    static constexpr bool kDeclared = std::is_same_v<typename T::DeclaredComponent, T>;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(kDeclared<T>, "a component class needs ENGINE_COMPONENT(ItsName), or its copies are sliced");
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c), nullptr);
        return raw;
    }
    // Adds a component and gives it its settings before anything else sees it: `init` runs on
    // the new component (already on this object) before its Awake and OnEnable, also on an
    // active object.
    //   go->AddComponent<Blade>([&](Blade& b) { b.length = 220; b.owner = fighter; });
    template <class T, class Init>
        requires std::invocable<Init&, T&> && (!std::constructible_from<T, Init>)
    T* AddComponent(Init&& init) {
        static_assert(kDeclared<T>, "a component class needs ENGINE_COMPONENT(ItsName), or its copies are sliced");
        auto c = std::make_unique<T>();
        T* raw = c.get();
        AttachComponent(std::move(c), [&init, raw] { init(*raw); });
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy() && !isTemplate()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children()) {
            GameObject* go = child->gameObject();
            if (!includeInactive && !go->activeSelf()) continue;
            if (auto* t = go->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (auto* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Messages by method name to every component of this object that has the method.
    bool SendMessage(std::string_view method);

    // First active object with that name, in scene order.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;
    GameObject(std::string name, int sceneHandle);
    void AttachComponent(std::unique_ptr<Component> c, const std::function<void()>& init);
    bool WorkOutActivity() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyPending()) out.push_back(t);
        for (Transform* child : transform_->children()) child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    int sceneHandle_ = 0;  // of the root; see Engine
    inline static uint64_t activityEpoch_ = 1;
    inline static uint64_t wakeEpoch_ = 1;
    mutable uint64_t activityStamp_ = 0;  // the epoch activeInHierarchy_ was worked out in
    mutable bool activeInHierarchy_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const { return gameObject_->GetComponentInParent<T>(); }

}  // namespace engine
