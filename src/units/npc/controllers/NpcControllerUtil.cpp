/*
 * Carries a fighting unit through its stay in a level, working on a bundle of component pointers
 * passed in with each call, so no unit state is kept here. LookUp fills the bundle,
 * RegisterHandlers and EnterLevel bring the unit in, and RunFrame then drives it frame by frame. A
 * health change that leaves nothing goes through OnHealthChanged into the death routine. On the
 * way out LeaveLevel has to run before ResetAndFree, because it tells a corpse from a living unit
 * by the status that ResetAndFree sets back.
 */
#include "units/npc/controllers/NpcControllerUtil.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/AnimationComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/PoolableComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/SkillCasterComponent.h"
#include "units/core/world/WorldManager.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Unit::Npc {

using namespace Components;

void NpcControllerUtil::PlayTakeHitSound(const AliveEntityComponent& alive, Platform::Transform* at) {
    // The hit stays silent when there is no transform to play it at or no presentation is
    // installed.
    if (at == nullptr || IUnitPresentation::Current == nullptr) return;
    IUnitPresentation::Current->PlaySound(alive.TakeDamageSound.empty() ? std::string(DefaultTakeHitSound) : alive.TakeDamageSound, *at);
}

// Alive and Unit come from the caller as references and are therefore set in the result; the other
// parts are searched for in the entity and may be null.
NpcControllerUtil::UnitParts NpcControllerUtil::LookUp(Entity& entity, AliveEntityComponent& alive, IUnitComponent& unit) {
    UnitParts p;
    p.Alive = &alive;
    p.Unit = &unit;
    p.Status = EntityUtil::GetStatus(entity);
    p.SkillCaster = EntityUtil::GetSkillCaster(entity);
    p.Movement = EntityComponentCast::Get<MovementComponent>(entity, EntityComponentIds::MovementComponent);
    p.World = EntityUtil::GetWorld(entity);
    p.Animation = EntityComponentCast::Get<AnimationComponent>(entity, EntityComponentIds::AnimationComponent);
    p.Attribute = EntityUtil::GetAttribute(entity);
    p.ApplicableEffect = EntityUtil::GetApplicableEffect(entity);
    p.Poolable = EntityComponentCast::Get<PoolableComponent>(entity, EntityComponentIds::PoolableComponent);
    return p;
}

void NpcControllerUtil::RegisterHandlers(const UnitParts& parts, HealthChangeHandler& onHealthChange, TakeDamageHandler& onTakeDamage,
                                         DeathHandler& onDeath) {
    if (parts.Alive != nullptr) {
        parts.Alive->OnHealthChange.Register(onHealthChange);
        parts.Alive->OnTakeDamage.Register(onTakeDamage);
    }
    if (parts.Unit != nullptr) parts.Unit->GetOnDeathCallback().Register(onDeath);
}

// Needs the same three handlers that were registered. After a death only the death handler is
// still attached, since OnHealthChanged has already taken off the other two.
void NpcControllerUtil::UnregisterHandlers(const UnitParts& parts, HealthChangeHandler& onHealthChange, TakeDamageHandler& onTakeDamage,
                                           DeathHandler& onDeath) {
    if (parts.Alive != nullptr) {
        parts.Alive->OnHealthChange.Unregister(onHealthChange);
        parts.Alive->OnTakeDamage.Unregister(onTakeDamage);
    }
    if (parts.Unit != nullptr) parts.Unit->GetOnDeathCallback().Unregister(onDeath);
}

void NpcControllerUtil::Stop(const UnitParts& parts, std::int32_t options) {
    EntityUtil::StopEntity(parts.SkillCaster, parts.Movement, parts.Animation, parts.Alive, options);
}

// A unit without a world component is neither shown nor put on the grid; one whose world component
// lacks a transform still joins the grid.
void NpcControllerUtil::EnterLevel(const UnitParts& parts) {
    if (parts.World == nullptr) return;
    if (parts.World->Transform != nullptr) {
        Platform::GameObject* object = parts.World->Transform->GetGameObject();
        if (object != nullptr && !object->ActiveSelf()) object->SetActive(true);
    }
    World::WorldManager::AddEntity(*parts.World);
}

