/*
 * Turns catalogue records of passive skills into skill objects for a unit. Setup and LoadGfxConfig
 * come first, as they fill the multiplayer flag, the template effects and the visuals that the
 * later steps read. GetPassiveSkillFromInfo is the way in: it picks a kind from trigger and
 * action, and Build hands over to one Create method per kind. That method finds the components it
 * needs, has the matching Numbers method compute a holder from the record's parameters, and
 * constructs the skill from both.
 */
#include "units/core/passives/PassiveSkillUtil.h"

#include <algorithm>
#include <cmath>

#include "core/util/ILog.h"
#include "platform/assets/AssetBundle.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/passives/ActiveSkillTriggerComponent.h"
#include "units/core/passives/AttributeEffectPassiveSkill.h"
#include "units/core/passives/DoTPassiveSkill.h"
#include "units/core/passives/EnemiesInAreaPassiveSkill.h"
#include "units/core/passives/MultipleAttributeEffectsPassiveSkill.h"
#include "units/core/passives/HoTPassiveSkill.h"
#include "units/core/passives/IncreaseAttributePassiveSkill.h"
#include "units/core/passives/IncreaseEnemyAttributePassiveSkill.h"
#include "units/core/passives/RootPassiveSkill.h"
#include "units/core/passives/SlowPassiveSkill.h"
#include "units/core/passives/StunPassiveSkill.h"
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"
#include "units/core/passives/RestoreHealthPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkill.h"
#include "units/core/skills/ISkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/UnitContext.h"

