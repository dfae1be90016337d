/*
 * Starts tweens from key, value tables and moves them on once per frame. Each starter reads its
 * table, gives a KTween a begin function (read the start, set the goal) and an apply function
 * (write one sample), and hands it to the module, which owns it. The module's Tick waits out the
 * delay, calls begin once, then calls apply each frame until the timeline finishes. Stopping only
 * marks a tween; Tick removes the marked ones after its loop, so callbacks may start and stop
 * tweens freely. A starter answers the tween's id, or 0 when nothing was started.
 */
#include "engine/tween/KeyTween.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

using Sample = TweenTimeline::Sample;

// Tells which typed callable onupdate may be. None means the callback gets no value, as with all
// tweens except those of ValueTo.
enum class ValueKind { None, Float, Vector3, Color };

// A callback of the table: a method name sent to an object, or a callable.
struct Call {
    std::string method;
    Ref<GameObject> methodTarget;
    // Kept apart from methodTarget so that a target that was given but is now null receives
    // nothing, instead of the message going to the tween's own object.
    bool hasMethodTarget = false;
    HashAction action;
    HashFloatAction onFloat;
    HashVector3Action onVector3;
    HashColorAction onColor;

    // The callable runs before the message. ReadCall fills at most one of the two, so normally
    // only one of them happens; an empty Call does nothing.
    void Run(GameObject* own) const {
        if (action) action();
        if (method.empty()) return;
        GameObject* go = hasMethodTarget ? methodTarget.get() : own;
        if (go) go->SendMessage(method);
    }
    // Only a float callable sees the value. A plain action or a named method still runs through
    // the overload above, without it. The Vector3 and Color overloads work the same way.
    void Run(GameObject* own, float v) const {
        if (onFloat) onFloat(v);
        Run(own);
    }
    void Run(GameObject* own, Vector3 v) const {
        if (onVector3) onVector3(v);
        Run(own);
    }
    void Run(GameObject* own, Color v) const {
        if (onColor) onColor(v);
        Run(own);
    }
};

// One object of a colour tween. Each keeps its own ends, because the objects of a subtree may
// start from different colours.
struct ColorPart {
    Ref<GameObject> object;
    Color from, to;
};

// The state of one tween. begin and apply get the KTween passed in and store what they learn in
// it, so their lambdas need to hold only the settings from the table.
struct KTween {
    uint64_t id = 0;
    Ref<GameObject> target;
    // Tick passes the tween over until the engine's frame count reaches this number.
    uint64_t firstFrame = 0;
    bool ignoreTimeScale = false;
    // Once set it is never cleared; the tween gets no further ticks and is erased at the end of a
    // Tick.
    bool killed = false;
    bool valueTween = false;  // hands its value to onupdate itself
    float speed = 0;          // > 0: the time comes from the distance, once the start is known
    TweenTimeline timeline;
    // Filled by begin for moves, scales and rotations. Colour tweens use colors instead, and
    // ValueTo keeps both ends inside its lambdas.
    Vector3 from, to;
    std::vector<ColorPart> colors;
    std::function<float(KTween&)> begin;  // reads the start, sets the goal; answers the distance
    std::function<void(KTween&, const Sample&)> apply;
    Call onStart, onUpdate, onComplete;
};

// A static inside a function is built on first use, so access can be installed during start-up
// whatever the order of other statics. It stays empty until SetColorAccess fills it.
KeyTween::ColorGetter& ColorGet() {
    static KeyTween::ColorGetter g;
    return g;
}
KeyTween::ColorSetter& ColorSet() {
    static KeyTween::ColorSetter s;
    return s;
}

class KeyTweenModule {
public:
    // The hook captures this, so the module must stay at the same address for as long as the hook
    // can be called.
    KeyTweenModule() {
        Engine::Get().AddHook(FramePhase::Update, HookOrder::KeyTweens, [this] { Tick(); });
    }

    // Takes ownership. The returned reference points at the heap object, so it survives growth of
    // the vector, but only until Tick erases the tween.
    KTween& Add(std::unique_ptr<KTween> tw) {
        Engine& e = Engine::Get();
        // Ids count up from 1, which leaves 0 free to mean that no tween was started.
        tw->id = nextId_++;
        // A tween made during frame 10 gets 11 and so first moves in the next frame; one made
        // between frames gets the current count and has nothing extra to wait for.
        tw->firstFrame = e.frameCount() + (e.inFrame() ? 1 : 0);
        tweens_.push_back(std::move(tw));
        return *tweens_.back();
    }

