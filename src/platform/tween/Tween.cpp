/*
 * Turns passing time into eased values and callbacks for one tween. Advance (top-level) and
 * GoToInSequence (inside a sequence) both take off the delay, run DoStartup once and hand the
 * played time to SetElapsed, which settles loops and completion and writes values through
 * ApplyPosition. Position is held in elapsed_ and completedLoops_, which must agree. A callback
 * may kill the tween, so the code checks killed_ after a callback before going on.
 */
#include "platform/tween/Tween.h"

#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweening {

Tween::Tween(std::string kind, float duration) : kind_(std::move(kind)), duration_(duration) {}

// Resets the base class members one by one; a new member must be added here as well, or a reused
// tween starts with its predecessor's value. Clearing the callbacks also releases whatever they
// captured.
void Tween::Renew(std::string_view kind, float duration) {
    killed_ = false;
    id_ = 0;
    kind_.assign(kind);
    isSequence_ = false;
    duration_ = duration;
    delay_ = 0.0f;
    loops_ = 1;
    loopType_ = LoopType::Restart;
    ease_ = Ease::Unset;
    curve_.reset();
    independentUpdate_ = false;
    updateType_ = UpdateType::Normal;
    relative_ = false;
    target_ = nullptr;
    linkId_ = 0;
    parentId_ = 0;
    onStart_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
    playing_ = true;
    started_ = false;
    complete_ = false;
    delayLeft_ = 0.0;
    delayArmed_ = false;
    elapsed_ = 0.0;
    completedLoops_ = 0;
}

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops span 6.5 seconds.
double Tween::FullSpan() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

// An empty callback counts as success, but the result still tells whether the tween is alive, so
// callers can return on false in either case.
bool Tween::Invoke(const std::function<void()>& callback, const char* what) {
    if (!callback) return !killed_;
    try {
        callback();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Tween ") + kind_ + " " + what + " callback failed: " + e.what() +
                        "; the tween is killed");
        killed_ = true;
        KillChildren();
    }
    return !killed_;
}

bool Tween::DoStartup() {
    if (started_) return true;
    // Set before Startup and the start callback, so neither can run twice and settings guarded by
    // started_ are already frozen inside the callback.
    started_ = true;
    if (!Startup()) {
        killed_ = true;
        KillChildren();
        return false;
    }
    Tweens::RecordStart(*this);
    return Invoke(onStart_, "start");
}

void Tween::ApplyAt(float fraction, int loopIndex) {
    float f = fraction;
    // Loop indices start at 0, so index 1 is the first backward loop. The fraction is mirrored
    // before easing, which makes the way back retrace the same values: 0.25 becomes 0.75.
    if (loopType_ == LoopType::Yoyo && loopIndex % 2 == 1) f = 1.0f - f;
    const float eased = curve_ ? curve_->Evaluate(f) : EaseFunctions::Evaluate(ease_, f);
    Apply(eased, loopIndex);
}

void Tween::ApplyPosition(double inLoop, int loopIndex) {
    // A duration of zero counts as finished and avoids a division by zero.
    ApplyAt(duration_ > 0.0f ? static_cast<float>(inLoop / duration_) : 1.0f, loopIndex);
}

void Tween::SetElapsed(double elapsed) {
    if (complete_ || killed_) return;
    const bool endless = loops_ < 0;
    // A tween that takes no time ends at once; an endless one of no time would never leave its loop.
    if (duration_ <= 0.0f) {
        elapsed_ = 0.0;
        completedLoops_ = endless ? 1 : loops_;
        // The last loop's index decides the end value: a yoyo of 2 loops ends at its start. The
        // step callback runs once here, however many loops were set.
        ApplyPosition(0.0, endless ? 0 : loops_ - 1);
        if (!Invoke(onUpdate_, "update")) return;
        if (!Invoke(onStepComplete_, "step complete")) return;
        complete_ = true;
        Invoke(onComplete_, "complete");
        return;
    }
    const double duration = duration_;
    const double full = endless ? std::numeric_limits<double>::infinity() : duration * loops_;
    if (elapsed < elapsed_) {
        // Going back (a sequence restarting): the loop count follows the position.
        completedLoops_ = Mathf::FloatToInt(std::floor(elapsed / duration));
    }
    elapsed_ = elapsed < full ? elapsed : full;
    int reached = Mathf::FloatToInt(std::floor(elapsed_ / duration));
    if (!endless && reached > loops_) reached = loops_;
    // A long step may end several loops; each still gets its end value and its step callback. With
    // duration 1 and 3 loops, going from 0.5 to 2.25 finishes loops 0 and 1, then the code below
    // places loop 2 at 0.25.
    while (completedLoops_ < reached) {
        const int loop = completedLoops_;
        ApplyPosition(duration, loop);
        ++completedLoops_;
        if (!Invoke(onStepComplete_, "step complete")) return;
        // Leaves before OnLoopRestart, so the final loop's end state is not rewound.
        if (!endless && completedLoops_ >= loops_) break;
        OnLoopRestart();
        if (killed_) return;
    }
    if (!endless && elapsed_ >= full) {
        if (!Invoke(onUpdate_, "update")) return;
        // Set before the callback, so code inside it already sees the tween as complete.
        complete_ = true;
        Invoke(onComplete_, "complete");
        return;
    }
    const double inLoop = elapsed_ - duration * completedLoops_;
    ApplyPosition(inLoop, completedLoops_);
    Invoke(onUpdate_, "update");
}

void Tween::Advance(float dt) {
    if (!IsPlaying()) return;
    double step = dt > 0.0f ? dt : 0.0f;
    if (!delayArmed_) {
        delayArmed_ = true;
        delayLeft_ = delay_ > 0.0f ? delay_ : 0.0f;
    }
    if (delayLeft_ > 0.0) {
        delayLeft_ -= step;
        if (delayLeft_ > 0.0) return;
        // Time beyond the delay is played, not lost: with 0.1 left and a step of 0.25, the tween
        // starts 0.15 in.
        step = -delayLeft_;
        delayLeft_ = 0.0;
    }
    if (!DoStartup()) return;
    SetElapsed(elapsed_ + step);
}

// Before its delay is over the step is left untouched. Once complete it ignores further positions
// until Rewind clears complete_.
void Tween::GoToInSequence(double local) {
    if (killed_) return;
    const double played = local - delay_;
    if (played < 0.0) return;
    if (!DoStartup()) return;
    SetElapsed(played);
}

// started_ stays true, so the start value is kept and the start callback does not fire again.
// OnLoopRestart comes before the write so that children are reset before position 0 is applied.
void Tween::Rewind() {
    if (killed_ || !started_) return;
    complete_ = false;
    completedLoops_ = 0;
    elapsed_ = 0.0;
    OnLoopRestart();
    ApplyPosition(0.0, 0);
}

void Tween::CompleteNow() {
    if (killed_ || complete_) return;
    if (!DoStartup()) return;
    const int loops = loops_ < 0 ? 1 : loops_;
    // With a positive duration SetElapsed cannot complete an endless tween, so the loop count is
    // made finite first.
    if (loops_ < 0) loops_ = 1;
    SetElapsed(static_cast<double>(duration_) * loops);
    if (!complete_ && !killed_) {
        complete_ = true;
        Invoke(onComplete_, "complete");
    }
}

}  // namespace Platform::Tweening