namespace Corvane::Gameplay::Unit::Passives {

// The flag, the visuals and the templates' looks live in a state object that UnitContext hands out
// by type. The template effects in _templates are reached directly instead.
PassiveSkillUtil::State& PassiveSkillUtil::S() { return UnitContext::StateOf<State>(); }

namespace {

const Util::Logging::ILog Log;

// A parameter the kind reads; a record with too few parameters reads zeros rather than past its end.
const PassiveSkillParameters& Param(const PassiveSkillInstance& instance, std::size_t index) {
    // Static, because callers keep the returned reference. Its Value is 0, its attributes are None
    // and its rank table is empty.
    static const PassiveSkillParameters none;
    if (instance.SkillInfo == nullptr || index >= instance.SkillInfo->Params.size()) {
        Log.ErrorFormat("PASSIVE SKILL {0} HAS NO PARAMETER {1}", instance.SkillInfo != nullptr ? instance.SkillInfo->Id : 0,
                        static_cast<int>(index));
        return none;
    }
    return instance.SkillInfo->Params[index];
}

// Without a record the trigger reads as Constant, the same default the record itself has.
PassiveSkillTrigger TriggerOf(const PassiveSkillInstance& instance) {
    return instance.SkillInfo != nullptr ? instance.SkillInfo->Trigger : PassiveSkillTrigger::Constant;
}

}  // namespace

// The flag is stored before the early return, so it takes effect even when no template loader is
// set; the templates in use then stay as they are.
void PassiveSkillUtil::Setup(bool isMultiplayer) {
    S()._isMultiplayer = isMultiplayer;
    if (LoadTemplates == nullptr) return;
    PassiveSkillTemplatesSO templates;
    std::string error;
    if (LoadTemplates(templates, error)) {
        // The looks go to the state and the list is cleared before the copy, so _templates holds
        // no share in the scene templates and does not prolong their life.
        S()._looks = std::move(templates.Looks);
        templates.Looks.clear();
        _templates = templates;
    } else {
        // A failed read falls back to default effects instead of keeping those of an earlier
        // Setup.
        _templates = PassiveSkillTemplatesSO{};
        Log.ErrorFormat("PASSIVE SKILL TEMPLATES CANNOT BE READ: {0}", error);
    }
}

// The old configuration is dropped first, so after a failure there is none at all and GetSkillGfx
// answers nullptr. Skills can still be built then, only without these visuals.
void PassiveSkillUtil::LoadGfxConfig() {
    S()._gfxConfig.reset();
    std::string error;
    auto bundle = Platform::AssetBundle::Open(GfxConfigBundle, &error);
    if (bundle == nullptr) {
        Log.ErrorFormat("PASSIVE SKILL VISUALS CANNOT BE READ: {0}", error);
        return;
    }
    auto document = bundle->ReadJson(GfxConfigName);
    if (!document) {
        Log.ErrorFormat("PASSIVE SKILL VISUALS CANNOT BE READ: {0}", document.Error);
        return;
    }
    S()._gfxConfig = PassiveSkillGfxConfig::Parse(*document.Asset, GfxTemplateFolder, error);
    if (S()._gfxConfig == nullptr) Log.ErrorFormat("PASSIVE SKILL VISUALS CANNOT BE READ: {0}", error);
}

// Visuals are given out in multiplayer only. The pointer leads into the loaded configuration, so
// it must not be kept across another LoadGfxConfig.
const PassiveSkillGfxInfo* PassiveSkillUtil::GetSkillGfx(int skillId) {
    const State& state = S();
    if (!state._isMultiplayer || state._gfxConfig == nullptr) return nullptr;
    return state._gfxConfig->Find(skillId);
}

// The first item of the type wins, and an empty ReparentedGFX stands for no visual, so callers can
// assign the result without a check.
ReparentedGFX PassiveSkillUtil::GetSkillGfxByType(int skillId, PassiveSkillGfxType type) {
    if (const PassiveSkillGfxInfo* info = GetSkillGfx(skillId)) {
        for (const PassiveSkillGfxItem& item : info->GfxList) {
            if (item.Type == type) return item.Gfx;
        }
    }
    return {};
}

// The trigger is tested before the action and overrides it. A record with OnEnterArea and
// ApplySlow becomes EnemiesInArea, not Slow; EnemiesInAreaNumbers passes the action on in its
// holder. A new action needs a case here and, if it brings a new kind, one in Build as well.
PassiveSkillKind PassiveSkillUtil::GetPassiveSkillKind(const PassiveSkillInfo& info) {
    if (info.Trigger == PassiveSkillTrigger::Constant) return PassiveSkillKind::None;
    if (info.Trigger == PassiveSkillTrigger::OnEnterArea) return PassiveSkillKind::EnemiesInArea;
    switch (info.Action) {
        case PassiveSkillAction::IncreaseAttribute: return PassiveSkillKind::IncreaseAttribute;
        case PassiveSkillAction::AttributeEffect: return PassiveSkillKind::AttributeEffect;
        case PassiveSkillAction::RestoreHealth: return PassiveSkillKind::RestoreHealth;
        case PassiveSkillAction::SubtractCooldown: return PassiveSkillKind::SubtractCooldown;
        case PassiveSkillAction::ApplyHot: return PassiveSkillKind::HoT;
        case PassiveSkillAction::ApplyDot: return PassiveSkillKind::DoT;
        case PassiveSkillAction::ApplySlow: return PassiveSkillKind::Slow;
        case PassiveSkillAction::ApplyRoot: return PassiveSkillKind::Root;
        case PassiveSkillAction::ApplyStun: return PassiveSkillKind::Stun;
        case PassiveSkillAction::ActiveSkillTrigger: return PassiveSkillKind::ActiveSkillTrigger;
        case PassiveSkillAction::IncreaseEnemyAttribute: return PassiveSkillKind::IncreaseEnemyAttribute;
        case PassiveSkillAction::MultipleAttributeEffects: return PassiveSkillKind::MultipleAttributeEffects;
        case PassiveSkillAction::RemoveAttributeEffects: return PassiveSkillKind::RemoveAttributeEffects;
        default: return PassiveSkillKind::None;
    }
}

// The result is the attribute multiplier times Value times a level factor that is at least 1. With
// a multiplier of 1, Value 10 and a rank multiplier of 0.3, level 5 gives a factor of 1.5 and so
// 15, while level 2 gives 0.6, which is raised to 1 and leaves 10.
float PassiveSkillUtil::GetScaledParameterValue(const PassiveSkillParameters& parameter, IEntity& entity, int skillLevel, int rank) {
    auto* attributes = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    const float m = attributes != nullptr ? ValuesUtil::GetMultiplierByAttributeValue(parameter.ScalingAttribute, *attributes) : 1.0f;
    // This tests the kind of the unit, not the multiplayer flag. Such a unit ignores level and
    // rank, so its records need no rank table.
    if (entity.GetEntityKind() == EntityKind::MultiplayerUnit) return m * parameter.Value;
    // A rank outside the table is logged and leaves r at 0; the factor below then becomes 1, so
    // the value is kept unscaled and not lost.
    float r = 0.0f;
    if (rank >= 0 && static_cast<std::size_t>(rank) < parameter.MultiplierByRank.size()) {
        r = parameter.MultiplierByRank[static_cast<std::size_t>(rank)];
    } else {
        Log.ErrorFormat("PASSIVE SKILL RANK {0} HAS NO MULTIPLIER", rank);
    }
    return m * parameter.Value * std::max(1.0f, static_cast<float>(skillLevel) * r);
}

// Without an attribute component there is nothing to take a percentage of, so the amount is 0.
float PassiveSkillUtil::PercentOf(IEntity& entity, AttributeType type, float percent) {
    auto* attributes = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    return attributes != nullptr ? AttributeUtil::CalculatePercentOfAttribute(*attributes, type, percent, false) : 0.0f;
}

// Parameter 0 is the amount and names the attribute, parameter 1 is the threshold in percent, so
// 30 is stored as 0.3. In multiplayer the amount is a percentage of the unit's own attribute and
// the threshold ignores scaling; otherwise both are scaled numbers.
IncreaseAttributePassiSkillHolder PassiveSkillUtil::IncreaseAttributeNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    const auto& p0 = Param(instance, 0);
    const auto& p1 = Param(instance, 1);
    IncreaseAttributePassiSkillHolder h;
    h.Attribute = p0.ValueAttribute;
    h.Trigger = TriggerOf(instance);
    if (S()._isMultiplayer) {
        h.ValueToAdd = PercentOf(entity, p0.ValueAttribute, p0.Value);
        h.Threshold = p1.Value / 100.0f;
    } else {
        h.ValueToAdd = GetScaledParameterValue(p0, entity, instance.SkillLevel, instance.SkillRank);
        h.Threshold = GetScaledParameterValue(p1, entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    }
    return h;
}

// The order differs from IncreaseAttributeNumbers: parameter 0 is the chance in percent and
// parameter 1 the health. In multiplayer, a health value of 5 means 5 percent of the unit's Health
// attribute; otherwise it is a flat amount that scales with level and rank.
RestoreHealthPassiveSkillHolder PassiveSkillUtil::RestoreHealthNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    const auto& p0 = Param(instance, 0);
    const auto& p1 = Param(instance, 1);
    RestoreHealthPassiveSkillHolder h;
    h.Trigger = TriggerOf(instance);
    if (S()._isMultiplayer) {
        h.HealthToAdd = PercentOf(entity, AttributeType::Health, p1.Value);
        h.Chance = p0.Value / 100.0f;
    } else {
        h.HealthToAdd = GetScaledParameterValue(p1, entity, instance.SkillLevel, instance.SkillRank);
        h.Chance = GetScaledParameterValue(p0, entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    }
    return h;
}

// There is no multiplayer branch here; GetScaledParameterValue leaves level and rank out by itself
// for a MultiplayerUnit.
SubtractCooldownPassiveSkillHolder PassiveSkillUtil::SubtractCooldownNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    SubtractCooldownPassiveSkillHolder h;
    h.Trigger = TriggerOf(instance);
    h.Chance = GetScaledParameterValue(Param(instance, 0), entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    h.SecondsToSubtract = GetScaledParameterValue(Param(instance, 1), entity, instance.SkillLevel, instance.SkillRank);
    return h;
}

// The single parameter read is a percentage, turned into a fraction after scaling: a scaled 25
// becomes 0.25.
RemoveAttributeEffectsPassiSkillHolder PassiveSkillUtil::RemoveAttributeEffectsNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    RemoveAttributeEffectsPassiSkillHolder h;
    h.Trigger = TriggerOf(instance);
    h.Threshold = GetScaledParameterValue(Param(instance, 0), entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    return h;
}

float PassiveSkillUtil::Scaled(IEntity& entity, const PassiveSkillInstance& instance, std::size_t index) {
    return GetScaledParameterValue(Param(instance, index), entity, instance.SkillLevel, instance.SkillRank);
}

namespace {

// The amount of one tick when a total is spread over a duration; a duration or interval that is not
// above 0 would divide by zero, so the whole amount then comes in one tick.
float PerTick(float total, float duration, float interval, int skillId) {
    // Duration divided by interval is the number of ticks: a total of 100 over 10 with an interval
    // of 2 makes 5 ticks of 20. The quotient is not rounded, so a duration of 5 would make 2.5
    // ticks of 40.
    if (duration > 0.0f && interval > 0.0f) return total / (duration / interval);
    Log.ErrorFormat("PASSIVE SKILL {0} SPREADS OVER NO TICKS", skillId);
    return total;
}

// Used for messages and visual lookups, where 0 takes the place of a missing record's id.
int IdOf(const PassiveSkillInstance& instance) { return instance.SkillInfo != nullptr ? instance.SkillInfo->Id : 0; }

}  // namespace

// Parameter 0 is the chance in percent, 1 the healing and 2 the duration. The numbers are written
// into a clone, so the shared template keeps its own for the next skill.
HoTPassiveSkillHolder PassiveSkillUtil::HoTNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    HoTPassiveSkillHolder h{_templates.Hot.Clone(), TriggerOf(instance)};
    // Must come before PerTick, which would otherwise see an interval of 0, log an error and put
    // the whole amount into one tick.
    if (h.HoT.HealInterval == 0.0f) h.HoT.HealInterval = 1.0f;
    if (S()._isMultiplayer) {
        h.HoT.Chance = Param(instance, 0).Value / 100.0f;
        h.HoT.Duration = Param(instance, 2).Value;
        // In multiplayer the parameter is stored directly as Heal, without being divided among
        // ticks. Outside it, a total of 60 over 6 with an interval of 1 is stored as 10.
        h.HoT.Heal = Param(instance, 1).Value;
        return h;
    }
    h.HoT.Chance = Scaled(entity, instance, 0) / 100.0f;
    h.HoT.Duration = Scaled(entity, instance, 2);
    // Duration has to be set by now, since the tick count is computed from the holder and not from
    // the record.
    h.HoT.Heal = PerTick(Scaled(entity, instance, 1), h.HoT.Duration, h.HoT.HealInterval, IdOf(instance));
    return h;
}