void NpcControllerUtil::RunFrame(const UnitParts& parts, Skills::ISkillChooser& chooser, std::uint32_t frame, std::uint32_t& nextUpdateFrame,
                                 std::uint32_t interval) {
    // Movement is missing from this check because it is passed on as a pointer and may be null,
    // whereas these four are dereferenced.
    if (parts.Unit == nullptr || parts.SkillCaster == nullptr || parts.Attribute == nullptr || parts.Status == nullptr) return;
    const bool frameSkipPassed = frame >= nextUpdateFrame;
    EntityUtil::RunDefaultUpdateRoutine(*parts.Unit, *parts.SkillCaster, *parts.Attribute, *parts.Status, parts.Movement, chooser, frameSkipPassed);
    // The next choice counts from the frame that ran, not from the one that was due: with an
    // interval of 30, a choice due at 95 but run at 100 sets 130, not 125.
    if (frameSkipPassed) nextUpdateFrame = frame + interval;
}

void NpcControllerUtil::LeaveLevel(Entity& entity, const UnitParts& parts) {
    if (Platform::GameObject* object = entity.GetGameObject()) object->SetActive(false);
    // A unit without a status counts as living here, so it still goes through the removals below.
    const bool dead = parts.Status != nullptr && AliveUtil::IsDead(*parts.Status);
    if (dead) return;
    if (parts.World != nullptr) World::WorldManager::RemoveEntity(*parts.World);
    // The entry under this id must be this very unit, so another unit registered under the same id
    // stays. The null test matters because a missing entry also yields null and would equal a null
    // Unit.
    if (UnitRegister::IsSetup() && UnitRegister::Entities().Item(entity.Id(), nullptr) == parts.Unit && parts.Unit != nullptr) {
        UnitRegister::UnregisterEntity(*parts.Unit);
    }
}

void NpcControllerUtil::ResetAndFree(Entity& entity, const UnitParts& parts) {
    if (parts.Attribute != nullptr) AttributeUtil::ResetAttributesToOriginal(*parts.Attribute);
    if (parts.Status != nullptr) StatusUtil::ResetStatusToOriginal(*parts.Status);
    // Freeing comes last, so the instance enters its pool with its numbers and status already
    // reset.
    if (parts.Poolable != nullptr && parts.Poolable->Pool != nullptr) parts.Poolable->Pool->FreeInstance(&entity);
}

void NpcControllerUtil::OnHealthChanged(Entity& entity, const UnitParts& parts, HealthChangeHandler& onHealthChange,
                                        TakeDamageHandler& onTakeDamage) {
    AliveEntityComponent* alive = parts.Alive;
    if (alive == nullptr) return;
    // Exactly 0 already counts as dead.
    if (alive->Health.CurrentValue > 0.0f) {
        AliveUtil::RegisterToHealIfNeeded(*alive);
        return;
    }
    Stop(parts, StopOption::All & ~StopOption::Animation);
    // Both handlers go before the death routine runs, so later health changes on the corpse do not
    // start it a second time.
    alive->OnHealthChange.Unregister(onHealthChange);
    alive->OnTakeDamage.Unregister(onTakeDamage);
    if (INpcPresentation::Current != nullptr) INpcPresentation::Current->UnregisterHealthBar(entity, false);
    if (parts.Status == nullptr || parts.Unit == nullptr) return;
    EntityUtil::RunDeathRoutine(*parts.Unit, *alive, parts.World, parts.Animation, parts.ApplicableEffect, *parts.Status);
}

// A missing status counts as still dead, the opposite of LeaveLevel's reading.
bool NpcControllerUtil::CorpseStillDead(const UnitParts& parts) { return parts.Status == nullptr || AliveUtil::IsDead(*parts.Status); }

}  // namespace Corvane::Gameplay::Unit::Npc
