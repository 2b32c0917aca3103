/*
 * Keeps at most one shield in the receiver's CurrentShield and detonates it when it ends.
 * ApplyShield, Handle and outside callers all end a shield through RemoveShield, which calls
 * Explode while the slot is still filled, because Explode reads the shield from there. The blast
 * can end the fight, so the code after it asks whether this applier still belongs to the fight
 * before it touches its own members or pool.
 */
#include "units/core/effects/ShieldEffectApplier.h"

#include <cmath>
#include <utility>

#include "platform/audio/AudioManager.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/combat/DamageInAreaWrapper.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/CombatantComponent.h"
#include "units/core/entities/WorldEntityComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void ShieldEffectApplier::Setup() { WarmUp(ApplicableEffectManager::ShieldPoolSize); }

void ShieldEffectApplier::Release() {
    EffectApplier::Release();
    _areaQueryResults.Data.Clear();
}

void ShieldEffectApplier::ApplyShield(ApplicableEffectComponent& receiver, const ShieldEffect& shield) {
    // Tested before the old shield is removed, which would otherwise explode with no new one to
    // take its place.
    if (!HasPool()) return;
    if (receiver.CurrentShield != nullptr) RemoveShield(receiver);
    ShieldEffectInstance* instance = Take(receiver, Steps::Now(), shield.Duration);
    if (instance == nullptr) return;
    instance->Health = shield.BaseShieldHealth;
    instance->Shield = shield;
    // Explode takes its damage from Options, so BaseDamage is written over whatever Options
    // carried, in the instance's copy only.
    instance->Shield.Options.Damage = shield.BaseDamage;
    instance->GfxInstance = Steps::ShowGfx(receiver, shield.ShieldGfx);
    receiver.CurrentShield = instance;
}

bool ShieldEffectApplier::Handle(ApplicableEffectComponent& c) {
    // A shield whose health falls below 1 ends at the next Handle, even if its time is not up.
    if (c.CurrentShield == nullptr || (Steps::Now() < c.CurrentShield->EndTime && c.CurrentShield->Health >= 1)) return false;
    RemoveShield(c);
    return true;
}

void ShieldEffectApplier::Explode(ApplicableEffectComponent& c) {
    ShieldEffectInstance* shield = c.CurrentShield;
    auto* world = Steps::Part<WorldEntityComponent>(c, EntityComponentIds::WorldEntityComponent);
    auto* combatant = Steps::Part<CombatantComponent>(c, EntityComponentIds::CombatantComponent);
    // Without a position or a combatant there is no blast, yet RemoveShield still ends the shield.
    if (shield == nullptr || world == nullptr || world->Transform == nullptr || combatant == nullptr) return;
    if (Platform::GameObject* blast = shield->Shield.ExplodeGfx.Get(); blast != nullptr && IEffectVisuals::Current != nullptr) {
        IEffectVisuals::Current->PlayAt(*blast, world->Transform->Position(), world->Transform->LocalScale(), 1.0f);
    }
    DamageInAreaWrapper wrapper;
    wrapper.Combatant = combatant;
    wrapper.AreaCenter = world->Transform->Position();
    wrapper.Radius = shield->Shield.Range;
    wrapper.UnitsInAreaResult = &_areaQueryResults;
    wrapper.DamageOptions = shield->Shield.Options;
    // Rounded down on the wrapper's copy: 12.9 deals 12, and the shield's own options keep 12.9.
    wrapper.DamageOptions.Damage = std::floor(wrapper.DamageOptions.Damage);
    wrapper.DamageOptions.DamageSource = wrapper.AreaCenter;
    wrapper.WorldEntity = world;
    CombatUtil::DealDamageInRadius(wrapper);
    // The blast's deaths may have ended the fight, and this applier with it.
    if (ApplicableEffectManager::IsShieldApplierOfTheFight(*this)) _areaQueryResults.Data.Clear();
}

void ShieldEffectApplier::RemoveShield(ApplicableEffectComponent& receiver) {
    if (receiver.CurrentShield == nullptr) return;
    // Every end explodes: running out, breaking, being replaced, the holder's death. The slot is
    // emptied after the blast, whose deaths may reach this unit again.
    Explode(receiver);
    // Asked right after the blast, since the answer decides below whether the instance can go back
    // to a pool.
    const bool fightGoesOn = ApplicableEffectManager::IsShieldApplierOfTheFight(*this);
    ShieldEffectInstance* instance = std::exchange(receiver.CurrentShield, nullptr);
    // A removal nested in the blast may already have emptied the slot; stopping here keeps the
    // sound and the return of the instance from happening twice.
    if (instance == nullptr) return;
    instance->Health = 0;
    // Stopped here for both ways out, as the delete below does not pass through GiveBack.
    Steps::StopGfx(*instance);
    // At the skills' volume (1), the clip's own pitch, at once.
    if (!instance->Shield.SoundToPlay.empty()) Platform::Audio::AudioManager::PlaySound(instance->Shield.SoundToPlay, 1.0f);
    if (fightGoesOn) {
        GiveBack(instance);
    } else {
        delete instance;  // its pool went with the fight
    }
}

void ShieldEffectApplier::Forget(ApplicableEffectComponent& c) {
    // Bypasses RemoveShield, so there is neither blast nor sound.
    if (c.CurrentShield != nullptr) GiveBack(std::exchange(c.CurrentShield, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