// The parameters are laid out as in HoTNumbers: chance, total, duration. Here the total is spread
// over ticks in multiplayer too.
DoTPassiveSkillHolder PassiveSkillUtil::DoTNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    DoTPassiveSkillHolder h{_templates.Dot.Clone(), TriggerOf(instance)};
    h.DoT.Chance = Scaled(entity, instance, 0) / 100.0f;
    h.DoT.Duration = Scaled(entity, instance, 2);
    // DamageInterval comes from the template alone and gets no default, so a template that leaves
    // it at 0 yields one tick's worth equal to the whole total.
    h.DoT.Damage = PerTick(Scaled(entity, instance, 1), h.DoT.Duration, h.DoT.DamageInterval, IdOf(instance));
    // Its ticks are quiet: no damage events, sound or hit visuals.
    h.DoT.Options.IgnoreEventCalls = true;
    h.DoT.Options.TriggerTakeDamageSound = false;
    h.DoT.Options.PlayDamageGfx = false;
    return h;
}

// The record supplies just the chance, in percent, and the duration. Everything else about the
// slow is what the cloned template holds, so changing its strength means changing the template.
SlowPassiveSkillHolder PassiveSkillUtil::SlowNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    SlowPassiveSkillHolder h{_templates.Slow.Clone(), TriggerOf(instance)};
    h.Slow.Chance = Scaled(entity, instance, 0) / 100.0f;
    h.Slow.Duration = Scaled(entity, instance, 1);
    return h;
}

