/*
 * Keeps at most one root in the receiver's CurrentRoot. Apply either moves the end of the running
 * root or sets up a new one with the Rooted status and a stop of movement; Handle ends it through
 * RemoveRoot, which takes the status off again, while Forget leaves the status alone.
 */
#include "units/core/effects/RootEffectApplier.h"

#include <utility>

#include "units/core/combat/StatusUtil.h"
#include "units/core/effects/ApplicableEffectManager.h"
#include "units/core/entities/EntityStatus.h"
#include "units/core/entities/StatusComponent.h"
#include "units/core/entities/StopOption.h"

namespace Corvane::Gameplay::Unit {

using namespace Components;
using Steps = EffectApplierSteps;

void RootEffectApplier::Setup() { WarmUp(ApplicableEffectManager::RootPoolSize); }

void RootEffectApplier::Apply(ApplicableEffectComponent& receiver, const RootEffect& root) {
    const float now = Steps::Now();
    if (receiver.CurrentRoot != nullptr) {
        // The new end replaces the old even when it is earlier: a root due at 15, applied again at
        // 12 for 1 second, ends at 13. The first effect record and visual stay.
        receiver.CurrentRoot->EndTime = now + root.Duration;
        return;
    }
    RootEffectInstance* instance = Take(receiver, now, root.Duration);
    if (instance == nullptr) return;
    instance->Effect = root;
    instance->ReceiverStatus = Steps::Part<StatusComponent>(receiver, EntityComponentIds::StatusComponent);
    // Reached only for a new root, so one AddStatus is matched by the one RemoveStatus in
    // RemoveRoot.
    if (instance->ReceiverStatus != nullptr) StatusUtil::AddStatus(*instance->ReceiverStatus, EntityStatus::Rooted);
    Steps::StopThroughController(receiver, StopOption::Movement);
    receiver.CurrentRoot = instance;
    instance->GfxInstance = Steps::ShowGfx(receiver, root.Gfx);
}

bool RootEffectApplier::Handle(ApplicableEffectComponent& c) {
    if (c.CurrentRoot == nullptr || Steps::Now() < c.CurrentRoot->EndTime) return false;
    RemoveRoot(c);
    return true;
}

void RootEffectApplier::RemoveRoot(ApplicableEffectComponent& component) {
    // The slot is emptied first, so a second call finds nothing and the instance is given back
    // once.
    RootEffectInstance* instance = std::exchange(component.CurrentRoot, nullptr);
    if (instance == nullptr) return;
    if (instance->ReceiverStatus != nullptr) StatusUtil::RemoveStatus(*instance->ReceiverStatus, EntityStatus::Rooted);
    instance->ReceiverStatus = nullptr;
    GiveBack(instance);
}

void RootEffectApplier::Forget(ApplicableEffectComponent& c) {
    if (c.CurrentRoot != nullptr) GiveBack(std::exchange(c.CurrentRoot, nullptr), false);
}

}  // namespace Corvane::Gameplay::Unit
