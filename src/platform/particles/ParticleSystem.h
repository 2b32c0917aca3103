#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/particles/ParticleCall.h"

namespace Platform {

// The headless particle emitter. It draws nothing: it knows when it emits and for how long the
// particles it emitted live, on its own clock (scaled game time times its simulation speed), so that
// "is anything alive" answers as the engine's would. A non-looping system emits for Duration and
// stops emitting by itself; a stopped one (or one whose emission is switched off) keeps its
// particles alive for StartLifetime after its last emission. Deactivating the object clears it.
class ParticleSystem : public Component {
public:
    // Main settings.
    float Duration = 5.0f;
    bool Loop = true;
    float StartLifetime = 5.0f;
    bool PlayOnAwake = false;
    Color StartColor = Color(1, 1, 1, 1);
    // The force-over-lifetime module's force (nothing is simulated; read by tests and callers).
    Vector3 ForceOverLifetime{};

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // With children: this system and every system below it (inactive ones included).
    void Play(bool withChildren = true);
    // Stops emitting; live particles finish their lives.
    void Stop(bool withChildren = true);
    // Drops every live particle at once.
    void Clear(bool withChildren = true);

    bool IsPlaying() const { return playing_; }
    bool IsEmitting() const;
    bool IsAlive(bool withChildren = true) const;

    bool EmissionEnabled() const { return emissionEnabled_; }
    void SetEmissionEnabled(bool on);
    float SimulationSpeed() const { return simulationSpeed_; }
    void SetSimulationSpeed(float speed);

    // Seconds of its own clock since the last Play.
    float PlaybackTime() const { return clock_ - playStart_; }

    bool RecordJournal = true;
    // Whether any system keeps its journal: tests read them; a run that never does switches them off
    // for every system at once, so that no pooled effect's journal grows while a level plays.
    static inline bool JournalsKept = true;
    const std::vector<ParticleCall>& Journal() const { return journal_; }
    void ClearJournal() { journal_.clear(); }
    int PlayCount() const;

    // Advances the system's own clock; Update calls it with the scaled delta.
    void Advance(float scaledSeconds);

private:
    // This system alone, or with every system below it, inactive ones included, until `each` returns
    // false; walked without a list of them, so a pooled effect's checks in a steady frame allocate nothing.
    template <class Each>
    void ForFamily(bool withChildren, Each&& each) const {
        if (!withChildren) {
            each(const_cast<ParticleSystem*>(this));
            return;
        }
        GetGameObject()->VisitComponentsInChildren<ParticleSystem>(each, true);
    }
    bool SelfAlive() const;
    void Record(ParticleCall::Kind op, float value);
    void EndEmission();

    std::vector<ParticleCall> journal_;
    float simulationSpeed_ = 1.0f;
    bool emissionEnabled_ = true;
    bool playing_ = false;
    bool emittingWindow_ = false;  // inside Play..Stop (and within Duration when not looping)
    bool hasParticles_ = false;
    float clock_ = 0.0f;
    float playStart_ = 0.0f;
    float lastEmission_ = 0.0f;  // clock time at which emission last ended
};

}  // namespace Platform