// Reads the same two parameters as SlowNumbers, in the same order.
RootPassiveSkillHolder PassiveSkillUtil::RootNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    RootPassiveSkillHolder h{_templates.Root.Clone(), TriggerOf(instance)};
    h.Root.Chance = Scaled(entity, instance, 0) / 100.0f;
    h.Root.Duration = Scaled(entity, instance, 1);
    return h;
}

// Again chance, then duration; the animation stays the one set in the template.
StunPassiveSkillHolder PassiveSkillUtil::StunNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    StunPassiveSkillHolder h{_templates.Stun.Clone(), TriggerOf(instance)};
    h.Stun.Chance = Scaled(entity, instance, 0) / 100.0f;
    h.Stun.Duration = Scaled(entity, instance, 1);
    return h;
}

// The indices are arguments so that one record can describe several effects:
// CreateMultipleAttributeEffectsSkill calls this once per attribute with a shared time index.
AttributeEffectPassiveSkillHolder PassiveSkillUtil::AttributeEffectNumbers(IEntity& entity, const PassiveSkillInstance& instance,
                                                                           std::size_t attributeIndex, std::size_t timeIndex) {
    const auto& a = Param(instance, attributeIndex);
    const bool onSelf = instance.SkillInfo != nullptr && instance.SkillInfo->ApplyOnSelf;
    AttributeEffectPassiveSkillHolder h{TriggerOf(instance), _templates.Attribute.Clone(), onSelf};
    // No parameter is read for the chance of this kind; it is fixed at 1.
    h.EffectToApply.Chance = 1.0f;
    h.EffectToApply.Type = a.ValueAttribute;
    if (S()._isMultiplayer) {
        // The percentage is taken from the unit that owns the skill, even when the effect goes to
        // another unit. With an attribute of 200, a Value of 10 gives 20 before the sign is
        // settled.
        h.EffectToApply.AdditiveModifier = PercentOf(entity, a.ValueAttribute, a.Value);
        h.EffectToApply.Duration = Param(instance, timeIndex).Value;
    } else {
        h.EffectToApply.AdditiveModifier = Scaled(entity, instance, attributeIndex);
        h.EffectToApply.Duration = Scaled(entity, instance, timeIndex);
    }
    // A change put on the other unit is a debuff.
    if (!onSelf) h.EffectToApply.AdditiveModifier = -h.EffectToApply.AdditiveModifier;
    // The sign in the record is thus relative: 20 stays 20 on the unit itself and becomes -20 on
    // another, while a negative value would turn into a bonus there.
    return h;
}

