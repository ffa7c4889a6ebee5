#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

#include <deque>

namespace quorvel {

/// One pooled particle of a flight: it runs a list of moves, straight or on an arc, in game time.
class ParticleTravel : public Component {
public:
    enum class TweenType { linear = 0, slerp = 1 };

    struct InnerParticle {
        TweenType Type = TweenType::linear;
        Vec2 SourcePosition;
        Vec2 TargetPosition;
        Vec2 centerPoint;
        Vec2 startRelCenter;
        Vec2 endRelCenter;
        Vec2 TargetScale{1, 1};
        Vec2 SourceScale{1, 1};
        float ElapsedTime = 0;
        float Speed = 5;
        float Duration = 2000;
        double StartTime = 0;
        Vec2 AngleDirection;
        int DelayToNextSequence = 0;
    };

    void Append(const InnerParticle& step) { sequence.push_back(step); }
    /// Runs the moves that have been appended. Nothing happens while there are none.
    void StartSequence();
    void ParticleStop();
    bool IsRunning() const { return m_sequenceStart; }

    Event<ParticleTravel*> DoneAnimation;

protected:
    void onUpdate() override;

private:
    void takeNextStep();
    void moveStraight();
    void moveOnArc();
    void endStep();

    std::deque<InnerParticle> sequence;
    InnerParticle current_sequence;
    bool m_sequenceStart = false;
    bool m_isCapped = false;
    bool m_unlockDelay = false;
    Task m_wait;
};

} // namespace quorvel
