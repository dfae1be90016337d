/*
 * Declares stateless curve functions beside a component that stores tween parameters. Code that
 * wants a curve either calls it by name or asks GetEasingFunction for a pointer, with no component
 * needed. The launch functions follow another path: the static Launch attaches a component to an
 * object and lists it, then the member Launch checks and stores the parameter table. The list is
 * shared by all instances, while the parameters, clock and log level belong to each component.
 */
#pragma once
// The game's easing curves, shared by both tween kits, plus the vocabulary of a key-value tween
// component whose animation side was never written (a launch only resets its clock).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/HashTable.h"

class cTween : public engine::Component {
    ENGINE_COMPONENT(cTween)
public:
    // These are matched by equality in IsShowLog, not ranked by severity.
    enum class SHOW_LOG_TYPE { VERVOSE = 0, WARNING, ERROR, NONE };
    enum class MODE { TO = 0, FROM, ADD, BY, SHAKE };
    // Launch accepts numbers from POS to VALUE, so these must stay contiguous; a type added after
    // VALUE is refused until that check changes.
    enum class TYPE { POS = 0, ROTATE, SCALE, COLOR, VALUE };
    enum class LOOP_TYPE { NONE = 0, LOOP, PING_POING };
    enum class PLAY_MODE { WAIT = 0, PLAY, PAUSE };
    // The numbers index the table in GetEasingFunction. Inserting or moving an entry means
    // changing the table the same way, and EASE_TYPE_COUNT with it when the number of entries
    // changes.
    enum class EASE_TYPE {
        easeInQuad = 0, easeOutQuad, easeInOutQuad,
        easeInCubic, easeOutCubic, easeInOutCubic,
        easeInQuart, easeOutQuart, easeInOutQuart,
        easeInQuint, easeOutQuint, easeInOutQuint,
        easeInSine, easeOutSine, easeInOutSine,
        easeInExpo, easeOutExpo, easeInOutExpo,
        easeInCirc, easeOutCirc, easeInOutCirc,
        linear, spring,
        easeInBounce, easeOutBounce, easeInOutBounce,
        easeInBack, easeOutBack, easeInOutBack,
        easeInElastic, easeOutElastic, easeInOutElastic,
        punch,
        easeOutBackPowerful, easeInBackPowerful, easeOutBackFeeble, easeInBackFeeble,
    };
    // One more than the last entry, easeInBackFeeble, which is 36; it sizes the table and bounds
    // the lookup.
    static constexpr int EASE_TYPE_COUNT = 37;

    // Keys of the parameter table, in lower case as the tables hold them. The struct's scope lets
    // names such as TYPE, MODE and EASE_TYPE exist beside the enums of the same name. Launch
    // itself reads only TYPE and DELAY, both as floats.
    struct PARAM_LIST {
        static constexpr const char* POSITION = "position";
        static constexpr const char* X = "x";
        static constexpr const char* Y = "y";
        static constexpr const char* Z = "z";
        static constexpr const char* SPEED = "speed";
        static constexpr const char* TIME = "time";
        static constexpr const char* DELAY = "delay";
        static constexpr const char* IS_LOCAL = "islocal";
        static constexpr const char* EASE_TYPE = "easetype";
        static constexpr const char* LOOP_TYPE = "looptype";
        static constexpr const char* AMOUNT = "amount";
        static constexpr const char* CALL_START_METHOD = "onstart";
        static constexpr const char* CALL_START_METHOD_PARAM = "onstartparams";
        static constexpr const char* CALL_UPDATE_METHOD = "onupdate";
        static constexpr const char* CALL_UPDATE_METHOD_PARAM = "onupdateparams";
        static constexpr const char* CALL_END_METHOD = "oncomplete";
        static constexpr const char* CALL_END_METHOD_PARAM = "oncompleteparams";
        static constexpr const char* CALL_END_METHOD_TARGET = "oncompletetarget";
        static constexpr const char* FROM = "from";
        static constexpr const char* TO = "to";
        static constexpr const char* COLOR = "color";
        static constexpr const char* PATH = "path";
        static constexpr const char* IGNORE_TIME_SCLAE = "ignoretimescale";
        static constexpr const char* TYPE = "type";
        static constexpr const char* MODE = "mode";
    };

