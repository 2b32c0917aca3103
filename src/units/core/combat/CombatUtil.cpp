/*
 * Resolves fights between units: one hit from damager to receiver, hits over an area, the search
 * for targets and standing positions, and the link from a combatant to its current target. A hit
 * gathers both sides' components once, then passes through a fixed chain of steps that rewrite the
 * same damage value before health is lowered and the follow-up effects run. Area hits collect
 * enemies with the area queries and send them one by one through that chain. The searches share
 * calculators, buffers and hashes kept per unit context, so Setup must run before them; until then
 * they find nothing.
 */
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/SlowEffectApplier.h"

#include <cmath>

#include "core/pools/GlobalPool.h"
#include "core/registry/Alias.h"
#include "core/util/CVRandom.h"
#include "core/util/ILog.h"
#include "units/UnitContext.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "units/core/Entity.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/combat/IDamageCallback.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/combat/TeamUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityComponentCast.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/EntityContraint.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/IEntityController.h"
#include "units/core/entities/MovementComponent.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/movement/MovementUtil.h"
#include "units/core/queries/EntitiesByTeamInAreaQuery.h"
#include "units/core/queries/EntitiesOutsideAreaQuery.h"
#include "units/core/queries/MaxScoreQueryAggregator.h"
#include "units/core/queries/PositionQuery.h"
#include "units/core/rules/ILevelDifficultySource.h"
#include "units/core/rules/IUnitPresentation.h"
#include "units/core/skills/ListTargetCalculator.h"
#include "units/core/skills/QueryTargetCalculator.h"
#include "units/core/skills/SkillUtil.h"
#include "units/core/world/WorldManager.h"

namespace Corvane::Gameplay::Unit {

using Components::AliveEntityComponent;
using Components::CombatantComponent;

// The working memory of the searches, built by Setup and destroyed by Drop. The buffers are reused
// from call to call, so a search must copy its answer out and leave them ready for the next one.
struct CombatUtil::State {
    Skills::NearstTargetCalculator NearstTarget;
    Skills::NearestAllyCalculator NearestAlly;
    Skills::RangedSupportTargetCalculator RangedSupport;
    Skills::RangedDPSTargetAreaCalculator RangedDPSArea;
    Skills::RangedDPSTargetCalculator RangedDPS;
    Skills::MeleeDPSTargetCalculator MeleeDPS;
    // One slot shared by all the target calculators, not just the nearest-target one:
    // RunCalculator asks for a single best target and copies it out at once.
    std::array<Skills::TargetPriority, 1> NearstTargetResult{};

    Queries::EntitiesByTeamInAreaQuery EntitiesByTeamInArea;
    // Lent to the query through its context and emptied after the run, so that entries of one
    // search do not carry over into the next.
    Collections::CVHash EntitiesByTeamInAreaHash{1000};
    Queries::EntitiesOutsideAreaQuery EntitiesOutsideArea;
    Collections::CVHash EntitiesOutsideAreaHash{10};
    // Overwritten by each area or position query just before it runs; nothing may rely on its
    // content between calls.
    Queries::QueryOptions QueryOptions;

