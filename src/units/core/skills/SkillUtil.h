#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "units/core/combat/FindTargetType.h"
#include "units/core/entities/BossType.h"
#include "units/core/skills/BasicSkillDataWrapper.h"
#include "units/core/skills/BossBasicSkillDataWrapper.h"
#include "units/core/skills/Behaviour.h"
#include "units/core/skills/CameraEffectsSettings.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"
#include "units/core/skills/TargetlessEventlessSkillDataWrapper.h"
#include "units/core/skills/ISkillDefinition.h"
#include "units/core/skills/SkillAnimation.h"
#include "units/core/skills/SkillApplicableEffectWrapper.h"
#include "units/core/skills/SkillCastPositionChooserType.h"
#include "units/core/skills/SkillPriority.h"
#include "units/core/skills/TargetSkillDataWrapper.h"

namespace Corvane::Gameplay::Unit {
class Entity;
class IEntity;
}

namespace Corvane::Gameplay::Unit::Npc {
class CompanionComponent;
class CompanionDefinition;
class WanderComponent;
class WanderDefinition;
}

namespace Corvane::Gameplay::Unit::Components {
class AnimationComponent;
class AttributeComponent;
class BossSkillCasterComponent;
class BossUnitComponent;
class CombatantComponent;
class ISkillCasterComponent;
class IUnitComponent;
class SkillCasterComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {

class GoToForcedPositionDefinition;
class GoToForcedTargetComponent;
class IBossSkillComponent;
class ISkillComponent;
class IUnitSkillComponent;

// The rules of units' active skills: keeping a caster consistent (skills, basic attacks, one priority
// per skill at the same index, cooldowns, the cast state) and firing its cast events; the skills'
// data wrappers, animations and target searches; and the baking of animation timelines.
class SkillUtil {
public:
    // Caster set-up and release.
    static void SetupSkillCasterComponent(Components::SkillCasterComponent& caster);
    static void ReleaseSkillCasterComponent(Components::SkillCasterComponent& caster);
    static void ReleaseBossSkillCasterComponent(Components::BossSkillCasterComponent& caster);
    // Fills a boss's caster from the boss skills of its entity's cached list: those whose active skill
    // id is one of the trinket ids become its trinket skills, the rest its skills (basic attacks
    // among them); each is set up (a skill that cannot be is logged and kept) and baked.
    static void SetupBossSkillCasterComponent(Components::BossSkillCasterComponent& caster, const std::vector<int>& trinketSkillIds);
    static void AddDynamicSkillToCaster(Components::SkillCasterComponent& caster, IUnitSkillComponent& skill);
    // The skills a spawn gives a live unit, made on the unit's object; the caller adds each to the
    // unit's caster (AddDynamicSkillToCaster, or AddDynamicSkillToBossCaster for a boss), which sets
    // it up. None when the unit has no object. The go-to-position skill takes a copy of the definition.
    static GoToForcedTargetComponent* CreateGoToTargetSkill(Unit::Entity& owner, const GoToForcedPositionDefinition& definition);
    // A copy of the definition, centred on the spawn position.
    static Npc::WanderComponent* CreateWanderSkill(IEntity& owner, const Npc::WanderDefinition& definition, Platform::Vector3 spawnPosition);
    // Following `followed`, on a copy of the definition.
    static Npc::CompanionComponent* CreateCompanionSkill(IEntity& followed, IEntity& follower, const Npc::CompanionDefinition& definition);
    static void AddDynamicSkillToBossCaster(Components::BossSkillCasterComponent& caster, IBossSkillComponent& skill);
    static void RemoveSkillFromCaster(Components::SkillCasterComponent& caster, IUnitSkillComponent& skill);
    static void RemoveSkillFromBossCaster(Components::BossSkillCasterComponent& caster, IBossSkillComponent& skill);

