#pragma once

#include <cstdint>
#include <functional>

#include "core/collections/Callback.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Skills {
class IBossSkillComponent;
}

namespace Corvane::Gameplay::Unit::Bosses {
class Boss;
}

namespace Corvane::Gameplay::Unit::Controllers {

// The first level's boss controller: the player's controller, wrapped so that the tutorial script
// can switch floor taps off and on, hears when the player casts a skill, cancels one or toggles
// auto-fight, and finds the starting boss's self-buff strengthened. Everything else is the player
// controller's.
//
// Lifetime contract: Setup and Release bracket the level (Release also releases the player
// controller and empties the three event lists, so no script subscriber outlives the level). A boss
// that goes away while it is being added is abandoned.
class InitialTutorialBossController {
public:
    // The attack power the starting boss's self-buff adds.
    static constexpr float TutorialAttackPowerModifier = 3000.0f;

    static inline bool HandleInput = false;
    static inline Callback<> OnToggleAutoFight{1};
    static inline Callback<Skills::IBossSkillComponent*> OnCastSkill{1};
    static inline Callback<> OnSkillCanceled{1};

    static void Setup();
    static void Release();
    static bool IsSetup() { return _setUp; }

    static Bosses::Boss* PlayerControlledBoss();
    static std::function<void(Bosses::Boss&, Platform::Vector3)>& GoToPositionMethod();
    static Callback<>& OnPlayerControlledDie();
    static Callback<>& OnPlayerControlledBossAdded();

    // A frame-stepped task: the player controller's own add, then auto-attack off and the self-buff
    // strengthened.
    static Platform::Task AddBossEntity(IEntity& entity);
    static void SetAutoAttack(bool state);
    // True when a cast was started.
    static bool SkillButtonClicked(Skills::IBossSkillComponent& skill);
    static void StopBoss(Bosses::Boss& boss);
    static void StopAndPauseAll();
    static void UnpauseAll();

    static void OnGroundTapped(Platform::Vector3 position);
    static void OnGroundTappedContinuous(Platform::Vector3 position);

    // Every attack-power effect of the first self-buff among the boss's skills gets the tutorial
    // modifier; false when the boss has no self-buff.
    static bool StrengthenSelfBuff(Bosses::Boss& boss);

private:
    static void GroundTapped(Platform::Vector3 position) { OnGroundTapped(position); }
    static void GroundTappedContinuous(Platform::Vector3 position) { OnGroundTappedContinuous(position); }

    static inline bool _setUp = false;
    static inline std::uint32_t _generation = 0;
    static inline Callbacks::Action<Platform::Vector3> _onGroundTapped;
    static inline Callbacks::Action<Platform::Vector3> _onGroundTappedContinuous;
};

}  // namespace Corvane::Gameplay::Unit::Controllers
