#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "units/boss/controllers/IBossControllerServices.h"

namespace Corvane::Gameplay::UI::InGame::Trackers {
class TrackerInstance;
}

namespace Corvane::Gameplay::Gfx {

// What the boss controllers show and hear: sounds, the default and pooled effects, floor taps from
// the level's touch input, health bars and screen-edge trackers. The rest of the controllers' services
// (the set-up, the walk, the game state, the catalogue) is the level's, which builds on this one.
class BossControllerPresentation : public Unit::Bosses::IBossControllerServices {
public:
    void PlaySound(const std::string& name, const Platform::Transform& at) override;
    void PlayDefaultPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed) override;
    void PlayUnscaledDefaultPooledGfxAtPosition(int gfxId, Platform::Vector3 position, float speed) override;
    void PlayPooledGfxAtPosition(Platform::Transform& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale,
                                 float speed) override;

    void ShowInputMarker() override;
    void HideInputMarker() override;
    Callback<Platform::Vector3>& OnFloorTapped() override;
    Callback<Platform::Vector3>& OnFloorTappedContinuous() override;

    void RegisterHealthBar(Unit::Components::AliveEntityComponent& alive, Unit::Teams team) override;
    void UnregisterHealthBar(Unit::Components::AliveEntityComponent& alive) override;
    // The tracker follows the target itself; `offset` is not applied. A tracker index outside the
    // tracker kinds gives none.
    int CreateTracker(Platform::Transform& target, Platform::Vector3 offset, int trackerIndex, bool startHidden) override;
    // An id whose tracker is already gone (removed, or the level's trackers released) does nothing.
    void RemoveTracker(int trackerId, bool instant) override;

private:
    struct TrackerEntry {
        int Id = 0;
        UI::InGame::Trackers::TrackerInstance* Instance = nullptr;
        std::uint32_t Registration = 0;
    };

    std::vector<TrackerEntry> _trackers;
    int _nextTracker = 0;
};

}  // namespace Corvane::Gameplay::Gfx