    // Cooldowns. The single-player factor is 1 without reduction and falls toward 2/3 as the
    // reduction grows; the countdown divides the frame time by it, so reduction shortens cooldowns.
    static float GetCooldownReductionValue(const Components::AttributeComponent& attributes, const Components::IUnitComponent& unit);
    static float MultiplayerGetCooldownReduction(const Components::AttributeComponent& attributes, const Components::IUnitComponent& unit);
    static void UpdateSkillCasterCooldowns(Components::SkillCasterComponent& caster, float factor);
    // What a frame takes off a cooldown: the reduction divides the elapsed time (a factor of 0.75
    // makes a cooldown a third shorter); a factor that is not positive (which no attribute value
    // gives) counts as no reduction.
    static float CountdownStep(float factor) { return Platform::Time::deltaTime() / (factor > 0.0f ? factor : 1.0f); }
    // The same countdown over the floats of skills whose cooldowns are plain (IUnitSkillComponent::
    // PlainCooldown), in the list's order: the same steps, without a call for each skill. Inline, as a
    // crowd's walk runs it for every unit every frame.
    static void CountDownPlainCooldowns(float* const* cooldowns, std::size_t count, float factor) {
        CountDownEach(count, factor, [cooldowns](std::size_t i) -> float& { return *cooldowns[i]; });
    }
    // The same for cooldowns that lie side by side (a record's cells).
    static void CountDownPlainCells(float* cells, std::size_t count, float factor) {
        CountDownEach(count, factor, [cells](std::size_t i) -> float& { return cells[i]; });
    }
    static void UpdateBossSkillCasterCooldowns(Components::BossSkillCasterComponent& caster, float factor);
    static void UpdateTrinketSkillCasterCooldowns(Components::BossSkillCasterComponent& caster, float factor);
    static void UpdateSkillCasterCooldownsMultiplayer(Components::SkillCasterComponent& caster, float reduction);
    // A skill of the caster left ready: the battle's countdown visits it again (nothing when the
    // caster does not list it).
    static void MarkCooling(Components::SkillCasterComponent& caster, const IUnitSkillComponent& skill);
    static void IncrementSkillCasterCooldowns(Components::SkillCasterComponent& caster, float seconds);

    // Priorities.
    static void UpdateSkillCasterPriorities(Components::SkillCasterComponent& caster);
    static void UpdateBossSkillCasterPriorities(Components::BossSkillCasterComponent& caster, bool onlyBasicAttacks);
    static SkillPriority GetDefaultPriority(Components::SkillCasterComponent& caster, IUnitSkillComponent& skill);
    static SkillPriority GetBossDefaultPriority(Components::BossSkillCasterComponent& caster, IBossSkillComponent& skill);
    static SkillPriority GetMaxPriority(ISkillComponent& skill) { return SkillPriority{&skill, SkillPriority::MaxPriority}; }
    static SkillPriority GetMinPriority(ISkillComponent& skill) { return SkillPriority{&skill, SkillPriority::MinPriority}; }

    // Availability.
    static bool IsSkillAvailable(IEntity& entity, bool isBasicAttack, float cooldown);
    static bool IsSkillAvailableWhenSilenced(IEntity& entity, bool isBasicAttack);
    static bool IsSkillCooledDown(float cooldown) { return cooldown <= 0.0f; }

    // Cast state and events.
    static void StartSkillCast(IUnitSkillComponent& skill, Components::SkillCasterComponent& caster);
    static void StartAttackSkillCast(IUnitSkillComponent& skill, Components::SkillCasterComponent& caster,
                                     Components::CombatantComponent& combatant,
                                     const Callbacks::Action<Components::CombatantComponent*>& onTargetChange);
    static void StartSkillCooldown(Components::SkillCasterComponent& caster, float attackSpeed, IUnitSkillComponent& skill);
    static void FinilizeSkillCast(IUnitSkillComponent& skill, Components::SkillCasterComponent& caster);
    static void StartBossSkillCast(IBossSkillComponent& skill, Components::BossSkillCasterComponent& caster);
    static void StartBossSkillCooldownAndNotify(Components::BossSkillCasterComponent& caster, IBossSkillComponent& skill);
    static void StartBossSkillCooldownWithAttackSpeedAndNotify(Components::BossSkillCasterComponent& caster, IBossSkillComponent& skill,
                                                               float attackSpeed);
    static void FinilizeBossSkillCast(IBossSkillComponent& skill, Components::BossSkillCasterComponent& caster);
    static bool CanSkillBeCancelledBy(std::int32_t current, std::int32_t motive) { return (current & motive) == motive; }
    static void RegisterToTargetDeath(Components::CombatantComponent& combatant, const Callbacks::Action<Components::CombatantComponent*>& action);
    static void UnregisterFromTargetDeath(Components::CombatantComponent& combatant,
                                          const Callbacks::Action<Components::CombatantComponent*>& action);

