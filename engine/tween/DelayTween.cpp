/*
 * Runs delayed calls and tweens from one list kept by DelayTweenModule. The DelayTween functions
 * add a Tween record and give back a TweenHandle, which holds only an id and looks the record up
 * again for each setting. Once per frame Tick runs the delay, calls begin to read the start value,
 * advances the timeline and passes the sample to apply and the callbacks. Killing only marks a
 * record; Tick erases marked ones after its loop, so callbacks may create or kill tweens while it
 * runs.
 */
#include "engine/tween/DelayTween.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

namespace {

struct Tween;
using Sample = TweenTimeline::Sample;

// State of one tween. The kinds of tween differ only in the begin and apply functions stored here;
// delay, loops and easing live in the timeline.
struct Tween {
    uint64_t id = 0;
    RefBase target;
    // Tells a tween made without an owner from one whose owner has since gone, as both read back a
    // null object.
    bool hasTarget = false;
    // First frame in which Tick may touch this tween.
    uint64_t firstFrame = 0;
    bool ignoreTimeScale = false;
    // Set when the tween is cancelled, finished or has lost its target. From then on Find no
    // longer returns it, though the record stays until the end of a Tick.
    bool killed = false;
    TweenTimeline timeline;
    Vector3 from, to;  // of transform tweens, read when the delay has run out
    std::function<void(Tween&)> begin;
    std::function<void(Tween&, const Sample&)> apply;
    std::function<void()> onStart, onComplete;
    std::function<void(float)> onUpdate;

    // The cast relies on Create being the one place that sets target, and it takes a GameObject.
    GameObject* object() const { return static_cast<GameObject*>(target.GetObject()); }
    // A target asked to be destroyed counts as gone, so its tweens end in the same frame.
    bool targetGone() const {
        GameObject* go = object();
        return hasTarget && (!go || go->IsDestroyPending());
    }
};

// Per-world list of the kit's tweens, ticked in the Update hook.
class DelayTweenModule {
public:
    // The hook keeps this pointer, so the module must stay at its address for as long as the hook
    // can run.
    DelayTweenModule() {
        Engine::Get().AddHook(FramePhase::Update, HookOrder::DelayTweens, [this] { Tick(); });
    }

    // The reference stays good while the list grows, because the list holds pointers to records.
    // It ends when Tick erases the record, so callers keep the id and not the reference.
    Tween& Create(GameObject* target) {
        Engine& e = Engine::Get();
        auto tw = std::make_unique<Tween>();
        tw->id = nextId_++;
        tw->hasTarget = target != nullptr;
        tw->target.Reset(target);
        // Made inside frame 10, a tween waits for frame 11; made between frames, it may run as
        // soon as the current count is ticked.
        tw->firstFrame = e.frameCount() + (e.inFrame() ? 1 : 0);
        tw->timeline.ease = Ease::Get(DelayTween::kDefaultEase);
        tweens_.push_back(std::move(tw));
        return *tweens_.back();
    }

    // Searches from the newest, so settings chained right after creation find their tween at once.
    // Id 0 belongs to an empty handle. Ids count up and are not handed out again, so an old handle
    // cannot reach a later tween.
    Tween* Find(uint64_t id) {
        if (id == 0) return nullptr;
        for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
            if ((*it)->id == id) return (*it)->killed ? nullptr : it->get();
        return nullptr;
    }

