#pragma once

#include <cassert>
#include <cstdint>
#include <memory>

#include "core/collections/Action.h"
#include "core/collections/CVCollection.h"
#include "core/pools/CVPool.h"
#include "core/pools/specifics/DefaultPoolableIdentifier.h"
#include "core/pools/specifics/DefaultPoolableInstantiator.h"
#include "platform/engine/Prefetch.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/DamageResult.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/rules/DefaultUpdateRoutine.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Platform {
class Transform;
}

namespace Corvane::Gameplay::Unit {
class Entity;
}

namespace Corvane::Gameplay::Unit::Components {
class AliveEntityComponent;
class AnimationComponent;
class ApplicableEffectComponent;
class AttributeComponent;
class CombatantComponent;
class IUnitComponent;
class MovementComponent;
class PoolableComponent;
class SkillCasterComponent;
class StatusComponent;
class WorldEntityComponent;
}

namespace Corvane::Gameplay::Unit::Skills {
class ISkillChooser;
}

namespace Corvane::Gameplay::Unit::Npc {

// What the NPC controllers share: the pool of their records, and the steps every controller of units
// that fight, die, lie as corpses and go back to their pools takes alike.
class NpcControllerUtil {
public:
    using HealthChangeHandler = Callbacks::Action<Components::AliveEntityComponent*>;
    using TakeDamageHandler = Callbacks::Action<Components::AliveEntityComponent*, Components::CombatantComponent*, DamageResult>;
    using DeathHandler = Callbacks::Action<Components::IUnitComponent*>;

    // The components of a held unit that the shared steps read, each none where the unit lacks it.
    struct UnitParts {
        Components::AliveEntityComponent* Alive = nullptr;
        Components::IUnitComponent* Unit = nullptr;
        Components::StatusComponent* Status = nullptr;
        Components::SkillCasterComponent* SkillCaster = nullptr;
        Components::MovementComponent* Movement = nullptr;
        Components::WorldEntityComponent* World = nullptr;
        Components::AnimationComponent* Animation = nullptr;
        Components::AttributeComponent* Attribute = nullptr;
        Components::ApplicableEffectComponent* ApplicableEffect = nullptr;
        Components::PoolableComponent* Poolable = nullptr;
    };
    // The parts as a controller's record names them (every NPC record uses these names).
    template <class Record>
    static UnitParts PartsOf(const Record& r) {
        return UnitParts{r.AliveComponent,       r.UnitComponent,      r.StatusComponent,    r.SkillCasterComponent,
                         r.MovementComponent,    r.WorldEntityComponent, r.AnimationComponent, r.AttributeComponent,
                         r.ApplicableEffectComponent, r.Poolable};
    }
    // Fills the record's parts from the unit's table, once at take-in.
    template <class Record>
    static void LookUpParts(Entity& entity, Components::AliveEntityComponent& alive, Components::IUnitComponent& unit, Record& r) {
        const UnitParts p = LookUp(entity, alive, unit);
        r.AliveComponent = p.Alive;
        r.UnitComponent = p.Unit;
        r.StatusComponent = p.Status;
        r.SkillCasterComponent = p.SkillCaster;
        r.MovementComponent = p.Movement;
        r.WorldEntityComponent = p.World;
        r.AnimationComponent = p.Animation;
        r.AttributeComponent = p.Attribute;
        r.ApplicableEffectComponent = p.ApplicableEffect;
        r.Poolable = p.Poolable;
    }
    static UnitParts LookUp(Entity& entity, Components::AliveEntityComponent& alive, Components::IUnitComponent& unit);

