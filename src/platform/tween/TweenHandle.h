#pragma once

#include <functional>
#include <string>

#include "platform/math/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Object;
}

namespace Platform::Tweening {

// A weak handle to a tween: 0 is none, and a handle to a tween that has ended or been killed reads
// as inactive and ignores every call. Setters return the handle so they chain.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id_(id) {}

    int Id() const { return id_; }
    bool IsActive() const;
    bool IsPlaying() const;
    // The tween behind the handle, for the current call only.
    Tween* Get() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetEase(const AnimationCurve& curve);
    TweenHandle& SetDelay(float seconds);
    // -1 loops for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Independent of the time scale: steps with the unscaled frame delta.
    TweenHandle& SetUpdate(bool independentUpdate);
    // The loop it is stepped in, and whether it ignores the time scale there.
    TweenHandle& SetUpdate(UpdateType type, bool independentUpdate = false);
    // The end value counts from the start value.
    TweenHandle& SetRelative(bool relative = true);
    // The key that Kill / Complete / IsTweening by target find it under.
    TweenHandle& SetTarget(const void* target);
    // The tween is killed (silently) once this engine object has been destroyed.
    TweenHandle& SetLink(const Object* object);

    TweenHandle& OnStart(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnStepComplete(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    // Sequence building; ignored (logged) when this handle is not a sequence.
    TweenHandle& Append(TweenHandle step);
    TweenHandle& Join(TweenHandle step);
    TweenHandle& Insert(float atTime, TweenHandle step);
    TweenHandle& AppendInterval(float seconds);
    TweenHandle& PrependInterval(float seconds);
    TweenHandle& AppendCallback(std::function<void()> callback);
    TweenHandle& InsertCallback(float atTime, std::function<void()> callback);

    void Pause();
    void Play();
    // With complete, the value jumps to its end and OnComplete runs before the kill.
    void Kill(bool complete = false);
    void Complete();

    float Duration() const;
    float Elapsed() const;

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id_ == b.id_; }

private:
    int id_ = 0;
};

}  // namespace Platform::Tweening
