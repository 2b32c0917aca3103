#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "level/presentation/effects/GFXSound.h"
#include "platform/audio/VariationHandle.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Gfx {

class CvEffect;

// The effect of a screen or a model (chest openings, rewards, achievements): it plays its children
// after their delays with start, loop, end and additional sounds, counts their ends, reports
// completion once they have all ended and hides itself half a second later (handing itself to the
// "ScenePool" spawn pool when it has one). A new Play cancels what the last run left pending.
class GFXHandler : public Platform::Component {
public:
    static constexpr float HideDelaySeconds = 0.5f;
    static constexpr const char* ScenePoolName = "ScenePool";

    std::string SoundStart;
    std::string SoundLoop;
    float SoundLoopFadeoutTime = 0.3f;
    std::string SoundEnd;
    std::vector<GFXSound> AdditionalSounds;
    std::optional<Callback<>> OnDeathComplete;

    GFXHandler() = default;
    GFXHandler(const GFXHandler& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void Awake() override;
    void OnDestroy() override;

    // Once, before the first play. Every caller passes notUnitRelated true, no pool and scale 1.
    void Setup(bool notUnitRelated, bool hasPool, float scaleMultiplier);
    virtual void Bake();
    virtual void Play();
    virtual void Stop(bool immediate);
    virtual void DispatchDeathComplete();

    int ActivatedEffects() const { return _activatedEffects; }
    int DeactivatedEffects() const { return _deactivatedEffects; }
    bool Confirmed() const { return _confirmed; }
    const std::vector<Platform::ObjectRef<CvEffect>>& Children() const { return _childParticles; }

protected:
    void FadeOutChildren();

private:
    void Listen(bool on);
    void OnDeath();
    void OnDeathConfirmed();
    // Whether a task of this object would run: it is shown, enabled and not on its way out.
    bool CanRunTasks() const;
    void CancelRun();
    static Platform::Task ActivateEffect(GFXHandler* self, int index, float seconds);
    static Platform::Task PlayGFXSound(GFXHandler* self, GFXSound sound);
    static Platform::Task RunOnDeath(GFXHandler* self);

    std::vector<Platform::ObjectRef<CvEffect>> _childParticles;
    int _activatedEffects = 0;
    int _deactivatedEffects = 0;
    bool _baked = false;
    bool _listening = false;
    Platform::Audio::VariationHandle _loopSoundResult;
    bool _notUnitRelated = true;
    bool _hasPool = false;
    std::optional<Platform::Vector3> _originalScale;
    bool _stopped = false;
    bool _confirmed = false;
    std::vector<Platform::TaskHandle> _activations;
    std::vector<Platform::TaskHandle> _sounds;
    std::vector<Platform::Audio::VariationHandle> _soundLoops;
    Platform::TaskHandle _hide;
};

}  // namespace Corvane::Gameplay::Gfx
