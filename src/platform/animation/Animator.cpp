#include "platform/animation/Animator.h"

#include <array>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string>
#include <typeinfo>

#include <zlib.h>

#include "platform/animation/AnimatorJournals.h"
#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/animation/IAnimatorMoveReceiver.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"

namespace Platform {

namespace {

// The kinds of component known not to take clip events. An event asks every component of its object,
// and the cast that says no walks the whole class tree of each (most of a unit's components are deep
// in theirs): a kind is cast once and, when it is no receiver, remembered by its type's identity.
// A kind not remembered (another copy of its type information, or the list full) is cast as before,
// so the answer is always the cast's. Main thread only, as every frame is.
class NonReceiverKinds {
public:
    IAnimationEventReceiver* Receiver(Component* component) {
        if (component == nullptr) return nullptr;
        const std::type_info* kind = &typeid(*component);
        for (std::size_t i = 0; i < count_; ++i) {
            if (kinds_[i] == kind) return nullptr;
        }
        auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
        if (receiver == nullptr && count_ < kinds_.size()) kinds_[count_++] = kind;
        return receiver;
    }

private:
    std::array<const std::type_info*, 16> kinds_{};
    std::size_t count_ = 0;
};

NonReceiverKinds& EventNonReceivers() {
    static NonReceiverKinds kinds;
    return kinds;
}

}  // namespace

int Animator::StringToHash(std::string_view text) {
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void Animator::AddClip(AnimationClip clip) {
    TakeUpSkipped();
    clips_.push_back(std::move(clip));
    // A state entered before its clip was added plays that clip from now on.
    if (clip_ == NoClip && !state_.empty() && clips_.back().Name == state_) clip_ = static_cast<std::uint32_t>(clips_.size() - 1);
    Refresh();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c.Name == name) return &c;
    }
    return nullptr;
}

void Animator::EnterState(std::string_view state) {
    state_.assign(state.data(), state.size());
    const AnimationClip* found = FindClip(state);
    clip_ = found == nullptr ? NoClip : static_cast<std::uint32_t>(found - clips_.data());
    ++entries_;
    stateTime_ = 0.0f;
    clipIndex_ = 0;
    Refresh();
}

void Animator::Refresh() {
    motion_ = NoMotion;
    for (std::size_t i = 0; i < rootMotions_.size(); ++i) {
        if (rootMotions_[i].state == state_) motion_ = static_cast<std::uint32_t>(i);
    }
    const AnimationClip* clip = CurrentClip();
    if (clip == nullptr) {
        quietUntil_ = 0.0f;
        return;
    }
    float until = clipIndex_ < clip->Events.size() ? clip->Events[clipIndex_].Time : std::numeric_limits<float>::infinity();
    if (clip->Length > 0.0f && clip->Length < until) until = clip->Length;
    quietUntil_ = until;
}

void Animator::Play(std::string_view state) { Play(state, 0.0f); }

void Animator::Play(std::string_view state, float normalizedTime) {
    TakeUpSkipped();
    Record(AnimatorCall::Kind::Play, state, normalizedTime);
    EnterState(state);
    transitionLeft_ = 0.0f;
    const AnimationClip* clip = CurrentClip();
    if (clip == nullptr || clip->Length <= 0.0f || !(normalizedTime > 0.0f)) return;
    // A time past the end starts a looping clip that far into its loop and holds any other at its end.
    float start = normalizedTime * clip->Length;
    if (clip->Loop) {
        start = std::fmod(start, clip->Length);
    } else if (start > clip->Length) {
        start = clip->Length;
    }
    stateTime_ = start;
    // The events before the start were skipped, not crossed.
    while (clipIndex_ < clip->Events.size() && clip->Events[clipIndex_].Time < start) ++clipIndex_;
    Refresh();
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    TakeUpSkipped();
    Record(AnimatorCall::Kind::CrossFade, state, seconds);
    EnterState(state);
    transitionLeft_ = seconds > 0.0f ? seconds : 0.0f;
}