    // Marks and does not erase, since a callback may call this while Tick is walking the list by
    // index.
    void KillTarget(const GameObject* go) {
        for (auto& tw : tweens_)
            if (tw->hasTarget && tw->target.GetObject() == go) tw->killed = true;
    }
    void KillAll() {
        for (auto& tw : tweens_) tw->killed = true;
    }
    bool IsTweening(const GameObject* go) const {
        for (auto& tw : tweens_)
            if (!tw->killed && tw->hasTarget && tw->target.GetObject() == go) return true;
        return false;
    }
    // Leaves out tweens whose target has gone even if Tick has not marked them yet.
    int Count() const {
        int n = 0;
        for (auto& tw : tweens_)
            if (!tw->killed && !tw->targetGone()) ++n;
        return n;
    }

private:
    void Tick() {
        Engine& e = Engine::Get();
        uint64_t frame = e.frameCount();
        size_t n = tweens_.size();  // tweens made by callbacks wait for the next frame
        for (size_t i = 0; i < n; ++i) {
            // A callback may add tweens and make the vector reallocate; this pointer survives
            // that, where a reference to the vector's element would not.
            Tween* tw = tweens_[i].get();
            if (tw->killed || tw->firstFrame > frame) continue;
            if (tw->targetGone()) {
                tw->killed = true;
                continue;
            }
            double dt = tw->ignoreTimeScale ? e.unscaledDeltaTime() : e.deltaTime();
            if (!tw->timeline.started()) {
                // The part of this step that the delay did not use goes on to Advance below, so
                // the tween does not lose time when its delay ends in mid-frame.
                double left = 0;
                if (!tw->timeline.RunDelay(dt, left)) continue;
                dt = left;
                if (tw->begin) tw->begin(*tw);
                if (tw->onStart) {
                    // Runs a copy, because the callback may set a new OnStart on its own handle,
                    // which would destroy the function being executed.
                    auto fn = tw->onStart;
                    fn();
                }
                // begin or onStart may have cancelled the tween; then no value is applied.
                if (tw->killed) continue;
            }
            Sample s = tw->timeline.Advance(dt);
            // onStart may have destroyed the target after the check above, and the transform
            // tweens use the object without testing it.
            if (tw->apply && !tw->targetGone()) tw->apply(*tw, s);
            if (tw->onUpdate) {
                auto fn = tw->onUpdate;
                fn(s.Fraction());
            }
            if (tw->killed || !s.finished) continue;
            // Marked before the callback runs, so inside onComplete the handle is already inactive
            // and setting or killing it does nothing. That also makes it possible to move the
            // function out instead of copying it.
            tw->killed = true;
            if (tw->onComplete) {
                auto fn = std::move(tw->onComplete);
                fn();
            }
        }
        // Erasing waits until here because removal inside the loop would shift the indices still
        // to be visited.
        tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& t) { return t->killed; }), tweens_.end());
    }

    std::vector<std::unique_ptr<Tween>> tweens_;
    // Starts at 1, as 0 stands for no tween.
    uint64_t nextId_ = 1;
};

DelayTweenModule& Kit() { return Engine::Get().Module<DelayTweenModule>(); }

// Common start of the transform tweens. Without a target it logs and returns null, and the callers
// then return an empty handle on which further settings have no effect. A negative time becomes 0,
// and so does a NaN, because std::max keeps its first argument when the comparison fails.
Tween* NewTween(GameObject* target, float time, const char* what) {
    if (!target) {
        Log::Error(std::string("DelayTween: ") + what + " needs a target object");
        return nullptr;
    }
    Tween& tw = Kit().Create(target);
    tw.timeline.duration = std::max(0.0f, time);
    return &tw;
}

TweenHandle Handle(const Tween* tw) { return TweenHandle(tw ? tw->id : 0); }

// Needs a live target: begin and apply run only after Tick has checked targetGone.
Transform* TransformOf(Tween& tw) { return tw.object()->transform(); }

enum class Space { World, Local };

// axis is 0, 1 or 2 for a single axis, or -1 for the whole vector. The start is read in begin, so
// movement of the target during the delay is taken into account.
TweenHandle MoveTween(GameObject* target, Vector3 to, float time, Space space, int axis) {
    Tween* tw = NewTween(target, time, "Move");
    if (!tw) return {};
    tw->to = to;
    tw->begin = [space](Tween& t) {
        Transform* tr = TransformOf(t);
        t.from = space == Space::World ? tr->position() : tr->localPosition();
    };
    tw->apply = [space, axis](Tween& t, const Sample& s) {
        Transform* tr = TransformOf(t);
        Vector3 v = s.Blend(t.from, t.to);
        // A single-axis tween leaves the other axes to whoever else moves them.
        if (axis >= 0) {
            Vector3 p = space == Space::World ? tr->position() : tr->localPosition();
            p[axis] = v[axis];
            v = p;
        }
        if (space == Space::World)
            tr->set_position(v);
        else
            tr->set_localPosition(v);
    };
    return Handle(tw);
}

// The other two components carry no meaning; the tweens that receive the vector use only the
// chosen axis.
Vector3 AxisValue(int axis, float value) {
    Vector3 v;
    v[axis] = value;
    return v;
}

// Angles are read back in 0..360; the target angle is moved by whole turns to lie within
// half a turn of the start, so a tween to -60 from 300 stays where it is.
TweenHandle RotateTween(GameObject* target, Vector3 toEuler, float time, Space space, int axis, bool shortWay) {
    Tween* tw = NewTween(target, time, "Rotate");
    if (!tw) return {};
    tw->to = toEuler;
    tw->begin = [space, axis, shortWay, toEuler](Tween& t) {
        Transform* tr = TransformOf(t);
        t.from = space == Space::World ? tr->eulerAngles() : tr->localEulerAngles();
        Vector3 goal = toEuler;
        // For a single axis the other two goals equal their start angles, so those angles are held
        // still.
        if (axis >= 0) {
            float a = goal[axis];
            goal = t.from;
            goal[axis] = a;
        }
        // Starting at 350 with a goal of 10, the difference is 20 and the tween runs to 370, not
        // back through 180. The relative form skips this wrapping.
        if (shortWay)
            for (int i = 0; i < 3; ++i) goal[i] = t.from[i] + Mathf::DeltaAngle(t.from[i], goal[i]);
        else
            goal = t.from + toEuler;  // relative
        t.to = goal;
    };
    // Writes the three angles together, even for a single axis. Unlike a single-axis move, it
    // therefore overrides other changes made to this rotation while it runs.
    tw->apply = [space](Tween& t, const Sample& s) {
        Transform* tr = TransformOf(t);
        Vector3 e = s.Blend(t.from, t.to);
        if (space == Space::World)
            tr->set_eulerAngles(e);
        else
            tr->set_localEulerAngles(e);
    };
    return Handle(tw);
}

