#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"

namespace Platform::Tweening {

// The loop a top-level tween is stepped in: the frame's start (normal), after the late frame
// callbacks (late), the engine's fixed steps (fixed, each advancing it one fixed step), or only when
// the game calls Tweens::ManualUpdate (manual).
enum class UpdateType { Normal, Late, Fixed, Manual };

enum class LoopType {
    Restart,      // every loop runs from the start value again
    Yoyo,         // odd loops run backwards
    Incremental,  // every loop starts where the previous one ended
};

class Sequence;
class Tweens;

// One running animation, owned by Tweens and reached by game code through a TweenHandle. Settings
// take effect when given before the tween starts (its first step after the delay).
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    int Id() const { return id_; }
    bool IsSequence() const { return isSequence_; }
    // The kind of animation, for diagnostics ("Float", "MoveX", "Sequence", ...).
    const std::string& Kind() const { return kind_; }

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    Ease GetEase() const { return ease_; }
    bool HasCustomCurve() const { return curve_.has_value(); }
    bool IsIndependentUpdate() const { return independentUpdate_; }
    UpdateType GetUpdateType() const { return updateType_; }
    bool IsRelative() const { return relative_; }
    const void* Target() const { return target_; }
    int ParentSequence() const { return parentId_; }

    bool IsPlaying() const { return playing_ && !complete_ && !killed_; }
    bool IsStarted() const { return started_; }
    bool IsComplete() const { return complete_; }
    bool IsKilled() const { return killed_; }
    // Time played since the end of the delay, over all loops.
    float Elapsed() const { return static_cast<float>(elapsed_); }
    int CompletedLoops() const { return completedLoops_; }
    // Delay plus every loop; infinite for endless loops.
    double FullSpan() const;

protected:
    Tween(std::string kind, float duration);
    // Returns the tween to the state a fresh one of this kind and duration has: every setting,
    // callback and step forgotten. A tween kept for reuse goes through it when it is taken again.
    void Renew(std::string_view kind, float duration);
    // Offered a tween the library is done with: true when the tween keeps itself for reuse (it then
    // owns itself), false when the library is to delete it.
    virtual bool Recycle() { return false; }

    // Reads the start value; false when the target is gone (the tween is then dropped).
    virtual bool Startup() { return true; }
    // Writes the value at an eased progress of one loop.
    virtual void Apply(float eased, int loopIndex) = 0;
    // Places the tween `inLoop` seconds into loop `loopIndex` (eases and calls Apply by default).
    virtual void ApplyPosition(double inLoop, int loopIndex);
    // Called when a loop ends and another begins (sequences rewind their steps here).
    virtual void OnLoopRestart() {}
    // A sequence tells its steps; a tweener has none.
    virtual void KillChildren() {}

    bool killed_ = false;

private:
    friend class Tweens;
    friend class Sequence;
    friend class TweenHandle;

    // One frame of a top-level tween.
    void Advance(float dt);
    // Places a tween that runs inside a sequence at `local` seconds of its span (delay included).
    void GoToInSequence(double local);
    void Rewind();
    // Jumps to the end of the last loop (the end of the first loop for endless tweens).
    void CompleteNow();

    bool DoStartup();
    void SetElapsed(double elapsed);
    void ApplyAt(float fraction, int loopIndex);
    // False when the callback failed or killed the tween.
    bool Invoke(const std::function<void()>& callback, const char* what);

    int id_ = 0;
    std::string kind_;
    bool isSequence_ = false;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = Ease::Unset;
    std::optional<AnimationCurve> curve_;
    bool independentUpdate_ = false;
    UpdateType updateType_ = UpdateType::Normal;
    bool relative_ = false;
    const void* target_ = nullptr;
    int linkId_ = 0;  // engine instance id of the object whose destruction kills the tween
    int parentId_ = 0;

    std::function<void()> onStart_;
    std::function<void()> onUpdate_;
    std::function<void()> onStepComplete_;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;

    bool playing_ = true;
    bool started_ = false;
    bool complete_ = false;
    double delayLeft_ = 0.0;
    bool delayArmed_ = false;
    double elapsed_ = 0.0;
    int completedLoops_ = 0;
};

}  // namespace Platform::Tweening