Animator::FloatParameter* Animator::FindFloat(std::string_view name) {
    for (std::size_t i = 0; i < inlineFloatCount_; ++i) {
        if (inlineFloats_[i].name == name) return &inlineFloats_[i];
    }
    for (auto& entry : moreFloats_) {
        if (entry.name == name) return &entry;
    }
    return nullptr;
}

Animator::FloatParameter* Animator::FindFloat(int id) {
    for (std::size_t i = 0; i < inlineFloatCount_; ++i) {
        if (inlineFloats_[i].id == id) return &inlineFloats_[i];
    }
    for (auto& entry : moreFloats_) {
        if (entry.id == id) return &entry;
    }
    return nullptr;
}

Animator::FloatParameter& Animator::AddFloat(std::string_view name, float value) {
    FloatParameter& entry = inlineFloatCount_ < InlineFloats ? inlineFloats_[inlineFloatCount_++] : moreFloats_.emplace_back();
    entry.name.assign(name.data(), name.size());
    entry.id = StringToHash(name);
    entry.value = value;
    return entry;
}

void Animator::SetFloat(std::string_view name, float value) {
    Record(AnimatorCall::Kind::SetFloat, name, value);
    if (FloatParameter* found = FindFloat(name)) {
        found->value = value;
        return;
    }
    AddFloat(name, value);
}

float Animator::GetFloat(std::string_view name) const {
    const FloatParameter* found = FindFloat(name);
    return found != nullptr ? found->value : 0.0f;
}

int Animator::DeclareFloat(std::string_view name) {
    if (const FloatParameter* found = FindFloat(name)) return found->id;
    return AddFloat(name, 0.0f).id;
}

void Animator::SetFloat(int id, float value) {
    FloatParameter* found = FindFloat(id);
    if (found == nullptr) return;
    Record(AnimatorCall::Kind::SetFloat, found->name, value);
    found->value = value;
}

float Animator::GetFloat(int id) const {
    const FloatParameter* found = FindFloat(id);
    return found != nullptr ? found->value : 0.0f;
}

void Animator::SetTrigger(int nameHash) { Record(AnimatorCall::Kind::SetTrigger, {}, static_cast<float>(nameHash)); }

void Animator::SetSpeed(float speed) {
    TakeUpSkipped();
    Record(AnimatorCall::Kind::SetSpeed, {}, speed);
    speed_ = speed;
}

void Animator::SetFireEvents(bool on) {
    TakeUpSkipped();
    Record(AnimatorCall::Kind::SetFireEvents, {}, on ? 1.0f : 0.0f);
    fireEvents_ = on;
}

void Animator::Record(AnimatorCall::Kind op, std::string_view name, float value) {
    if (!RecordJournal || !AnimatorJournals::Kept()) return;
    journal_.push_back(AnimatorCall{op, std::string(name), value});
}

void Animator::SetRootMotion(std::string_view state, Vector3 perSecond, std::string_view parameter) {
    TakeUpSkipped();
    for (auto it = rootMotions_.begin(); it != rootMotions_.end(); ++it) {
        if (it->state == state) {
            rootMotions_.erase(it);
            break;
        }
    }
    if (perSecond != Vector3::zero) {
        rootMotions_.push_back(RootMotion{std::string(state), perSecond, std::string(parameter)});
        if (!parameter.empty()) DeclareFloat(parameter);
    }
    anyRootMotion_ = !rootMotions_.empty();
    Refresh();
}

void Animator::ComputeRootMotion(float seconds) {
    deltaPosition_ = Vector3::zero;
    if (seconds <= 0.0f) return;
    if (motion_ == NoMotion) return;
    const RootMotion* motion = &rootMotions_[motion_];
    Vector3 local = motion->perSecond * seconds;
    if (!motion->parameter.empty()) local = local * GetFloat(motion->parameter);
    if (local == Vector3::zero) return;
    const GameObject* go = GetGameObject();
    deltaPosition_ = go != nullptr ? go->GetTransform().TransformDirection(local) : local;
}

