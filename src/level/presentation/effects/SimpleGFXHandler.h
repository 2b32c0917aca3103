#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "core/loop/CVTask.h"
#include "core/loop/WaitForSecondsManager.h"
#include "level/presentation/sound/ScheduledSoundSet.h"
#include "level/presentation/sound/TimedSoundComponent.h"
#include "platform/audio/VariationHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {

class CvEffect;

// The unpooled twin of PoolableGFXHandler, for effects that are part of another object (projectile
// trails, loot, placeables, interface parts). Every child plays, delays are not divided by a speed,
// and each return to idle (0.001 s after the last child ended) is reported through OnDisableCallback.
class SimpleGFXHandler : public Platform::Component {
public:
    static constexpr float ResetDelaySeconds = 0.001f;
    static constexpr float LoopFadeOutSeconds = 0.3f;

    std::string StartSound;
    std::string LoopSound;
    std::string EndSound;
    std::vector<Sound::TimedSoundComponent> ScheduledSounds;
    int32_t ActivatedEffects = 0;
    int32_t DeactivatedEffects = 0;
    Callback<> OnDisableCallback{1, false};
    std::vector<Platform::ObjectRef<CvEffect>> ChildParticles;
    int32_t ChildParticlesLength = 0;
    bool HasBeenBaked = false;

    SimpleGFXHandler() = default;
    SimpleGFXHandler(const SimpleGFXHandler& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void Init();
    virtual void Bake();
    void Play();
    void Stop(bool immediate);
    void SetupScale(float scaleMultiplier);
    void Reset();

    bool Stopped() const { return _stopped; }
    bool Initialized() const { return _initialized; }

    void OnDestroy() override;

private:
    CvEffect* Child(int32_t index) const;
    void OnDeactivateEffect();
    void FinishAndFree();
    void CancelActivations();
    void EndLoopSound();

    Platform::Vector3 _originalScale;
    Platform::Audio::VariationHandle _loopVariation;
    Sound::ScheduledSoundSet _scheduledSounds;
    std::vector<Tasks::WaitForSecondsManager::WaitForSecondsInstance> _activations;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _deactivateWaitForSecondsInstance;
    bool _stopped = false;
    bool _finished = false;
    bool _initialized = false;
};

}  // namespace Corvane::Gameplay::Gfx
