#include "units/core/passives/PassiveSkillUtil.h"

#include <algorithm>
#include <cmath>

#include "core/util/ILog.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/combat/ValuesUtil.h"
#include "units/core/entities/AttributeComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/passives/IncreaseAttributePassiveSkill.h"
#include "units/core/passives/RemoveAttributeEffectsPassiveSkill.h"
#include "units/core/passives/RestoreHealthPassiveSkill.h"
#include "units/core/passives/SubtractCooldownPassiveSkill.h"
#include "units/core/skills/ISkillCasterComponent.h"
#include "units/core/skills/SkillUtil.h"

namespace Corvane::Gameplay::Unit::Passives {

namespace {

const Util::Logging::ILog Log;

// A parameter the kind reads; a record with too few parameters reads zeros rather than past its end.
const PassiveSkillParameters& Param(const PassiveSkillInstance& instance, std::size_t index) {
    static const PassiveSkillParameters none;
    if (instance.SkillInfo == nullptr || index >= instance.SkillInfo->Params.size()) {
        Log.ErrorFormat("PASSIVE SKILL {0} HAS NO PARAMETER {1}", instance.SkillInfo != nullptr ? instance.SkillInfo->Id : 0,
                        static_cast<int>(index));
        return none;
    }
    return instance.SkillInfo->Params[index];
}

PassiveSkillTrigger TriggerOf(const PassiveSkillInstance& instance) {
    return instance.SkillInfo != nullptr ? instance.SkillInfo->Trigger : PassiveSkillTrigger::Constant;
}

}  // namespace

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

float PassiveSkillUtil::GetScaledParameterValue(const PassiveSkillParameters& parameter, IEntity& entity, int skillLevel, int rank) {
    float m = 1.0f;
    if (parameter.ScalingAttribute == AttributeType::AttackPower) {
        auto* attributes = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
        float a = 0.0f;
        if (attributes != nullptr && AttributeUtil::TryGetAttributeValue(*attributes, AttributeType::AttackPower, a)) {
            m = a * 0.01f / (a * 0.0001f + 1.0f) + 1.0f;
        }
    }
    if (entity.GetEntityKind() == EntityKind::MultiplayerUnit) return m * parameter.Value;
    float r = 0.0f;
    if (rank >= 0 && static_cast<std::size_t>(rank) < parameter.MultiplierByRank.size()) {
        r = parameter.MultiplierByRank[static_cast<std::size_t>(rank)];
    } else {
        Log.ErrorFormat("PASSIVE SKILL RANK {0} HAS NO MULTIPLIER", rank);
    }
    return m * parameter.Value * std::max(1.0f, static_cast<float>(skillLevel) * r);
}

float PassiveSkillUtil::PercentOf(IEntity& entity, AttributeType type, float percent) {
    auto* attributes = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    return attributes != nullptr ? AttributeUtil::CalculatePercentOfAttribute(*attributes, type, percent, false) : 0.0f;
}

IncreaseAttributePassiSkillHolder PassiveSkillUtil::IncreaseAttributeNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    const auto& p0 = Param(instance, 0);
    const auto& p1 = Param(instance, 1);
    IncreaseAttributePassiSkillHolder h;
    h.Attribute = p0.ValueAttribute;
    h.Trigger = TriggerOf(instance);
    if (_isMultiplayer) {
        h.ValueToAdd = PercentOf(entity, p0.ValueAttribute, p0.Value);
        h.Threshold = p1.Value / 100.0f;
    } else {
        h.ValueToAdd = GetScaledParameterValue(p0, entity, instance.SkillLevel, instance.SkillRank);
        h.Threshold = GetScaledParameterValue(p1, entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    }
    return h;
}

RestoreHealthPassiveSkillHolder PassiveSkillUtil::RestoreHealthNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    const auto& p0 = Param(instance, 0);
    const auto& p1 = Param(instance, 1);
    RestoreHealthPassiveSkillHolder h;
    h.Trigger = TriggerOf(instance);
    if (_isMultiplayer) {
        h.HealthToAdd = PercentOf(entity, AttributeType::Health, p1.Value);
        h.Chance = p0.Value / 100.0f;
    } else {
        h.HealthToAdd = GetScaledParameterValue(p1, entity, instance.SkillLevel, instance.SkillRank);
        h.Chance = GetScaledParameterValue(p0, entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    }
    return h;
}

SubtractCooldownPassiveSkillHolder PassiveSkillUtil::SubtractCooldownNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    SubtractCooldownPassiveSkillHolder h;
    h.Trigger = TriggerOf(instance);
    h.Chance = GetScaledParameterValue(Param(instance, 0), entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    h.SecondsToSubtract = GetScaledParameterValue(Param(instance, 1), entity, instance.SkillLevel, instance.SkillRank);
    return h;
}

RemoveAttributeEffectsPassiSkillHolder PassiveSkillUtil::RemoveAttributeEffectsNumbers(IEntity& entity, const PassiveSkillInstance& instance) {
    RemoveAttributeEffectsPassiSkillHolder h;
    h.Trigger = TriggerOf(instance);
    h.Threshold = GetScaledParameterValue(Param(instance, 0), entity, instance.SkillLevel, instance.SkillRank) / 100.0f;
    return h;
}

ActiveSkillTriggerHolder PassiveSkillUtil::ActiveSkillTriggerNumbers(const PassiveSkillInstance& instance) {
    return ActiveSkillTriggerHolder{TriggerOf(instance), Param(instance, 0).StringValue};
}

EnemiesInAreaPassiveSkillHolder PassiveSkillUtil::EnemiesInAreaNumbers(const PassiveSkillInstance& instance) {
    EnemiesInAreaPassiveSkillHolder h;
    h.Action = instance.SkillInfo != nullptr ? instance.SkillInfo->Action : PassiveSkillAction::IncreaseAttribute;
    h.Radius = std::fabs(Param(instance, 0).Value);
    if (instance.SkillInfo != nullptr && instance.SkillInfo->Params.size() > 1) {
        h.AttributeParameters.assign(instance.SkillInfo->Params.begin() + 1, instance.SkillInfo->Params.end());
    }
    h.SkillLevel = instance.SkillLevel;
    h.SkillRank = instance.SkillRank;
    return h;
}

std::unique_ptr<Skills::IPassiveSkill> PassiveSkillUtil::CreatePassiveSkill(IEntity& entity, const PassiveSkillInstance& instance) {
    if (instance.SkillInfo == nullptr) return nullptr;
    auto* alive = entity.GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    auto* attributes = entity.GetEntityComponent<Components::AttributeComponent>(EntityComponentIds::AttributeComponent);
    switch (GetPassiveSkillKind(*instance.SkillInfo)) {
        case PassiveSkillKind::IncreaseAttribute:
            if (alive == nullptr || attributes == nullptr) return nullptr;
            return std::make_unique<IncreaseAttributePassiveSkill>(*alive, *attributes, IncreaseAttributeNumbers(entity, instance));
        case PassiveSkillKind::RemoveAttributeEffects:
            return std::make_unique<RemoveAttributeEffectsPassiveSkill>(entity, RemoveAttributeEffectsNumbers(entity, instance));
        case PassiveSkillKind::RestoreHealth:
            if (alive == nullptr || attributes == nullptr) return nullptr;
            return std::make_unique<RestoreHealthPassiveSkill>(*alive, *attributes, RestoreHealthNumbers(entity, instance));
        case PassiveSkillKind::SubtractCooldown: {
            Components::ISkillCasterComponent* caster = Skills::SkillUtil::GetSkillCasterComponent(entity);
            if (caster == nullptr) return nullptr;
            return std::make_unique<SubtractCooldownPassiveSkill>(*caster, SubtractCooldownNumbers(entity, instance));
        }
        default: return nullptr;
    }
}

}  // namespace Corvane::Gameplay::Unit::Passives
