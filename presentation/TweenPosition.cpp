/*
 * Drives a local position from a clock stamped by Play. Update waits out the delay, turns the time
 * since then into a fraction and interpolates; the static Progress also serves TweenColor.
 */
#include "presentation/TweenPosition.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"

float TweenPosition::Progress(float clock, float startTime, float delay, float tweenTime) {
    float elapsed = clock - startTime - delay;
    // Infinity is above 1, so Update finishes on its first frame after the delay; dividing could
    // give 0 / 0, which no comparison would catch.
    if (tweenTime <= 0) return std::numeric_limits<float>::infinity();
    // With clock 5, start 2, delay 1 and tween time 4, elapsed is 2 and the result 0.5.
    return elapsed / tweenTime;
}

void TweenPosition::Start() {
    if (m_PlayOnAwake) Play();
}

void TweenPosition::Play() {
    startTime = engine::Time::time();
    m_PlayState = State::Play;
}

void TweenPosition::Play(engine::Vector3 startPosition, engine::Vector3 endPosition, float tweenTime, float delay) {
    m_StartPosition = startPosition;
    m_EndPosition = endPosition;
    m_TweenTime = tweenTime;
    m_Delay = delay;
    Play();
}

void TweenPosition::Pause() {
    if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenPosition::Resume() {
    if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenPosition::Update() {
    if (m_PlayState != State::Play) return;
    float clock = engine::Time::time();
    if (clock < startTime + m_Delay) return;
    float t = Progress(clock, startTime, m_Delay, m_TweenTime);
    if (t > 1) {
        transform()->set_localPosition(m_EndPosition);
        m_PlayState = State::Stop;
        engine::Log::Info("TweenEnd");
    }
    transform()->set_localPosition(engine::Vector3::Lerp(m_StartPosition, m_EndPosition, engine::Mathf::Clamp01(t)));
}