    // Pairs a launched object with the component found on it; the component may be null, and
    // Launch tests for that before using it.
    struct TWEEN_OBJ {
        engine::Ref<engine::GameObject> obj;
        engine::Ref<cTween> tween;
    };
    struct Defaults {
        static constexpr engine::Vector3 up{0, 1, 0};
    };

    // A from-to curve: start + (end - start) * f(value).
    using EasingFunction = float (*)(float start, float end, float value);
    // The curve of an ease type; punch becomes a shake about start that ends where it began.
    static EasingFunction GetEasingFunction(EASE_TYPE type);

    // Only linear and spring clamp value to 0 to 1. The other curves use it as given, so a caller
    // whose clock can run past the end must clamp first, as the colour and position tweens do
    // before their own interpolation.
    static float linear(float start, float end, float value);
    // Takes angles in degrees and expects start and end to lie within one turn of each other,
    // since it corrects for a single wrap of 360.
    static float clerp(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    // The exponential curves miss an endpoint slightly, so a caller that needs the exact end value
    // should write it itself when the time is up.
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    // Back and elastic curves leave the range between start and end on the way, so they suit
    // positions and scales better than values that must stay within limits.
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    static float easeInBackPowerfull(float start, float end, float value);
    static float easeOutBackPowerfull(float start, float end, float value);
    static float easeInBackFeeble(float start, float end, float value);
    static float easeOutBackFeeble(float start, float end, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
    // Takes an amplitude instead of a from-to pair and so does not match EasingFunction; the
    // lookup returns a wrapper that passes end - start as the amplitude.
    static float punch(float amplitude, float value);

    // VERVOSE lets every level through; any other setting passes just its own level, so WARNING
    // shows warnings but not errors.
    bool IsShowLog(SHOW_LOG_TYPE _data) const { return SHOW_LOG == SHOW_LOG_TYPE::VERVOSE || SHOW_LOG == _data; }

    // A copy of the table (the kit's tables already hold numbers as floats and keys in lower case).
    static engine::HashTable CleanArgs(const engine::HashTable& args) { return args; }
    // Changes no position: it registers a component and stores the table, the same as calling the
    // static Launch.
    static void MoveFrom(engine::GameObject* _target, const engine::HashTable& _param);
    static void MoveTo(engine::GameObject* _target, const engine::HashTable& _param);
    // Does nothing for a null target. Each other call adds a component and appends one entry to
    // the shared list.
    static void Launch(engine::GameObject* _target, const engine::HashTable& _param);
    // Needs a TYPE that is a whole number from 0 to 4. On success it replaces the stored table,
    // sets the clock to 0 and takes the delay, or 0 if the key is absent.
    void Launch(const engine::HashTable& _param);

    // The animation side was never written; these exist so that callers compile and do nothing.
    static void Play(engine::GameObject*) {}
    static void Stop(engine::GameObject*) {}
    static void Pause(engine::GameObject*) {}
    static void Resume(engine::GameObject*) {}
    void Play() {}
    void Stop() {}
    void Pause() {}
    void Resume() {}
    static void PlayAll() {}
    static void StopAll() {}
    static void PauseAll() {}
    static void ResumeAll() {}

    float AniTime() const { return mAniTime; }
    float DelayTime() const { return mDelayTime; }
    // Hands out the list itself, so a change made through the reference is seen by all users of
    // the class.
    static std::vector<TWEEN_OBJ>& TweensList() { return mTweensList; }

    SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;
    EASE_TYPE mEaseType = EASE_TYPE::linear;
    // Set to 0 by an accepted launch; no method of this class advances it.
    float mAniTime = 0;
    float mDelayTime = 0;
    PLAY_MODE mPlayMode = PLAY_MODE::PLAY;
    bool mIsIgnoreTimeScale = false;
    bool mIsPlayOnAwake = false;
    std::vector<engine::Vector3> mMovePos;
    // The last accepted table, kept whole, including keys that Launch does not read.
    engine::HashTable mAniParam;

private:
    engine::Vector3 mCalcVector3;
    engine::Vector2 mCalcVector2;
    // Being inline, the static list is defined here and needs no definition in a source file.
    static inline std::vector<TWEEN_OBJ> mTweensList;
};