    Queries::FarthestPositionAroundEnemyQuery FarthestPositionAroundEnemy;
    Queries::FarthestPositionClosestToCasterQuery FarthestPositionClosestToCaster;
    Queries::PositionInsideRangeClosestToCasterQuery PositionInsideRangeClosestToCaster;
    Queries::QueryResult<ScoredPosition> BestPositionResults{100};
};

namespace {

const Util::Logging::ILog CombatLog;

// With no difficulty source registered the fight counts as Normal, which leaves the damage without
// difficulty scaling.
LevelDifficulty CurrentDifficulty() {
    return ILevelDifficultySource::Current != nullptr ? ILevelDifficultySource::Current->CurrentDifficulty() : LevelDifficulty::Normal;
}

// Reads the health as it stands, so it tells of the current hit only when called after
// ApplyDamage. Exactly 0 counts as dying.
bool IsDying(const AliveEntityComponent& receiver) { return receiver.Health.CurrentValue <= 0.0f; }

void StopThroughController(IEntity& entity, std::int32_t option) {
    if (IEntityController* controller = entity.EntityController()) controller->Stop(entity, option);
}

}  // namespace

// The components of one entity, looked up once per hit so that the steps need not search again.
// The pointers are borrowed, and any of them may be null when the entity lacks that component;
// each step decides what a missing one means.
struct CombatUtil::Parts {
    Components::IUnitComponent* Unit = nullptr;
    AliveEntityComponent* Alive = nullptr;
    CombatantComponent* Combatant = nullptr;
    Components::MovementComponent* Movement = nullptr;
    Components::WorldEntityComponent* World = nullptr;
    Components::AttributeComponent* Attributes = nullptr;
    Components::DummyReferencesComponent* Dummy = nullptr;
    Components::StatusComponent* Status = nullptr;
    Components::ApplicableEffectComponent* Effects = nullptr;
};

// A null entity yields a Parts with every pointer null, which the small readers below accept:
// level 0, no status, no attribute.
CombatUtil::Parts CombatUtil::PartsOf(IEntity* entity) {
    Parts p;
    if (entity == nullptr) return p;
    p.Unit = EntityComponentCast::Get<Components::IUnitComponent>(*entity, EntityComponentIds::UnitComponent);
    p.Alive = EntityComponentCast::Get<AliveEntityComponent>(*entity, EntityComponentIds::AliveEntityComponent);
    p.Combatant = EntityComponentCast::Get<CombatantComponent>(*entity, EntityComponentIds::CombatantComponent);
    p.Movement = EntityComponentCast::Get<Components::MovementComponent>(*entity, EntityComponentIds::MovementComponent);
    p.World = EntityComponentCast::Get<Components::WorldEntityComponent>(*entity, EntityComponentIds::WorldEntityComponent);
    p.Attributes = EntityComponentCast::Get<Components::AttributeComponent>(*entity, EntityComponentIds::AttributeComponent);
    p.Dummy = EntityComponentCast::Get<Components::DummyReferencesComponent>(*entity, EntityComponentIds::DummyReferencesComponent);
    p.Status = EntityComponentCast::Get<Components::StatusComponent>(*entity, EntityComponentIds::StatusComponent);
    p.Effects = EntityComponentCast::Get<Components::ApplicableEffectComponent>(*entity, EntityComponentIds::ApplicableEffectComponent);
    return p;
}

// The level goes into the value formulas as a float; an entity without a unit component counts as
// level 0.
float CombatUtil::LevelOf(const Parts& p) { return p.Unit != nullptr ? static_cast<float>(p.Unit->GetLevel()) : 0.0f; }

// An entity without a status component has no status at all, so it is neither dead nor stunned for
// the checks built on this.
bool CombatUtil::HasStatus(const Parts& p, std::uint32_t status) { return p.Status != nullptr && StatusUtil::HasStatus(*p.Status, status); }

const Attribute* CombatUtil::AttributeOf(const Parts& p, AttributeType type) {
    return p.Attributes != nullptr ? AttributeUtil::GetAttribute(*p.Attributes, type) : nullptr;
}

// The sound is played at the movement component's transform, so a unit without movement dies
// silently, as does one whose sound name is empty.
void CombatUtil::PlayDyingSound(const Parts& receiver) {
    if (receiver.Movement == nullptr || receiver.Alive == nullptr || receiver.Alive->DyingSound.empty()) return;
    if (IUnitPresentation::Current != nullptr && receiver.Movement->Transform != nullptr) {
        IUnitPresentation::Current->PlaySound(receiver.Alive->DyingSound, *receiver.Movement->Transform);
    }
}

// Does two separate jobs: it multiplies the damage by the receiver's defense debuff, and it
// reports whether a living ally protects the receiver. The debuff counts with or without a
// protector; with a multiplier of 1.5 a hit of 100 goes on as 150. DoDamage hands the returned
// flag to CheckCanTakeDamage.
bool CombatUtil::HandleProtector(const Parts& receiver, DamageOptions& options) {
    if (receiver.Effects == nullptr) return false;
    bool protectedByAlly = false;
    if (receiver.Effects->CurrentProtector.has_value()) {
        // The protector may be gone while the effect still stands, so both its existence and its
        // health are checked; one at 0 health no longer protects.
        const auto* protector = receiver.Effects->CurrentProtector->LiveProtector();
        protectedByAlly = protector != nullptr && protector->Health.CurrentValue > 0.0f;
    }
    if (receiver.Effects->CurrentDefenseDebuff != nullptr) options.Damage *= receiver.Effects->CurrentDefenseDebuff->Effect.Multiplier;
    return protectedByAlly;
}

// Difficulty first, attack power second, so the attack power multiplier also works on the
// difficulty's share. Multiplayer units and hits with DisableDamageMultiplier get neither. A boss
// skips the difficulty but keeps its attack power, and reflected damage skips both, since it was
// computed from a hit that had already been scaled.
void CombatUtil::ScaleDamage(IEntity& damagerEntity, const CombatantComponent& damager, const Parts& d, DamageOptions& options) {
    if (damagerEntity.GetEntityKind() == EntityKind::MultiplayerUnit || options.DisableDamageMultiplier) return;
    if (damagerEntity.GetEntityKind() != EntityKind::Boss && !options.IsReflectDamage) {
        const float dmg = options.Damage;
        switch (CurrentDifficulty()) {
            // The Heroic rule adds a constant of 0.0225 rather than multiplying by 2.0225, as the game does.
            case LevelDifficulty::Heroic: options.Damage = dmg + (dmg + 0.0225f); break;
            // Six times the damage in total: a hit of 100 becomes 100 + 500 = 600.
            case LevelDifficulty::Berserk: options.Damage = dmg + 5.0f * dmg; break;
            case LevelDifficulty::GuildRaid:
                // The damage is replaced by a value computed from the damager's level and the
                // incoming damage; a damager without a unit component is taken as level 0.
                options.Damage = AttributeUtil::GuildRaidGetBaseSkillAttack(d.Unit != nullptr ? d.Unit->GetLevel() : 0, dmg);
                break;
            default: break;
        }
    }
    if (!options.IsReflectDamage) options.Damage *= ValuesUtil::GetAttackPowerMultiplier(damager.AttackPower.CurrentValue);
}

// A direct hit needs CanTakeDamage, and a skill or basic hit also needs the flag of its own
// origin: a unit lacking CanTakeBasicDamage still takes skill hits, and a hit of another origin
// needs the general flag alone. Indirect damage skips all three flags. A receiver with the Dead
// status refuses both kinds, which keeps a corpse from being killed again.
bool CombatUtil::CheckCanTakeDamage(IEntity& receiverEntity, const Parts& receiver, bool isIndirectDamage, DamageOptions options) {
    const bool allowed =
        isIndirectDamage ||
        (receiverEntity.HasFlag(EntityContraint::CanTakeDamage) &&
         (receiverEntity.HasFlag(EntityContraint::CanTakeSkillDamage) || options.DamageOrigin != DamageOrigin::SKILL) &&
         (receiverEntity.HasFlag(EntityContraint::CanTakeBasicDamage) || options.DamageOrigin != DamageOrigin::BASIC));
    return allowed && !HasStatus(receiver, EntityStatus::Dead);
}

// Reports the reflection without turning anything round: DoDamage ends with ReflectProjectile set
// and no damage, and it is for the caller to act on the result.
bool CombatUtil::HandleProjectile(const Parts& receiver, DamageOptions options) {
    return options.IsFromProjectile && HasStatus(receiver, EntityStatus::ReflectionProjectile);
}

// The chance is worked out from the receiver's own block value and own level, unlike armour, which
// is measured against the damager's level. A receiver without the attribute cannot block, and no
// calculation is made for it.
bool CombatUtil::HandleBlock(const Parts& receiver, DamageOptions options) {
    if (!options.CanBeBlocked) return false;
    const Attribute* block = AttributeOf(receiver, AttributeType::BlockChance);
    return block != nullptr && ValuesUtil::CalculateBlock(block->CurrentValue, LevelOf(receiver));
}

// Chances and multipliers are weighed against the receiver's level, while the attributes come from
// the damager. A damager that has the quad attribute makes the quad roll alone, whatever its
// outcome; the ordinary critical roll belongs to damagers without it. Either kind sets
// CriticalHit, and neither touches the damage when the roll fails.
void CombatUtil::HandleCritical(const Parts& damager, const Parts& receiver, DamageOptions& options, DamageResult& result) {
    if (!options.CanCauseCriticalStrikes) return;
    const float level = LevelOf(receiver);
    auto& random = Wrappers::CVRandom::GlobalRandom();
    if (const Attribute* quad = AttributeOf(damager, AttributeType::QuadDamageChance)) {
        const float u = random.RangeF(0.0f, 1.0f);
        // The comparison is strict and the draw starts at 0, so a chance of 0 cannot hit.
        if (u < ValuesUtil::GetQuadDamageChance(quad->CurrentValue, level)) {
            result.CriticalHit = true;
            const Attribute* critical = AttributeOf(damager, AttributeType::CriticalChance);
            // The quad hit's multiplier is computed from the critical chance, as the game does.
            options.Damage *= 2.0f * ValuesUtil::GetCriticalStrikeDamageMultiplier(critical != nullptr ? critical->CurrentValue : 0.0f, level,
                                                                                    BaseCriticalDamage());
        }
        return;
    }
    if (const Attribute* critical = AttributeOf(damager, AttributeType::CriticalChance)) {
        const float u = random.One();
        if (u < ValuesUtil::GetCriticalStrikeChance(critical->CurrentValue, level)) {
            result.CriticalHit = true;
            // A damager without the multiplier attribute still strikes critically; its multiplier
            // is then computed from 0 and the base critical damage.
            const Attribute* multiplier = AttributeOf(damager, AttributeType::CriticalDamageMultiplier);
            options.Damage *= ValuesUtil::GetCriticalStrikeDamageMultiplier(multiplier != nullptr ? multiplier->CurrentValue : 0.0f, level,
                                                                            BaseCriticalDamage());
        }
    }
}

// Here the attribute is read as a plain percentage with no level in it: a value of 25 strikes when
// the draw is at most 0.25. The receiver plays no part.
void CombatUtil::HandleMultiplayerCritical(const Parts& damager, DamageOptions& options, DamageResult& result) {
    if (!options.CanCauseCriticalStrikes) return;
    const Attribute* critical = AttributeOf(damager, AttributeType::CriticalChance);
    if (critical == nullptr) return;
    if (100.0f * Wrappers::CVRandom::GlobalRandom().One() <= critical->CurrentValue) {
        result.CriticalHit = true;
        // Zero stands for a multiplier the caller left unset and is taken as double damage; any
        // other value is used as given, so 1.5 turns 100 into 150.
        if (options.MultiplayerCriticalMultiplier == 0.0f) options.MultiplayerCriticalMultiplier = 2.0f;
        options.Damage *= options.MultiplayerCriticalMultiplier;
    }
}

// Returns true only when the shield took the hit whole, which DoDamage needs to know so that its
// minimum of 1 does not apply.
bool CombatUtil::HandleShield(const Parts& receiver, DamageOptions& options) {
    if (receiver.Effects == nullptr || receiver.Effects->CurrentShield == nullptr) return false;
    ShieldEffectInstance& shield = *receiver.Effects->CurrentShield;
    // The shield's health is whole, so the damage is rounded down before it is taken off. A shield
    // of 50 hit for 30.7 loses 30 and keeps 20; a hit of 0.8 costs it nothing and is still
    // swallowed.
    shield.Health -= Platform::Mathf::FloatToInt<std::int32_t>(std::floor(options.Damage));
    // A shield brought to exactly 0 counts as broken: 50 health against 50.9 damage leaves 0, and
    // the full 50.9 goes on to the armour.
    if (shield.Health > 0) {
        options.Damage = 0.0f;
        return true;
    }
    // A hit that breaks the shield passes whole, as the game has it.
    shield.Health = 0;
    return false;
}

// A receiver without defense still goes through the formula with a defense of 0. The level used is
// the damager's, so the same armour can be worth more or less depending on who strikes.
void CombatUtil::HandleArmor(const Parts& damager, const Parts& receiver, DamageOptions& options) {
    if (options.IgnoresArmor) return;
    const Attribute* defense = AttributeOf(receiver, AttributeType::DefensePower);
    options.Damage = ValuesUtil::CalculateDefense(defense != nullptr ? defense->CurrentValue : 0.0f, LevelOf(damager), options.Damage);
}

// Negative damage is raised to 0 first, since subtracting it would heal. The loss goes through
// AttributeUtil so that the health rules and the health event apply. options is changed by
// reference, and the later steps and DamageDealt see the raised value.
void CombatUtil::ApplyDamage(const Parts& receiver, DamageOptions& options) {
    if (options.Damage < 0.0f) options.Damage = 0.0f;
    if (receiver.Attributes != nullptr) AttributeUtil::AddAttributeCurrentValue(*receiver.Attributes, AttributeType::Health, -options.Damage);
}

// The flash needs just the presentation, whereas the hit effect also needs the place of both
// units; if either transform is missing, the flash alone is shown.
void CombatUtil::HandleGfx(IEntity& receiverEntity, const Parts& damager, const Parts& receiver, DamageOptions options) {
    if (options.Damage <= 0.0f || !options.PlayDamageGfx || IUnitPresentation::Current == nullptr) return;
    IUnitPresentation::Current->PlayDamageFlash(receiverEntity);
    if (damager.World == nullptr || receiver.World == nullptr || damager.World->Transform == nullptr || receiver.World->Transform == nullptr) {
        return;
    }
    Platform::Transform* torso = receiver.Dummy != nullptr ? DummyUtil::GetReferenceOrDefault(*receiver.Dummy, DummyReferenceType::DummyTorso)
                                                          : receiver.World->Transform;
    // The effect is shown at torso height when there is a torso reference, otherwise at the height
    // of the receiver's own position.
    const float height = torso != nullptr ? torso->Position().y : receiver.World->Transform->Position().y;
    PlayHitGFX(*damager.World->Transform, *receiver.World->Transform, receiver.World->Diameter, height);
}

// Must run after ApplyDamage, because death is judged from the health left, and it needs
// receiver.Alive to be set. The kill is recorded in the result even without a presentation; sounds
// and dialogs are extras. A hit that did no damage and did not kill shows no dialog.
void CombatUtil::HandleDeath(IEntity* damagerEntity, IEntity& receiverEntity, const Parts& receiver, DamageOptions options,
                             DamageResult& result) {
    auto* presentation = IUnitPresentation::Current.Get();
    if (IsDying(*receiver.Alive)) {
        PlayDyingSound(receiver);
        result.KilledReceiver = true;
        if (presentation != nullptr) {
            if (damagerEntity != nullptr) presentation->ShowDialog(UnitDialog::Kill, *damagerEntity);
            presentation->ShowDialog(UnitDialog::Die, receiverEntity);
        }
    } else if (options.Damage > 0.0f && presentation != nullptr) {
        if (damagerEntity != nullptr) presentation->ShowDialog(UnitDialog::DoDamage, *damagerEntity);
        presentation->ShowDialog(UnitDialog::TakeDamage, receiverEntity);
    }
}

// Sends part of the damage back through DoDamage with the roles swapped, so the returned hit can
// itself be blocked, shielded and reduced by armour. The amount is worked out from the damage
// after armour and shield, hence a fully absorbed hit gives the formula 0. A damager with the Dead
// status or without an alive component gets nothing back.
void CombatUtil::HandleReflection(const Parts& damager, const Parts& receiver, DamageOptions options) {
    if (!options.CanBeReflected || HasStatus(damager, EntityStatus::Dead) || receiver.Combatant == nullptr || damager.Alive == nullptr) return;
    const Attribute* reflection = AttributeOf(receiver, AttributeType::DamageReflection);
    if (reflection == nullptr || reflection->CurrentValue <= 0.0f) return;
    // A fresh hit back at the damager, which is never reflected again.
    DamageOptions back;
    back.Damage = ValuesUtil::CalculateDamageReflection(reflection->CurrentValue, LevelOf(receiver), options.Damage);
    back.CanBeBlocked = true;
    back.CanKill = true;
    // Makes ScaleDamage leave the amount alone; otherwise difficulty and attack power would be
    // counted a second time.
    back.IsReflectDamage = true;
    DoDamage(*receiver.Combatant, *damager.Alive, back);
}

// Needs result.DamageDealt to be filled in first, as the heal is computed from it. The receiver's
// level enters the formula, and the receiver may forbid the steal by lacking the CanBeLifeStealed
// flag.
void CombatUtil::HandleLifeSteal(IEntity& receiverEntity, const Parts& damager, const Parts& receiver, DamageOptions options,
                                 const DamageResult& result) {
    if (options.IgnoreLifeSteal || result.DamageDealt <= 0.0f || !receiverEntity.HasFlag(EntityContraint::CanBeLifeStealed) ||
        damager.Alive == nullptr) {
        return;
    }
    const Attribute* steal = AttributeOf(damager, AttributeType::LifeSteal);
    if (steal == nullptr || steal->CurrentValue <= 0.0f) return;
    AliveUtil::DoUnscaledHeal(nullptr, *damager.Alive, ValuesUtil::CalculateVampirism(steal->CurrentValue, LevelOf(receiver), result.DamageDealt));
}

// The damager's listeners hear of the hit before the receiver's. Both are called after health,
// reflection and life steal are settled, so they read the final numbers.
void CombatUtil::HandleDamageCallbacks(CombatantComponent& damager, AliveEntityComponent& receiver, DamageOptions options,
                                       const DamageResult& result) {
    if (options.IgnoreEventCalls) return;
    damager.OnDoDamage.Call(&damager, &receiver, result);
    receiver.OnTakeDamage.Call(&receiver, &damager, result);
}


// The configured base is read from the registry at each call; while nothing is registered it
// counts as 0.
float CombatUtil::BaseCriticalDamage() {
    const auto base = Corvane::Util::Alias::Get<BaseCriticalDamageSlot>();
    return base != nullptr ? *base : 0.0f;
}

// The fight's rules, held by its context; one left set up when the context ends is released with it.
struct CombatUtil::RulesSlot final : Corvane::Util::ContextStates::State {
    static constexpr UnitStateSlot Slot = UnitStateSlot::CombatRules;
    CombatUtil::State* Rules = nullptr;
    // Runs the same Drop as Release; if Release came first the pointer is already null and nothing
    // happens.
    ~RulesSlot() override { Drop(Rules); }
};

// Returns the context's pointer itself by reference, so that Setup and Drop can set and clear it
// in place. Each unit context therefore has its own rules.
CombatUtil::State*& CombatUtil::Rules() { return UnitContext::StateOf<RulesSlot>().Rules; }

bool CombatUtil::IsSetup() { return Rules() != nullptr; }

void CombatUtil::Setup() {
    // Any earlier state is let go first, so calling Setup twice neither leaks it nor leaves its
    // calculators set up.
    Release();
    State*& _state = Rules();
    _state = new State();
    _state->NearstTarget.Setup();
    _state->NearestAlly.Setup();
    _state->RangedSupport.Setup();
    _state->RangedDPSArea.Setup();
    _state->RangedDPS.Setup();
    _state->MeleeDPS.Setup();
}

void CombatUtil::Release() { Drop(Rules()); }

// The calculators are released before the state that holds them is deleted. The pointer is set to
// null at the end, which makes a second call harmless and lets the searches see that the rules are
// gone.
void CombatUtil::Drop(State*& _state) {
    if (_state == nullptr) return;
    _state->NearstTarget.Release();
    _state->NearestAlly.Release();
    _state->RangedSupport.Release();
    _state->RangedDPSArea.Release();
    _state->RangedDPS.Release();
    _state->MeleeDPS.Release();
    _state->BestPositionResults.Data.Clear();
    _state->EntitiesByTeamInAreaHash.Clear();
    delete _state;
    _state = nullptr;
}

// ---- damage ----

DamageResult CombatUtil::DoDamage(CombatantComponent& damager, AliveEntityComponent& receiver, DamageOptions options) {
    // Runs a hit from a known damager. Every step works on the local copy of options, so the
    // caller's options stay as they were and can serve for the next target. A refused or blocked
    // hit returns an empty result and skips health, knockback and callbacks alike.
    IEntity* damagerEntity = damager.Entity();
    IEntity* receiverEntity = receiver.Entity();
    if (damagerEntity == nullptr || receiverEntity == nullptr) return {};
    const Parts r = PartsOf(receiverEntity);
    // Comes before the permission check because that check needs the protector's answer.
    const bool indirect = HandleProtector(r, options);
    const Parts d = PartsOf(damagerEntity);
    // The kind of the damager alone decides which rules apply; the receiver may be of any kind.
    const bool multiplayer = damagerEntity->GetEntityKind() == EntityKind::MultiplayerUnit;
    ScaleDamage(*damagerEntity, damager, d, options);

    if (!CheckCanTakeDamage(*receiverEntity, r, indirect, options)) return {};
    // Asked before the block and critical rolls, so a reflected projectile uses up neither.
    if (HandleProjectile(r, options)) {
        DamageResult reflected;
        reflected.ReflectProjectile = true;
        return reflected;
    }
    if (HandleBlock(r, options)) return {};

    DamageResult result;
    if (!multiplayer) {
        HandleCritical(d, r, options, result);
    } else {
        HandleMultiplayerCritical(d, options, result);
    }
    // The shield stands in front of every hit. The floor of 1 keeps armour from turning a
    // player-against-player hit into nothing; a hit the shield took whole stays nothing, or a
    // minion's shield would leak a point at every blow it holds.
    const bool absorbed = HandleShield(r, options);
    HandleArmor(d, r, options);
    // Follows shield and armour because it looks at the damage that is left: a hit the shield
    // swallowed does not push the receiver unless AlwaysKnockback is set. It also precedes the
    // minimum below, so a hit that armour brought to 0 costs 1 health without a push.
    HandleKnockback(*receiverEntity, r.Movement, options);
    // For example, armour leaving 0.4 of a hit gives 1, while 3.5 stays 3.5.
    if (multiplayer && !absorbed && options.Damage < 1.0f) options.Damage = 1.0f;
    ApplyDamage(r, options);
    HandleGfx(*receiverEntity, d, r, options);
    HandleDeath(damagerEntity, *receiverEntity, r, options, result);

    // The returned hit is fully resolved here, before the damager's life steal, so the heal is
    // added to health already lowered by the reflection.
    HandleReflection(d, r, options);
    // The whole hit is reported, not just the health that was there to lose: 500 damage on a
    // receiver with 40 health counts as 500, and life steal is computed from 500.
    result.DamageDealt = options.Damage;
    HandleLifeSteal(*receiverEntity, d, r, options, result);
    HandleDamageCallbacks(damager, receiver, options, result);
    result.Receiver = &receiver;
    return result;
}

// Damage without a damager. Since nobody strikes, there is no scaling, block, critical, shield,
// armour, reflection, life steal or callback: the given damage goes to health as it is. Dead is
// the one status that refuses it, and the receiver's CanTake damage flags are not asked.
DamageResult CombatUtil::DoDamage(AliveEntityComponent& receiver, DamageOptions options, Platform::GameObject* gfx) {
    IEntity* receiverEntity = receiver.Entity();
    if (receiverEntity == nullptr) return {};
    const Parts r = PartsOf(receiverEntity);
    if (HasStatus(r, EntityStatus::Dead)) return {};
    // A simpler rule than HandleKnockback: damage and distance must both be above 0,
    // AlwaysKnockback does not count, and everything is stopped even for a stunned receiver.
    if (options.Damage > 0.0f && options.KnockbackDistance > 0.0f && receiverEntity->HasFlag(EntityContraint::CanTakeKnockback)) {
        StopThroughController(*receiverEntity, StopOption::All);
        if (r.Movement != nullptr) MovementUtil::StartKnockback(*r.Movement, options.KnockbackDistance, options.DamageSource, options.KnockbackHeight);
    }
    ApplyDamage(r, options);
    if (options.Damage > 0.0f && options.PlayDamageGfx && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayDamageFlash(*receiverEntity);
        if (gfx != nullptr && r.World != nullptr && r.World->Transform != nullptr) {
            IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *r.World->Transform, 1.0f);
        }
    }
    DamageResult result;
    if (IsDying(receiver)) {
        PlayDyingSound(r);
        result.KilledReceiver = true;
    }
    result.DamageDealt = options.Damage;
    return result;
}