    // Queries over a caster.
    static ISkillDefinition* GetNextAvailableSkill(Components::SkillCasterComponent& caster);
    static float GetMaxSkillRange(const Components::SkillCasterComponent& caster);
    static Components::ISkillCasterComponent* GetSkillCasterComponent(IEntity& entity);
    // Either caster kind: the skill being cast and the one cast last (none when the caster is of
    // neither kind).
    static ISkillComponent* GetCurrentSkill(Components::ISkillCasterComponent& caster);
    static ISkillComponent* GetLastSkill(Components::ISkillCasterComponent& caster);
    // A skill of either kind whose definition says basic attack; none is no basic attack.
    static bool IsBasicAttackSkill(ISkillComponent* skill);

    // Data wrappers.
    static BasicSkillDataWrapper SetupBasicSkillDataWrapper(IEntity& entity, std::function<void(int)> onAnimationEvent,
                                                            std::function<void()> onAnimationFinished,
                                                            Callbacks::Action<Components::CombatantComponent*> onTargetChange);
    static void ReleaseBasicSkillDataWrapper(BasicSkillDataWrapper& wrapper);
    static void CancelBasicSkillDataWrapper(BasicSkillDataWrapper& wrapper, float attackSpeed);
    // A boss's own components (its world, combatant, boss skill caster, boss unit and animation), the
    // three callbacks (the last may be none) and an empty effect wrapper.
    static BossBasicSkillDataWrapper SetupBossBasicSkillDataWrapper(IEntity& boss, std::function<void(int)> onAnimationEvent,
                                                                    std::function<void()> onAnimationFinished,
                                                                    Callbacks::Action<Components::CombatantComponent*> onTargetChange);
    // The references, callbacks and effect wrapper dropped; the timeline's id stays.
    static void ReleaseBossBasicSkillDataWrapper(BossBasicSkillDataWrapper& wrapper);
    // The running timeline stopped (its callbacks never come), the animator back to its defaults at
    // the speed, the target watch dropped.
    static void CancelBossBasicSkillDataWrapper(BossBasicSkillDataWrapper& wrapper, float attackSpeed);
    static EventlessSkillDataWrapper SetupEventlessSkillDataWrapper(IEntity& entity,
                                                                    Callbacks::Action<Components::CombatantComponent*> onTargetChange);
    static void ReleaseEventlessSkillDataWrapper(EventlessSkillDataWrapper& wrapper) { wrapper = EventlessSkillDataWrapper{}; }
    static TargetlessEventlessSkillDataWrapper SetupTargetlessEventlessSkillDataWrapper(IEntity& entity);
    static void ReleaseTargetlessEventlessSkillDataWrapper(TargetlessEventlessSkillDataWrapper& wrapper) {
        wrapper = TargetlessEventlessSkillDataWrapper{};
    }
    // The animator back to its default state at speed 1, the target watch dropped.
    static void CancelEventlessSkillDataWrapper(EventlessSkillDataWrapper& wrapper);
    static TargetSkillDataWrapper SetupTargetSkillDataWrapper(int capacity);
    static void ReleaseTargetSkillDataWrapper(TargetSkillDataWrapper& wrapper);
    static void LookAtTarget(Components::CombatantComponent& combatant, Components::WorldEntityComponent& world);
    static void PlaySkillAnimation(BasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed);
    static void PlayBossSkillAnimation(BossBasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed);
    // The animation alone: no event timeline, so no event or finish callback follows.
    static void PlayEventlessBossSkillAnimation(BossBasicSkillDataWrapper& wrapper, const SkillAnimation& animation, float attackSpeed);
    // Each damage over time effect of the wrapper whose trigger is the trigger, onto the receiver; a
    // receiver without an effect component, or a wrapper without effects, gets nothing.
    static void ApplyApplicableEffect(IEntity* caster, IEntity& receiver, ApplicableEffectTrigger trigger, const SkillApplicableEffectWrapper& wrapper);
    static void PlayEventlessSkillAnimation(Components::AnimationComponent& animationComponent, const SkillAnimation& animation,
                                            float attackSpeed);
    static const SkillAnimationEvent* GetEventFromAnimation(const SkillAnimation& animation, int eventId);
    // Each part independent: darken, slow, zoom, shake.
    static void PlayCameraEffects(const CameraEffectsSettings& effects);
    // Only for a boss the player controls; AI bosses move no camera.
    static void PlayBossCameraEffects(const Components::BossUnitComponent& boss, const CameraEffectsSettings& effects);
    static void ScaleAttackRange(const Components::WorldEntityComponent& world, float& range, float& radius);
    static float ScaledAttackRange(const Components::WorldEntityComponent& world, float value);

