#include "level/presentation/PoolableGFXHandler.h"

#include "core/loop/TaskUtil.h"
#include "core/pools/CVPool.h"
#include "level/presentation/GfxUtil.h"
#include "level/presentation/GraphicsQualitySetting.h"
#include "level/presentation/effects/CvEffect.h"
#include "level/presentation/effects/CvEffectInfo.h"
#include "level/presentation/effects/GFXHandler.h"
#include "level/presentation/effects/GFXUtil.h"
#include "level/presentation/sound/SoundUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::Gfx {

using Tasks::WaitForSecondsManager;

namespace {
float ChildDelay(const CvEffect& child, float simulationSpeed) {
    return child.StartDelay == 0.0f ? 0.0f : GFXUtil::ConvertAnimationToRegularTime(child.StartDelay) / simulationSpeed;
}
}  // namespace

PoolableGFXHandler::PoolableGFXHandler(const PoolableGFXHandler& other)
    : Platform::Component(other),
      Utils::PooledIdentity(other),
      Pool::ISetupable<PoolableGFXHandler>(other),
      Pool::IResetable<PoolableGFXHandler>(other),
      Pool::Scene::IBakeable(other),
      PossibleQualities(other.PossibleQualities),
      StartSound(other.StartSound),
      LoopSound(other.LoopSound),
      EndSound(other.EndSound),
      ScheduledSounds(other.ScheduledSounds),
      ChildParticles(other.ChildParticles),
      ChildParticlesLength(other.ChildParticlesLength),
      HasBeenBaked(other.HasBeenBaked),
      _timelines(other._timelines) {
    SetId(0);
}

PoolableGFXHandler::~PoolableGFXHandler() = default;

void PoolableGFXHandler::RemapReferences(const Platform::CloneMap& map) {
    for (auto& child : ChildParticles) child = map.Map(child);
    for (auto& sound : ScheduledSounds) sound.TransformToPlayAt = map.Map(sound.TransformToPlayAt);
    for (auto& timeline : _timelines) timeline = map.Map(timeline);
}

CvEffect* PoolableGFXHandler::Child(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(ChildParticles.size()) ? ChildParticles[index].Get() : nullptr;
}

void PoolableGFXHandler::Bake() {
    Platform::GameObject* owner = GetGameObject();
    // An effect object's bake numbers its own children; the effect's numbering, done last, is the one kept.
    for (GFXHandler* object : owner->GetComponentsInChildren<GFXHandler>(true)) object->Bake();
    CvEffect::BakeChildren(owner, ChildParticles);
    // The children's bake has baked the timelines below; the effect keeps them to run them to their end on a stop.
    _timelines.clear();
    for (CvEffectInfo* timeline : owner->GetComponentsInChildren<CvEffectInfo>(true)) _timelines.emplace_back(timeline);
    // The count is a plain int: an effect may hold any number of children.
    ChildParticlesLength = static_cast<int32_t>(ChildParticles.size());
    HasBeenBaked = true;
}

void PoolableGFXHandler::Init() {
    if (_initialized) return;
    // A fresh copy rests inactive until its first play: a copy of an active template would otherwise
    // have started its children before they were baked and listened to, and its first run would
    // never enable them again.
    if (GetGameObject()->ActiveSelf()) GetGameObject()->SetActive(false);
    if (!HasBeenBaked) Bake();
    _initialized = true;
    _scheduledSounds.Prepare(ScheduledSounds);
    _activateChilrenChildrenHelpers.assign(static_cast<std::size_t>(ChildParticlesLength), ActiveChildrenHelper{});
    _playing.clear();
    TargetActivatedEffects = 0;
    for (int32_t i = 0; i < ChildParticlesLength; ++i) {
        CvEffect* child = Child(i);
        if (child == nullptr) continue;
        child->ShouldPlay = ContainsQuality(child->PossibleQualities, GraphicsQualitySetting::Current);
        if (!child->ShouldPlay) continue;
        ++TargetActivatedEffects;
        _playing.push_back(i);
        child->onBeingDisabled.Register(Callbacks::Action<>(this, &PoolableGFXHandler::OnDeactivateEffect));
        _activateChilrenChildrenHelpers[static_cast<std::size_t>(i)]._childIndex = i;
    }
    _listening = true;
}

void PoolableGFXHandler::Setup(Pool::CVPool<PoolableGFXHandler>* pool, PoolableGFXHandler*) {
    _pool = pool;
    _active = true;
}