// Same scheme as MoveTween: the start is read after the delay, and a single-axis tween re-reads
// the current scale each step to leave the other axes alone.
TweenHandle ScaleTween(GameObject* target, Vector3 to, float time, int axis) {
    Tween* tw = NewTween(target, time, "Scale");
    if (!tw) return {};
    tw->to = to;
    tw->begin = [](Tween& t) { t.from = TransformOf(t)->localScale(); };
    tw->apply = [axis](Tween& t, const Sample& s) {
        Transform* tr = TransformOf(t);
        Vector3 v = s.Blend(t.from, t.to);
        if (axis >= 0) {
            Vector3 cur = tr->localScale();
            cur[axis] = v[axis];
            v = cur;
        }
        tr->set_localScale(v);
    };
    return Handle(tw);
}

// Goes straight to Create because a null owner is allowed here. Both ends are fixed when the tween
// is made; there is no begin, so nothing is read when the delay runs out.
template <class T>
TweenHandle ValueTween(GameObject* owner, T from, T to, float time, std::function<void(T)> onValue) {
    Tween& tw = Kit().Create(owner);
    tw.timeline.duration = std::max(0.0f, time);
    tw.apply = [from, to, onValue = std::move(onValue)](Tween&, const Sample& s) {
        if (onValue) onValue(s.Blend(from, to));
    };
    return Handle(&tw);
}

}  // namespace

// ---------------------------------------------------------------- handle

bool TweenHandle::IsActive() const { return Kit().Find(id_) != nullptr; }

// A negative delay, or a NaN, becomes 0.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* tw = Kit().Find(id_)) tw->timeline.delay = std::max(0.0f, seconds);
    return *this;
}

// An empty function is replaced by the linear curve, so the timeline is not left without an
// easing.
TweenHandle& TweenHandle::SetEase(EaseFunction ease) {
    if (Tween* tw = Kit().Find(id_)) tw->timeline.ease = ease ? std::move(ease) : Ease::Get(EaseType::Linear);
    return *this;
}

TweenHandle& TweenHandle::SetEase(EaseType type) { return SetEase(Ease::Get(type)); }

TweenHandle& TweenHandle::SetLoop(LoopType type, int count) {
    if (Tween* tw = Kit().Find(id_)) {
        tw->timeline.loopType = type;
        tw->timeline.loops = count;
    }
    return *this;
}

TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    if (Tween* tw = Kit().Find(id_)) tw->ignoreTimeScale = ignore;
    return *this;
}

// A tween holds one callback of each kind; setting it again replaces the earlier one.
TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
    if (Tween* tw = Kit().Find(id_)) tw->onStart = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void(float)> fn) {
    if (Tween* tw = Kit().Find(id_)) tw->onUpdate = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
    if (Tween* tw = Kit().Find(id_)) tw->onComplete = std::move(fn);
    return *this;
}

// Only marks the tween, so it may be called from the tween's own callbacks. No onComplete follows.
void TweenHandle::Kill() {
    if (Tween* tw = Kit().Find(id_)) tw->killed = true;
}

// ---------------------------------------------------------------- kit

TweenHandle DelayTween::DelayedCall(float delay, std::function<void()> fn) { return DelayedCall(nullptr, delay, std::move(fn)); }

// A tween of zero length with no apply: the timeline's delay does the waiting and fn is stored as
// its onComplete. Calling OnComplete on the returned handle would therefore replace fn.
TweenHandle DelayTween::DelayedCall(GameObject* owner, float delay, std::function<void()> fn) {
    Tween& tw = Kit().Create(owner);
    tw.timeline.delay = std::max(0.0f, delay);
    tw.timeline.duration = 0.0f;
    tw.timeline.ease = Ease::Get(EaseType::Linear);
    tw.onComplete = std::move(fn);
    return Handle(&tw);
}

