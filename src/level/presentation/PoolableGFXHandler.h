#pragma once

#include "core/pools/scene/ScenePoolRole.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/PooledIdentity.h"
#include "core/loop/CVTask.h"
#include "core/loop/WaitForSecondsManager.h"
#include "core/pools/IResetable.h"
#include "core/pools/ISetupable.h"
#include "core/pools/scene/IBakeable.h"
#include "level/presentation/GraphicsQuality.h"
#include "level/presentation/sound/ScheduledSoundSet.h"
#include "level/presentation/sound/TimedSoundComponent.h"
#include "platform/audio/VariationHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {

class CvEffect;
class CvEffectInfo;

// A pooled visual effect: one component on an effect template whose child effects (CvEffect) are
// activated after their delays when it plays, keyed in the pools by UniqueId. Once every child it
// activated has ended (or, after a Stop, every child activated so far) it plays its end sound and
// hands itself back to its pool 0.01 s later.
//
// Callers keep the instance only between play and finish; after that it may serve another caller.
// Each play is a new run with its own number (Run()): a caller that may stop late passes the number
// it got, and a Stop meant for an earlier run is ignored. GfxRunHandle keeps both safely.
class PoolableGFXHandler : public Platform::Component,
                           public Utils::PooledIdentity,
                           public Pool::ISetupable<PoolableGFXHandler>,
                           public Pool::IResetable<PoolableGFXHandler>,
                           public Pool::Scene::IBakeable {
public:
    // The scene pool table its bake operations fill.
    static constexpr ::Corvane::Gameplay::Pool::Scene::ScenePoolRole PoolRole = ::Corvane::Gameplay::Pool::Scene::ScenePoolRole::Gfx;
    static constexpr float FreeDelaySeconds = 0.01f;
    static constexpr float LoopFadeOutSeconds = 0.3f;

    // Authored.
    GraphicsQuality PossibleQualities = GraphicsQuality::Low | GraphicsQuality::Medium | GraphicsQuality::High;
    std::string StartSound;
    std::string LoopSound;
    std::string EndSound;
    std::vector<Sound::TimedSoundComponent> ScheduledSounds;

    // Per run.
    int32_t ActivatedEffects = 0;
    int32_t DeactivatedEffects = 0;
    // Children that play at the current quality; counted once by Init.
    int32_t TargetActivatedEffects = 0;

    // Baked with the template.
    std::vector<Platform::ObjectRef<CvEffect>> ChildParticles;
    int32_t ChildParticlesLength = 0;
    bool HasBeenBaked = false;

    PoolableGFXHandler() = default;
    // A clone keeps the authored and baked settings; its children are remapped to the clone's own.
    PoolableGFXHandler(const PoolableGFXHandler& other);
    ~PoolableGFXHandler() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    // One-time preparation of a fresh instance (bakes first when the template was not baked).
    virtual void Init();
    // Collects the child effects; bakes the effect objects and the staged-animation timelines below
    // the effect too, which nothing else prepares inside a pool.
    void Bake() override;

    void Setup(Pool::CVPool<PoolableGFXHandler>* pool, PoolableGFXHandler* instance) override;
    void Reset() override;

    // Zero, negative and NaN speeds play at 1.
    void Play(float simulationSpeed);
    // Gracefully (children fade out) or at once. A second Stop of the same run does nothing.
    void Stop(bool immediate);
    // Stops only when `run` is still the current run.
    void Stop(bool immediate, uint32_t run);
    void SetupScale(float scaleMultiplier);

    uint32_t Run() const { return _run; }
    bool Initialized() const { return _initialized; }
    bool Active() const { return _active; }
    bool Stopped() const { return _stopped; }
    // The current run has finished (its free may still be pending).
    bool Finished() const { return _finished; }
    bool FreePending() const { return _deactivateWaitForSecondsInstance.InstanceId != 0; }
    Pool::CVPool<PoolableGFXHandler>* OwningPool() const { return _pool; }
    const Platform::Audio::VariationHandle& LoopVariation() const { return _loopVariation; }
    const std::vector<Platform::ObjectRef<CvEffectInfo>>& Timelines() const { return _timelines; }

    void OnDestroy() override;

protected:
    void ChildrenActivatedCallback(int32_t childIndex);
    void OnDeactivateEffect();
    void FinishAndFree();
    void DelayedFinishAndFree();

private:
    // One playing child's pending activation.
    struct ActiveChildrenHelper {
        int32_t _childIndex = 0;
        Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSecondsInstance;
    };

    CvEffect* Child(int32_t index) const;
    void StartChild(CvEffect& child, ActiveChildrenHelper& helper, float simulationSpeed);
    void CancelActivations();
    void EndLoopSound();

    Pool::CVPool<PoolableGFXHandler>* _pool = nullptr;
    // The staged-animation timelines below the effect, baked with it: a stop ends their stages too.
    std::vector<Platform::ObjectRef<CvEffectInfo>> _timelines;
    Platform::Vector3 _originalScale;
    Platform::Audio::VariationHandle _loopVariation;
    Sound::ScheduledSoundSet _scheduledSounds;
    std::vector<ActiveChildrenHelper> _activateChilrenChildrenHelpers;
    // The children that play at this quality, in child order: the runs walk only these.
    std::vector<int32_t> _playing;
    // Activations waiting on their delay: most effects have none, and then a new run or a stop has
    // nothing to cancel.
    int32_t _pendingActivations = 0;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _deactivateWaitForSecondsInstance;
    uint32_t _run = 0;
    bool _active = false;
    bool _stopped = false;
    bool _finished = false;
    bool _initialized = false;
    bool _listening = false;
};

}  // namespace Corvane::Gameplay::Gfx