void PoolableGFXHandler::Play(float simulationSpeed) {
    if (!_initialized) Init();
    simulationSpeed = GFXUtil::SafeSpeed(simulationSpeed);
    // A new run: what the last one left pending (an effect replayed in place by a holding pool, or a
    // free not yet due) would otherwise end or free this one.
    CancelActivations();
    if (_deactivateWaitForSecondsInstance.InstanceId != 0) {
        WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
        _deactivateWaitForSecondsInstance = {};
    }
    ++_run;
    ActivatedEffects = 0;
    DeactivatedEffects = 0;
    _stopped = false;
    _finished = false;

    Platform::GameObject* owner = GetGameObject();
    // A resting instance wakes together with its undelayed children: their flags are set while it is
    // still inactive (no callbacks yet), so the engine walks the effect once, not once per child.
    const bool wakeTogether = !owner->ActiveSelf();
    // Whether a child is left for the activation pass below (all of them unless waking together).
    bool delayedChildren = !wakeTogether;
    if (wakeTogether) {
        for (const int32_t i : _playing) {
            CvEffect* child = Child(i);
            if (child == nullptr) continue;
            if (ChildDelay(*child, simulationSpeed) != 0.0f) {
                delayedChildren = true;
                continue;
            }
            child->SimulationSpeed = simulationSpeed;
            ++ActivatedEffects;
            child->GetGameObject()->SetActive(true);
        }
    }
    owner->SetActive(true);
    Platform::Transform* self = GetTransform();
    if (!StartSound.empty()) Sound::SoundUtil::Play3DSoundAtTransformAndForget(StartSound, self);

    _scheduledSounds.StartAll();

    if (!LoopSound.empty()) {
        EndLoopSound();
        Sound::SoundUtil::Play3DSoundAtTransformLoop(_loopVariation, LoopSound, self);
    }

    const uint32_t run = _run;
    for (std::size_t k = 0; delayedChildren && k < _playing.size() && run == _run; ++k) {
        const int32_t i = _playing[k];
        CvEffect* child = Child(i);
        if (child == nullptr || (wakeTogether && ChildDelay(*child, simulationSpeed) == 0.0f)) continue;
        child->SimulationSpeed = simulationSpeed;
        StartChild(*child, _activateChilrenChildrenHelpers[static_cast<std::size_t>(i)], simulationSpeed);
    }
}

void PoolableGFXHandler::StartChild(CvEffect& child, ActiveChildrenHelper& helper, float simulationSpeed) {
    const float delay = ChildDelay(child, simulationSpeed);
    if (delay == 0.0f) {
        ++ActivatedEffects;
        child.GetGameObject()->SetActive(true);
        return;
    }
    Platform::ObjectRef<PoolableGFXHandler> owner(this);
    const int32_t index = helper._childIndex;
    helper._waitForSecondsInstance = WaitForSecondsManager::WaitForSeconds(delay, [owner, index] {
        if (PoolableGFXHandler* h = owner.Get()) {
            h->_activateChilrenChildrenHelpers[static_cast<std::size_t>(index)]._waitForSecondsInstance = {};
            --h->_pendingActivations;
            h->ChildrenActivatedCallback(index);
        }
    });
    if (helper._waitForSecondsInstance.InstanceId > 0) ++_pendingActivations;
}

void PoolableGFXHandler::CancelActivations() {
    if (_pendingActivations == 0) return;
    for (auto& helper : _activateChilrenChildrenHelpers) {
        if (helper._waitForSecondsInstance.InstanceId <= 0) continue;
        WaitForSecondsManager::CancelInstance(helper._waitForSecondsInstance);
        helper._waitForSecondsInstance = {};
    }
    _pendingActivations = 0;
}

void PoolableGFXHandler::ChildrenActivatedCallback(int32_t childIndex) {
    CvEffect* child = Child(childIndex);
    if (child == nullptr) return;
    ++ActivatedEffects;
    child->GetGameObject()->SetActive(true);
}

void PoolableGFXHandler::OnDeactivateEffect() {
    ++DeactivatedEffects;
    if ((ActivatedEffects >= TargetActivatedEffects || _stopped) && ActivatedEffects == DeactivatedEffects) {
        FinishAndFree();
    }
}

void PoolableGFXHandler::Stop(bool immediate, uint32_t run) {
    if (run == _run) Stop(immediate);
}

