/*
 * Tracks whether a particle system emits and whether its particles still live, using three flags
 * and a private clock. Play opens the emitting window, Stop or the end of Duration closes it, and
 * Advance ages the remaining particles from lastEmission_. Requests are journalled before they
 * take effect, even those that change nothing.
 */
#include "platform/particles/ParticleSystem.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Platform {

// Copies the settings only: the copy starts stopped, with its clock at 0 and an empty journal.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), Duration(other.Duration), Loop(other.Loop), StartLifetime(other.StartLifetime),
      PlayOnAwake(other.PlayOnAwake), StartColor(other.StartColor), ForceOverLifetime(other.ForceOverLifetime), RecordJournal(other.RecordJournal), simulationSpeed_(other.simulationSpeed_),
      emissionEnabled_(other.emissionEnabled_) {}

void ParticleSystem::OnEnable() {
    if (PlayOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    playing_ = false;
    emittingWindow_ = false;
    hasParticles_ = false;
}

void ParticleSystem::Update() { Advance(Time::deltaTime()); }

void ParticleSystem::Advance(float scaledSeconds) {
    if (!playing_ && !hasParticles_) return;
    // A zero, negative or non-finite speed freezes the clock, so it never runs backwards or turns
    // into NaN.
    const float speed = std::isfinite(simulationSpeed_) && simulationSpeed_ > 0.0f ? simulationSpeed_ : 0.0f;
    clock_ += scaledSeconds * speed;
    if (emittingWindow_ && !Loop && clock_ - playStart_ >= Duration) {
        emittingWindow_ = false;
        // Uses the exact end of the window, not the current clock. With Duration 5, StartLifetime
        // 5 and a start at 0, a frame landing on 5.4 still lets particles expire at 10, not 10.4.
        if (emissionEnabled_) lastEmission_ = playStart_ + Duration;
    }
    // Checked after the window closes, so one long step to 12 ends both emission and particles.
    if (!IsEmitting() && hasParticles_ && clock_ - lastEmission_ >= StartLifetime) hasParticles_ = false;
    if (!emittingWindow_ && !hasParticles_) playing_ = false;
}

void ParticleSystem::Record(ParticleCall::Kind op, float value) {
    if (RecordJournal && JournalsKept) journal_.push_back(ParticleCall{op, value, Time::time()});
}

void ParticleSystem::EndEmission() {
    // Must run before the flags change, since IsEmitting reads them; afterwards the moment of last
    // emission would be lost.
    if (IsEmitting()) lastEmission_ = clock_;
}

void ParticleSystem::Play(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem* p) {
        p->Record(ParticleCall::Kind::Play, 0.0f);
        // Returning true carries on to the children, while playStart_ stays put for this system.
        if (p->emittingWindow_) return true;  // already playing: the engine keeps going
        p->playing_ = true;
        p->emittingWindow_ = true;
        p->playStart_ = p->clock_;
        if (p->emissionEnabled_) p->hasParticles_ = true;
        return true;
    });
}

void ParticleSystem::Stop(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem* p) {
        p->Record(ParticleCall::Kind::Stop, 0.0f);
        p->EndEmission();
        p->emittingWindow_ = false;
        // With particles left, playing_ stays true until Advance sees the last of them expire.
        if (!p->hasParticles_) p->playing_ = false;
        return true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForFamily(withChildren, [](ParticleSystem* p) {
        p->Record(ParticleCall::Kind::Clear, 0.0f);
        p->hasParticles_ = false;
        if (!p->emittingWindow_) p->playing_ = false;
        return true;
    });
}

bool ParticleSystem::IsEmitting() const { return playing_ && emittingWindow_ && emissionEnabled_; }

bool ParticleSystem::SelfAlive() const { return IsEmitting() || hasParticles_; }

bool ParticleSystem::IsAlive(bool withChildren) const {
    bool alive = false;
    ForFamily(withChildren, [&alive](ParticleSystem* p) {
        alive = p->SelfAlive();
        // Returning false ends the walk at the first living system.
        return !alive;
    });
    return alive;
}

void ParticleSystem::SetEmissionEnabled(bool on) {
    Record(ParticleCall::Kind::Emission, on ? 1.0f : 0.0f);
    if (on == emissionEnabled_) return;
    if (!on) EndEmission();
    emissionEnabled_ = on;
    // Switching emission on inside an open window counts as having particles at once.
    if (on && playing_ && emittingWindow_) hasParticles_ = true;
}

void ParticleSystem::SetSimulationSpeed(float speed) {
    Record(ParticleCall::Kind::SimulationSpeed, speed);
    simulationSpeed_ = speed;
}

// Counted from the journal, so it misses plays made while recording was off or before
// ClearJournal.
int ParticleSystem::PlayCount() const {
    int n = 0;
    for (const auto& c : journal_) {
        if (c.Op == ParticleCall::Kind::Play) ++n;
    }
    return n;
}

}  // namespace Platform