// The push needs damage and a distance above 0, or AlwaysKnockback, and in either case the
// receiver's permission. The controller is stopped before the knockback starts, so that the stop
// does not fall on the movement just begun.
void CombatUtil::HandleKnockback(IEntity& receiver, Components::MovementComponent* receiverMovement, const DamageOptions& options) {
    if (!(((options.Damage > 0.0f && options.KnockbackDistance > 0.0f) || options.AlwaysKnockback) &&
          receiver.HasFlag(EntityContraint::CanTakeKnockback))) {
        return;
    }
    auto* status = EntityComponentCast::Get<Components::StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    // A stunned receiver has only its movement and skill stopped instead of getting the stop for
    // All.
    if (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Stunned)) {
        StopThroughController(receiver, StopOption::Movement);
        StopThroughController(receiver, StopOption::Skill);
    } else {
        StopThroughController(receiver, StopOption::All);
    }
    if (receiverMovement != nullptr) {
        MovementUtil::StartKnockback(*receiverMovement, options.KnockbackDistance, options.DamageSource, options.KnockbackHeight);
    }
}

void CombatUtil::PlayHitGFX(const Platform::Transform& attacker, const Platform::Transform& receiver, float receiverRadius, float height) {
    if (IUnitPresentation::Current == nullptr) return;
    const Platform::Vector3 from = receiver.Position();
    const Platform::Vector3 direction = (attacker.Position() - from).normalized();
    // The point lies a fifth of the given size from the receiver's centre towards the attacker.
    // HandleGfx passes the diameter, so a diameter of 100 puts it 20 units out. The height is then
    // replaced, so a difference in height between the two shortens the sideways offset.
    Platform::Vector3 point = from + direction * (0.2f * receiverRadius);
    point.y = height;
    IUnitPresentation::Current->PlayHitGfx(point);
}

