#pragma once
// The key and value table that describes a tween of the key-value kit (and the message
// dialog's parameters). Keys are case-insensitive (kept in lower case); every number is kept
// as a float, whatever type it was written with.
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {

class GameObject;
class Component;

using HashAction = std::function<void()>;
using HashFloatAction = std::function<void(float)>;
using HashVector3Action = std::function<void(Vector3)>;
using HashColorAction = std::function<void(Color)>;

using HashValue = std::variant<float, bool, std::string, Vector3, Color, Ref<GameObject>, EaseType, LoopType, EaseFunction,
                               HashAction, HashFloatAction, HashVector3Action, HashColorAction>;

// One element of the alternating key, value, key, value... list.
class HashArg {
public:
    HashArg(const char* s) : value_(std::string(s)) {}  // NOLINT: the list is written inline
    HashArg(std::string s) : value_(std::move(s)) {}    // NOLINT
    HashArg(std::string_view s) : value_(std::string(s)) {}  // NOLINT
    HashArg(bool b) : value_(b) {}                      // NOLINT
    template <class N, std::enable_if_t<std::is_arithmetic_v<N> && !std::is_same_v<N, bool>, int> = 0>
    HashArg(N n) : value_(static_cast<float>(n)) {}  // NOLINT
    HashArg(Vector2 v) : value_(Vector3(v)) {}        // NOLINT
    HashArg(Vector3 v) : value_(v) {}                 // NOLINT
    HashArg(Color c) : value_(c) {}                   // NOLINT
    HashArg(GameObject* go) : value_(Ref<GameObject>(go)) {}  // NOLINT
    HashArg(const Ref<GameObject>& go) : value_(go) {}       // NOLINT
    HashArg(Component* c);                            // NOLINT: stands for its object
    HashArg(EaseType e) : value_(e) {}                // NOLINT
    HashArg(LoopType l) : value_(l) {}                // NOLINT
    // Callables are told apart by what they take: nothing, a float, a Vector3 or a Color; one
    // that takes a float and gives back a float is an easing curve.
    template <class F, std::enable_if_t<std::is_invocable_v<F&> || std::is_invocable_v<F&, float> ||
                                            std::is_invocable_v<F&, Vector3> || std::is_invocable_v<F&, Color>,
                                        int> = 0>
    HashArg(F f) : value_(FromCallable(std::move(f))) {}  // NOLINT

    const HashValue& value() const { return value_; }

private:
    template <class F>
    static HashValue FromCallable(F f) {
        if constexpr (std::is_invocable_v<F&>) {
            return HashAction(std::move(f));
        } else if constexpr (std::is_invocable_v<F&, float>) {
            if constexpr (std::is_floating_point_v<std::invoke_result_t<F&, float>>)
                return EaseFunction(std::move(f));
            else
                return HashFloatAction(std::move(f));
        } else if constexpr (std::is_invocable_v<F&, Vector3>) {
            return HashVector3Action(std::move(f));
        } else {
            return HashColorAction(std::move(f));
        }
    }
    HashValue value_;
};

class HashTable {
public:
    static constexpr const char* kOddListError = "Tween Error: Hash requires an even number of arguments!";

    // The table of an alternating key, value list; an odd list writes kOddListError and gives
    // no table. A pair whose key is not a text is left out with an error line; a key given
    // twice (in any case) keeps its later value, with a warning.
    static std::optional<HashTable> FromList(std::initializer_list<HashArg> args);
    static std::optional<HashTable> FromList(const std::vector<HashArg>& args);

    void Set(std::string_view key, HashValue value);
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const HashValue* Find(std::string_view key) const;
    template <class T>
    const T* Get(std::string_view key) const {
        const HashValue* v = Find(key);
        return v ? std::get_if<T>(v) : nullptr;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<std::pair<std::string, HashValue>>& entries() const { return entries_; }

    static std::string Lower(std::string_view key);

private:
    std::vector<std::pair<std::string, HashValue>> entries_;  // in the order written
};

}  // namespace engine
