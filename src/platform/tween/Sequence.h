#pragma once

#include <functional>
#include <vector>

#include "platform/tween/Tween.h"

namespace Platform::Tweening {

// Tweens placed on one timeline: appended steps run one after another, a joined step runs with the
// step appended before it, an interval is a pause and a callback fires when the timeline passes
// it. Its steps are owned by the sequence from the moment they are added; loops restart the
// timeline (a yoyo sequence also restarts).
class Sequence final : public Tween {
public:
    Sequence();

    // False (logged) for a step that cannot be placed: endless, already in a sequence, or this one.
    bool Append(Tween& step);
    bool Join(Tween& step);
    bool Insert(float atTime, Tween& step);
    void AppendInterval(float seconds);
    void PrependInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float atTime, std::function<void()> callback);

    std::size_t StepCount() const { return steps_.size(); }

protected:
    void Apply(float eased, int loopIndex) override;
    void ApplyPosition(double inLoop, int loopIndex) override;
    void OnLoopRestart() override;
    void KillChildren() override;

private:
    struct Step {
        int tweenId;
        double start;
    };
    struct TimedCallback {
        double time;
        std::function<void()> callback;
    };

    bool Place(Tween& step, double start);
    void GoTo(double now);
    void Extend(double end);

    std::vector<Step> steps_;
    std::vector<TimedCallback> callbacks_;
    double lastStart_ = 0.0;
    double end_ = 0.0;
    double previous_ = -1.0;  // timeline position of the last apply in this loop
};

}  // namespace Platform::Tweening
