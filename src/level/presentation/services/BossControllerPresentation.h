#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "units/boss/controllers/IBossControllerServices.h"

#include "level/LevelSeams.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Followers {
class UIFollowTargetEnhanced;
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

    void AddHealthBarToPool(int healthBarType) override;
    void RegisterHealthBar(Unit::Components::AliveEntityComponent& alive, Unit::Teams team) override;
    void UnregisterHealthBar(Unit::Components::AliveEntityComponent& alive) override;
    // A tracker of the level's tracker handler from the template of its kind (a `TrackerIndex`), over
    // the target by `offset`. A kind without a template, or a level without the handler, gives none.
    int CreateTracker(Platform::Transform& target, Platform::Vector3 offset, int trackerIndex, bool startHidden) override;
    // An id whose tracker is already gone (removed, or the level's trackers released) does nothing.
    void RemoveTracker(int trackerId, bool instant) override;

private:
    static constexpr Util::TableSlot<&Level::LevelSeams::TrackerTemplates> TrackerTemplates{};

    // A tracker's object is destroyed when it is removed, so a number never reaches another's.
    struct TrackerEntry {
        int Id = 0;
        Platform::ObjectRef<Followers::UIFollowTargetEnhanced> Follower;
    };

    std::vector<TrackerEntry> _trackers;
    int _nextTracker = 0;
};

}  // namespace Corvane::Gameplay::Gfx
