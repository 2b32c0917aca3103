#pragma once

#include <string>

#include "core/collections/Callback.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "units/core/combat/Teams.h"
#include "units/UnitSeams.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class MovementComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {

class Boss;

// What the boss controllers need of the layers beside and above the unit core: the boss set-up, the
// walk, sounds and default effects, the walk-target marker, floor taps, the game state, the skill
// catalogue's trinket chances, health bars, screen-edge trackers and the hired boss's id. The level
// installs one; until then the set-up is the unit core's (BossSetup) and every other call does
// nothing (nothing is tapped, nothing is shown).
class IBossControllerServices {
public:
    virtual ~IBossControllerServices() = default;

    // The boss set-up (components, skills, caster); may take several frames.
    virtual Platform::Task SetupBoss(Boss& boss);
    virtual void GoToPosition(Components::MovementComponent& movement, Platform::Vector3 position);

    virtual void PlaySound(const std::string& name, const Platform::Transform& at);
    virtual void PlayDefaultPooledGfxAndReparent(int gfxId, Platform::Transform& parent, float speed);
    virtual void PlayUnscaledDefaultPooledGfxAtPosition(int gfxId, Platform::Vector3 position, float speed);
    virtual void PlayPooledGfxAtPosition(Platform::Transform& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale, float speed);
    virtual void ShowInputMarker();
    virtual void HideInputMarker();

    virtual Callback<Platform::Vector3>& OnFloorTapped();
    virtual Callback<Platform::Vector3>& OnFloorTappedContinuous();

    // The game runs (not in a menu, reviving or with the AI paused).
    virtual bool IsPlaying();
    // The trinket's chance per decision slot, in percent, from the skill catalogue (0: unknown).
    virtual float TrinketChanceToCast(int activeSkillId);

    // Adds one bar widget of the given health-bar type to the scene pool, so that a boss that comes
    // into a level with a bar kind the level did not bake gets one when it registers.
    virtual void AddHealthBarToPool(int healthBarType);
    virtual void RegisterHealthBar(Components::AliveEntityComponent& alive, Teams team);
    virtual void UnregisterHealthBar(Components::AliveEntityComponent& alive);
    // A screen-edge tracker of the boss's transform with that tracker template; its id (0: none).
    virtual int CreateTracker(Platform::Transform& target, Platform::Vector3 offset, int trackerIndex, bool startHidden);
    virtual void RemoveTracker(int trackerId, bool instant);
    // The entity id of the boss hired for this level (0: none). Unless overridden, it is read from
    // HiredBossIdSource, which the layer that keeps the player's record installs.
    virtual int BossForHireId();
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::HiredBossIdSource> HiredBossIdSource{};

    static IBossControllerServices& Current();
    static void Install(IBossControllerServices* services) { _installed = services; }

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BossControllerServices> _installed{};
};

}  // namespace Corvane::Gameplay::Unit::Bosses
