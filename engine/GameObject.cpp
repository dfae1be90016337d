/*
 * Keeps an object's links to its parent, children and components, works out whether it is active,
 * and looks objects up by name or tag. Creation, waking and the walk over active objects are left
 * to the Engine singleton. Activity is cached against a shared epoch: a change anywhere bumps it,
 * and WorkOutActivity refills each answer when next asked.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

GameObject::GameObject(std::string name, int sceneHandle) : sceneHandle_(sceneHandle) {
    name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    transform_ = t.get();
    transform_->gameObject_ = this;
    // The transform is added directly, not through AttachComponent, so it is marked awoken by
    // hand.
    transform_->awoken_ = true;
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children are freed by the engine; only the links are dropped here.
    if (transform_->parent_) {
        auto& sib = transform_->parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), transform_), sib.end());
    }
    // Clearing the link keeps a child that outlives this object from reaching into a freed
    // transform.
    for (Transform* c : transform_->children_) c->parent_ = nullptr;
    HierarchyChanged();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Engine::Get().CreateObject(std::move(name), parent);
}

bool GameObject::WorkOutActivity() const {
    bool active = false;
    if (activeSelf_) {
        const Transform* p = transform_->parent();
        // Asking the parent recurses towards the root and refreshes stale caches on the way; an
        // object switched off stops the climb. A root counts as active only with a nonzero scene
        // handle.
        active = p ? p->gameObject()->activeInHierarchy() : sceneHandle_ != 0;
    }
    activeInHierarchy_ = active;
    activityStamp_ = activityEpoch_;
    return active;
}

bool GameObject::isTemplate() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->sceneHandle_ == 0;
}

Scene* GameObject::scene() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return Engine::Get().SceneOf(t->gameObject()->sceneHandle_);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // The epoch moves before the engine is told, so activity asked for from then on reflects the
    // new flag.
    HierarchyChanged();
    if (value) MayWake();
    Engine::Get().ActivationChanged(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, const std::function<void()>& init) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    // Listed before init runs, so the set-up code can already find the component on this object.
    components_.push_back(std::move(c));
    if (init) {
        init();
        if (raw->IsDestroyPending()) return;  // destroyed by its own set-up: never woken
    }
    Engine::Get().OnComponentAttached(this, raw);
}

bool GameObject::SendMessage(std::string_view method) {
    bool any = false;
    // Collected up front because a called method may add components and so reallocate the list;
    // those added meanwhile miss this message.
    std::vector<RefBase> targets;
    for (auto& c : components_) targets.emplace_back(c.get());
    for (auto& r : targets) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (c && c->CallMethod(method)) any = true;
    }
    if (!any) Log::Error("SendMessage " + std::string(method) + " has no receiver!");
    return any;
}

GameObject* GameObject::Find(std::string_view name) {
    GameObject* found = nullptr;
    Engine::Get().ForEachActiveInOrder([&](GameObject* go) {
        if (go->name() == name) {
            found = go;
            return true;
        }
        return false;
    });
    // Null when no active object matches.
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Get().ForEachActiveInOrder([&](GameObject* go) {
        if (go->tag() == tag) {
            found = go;
            return true;
        }
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine::Get().ForEachActiveInOrder([&](GameObject* go) {
        if (go->tag() == tag) out.push_back(go);
        // Returning false keeps the walk going, so all matches are gathered in scene order.
        return false;
    });
    return out;
}

}  // namespace engine