void Animator::NotifyMove() {
    GameObject* go = GetGameObject();
    if (go == nullptr) return;
    for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<IAnimatorMoveReceiver*>(go->GetComponentAt(i))) receiver->OnAnimatorMove(*this);
    }
}

void Animator::Advance(float seconds) {
    TakeUpSkipped();
    Step(seconds);
}

void Animator::OnDisable() {
    // Steps while it does not run are not its own: what it skipped until now it takes up first.
    TakeUpSkipped();
}

std::unique_ptr<Component> Animator::Clone() const {
    const_cast<Animator*>(this)->TakeUpSkipped();
    return Component::Clone();
}

void Animator::SleepWhileQuiet(float seconds) {
    std::uint16_t steps = LongestSleep;
    if (clip_ != NoClip && seconds > 0.0f) {
        // The steps whose end stays below the next event or the clip's end, two fewer for the sums'
        // rounding.
        const float room = (quietUntil_ - stateTime_) / seconds - 2.0f;
        if (!(room >= 1.0f)) return;
        if (room < static_cast<float>(LongestSleep)) steps = Mathf::FloatToInt<std::uint16_t>(room);
    } else if (!(seconds <= 0.0f) && clip_ != NoClip) {
        return;  // not a number: stepped as it comes
    }
    if (!SleepUpdates(steps)) return;
    asleep_.on = true;
    lastStep_ = StepNumber();
    sleepStep_ = seconds;
}

void Animator::TakeUpThrough(std::uint32_t step) {
    asleep_.on = false;
    WakeUpdates();
    // Counted by difference, so that a step it already took (an update called twice in one step) is
    // taken up as none.
    for (std::uint32_t s = lastStep_; static_cast<std::int32_t>(step - s) > 0; ++s) {
        assert((clip_ == NoClip || !(sleepStep_ > 0.0f) || stateTime_ + sleepStep_ < quietUntil_) && "a skipped step was not quiet");
        Step(sleepStep_);
    }
}

void Animator::TakeUpSkipped() {
    if (asleep_) TakeUpThrough(UpdateTurnTaken() ? StepNumber() : StepNumber() - 1u);
}

void Animator::Step(float seconds) {
    // The motion belongs to the state that was playing during the step. Most of a crowd's states have
    // none, and then the step only clears it, without the call.
    if (motion_ == NoMotion) {
        deltaPosition_ = Vector3::zero;
    } else {
        ComputeRootMotion(seconds);
    }
    if (seconds <= 0.0f) return;
    transitionLeft_ = transitionLeft_ > seconds ? transitionLeft_ - seconds : 0.0f;
    if (clip_ == NoClip) {
        stateTime_ += seconds;
        return;
    }
    float end = stateTime_ + seconds;
    if (end < quietUntil_) {
        stateTime_ = end;
        return;
    }
    const AnimationClip* clip = CurrentClip();
    const std::uint64_t entered = entries_;
    // Events whose time is crossed in this step, in order; a looping clip may wrap several times.
    for (int guard = 0; guard < 1000; ++guard) {
        while (clipIndex_ < clip->Events.size() && clip->Events[clipIndex_].Time <= end) {
            const std::size_t index = clipIndex_++;
            if (fireEvents_) Dispatch(clip_, index);
            if (entries_ != entered) return;  // a receiver changed the state
            clip = CurrentClip();
        }
        if (!clip->Loop || clip->Length <= 0.0f || end < clip->Length) break;
        end -= clip->Length;
        clipIndex_ = 0;
    }
    if (!clip->Loop && clip->Length > 0.0f && end > clip->Length) end = clip->Length;
    stateTime_ = end;
    Refresh();
}

void Animator::Dispatch(std::size_t clip, std::size_t index) {
    GameObject* go = GetGameObject();
    if (go == nullptr) return;
    // Looked up per event by index: a receiver may add or remove components while it runs.
    for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* receiver = EventNonReceivers().Receiver(go->GetComponentAt(i))) {
            // Looked up again each time: a receiver may add clips, which moves the one being played.
            receiver->OnAnimationEvent(clips_[clip].Events[index]);
        }
    }
}

}  // namespace Platform