// Shared body of the area hits; the public forms differ in whether they pass an ignore list, a
// callback and an effect. Returns true when the search found somebody, even if all of them were
// then ignored. Each unit starts from the wrapper's original damage, because DoDamage works on its
// own copy.
bool CombatUtil::DealDamageInRadiusCore(DamageInAreaWrapper& wrapper, Collections::CVHash* unitsToIgnore, IDamageCallback* callback,
                                        Platform::GameObject* gfx, float gfxSpeed) {
    if (wrapper.Combatant == nullptr || wrapper.UnitsInAreaResult == nullptr || wrapper.Combatant->Entity() == nullptr) return false;
    IEntity& damager = *wrapper.Combatant->Entity();
    auto& found = wrapper.UnitsInAreaResult->Data;
    // The search adds to the caller's buffer, so growth is what tells a find. The loop below walks
    // the whole buffer from the start, which means the caller should hand it in empty: units
    // already in it would be hit as well.
    const int before = found.Count;
    GetEnemiesInArea(damager, wrapper.AreaCenter, wrapper.Radius, *wrapper.UnitsInAreaResult);
    if (found.Count == before) return false;
    for (int i = 0; i < found.Count; ++i) {
        IEntity* unit = found[i];
        if (unitsToIgnore != nullptr && unitsToIgnore->Contains(unit->Id())) continue;
        auto* alive = EntityComponentCast::Get<AliveEntityComponent>(*unit, EntityComponentIds::AliveEntityComponent);
        if (alive == nullptr) continue;
        const DamageResult result = DoDamage(*wrapper.Combatant, *alive, wrapper.DamageOptions);
        if (callback != nullptr) callback->OnDidDamage(&damager, alive, result);
        if (gfx != nullptr && IUnitPresentation::Current != nullptr) {
            auto* world = EntityComponentCast::Get<Components::WorldEntityComponent>(*unit, EntityComponentIds::WorldEntityComponent);
            if (world != nullptr && world->Transform != nullptr) IUnitPresentation::Current->PlayGfxOnUnit(*gfx, *world->Transform, gfxSpeed);
        }
        // Noted after the hit, so a caller that keeps the same list across several area hits
        // strikes each unit at most once. Units without an alive component are passed over and not
        // noted.
        if (unitsToIgnore != nullptr) unitsToIgnore->Add(unit->Id());
    }
    // Leaves the buffer empty for the caller's next area hit; the units are not available to it
    // afterwards.
    found.Clear();
    return true;
}