    // Only marks, because a callback may call this while Tick is walking the list and erasing here
    // would shift its indices. oncomplete is not run for a stopped tween.
    void Stop(const std::unordered_set<const GameObject*>& objects) {
        for (auto& tw : tweens_)
            if (objects.count(tw->target.get())) tw->killed = true;
    }
    void StopAll() {
        for (auto& tw : tweens_) tw->killed = true;
    }
    // A null go counts the tweens of all objects. Tweens that are marked, or whose target is gone
    // or being destroyed, are left out even though they may still be in the list.
    int Count(const GameObject* go) const {
        int n = 0;
        for (auto& tw : tweens_)
            if (!tw->killed && tw->target.get() && !tw->target->IsDestroyPending() && (!go || tw->target.get() == go))
                ++n;
        return n;
    }

private:
    void Tick() {
        Engine& e = Engine::Get();
        uint64_t frame = e.frameCount();
        size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
        for (size_t i = 0; i < n; ++i) {
            // The raw pointer stays good when a callback adds a tween and the vector reallocates;
            // a reference to the vector's element would not.
            KTween* tw = tweens_[i].get();
            if (tw->killed || tw->firstFrame > frame) continue;
            GameObject* go = tw->target.get();
            if (!go || go->IsDestroyPending()) {  // a dying target ends its tweens silently
                tw->killed = true;
                continue;
            }
            double dt = tw->ignoreTimeScale ? e.unscaledDeltaTime() : e.deltaTime();
            if (!tw->timeline.started()) {
                double left = 0;
                // While the delay lasts, nothing else happens to the tween. In the frame where it
                // ends, the time left over becomes this frame's dt, so the tween doesn't lose that
                // part.
                if (!tw->timeline.RunDelay(dt, left)) continue;
                dt = left;
                // The start is read here, after the delay, so the tween sets off from where the
                // object is now and not from where it was when the starter was called.
                float distance = tw->begin ? tw->begin(*tw) : 0.0f;
                // A speed replaces the time read from the table: a distance of 10 at speed 4 lasts
                // 2.5. A distance of 0 gives a duration of 0.
                if (tw->speed > 0.0f) tw->timeline.duration = distance / tw->speed;
                Call start = tw->onStart;
                start.Run(go);
                // onstart may have stopped this very tween; then no sample is applied.
                if (tw->killed) continue;
            }
            Sample s = tw->timeline.Advance(dt);
            if (tw->apply) tw->apply(*tw, s);
            // A value tween has already run onupdate inside apply, with its value. Running it here
            // too would call it twice per frame.
            if (!tw->valueTween) {
                Call update = tw->onUpdate;
                update.Run(go);
            }
            // The mark is tested again because apply or onupdate may have stopped the tween, and a
            // stopped tween must not report completion.
            if (tw->killed || !s.finished) continue;
            // Marked before oncomplete runs, so a Count made inside that callback no longer
            // includes this tween.
            tw->killed = true;
            Call complete = std::move(tw->onComplete);
            complete.Run(go);
        }
        // Erasing waits until the loop is over, as both the index and the pointer to the current
        // tween must stay valid through the callbacks.
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->killed; }), tweens_.end());
    }

    std::vector<std::unique_ptr<KTween>> tweens_;
    uint64_t nextId_ = 1;
};

KeyTweenModule& Kit() { return Engine::Get().Module<KeyTweenModule>(); }

// ---------------------------------------------------------------- reading the table

void WrongType(std::string_view op, std::string_view key) {
    Log::Error("Tween Error: " + std::string(op) + ": \"" + std::string(key) + "\" has the wrong type and is ignored");
}

// A missing key quietly gives the fallback; a value of another type gives it too, but with an
// error line. Whole numbers pass, since the table stores each number as a float.
float ReadFloat(const HashTable& t, std::string_view op, std::string_view key, float fallback) {
    const HashValue* v = t.Find(key);
    if (!v) return fallback;
    if (const float* f = std::get_if<float>(v)) return *f;
    WrongType(op, key);
    return fallback;
}

