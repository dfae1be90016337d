#pragma once
// The clock of one tween, shared by both tween kits: a start delay, then legs of `duration`
// seconds, played once, repeated from the start or back and forth. The end of every leg lands
// exactly on its end value, so a looping tween passes through its two ends precisely.
#include "engine/tween/Ease.h"

namespace engine {

enum class LoopType { None, Loop, PingPong };

class TweenTimeline {
public:
    // Where the value stands after a step.
    struct Sample {
        enum class At { Start, End, Between };
        At at = At::Start;
        float ratio = 0;  // the eased fraction, when Between
        bool legEnded = false;
        bool finished = false;
        template <class T>
        T Blend(const T& from, const T& to) const {
            if (at == At::Start) return from;
            if (at == At::End) return to;
            return from + (to - from) * ratio;
        }
        float Fraction() const { return at == At::Start ? 0.0f : (at == At::End ? 1.0f : ratio); }
    };

    float delay = 0;
    float duration = 1;
    LoopType loopType = LoopType::None;
    int loops = -1;  // legs to play when looping; negative plays for ever
    EaseFunction ease;

    bool started() const { return started_; }
    bool finished() const { return finished_; }
    // Runs the delay down; true once it has run out, with the part of dt left after it.
    bool RunDelay(double dt, double& leftover);
    // Advances the running leg by dt.
    Sample Advance(double dt);

private:
    static constexpr float kLandTolerance = 0.01f;
    Sample::At Land(float eased, float& ratio) const;
    double delayElapsed_ = 0;
    double legTime_ = 0;
    int legsDone_ = 0;
    bool forward_ = true;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace engine
