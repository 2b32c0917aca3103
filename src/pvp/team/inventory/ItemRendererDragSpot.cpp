/*
 * Carries a card's drag to the drop spots in the scene. Awake hooks static handlers to the four
 * events. The start handler asks every spot found whether it wants the card and records those that
 * do in _focused; over and out give feedback on the spot under the finger; the end handler drops
 * or falls back and then clears up. _focused is static and shared by all drag spots, so the scheme
 * rests on one drag at a time.
 */
#include "pvp/team/inventory/ItemRendererDragSpot.h"

#include "platform/audio/AudioManager.h"
#include "platform/engine/Object.h"
#include "pvp/team/inventory/GenericItemRendererDropSpot.h"
#include "pvp/team/inventory/InventoryPanelMediator.h"
#include "pvp/team/inventory/ItemRenderer.h"
#include "ui/HighlightManager.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Multiplayer {

namespace {

// No surface and a surface without a drop spot both give null, which the handlers treat alike as
// nowhere to drop.
GenericItemRendererDropSpot* SpotOn(Platform::GameObject* surface) {
    return surface != nullptr ? surface->GetComponent<GenericItemRendererDropSpot>() : nullptr;
}

}  // namespace

void ItemRendererDragSpot::Awake() {
    OnDragStart.Register(&Handle_DragStart);
    OnDragEnd.Register(&Handle_DragEnd);
    OnDragOver.Register(&Handle_DragOver);
    OnDragOut.Register(&Handle_DragOut);
}

void ItemRendererDragSpot::OnDestroy() {
    OnDragStart.Unregister(&Handle_DragStart);
    OnDragEnd.Unregister(&Handle_DragEnd);
    OnDragOver.Unregister(&Handle_DragOver);
    OnDragOut.Unregister(&Handle_DragOut);
}

void ItemRendererDragSpot::Handle_DragStart(ItemRenderer* dragged) {
    // Cleared ahead of the null check, so marks recorded for the previous drag cannot carry over
    // into this one.
    _focused.clear();
    if (dragged == nullptr) return;
    for (GenericItemRendererDropSpot* spot : Platform::Object::FindObjectsOfType<GenericItemRendererDropSpot>()) {
        if (!spot->ValidateFocus(dragged)) continue;
        // Recorded as the spot is marked, so the end handler can unfocus exactly these without
        // asking ValidateFocus again, whose answer a drop may have changed.
        _focused.emplace_back(spot);
        spot->Focus(dragged);
        if (auto* highlight = UI::HighlightManager::Instance()) highlight->Focus(spot->GetTransform());
    }
}

void ItemRendererDragSpot::Handle_DragOver(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface) {
    (void)dragItem;
    GenericItemRendererDropSpot* spot = SpotOn(surface);
    if (spot == nullptr || dragged == nullptr) return;
    // Two levels of answer: a spot that would accept the drop gets Over, one that merely takes an
    // interest in the card gets OverError, and others hear nothing.
    if (spot->ValidateDrop(dragged)) {
        spot->Over(dragged);
    } else if (spot->ValidateFocus(dragged)) {
        spot->OverError(dragged);
    }
}

void ItemRendererDragSpot::Handle_DragOut(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface) {
    (void)dragItem;
    GenericItemRendererDropSpot* spot = SpotOn(surface);
    if (spot == nullptr || dragged == nullptr) return;
    // The same tests as in Handle_DragOver pick the matching undo, so a spot's answers need to
    // hold steady between over and out for Out to follow Over.
    if (spot->ValidateDrop(dragged)) {
        spot->Out(dragged);
    } else if (spot->ValidateFocus(dragged)) {
        spot->OutError(dragged);
    }
}

void ItemRendererDragSpot::Handle_DragEnd(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface) {
    Platform::GameObject* own = dragged != nullptr ? dragged->GetGameObject() : nullptr;
    // A card without a drag spot drops nothing, but its clone, the highlight and the marks of the
    // drag still go: left behind they would dim the screen and float over it.
    if (own != nullptr && own->GetComponent<ItemRendererDragSpot>() != nullptr) {
        GenericItemRendererDropSpot* spot = SpotOn(surface);
        // Validated afresh at the release, since Drop itself relies on the caller for this check.
        if (spot != nullptr && spot->ValidateDrop(dragged)) {
            spot->Drop(dragged);
        } else {
            Platform::Audio::AudioManager::PlaySound("MultUIFallback", 1.0f);
            Fallback();
        }
    }
    // The drag item can sit on the card's own object instead of a clone; the comparison keeps the
    // card from being destroyed in that case.
    if (dragItem != nullptr && dragItem->GetGameObject() != own) Platform::Object::Destroy(dragItem->GetGameObject());
    if (auto* highlight = UI::HighlightManager::Instance()) highlight->UnfocusAll();
    for (const auto& handle : _focused) {
        // The handles are weak, so spots that went away during the drag or the drop are skipped.
        if (GenericItemRendererDropSpot* spot = handle.Get()) spot->Unfocus(dragged);
    }
}

void ItemRendererDragSpot::Fallback() {
    if (auto* mediator = InventoryPanelMediator::Instance()) mediator->UpdateMinionDescriptionWithBuffValues();
}

}  // namespace Corvane::Multiplayer