    static void RegisterHandlers(const UnitParts& parts, HealthChangeHandler& onHealthChange, TakeDamageHandler& onTakeDamage, DeathHandler& onDeath);
    static void UnregisterHandlers(const UnitParts& parts, HealthChangeHandler& onHealthChange, TakeDamageHandler& onTakeDamage, DeathHandler& onDeath);
    static void Stop(const UnitParts& parts, std::int32_t options);
    // The end of a take-in (the unit stopped): shown and on the grid.
    static void EnterLevel(const UnitParts& parts);
    // One frame of the unit's fight: every frame its numbers and cooldowns, and a skill choice when
    // its frame has come (then the next one is the given interval away).
    static void RunFrame(const UnitParts& parts, Skills::ISkillChooser& chooser, std::uint32_t frame, std::uint32_t& nextUpdateFrame,
                         std::uint32_t interval);
    // The same read straight from a controller's record: a crowd's walk runs it for every unit every
    // frame, and gathering the parts into a copy first cost a tenth of the frame's instructions (the
    // routine's body is inline here for the same reason).
    template <class Record>
    static void RunRecordFrame(Record& r, Skills::ISkillChooser& chooser, std::uint32_t frame, std::uint32_t interval) {
        // The unit and its caster are read through the record where a step needs them: they lie on its
        // second line, which a unit's quiet frame does not read. So is the attribute handle, whose
        // marks the record holds.
        if (!r.Walked) return;
        assert(r.AttributeComponent->MarksLentTo(&r.Marks) && "a walked record holds its unit's walk marks");
        const bool frameSkipPassed = frame >= r.NextUpdateFrame;
        DefaultUpdateRoutine::Run([&r]() -> Components::IUnitComponent& { return *r.UnitComponent; },
                                  [&r]() -> Components::SkillCasterComponent& { return *r.SkillCasterComponent; },
                                  [&r]() -> Components::AttributeComponent& { return *r.AttributeComponent; }, r.Marks,
                                  [&r]() -> Components::StatusComponent& { return *r.StatusComponent; },
                                  [&r] { return r.MovementComponent; }, chooser, frameSkipPassed,
                                  [&r](float factor) { CountDownSkills(r, factor); });
        if (frameSkipPassed) r.NextUpdateFrame = frame + interval;
    }
    // A record's skills counted down from its countdowns, gathered again first if the caster's list
    // is not the one they were gathered from: the process's last stamp of any list tells, without a
    // read of the caster, that none changed since the record was last found in step.
    template <class Record>
    static void CountDownSkills(Record& r, float factor) {
        if (r.CountdownsCheckedAt != Skills::SkillList::LastStamp()) {
            Components::SkillCasterComponent& caster = *r.SkillCasterComponent;
            if (r.CountdownsStamp != caster.Skills.Stamp()) r.GatherCountdowns(caster);
            r.CountdownsCheckedAt = Skills::SkillList::LastStamp();
        }
        if (r.CountdownsInCells) {
            Skills::SkillUtil::CountDownPlainCells(r.CountdownCells.data(), r.CountdownCount, factor);
        } else if (r.CountdownsPlain) {
            Skills::SkillUtil::CountDownPlainCooldowns(r.Countdowns.data(), r.CountdownCount, factor);
        } else {
            Skills::SkillUtil::UpdateSkillCasterCooldowns(*r.SkillCasterComponent, factor);
        }
    }
    // A walk over many units outgrows the cache, and each unit's frame reads a few lines of its parts
    // and, through them, its attribute records and skills. A controller's walk of its records (the
    // collection's snapshot) names a unit some steps ahead for the lines of its parts, and a nearer
    // one (whose parts have arrived by then) for the records and countdowns they point to, so that
    // each unit's memory is on its way before its turn. Hints only: nothing is written, and a record
    // freed meanwhile (not walked) is passed over.
    template <class Record>
    static void PrefetchAhead(const Collections::CVCollection<Record*>& walk, std::uint32_t frame) {
        // The record's first line: its marks, its cells and the handles they lead to.
        if (const Record* record = walk.Ahead(PrefetchRecordAhead); record != nullptr) Platform::Prefetch(record);
        const float now = Platform::Time::time();
        if (const Record* far = walk.Ahead(PrefetchPartsAhead); far != nullptr && far->Walked) {
            // The attribute handle's line only for a unit whose marks send its frame there: a record
            // walked, a reduction to read, or a choice (whose skills read the handles). The second line
            // (its unit, caster, status and movement, and the countdowns not in its cells) for a unit
            // whose choice is due or whose countdowns are not all in the cells. Between its choices
            // only a unit whose regeneration changes its health reads its status, which this stage
            // cannot tell yet.
            const bool choice = frame >= far->NextUpdateFrame;
            if (choice || far->Marks.WalksVitalsAt(now) || !far->Marks.CooldownUnreduced) PrefetchParts(far->AttributeComponent);
            if (choice || !far->CountdownsInCells) Platform::Prefetch(&far->UnitComponent);
        }
        // The caster's line that holds its skill list, named from the second line the stage above asked
        // for, for a list counted through its skills' calls.
        if (const Record* list = walk.Ahead(PrefetchSkillListAhead); list != nullptr && list->Walked && !list->CountdownsPlain) {
            Platform::Prefetch(&list->SkillCasterComponent->Skills);
        }
        // The skills of a list counted through their calls are left to the walk: their array is on its
        // way only now.
        if (const Record* near = walk.Ahead(PrefetchReferencedAhead); near != nullptr && near->Walked) {
            // The health's line, named by the record itself, for a unit whose health and regeneration
            // are walked this frame or whose choice may read them; the records the handle names once
            // the stage above asked for its line.
            const bool vitals = near->Marks.WalksVitalsAt(now);
            const bool reduced = !near->Marks.CooldownUnreduced;
            if (vitals || reduced) PrefetchReferenced(near->AttributeComponent, vitals, reduced);
            const bool choice = frame >= near->NextUpdateFrame;
            if (near->AliveComponent != nullptr && (choice || vitals)) Platform::Prefetch(&near->AliveComponent->Health);
            if (choice) {
                if (near->StatusComponent != nullptr) Platform::Prefetch(near->StatusComponent);
                if (near->MovementComponent != nullptr) Platform::Prefetch(&near->MovementComponent->CurrentMoveState);
            }
            if (near->CountdownsPlain && !near->CountdownsInCells) {
                for (std::size_t i = 0; i < near->CountdownCount; ++i) Platform::Prefetch(near->Countdowns[i]);
            }
        }
    }
    // Inline, as the walk runs them for every unit every frame: a call for each stage cost more than the
    // hints it carried.
    static void PrefetchParts(const Components::AttributeComponent* attribute) {
        if (attribute == nullptr) return;
        Platform::Prefetch(attribute);
        Platform::Prefetch(&attribute->CooldownReduction);
    }
    // The regeneration's record (on the health's line in a bundle, elsewhere in a unit made otherwise)
    // when the walk reads it (`vitals`), and the cooldown reduction's when the countdown reads it.
    static void PrefetchReferenced(const Components::AttributeComponent* attribute, bool vitals, bool reduced) {
        if (attribute == nullptr) return;
        if (vitals && attribute->LifeRegen != nullptr) Platform::Prefetch(attribute->LifeRegen);
        if (reduced && attribute->CooldownReduction != nullptr) Platform::Prefetch(attribute->CooldownReduction);
    }
    static constexpr std::int32_t PrefetchRecordAhead = 10;
    static constexpr std::int32_t PrefetchPartsAhead = 6;
    static constexpr std::int32_t PrefetchSkillListAhead = 4;
    static constexpr std::int32_t PrefetchReferencedAhead = 3;

