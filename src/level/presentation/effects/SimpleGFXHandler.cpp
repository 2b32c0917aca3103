/*
 * Runs a group of child effects as one unit, together with its sounds. Play starts the children at
 * once or after their own delays, and each child's onBeingDisabled leads back to
 * OnDeactivateEffect. Two counters, started and ended, decide when the group is over; Stop cancels
 * the delays still pending so that the counters can meet early. FinishAndFree then plays the end
 * sound and schedules Reset, which switches the object off and calls OnDisableCallback.
 */
#include "level/presentation/effects/SimpleGFXHandler.h"

#include "core/loop/TaskUtil.h"
#include "level/presentation/effects/CvEffect.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

using Tasks::WaitForSecondsManager;

// Takes over the authored and baked data only. Counters, waits, the loop handle, listeners and the
// initialized mark start fresh, so a copy goes through its own Init.
SimpleGFXHandler::SimpleGFXHandler(const SimpleGFXHandler& other)
    : Platform::Component(other),
      StartSound(other.StartSound),
      LoopSound(other.LoopSound),
      EndSound(other.EndSound),
      ScheduledSounds(other.ScheduledSounds),
      ChildParticles(other.ChildParticles),
      ChildParticlesLength(other.ChildParticlesLength),
      HasBeenBaked(other.HasBeenBaked) {}

// Until this has run, a copy's lists still name the source's children and sound transforms, so it
// belongs before Init, which registers with whatever ChildParticles holds.
void SimpleGFXHandler::RemapReferences(const Platform::CloneMap& map) {
    for (auto& child : ChildParticles) child = map.Map(child);
    for (auto& sound : ScheduledSounds) sound.TransformToPlayAt = map.Map(sound.TransformToPlayAt);
}

CvEffect* SimpleGFXHandler::Child(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(ChildParticles.size()) ? ChildParticles[index].Get() : nullptr;
}

void SimpleGFXHandler::Bake() {
    CvEffect::BakeChildren(GetGameObject(), ChildParticles);
    // The count is a plain int: an effect may hold any number of children.
    ChildParticlesLength = static_cast<int32_t>(ChildParticles.size());
    HasBeenBaked = true;
}

void SimpleGFXHandler::Init() {
    if (_initialized) return;
    if (!HasBeenBaked) Bake();
    _initialized = true;
    _scheduledSounds.Prepare(ScheduledSounds);
    _activations.assign(static_cast<std::size_t>(ChildParticlesLength), {});
    for (int32_t i = 0; i < ChildParticlesLength; ++i) {
        if (CvEffect* child = Child(i)) {
            child->onBeingDisabled.Register(Callbacks::Action<>(this, &SimpleGFXHandler::OnDeactivateEffect));
        }
    }
}

void SimpleGFXHandler::CancelActivations() {
    for (auto& a : _activations) {
        WaitForSecondsManager::CancelInstance(a);
        a = {};
    }
}

void SimpleGFXHandler::EndLoopSound() {
    if (_loopVariation.IsValid()) {
        Sound::SoundUtil::FadeOutSoundGroup(_loopVariation, LoopFadeOutSeconds);
        _loopVariation = {};
    }
}

void SimpleGFXHandler::Play() {
    if (!_initialized) Init();
    CancelActivations();
    // A replay inside the short gap before Reset has to cancel that wait, or the object would be
    // switched off just after it started.
    WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
    _deactivateWaitForSecondsInstance = {};
    ActivatedEffects = 0;
    DeactivatedEffects = 0;
    _stopped = false;
    _finished = false;
    GetGameObject()->SetActive(true);
    if (!StartSound.empty()) Sound::SoundUtil::Play3DSoundAtTransformAndForget(StartSound, GetTransform());
    _scheduledSounds.StartAll();
    if (!LoopSound.empty()) {
        EndLoopSound();
        Sound::SoundUtil::Play3DSoundAtTransformLoop(_loopVariation, LoopSound, GetTransform());
    }
    Platform::ObjectRef<SimpleGFXHandler> self(this);
    for (int32_t i = 0; i < ChildParticlesLength; ++i) {
        CvEffect* child = Child(i);
        if (child == nullptr) continue;
        const float delay = GFXUtil::ConvertAnimationToRegularTime(child->StartDelay);
        if (delay == 0.0f) {
            // Counted before the child is switched on, so a child that ends during SetActive is
            // compared with a count that includes it.
            ++ActivatedEffects;
            child->GetGameObject()->SetActive(true);
            continue;
        }
        _activations[static_cast<std::size_t>(i)] = WaitForSecondsManager::WaitForSeconds(delay, [self, i] {
            SimpleGFXHandler* h = self.Get();
            if (h == nullptr) return;
            h->_activations[static_cast<std::size_t>(i)] = {};
            if (CvEffect* c = h->Child(i)) {
                ++h->ActivatedEffects;
                c->GetGameObject()->SetActive(true);
            }
        });
    }
}

