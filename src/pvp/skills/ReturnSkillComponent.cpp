/*
 * Watches the damage the caster takes for a set duration and sends part of each hit back to its
 * attacker. Apply starts the watch, the watch calls OnTakeDamage for the hits, and EndEffect stops
 * it, whether a new cast, the caster's death, the release or the destructor asks for that.
 */
#include "pvp/skills/ReturnSkillComponent.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "pvp/config/MultiplayerActiveSkillGameData.h"
#include "units/core/combat/AliveUtil.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/WorldEntityComponent.h"
#include "units/core/rules/IUnitPresentation.h"

namespace Corvane::Multiplayer {

using namespace Gameplay::Unit;

ReturnSkillComponent::~ReturnSkillComponent() { EndEffect(); }

bool ReturnSkillComponent::CustomFindTarget() {
    if (_combatant == nullptr) return false;
    CombatUtil::SetCurrentTarget(*_combatant, Entity());
    return true;
}

void ReturnSkillComponent::Apply() {
    // This check stands before EndEffect, so a cast that cannot start a new watch leaves the
    // running return in place.
    if (!TimedDamageWatch::CanWatch(Entity())) return;
    // One return at a time: the running one ends before the new one starts.
    EndEffect();
    _watch.Start(Entity(), TimedDamageWatch::Handler(this, &ReturnSkillComponent::OnTakeDamage), Definition.Duration);
}

void ReturnSkillComponent::OnTakeDamage(Components::AliveEntityComponent*, Components::CombatantComponent* attacker, DamageResult result) {
    IEntity* owner = Entity();
    IEntity* from = attacker != nullptr ? attacker->Entity() : nullptr;
    // Damage with no attacker, damage the caster dealt to itself and hits from an attacker already
    // dead return nothing.
    if (from == nullptr || from == owner || AliveUtil::IsDead(*from) || _combatant == nullptr) return;
    auto* alive = from->GetEntityComponent<Components::AliveEntityComponent>(EntityComponentIds::AliveEntityComponent);
    if (alive == nullptr) return;
    // The options are a copy, so the skill's own attack settings stay as authored. With a ratio of
    // 0.3, a hit that dealt 200 sends back 60.
    DamageOptions options = BasicDefinition.Attack.Options;
    options.Damage = Definition.DamageReturnRatio * result.DamageDealt;
    options.IgnoreEventCalls = true;
    options.DisableDamageMultiplier = true;
    CombatUtil::DoDamage(*_combatant, *alive, options);
    Platform::GameObject* gfx = Definition.TargetEffect.Get();
    auto* world = from->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
    Platform::Transform* at = world != nullptr ? world->Transform : nullptr;
    if (gfx != nullptr && at != nullptr && IUnitPresentation::Current != nullptr) {
        IUnitPresentation::Current->PlayGfxAtPosition(*gfx, at->Position(), at->LocalScale());
    }
    // Checked last, so the blow that kills the caster is still returned before the watch ends.
    if (owner != nullptr && AliveUtil::IsDead(*owner)) EndEffect();
}

void ReturnSkillComponent::EndEffect() {
    _watch.End();
}

void ReturnSkillComponent::FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) {
    DefaultSkillBase::FillActiveSkillGameData(data);
    data.ActiveSkillAditionalInformation.push_back(ActiveSkillEffect(SkillExtraInformation::DURATION, Definition.Duration, POCO::Multiplayer::MinionStat::ATTACK));
}

}  // namespace Corvane::Multiplayer