// This kind takes its data from the parameter's text; the numeric Value is not read.
ActiveSkillTriggerHolder PassiveSkillUtil::ActiveSkillTriggerNumbers(const PassiveSkillInstance& instance) {
    return ActiveSkillTriggerHolder{TriggerOf(instance), Param(instance, 0).StringValue};
}

// The parameters are copied unscaled, with level and rank beside them, in contrast to the holders
// above that carry finished numbers. No unit is needed here for that reason.
IncreaseEnemyAttributePassiveSkillHolder PassiveSkillUtil::IncreaseEnemyAttributeNumbers(const PassiveSkillInstance& instance) {
    IncreaseEnemyAttributePassiveSkillHolder h;
    h.Trigger = TriggerOf(instance);
    h.AttributeParameters = Param(instance, 0);
    h.Threshold = Param(instance, 1);
    h.SkillLevel = instance.SkillLevel;
    h.SkillRank = instance.SkillRank;
    // The third parameter is optional. Its presence is tested directly because Param would log an
    // error for a record that simply leaves it out; the chance is then 1.
    h.Chance = instance.SkillInfo != nullptr && instance.SkillInfo->Params.size() > 2 ? instance.SkillInfo->Params[2].Value : 1.0f;
    h.Gfx = GetSkillGfxByType(IdOf(instance), PassiveSkillGfxType::Default);
    return h;
}