bool CombatUtil::DealDamageInRadius(DamageInAreaWrapper& wrapper) { return DealDamageInRadiusCore(wrapper, nullptr, nullptr, nullptr, 1.0f); }

bool CombatUtil::DealDamageInRadiusAndAplyGFX(DamageInAreaWrapper& wrapper, Platform::GameObject* onHitGfx) {
    return DealDamageInRadiusCore(wrapper, nullptr, nullptr, onHitGfx, 1.0f);
}

bool CombatUtil::DealDamageInRadiusAndNotify(IDamageCallback& damageCallback, DamageInAreaWrapper& wrapper) {
    return DealDamageInRadiusCore(wrapper, nullptr, &damageCallback, nullptr, 1.0f);
}

bool CombatUtil::DealDamageInRadiusExcept(DamageInAreaWrapper& wrapper, Collections::CVHash& unitsToIgnore, Platform::GameObject* gfx,
                                          float attackSpeed) {
    return DealDamageInRadiusCore(wrapper, &unitsToIgnore, nullptr, gfx, attackSpeed);
}

bool CombatUtil::DealDamageInRadiusExceptAndNotify(IDamageCallback& damageCallback, DamageInAreaWrapper& wrapper,
                                                   Collections::CVHash& unitsToIgnore) {
    return DealDamageInRadiusCore(wrapper, &unitsToIgnore, &damageCallback, nullptr, 1.0f);
}

