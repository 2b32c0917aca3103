/*
 * Plays tweens and callbacks along one timeline. The building methods give each step a start in
 * seconds and stretch the end, and they refuse changes once started_ is set. Playing turns a
 * position or an eased fraction into a time; GoTo then moves the steps already begun before it
 * fires the callbacks just passed. Steps are held by id and looked up at each use, so one no
 * longer found is skipped.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/LogSink.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweening {

Sequence::Sequence() : Tween("Sequence", 0.0f) {
    isSequence_ = true;
    // A timeline runs at the pace of its steps unless it is given an ease of its own.
    ease_ = Ease::Linear;
}

// All checks come before any change, so a refused step and the timeline stay as they were.
bool Sequence::Place(Tween& step, double start) {
    if (&step == this) {
        Debug::LogError("Sequence: a sequence cannot contain itself");
        return false;
    }
    if (started_) {
        Debug::LogError("Sequence: steps must be added before the sequence starts");
        return false;
    }
    if (step.ParentSequence() != 0) {
        Debug::LogError("Sequence: the tween already belongs to a sequence");
        return false;
    }
    if (step.Loops() < 0) {
        Debug::LogError("Sequence: an endless tween cannot be a step");
        return false;
    }
    step.parentId_ = Id();
    steps_.push_back({step.Id(), start});
    Extend(start + step.FullSpan());
    return true;
}

void Sequence::Extend(double end) {
    end_ = std::max(end_, end);
    duration_ = static_cast<float>(end_);
}

bool Sequence::Append(Tween& step) {
    const double start = end_;
    if (!Place(step, start)) return false;
    lastStart_ = start;
    return true;
}

// After appended steps of 1 s and 2 s, starting at 0 and 1, a joined step starts at 1.
bool Sequence::Join(Tween& step) { return Place(step, lastStart_); }

bool Sequence::Insert(float atTime, Tween& step) { return Place(step, std::max(0.0f, atTime)); }

void Sequence::AppendInterval(float seconds) {
    if (started_ || seconds <= 0.0f) return;
    // A step joined after this starts with the pause, not after it.
    lastStart_ = end_;
    Extend(end_ + seconds);
}

void Sequence::PrependInterval(float seconds) {
    if (started_ || seconds <= 0.0f) return;
    for (auto& s : steps_) s.start += seconds;
    for (auto& c : callbacks_) c.time += seconds;
    lastStart_ += seconds;
    Extend(end_ + seconds);
}

void Sequence::AppendCallback(std::function<void()> callback) {
    if (started_ || !callback) return;
    callbacks_.push_back({end_, std::move(callback)});
}

void Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (started_ || !callback) return;
    const double time = std::max(0.0f, atTime);
    callbacks_.push_back({time, std::move(callback)});
    Extend(time);
}

void Sequence::Apply(float eased, int loopIndex) {
    (void)loopIndex;
    // An overshooting ease can lead to a time outside 0 to end_.
    GoTo(static_cast<double>(eased) * end_);
}

void Sequence::ApplyPosition(double inLoop, int loopIndex) {
    // At its own pace the timeline is placed in seconds, free of rounding through a fraction.
    if (GetEase() != Ease::Linear || HasCustomCurve()) {
        Tween::ApplyPosition(inLoop, loopIndex);
        return;
    }
    // The loop's end arrives as the tween's single-precision duration, which may fall a hair short
    // of the timeline's: it still is the end, where the last callbacks wait.
    if (inLoop >= static_cast<double>(Duration())) inLoop = end_;
    // Mirrored after the snap above, so an odd loop ends at exactly 0.
    if (GetLoopType() == LoopType::Yoyo && loopIndex % 2 == 1) inLoop = end_ - inLoop;
    GoTo(inLoop);
}

void Sequence::GoTo(double now) {
    for (const auto& step : steps_) {
        if (killed_) return;
        Tween* t = Tweens::Find(step.tweenId);
        if (t != nullptr && now >= step.start) t->GoToInSequence(now - step.start);
    }
    for (std::size_t i = 0; i < callbacks_.size() && !killed_; ++i) {
        const double time = callbacks_[i].time;
        // The window excludes the previous time and includes the present one, so a callback on the
        // boundary fires once; moving backwards fires none.
        if (time > previous_ && time <= now) {
            try {
                callbacks_[i].callback();
            } catch (const std::exception& e) {
                Debug::LogError(std::string("Sequence callback failed: ") + e.what() + "; the sequence is killed");
                killed_ = true;
                KillChildren();
            }
        }
    }
    previous_ = now;
}

void Sequence::OnLoopRestart() {
    // Rewound last to first, so where steps share a target the first one's rewind has the last
    // word.
    for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
        if (Tween* t = Tweens::Find(it->tweenId)) t->Rewind();
    }
    // Below zero so that a callback at time 0 falls inside the window again.
    previous_ = -1.0;
}

void Sequence::KillChildren() {
    for (const auto& step : steps_) {
        if (Tween* t = Tweens::Find(step.tweenId)) {
            t->killed_ = true;
            // Recurses so that the steps of nested sequences are flagged too.
            t->KillChildren();
        }
    }
}

}  // namespace Platform::Tweening
