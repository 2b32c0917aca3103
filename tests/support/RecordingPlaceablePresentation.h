/*
 * Plays the part of the effect and gizmo service for placeables. Starting an effect or a gauge
 * records its details and returns an id, which the caller passes back to stop it. The vectors keep
 * the full history, while the two sets hold just the ids still active, so a test can check that a
 * placeable cleaned up after itself.
 */
#pragma once

#include <set>
#include <vector>

#include "core/registry/ScopedSlot.h"
#include "units/core/placeables/IPlaceablePresentation.h"

namespace TestSupport {

// Records the effects and gauges the placeables ask for; installs itself while it lives.
class RecordingPlaceablePresentation final : public Corvane::Gameplay::Placeables::IPlaceablePresentation {
public:
    struct Gauge {
        Corvane::Gameplay::Unit::Teams Team;
        Platform::Vector3 Position;
        float Duration;
        float Radius;
    };

    RecordingPlaceablePresentation() = default;

    int PlayPooledGfx(Corvane::Gameplay::Gfx::PoolableGFXHandler& effect, Platform::Vector3 position, Platform::Vector3, float) override {
        Played.push_back(&effect);
        PlayedAt.push_back(position);
        // Effects and gauges draw from one counter that is raised before use. An effect followed
        // by a gauge gets ids 1 and 2, so 0 is not handed out and StopGfx(2) cannot end the gauge
        // by accident.
        Running.insert(++_nextId);
        return _nextId;
    }
    void StopGfx(int gfxId) override { Running.erase(gfxId); }
    int CreateFillingGaugeGizmo(Corvane::Gameplay::Unit::Teams team, Platform::Vector3 position, float duration, float radius) override {
        Gauges.push_back({team, position, duration, radius});
        OpenGauges.insert(++_nextId);
        return _nextId;
    }
    // Erasing an unknown or already cancelled id does nothing, so repeated cancels are harmless
    // here.
    void CancelGizmo(int gizmoId) override { OpenGauges.erase(gizmoId); }

    std::vector<const Corvane::Gameplay::Gfx::PoolableGFXHandler*> Played;
    std::vector<Platform::Vector3> PlayedAt;
    std::vector<Gauge> Gauges;
    std::set<int> Running;
    std::set<int> OpenGauges;

private:
    int _nextId = 0;
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Placeables::IPlaceablePresentation*> _slot{Corvane::Gameplay::Placeables::IPlaceablePresentation::Current, static_cast<Corvane::Gameplay::Placeables::IPlaceablePresentation*>(this)};
};

}  // namespace TestSupport
