/*
 * Plays the particle systems under its object and finds out by timed checks when they have died.
 * Enabling or fading out schedules a check; DisableParticle either switches the object off or
 * schedules the next one, so the chain goes on until no particle is left. The handle in
 * _waitForSeconds stands for the one pending check, and disabling or destroying the component
 * cancels it.
 */
#include "level/presentation/effects/CvEffectShuriken.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/particles/ParticleSystem.h"

namespace Corvane::Gameplay::Gfx {

void CvEffectShuriken::Awake() { _system = GetGameObject()->GetComponent<Platform::ParticleSystem>(); }

void CvEffectShuriken::CacheSystems() {
    _system = GetGameObject()->GetComponent<Platform::ParticleSystem>();
    _systems = GetGameObject()->GetComponentsInChildren<Platform::ParticleSystem>(true);
}

void CvEffectShuriken::Bake() { CacheSystems(); }

void CvEffectShuriken::OnEnable() {
    // Covers an object that was not baked; a list already filled is kept.
    if (_systems.empty()) CacheSystems();
    for (Platform::ParticleSystem* ps : _systems) {
        if (!ps->EmissionEnabled()) ps->SetEmissionEnabled(true);
        if (!IgnoreSimulationSpeed) ps->SetSimulationSpeed(EffectiveSpeed());
    }
    if (_system == nullptr) return;
    _system->Play(true);
    // A looping system gets no check here, since it does not run out by itself; its first check
    // comes from FadeOut.
    if (!_system->Loop) ScheduleEndCheck(_system->StartLifetime);
}

void CvEffectShuriken::ScheduleEndCheck(float seconds) {
    // One pending check at a time: a check left behind would run on into the next activation.
    Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
    Platform::ObjectRef<CvEffectShuriken> self(this);
    _waitForSeconds = Tasks::WaitForSecondsManager::WaitForSeconds(seconds, [self] {
        if (CvEffectShuriken* s = self.Get()) s->DisableParticle();
    });
}

void CvEffectShuriken::DisableParticle() {
    // The check that led here has fired, so its handle is dropped before a new one may be stored.
    _waitForSeconds = {};
    if (_system == nullptr) return;
    if (!_system->IsAlive(true)) {
        GetGameObject()->SetActive(false);
        return;
    }
    // With a start lifetime of 2 s the checks come about 2.0, 2.1, 2.2 s after the start, until
    // one finds nothing alive.
    ScheduleEndCheck(RecheckSeconds);
}

void CvEffectShuriken::FadeOut() {
    if (_system == nullptr) return;
    _system->Stop(true);
    for (Platform::ParticleSystem* ps : _systems) ps->SetEmissionEnabled(false);
    if (GetGameObject()->ActiveSelf() && GetGameObject()->ActiveInHierarchy()) ScheduleEndCheck(_system->StartLifetime);
}

void CvEffectShuriken::OnDisable() {
    CvEffect::OnDisable();
    Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
}

void CvEffectShuriken::OnDestroy() {
    Tasks::WaitForSecondsManager::CancelInstance(_waitForSeconds);
    _waitForSeconds = {};
    CvEffect::OnDestroy();
}

}  // namespace Corvane::Gameplay::Gfx