// Without a Stop, the whole group must have started: with three children, two started and both
// ended, 2 >= 3 fails and the group waits for the third. After a Stop the same counts finish it.
void SimpleGFXHandler::OnDeactivateEffect() {
    ++DeactivatedEffects;
    if ((ActivatedEffects >= ChildParticlesLength || _stopped) && ActivatedEffects == DeactivatedEffects) {
        FinishAndFree();
    }
}

void SimpleGFXHandler::Stop(bool immediate) {
    // A finish already under way keeps its pending reset: cancelling it would leave the effect out for good.
    if (_stopped || _finished) return;
    CancelActivations();
    _stopped = true;
    if (_loopVariation.IsValid()) {
        Sound::SoundUtil::FadeOutSoundGroup(_loopVariation, LoopFadeOutSeconds);
        _loopVariation = {};
    }
    // Nothing has started, so no child will report an end and the finish has to come from here.
    if (ActivatedEffects == 0) {
        FinishAndFree();
        return;
    }
    if (immediate) {
        for (int32_t i = 0; i < ChildParticlesLength; ++i) {
            CvEffect* child = Child(i);
            if (child == nullptr || !child->GetGameObject()->ActiveInHierarchy()) continue;
            child->ResetParent();
            child->GetGameObject()->SetActive(false);
        }
    } else {
        for (int32_t i = 0; i < ChildParticlesLength; ++i) {
            if (CvEffect* child = Child(i)) child->FadeOut();
        }
    }
    // Covers started children that had all ended before Stop. If the loop above already led to a
    // finish, _finished makes this call do nothing.
    if (ActivatedEffects == DeactivatedEffects) FinishAndFree();
}

void SimpleGFXHandler::FinishAndFree() {
    if (_finished) return;
    _finished = true;
    if (!EndSound.empty()) Sound::SoundUtil::Play3DSoundAtTransformAndForget(EndSound, GetTransform());
    EndLoopSound();
    WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
    Platform::ObjectRef<SimpleGFXHandler> self(this);
    _deactivateWaitForSecondsInstance = WaitForSecondsManager::WaitForSeconds(ResetDelaySeconds, [self] {
        if (SimpleGFXHandler* h = self.Get()) {
            // Emptied before Reset, because a listener called there may play and finish again,
            // storing a new wait that must not be wiped.
            h->_deactivateWaitForSecondsInstance = {};
            h->Reset();
        }
    });
}

void SimpleGFXHandler::Reset() {
    GetGameObject()->SetActive(false);
    ActivatedEffects = 0;
    DeactivatedEffects = 0;
    _stopped = false;
    // Called last, so a listener that calls Play is not undone by the lines above.
    OnDisableCallback.Call();
}

// Scales from the first scale seen, where a default vector means none is stored yet: from 2, a
// multiplier of 1.5 gives 3, and a later 2 gives 4, not 6.
void SimpleGFXHandler::SetupScale(float scaleMultiplier) {
    Platform::Transform* t = GetTransform();
    if (_originalScale == Platform::Vector3()) _originalScale = t->LocalScale();
    t->SetLocalScale(_originalScale * scaleMultiplier);
}

void SimpleGFXHandler::OnDestroy() {
    CancelActivations();
    WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
    _deactivateWaitForSecondsInstance = {};
    _scheduledSounds.StopAll();
    for (int32_t i = 0; i < ChildParticlesLength; ++i) {
        if (CvEffect* child = Child(i)) {
            child->onBeingDisabled.Unregister(Callbacks::Action<>(this, &SimpleGFXHandler::OnDeactivateEffect));
        }
    }
    _loopVariation.Stop();
    OnDisableCallback.Clear();
}

}  // namespace Corvane::Gameplay::Gfx