// Parameter 0 is the radius and the ones after it describe what happens to units in the area. They
// are handed on unscaled, together with level and rank.
EnemiesInAreaPassiveSkillHolder PassiveSkillUtil::EnemiesInAreaNumbers(const PassiveSkillInstance& instance) {
    EnemiesInAreaPassiveSkillHolder h;
    h.Action = instance.SkillInfo != nullptr ? instance.SkillInfo->Action : PassiveSkillAction::IncreaseAttribute;
    if (instance.SkillInfo != nullptr && !instance.SkillInfo->Params.empty()) {
        // A reference, so the sign is removed in the record itself: -5 becomes 5 for everyone who
        // shares that record. Running it again changes nothing.
        float& radius = instance.SkillInfo->Params[0].Value;
        radius = std::fabs(radius);
    }
    // Read through Param so that a record without parameters is logged and gives a radius of 0.
    h.Radius = std::fabs(Param(instance, 0).Value);
    if (instance.SkillInfo != nullptr && instance.SkillInfo->Params.size() > 1) {
        // Skips the radius: a record with three parameters yields two here, at indices 0 and 1.
        // The size test keeps begin() + 1 from passing the end of an empty list.
        h.AttributeParameters.assign(instance.SkillInfo->Params.begin() + 1, instance.SkillInfo->Params.end());
    }
    h.SkillLevel = instance.SkillLevel;
    h.SkillRank = instance.SkillRank;
    h.Gfx = GetSkillGfxByType(IdOf(instance), PassiveSkillGfxType::Default);
    h.TargetGfx = GetSkillGfxByType(IdOf(instance), PassiveSkillGfxType::Target);
    return h;
}

// Returns true exactly when skill holds an object. The reset at the start makes sure a caller's
// earlier skill does not survive a false result.
bool PassiveSkillUtil::GetPassiveSkillFromInfo(IEntity& entity, const PassiveSkillInstance& instance,
                                               std::unique_ptr<Skills::IPassiveSkill>& skill) {
    skill.reset();
    // Has to precede GetPassiveSkillKind, which takes the record by reference, and also covers the
    // Create methods that dereference SkillInfo unchecked.
    if (instance.SkillInfo == nullptr) {
        Log.Error("PASSIVE SKILL WITHOUT A RECORD CANNOT BE BUILT");
        return false;
    }
    if (GetPassiveSkillKind(*instance.SkillInfo) == PassiveSkillKind::None) {
        // A constant record is no object by design: the unit adds its numbers itself.
        if (instance.SkillInfo->Trigger != PassiveSkillTrigger::Constant) {
            Log.ErrorFormat("PASSIVE SKILL {0} CANNOT BE BUILT: ACTION {1} MAKES NO PASSIVE SKILL", instance.SkillInfo->Id,
                            static_cast<int>(instance.SkillInfo->Action));
        }
        return false;
    }
    skill = Build(entity, instance);
    // None is already ruled out and Build has a case for each other kind, so a null here comes
    // from a Create method that did not find a component.
    if (skill == nullptr) {
        Log.ErrorFormat("PASSIVE SKILL {0} CANNOT BE BUILT: ITS UNIT LACKS A COMPONENT ITS KIND NEEDS", instance.SkillInfo->Id);
        return false;
    }
    return true;
}