// Keeps "not given" apart from a given 0, which callers need in order to leave an axis or a colour
// channel as it is.
std::optional<float> ReadOptionalFloat(const HashTable& t, std::string_view op, std::string_view key) {
    const HashValue* v = t.Find(key);
    if (!v) return std::nullopt;
    if (const float* f = std::get_if<float>(v)) return *f;
    WrongType(op, key);
    return std::nullopt;
}

// Only a real bool is accepted. A 1 written in the list was stored as a float, so it is reported
// as the wrong type and the fallback is used.
bool ReadBool(const HashTable& t, std::string_view op, std::string_view key, bool fallback) {
    const HashValue* v = t.Find(key);
    if (!v) return fallback;
    if (const bool* b = std::get_if<bool>(v)) return *b;
    WrongType(op, key);
    return fallback;
}

// Takes an EaseType, a curve function or a name. An empty function counts as the wrong type, and
// every failure ends at the default curve, so a bad ease never prevents the tween from starting.
EaseFunction ReadEase(const HashTable& t, std::string_view op) {
    const HashValue* v = t.Find("easetype");
    if (v) {
        if (const EaseType* e = std::get_if<EaseType>(v)) return Ease::Get(*e);
        if (const EaseFunction* f = std::get_if<EaseFunction>(v); f && *f) return *f;
        if (const std::string* name = std::get_if<std::string>(v)) {
            EaseType e;
            if (Ease::FromName(*name, e)) return Ease::Get(e);
            Log::Error("Tween Error: " + std::string(op) + ": unknown ease type \"" + *name + "\"");
        } else {
            WrongType(op, "easetype");
        }
    }
    return Ease::Get(KeyTween::kDefaultEase);
}

// Takes a LoopType or its name in any case; anything else is logged and means no looping.
LoopType ReadLoop(const HashTable& t, std::string_view op) {
    const HashValue* v = t.Find("looptype");
    if (!v) return LoopType::None;
    if (const LoopType* l = std::get_if<LoopType>(v)) return *l;
    if (const std::string* name = std::get_if<std::string>(v)) {
        std::string n = HashTable::Lower(*name);
        if (n == "none") return LoopType::None;
        if (n == "loop") return LoopType::Loop;
        if (n == "pingpong") return LoopType::PingPong;
        Log::Error("Tween Error: " + std::string(op) + ": unknown loop type \"" + *name + "\"");
        return LoopType::None;
    }
    WrongType(op, "looptype");
    return LoopType::None;
}

// A typed callable is accepted only if it fits kind: one taking a float is refused for a move. A
// callable that gives back a float is refused for every kind, because the table has stored it as
// an easing curve. The tween still starts, just without that callback.
Call ReadCall(const HashTable& t, std::string_view op, const std::string& key, ValueKind kind) {
    Call c;
    const HashValue* v = t.Find(key);
    if (!v) return c;
    bool ok = true;
    if (auto* s = std::get_if<std::string>(v))
        c.method = *s;
    else if (auto* a = std::get_if<HashAction>(v))
        c.action = *a;
    else if (auto* f = std::get_if<HashFloatAction>(v); f && kind == ValueKind::Float)
        c.onFloat = *f;
    else if (auto* f3 = std::get_if<HashVector3Action>(v); f3 && kind == ValueKind::Vector3)
        c.onVector3 = *f3;
    else if (auto* fc = std::get_if<HashColorAction>(v); fc && kind == ValueKind::Color)
        c.onColor = *fc;
    else
        ok = false;
    if (!ok) WrongType(op, key);
    // The receiver of a named method sits under the key with "target" added, such as
    // "oncompletetarget".
    if (const HashValue* tv = t.Find(key + "target")) {
        if (auto* r = std::get_if<Ref<GameObject>>(tv)) {
            c.methodTarget = *r;
            c.hasMethodTarget = true;
        } else {
            WrongType(op, key + "target");
        }
    }
    return c;
}

