#pragma once
// Moves its object's local position linearly from a start to an end over a time, after a delay.
#include "engine/Component.h"
#include "engine/Math.h"

class TweenPosition : public engine::Component {
    ENGINE_COMPONENT(TweenPosition)
public:
    enum class State : int { Stop = 0, Play = 1, Pause = 2 };

    // Scene settings.
    engine::Vector3 m_StartPosition;
    engine::Vector3 m_EndPosition;
    float m_TweenTime = 1;  // 0 or less finishes at once
    float m_Delay = 0;
    bool m_PlayOnAwake = false;

    void Start() override;
    void Update() override;

    void Play();
    void Play(engine::Vector3 startPosition, engine::Vector3 endPosition, float tweenTime, float delay);
    void Pause();
    void Resume();
    State PlayState() const { return m_PlayState; }

    // Fraction of the tween at a clock value; past 1 once the time is up (at once for a time of 0).
    static float Progress(float clock, float startTime, float delay, float tweenTime);

private:
    State m_PlayState = State::Stop;
    float startTime = 0;
};