namespace {

Components::AliveEntityComponent* AliveOf(IEntity& entity) {
    return entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
}
Components::AttributeComponent* AttributesOf(IEntity& entity) {
    return entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
}
Components::CombatantComponent* CombatantOf(IEntity& entity) {
    return entity.GetEntityComponent<Components::CombatantComponent>(EntityComponentIds::CombatantComponent);
}
Components::ApplicableEffectComponent* EffectsOf(IEntity& entity) {
    return entity.GetEntityComponent<Components::ApplicableEffectComponent>(EntityComponentIds::ApplicableEffectComponent);
}

// The kinds a hit carries: built on the unit's combatant component, their numbers read only then.
template <class Skill, class Numbers>
std::unique_ptr<Skills::IPassiveSkill> OnCombatant(IEntity& entity, Numbers numbers) {
    auto* combatant = CombatantOf(entity);
    if (combatant == nullptr) return nullptr;
    // The holder is computed right here, before the function returns, so callers may pass a lambda
    // that captures its locals by reference.
    return std::make_unique<Skill>(*combatant, numbers());
}

}  // namespace

// Expects a record that is not null. A kind without a case falls to the default, and the caller
// would then report it as a missing component.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::Build(IEntity& entity, const PassiveSkillInstance& instance) {
    switch (GetPassiveSkillKind(*instance.SkillInfo)) {
        case PassiveSkillKind::IncreaseAttribute: return CreateIncreaseAttributeSkill(entity, instance);
        case PassiveSkillKind::RemoveAttributeEffects: return CreateRemoveAttributeEffectsPassiveSkill(entity, instance);
        case PassiveSkillKind::RestoreHealth: return CreateRestoreHealthSkill(entity, instance);
        case PassiveSkillKind::SubtractCooldown: return CreateSubtractCooldown(entity, instance);
        case PassiveSkillKind::AttributeEffect: return CreateAttributeEffectSkill(entity, instance);
        case PassiveSkillKind::MultipleAttributeEffects: return CreateMultipleAttributeEffectsSkill(entity, instance);
        case PassiveSkillKind::EnemiesInArea: return CreateEnemiesInAreaPassiveSkill(entity, instance);
        case PassiveSkillKind::ActiveSkillTrigger: return CreateActiveSkillTrigger(entity, instance);
        case PassiveSkillKind::IncreaseEnemyAttribute: return CreateIncreaseEnemyAttributeSkill(entity, instance);
        case PassiveSkillKind::HoT: return CreateHotSkill(entity, instance);
        case PassiveSkillKind::DoT: return CreateDotSkill(entity, instance);
        case PassiveSkillKind::Slow: return CreateSlowSkill(entity, instance);
        case PassiveSkillKind::Root: return CreateRootSkill(entity, instance);
        case PassiveSkillKind::Stun: return CreateStunSkill(entity, instance);
        default: return nullptr;
    }
}

// Both components are passed on by reference, so they must be present before the numbers are worth
// computing.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateIncreaseAttributeSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    auto* alive = AliveOf(entity);
    auto* attributes = AttributesOf(entity);
    if (alive == nullptr || attributes == nullptr) return nullptr;
    return std::make_unique<IncreaseAttributePassiveSkill>(*alive, *attributes, IncreaseAttributeNumbers(entity, instance));
}

// Receives the unit itself and looks up no component here, so this method does not return null.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateRemoveAttributeEffectsPassiveSkill(IEntity& entity,
                                                                                                 const PassiveSkillInstance& instance) {
    return std::make_unique<RemoveAttributeEffectsPassiveSkill>(entity, RemoveAttributeEffectsNumbers(entity, instance));
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateRestoreHealthSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    auto* alive = AliveOf(entity);
    auto* attributes = AttributesOf(entity);
    if (alive == nullptr || attributes == nullptr) return nullptr;
    return std::make_unique<RestoreHealthPassiveSkill>(*alive, *attributes, RestoreHealthNumbers(entity, instance));
}

