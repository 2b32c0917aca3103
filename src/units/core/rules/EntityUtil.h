#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "units/core/entities/EntityControllerType.h"
#include "units/core/rules/SpawnEntityOption.h"

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class ApplicableEffectComponent;
class AttributeComponent;
class DummyReferencesComponent;
class IUnitComponent;
class MovementComponent;
class SkillCasterComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class ISkillChooser;
}

namespace Corvane::Gameplay::Unit {

class Entity;
class IEntity;
class IEntityComponent;
class IEntityController;
struct BasicUnitComponents;
struct StationaryBasicUnitComponents;
struct StationarySkillessUnitComponents;

// The life of a unit in a level: spawning from its scene pool, the set-up and release of its
// components, the per-frame routine (attributes, regeneration, cooldowns, the skill choice at its
// decision slot), death, stopping and changing its controller; and the small access helpers every
// rule uses.
class EntityUtil {
public:
    static constexpr float LifeRegenInterval = 0.5f;
    // On in a developer's build that wants a missing alive component to fail loudly instead of reading
    // as a silent empty one.
    static constexpr bool ReportMissingComponents = false;

    // Flags.
    static constexpr bool HasFlag(std::uint32_t flags, std::uint32_t mask) { return (flags & mask) == mask; }
    static constexpr std::uint32_t AddFlag(std::uint32_t flags, std::uint32_t mask) { return flags | mask; }
    static constexpr std::uint32_t RemoveFlag(std::uint32_t flags, std::uint32_t mask) { return flags & ~mask; }

    // Component getters (none when missing). GetAlive gives one shared empty component instead.
    static Components::IUnitComponent* GetUnit(IEntity& entity);
    static Components::AliveEntityComponent& GetAlive(IEntity* entity);
    static Components::WorldEntityComponent* GetWorld(IEntity& entity);
    static Components::AttributeComponent* GetAttribute(IEntity& entity);
    static Components::DummyReferencesComponent* GetDummy(IEntity& entity);
    static Components::StatusComponent* GetStatus(IEntity& entity);
    static Components::ApplicableEffectComponent* GetApplicableEffect(IEntity& entity);
    static Components::SkillCasterComponent* GetSkillCaster(IEntity& entity);

    // False while dead, stunned, paused or disabled, or while moving.
    static bool CanEntityDoAnything(const Components::StatusComponent& status, const Components::MovementComponent* movement);
    static bool IsHeroicAndCanScale();
    static bool IsBerserkndCanScale();
    static bool IsGuildRaiAndCanScale();
    // The entity with the least health (the earliest of equal ones); the list must not be empty.
    static IEntity* GetEntityWithLessLife(const std::vector<IEntity*>& entities);

    // Life cycle.
    // Takes an instance from the template's scene pool and places it; none when the template has no pool.
    static Entity* SpawnEntity(Entity& entityTemplate, const SpawnEntityOption& options);
    // The unit kind's own components (its skills) are added after the standard ones, before the
    // component list is cached, so that the caster finds them.
    static void SetupBasicUnit(Entity& entity, BasicUnitComponents& components, std::span<IEntityComponent* const> ownComponents = {});
    // The basic set-up in its two halves, for a pooled unit prepared ahead of the frame it joins in (a
    // summon): the component table, which depends on the unit alone, then the rest as it joins.
    static void AddBasicUnitComponents(Entity& entity, BasicUnitComponents& components, std::span<IEntityComponent* const> ownComponents = {});
    static void SetupAddedBasicUnit(Entity& entity, BasicUnitComponents& components);
    static void ReleaseBasicUnit(Entity& entity, BasicUnitComponents& components);
    // As the basic set-up without movement, level scaling or difficulty rule.
    static void SetupStationaryBasicUnit(Entity& entity, StationaryBasicUnitComponents& components,
                                         std::span<IEntityComponent* const> ownComponents = {});
    static void ReleaseStationaryUnit(Entity& entity, StationaryBasicUnitComponents& components);
    // Components, attributes with their saved values, the world component and the saved status only.
    static void SetupStationarySkillessBasicUnit(Entity& entity, StationarySkillessUnitComponents& components);
    static void ReleaseStationarySkillessUnit(Entity& entity, StationarySkillessUnitComponents& components);

    // Controllers: each controller registers itself for its type while it exists.
    static void RegisterEntityController(EntityControllerType type, IEntityController* controller);
    static void UnregisterEntityController(EntityControllerType type, const IEntityController* controller);
    static IEntityController* GetEntityController(EntityControllerType type);
    // Hands the unit to the controller of the type; refused (logged, the unit stays with its
    // controller) when no such controller exists.
    static bool ChangeEntityController(IEntity& entity, EntityControllerType type);
    // A task for the caller to start: knocks the unit back, waits while it flies, then changes its
    // controller. The unit is held weakly: if it is gone when the wait ends, nothing happens.
    static Platform::Task ChangeEntityControllerWithKnockback(Entity& entity, EntityControllerType type,
                                                              Components::MovementComponent& movement, Platform::Vector3 source,
                                                              float distance, float height, float velocityMultiplier);

    static void RunDefaultUpdateRoutine(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster,
                                        Components::AttributeComponent& attribute, Components::StatusComponent& status,
                                        Components::MovementComponent* movement, Skills::ISkillChooser& chooser, bool frameSkipPassed);
    // The player-against-player routine: nothing while paused; regeneration in turns of one timer that
    // every unit the routine updates shares (a unit that finds it short of half a second adds its frame
    // time, the next unit to find it full regenerates by it and empties it, a dead unit spending its
    // turn for nothing); the multiplayer cooldowns.
    static void RunDefaultUpdateRoutineMultiplayer(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster,
                                                   Components::AttributeComponent& attribute, Components::StatusComponent& status,
                                                   Components::MovementComponent* movement, Skills::ISkillChooser& chooser,
                                                   bool frameSkipPassed);
    // That shared timer, kept by the running fight's unit context, so every battle starts it empty.
    static float& MultiplayerLifeRegenTime();
    static void RunDeathRoutine(Components::IUnitComponent& unit, Components::AliveEntityComponent& alive,
                                Components::WorldEntityComponent* world, Components::AnimationComponent* animation,
                                Components::ApplicableEffectComponent* effects, Components::StatusComponent& status);
    static void StopEntity(IEntity& entity, std::int32_t options);
    static void StopEntity(Components::SkillCasterComponent* caster, Components::MovementComponent* movement,
                           Components::AnimationComponent* animation, Components::AliveEntityComponent* alive, std::int32_t options);
    static float GetAttackSpeedRatio(IEntity& entity);

private:
    static void ChooseAndCast(Components::IUnitComponent& unit, Components::SkillCasterComponent& caster, Components::StatusComponent& status,
                              Components::MovementComponent* movement, Skills::ISkillChooser& chooser, bool frameSkipPassed);
};

}  // namespace Corvane::Gameplay::Unit
