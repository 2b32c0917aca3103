/*
 * Runs a hex through a single slot on the receiver, CurrentHex. The first application interrupts a
 * cancellable cast, adds the Feared status, asks the model host for another model and plays the
 * visual; RemoveHex undoes status, model and visual from what the instance recorded. Handle calls
 * it once the end has come, while Forget only empties the slot and returns the instance.
 */
#include "units/core/effects/HexEffectApplier.h"

#include <utility>

#include "units/core/combat/DummyUtil.h"
#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/effects/IHexModelHost.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void HexEffectApplier::Setup() { WarmUp(ApplicableEffectManager::HexPoolSize); }

void HexEffectApplier::ApplyHex(ApplicableEffectComponent& receiver, const HexEffect& effect, int modelUniqueId) {
    const float now = Steps::Now();
    if (receiver.CurrentHex != nullptr) {
        // A unit already hexed gets a new end and nothing else: status, model and visual are not
        // applied twice, so one removal is enough to undo them. The new end may also be earlier
        // than the old one.
        receiver.CurrentHex->EndTime = now + effect.Duration;
        return;
    }
    IEntity* entity = receiver.Entity();
    if (auto* skills = Steps::Part<SkillCasterComponent>(receiver, EntityComponentIds::SkillCasterComponent)) {
        // A skill that cannot be cancelled is left to run on.
        if (skills->CurrentSkill != nullptr && skills->CurrentSkill->GetCanBeCancelled()) skills->CurrentSkill->CancelCast();
    }
    HexEffectInstance* instance = Take(receiver, now, effect.Duration);
    if (instance == nullptr) return;
    instance->Effect = effect;
    // Kept so that the removal takes Feared off the same component; a unit without one is hexed
    // without the status.
    instance->ReceiverStatus = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Feared);
    // The host's handle for the shown model, which RestoreModel needs later; 0 means no model to
    // restore.
    instance->HexModel = IHexModelHost::Current != nullptr ? IHexModelHost::Current->ShowHexModel(*entity, modelUniqueId) : 0;
    receiver.CurrentHex = instance;
    PlayGfx(*instance);
}

void HexEffectApplier::PlayGfx(HexEffectInstance& instance) {
    if (instance.Receiver == nullptr) return;
    Platform::GameObject* gfxTemplate = instance.Effect.Gfx.Gfx.Get();
    auto* dummy = Steps::Part<DummyReferencesComponent>(*instance.Receiver, EntityComponentIds::DummyReferencesComponent);
    // The point stays null without a template, so the check below also guards the use of the
    // template.
    Platform::Transform* at =
        dummy != nullptr && gfxTemplate != nullptr ? DummyUtil::GetReferenceOrDefault(*dummy, instance.Effect.Gfx.DummyReferenceType) : nullptr;
    if (at != nullptr && IEffectVisuals::Current != nullptr) {
        // Played with the point's position and scale, where ShowGfx hands over the transform
        // itself to attach to.
        instance.GfxInstance = IEffectVisuals::Current->PlayAt(*gfxTemplate, at->Position(), at->LocalScale(), 1.0f);
    }
}

bool HexEffectApplier::Handle(ApplicableEffectComponent& c) {
    // The end itself counts as over: a hex due at 7 ends in the first call at 7 or later.
    if (c.CurrentHex == nullptr || Steps::Now() < c.CurrentHex->EndTime) return false;
    RemoveHex(c);
    return true;
}

void HexEffectApplier::RemoveHex(ApplicableEffectComponent& component) {
    // With the slot emptied first, a removal called again from within the steps below finds
    // nothing and undoes nothing twice.
    HexEffectInstance* instance = std::exchange(component.CurrentHex, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Feared);
    const int model = std::exchange(instance->HexModel, 0);
    if (model > 0 && IHexModelHost::Current != nullptr && component.Entity() != nullptr) IHexModelHost::Current->RestoreModel(*component.Entity(), model);
    instance->ReceiverStatus = nullptr;
    // The visual is stopped with the hex rather than left playing.
    GiveBack(instance);
}

void HexEffectApplier::Forget(ApplicableEffectComponent& c) {
    // Feared and the replaced model are left as they are, and the visual is not stopped.
    if (c.CurrentHex != nullptr) GiveBack(std::exchange(c.CurrentHex, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