// A goal written as a whole vector under one key and / or as single axes.
struct VectorGoal {
    std::optional<Vector3> whole;
    std::optional<float> axis[3];
    bool given() const { return whole || axis[0] || axis[1] || axis[2]; }
    // Single axes win over the whole vector, and base fills what neither gives. With base (1, 2,
    // 3), y = 5 alone gives (1, 5, 3); with a whole of (7, 8, 9) as well it gives (7, 5, 9).
    // Callers choose the base that means no change: the current value for a goal, zero for a sum,
    // one for a product.
    Vector3 Resolve(Vector3 base) const {
        Vector3 v = whole.value_or(base);
        for (int i = 0; i < 3; ++i)
            if (axis[i]) v[i] = *axis[i];
        return v;
    }
};

// A whole vector of the wrong type is logged but isn't fatal if at least one axis is usable. With
// nothing usable there is no goal, and the starter gives up.
std::optional<VectorGoal> ReadGoal(const HashTable& t, std::string_view op, std::string_view wholeKey) {
    VectorGoal g;
    if (const HashValue* v = t.Find(wholeKey)) {
        if (auto* p = std::get_if<Vector3>(v))
            g.whole = *p;
        else
            WrongType(op, wholeKey);
    }
    const char* names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) g.axis[i] = ReadOptionalFloat(t, op, names[i]);
    if (!g.given()) {
        Log::Error("Tween Error: " + std::string(op) + " needs \"" + std::string(wholeKey) + "\" or \"x\", \"y\", \"z\"");
        return std::nullopt;
    }
    return g;
}

// Common keys; nullptr when the tween cannot start.
std::unique_ptr<KTween> NewTween(GameObject* target, const std::optional<HashTable>& args, std::string_view op,
                                 ValueKind kind) {
    if (!args) return nullptr;  // Hash has already said why
    if (!target) {
        Log::Error("Tween Error: " + std::string(op) + " needs a target object");
        return nullptr;
    }
    const HashTable& t = *args;
    auto tw = std::make_unique<KTween>();
    tw->target = target;
    // A negative time becomes 0, as does a negative delay below.
    tw->timeline.duration = std::max(0.0f, ReadFloat(t, op, "time", KeyTween::kDefaultTime));
    // A speed of 0 or less is refused because it would be a divisor in Tick; tw->speed then stays
    // 0, which means the time is used.
    if (auto speed = ReadOptionalFloat(t, op, "speed")) {
        if (*speed > 0.0f)
            tw->speed = *speed;
        else
            Log::Error("Tween Error: " + std::string(op) + ": \"speed\" must be above 0 and is ignored");
    }
    tw->timeline.delay = std::max(0.0f, ReadFloat(t, op, "delay", 0.0f));
    tw->timeline.ease = ReadEase(t, op);
    tw->timeline.loopType = ReadLoop(t, op);
    tw->timeline.loops = -1;
    tw->ignoreTimeScale = ReadBool(t, op, "ignoretimescale", false);
    tw->onStart = ReadCall(t, op, "onstart", ValueKind::None);
    tw->onUpdate = ReadCall(t, op, "onupdate", kind);
    tw->onComplete = ReadCall(t, op, "oncomplete", ValueKind::None);
    if (t.Has("oncompleteparams") || t.Has("onstartparams") || t.Has("onupdateparams"))
        Log::Warning("Tween Error: " + std::string(op) +
                     ": parameters of methods called by name are not passed; bind them into a callable");
    return tw;
}

// Nothing on the object has changed yet when this returns; the start is read in a later Tick.
uint64_t Launch(std::unique_ptr<KTween> tw) { return tw ? Kit().Add(std::move(tw)).id : 0; }

Transform* TransformOf(KTween& tw) { return tw.target->transform(); }

enum class Space { World, Local };

Vector3 ReadPosition(Transform* tr, Space s) { return s == Space::World ? tr->position() : tr->localPosition(); }
void WritePosition(Transform* tr, Space s, Vector3 v) {
    if (s == Space::World)
        tr->set_position(v);
    else
        tr->set_localPosition(v);
}
Vector3 ReadEuler(Transform* tr, Space s) { return s == Space::World ? tr->eulerAngles() : tr->localEulerAngles(); }
void WriteEuler(Transform* tr, Space s, Vector3 v) {
    if (s == Space::World)
        tr->set_eulerAngles(v);
    else
        tr->set_localEulerAngles(v);
}

// Straight-line distance over all four channels, alpha included. Fading alpha alone from 1 to 0 is
// a distance of 1, so at speed 2 it lasts 0.5.
float Distance4(Color a, Color b) {
    Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
}

