/*
 * Runs stacked healing over time on a unit. Apply fills a pooled instance and appends it to the
 * receiver's Hots; Handle walks that list, ends what has run out and heals what is due, and expiry
 * and both RemoveHot overloads meet in RemoveHotAt. The walk's position is the member _i, not a
 * local, so that a removal reached from inside a heal can take account of the walk under way.
 */
#include "units/core/effects/HoTEffectApplier.h"

#include <utility>

#include "units/core/combat/AliveUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/AliveEntityComponent.h"
#include "units/core/passives/PassiveSkillUtil.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void HoTEffectApplier::Setup() { WarmUp(ApplicableEffectManager::HotPoolSize); }

int HoTEffectApplier::Apply(IEntity* caster, ApplicableEffectComponent& receiver, const HoTEffect& hot) {
    const float now = Steps::Now();
    HoTInstance* instance = Take(receiver, now, hot.Duration);
    if (instance == nullptr) return -1;
    instance->Caster = Steps::WeakEntity(caster);
    instance->AliveReceiver = Steps::Part<AliveEntityComponent>(receiver, EntityComponentIds::AliveEntityComponent);
    instance->Info = hot;
    instance->Shared.reset();
    // The first heal comes one whole interval later, not at once: applied at 10 with HealInterval
    // 2, it is due at 12.
    instance->NextHealTime = now + hot.HealInterval;
    receiver.Hots.push_back(instance);
    instance->GfxInstance = Steps::ShowGfx(receiver, hot.Gfx);
    return instance->Handle;
}

int HoTEffectApplier::Apply(IEntity* caster, ApplicableEffectComponent& receiver, std::shared_ptr<const HoTEffect> shared) {
    const int handle = Apply(caster, receiver, *shared);
    // The inner Apply appends last, so back() is the new instance; on -1 nothing was appended and
    // back() would be another healing. EndTime was already fixed there, so a Duration rewritten
    // later does not move it, while Heal and HealInterval are read again at each tick.
    if (handle != -1 && !receiver.Hots.empty()) receiver.Hots.back()->Shared = std::move(shared);
    return handle;
}

void HoTEffectApplier::Handle(ApplicableEffectComponent& c) {
    for (_i = 0; _i < static_cast<std::ptrdiff_t>(c.Hots.size()); ++_i) {
        HoTInstance* hot = c.Hots[static_cast<std::size_t>(_i)];
        const float now = Steps::Now();
        // Refers into the instance or its shared settings, so neither settings nor hot may be used
        // after RemoveHotAt or after the heal.
        const HoTEffect& settings = hot->Settings();
        // The end is tested before the heal. Applied at 10 with Duration 6 and HealInterval 2, it
        // heals at 12 and 14, and a frame at 16 ends it without a third heal.
        if (settings.Duration > 0.0f && now >= hot->EndTime) {
            RemoveHotAt(c, static_cast<std::size_t>(_i));
            continue;
        }
        if (now < hot->NextHealTime) continue;
        // Counted from now, so late frames are not caught up: due at 12 but handled at 12.5, the
        // next heal is at 14.5. A tick without a healer uses up its interval too.
        hot->NextHealTime = now + settings.HealInterval;
        Entity* healer = hot->Caster.Get();
        if (healer == nullptr || hot->AliveReceiver == nullptr) continue;
        if (Passives::PassiveSkillUtil::IsMultiplayer()) {
            AliveUtil::MultiplayerDoHeal(*healer, *hot->AliveReceiver, settings.Heal);
        } else {
            AliveUtil::DoHeal(*healer, *hot->AliveReceiver, settings.Heal);
        }
        // The heal's consequences may have dropped the component or ended the fight with this applier.
        if (!ApplicableEffectManager::IsCurrent(&c)) return;
    }
    _i = -1;
}

void HoTEffectApplier::RemoveHotAt(ApplicableEffectComponent& c, std::size_t index) {
    HoTInstance* hot = c.Hots[index];
    // Dropped before the instance leaves the list, so that it does not keep the shared settings
    // alive or point at a former receiver.
    hot->Caster = Platform::ObjectRef<Entity>();
    hot->AliveReceiver = nullptr;
    hot->Shared.reset();
    TakeOut(c.Hots, index, _i, ApplicableEffectManager::IsCurrent(&c));
}

void HoTEffectApplier::RemoveHot(ApplicableEffectComponent& component, int instanceId) {
    const std::ptrdiff_t index = IndexOfHandle(component.Hots, instanceId);
    if (index >= 0) RemoveHotAt(component, static_cast<std::size_t>(index));
}

void HoTEffectApplier::RemoveHot(ApplicableEffectComponent& component, HoTInstance* hot) {
    const std::ptrdiff_t index = hot != nullptr ? IndexOf(component.Hots, hot) : -1;
    if (index >= 0) RemoveHotAt(component, static_cast<std::size_t>(index));
}

void HoTEffectApplier::Forget(ApplicableEffectComponent& c) {
    for (HoTInstance* i : c.Hots) GiveBack(i, false);
    c.Hots.clear();
}

}  // namespace Corvane::Gameplay::Unit