// ---- targets ----

template <class Calculator>
bool CombatUtil::RunCalculator(Calculator& calculator, IEntity& entity, Platform::Vector3 center, float diameter,
                               Skills::TargetPriority& result) {
    // Requires the rules to be set up; the callers check that before naming a calculator of the
    // state. On failure result is reset to an empty priority, so an old target in it cannot be
    // mistaken for a new one.
    State* const _state = Rules();
    calculator.Options.PositionToStartQuery = center;
    calculator.Options.Diameter = diameter;
    if (calculator.CalculatePossibleTargets(entity, _state->NearstTargetResult.data(), 1)) {
        result = _state->NearstTargetResult[0];
        return true;
    }
    result = Skills::TargetPriority{};
    return false;
}

bool CombatUtil::GetNearstTarget(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result) {
    State* const _state = Rules();
    if (_state == nullptr) return false;
    // The diameter is widened by 100, that is 50 on each side: a radius of 300 searches a diameter
    // of 700. GetNearestAlly and GetBestTargetToDisable widen it the same way, while the two range
    // searches use exactly twice the range.
    return RunCalculator(_state->NearstTarget, entity, center, 2.0f * radius + 100.0f, result);
}

bool CombatUtil::GetNearestAlly(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result) {
    State* const _state = Rules();
    if (_state == nullptr) return false;
    return RunCalculator(_state->NearestAlly, entity, center, 2.0f * radius + 100.0f, result);
}

bool CombatUtil::GetBestTargetToDisable(IEntity& entity, Platform::Vector3 center, float radius, Skills::TargetPriority& result) {
    State* const _state = Rules();
    if (_state == nullptr) return false;
    return RunCalculator(_state->RangedSupport, entity, center, 2.0f * radius + 100.0f, result);
}

bool CombatUtil::GetMostDamageableArea(IEntity& entity, Platform::Vector3 center, float range, float damageRadius,
                                       Skills::TargetPriority& result) {
    State* const _state = Rules();
    if (_state == nullptr) return false;
    // Set on the shared calculator before each run, because it would otherwise keep the damage
    // radius of the previous call.
    _state->RangedDPSArea.DamageRadius = damageRadius;
    return RunCalculator(_state->RangedDPSArea, entity, center, 2.0f * range, result);
}

bool CombatUtil::GetTargetInRange(IEntity& entity, Platform::Vector3 center, float range, Skills::TargetPriority& result) {
    State* const _state = Rules();
    if (_state == nullptr) return false;
    return RunCalculator(_state->RangedDPS, entity, center, 2.0f * range, result);
}

// which picks the query: 0 and 1 name the first two, and any other value takes the third. Without
// rules the answer is a default ScoredPosition, so callers must be ready for one that was not
// found by a search.
CombatUtil::ScoredPosition CombatUtil::RunPositionQuery(int which, IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                        float minimumRange) {
    State* const _state = Rules();
    if (_state == nullptr) return {};
    _state->QueryOptions = Queries::QueryOptions{targetPosition, 2.0f * radius};
    Queries::PositionQuery* query = which == 0   ? static_cast<Queries::PositionQuery*>(&_state->FarthestPositionAroundEnemy)
                                    : which == 1 ? static_cast<Queries::PositionQuery*>(&_state->FarthestPositionClosestToCaster)
                                                 : static_cast<Queries::PositionQuery*>(&_state->PositionInsideRangeClosestToCaster);
    float context = minimumRange;
    const ScoredPosition chosen = World::WorldManager::ExecuteAreaQuery<ScoredPosition, float>(
        &entity, *query, &Queries::MaxScoreQueryAggregator<Platform::Vector3>::Instance(), _state->BestPositionResults, context,
        _state->QueryOptions);
    // The three queries share this buffer, so it is emptied for the next one; the chosen position
    // was already returned by value.
    _state->BestPositionResults.Data.Clear();
    return chosen;
}

