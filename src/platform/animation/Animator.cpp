#include "platform/animation/Animator.h"

#include <zlib.h>

#include "platform/animation/IAnimationEventReceiver.h"
#include "platform/animation/IAnimatorMoveReceiver.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

int Animator::StringToHash(std::string_view text) {
    const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    return static_cast<int>(static_cast<std::uint32_t>(crc));
}

void Animator::AddClip(AnimationClip clip) {
    const std::string current = state_;
    clips_.push_back(std::move(clip));
    // The vector may have moved: find the current clip again.
    if (!current.empty()) clip_ = FindClip(current);
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    for (const auto& c : clips_) {
        if (c.Name == name) return &c;
    }
    return nullptr;
}

void Animator::EnterState(std::string_view state) {
    state_.assign(state.data(), state.size());
    clip_ = FindClip(state);
    stateTime_ = 0.0f;
    clipIndex_ = 0;
}

void Animator::Play(std::string_view state) {
    Record(AnimatorCall::Kind::Play, state, 0.0f);
    EnterState(state);
    transitionLeft_ = 0.0f;
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds) {
    Record(AnimatorCall::Kind::CrossFade, state, seconds);
    EnterState(state);
    transitionLeft_ = seconds > 0.0f ? seconds : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    Record(AnimatorCall::Kind::SetFloat, name, value);
    for (auto& entry : floats_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    floats_.emplace_back(std::string(name), value);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& entry : floats_) {
        if (entry.first == name) return entry.second;
    }
    return 0.0f;
}

void Animator::SetTrigger(int nameHash) { Record(AnimatorCall::Kind::SetTrigger, {}, static_cast<float>(nameHash)); }

void Animator::SetSpeed(float speed) {
    Record(AnimatorCall::Kind::SetSpeed, {}, speed);
    speed_ = speed;
}

void Animator::SetFireEvents(bool on) {
    Record(AnimatorCall::Kind::SetFireEvents, {}, on ? 1.0f : 0.0f);
    fireEvents_ = on;
}

void Animator::Record(AnimatorCall::Kind op, std::string_view name, float value) {
    if (!RecordJournal) return;
    journal_.push_back(AnimatorCall{op, std::string(name), value});
}

void Animator::Update() {
    Advance(Time::deltaTime() * speed_);
    NotifyMove();
}

void Animator::SetRootMotion(std::string_view state, Vector3 perSecond, std::string_view parameter) {
    for (auto it = rootMotions_.begin(); it != rootMotions_.end(); ++it) {
        if (it->state == state) {
            rootMotions_.erase(it);
            break;
        }
    }
    if (perSecond == Vector3::zero) return;
    rootMotions_.push_back(RootMotion{std::string(state), perSecond, std::string(parameter)});
}

void Animator::ComputeRootMotion(float seconds) {
    deltaPosition_ = Vector3::zero;
    if (seconds <= 0.0f) return;
    const RootMotion* motion = nullptr;
    for (const auto& m : rootMotions_) {
        if (m.state == state_) motion = &m;
    }
    if (motion == nullptr) return;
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
    // The motion belongs to the state that was playing during the step.
    ComputeRootMotion(seconds);
    if (seconds <= 0.0f) return;
    transitionLeft_ = transitionLeft_ > seconds ? transitionLeft_ - seconds : 0.0f;
    if (clip_ == nullptr) {
        stateTime_ += seconds;
        return;
    }
    float end = stateTime_ + seconds;
    // Events whose time is crossed in this step, in order; a looping clip may wrap several times.
    for (int guard = 0; guard < 1000; ++guard) {
        while (clipIndex_ < clip_->Events.size() && clip_->Events[clipIndex_].Time <= end) {
            const AnimationEvent& event = clip_->Events[clipIndex_++];
            const AnimationClip* before = clip_;
            if (fireEvents_) Dispatch(event);
            if (clip_ != before) return;  // a receiver changed the state
        }
        if (!clip_->Loop || clip_->Length <= 0.0f || end < clip_->Length) break;
        end -= clip_->Length;
        clipIndex_ = 0;
    }
    if (!clip_->Loop && clip_->Length > 0.0f && end > clip_->Length) end = clip_->Length;
    stateTime_ = end;
}

void Animator::Dispatch(const AnimationEvent& event) {
    GameObject* go = GetGameObject();
    if (go == nullptr) return;
    // Looked up per event by index: a receiver may add or remove components while it runs.
    for (std::size_t i = 0; i < go->ComponentCount(); ++i) {
        if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(go->GetComponentAt(i))) {
            receiver->OnAnimationEvent(event);
        }
    }
}

}  // namespace Platform