void PoolableGFXHandler::Stop(bool immediate) {
    // Once per run: a second Stop would replay the end sound and free the instance again.
    if (_stopped || _finished) return;
    CancelActivations();
    _stopped = true;
    if (_loopVariation.IsValid()) {
        Sound::SoundUtil::FadeOutSoundGroup(_loopVariation, LoopFadeOutSeconds);
        _loopVariation = {};
    }
    if (ActivatedEffects == 0) {
        FinishAndFree();
        return;
    }
    const uint32_t run = _run;
    // A timeline ends its object after its last stage (or its fade, at once): a child effect there
    // ends with it.
    for (const auto& ref : _timelines) {
        CvEffectInfo* timeline = ref.Get();
        if (timeline != nullptr && timeline->GetGameObject()->ActiveInHierarchy()) timeline->Stop(immediate);
    }
    if (immediate) {
        GetTransform()->SetParent(nullptr);
        for (std::size_t k = 0; k < _playing.size() && run == _run; ++k) {
            CvEffect* child = Child(_playing[k]);
            if (child == nullptr || !child->GetGameObject()->ActiveInHierarchy()) continue;
            child->ResetParent();
            child->GetGameObject()->SetActive(false);
        }
    } else {
        for (std::size_t k = 0; k < _playing.size() && run == _run; ++k) {
            if (CvEffect* child = Child(_playing[k])) child->FadeOut();
        }
    }
    // Every child activated so far had already ended (the rest were pending): none is left to report.
    if (run == _run && !_finished && ActivatedEffects == DeactivatedEffects) FinishAndFree();
}

void PoolableGFXHandler::EndLoopSound() {
    if (_loopVariation.IsValid()) {
        Sound::SoundUtil::FadeOutSoundGroup(_loopVariation, LoopFadeOutSeconds);
        _loopVariation = {};
    }
}

void PoolableGFXHandler::FinishAndFree() {
    if (_finished) return;
    _finished = true;
    if (!EndSound.empty()) Sound::SoundUtil::Play3DSoundAtTransformAndForget(EndSound, GetTransform());
    // The loop sounds while the effect plays, not after it has gone back to its pool.
    EndLoopSound();
    if (_deactivateWaitForSecondsInstance.InstanceId != 0) WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
    Platform::ObjectRef<PoolableGFXHandler> self(this);
    _deactivateWaitForSecondsInstance = WaitForSecondsManager::WaitForSeconds(FreeDelaySeconds, [self] {
        if (PoolableGFXHandler* h = self.Get()) h->DelayedFinishAndFree();
    });
}

void PoolableGFXHandler::DelayedFinishAndFree() {
    _deactivateWaitForSecondsInstance = {};
    if (!_active || _pool == nullptr) return;
    Pool::CVPool<PoolableGFXHandler>* pool = _pool;
    // A pool released meanwhile is gone: hand nothing to it.
    if (!GfxUtil::IsLivePool(UniqueId(), pool)) {
        _pool = nullptr;
        return;
    }
    pool->FreeInstance(this);
    // Out of service until a pool hands it out again (a pool without a reset step leaves it be).
    _active = false;
}

void PoolableGFXHandler::Reset() {
    Platform::GameObject* owner = GetGameObject();
    if (!owner->CompareTag("Bakeable")) owner->SetTag("Bakeable");
    owner->SetActive(false);
    owner->GetTransform().SetParent(nullptr);
    ActivatedEffects = 0;
    DeactivatedEffects = 0;
    _active = false;
    _stopped = false;
}

void PoolableGFXHandler::SetupScale(float scaleMultiplier) {
    Platform::Transform* t = GetTransform();
    if (_originalScale == Platform::Vector3()) _originalScale = t->LocalScale();
    t->SetLocalScale(_originalScale * scaleMultiplier);
}

void PoolableGFXHandler::OnDestroy() {
    CancelActivations();
    WaitForSecondsManager::CancelInstance(_deactivateWaitForSecondsInstance);
    _deactivateWaitForSecondsInstance = {};
    // The scheduler steps the sound objects by reference: they must not outlive this component there.
    _scheduledSounds.StopAll();
    if (_listening) {
        for (const int32_t i : _playing) {
            if (CvEffect* child = Child(i)) {
                child->onBeingDisabled.Unregister(Callbacks::Action<>(this, &PoolableGFXHandler::OnDeactivateEffect));
            }
        }
        _listening = false;
    }
    _loopVariation.Stop();
    _loopVariation = {};
    _pool = nullptr;
}

}  // namespace Corvane::Gameplay::Gfx
