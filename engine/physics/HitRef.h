#pragma once
// The collider handle of a hit record. Hit records are kept across frames (the touch under a
// finger, the drawing point's last query), so they hold a handle that reads null once the
// collider is freed; it converts to a plain pointer so a record reads like a pointer.
#include "engine/Object.h"

namespace engine {

template <class T>
class HitRef : public Ref<T> {
public:
    using Ref<T>::Ref;
    HitRef() = default;
    HitRef(T* p) : Ref<T>(p) {}  // NOLINT: made from pointers freely, as Ref is
    operator T*() const { return this->get(); }  // NOLINT: reads like a pointer
};

}  // namespace engine
