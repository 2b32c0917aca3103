#pragma once

#include <cstdint>
#include <functional>

#include "core/collections/Action.h"
#include "core/collections/Callback.h"
#include "core/registry/ContextStates.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "units/UnitStateSlot.h"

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

    // Floor taps move the boss (the tutorial script switches them off and on); the running fight's.
    static bool& HandleInput() { return S().HandleInput; }
    // What the tutorial script hears of the player, the running fight's.
    static Callback<>& OnToggleAutoFight() { return S().ToggleAutoFight; }
    static Callback<Skills::IBossSkillComponent*>& OnCastSkill() { return S().CastSkill; }
    static Callback<>& OnSkillCanceled() { return S().SkillCanceled; }

    static void Setup();
    static void Release();
    static bool IsSetup() { return S().SetUp; }
    // Whether a take-over stamped with that number belongs to the running set-up.
    static bool IsCurrent(std::uint32_t generation);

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

    // The floor-tap subscriptions: the same function's actions compare equal, so each is made anew.
    static Callbacks::Action<Platform::Vector3> TappedAction() { return Callbacks::Action<Platform::Vector3>(&InitialTutorialBossController::GroundTapped); }
    static Callbacks::Action<Platform::Vector3> TappedContinuousAction() {
        return Callbacks::Action<Platform::Vector3>(&InitialTutorialBossController::GroundTappedContinuous);
    }
    // The running fight's switches; a fight that ends set up takes its floor taps off the services.
    struct Tutorial final : Util::ContextStates::State {
        static constexpr UnitStateSlot Slot = UnitStateSlot::InitialTutorialBossController;
        ~Tutorial() override;
        bool HandleInput = false;
        bool SetUp = false;
        // Stamped on the boss's take-over, so that one finishing after a release (or in another
        // fight) adjusts nothing.
        std::uint32_t Generation = 0;
        Callback<> ToggleAutoFight{1};
        Callback<Skills::IBossSkillComponent*> CastSkill{1};
        Callback<> SkillCanceled{1};
    };
    static Tutorial& S();
    static void UnregisterTaps();
};

}  // namespace Corvane::Gameplay::Unit::Controllers