CombatUtil::ScoredPosition CombatUtil::GetFarthestPositionToStand(IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                                  float minimumRange) {
    return RunPositionQuery(0, entity, targetPosition, radius, minimumRange);
}

CombatUtil::ScoredPosition CombatUtil::GetFarthestPositionClosestToCaster(IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                                          float minimumRange) {
    return RunPositionQuery(1, entity, targetPosition, radius, minimumRange);
}

CombatUtil::ScoredPosition CombatUtil::GetPositionInsideRangeClosestToCaster(IEntity& entity, Platform::Vector3 targetPosition, float radius,
                                                                             float minimumRange) {
    return RunPositionQuery(2, entity, targetPosition, radius, minimumRange);
}

// ---- current target ----

IEntity* CombatUtil::GetCurrentTarget(const CombatantComponent& combatant) {
    // A target waiting to be destroyed counts as no target, although the reference can still be
    // resolved.
    Entity* target = combatant.CurrentTarget.Get();
    return target != nullptr && !target->IsDestroyPending() ? target : nullptr;
}

bool CombatUtil::HasForcedTarget(const CombatantComponent& combatant) { return combatant.IsCurrentTargetForced; }

// Must run before a target is set: InnerSetTarget registers for the target's death only when
// OnTargetDeath holds a callback.
void CombatUtil::SetupCombatantComponent(CombatantComponent& combatant) {
    combatant.OnTargetDeath = Callbacks::Action<Components::IUnitComponent*>(&combatant, &CombatantComponent::OnTargetDie);
    if (combatant.HasTargetMarker) {
        Platform::GameObject* shared = Pool::GlobalPool::TargetMarker.Get();
        if (shared != nullptr) {
            // Each combatant gets its own copy of the shared marker, hidden until a target is set.
            // Without a shared marker none is kept, and the marker methods then do nothing.
            Platform::GameObject* marker = Platform::Object::Instantiate(shared);
            marker->GetTransform().SetLocalPosition(Platform::Vector3::zero);
            marker->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
            marker->GetTransform().SetLocalScale(Platform::Vector3::one);
            marker->SetActive(false);
            combatant.SelectedTargetMarker = marker;
        }
    }
}

void CombatUtil::ReleaseCombatantComponent(CombatantComponent& combatant) {
    // The target goes first, while OnTargetDeath still holds the callback needed to unregister
    // from it and the marker still exists to be detached.
    RemoveTargetAndForcedTarget(combatant);
    combatant.OnTargetDeath = {};
    combatant.OnTargetDeathCallback.Clear();
    combatant.OnDoDamage.Clear();
    if (Platform::GameObject* marker = combatant.SelectedTargetMarker.Get()) Platform::Object::Destroy(marker);
    combatant.SelectedTargetMarker.Reset();
}

// The single place where the target changes: it first undoes all ties to the old target, then
// builds those to the new one. That keeps CurrentAttackers balanced, as each increase is matched
// by a decrease on leaving. Setting the same target again takes one off and adds one, so the count
// stays the same. A null entity just clears the target.
void CombatUtil::InnerSetTarget(CombatantComponent& combatant, IEntity* entity) {
    // The cached parts of the old target are touched only while its entity still exists.
    if (GetCurrentTarget(combatant) != nullptr) {
        if (combatant.CombatantEnemy != nullptr) --combatant.CombatantEnemy->CurrentAttackers;
        if (combatant.EnemyUnit != nullptr && combatant.OnTargetDeath) combatant.EnemyUnit->GetOnDeathCallback().Unregister(combatant.OnTargetDeath);
    }
    if (combatant.HasTargetMarker) RemoveTargetMarker(combatant);
    combatant.CurrentTarget.Reset();
    combatant.CombatantEnemy = nullptr;
    combatant.EnemyUnit = nullptr;
    combatant.WorldEnemy = nullptr;
    auto* asEntity = entity != nullptr ? entity->AsEntity() : nullptr;
    if (asEntity == nullptr) return;
    combatant.CurrentTarget = asEntity;
    if (auto* enemy = EntityComponentCast::Get<CombatantComponent>(*entity, EntityComponentIds::CombatantComponent)) {
        ++enemy->CurrentAttackers;
        combatant.CombatantEnemy = enemy;
    }
    if (auto* unit = EntityComponentCast::Get<Components::IUnitComponent>(*entity, EntityComponentIds::UnitComponent)) {
        if (combatant.OnTargetDeath) unit->GetOnDeathCallback().Register(combatant.OnTargetDeath);
        combatant.EnemyUnit = unit;
    }
    if (combatant.HasTargetMarker) {
        if (auto* world = EntityComponentCast::Get<Components::WorldEntityComponent>(*entity, EntityComponentIds::WorldEntityComponent)) {
            if (world->Transform != nullptr) AddTargetMarker(combatant, *world->Transform);
            // Filled only for combatants with a target marker; for the others WorldEnemy stays
            // null even while they have a target.
            combatant.WorldEnemy = world;
        }
    }
}

void CombatUtil::SetCurrentTarget(CombatantComponent& combatant, IEntity* entity) {
    // A forced target holds until RemoveTargetAndForcedTarget; ordinary choices are dropped
    // silently in the meantime.
    if (combatant.IsCurrentTargetForced) return;
    InnerSetTarget(combatant, entity);
}

// Replaces any target, including one forced earlier. The flag is set even for a null entity, which
// then holds the combatant without a target.
void CombatUtil::SetForcedTarget(CombatantComponent& combatant, IEntity* entity) {
    InnerSetTarget(combatant, entity);
    combatant.IsCurrentTargetForced = true;
}

void CombatUtil::RemoveTargetAndForcedTarget(CombatantComponent& combatant) {
    // Clears through InnerSetTarget, since SetCurrentTarget would refuse while the target is
    // forced.
    InnerSetTarget(combatant, nullptr);
    combatant.IsCurrentTargetForced = false;
}

void CombatUtil::OnTargetDeath(CombatantComponent& combatant, Components::IUnitComponent*) {
    // The old target and the forced flag are cleared before the listeners are called, so a
    // listener can choose a new target at once and it is not wiped afterwards.
    RemoveTargetAndForcedTarget(combatant);
    combatant.OnTargetDeathCallback.Call(&combatant);
}

