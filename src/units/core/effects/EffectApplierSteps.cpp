/*
 * Holds the stateless helpers the appliers call on a receiver. Visuals go through
 * IEffectVisuals::Current, which may be null, and are known by a handle kept in the instance, with
 * 0 for none. The tint is the one step with shared state: AddTint and RemoveTint must be called in
 * pairs, as they move a count on the receiver.
 */
#include "units/core/effects/EffectApplierSteps.h"

#include <utility>

#include "core/util/CVRandom.h"
#include "platform/engine/Time.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/effects/IEffectVisuals.h"
#include "units/core/entities/DummyReferencesComponent.h"
#include "units/core/entities/IEntityController.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;

float EffectApplierSteps::Now() { return Platform::Time::time(); }

// A draw equal to the chance passes: with 0.25, a draw of 0.25 is accepted and 0.26 is not.
bool EffectApplierSteps::Roll(float chance) { return Wrappers::CVRandom::GlobalRandom().One() <= chance; }

int EffectApplierSteps::ShowGfx(ApplicableEffectComponent& receiver, const ReparentedGFX& gfx) {
    Platform::GameObject* gfxTemplate = gfx.Gfx.Get();
    if (gfxTemplate == nullptr || IEffectVisuals::Current == nullptr) return 0;
    auto* dummy = Part<DummyReferencesComponent>(receiver, EntityComponentIds::DummyReferencesComponent);
    Platform::Transform* at = dummy != nullptr ? DummyUtil::GetReferenceOrDefault(*dummy, gfx.DummyReferenceType) : nullptr;
    if (at == nullptr) return 0;
    return IEffectVisuals::Current->PlayAttached(*gfxTemplate, *at, 1.0f);
}

void EffectApplierSteps::StopGfx(EffectInstance& instance) {
    // The handle is zeroed as it is read, so stopping twice reaches the visuals once.
    const int handle = std::exchange(instance.GfxInstance, 0);
    if (handle > 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->Stop(handle, false);
}

void EffectApplierSteps::AddTint(ApplicableEffectComponent& receiver, Platform::Color32 colour) {
    IEntity* entity = receiver.Entity();
    if (entity == nullptr || !entity->HasEntityComponent(EntityComponentIds::DummyReferencesComponent)) return;
    // Only the step from 0 to 1 colours the model. A second tint in another colour just raises the
    // count to 2, and the first colour stays.
    if (receiver.AbnormalColorCount++ == 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->SetAbnormalColor(*entity, colour);
}

void EffectApplierSteps::RemoveTint(ApplicableEffectComponent& receiver) {
    IEntity* entity = receiver.Entity();
    // The guard keeps the count from falling below zero, which would make the next AddTint miss
    // its step from 0.
    if (receiver.AbnormalColorCount <= 0 || entity == nullptr) return;
    if (--receiver.AbnormalColorCount == 0 && IEffectVisuals::Current != nullptr) IEffectVisuals::Current->UnsetAbnormalColor(*entity);
}

bool EffectApplierSteps::ReceiverHas(ApplicableEffectComponent& c, std::uint32_t flag) { return c.Entity() != nullptr && c.Entity()->HasFlag(flag); }

void EffectApplierSteps::StopThroughController(ApplicableEffectComponent& c, std::int32_t option) {
    IEntity* entity = c.Entity();
    if (entity != nullptr && entity->EntityController() != nullptr) entity->EntityController()->Stop(*entity, option);
}

// The cast gives null for a null entity or one that is not an Entity, and the reference is then
// built from null.
Platform::ObjectRef<Entity> EffectApplierSteps::WeakEntity(IEntity* entity) { return Platform::ObjectRef<Entity>(dynamic_cast<Entity*>(entity)); }

}  // namespace Corvane::Gameplay::Unit
