#include "engine/tween/TweenTimeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times are sums of 1/60; without a little slack a 1 s tween would end a frame late.
constexpr double kTimeSlack = 1e-6;
}  // namespace

bool TweenTimeline::RunDelay(double dt, double& leftover) {
    if (started_) {
        leftover = dt;
        return true;
    }
    delayElapsed_ += dt;
    if (delayElapsed_ + kTimeSlack < delay) return false;
    started_ = true;
    leftover = std::max(0.0, delayElapsed_ - static_cast<double>(delay));
    return true;
}

// An easing that ends near 1 lands on the end value, one that comes back near 0 (punch,
// shake) on the start value; any other lands where it says.
TweenTimeline::Sample::At TweenTimeline::Land(float eased, float& ratio) const {
    ratio = eased;
    if (std::fabs(eased - 1.0f) <= kLandTolerance) return Sample::At::End;
    if (std::fabs(eased) <= kLandTolerance) return Sample::At::Start;
    return Sample::At::Between;
}

TweenTimeline::Sample TweenTimeline::Advance(double dt) {
    Sample s;
    auto curve = [this](float t) { return ease ? ease(t) : t; };
    if (finished_) {
        s.at = forward_ ? Sample::At::End : Sample::At::Start;
        s.finished = true;
        return s;
    }
    legTime_ += dt;
    bool legEnd = duration <= 0.0f || legTime_ + kTimeSlack >= duration;
    if (!legEnd) {
        float p = static_cast<float>(legTime_ / duration);
        s.at = Sample::At::Between;
        s.ratio = curve(forward_ ? p : 1.0f - p);
        return s;
    }
    s.at = Land(curve(forward_ ? 1.0f : 0.0f), s.ratio);
    s.legEnded = true;
    ++legsDone_;
    int total = loopType == LoopType::None ? 1 : (loops == 0 ? 1 : loops);
    if (total > 0 && legsDone_ >= total) {
        finished_ = true;
        s.finished = true;
        return s;
    }
    // The next leg keeps the time this step ran past the end, so loops do not drift.
    legTime_ = duration > 0.0f ? std::clamp(legTime_ - duration, 0.0, static_cast<double>(duration) * 0.999) : 0.0;
    if (loopType == LoopType::PingPong) forward_ = !forward_;
    return s;
}

}  // namespace engine
