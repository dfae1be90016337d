#pragma once
// The key-value tween kit: tweens described by a key and value table (see HashTable), run on a
// target object, stopped per object, per object and its children, or all at once.
//
// Keys read by every tween: "time" (seconds, 1 by default) or "speed" (units per second, in
// place of "time"), "delay", "easetype" (an EaseType, its name, or an easing function),
// "looptype" (a LoopType or "none", "loop", "pingPong"; loops run for ever), "ignoretimescale",
// and the callbacks "onstart", "onupdate", "oncomplete", each either a method name, called on
// every component of "onstarttarget" / "onupdatetarget" / "oncompletetarget" (the tween's own
// object by default) that has a method of that name, or a callable. Methods called by name take
// no argument; a value tween hands its value to a callable that takes a float, a Vector3 or a
// Color. "oncomplete" runs once, when the last leg ends; a looping tween never completes.
//
// Start values are read when the delay has run out; the ends land exactly. A tween started
// during a frame first moves on the next frame. A destroyed target ends its tweens silently.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

#include "engine/Math.h"
#include "engine/tween/HashTable.h"

namespace engine {

class GameObject;

class KeyTween {
public:
    static constexpr EaseType kDefaultEase = EaseType::EaseOutQuad;
    static constexpr float kDefaultTime = 1.0f;

    // The table of an alternating key, value list; see HashTable::FromList.
    static std::optional<HashTable> Hash(std::initializer_list<HashArg> args) { return HashTable::FromList(args); }

    // Every operation answers the new tween's id, or 0 when nothing was started (no target,
    // no table, or a table it cannot use; the reason is logged).
    // "position" (Vector3) and / or "x", "y", "z"; "islocal" (false: world position).
    static uint64_t MoveTo(GameObject* target, const std::optional<HashTable>& args);
    // "amount" and / or "x", "y", "z" along the object's own axes, in its parent's units.
    static uint64_t MoveBy(GameObject* target, const std::optional<HashTable>& args);
    // "amount" and / or "x", "y", "z" added to the world position, or the local one with "islocal".
    static uint64_t MoveAdd(GameObject* target, const std::optional<HashTable>& args);
    // Local scale: "scale" and / or "x", "y", "z".
    static uint64_t ScaleTo(GameObject* target, const std::optional<HashTable>& args);
    // Local scale multiplied by "amount" and / or "x", "y", "z".
    static uint64_t ScaleBy(GameObject* target, const std::optional<HashTable>& args);
    // Euler angles in degrees, "rotation" and / or "x", "y", "z"; "islocal". Angles run straight
    // from where they are read (0..360) to the value given, so 7200 makes twenty turns.
    static uint64_t RotateTo(GameObject* target, const std::optional<HashTable>& args);
    // "amount" and / or "x", "y", "z" degrees added to the angles; "islocal".
    static uint64_t RotateBy(GameObject* target, const std::optional<HashTable>& args);
    // "from" and "to": both floats, both Vector3 or both Colors; the value goes to "onupdate".
    static uint64_t ValueTo(GameObject* target, const std::optional<HashTable>& args);
    // The colour of the object and, unless "includechildren" is false, of its descendants:
    // "color" and / or "r", "g", "b", "a". Needs the colour access below.
    static uint64_t ColorTo(GameObject* target, const std::optional<HashTable>& args);
    // The alpha of the same objects: "alpha" (or "amount").
    static uint64_t FadeTo(GameObject* target, const std::optional<HashTable>& args);

    // Stops the tweens of the object (with its descendants' when asked), delays included; no
    // callbacks run.
    static void Stop(GameObject* target);
    static void Stop(GameObject* target, bool includeChildren);
    static void StopAll();
    static int Count(GameObject* target);
    static int Count();

    // How ColorTo and FadeTo read and write an object's colour; set by the rendering module.
    // get answers false for an object that has no colour.
    using ColorGetter = std::function<bool(GameObject*, Color&)>;
    using ColorSetter = std::function<void(GameObject*, const Color&)>;
    static void SetColorAccess(ColorGetter get, ColorSetter set);
};

}  // namespace engine
