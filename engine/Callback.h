#pragma once
// A callback bound to a component and one of its methods, optionally with one more argument
// fixed at binding (a button passes its number, a list button its item), so a screen needs no
// helper component per button. Two callbacks are equal when they name the same target, the same
// method and an equal bound argument, which is what lets a layer find its own entry.
#include <array>
#include <concepts>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/Component.h"

namespace engine {

template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}  // NOLINT

    template <class T>
    static Callback Bind(T* target, void (T::*method)(Args...)) {
        Callback cb = Prepare(target, method);
        cb.thunk_ = [](Component* c, const Storage& s, const void*, Args... args) {
            void (T::*m)(Args...);
            std::memcpy(&m, s.data(), sizeof(m));
            (static_cast<T*>(c)->*m)(args...);
        };
        return cb;
    }

    // The method takes the callback's arguments and then one more, given here once:
    //   Callback<>::Bind(screen, &Shop::Buy, 3) calls screen->Buy(3).
    template <class T, class B>
    static Callback Bind(T* target, void (T::*method)(Args..., B), std::type_identity_t<std::decay_t<B>> bound) {
        using Value = std::decay_t<B>;
        Callback cb = Prepare(target, method);
        cb.bound_ = std::make_shared<const Value>(std::move(bound));
        cb.boundEqual_ = [](const void* a, const void* b) {
            if constexpr (std::equality_comparable<Value>)
                return *static_cast<const Value*>(a) == *static_cast<const Value*>(b);
            else
                return a == b;
        };
        cb.thunk_ = [](Component* c, const Storage& s, const void* value, Args... args) {
            void (T::*m)(Args..., B);
            std::memcpy(&m, s.data(), sizeof(m));
            (static_cast<T*>(c)->*m)(args..., *static_cast<const Value*>(value));
        };
        return cb;
    }

    // Calls the method when the target still exists; returns whether it was called.
    bool operator()(Args... args) const {
        Component* c = target_.get();
        if (!c || !thunk_) return false;
        auto keep = bound_;  // the call may rebind or clear this callback
        thunk_(c, method_, keep.get(), args...);
        return true;
    }
    explicit operator bool() const { return thunk_ != nullptr && target_.get() != nullptr; }
    bool IsSet() const { return thunk_ != nullptr; }
    Component* target() const { return target_.get(); }

    bool operator==(const Callback& o) const {
        if (thunk_ != o.thunk_ || target_.get() != o.target_.get() || method_ != o.method_) return false;
        if (!bound_ || !o.bound_) return bound_ == o.bound_;
        return boundEqual_(bound_.get(), o.bound_.get());
    }
    bool operator==(std::nullptr_t) const { return !thunk_; }

private:
    using Storage = std::array<unsigned char, 16>;
    template <class T, class M>
    static Callback Prepare(T* target, M method) {
        static_assert(sizeof(method) <= sizeof(Storage), "member pointer too large");
        Callback cb;
        cb.target_ = Ref<Component>(static_cast<Component*>(target));
        std::memcpy(cb.method_.data(), &method, sizeof(method));
        return cb;
    }

    Ref<Component> target_;
    void (*thunk_)(Component*, const Storage&, const void*, Args...) = nullptr;
    Storage method_{};
    std::shared_ptr<const void> bound_;
    bool (*boundEqual_)(const void*, const void*) = nullptr;
};

}  // namespace engine