    // The release of a unit: hidden; a living one also leaves the grid and the unit register (a dead one
    // has left both already).
    static void LeaveLevel(Entity& entity, const UnitParts& parts);
    // Back to its starting numbers and status, and to its pool.
    static void ResetAndFree(Entity& entity, const UnitParts& parts);
    // A held unit's health changed: alive, it asks for healing when it needs to; dead, it stops (its
    // death animation plays on), drops its health handlers and bar, and runs the death routine.
    static void OnHealthChanged(Entity& entity, const UnitParts& parts, HealthChangeHandler& onHealthChange, TakeDamageHandler& onTakeDamage);
    // Whether a corpse that ended is still the dead unit (not one released and spawned again meanwhile).
    static bool CorpseStillDead(const UnitParts& parts);

    static constexpr const char* DefaultTakeHitSound = "TakeHit";

    // The unit's hit sound, "TakeHit" when it names none, at its transform.
    static void PlayTakeHitSound(const Components::AliveEntityComponent& alive, Platform::Transform* at);

    // A pool of the controller's per-unit records, warmed to the controller's capacity.
    template <class Wrapper>
    static std::unique_ptr<Pool::CVPool<Wrapper>> MakeWrapperPool(int capacity) {
        auto pool = std::make_unique<Pool::CVPool<Wrapper>>();
        pool->WarmUp(std::make_shared<Pool::Specifics::DefaultPoolableInstantiator<Wrapper>>(), nullptr, nullptr,
                     std::make_shared<Pool::Specifics::DefaultPoolableIdentifier<Wrapper>>(), capacity);
        return pool;
    }

    // Lets go of every unit the controller still holds, so none keeps its handlers past the controller.
    template <class Controller, class Wrapper>
    static void ReleaseHeldEntities(Controller& controller, Collections::CVCollection<Wrapper*>* held) {
        ReleaseHeldEntities(controller, held, [](Wrapper& record) { return record.Entity; });
    }
    // The same, for records that name their unit otherwise (unitOf gives it, or none).
    template <class Controller, class Wrapper, class UnitOf>
    static void ReleaseHeldEntities(Controller& controller, Collections::CVCollection<Wrapper*>* held, UnitOf unitOf) {
        if (held == nullptr) return;
        held->StartIterator();
        while (held->Next()) {
            if (auto* unit = unitOf(*held->Current())) controller.ReleaseEntity(*unit);
        }
    }
};

}  // namespace Corvane::Gameplay::Unit::Npc