TweenHandle DelayTween::Move(GameObject* target, Vector3 to, float time) { return MoveTween(target, to, time, Space::World, -1); }
TweenHandle DelayTween::MoveLocal(GameObject* target, Vector3 to, float time) {
    return MoveTween(target, to, time, Space::Local, -1);
}
// The single-axis moves pass the same axis twice: to AxisValue to place the number, and to
// MoveTween to say which component to read.
TweenHandle DelayTween::MoveX(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(0, to), time, Space::World, 0);
}
TweenHandle DelayTween::MoveY(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(1, to), time, Space::World, 1);
}
TweenHandle DelayTween::MoveZ(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(2, to), time, Space::World, 2);
}
TweenHandle DelayTween::MoveLocalX(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(0, to), time, Space::Local, 0);
}
TweenHandle DelayTween::MoveLocalY(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(1, to), time, Space::Local, 1);
}
TweenHandle DelayTween::MoveLocalZ(GameObject* target, float to, float time) {
    return MoveTween(target, AxisValue(2, to), time, Space::Local, 2);
}

TweenHandle DelayTween::Rotate(GameObject* target, Vector3 toEuler, float time) {
    return RotateTween(target, toEuler, time, Space::World, -1, true);
}
TweenHandle DelayTween::RotateLocal(GameObject* target, Vector3 toEuler, float time) {
    return RotateTween(target, toEuler, time, Space::Local, -1, true);
}
// The single-axis rotations work on local angles, while MoveX, MoveY and MoveZ work in world
// space.
TweenHandle DelayTween::RotateX(GameObject* target, float toDegrees, float time) {
    return RotateTween(target, AxisValue(0, toDegrees), time, Space::Local, 0, true);
}
TweenHandle DelayTween::RotateY(GameObject* target, float toDegrees, float time) {
    return RotateTween(target, AxisValue(1, toDegrees), time, Space::Local, 1, true);
}
TweenHandle DelayTween::RotateZ(GameObject* target, float toDegrees, float time) {
    return RotateTween(target, AxisValue(2, toDegrees), time, Space::Local, 2, true);
}
// Passes shortWay as false, so amount is added to the start angles as it stands and 270 degrees is
// not turned into -90. The effect depends on the Punch curve; another SetEase on the handle would
// replace it.
TweenHandle DelayTween::PunchRotation(GameObject* target, Vector3 amount, float time) {
    return RotateTween(target, amount, time, Space::Local, -1, false).SetEase(EaseType::Punch);
}

TweenHandle DelayTween::Scale(GameObject* target, Vector3 to, float time) { return ScaleTween(target, to, time, -1); }
TweenHandle DelayTween::ScaleX(GameObject* target, float to, float time) { return ScaleTween(target, AxisValue(0, to), time, 0); }
TweenHandle DelayTween::ScaleY(GameObject* target, float to, float time) { return ScaleTween(target, AxisValue(1, to), time, 1); }
TweenHandle DelayTween::ScaleZ(GameObject* target, float to, float time) { return ScaleTween(target, AxisValue(2, to), time, 2); }

TweenHandle DelayTween::Value(GameObject* owner, float from, float to, float time, std::function<void(float)> onValue) {
    return ValueTween<float>(owner, from, to, time, std::move(onValue));
}

// Does not use ValueTween, because the ends are handed over as the integers given. Going through
// float would lose digits: 16777217 has no exact float. In between, 0 to 10 at ratio 0.37 gives 3.
TweenHandle DelayTween::Value(GameObject* owner, int from, int to, float time, std::function<void(int)> onValue) {
    Tween& tw = Kit().Create(owner);
    tw.timeline.duration = std::max(0.0f, time);
    tw.apply = [from, to, onValue = std::move(onValue)](Tween&, const Sample& s) {
        if (!onValue) return;
        if (s.at == Sample::At::Start)
            onValue(from);
        else if (s.at == Sample::At::End)
            onValue(to);
        else
            onValue(static_cast<int>(static_cast<float>(from) + static_cast<float>(to - from) * s.ratio));
    };
    return Handle(&tw);
}

TweenHandle DelayTween::Value(GameObject* owner, Vector3 from, Vector3 to, float time, std::function<void(Vector3)> onValue) {
    return ValueTween<Vector3>(owner, from, to, time, std::move(onValue));
}

TweenHandle DelayTween::Value(GameObject* owner, Color from, Color to, float time, std::function<void(Color)> onValue) {
    return ValueTween<Color>(owner, from, to, time, std::move(onValue));
}

// Null is refused here because a tween whose target has been destroyed also reads back as null and
// would match it.
void DelayTween::Kill(GameObject* target) {
    if (target) Kit().KillTarget(target);
}

void DelayTween::KillAll() { Kit().KillAll(); }

// A null target is never tweening, for the same reason as in Kill.
bool DelayTween::IsTweening(GameObject* target) { return target && Kit().IsTweening(target); }

int DelayTween::Count() { return Kit().Count(); }

}  // namespace engine