// Adds the object itself first and then, if children is set, everything below it, depth first.
void CollectSubtree(GameObject* go, bool children, std::vector<GameObject*>& out) {
    out.push_back(go);
    if (!children) return;
    for (Transform* c : go->transform()->children()) CollectSubtree(c->gameObject(), true, out);
}

// Shared body of ColorTo and FadeTo: `goal` turns a start colour into its end colour.
uint64_t ColorTween(GameObject* target, const std::optional<HashTable>& args, std::string_view op,
                    std::function<Color(Color)> goal) {
    auto tw = NewTween(target, args, op, ValueKind::None);
    if (!tw) return 0;
    // Children are included unless the table says otherwise, while Stop with a single argument
    // leaves them out.
    bool children = ReadBool(*args, op, "includechildren", true);
    // The lambda runs long after this call has returned, so it owns a copy of the op text instead
    // of the view.
    tw->begin = [children, goal = std::move(goal), op = std::string(op)](KTween& t) {
        // Without access colors stays empty, so the tween changes nothing but still runs its
        // callbacks. The warning is written once for all colour tweens together, naming whichever
        // came first.
        if (!ColorGet() || !ColorSet()) {
            static bool told = false;
            if (!told) Log::Warning("Tween Error: " + op + ": no colour access is installed; colours stay as they are");
            told = true;
            return 0.0f;
        }
        std::vector<GameObject*> objects;
        // The subtree is collected when the tween starts moving; children attached later are not
        // coloured.
        CollectSubtree(t.target.get(), children, objects);
        float distance = 0;
        for (GameObject* go : objects) {
            Color c;
            // An object for which the getter answers false is left out; its children were
            // collected separately and still take part.
            if (!ColorGet()(go, c)) continue;
            Color end = goal(c);
            t.colors.push_back({go, c, end});
            // All parts share one timeline, so the longest distance sets the time: parts at
            // distances 0.2 and 1 with speed 2 both take 0.5.
            distance = std::max(distance, Distance4(c, end));
        }
        return distance;
    };
    tw->apply = [](KTween& t, const Sample& s) {
        // Tested again because the access may have been replaced by an empty one since the start.
        if (!ColorSet()) return;
        // Objects of the subtree can go away during the tween; each is checked and the others
        // carry on.
        for (auto& part : t.colors)
            if (GameObject* go = part.object.get()) ColorSet()(go, s.Blend(part.from, part.to));
    };
    return Launch(std::move(tw));
}

}  // namespace

// ---------------------------------------------------------------- moves