void CombatUtil::AddTargetMarker(CombatantComponent& combatant, Platform::Transform& target) {
    Platform::GameObject* marker = combatant.SelectedTargetMarker.Get();
    if (marker == nullptr) return;
    // Attached without keeping its world placement, then its local values are reset, so the marker
    // sits on the target whatever it was attached to before.
    marker->GetTransform().SetParent(&target, false);
    marker->GetTransform().SetLocalPosition(Platform::Vector3::zero);
    marker->GetTransform().SetLocalRotation(Platform::Quaternion::identity);
    marker->GetTransform().SetLocalScale(Platform::Vector3::one);
    marker->SetActive(true);
}

void CombatUtil::RemoveTargetMarker(CombatantComponent& combatant) {
    Platform::GameObject* marker = combatant.SelectedTargetMarker.Get();
    if (marker == nullptr) return;
    // Detached before hiding, so the marker no longer belongs to the old target's transform.
    marker->GetTransform().SetParent(nullptr);
    marker->SetActive(false);
}

// ---- attack speed ----

float CombatUtil::GetCurrentAttackSpeed(const Components::AttributeComponent& attributes, int unitLevel, const Components::StatusComponent* status) {
    // The slow works on the finished speed, including the base of 1, not on the attribute alone. A
    // null status means the unit is not slowed.
    float speed = GetCurrentAttackSpeedWithoutEffects(attributes, unitLevel);
    if (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Slowed)) speed *= 1.0f - SlowEffectApplier::DefaultSlowMultiplier;
    return speed;
}

float CombatUtil::GetCurrentAttackSpeedWithoutEffects(const Components::AttributeComponent& attributes, int unitLevel) {
    const float v = attributes.AttackSpeed != nullptr ? attributes.AttackSpeed->CurrentValue : 0.0f;
    // The formula gives a bonus on top of a base of 1: a bonus of 0.25 makes a speed of 1.25. A
    // unit without the attribute goes through the formula with 0.
    return 1.0f + ValuesUtil::GetAttackSpeedMultiplier(v, static_cast<float>(unitLevel));
}

// In multiplayer the attribute itself is the speed, with no base of 1 and no level. Slowed halves
// it, so 1.2 becomes 0.6, and a missing attribute gives 0.
float CombatUtil::GetCurrentAttackSpeedMultiplayer(const Components::AttributeComponent& attributes, const Components::StatusComponent* status) {
    float v = attributes.AttackSpeed != nullptr ? attributes.AttackSpeed->CurrentValue : 0.0f;
    if (status != nullptr && StatusUtil::HasStatus(*status, EntityStatus::Slowed)) v *= 0.5f;
    return v;
}

// ---- area queries ----

void CombatUtil::GetEntitiesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result,
                                   Teams containingTeam, bool considerCaster) {
    // Without rules the result is left as it was, which DealDamageInRadiusCore reads as nobody
    // found.
    State* const _state = Rules();
    if (_state == nullptr) return;
    // The query takes a diameter, so a radius of 250 is handed over as 500.
    _state->QueryOptions = Queries::QueryOptions{center, 2.0f * radius};
    Queries::EntitiesByTeamInAreaWrapper context{containingTeam, &_state->EntitiesByTeamInAreaHash, considerCaster};
    World::WorldManager::ExecuteAreaQuery<IEntity*, Queries::EntitiesByTeamInAreaWrapper>(&entity, _state->EntitiesByTeamInArea, nullptr,
                                                                                          result, context, _state->QueryOptions);
    _state->EntitiesByTeamInAreaHash.Clear();
}

namespace {
// An entity without a unit component belongs to no team; its enemies and allies are then whatever
// TeamUtil answers for None.
Teams TeamOf(IEntity& entity) {
    auto* unit = EntityComponentCast::Get<Components::IUnitComponent>(entity, EntityComponentIds::UnitComponent);
    return unit != nullptr ? unit->GetTeam() : Teams::None;
}
}  // namespace

void CombatUtil::GetEnemiesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result) {
    // The caster is left out here, whereas GetAlliesInArea lets the caller decide.
    GetEntitiesInArea(entity, center, radius, result, TeamUtil::GetEnemyTeams(TeamOf(entity)), false);
}

void CombatUtil::GetAlliesInArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result,
                                 bool considerCaster) {
    GetEntitiesInArea(entity, center, radius, result, TeamUtil::GetAlliedTeams(TeamOf(entity)), considerCaster);
}

// Takes no team, so sorting the units found into friend and foe is left to the caller. The hash is
// lent to the query and emptied afterwards, as in GetEntitiesInArea.
void CombatUtil::GetEntitiesOutsideArea(IEntity& entity, Platform::Vector3 center, float radius, Queries::QueryResult<IEntity*>& result) {
    State* const _state = Rules();
    if (_state == nullptr) return;
    _state->QueryOptions = Queries::QueryOptions{center, 2.0f * radius};
    Queries::EntitiesOutsideAreaWrapper context{&_state->EntitiesOutsideAreaHash};
    World::WorldManager::ExecuteAreaQuery<IEntity*, Queries::EntitiesOutsideAreaWrapper>(&entity, _state->EntitiesOutsideArea, nullptr,
                                                                                         result, context, _state->QueryOptions);
    _state->EntitiesOutsideAreaHash.Clear();
}

// Chooses the search by kind and team: HeroesTeam looks for a target to strike, PlayerTeam for an
// ally, and any other team finds nothing.
bool CombatUtil::FindTarget(IEntity& entity, FindTargetType targetType, Teams team, CombatantComponent& combatant,
                            Platform::Vector3 position, float range) {
    switch (targetType) {
        // Succeeds without touching the combatant, so its current target stays what it was.
        case FindTargetType::SELF: return true;
        case FindTargetType::NEAREST:
            if (team == Teams::HeroesTeam) return Skills::SkillUtil::FindNearestTarget(entity, combatant, position, range);
            if (team == Teams::PlayerTeam) return Skills::SkillUtil::FindNearestAlly(entity, combatant, position, range);
            return false;
        case FindTargetType::IN_RANGE:
            if (team == Teams::HeroesTeam) return Skills::SkillUtil::FindTargetInRange(entity, combatant, position, range);
            // This pairing logs an error and reports no target.
            if (team == Teams::PlayerTeam) CombatLog.Error("ALLY IN_RANGE not implemented");
            return false;
        default: return false;
    }
}

}  // namespace Corvane::Gameplay::Unit
