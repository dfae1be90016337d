/*
 * Keeps a tree of local poses and a world pose that is cached for each node. Setters store local
 * values and call Touch, which marks the node and its descendants stale; the next read rebuilds
 * the world pose through the parents. World-space setters first convert into the parent's space
 * and then use the local ones. A node's parent_ and its place in that parent's children_ must
 * change together, which SetParent takes care of.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

Transform::Transform(const Transform& o)
    : Component(o), localPosition_(o.localPosition_), localRotation_(o.localRotation_), localScale_(o.localScale_) {}

// Goes down the whole subtree even where the pose is already stale, because the version has to
// rise with each write. A write therefore costs time in proportion to the subtree's size.
void Transform::Touch() {
    ++version_;
    world_.valid = false;
    for (Transform* c : children_) c->Touch();
}

// Asking the parent for its pose refreshes it first if needed, so the recursion stops at the
// nearest ancestor that is still valid. Rotation is multiplied up separately because the matrix
// has scale mixed into it.
void Transform::RefreshWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    world_.matrix = parent_ ? parent_->WorldMatrix() * local : local;
    world_.rotation = parent_ ? parent_->WorldRotation() * localRotation_ : localRotation_;
    world_.valid = true;
}

const Matrix4x4& Transform::WorldMatrix() const {
    if (!world_.valid) RefreshWorld();
    return world_.matrix;
}

const Quaternion& Transform::WorldRotation() const {
    if (!world_.valid) RefreshWorld();
    return world_.rotation;
}

void Transform::set_localPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::set_localRotation(Quaternion q) {
    // Normalizing here keeps rounding errors from building up when rotations are applied again and
    // again.
    localRotation_ = q.normalized();
    Touch();
}
void Transform::set_localScale(Vector3 s) {
    localScale_ = s;
    Touch();
}

Matrix4x4 Transform::localToWorldMatrix() const { return WorldMatrix(); }

// Needs only the parent's matrix, so reading a position does not rebuild this node's own pose.
Vector3 Transform::position() const {
    return parent_ ? parent_->WorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::set_position(Vector3 p) {
    set_localPosition(parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p);
}

Quaternion Transform::rotation() const { return WorldRotation(); }

void Transform::set_rotation(Quaternion q) {
    // World rotation is parent * local, so the local one is the parent's inverse * world.
    set_localRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
    return s;
}

// A local move is turned by the rotation but not scaled, so its length stays that of d.
void Transform::Translate(Vector3 d, bool worldSpace) {
    if (worldSpace)
        set_position(position() + d);
    else
        set_position(position() + TransformDirection(d));
}

// Multiplying on the left turns about the world axes, on the right about the object's own axes.
void Transform::Rotate(Vector3 euler, bool worldSpace) {
    Quaternion q = Quaternion::Euler(euler);
    if (worldSpace)
        set_rotation(q * rotation());
    else
        set_localRotation(localRotation_ * q);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    for (Transform* p = newParent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    GameObject* go = gameObject();
    bool wasActive = go->activeInHierarchy();
    // The world pose must be read before the links change, as these getters go through parent_.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    // Also read before unlinking: an object that is detached becomes its own root and takes over
    // the scene handle of its former root.
    int oldSceneHandle = root()->gameObject()->sceneHandle_;
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = newParent;
    if (parent_) {
        parent_->children_.push_back(this);
    } else {
        go->sceneHandle_ = oldSceneHandle;
    }
    GameObject::HierarchyChanged();
    GameObject::MayWake();
    if (worldPositionStays) {
        // The fields are written directly instead of through the setters, so the single Touch
        // below covers all three. That Touch is also needed when the local values stay, since the
        // new parent changes the world pose.
        localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(wp) : wp;
        localRotation_ = (parent_ ? Quaternion::Inverse(parent_->rotation()) * wr : wr).normalized();
        Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
        // A world scale of 6 under a parent scale of 2 gives 3. Under a parent scale of 0 the
        // world value is kept, which avoids a division by zero.
        auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
    }
    Touch();
    Engine::Get().ActivationChanged(go);
    (void)wasActive;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= childCount()) return nullptr;
    return children_[static_cast<size_t>(i)];
}

// Matches one name per level and recurses with the rest of the path. If several children share the
// name, a failed search below one moves on to the next: "a/b" finds b under a second "a". Objects
// about to be destroyed are passed over.
Transform* Transform::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    for (Transform* c : children_) {
        if (c->gameObject()->IsDestroyPending() || c->gameObject()->name() != head) continue;
        if (slash == std::string_view::npos) return c;
        if (Transform* t = c->Find(path.substr(slash + 1))) return t;
    }
    return nullptr;
}

// The walk starts at this node, so a transform counts as a child of itself.
bool Transform::IsChildOf(const Transform* t) const {
    for (const Transform* p = this; p; p = p->parent_)
        if (p == t) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the size no longer counts this node: among 4 siblings the
    // index ends up in 0 to 3. Only the order changes, so no Touch is needed.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// The large index relies on the clamp in SetSiblingIndex to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

void Transform::DetachChildren() {
    // SetParent removes the child from children_, so the loop has to run over a copy.
    auto copy = children_;
    for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace engine
