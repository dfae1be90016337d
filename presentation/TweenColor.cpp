/*
 * Drives a sprite's colour from a clock rather than by adding up frame times. Play stamps
 * startTime, and Update derives the progress from it with TweenPosition::Progress.
 */
#include "presentation/TweenColor.h"

#include "engine/Engine.h"
#include "engine/render/BaseSprite.h"
#include "presentation/TweenPosition.h"

void TweenColor::Start() {
    if (m_PlayOnAwake) Play();
}

void TweenColor::Play() {
    startTime = engine::Time::time();
    m_PlayState = State::Play;
    // Update runs only on an enabled component, so playing also switches a disabled one on.
    set_enabled(true);
}

void TweenColor::Play(engine::Color startColor, engine::Color endColor, float tweenTime, float delay) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    m_TweenTime = tweenTime;
    m_Delay = delay;
    Play();
}

void TweenColor::Pause() {
    if (m_PlayState == State::Play) m_PlayState = State::Pause;
}

void TweenColor::Resume() {
    if (m_PlayState == State::Pause) m_PlayState = State::Play;
}

void TweenColor::Write(engine::Color c) {
    if (m_target) m_target->set_color(c);
}

void TweenColor::Update() {
    if (m_PlayState != State::Play) return;
    float clock = engine::Time::time();
    if (clock < startTime + m_Delay) return;
    float t = TweenPosition::Progress(clock, startTime, m_Delay, m_TweenTime);
    // The test is strict: at exactly 1 the end colour is written, but the state turns to Stop on a
    // later frame.
    if (t > 1) {
        Write(m_EndColor);
        m_PlayState = State::Stop;
    }
    Write(engine::Color::Lerp(m_StartColor, m_EndColor, engine::Mathf::Clamp01(t)));
}