// The caster is found through SkillUtil and not by a component id as in the helpers above.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateSubtractCooldown(IEntity& entity, const PassiveSkillInstance& instance) {
    Components::ISkillCasterComponent* caster = Skills::SkillUtil::GetSkillCasterComponent(entity);
    if (caster == nullptr) return nullptr;
    return std::make_unique<SubtractCooldownPassiveSkill>(*caster, SubtractCooldownNumbers(entity, instance));
}

// The numbers are computed before the component is looked up, so a faulty record is logged even if
// the unit then turns out to lack the component.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateAttributeEffectSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return InnerCreateAttributeEffectSkill(entity, AttributeEffectNumbers(entity, instance));
}

// Returns the concrete type, not the interface, because AddChildSkill accepts only attribute
// effects.
std::unique_ptr<AttributeEffectPassiveSkill> PassiveSkillUtil::InnerCreateAttributeEffectSkill(IEntity& entity, AttributeEffectPassiveSkillHolder holder) {
    auto* effects = EffectsOf(entity);
    if (effects == nullptr) return nullptr;
    return std::make_unique<AttributeEffectPassiveSkill>(*effects, std::move(holder));
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateMultipleAttributeEffectsSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    // One child per parameter after the first, each lasting the first parameter's time.
    if (EffectsOf(entity) == nullptr) return nullptr;
    // The check above is needed because children without that component would be null and
    // AddChildSkill would drop them, leaving an empty group that looks like a success.
    auto group = std::make_unique<MultipleAttributeEffectsPassiveSkill>();
    const ReparentedGFX gfx = GetSkillGfxByType(instance.SkillInfo->Id, PassiveSkillGfxType::Default);
    // With parameters 0, 1 and 2 this makes two children, from 1 and 2, both timed by 0. A record
    // with one parameter gives an empty group, whose Setup succeeds.
    for (std::size_t i = 1; i < instance.SkillInfo->Params.size(); ++i) {
        AttributeEffectPassiveSkillHolder child = AttributeEffectNumbers(entity, instance, i, 0);
        // Set after the numbers, as it replaces the visual that came with the cloned template.
        // Outside multiplayer the replacement is empty.
        child.EffectToApply.Gfx = gfx;
        group->AddChildSkill(InnerCreateAttributeEffectSkill(entity, std::move(child)));
    }
    return group;
}

// Building this skill also makes the radius in the shared record non-negative, through
// EnemiesInAreaNumbers.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateEnemiesInAreaPassiveSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return std::make_unique<EnemiesInAreaPassiveSkill>(entity, EnemiesInAreaNumbers(instance));
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateActiveSkillTrigger(IEntity& entity, const PassiveSkillInstance& instance) {
    return std::make_unique<ActiveSkillTriggerComponent>(entity, ActiveSkillTriggerNumbers(instance));
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateIncreaseEnemyAttributeSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return std::make_unique<IncreaseEnemyAttributePassiveSkill>(entity, IncreaseEnemyAttributeNumbers(instance));
}

// Needs the unit's effect component, unlike the damage, slow, root and stun kinds below, which are
// built on the combatant component.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateHotSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    auto* effects = EffectsOf(entity);
    if (effects == nullptr) return nullptr;
    return std::make_unique<HoTPassiveSkill>(*effects, HoTNumbers(entity, instance));
}

// The lambda delays DoTNumbers until the combatant is known to exist, so a unit without one causes
// no messages about parameters or ticks.
std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateDotSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return OnCombatant<DoTPassiveSkill>(entity, [&] { return DoTNumbers(entity, instance); });
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateSlowSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return OnCombatant<SlowPassiveSkill>(entity, [&] { return SlowNumbers(entity, instance); });
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateRootSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return OnCombatant<RootPassiveSkill>(entity, [&] { return RootNumbers(entity, instance); });
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreateStunSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    return OnCombatant<StunPassiveSkill>(entity, [&] { return StunNumbers(entity, instance); });
}

}  // namespace Corvane::Gameplay::Unit::Passives
