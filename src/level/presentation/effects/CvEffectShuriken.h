#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "level/presentation/effects/CvEffect.h"

namespace Platform {
class ParticleSystem;
}

namespace Corvane::Gameplay::Gfx {

// Particle systems in an effect. When enabled it plays its systems; a non-looping one checks after
// the root's start lifetime, and every 0.1 s from then, whether any particle is left, and
// deactivates its object when none is. FadeOut stops emission and lets the particles die first.
class CvEffectShuriken : public CvEffect {
public:
    static constexpr float RecheckSeconds = 0.1f;

    CvEffectShuriken() = default;
    // A clone finds its own systems: references to the template's are not copied.
    CvEffectShuriken(const CvEffectShuriken& other) : CvEffect(other) {}

    void Awake() override;
    void Bake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FadeOut() override;

    bool EndCheckPending() const { return _waitForSeconds.InstanceId != 0; }

private:
    void CacheSystems();
    void ScheduleEndCheck(float seconds);
    void DisableParticle();

    Platform::ParticleSystem* _system = nullptr;
    std::vector<Platform::ParticleSystem*> _systems;
    Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSeconds;
};

}  // namespace Corvane::Gameplay::Gfx
