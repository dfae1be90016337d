#pragma once
// A callback bound to a component and one of its methods. Two callbacks are equal when they
// name the same target and the same method, which is what lets a layer find its own entry.
#include <array>
#include <cstring>

#include "engine/Component.h"

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT

    template <class T>
    static Callback Bind(T* target, void (T::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Storage), "member pointer too large");
        Callback cb;
        cb.target_ = Ref<Component>(static_cast<Component*>(target));
        std::memcpy(cb.method_.data(), &method, sizeof(method));
        cb.thunk_ = [](Component* c, const Storage& s, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, s.data(), sizeof(m));
            (static_cast<T*>(c)->*m)(args...);
        };
        return cb;
    }

    // Calls the method when the target still exists; returns whether it was called.
    bool operator()(Args... args) const {
        Component* c = target_.get();
        if (!c || !thunk_) return false;
        thunk_(c, method_, args...);
        return true;
    }
    explicit operator bool() const { return thunk_ != nullptr && target_.get() != nullptr; }
    bool IsSet() const { return thunk_ != nullptr; }
    Component* target() const { return target_.get(); }

    bool operator==(const Callback& o) const {
        return thunk_ == o.thunk_ && target_.get() == o.target_.get() && method_ == o.method_;
    }
    bool operator==(std::nullptr_t) const { return !thunk_; }

private:
    using Storage = std::array<unsigned char, 16>;
    Ref<Component> target_;
    void (*thunk_)(Component*, const Storage&, Args...) = nullptr;
    Storage method_{};
};

}  // namespace engine