uint64_t KeyTween::MoveTo(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "MoveTo", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "MoveTo", "position");
    if (!goal) return 0;
    Space space = ReadBool(*args, "MoveTo", "islocal", false) ? Space::Local : Space::World;
    tw->begin = [space, g = *goal](KTween& t) {
        t.from = ReadPosition(TransformOf(t), space);
        // Axes that were not given resolve to their start value, so the goal leaves them in place
        // and they add nothing to the distance.
        t.to = g.Resolve(t.from);
        return Vector3::Distance(t.from, t.to);
    };
    // The whole position is written each frame, including axes without a goal, so other code that
    // moves the object on such an axis meanwhile is overwritten.
    tw->apply = [space](KTween& t, const Sample& s) { WritePosition(TransformOf(t), space, s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// Moves along the object's own axes, and therefore doesn't read "islocal".
uint64_t KeyTween::MoveBy(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "MoveBy", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "MoveBy", "amount");
    if (!goal) return 0;
    tw->begin = [g = *goal](KTween& t) {
        Transform* tr = TransformOf(t);
        t.from = tr->localPosition();
        // The local rotation turns the amount into the parent's axes. For an object turned half
        // round about y, z = 2 lowers its local z by 2. The rotation is read once, so turning the
        // object later doesn't bend the path.
        t.to = t.from + tr->localRotation() * g.Resolve(Vector3::zero());
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [](KTween& t, const Sample& s) { TransformOf(t)->set_localPosition(s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// Unlike MoveBy, the amount is taken along world axes, or the parent's with "islocal"; the
// object's own rotation plays no part.
uint64_t KeyTween::MoveAdd(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "MoveAdd", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "MoveAdd", "amount");
    if (!goal) return 0;
    Space space = ReadBool(*args, "MoveAdd", "islocal", false) ? Space::Local : Space::World;
    tw->begin = [space, g = *goal](KTween& t) {
        t.from = ReadPosition(TransformOf(t), space);
        t.to = t.from + g.Resolve(Vector3::zero());
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [space](KTween& t, const Sample& s) { WritePosition(TransformOf(t), space, s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// ---------------------------------------------------------------- scale and rotation

uint64_t KeyTween::ScaleTo(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "ScaleTo", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "ScaleTo", "scale");
    if (!goal) return 0;
    tw->begin = [g = *goal](KTween& t) {
        t.from = TransformOf(t)->localScale();
        t.to = g.Resolve(t.from);
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [](KTween& t, const Sample& s) { TransformOf(t)->set_localScale(s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// The amount is a factor per axis. A scale of (2, 2, 2) with x = 3 goes to (6, 2, 2); missing axes
// count as 1, since 0 would flatten the object.
uint64_t KeyTween::ScaleBy(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "ScaleBy", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "ScaleBy", "amount");
    if (!goal) return 0;
    tw->begin = [g = *goal](KTween& t) {
        t.from = TransformOf(t)->localScale();
        t.to = Vector3::Scale(t.from, g.Resolve(Vector3::one()));
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [](KTween& t, const Sample& s) { TransformOf(t)->set_localScale(s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// The three angles are blended as plain numbers, without seeking the shorter way round: from 350
// to 10 the angle runs down through 180 and doesn't cross 360.
uint64_t KeyTween::RotateTo(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "RotateTo", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "RotateTo", "rotation");
    if (!goal) return 0;
    Space space = ReadBool(*args, "RotateTo", "islocal", false) ? Space::Local : Space::World;
    tw->begin = [space, g = *goal](KTween& t) {
        t.from = ReadEuler(TransformOf(t), space);
        t.to = g.Resolve(t.from);
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [space](KTween& t, const Sample& s) { WriteEuler(TransformOf(t), space, s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

uint64_t KeyTween::RotateBy(GameObject* target, const std::optional<HashTable>& args) {
    auto tw = NewTween(target, args, "RotateBy", ValueKind::None);
    if (!tw) return 0;
    auto goal = ReadGoal(*args, "RotateBy", "amount");
    if (!goal) return 0;
    Space space = ReadBool(*args, "RotateBy", "islocal", false) ? Space::Local : Space::World;
    tw->begin = [space, g = *goal](KTween& t) {
        t.from = ReadEuler(TransformOf(t), space);
        // The sum isn't wrapped, so from 30 an amount of 720 gives a goal of 750 and the object
        // sweeps all of it. With a speed, the full 720 counts as distance.
        t.to = t.from + g.Resolve(Vector3::zero());
        return Vector3::Distance(t.from, t.to);
    };
    tw->apply = [space](KTween& t, const Sample& s) { WriteEuler(TransformOf(t), space, s.Blend(t.from, t.to)); };
    return Launch(std::move(tw));
}

// ---------------------------------------------------------------- values and colours

uint64_t KeyTween::ValueTo(GameObject* target, const std::optional<HashTable>& args) {
    // Tested before NewTween does so, because the table is searched first; building the table has
    // already logged the reason.
    if (!args) return 0;
    const HashValue* from = args->Find("from");
    const HashValue* to = args->Find("to");
    // index() tells which type each value holds. A whole number and a fraction still match, as
    // both were stored as floats.
    if (!from || !to || from->index() != to->index()) {
        Log::Error("Tween Error: ValueTo needs \"from\" and \"to\" of the same type");
        return 0;
    }
    ValueKind kind = std::holds_alternative<float>(*from)     ? ValueKind::Float
                     : std::holds_alternative<Vector3>(*from) ? ValueKind::Vector3
                     : std::holds_alternative<Color>(*from)   ? ValueKind::Color
                                                              : ValueKind::None;
    if (kind == ValueKind::None) {
        Log::Error("Tween Error: ValueTo takes floats, Vector3 or Colors for \"from\" and \"to\"");
        return 0;
    }
    auto tw = NewTween(target, args, "ValueTo", kind);
    if (!tw) return 0;
    // The target's own values are not touched. It receives named methods, and the tween ends when
    // it is destroyed.
    tw->valueTween = true;
    if (kind == ValueKind::Float) {
        float a = std::get<float>(*from), b = std::get<float>(*to);
        // The ends are copied into the lambdas, since from and to point into the caller's table,
        // which may be gone by the first tick.
        tw->begin = [a, b](KTween&) { return std::fabs(b - a); };
        tw->apply = [a, b](KTween& t, const Sample& s) { Call(t.onUpdate).Run(t.target.get(), s.Blend(a, b)); };
    } else if (kind == ValueKind::Vector3) {
        Vector3 a = std::get<Vector3>(*from), b = std::get<Vector3>(*to);
        tw->begin = [a, b](KTween&) { return Vector3::Distance(a, b); };
        tw->apply = [a, b](KTween& t, const Sample& s) { Call(t.onUpdate).Run(t.target.get(), s.Blend(a, b)); };
    } else {
        Color a = std::get<Color>(*from), b = std::get<Color>(*to);
        tw->begin = [a, b](KTween&) { return Distance4(a, b); };
        tw->apply = [a, b](KTween& t, const Sample& s) { Call(t.onUpdate).Run(t.target.get(), s.Blend(a, b)); };
    }
    return Launch(std::move(tw));
}

uint64_t KeyTween::ColorTo(GameObject* target, const std::optional<HashTable>& args) {
    if (!args) return 0;
    std::optional<Color> whole;
    if (const HashValue* v = args->Find("color")) {
        if (auto* c = std::get_if<Color>(v))
            whole = *c;
        else
            WrongType("ColorTo", "color");
    }
    auto r = ReadOptionalFloat(*args, "ColorTo", "r"), g = ReadOptionalFloat(*args, "ColorTo", "g");
    auto b = ReadOptionalFloat(*args, "ColorTo", "b"), a = ReadOptionalFloat(*args, "ColorTo", "a");
    if (!whole && !r && !g && !b && !a) {
        Log::Error("Tween Error: ColorTo needs \"color\" or \"r\", \"g\", \"b\", \"a\"");
        return 0;
    }
    // Runs once per object with that object's start colour, so channels not given stay as they
    // were on each. Single channels win over "color": white with a = 0.5 gives white at half
    // alpha.
    return ColorTween(target, args, "ColorTo", [=](Color c) {
        Color out = whole.value_or(c);
        if (r) out.r = *r;
        if (g) out.g = *g;
        if (b) out.b = *b;
        if (a) out.a = *a;
        return out;
    });
}

uint64_t KeyTween::FadeTo(GameObject* target, const std::optional<HashTable>& args) {
    if (!args) return 0;
    auto alpha = ReadOptionalFloat(*args, "FadeTo", "alpha");
    // "amount" is a second name, read only when "alpha" is missing or has the wrong type.
    if (!alpha) alpha = ReadOptionalFloat(*args, "FadeTo", "amount");
    if (!alpha) {
        Log::Error("Tween Error: FadeTo needs \"alpha\"");
        return 0;
    }
    float value = *alpha;
    return ColorTween(target, args, "FadeTo", [value](Color c) { return c.WithAlpha(value); });
}

// ---------------------------------------------------------------- stopping

void KeyTween::Stop(GameObject* target) { Stop(target, false); }

// Covers the subtree as it is at this moment. The objects go into a set so that one pass over the
// tweens is enough.
void KeyTween::Stop(GameObject* target, bool includeChildren) {
    if (!target) return;
    std::vector<GameObject*> objects;
    CollectSubtree(target, includeChildren, objects);
    Kit().Stop(std::unordered_set<const GameObject*>(objects.begin(), objects.end()));
}

void KeyTween::StopAll() { Kit().StopAll(); }

// Null must be caught here, because the module takes a null object to mean all objects.
int KeyTween::Count(GameObject* target) { return target ? Kit().Count(target) : 0; }

int KeyTween::Count() { return Kit().Count(nullptr); }

// The pair is shared by all colour tweens, including those already running, which use the new
// setter from their next sample on.
void KeyTween::SetColorAccess(ColorGetter get, ColorSetter set) {
    ColorGet() = std::move(get);
    ColorSet() = std::move(set);
}

}  // namespace engine
