/*
 * Accepts a dragged formation and hands it to the inventory panel mediator for equipping, growing
 * while something is held over it and returning to normal size when that leaves.
 */
#include "pvp/team/inventory/EmptyFormationDropSpot.h"

#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"

namespace Corvane::Multiplayer {

using Platform::Tweening::Tweens;
using Platform::Tweening::TransformTweens;

bool EmptyFormationDropSpot::ValidateDrop(ItemRenderer* dragged) {
    return dragged != nullptr && dragged->PointerType == POCO::Multiplayer::ClassType::FORMATION;
}

void EmptyFormationDropSpot::Over(ItemRenderer* dragged) {
    (void)dragged;
    // Over and Out scale the same transform, so each ends the running tween before starting its
    // own.
    Tweens::Kill(GetTransform(), true);
    TransformTweens::Scale(GetTransform(), 1.15f, TweenTime);
}

void EmptyFormationDropSpot::Out(ItemRenderer* dragged) {
    (void)dragged;
    Tweens::Kill(GetTransform(), true);
    TransformTweens::Scale(GetTransform(), 1.0f, TweenTime);
}

void EmptyFormationDropSpot::Drop(ItemRenderer* dragged) {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->EquipNewFormation(dragged);
}

}  // namespace Corvane::Multiplayer
