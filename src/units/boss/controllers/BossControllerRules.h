#pragma once

#include <cstdint>
#include <memory>

#include "core/collections/CVCollection.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Unit::Skills {
class HighestPrioritySkillChooser;
class IBossSkillComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {

class Boss;

// The rules both boss controllers share: the per-frame upkeep of a boss, whether it can act, the
// stop, the choice and cast of the next skill, the death and the reset when a controller lets it go.
class BossControllerRules {
public:
    static constexpr std::uint32_t UpdateFrameInterval = 20;
    // StopOption bits of a dying boss: everything but the animation (its death animation plays).
    static constexpr std::int32_t DeathStopOptions = 2147483645;

    // Attributes, regeneration, cooldowns (skills and trinkets) and priorities.
    static void UpdateEveryFrame(Boss& boss, bool onlyBasicAttacks);
    // Not dead, stunned or paused.
    static bool CanAct(const Boss& boss);
    // The StopOption bits: Skill cancels the cast, Movement stops the walk, Animation returns to the
    // default state at once; a carried unit is always dropped and the heal list left.
    static void StopBoss(Boss& boss, std::int32_t options);
    // Stops every living boss of a controller with the options and pauses it; UnpauseAll lifts the pause.
    using BossList = std::unique_ptr<Collections::CVCollection<Platform::ObjectRef<Boss>>>;
    static void StopAndPauseAll(const BossList& bosses, std::int32_t options);
    static void UnpauseAll(const BossList& bosses);
    // The available skill of highest priority, or none.
    static Skills::IBossSkillComponent* Choose(Boss& boss, Skills::HighestPrioritySkillChooser& chooser);
    // While casting: false when the chosen skill is the current one or the current one may not be
    // cut for a better one; otherwise the current one is cancelled. True when casting may go on.
    static bool MakeRoomFor(Boss& boss, Skills::IBossSkillComponent& chosen);
    // The death: stop, status Dead, out of the world grid, death animation and effect, effects
    // removed, death events. The controller's own handlers are its own business.
    static void Die(Boss& boss);
    // Attributes and status back to their starting values.
    static void ResetToOriginal(Boss& boss);
};

}  // namespace Corvane::Gameplay::Unit::Bosses
