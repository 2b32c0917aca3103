/*
 * Lets game code steer a tween by id without holding a pointer to it. Each call looks the id up
 * through Tweens, so a handle may outlive its tween: setters then do nothing, and queries answer
 * false or 0. Setters return the handle itself for chaining. Sequence calls also cast the tween to
 * a Sequence, and killing is passed on to Tweens.
 */
#include "platform/tween/TweenHandle.h"

#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweens.h"

namespace Platform::Tweening {

namespace {

// Null passes through silently, because a finished tween is ordinary; only a live tween of another
// type is logged.
Sequence* AsSequence(Tween* t) {
    auto* s = dynamic_cast<Sequence*>(t);
    if (t != nullptr && s == nullptr) Debug::LogError("TweenHandle: not a sequence");
    return s;
}

}  // namespace

Tween* TweenHandle::Get() const { return Tweens::Find(id_); }

bool TweenHandle::IsActive() const { return Get() != nullptr; }

bool TweenHandle::IsPlaying() const {
    const Tween* t = Get();
    return t != nullptr && t->IsPlaying();
}

// The curve has to go, since ApplyAt prefers a curve over ease_ whenever one is set. Both
// overloads also work on a running tween, whose value may then jump at its next step.
TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) {
        t->ease_ = ease;
        t->curve_.reset();
    }
    return *this;
}

TweenHandle& TweenHandle::SetEase(const AnimationCurve& curve) {
    if (Tween* t = Get()) t->curve_ = curve;
    return *this;
}

// Negative delays become 0. A started tween is refused because GoToInSequence subtracts the delay
// at each call, so a change would shift the step's position.
TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get(); t != nullptr && !t->started_) t->delay_ = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Get(); t != nullptr && !t->started_) {
        // Covers a step that was added to its sequence first and given its loops afterwards: an
        // endless span would leave the sequence without an end. The loop type is left unchanged as
        // well.
        if (loops < 0 && t->ParentSequence() != 0) {
            Debug::LogError("TweenHandle.SetLoops: a step of a sequence cannot loop for ever");
            return *this;
        }
        // Any negative count is stored as -1, and 0 is raised to 1, so a tween plays at least
        // once.
        t->loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType_ = type;
    }
    return *this;
}

// Leaves the update type as it was; the overload below sets both.
TweenHandle& TweenHandle::SetUpdate(bool independentUpdate) {
    if (Tween* t = Get()) t->independentUpdate_ = independentUpdate;
    return *this;
}

TweenHandle& TweenHandle::SetUpdate(UpdateType type, bool independentUpdate) {
    if (Tween* t = Get()) {
        t->updateType_ = type;
        t->independentUpdate_ = independentUpdate;
    }
    return *this;
}

TweenHandle& TweenHandle::SetRelative(bool relative) {
    if (Tween* t = Get(); t != nullptr && !t->started_) t->relative_ = relative;
    return *this;
}

// The pointer is stored as a key and not followed here.
TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (Tween* t = Get()) t->target_ = target;
    return *this;
}

// Keeps the object's instance id, not its address, so nothing is left dangling when the object
// goes. Null removes the link.
TweenHandle& TweenHandle::SetLink(const Object* object) {
    if (Tween* t = Get()) t->linkId_ = object != nullptr ? object->GetInstanceID() : 0;
    return *this;
}

// A callback replaces the earlier one of its kind; they do not add up. A start callback given
// after the tween has started is not called, because DoStartup gets past its guard only once.
TweenHandle& TweenHandle::OnStart(std::function<void()> callback) {
    if (Tween* t = Get()) t->onStart_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = Get()) t->onUpdate_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> callback) {
    if (Tween* t = Get()) t->onStepComplete_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = Get()) t->onComplete_ = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    if (Tween* t = Get()) t->onKill_ = std::move(callback);
    return *this;
}

// A step whose tween is gone is skipped without a log. The result of Sequence::Append is dropped,
// so a refused step doesn't break the chain and the caller learns of it only from the log.
TweenHandle& TweenHandle::Append(TweenHandle step) {
    Sequence* s = AsSequence(Get());
    Tween* t = step.Get();
    if (s != nullptr && t != nullptr) s->Append(*t);
    return *this;
}

TweenHandle& TweenHandle::Join(TweenHandle step) {
    Sequence* s = AsSequence(Get());
    Tween* t = step.Get();
    if (s != nullptr && t != nullptr) s->Join(*t);
    return *this;
}

// The step's place is a time on the sequence's timeline and does not depend on the steps added
// before it.
TweenHandle& TweenHandle::Insert(float atTime, TweenHandle step) {
    Sequence* s = AsSequence(Get());
    Tween* t = step.Get();
    if (s != nullptr && t != nullptr) s->Insert(atTime, *t);
    return *this;
}

TweenHandle& TweenHandle::AppendInterval(float seconds) {
    if (Sequence* s = AsSequence(Get())) s->AppendInterval(seconds);
    return *this;
}

TweenHandle& TweenHandle::PrependInterval(float seconds) {
    if (Sequence* s = AsSequence(Get())) s->PrependInterval(seconds);
    return *this;
}

// On a handle without a live sequence the callback is discarded, not kept for later.
TweenHandle& TweenHandle::AppendCallback(std::function<void()> callback) {
    if (Sequence* s = AsSequence(Get())) s->AppendCallback(std::move(callback));
    return *this;
}

TweenHandle& TweenHandle::InsertCallback(float atTime, std::function<void()> callback) {
    if (Sequence* s = AsSequence(Get())) s->InsertCallback(atTime, std::move(callback));
    return *this;
}

// Advance returns early while playing_ is false, so a pause also holds the delay countdown of a
// top-level tween.
void TweenHandle::Pause() {
    if (Tween* t = Get()) t->playing_ = false;
}

// Only lifts a pause: a completed tween stays complete, as IsPlaying tests that too.
void TweenHandle::Play() {
    if (Tween* t = Get()) t->playing_ = true;
}

void TweenHandle::Kill(bool complete) {
    if (Tween* t = Get()) {
        // The sequence owns its steps and goes on placing them, so a step cannot be taken out
        // alone.
        if (t->ParentSequence() != 0) {
            Debug::LogError("TweenHandle.Kill: a step is killed with its sequence");
            return;
        }
        Tweens::KillTween(*t, complete, false);
    }
}

// Goes through Kill, so a step of a sequence is refused here too.
void TweenHandle::Complete() { Kill(true); }

// The length of one loop, without the delay, whereas Elapsed runs over all loops: a 2 second tween
// with 3 loops reports 2 here and up to 6 there.
float TweenHandle::Duration() const {
    const Tween* t = Get();
    return t != nullptr ? t->Duration() : 0.0f;
}

float TweenHandle::Elapsed() const {
    const Tween* t = Get();
    return t != nullptr ? t->Elapsed() : 0.0f;
}

}  // namespace Platform::Tweening
