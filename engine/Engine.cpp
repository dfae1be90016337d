/*
 * Runs the game world: it owns the scenes, objects, components, routines and delayed calls, and
 * takes them through one frame in a fixed order. Step is the hub, advancing the clocks, then
 * running hooks, starts, fixed steps, updates, delayed calls and routines, and last of all freeing
 * destroyed objects and switching scene. Destruction has two stages: Destroy sets a flag and
 * queues, FlushDestroyed calls the callbacks and frees. Callbacks may add, stop or destroy things
 * while a list is being walked, so the frame passes go by index, removal blanks or flags an entry,
 * and the lists are compacted after the walk.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <typeinfo>

#include "engine/Log.h"

namespace engine {

// A coroutine and the component it runs for. The owner reference tells whether the component still
// exists; ownerRaw is compared by address and not followed, so it can still match while the owner
// is being torn down.
struct Engine::RoutineState {
    uint64_t id = 0;
    RefBase owner;
    const Component* ownerRaw = nullptr;
    Routine::Handle handle;
    bool running = false;  // inside resume()
    // Set when the routine has finished as well as when it was stopped. The entry stays in the
    // table until the end of Step, so indexes held by a running pass remain good.
    bool stopped = false;
};

// A method to call by name at a later game time. Cancelling sets a flag, and TickInvokes erases
// the entry after its walk.
struct Engine::InvokeState {
    RefBase owner;
    const Component* ownerRaw = nullptr;
    std::string method;
    // Game time of the next call; a repeating call moves it on by rate.
    double at = 0;
    // Zero or less means the call is made once.
    float rate = -1;
    // The first frame number in which the call may run, however short its delay.
    uint64_t addedFrame = 0;
    bool cancelled = false;
};

namespace {
std::unique_ptr<Engine>& Instance() {
    static std::unique_ptr<Engine> engine;
    return engine;
}
}  // namespace

// Makes the engine on first use, so callers need no set-up step.
Engine& Engine::Get() {
    auto& e = Instance();
    if (!e) e.reset(new Engine());
    return *e;
}

// The new engine is built and in place before the old one is deleted, so code run by the old one's
// destructor that asks Get receives the new engine.
void Engine::Reset() { Instance().reset(new Engine()); }

// The persistent scene has the fixed handle 1, which SceneOf and DontDestroyOnLoad use as a
// literal. It is kept apart from scenes_, so a scene load, which empties that list, leaves it
// alone.
Engine::Engine() {
    persistent_ = std::make_unique<Scene>();
    persistent_->handle_ = 1;
    persistent_->name_ = "DontDestroyOnLoad";
}

Engine::~Engine() {
    // Coroutine frames go first, while the objects their locals may refer to still exist.
    for (auto& r : routines_)
        if (r->handle) r->handle.destroy();
    routines_.clear();
    for (auto& o : objects_) {
        // Links are cut on every object before any is freed, so that no destructor follows a
        // pointer to a neighbour already gone. OnDisable and OnDestroy are not called from here.
        o->transform_->parent_ = nullptr;
        o->transform_->children_.clear();
    }
    objects_.clear();
}

// ---------------------------------------------------------------- objects

Scene* Engine::NewScene(const std::string& name) {
    auto s = std::make_unique<Scene>();
    s->handle_ = nextSceneHandle_++;
    s->name_ = name;
    scenes_.push_back(std::move(s));
    // The pointer stays good as the list grows, because the vector holds owning pointers and not
    // the scenes themselves.
    return scenes_.back().get();
}

Scene* Engine::SceneOf(int handle) const {
    if (handle == 1) return persistent_.get();
    for (auto& s : scenes_)
        if (s->handle_ == handle) return s.get();
    return nullptr;
}

std::vector<Scene*> Engine::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_) out.push_back(s.get());
    // The persistent scene comes last, so ForEachActiveInOrder reaches its objects after those of
    // the ordinary scenes.
    out.push_back(persistent_.get());
    return out;
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    if (!parent && !activeScene_) activeScene_ = NewScene("Untitled");
    // Only a root carries a scene handle; a child gets 0 and belongs to the scene of its root.
    int handle = parent ? 0 : activeScene_->handle_;
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), handle)));
    GameObject* go = objects_.back().get();
    if (parent) {
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        GameObject::HierarchyChanged();
    }
    return go;
}

GameObject* Engine::CreateTemplate(std::string name) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(std::move(name), 0)));
    return objects_.back().get();
}

bool Engine::IsLive(const GameObject* go) const { return go && !go->isTemplate() && go->activeInHierarchy(); }

void Engine::OnComponentAttached(GameObject* go, Component* c) {
    if (go->activeInHierarchy()) {
        AwakeComponent(c);
        // Asked again after Awake, which may have disabled, deactivated or destroyed the
        // component, or already led to its OnEnable through a nested activation change.
        if (c->enabled_ && !c->enableCalled_ && go->activeInHierarchy() && !c->IsDestroyPending()) {
            c->enableCalled_ = true;
            c->OnEnable();
        }
    }
}

void Engine::AwakeComponent(Component* c) {
    if (c->awoken_) return;
    // Set before anything else, so an activation change made inside Awake cannot wake the
    // component a second time.
    c->awoken_ = true;
    c->order_ = nextOrder_++;
    // The component remembers its slot in each list, which lets Unlist blank it without a search.
    c->liveIndex_ = live_.size();
    live_.push_back(c);
    const uint32_t own = c->callbacks();
    // The entries must stand in the order of the phase constants. A component with only Update
    // goes into the update list and the start list. The start list takes every component, even one
    // without a Start of its own, because RunPhase skips those that RunStarts has not marked as
    // started.
    const bool listed[kPhaseCount] = {(own & Callbacks::FixedUpdate) != 0, (own & Callbacks::Update) != 0,
                                      (own & Callbacks::LateUpdate) != 0, true};
    for (int p = 0; p < kPhaseCount; ++p)
        if (listed[p]) {
            c->phaseIndex_[p] = phases_[p].size();
            phases_[p].push_back(c);
        }
    c->Awake();
}

void Engine::CollectSubtree(GameObject* go, std::vector<GameObject*>& out) const {
    // Parents come before their children, so activation reaches a parent's components first.
    out.push_back(go);
    for (Transform* t : go->transform_->children_) CollectSubtree(t->gameObject(), out);
}

// Brings every component of the subtree in line with its object's activity: Awake once when it
// first becomes active, OnEnable / OnDisable on every change, routines stopped on deactivation.
void Engine::ActivationChanged(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    // References and not pointers: a callback further on may free any of these objects, and the
    // lookup then gives null.
    std::vector<RefBase> objs(subtree.begin(), subtree.end());
    for (auto& ref : objs) {
        auto* go = static_cast<GameObject*>(ref.GetObject());
        if (!go) continue;
        std::vector<RefBase> comps;
        for (auto& c : go->components_)
            if (c.get() != go->transform_) comps.emplace_back(c.get());
        for (auto& cref : comps) {
            auto* c = static_cast<Component*>(cref.GetObject());
            // A component about to be destroyed is still visited if it had its OnEnable, so that
            // the matching OnDisable can be delivered.
            if (!c || (c->IsDestroyPending() && !c->enableCalled_)) continue;
            bool active = go->activeInHierarchy();
            if (active && !c->awoken_) AwakeComponent(c);
            // Awake has just run user code: the component may be gone and the object may have been
            // switched off, so both are looked up afresh before OnEnable is decided.
            if (!cref.GetObject()) continue;
            active = go->activeInHierarchy();
            bool shouldEnable = active && c->enabled_;
            if (shouldEnable && !c->enableCalled_ && !c->IsDestroyPending()) {
                c->enableCalled_ = true;
                c->OnEnable();
            } else if (!shouldEnable && c->enableCalled_) {
                c->enableCalled_ = false;
                c->OnDisable();
            }
            // Routines depend on the object being active and not on the component's own flag:
            // disabling a component leaves its routines running.
            if (!active && cref.GetObject()) StopRoutinesOf(c);
        }
    }
}

void Engine::ComponentEnabledChanged(Component* c) {
    // Tells RunStarts that a component it passed over as disabled may be ready now. Disabling
    // makes nothing ready, so it is not counted.
    if (c->enabled_) ++enables_;
    if (!c->gameObject_ || !c->gameObject_->activeInHierarchy()) return;
    if (!c->awoken_) AwakeComponent(c);
    // Read after Awake, which may have changed the flag itself.
    bool should = c->enabled_;
    if (should && !c->enableCalled_) {
        c->enableCalled_ = true;
        c->OnEnable();
    } else if (!should && c->enableCalled_) {
        c->enableCalled_ = false;
        c->OnDisable();
    }
}

// Copies an object with its components and children and notes each source and its copy in ctx.map,
// for remapping references afterwards. Nothing is woken here. Components and children already
// marked for destruction are left out.
GameObject* Engine::CloneTree(const GameObject* src, Transform* parent, int sceneHandle, CloneContext& ctx) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(src->name(), parent ? 0 : sceneHandle)));
    GameObject* go = objects_.back().get();
    go->tag_ = src->tag_;
    go->layer_ = src->layer_;
    go->activeSelf_ = src->activeSelf_;
    Transform* t = go->transform_;
    // A new object comes with its own transform, so the pose is copied into it and the component
    // loop skips the source's transform.
    t->localPosition_ = src->transform_->localPosition_;
    t->localRotation_ = src->transform_->localRotation_;
    t->localScale_ = src->transform_->localScale_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        GameObject::HierarchyChanged();
    }
    ctx.map[src] = go;
    ctx.map[src->transform_] = t;
    for (auto& c : src->components_) {
        if (c.get() == src->transform_ || c->IsDestroyPending()) continue;
        std::unique_ptr<Component> copy = c->CloneComponent();
        // A class that does not provide its own CloneComponent is copied by its base's, which
        // loses the derived part. This is reported, and the base copy is still added.
        if (typeid(*copy) != typeid(*c))
            Log::Error(std::string("Instantiate: ") + typeid(*c).name() + " is copied as its base class " + copy->TypeName());
        copy->gameObject_ = go;
        ctx.map[c.get()] = copy.get();
        go->components_.push_back(std::move(copy));
    }
    for (Transform* child : src->transform_->children_)
        if (!child->gameObject()->IsDestroyPending()) CloneTree(child->gameObject(), t, sceneHandle, ctx);
    return go;
}

GameObject* Engine::CloneDetached(const GameObject* original) {
    CloneContext ctx;
    // The previous context is put back afterwards, so a clone made while another is in progress
    // leaves the outer one intact.
    CloneContext* previous = CloneContext::Current();
    CloneContext::Current() = &ctx;
    // Cloned without a parent and attached later. Given the source's own transform as parent, the
    // copy would join the child list that the recursion is about to walk and would be cloned in
    // turn.
    GameObject* root = CloneTree(original, nullptr, 0, ctx);
    CloneContext::Current() = previous;
    // Waits until the whole tree is copied: a component on the root may refer to a child, and the
    // child's copy is made after the root's components.
    for (RefBase* r : ctx.refs) r->Remap(ctx);
    root->name_ = original->name() + "(Clone)";
    return root;
}

// Gives a detached root its place. Under a parent its handle becomes 0; otherwise it joins the
// active scene, which is created if there is none.
void Engine::Attach(GameObject* root, Transform* parent) {
    Transform* t = root->transform_;
    if (parent) {
        t->parent_ = parent;
        parent->children_.push_back(t);
        root->sceneHandle_ = 0;
    } else {
        if (!activeScene_) activeScene_ = NewScene("Untitled");
        root->sceneHandle_ = activeScene_->handle_;
    }
    GameObject::HierarchyChanged();
}

GameObject* Engine::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    if (!original) {
        Log::Error("The Object you want to instantiate is null.");
        return nullptr;
    }
    GameObject* root = CloneDetached(original);
    Attach(root, parent);
    // Keeps the original's world position and rotation; scale stays the copied local one. With the
    // original at world x 5 and an unrotated, unscaled parent at x 2, the local x becomes 3.
    // Without this step the original's local pose is used as it is under the new parent.
    if (worldPositionStays) {
        Transform* t = root->transform_;
        Vector3 wp = original->transform_->position();
        Quaternion wr = original->transform_->rotation();
        t->localPosition_ = parent ? parent->worldToLocalMatrix().MultiplyPoint3x4(wp) : wp;
        t->localRotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * wr : wr).normalized();
    }
    root->transform_->Touch();
    // Comes after attaching and placing, because this is where Awake and OnEnable run.
    ActivationChanged(root);
    return root;
}

GameObject* Engine::Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    // The other overload logs the error and returns null.
    if (!original) return Instantiate(original, parent);
    GameObject* root = CloneDetached(original);
    Attach(root, parent);
    // Placed before waking, so Awake sees the final pose.
    Transform* t = root->transform_;
    // The position and rotation given are in world space even when there is a parent, so both are
    // converted to the parent's space.
    t->localPosition_ = parent ? parent->worldToLocalMatrix().MultiplyPoint3x4(position) : position;
    t->localRotation_ = (parent ? Quaternion::Inverse(parent->rotation()) * rotation : rotation).normalized();
    t->Touch();
    ActivationChanged(root);
    return root;
}

void Engine::Destroy(Object* object, float delay) {
    // Null and repeated requests end here, so an object is queued once at most.
    if (!object || object->destroyPending_) return;
    if (delay > 0.0f) {
        // The object is not flagged until its time comes, and works normally until then. The time
        // is game time, so it stretches with the time scale. The reference lets an object
        // destroyed earlier by other means drop out quietly.
        delayedDestroys_.push_back({RefBase(object), time_ + delay});
        return;
    }
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // The flag goes on the whole subtree at once, and Runs rejects flagged components, so none
        // of them gets another update in the frame that asked.
        for (GameObject* g : subtree) {
            g->destroyPending_ = true;
            for (auto& c : g->components_) c->destroyPending_ = true;
        }
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(c)) {
            Log::Error("Destroying the transform component is not allowed.");
            return;
        }
        c->destroyPending_ = true;
    }
    // Only the top object is queued; DestroyNow takes the subtree with it.
    pendingDestroy_.push_back(object);
}

void Engine::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    if (go->transform_->parent_) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    go->sceneHandle_ = 1;
    GameObject::HierarchyChanged();
    GameObject::MayWake();
}

// Tears down a subtree in separate passes: OnDisable for all its components, then OnDestroy, then
// removal from the lists. An OnDestroy can therefore still reach its neighbours. The memory is
// freed later, by FlushDestroyed.
void Engine::DestroyNow(GameObject* root) {
    std::vector<GameObject*> subtree;
    CollectSubtree(root, subtree);
    std::vector<RefBase> comps;
    for (GameObject* g : subtree)
        for (auto& c : g->components_)
            if (c.get() != g->transform_) comps.emplace_back(c.get());
    for (auto& r : comps) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (c && c->enableCalled_) {
            c->enableCalled_ = false;
            c->OnDisable();
        }
    }
    for (auto& r : comps) {
        auto* c = static_cast<Component*>(r.GetObject());
        // A component that never had Awake, because its object was never active, gets no OnDestroy
        // either.
        if (c && c->awoken_) c->OnDestroy();
    }
    for (auto& r : comps) {
        auto* c = static_cast<Component*>(r.GetObject());
        if (!c) continue;
        // Done after the callbacks, so routines and delayed calls begun inside OnDisable or
        // OnDestroy are stopped too.
        StopRoutinesOf(c);
        CancelInvokes(c, {}, true);
        Unlist(c);
    }
    // A parent that lives on must not keep a child pointer to an object about to be freed.
    if (Transform* p = root->transform_->parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), root->transform_), sib.end());
        root->transform_->parent_ = nullptr;
        root->transform_->Touch();
        GameObject::HierarchyChanged();
    }
    // The subtree was collected afresh above, so a child attached after Destroy is marked here;
    // FlushDestroyed picks what to free by this flag.
    for (GameObject* g : subtree) g->destroyPending_ = true;
}

void Engine::FlushDestroyed() {
    bool removedObjects = false;
    // Repeats because OnDisable and OnDestroy may destroy more objects. The queue is emptied
    // before the callbacks run, so those requests form the next batch.
    while (!pendingDestroy_.empty()) {
        std::vector<RefBase> batch;
        for (Object* o : pendingDestroy_) batch.emplace_back(o);
        pendingDestroy_.clear();
        for (auto& r : batch) {
            Object* o = r.GetObject();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyNow(go);
                removedObjects = true;
            } else if (auto* c = static_cast<Component*>(o)) {
                GameObject* go = c->gameObject_;
                if (c->enableCalled_) {
                    c->enableCalled_ = false;
                    c->OnDisable();
                }
                if (c->awoken_) c->OnDestroy();
                StopRoutinesOf(c);
                CancelInvokes(c, {}, true);
                Unlist(c);
                auto& list = go->components_;
                // Frees the component, so this must be the last use of c.
                list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
            }
        }
    }
    if (removedObjects) {
        // Free in one sweep; the destroyed flag marks every object of a destroyed subtree.
        std::vector<std::unique_ptr<GameObject>> dead;
        // The stable partition keeps the survivors in creation order, which RootObjects and
        // ForEachActiveInOrder follow. The dead are moved out first, so objects_ is whole again
        // when their destructors run.
        auto it = std::stable_partition(objects_.begin(), objects_.end(), [](auto& p) { return !p->destroyPending_; });
        for (auto d = it; d != objects_.end(); ++d) dead.push_back(std::move(*d));
        objects_.erase(it, objects_.end());
        // Drop links first so no destructor walks a freed neighbour.
        for (auto& d : dead) {
            d->transform_->parent_ = nullptr;
            d->transform_->children_.clear();
        }
        dead.clear();
        GameObject::HierarchyChanged();
    }
}

void Engine::TickDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    std::vector<DelayedDestroy> due;
    // Entries that are due leave the list before Destroy is called on them. An entry asked for at
    // time 2 with delay 1.5 goes in the first frame whose time reaches 3.5.
    auto it = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                    [this](const DelayedDestroy& d) { return d.at > time_ + 1e-9; });
    due.assign(it, delayedDestroys_.end());
    delayedDestroys_.erase(it, delayedDestroys_.end());
    for (auto& d : due)
        if (Object* o = d.target.GetObject()) Destroy(o);
}

// Goes depth first, parent before children, and ends the whole walk as soon as visit returns true.
// An inactive or destroyed object hides everything below it. The loops run directly over the
// object and child lists, so visit must not create objects or change parents.
void Engine::ForEachActiveInOrder(const std::function<bool(GameObject*)>& visit) const {
    std::function<bool(GameObject*)> walk = [&](GameObject* go) {
        if (!go->activeSelf_ || go->destroyPending_) return false;
        if (visit(go)) return true;
        for (Transform* c : go->transform_->children_)
            if (walk(c->gameObject())) return true;
        return false;
    };
    for (Scene* s : loadedScenes())
        for (auto& o : objects_)
            if (!o->transform_->parent_ && o->sceneHandle_ == s->handle_)
                if (walk(o.get())) return;
}

std::vector<GameObject*> Engine::RootObjects(const Scene* scene) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_->parent_ && scene && o->sceneHandle_ == scene->handle_ && !o->destroyPending_)
            out.push_back(o.get());
    return out;
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a name again replaces its builder, which keeps one entry for each name.
    for (auto& [n, b] : sceneBuilders_)
        if (n == name) {
            b = std::move(builder);
            return;
        }
    sceneBuilders_.emplace_back(name, std::move(builder));
}

// The slices are run one per frame by TickAsyncLoads before the scene is activated; LoadScene does
// not use them.
void Engine::RegisterScenePreparation(const std::string& name, std::vector<std::function<void()>> slices) {
    for (auto& [n, list] : scenePreparations_)
        if (n == name) {
            list = std::move(slices);
            return;
        }
    scenePreparations_.emplace_back(name, std::move(slices));
}

bool Engine::HasScene(const std::string& name) const {
    for (auto& [n, b] : sceneBuilders_)
        if (n == name) return true;
    return false;
}

// True means the request was accepted, not that the scene is there. Within a frame the name is
// only noted, and a second call in the same frame replaces the first.
bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        return false;
    }
    if (inFrame_)
        pendingScene_ = name;  // takes effect at the end of this frame, like any destruction
    else
        DoLoadScene(name);
    return true;
}

void Engine::UnloadScene(Scene* s) {
    for (GameObject* root : RootObjects(s)) Destroy(root);
    bool wasInFrame = inFrame_;
    inFrame_ = false;
    FlushDestroyed();
    inFrame_ = wasInFrame;
    // The scene itself goes last, once its objects have had their callbacks and been freed.
    scenes_.erase(std::remove_if(scenes_.begin(), scenes_.end(), [s](auto& p) { return p.get() == s; }), scenes_.end());
}

void Engine::DoLoadScene(const std::string& name) {
    while (!scenes_.empty()) UnloadScene(scenes_.front().get());
    // Made active before the builder runs, so root objects the builder creates land in the new
    // scene.
    activeScene_ = NewScene(name);
    for (auto& [n, b] : sceneBuilders_)
        if (n == name) {
            // Called through a copy, since a builder may register scenes and so replace or move
            // the stored one. The loop is left straight afterwards for the same reason.
            auto builder = b;
            builder();
            break;
        }
}

// Does not return null: for an unknown scene the operation comes back already marked done, so a
// caller waiting on it does not hang.
std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->scene_ = name;
    if (!HasScene(name)) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
        op->done_ = true;
        return op;
    }
    asyncLoads_.push_back(op);
    return op;
}

void Engine::TickAsyncLoads() {
    for (size_t i = 0; i < asyncLoads_.size(); ++i) {
        // A copy of the shared pointer, because a slice may start another load and make the list
        // grow.
        auto op = asyncLoads_[i];
        // Below 0.9 the scene is being prepared; at 0.9 it waits for permission to activate.
        // Without slices the progress goes from 0 to 0.3, 0.6 and 0.9 over three frames, and
        // activation can follow in the fourth.
        if (op->progress_ < 0.9f) {
            const std::vector<std::function<void()>>* slices = nullptr;
            for (auto& [n, list] : scenePreparations_)
                if (n == op->scene_ && !list.empty()) slices = &list;
            if (slices) {
                // The count and the slice are taken before the call, which may register other
                // preparations and leave the list pointer stale.
                size_t count = slices->size();
                auto slice = (*slices)[op->prepared_++];
                slice();
                // The last slice sets exactly 0.9, so rounding cannot leave the value just below
                // it and send the next tick past the end of the list.
                op->progress_ = op->prepared_ >= count ? 0.9f : 0.9f * static_cast<float>(op->prepared_) / static_cast<float>(count);
            } else {
                op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
            }
        } else if (op->allowSceneActivation && pendingScene_.empty()) {
            // The switch happens at the end of this frame. A second operation that is ready finds
            // the name taken and waits for a later frame.
            pendingScene_ = op->scene_;
            op->progress_ = 1.0f;
            op->done_ = true;
        }
    }
    asyncLoads_.erase(std::remove_if(asyncLoads_.begin(), asyncLoads_.end(), [](auto& o) { return o->done_; }),
                      asyncLoads_.end());
}

// ---------------------------------------------------------------- hooks

int Engine::AddHook(FramePhase phase, int order, std::function<void()> fn) {
    // Keeps hooks sorted by phase and then order, with equal ones in the order they were added:
    // between existing orders 0 and 10, a new 0 goes in the middle.
    auto at = std::upper_bound(hooks_.begin(), hooks_.end(), std::pair{phase, order}, [](const auto& key, const Hook& h) {
        return key.first < h.phase || (key.first == h.phase && key.second < h.order);
    });
    hooks_.insert(at, Hook{nextHookId_, phase, order, std::move(fn)});
    ++hooksChanged_;
    return nextHookId_++;
}

void Engine::RemoveHook(int id) {
    // The entry is only emptied, so indexes in a running RunHooks hold and a hook can still be
    // found by id; Step erases it at the end of the frame.
    for (auto& h : hooks_)
        if (h.id == id) h.fn = nullptr;
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        int id = hooks_[i].id;
        uint64_t changed = hooksChanged_;
        // Copied because the hook may remove itself, or add another and so move the list, while it
        // is running.
        auto fn = hooks_[i].fn;
        fn();
        // A hook added meanwhile may have been inserted before this one: carry on after it.
        if (hooksChanged_ != changed)
            i = static_cast<size_t>(std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }) -
                                    hooks_.begin());
    }
}

void Engine::SendApplicationFocus(bool focused) {
    // The size is read on each turn, so components woken by a callback are reached too. Blanked
    // slots are null and skipped.
    for (size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]; c && c->isActiveAndEnabled()) c->OnApplicationFocus(focused);
}

void Engine::SendApplicationPause(bool paused) {
    for (size_t i = 0; i < live_.size(); ++i)
        if (Component* c = live_[i]; c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

// ---------------------------------------------------------------- routines

void detail::WaitAwaiter::await_suspend(Routine::Handle h) const noexcept {
    // Notes when the routine may go on. waitFrame is the first frame, or fixed step, allowed: a
    // wait begun in frame 10 gets 11. The step count rises just before fixed-step routines are
    // resumed, so a wait begun in FixedUpdate ends within that same step.
    Engine& e = Engine::Get();
    auto& p = h.promise();
    p.kind = kind;
    p.waitRoutine = routine;
    // A wait begun between frames belongs to the frame that comes next.
    p.waitFrame = kind == WaitKind::FixedStep ? e.fixedStepCount() + 1 : e.frameCount() + (e.inFrame() ? 1 : 0);
    // Follows scaled time, so with a time scale of 0 this wait stands still while a RealSeconds
    // wait still ends.
    if (kind == WaitKind::Seconds) p.resumeAt = e.time() + seconds;
    if (kind == WaitKind::RealSeconds) p.resumeAt = e.unscaledTime() + seconds;
}

RoutineHandle Engine::StartRoutine(Component* owner, Routine routine) {
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->owner = RefBase(owner);
    state->ownerRaw = owner;
    state->handle = routine.Release();
    if (!state->handle) return {};
    // Each state has its own allocation, so this pointer survives when the routine starts others
    // and the table grows.
    RoutineState* s = state.get();
    routines_.push_back(std::move(state));
    RoutineHandle h{s->id};
    // Runs at once up to its first wait, as a call would.
    s->running = true;
    s->handle.resume();
    s->running = false;
    // A routine stopped during its own run was only flagged by the stop call; its frame is
    // destroyed here, after resume has returned.
    if (s->handle.done() || s->stopped) {
        s->handle.destroy();
        s->handle = {};
        s->stopped = true;
    }
    return h;
}

void Engine::StopRoutine(RoutineHandle h) {
    if (!h) return;
    for (auto& r : routines_)
        if (r->id == h.id && !r->stopped) {
            r->stopped = true;
            // A coroutine must not be destroyed while it is executing, so a running one is left to
            // whoever resumed it.
            if (!r->running && r->handle) {
                r->handle.destroy();
                r->handle = {};
            }
        }
}

void Engine::StopRoutinesOf(const Component* owner) {
    for (auto& r : routines_)
        if (r->ownerRaw == owner && !r->stopped) {
            r->stopped = true;
            if (!r->running && r->handle) {
                r->handle.destroy();
                r->handle = {};
            }
        }
}

bool Engine::IsRoutineRunning(RoutineHandle h) const {
    for (auto& r : routines_)
        if (r->id == h.id) return !r->stopped;
    // A finished routine already dropped from the table counts as not running, so a wait on it
    // ends.
    return false;
}

void Engine::ResumeRoutines(WaitKind phaseKind) {
    // Fixed before the loop: a routine started during the pass has already run to its first wait
    // and is not resumed again in it.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* s = routines_[i].get();
        if (s->stopped || !s->handle || s->running) continue;
        // The owner is gone, so the routine is ended without being resumed.
        if (!s->owner.GetObject()) {
            s->stopped = true;
            s->handle.destroy();
            s->handle = {};
            continue;
        }
        auto& p = s->handle.promise();
        bool ready = false;
        switch (phaseKind) {
            case WaitKind::FixedStep:
                ready = p.kind == WaitKind::FixedStep && p.waitFrame <= fixedStepCount_;
                break;
            case WaitKind::EndOfFrame:
                // Has no frame check: a wait for the end of the frame begun earlier in this frame
                // ends in it.
                ready = p.kind == WaitKind::EndOfFrame;
                break;
            default:
                if (p.waitFrame > frameCount_) break;
                if (p.kind == WaitKind::NextFrame || p.kind == WaitKind::None) ready = true;
                // The small margin makes up for rounding in the summed frame times, which could
                // otherwise cost a whole extra frame.
                if (p.kind == WaitKind::Seconds) ready = time_ + 1e-6 >= p.resumeAt;
                if (p.kind == WaitKind::RealSeconds) ready = unscaledTime_ + 1e-6 >= p.resumeAt;
                // The table is walked in starting order, so if the awaited routine stands later
                // and finishes in this pass, the waiting one goes on in the next frame.
                if (p.kind == WaitKind::Routine) ready = !IsRoutineRunning(RoutineHandle{p.waitRoutine});
                break;
        }
        if (!ready) continue;
        s->running = true;
        s->handle.resume();
        s = routines_[i].get();  // the vector may have grown
        s->running = false;
        if (s->handle.done() || s->stopped) {
            s->handle.destroy();
            s->handle = {};
            s->stopped = true;
        }
    }
}

// ---------------------------------------------------------------- delayed calls

void Engine::AddInvoke(Component* owner, std::string_view method, float delay, float rate) {
    auto inv = std::make_unique<InvokeState>();
    inv->owner = RefBase(owner);
    inv->ownerRaw = owner;
    inv->method = std::string(method);
    // A negative delay counts as none.
    inv->at = time_ + std::max(0.0f, delay);
    inv->rate = rate;
    inv->addedFrame = frameCount_ + (inFrame_ ? 1 : 0);  // never in the frame that asked
    invokes_.push_back(std::move(inv));
}

// With all set the method name is ignored, which is how destruction clears a component's calls.
void Engine::CancelInvokes(const Component* owner, std::string_view method, bool all) {
    for (auto& inv : invokes_)
        if (inv->ownerRaw == owner && (all || inv->method == method)) inv->cancelled = true;
}

bool Engine::IsInvoking(const Component* owner, std::string_view method) const {
    // An empty method name asks whether any call is outstanding for the owner.
    for (auto& inv : invokes_)
        if (!inv->cancelled && inv->ownerRaw == owner && (method.empty() || inv->method == method)) return true;
    return false;
}

void Engine::TickInvokes() {
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        InvokeState* inv = invokes_[i].get();
        if (inv->cancelled) continue;
        auto* owner = static_cast<Component*>(inv->owner.GetObject());
        if (!owner) {
            inv->cancelled = true;
            continue;
        }
        if (inv->addedFrame > frameCount_ || time_ + 1e-6 < inv->at) continue;
        // The name is copied and the entry brought up to date before the call, so that the method
        // can cancel or repeat itself. The next time is counted from the planned one: a call due
        // at 2.0 with rate 0.5 is next due at 2.5 even if this frame came late. An entry runs once
        // per frame at most.
        std::string method = inv->method;
        if (inv->rate > 0.0f)
            inv->at += inv->rate;
        else
            inv->cancelled = true;
        if (!owner->CallMethod(method))
            Log::Error("Trying to Invoke method: " + std::string(owner->TypeName()) + "." + method + " couldn't be called.");
    }
    invokes_.erase(std::remove_if(invokes_.begin(), invokes_.end(), [](auto& p) { return p->cancelled; }), invokes_.end());
}

// ---------------------------------------------------------------- frame

// Enabled, on an object active in the hierarchy, not going: what every frame pass asks.
inline bool Engine::Runs(const Component* c) {
    return !c->IsDestroyPending() && c->enabled_ && c->gameObject_ && c->gameObject_->activeInHierarchy();
}

void Engine::Unlist(Component* c) {
    // The slot must really hold this component. One that was never woken has no slot, and one
    // already dropped from the start list still has its old index there, which may now be
    // another's.
    if (c->liveIndex_ < live_.size() && live_[c->liveIndex_] == c) {
        live_[c->liveIndex_] = nullptr;
        ++holes_;
    }
    for (int p = 0; p < kPhaseCount; ++p) {
        auto& list = phases_[p];
        if (c->phaseIndex_[p] < list.size() && list[c->phaseIndex_[p]] == c) {
            list[c->phaseIndex_[p]] = nullptr;
            if (p == kStartPhase) ++startsGone_;
        }
    }
}

// Drops removed slots (and started components from the start list), keeping the order.
void Engine::CloseHoles() {
    auto close = [](std::vector<Component*>& list, auto keep, auto place) {
        size_t w = 0;
        for (Component* c : list)
            if (c && keep(c)) {
                place(c, w);
                list[w++] = c;
            }
        list.resize(w);
    };
    auto always = [](Component*) { return true; };
    // Compacting rewrites every index, so it waits until an eighth of the slots are empty: with
    // 100 slots, 12 holes are left alone and 13 close them. The three update lists are closed
    // along with the live list and on its count.
    if (holes_ > 0 && holes_ * 8 >= live_.size()) {
        close(live_, always, [](Component* c, size_t i) { c->liveIndex_ = i; });
        for (int p = kFixedPhase; p <= kLatePhase; ++p)
            close(phases_[p], always, [p](Component* c, size_t i) { c->phaseIndex_[p] = i; });
        holes_ = 0;
    }
    auto& starts = phases_[kStartPhase];
    if (startsGone_ > 0 && startsGone_ * 8 >= starts.size()) {
        // The part the last pass checked keeps its meaning: count what stays of it.
        size_t checked = 0;
        // If the last pass checked 10 entries and 4 of them have started or gone, the next pass
        // may skip the first 6 of the compacted list.
        for (size_t i = 0; i < startsChecked_ && i < starts.size(); ++i)
            if (starts[i] && !starts[i]->started_) ++checked;
        close(starts, [](Component* c) { return !c->started_; }, [](Component* c, size_t i) { c->phaseIndex_[kStartPhase] = i; });
        startsChecked_ = checked;
        startsGone_ = 0;
    }
}

void Engine::RunStarts() {
    // Components woken by a Start are in the list by the time the loop reaches its end.
    auto& pending = phases_[kStartPhase];
    // The entries a previous pass left behind could not run then, and become able to only after a
    // wake or an enable. If neither counter has moved, the pass skips them: with 50 idle
    // components already checked, it begins at entry 50, where new ones are appended.
    const uint64_t epoch = GameObject::wakeEpoch(), enables = enables_;
    const bool same = epoch == startsEpoch_ && enables == startsEnables_;
    for (size_t i = same ? startsChecked_ : 0; i < pending.size(); ++i) {
        Component* c = pending[i];
        if (c && !c->started_ && Runs(c)) {
            // Set before the call, so that nothing done inside Start can start the component
            // again.
            c->started_ = true;
            ++startsGone_;
            c->Start();
        }
    }
    // Kept as they were when this pass began: a Start that woke an object or set a flag may
    // have woken one checked earlier in it, and then the next pass looks at them all again.
    startsChecked_ = pending.size();
    startsEpoch_ = epoch;
    startsEnables_ = enables;
}

// One per-frame callback over the components that have it, in creation order; those woken
// during the pass wait for the next one.
template <class Call>
void Engine::RunPhase(Phase phase, Call call) {
    auto& list = phases_[phase];
    // The started_ test below matters for a component woken after RunStarts: it gets no per-frame
    // callback until the next frame's starts have run.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = list[i]; c && c->started_ && Runs(c)) call(c);
}

void Engine::Step(float unscaledDelta) {
    inFrame_ = true;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDelta;

    RunHooks(FramePhase::EarlyUpdate);
    TickAsyncLoads();
    RunStarts();

    // Game time is paid out in whole fixed steps and the rest is carried over. With a step of
    // 0.02, a frame of 0.05 runs two steps and leaves 0.01. The small tolerance stops rounding
    // from putting off a step that is due.
    fixedAccumulator_ += deltaTime_;
    while (fixedAccumulator_ >= fixedDeltaTime_ - 1e-7) {
        fixedAccumulator_ -= fixedDeltaTime_;
        inFixed_ = true;
        RunPhase(kFixedPhase, [](Component* c) { c->FixedUpdate(); });
        RunHooks(FramePhase::Pose);
        RunHooks(FramePhase::Physics);
        RunHooks(FramePhase::Contacts);
        // Raised before the routines are resumed, since their waits name the step count they need.
        ++fixedStepCount_;
        ResumeRoutines(WaitKind::FixedStep);
        inFixed_ = false;
    }

    RunPhase(kUpdatePhase, [](Component* c) { c->Update(); });
    TickInvokes();
    ResumeRoutines(WaitKind::NextFrame);
    RunHooks(FramePhase::Update);

    RunPhase(kLatePhase, [](Component* c) { c->LateUpdate(); });
    RunHooks(FramePhase::LateUpdate);
    RunHooks(FramePhase::Render);
    ResumeRoutines(WaitKind::EndOfFrame);

    // Before the flush, so objects whose delay has run out are freed in this same frame.
    TickDelayedDestroys();
    inFrame_ = false;
    FlushDestroyed();
    if (!pendingScene_.empty()) {
        // Taken out and cleared before loading, so that a scene asked for by the builder is not
        // wiped afterwards.
        std::string next = std::move(pendingScene_);
        pendingScene_.clear();
        DoLoadScene(next);
    }

    // Compact the component lists and the routine table.
    CloseHoles();
    // No pass is walking the routines or hooks at this point, so erasing cannot shift an index in
    // use.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->stopped && !s->running; }),
                    routines_.end());
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](auto& h) { return !h.fn; }), hooks_.end());
    // Raised last, so everything done within a frame sees one frame number.
    ++frameCount_;
}

}  // namespace engine