    // Target and cast-position search.
    static bool FindNearestTarget(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range);
    static bool FindTargetInRange(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range);
    static bool FindBestTargetToDisable(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range);
    static bool FindMostDamageableArea(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range,
                                       float radius);
    static bool FindNearestAlly(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position, float range);
    // An enemy by the search a definition names: the nearest or the weakest in range; a custom or a
    // self target is no enemy search, so neither finds one (and the current target stays).
    static bool FindEnemyTarget(FindTargetType type, IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position,
                                float range);
    // The first ally in the area's order with one of the behaviours, or the nearest with the flag, made
    // the current target when found.
    static bool FindNearestAllyWithBehaviour(IEntity& entity, Components::CombatantComponent& combatant, const std::vector<Behaviour>& behaviours,
                                             Platform::Vector3 position, float range);
    static bool FindNearestAllyWithConstraint(IEntity& entity, Components::CombatantComponent& combatant, Platform::Vector3 position,
                                              std::uint32_t constraint, float range);
    static IEntity* GetNearestAllyWithBehaviour(IEntity& entity, const std::vector<Behaviour>& behaviours, Platform::Vector3 position,
                                                float range);
    static IEntity* GetNearestAllyWithConstraint(IEntity& entity, Platform::Vector3 position, std::uint32_t constraint, float range);
    static IEntity* GetNearestWithFlag(Platform::Vector3 position, const Queries::QueryResult<IEntity*>& result, std::uint32_t constraint);
    static Platform::Vector3 GetBestPositionToCast(IEntity& caster, IEntity& target, float attackRange, float minimumRange,
                                                   SkillCastPositionChooserType type);

    // Baking.
    static int GetStringHash(std::string_view text) { return Platform::Animator::StringToHash(text); }
    // The start event, then one per clip event (time divided by speed); ClipDuration the clip length.
    static void BakeAnimationEvents(SkillAnimation& animation, const Platform::AnimationClip& clip, float speed);
    static bool SetAnimationEvents(SkillAnimation& skillAnimation, const std::vector<SkillAnimation>& modelAnimations);
    // Loads the boss's clip of the animation from its animation bundle (SkillAssetNames) on the job
    // manager and bakes its events into `animation` once it arrives. `lifetime` is the token of what
    // owns `animation`: once it is gone the task ends and nothing is written.
    static Platform::TaskHandle BakeAnimation(const std::string& animationName, SkillAnimation& animation, const Bosses::BossType& type,
                                              bool isGenericAnimation, std::weak_ptr<const int> lifetime);
    // The same work as a task of the caller's own, which ends when the clip has been baked (or its
    // owner is gone). A clip that never arrives keeps it waiting only as long as its owner lives.
    static Platform::Task InnerBakeAnimation(std::string animationName, SkillAnimation* animation, Bosses::BossType type,
                                             bool isGenericAnimation, std::weak_ptr<const int> lifetime);
    // Loads the boss's effect template of that suffix (SkillAssetNames) on the job manager and queues
    // `capacity` copies of its pooled effect, kept under the cast's id `gfxCastId`, for the scene
    // pool once it arrives. `lifetime` is the token of the skill asking: once it is gone nothing is
    // loaded or queued.
    static void BakeGfx(const std::string& gfxSufix, int gfxCastId, int capacity, const Bosses::BossType& type, bool specIndependentGfx,
                        std::weak_ptr<const int> lifetime);
    // The same work as a task of the caller's own, which ends once the effect has been queued, its
    // load has failed, or its owner is gone.
    static Platform::Task InnerBakeGfx(std::string gfxSufix, int gfxCastId, int capacity, Bosses::BossType type, bool specIndependentGfx,
                                       bool isGenericGfx, std::weak_ptr<const int> lifetime);
    // Every given timeline whose clip name is one of the animator's clips takes that clip's events,
    // at speed 1; the others keep what they have.
    static void BakeSkillAnimations(const Platform::Animator& animator, std::span<SkillAnimation> animations);
    static void BakeSkillAnimations(const Components::AnimationComponent& animation, std::span<SkillAnimation> animations);

private:
    // One frame's countdown of each plain cooldown `cellOf` names: off by the step while not below 0.
    template <class CellOf>
    static void CountDownEach(std::size_t count, float factor, CellOf&& cellOf) {
        const float step = CountdownStep(factor);
        for (std::size_t i = 0; i < count; ++i) {
            float& cell = cellOf(i);
            const float current = cell;
            if (current >= 0.0f) cell = current - step;
        }
    }
};

}  // namespace Corvane::Gameplay::Unit::Skills
