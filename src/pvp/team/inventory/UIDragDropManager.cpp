/*
 * Carries one drag at a time through shared static state: DragStart copies the behaviour
 * registered for the view's type into _current, and DragEnd clears it. DragOver, DragOut and the
 * drop in DragEnd go through ValidateDragAndAct, which picks the surface kind to act on. A view
 * without a registered behaviour leaves the later calls with nothing to do.
 */
#include "pvp/team/inventory/UIDragDropManager.h"

#include <typeinfo>

#include "platform/engine/Object.h"
#include "ui/UIDragDropItemEnhanced.h"

namespace Corvane::Multiplayer {

void UIDragDropManager::DragStart(const Behaviours& behaviours, Platform::Component* view) {
    _current.reset();
    if (view == nullptr) return;
    // The null test above is needed here, since typeid on a dereferenced null pointer throws.
    const auto found = behaviours.find(std::type_index(typeid(*view)));
    if (found == behaviours.end()) return;
    // A copy: the owner's map may go before the drag ends.
    _current = found->second;
    if (_current->Start) _current->Start(view);
    // Start may itself have ended the drag, so _current is tested again.
    if (_current && _current->ShowDropPoints) _current->ShowDropPoints(view);
}

bool UIDragDropManager::ValidateDragAndAct(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface,
                                           const std::function<void(const DragDropSpecifics&, Platform::Component*)>& act) {
    if (!_current || surface == nullptr) return false;
    for (const DragDropSpecifics& specifics : _current->Specifics) {
        Platform::Component* component = specifics.Type ? specifics.Type(surface) : nullptr;
        // A kind that refuses does not end the search: if the surface carries two kinds and the
        // first declines, the second is still asked.
        if (component == nullptr || !specifics.ValidateDrag || !specifics.ValidateDrag(view, item, component)) continue;
        act(specifics, component);
        return true;
    }
    return false;
}

void UIDragDropManager::DragOver(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface) {
    ValidateDragAndAct(view, item, surface, [view](const DragDropSpecifics& specifics, Platform::Component* component) {
        if (specifics.Over) specifics.Over(view, component);
    });
}

void UIDragDropManager::DragOut(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface) {
    ValidateDragAndAct(view, item, surface, [view](const DragDropSpecifics& specifics, Platform::Component* component) {
        if (specifics.Out) specifics.Out(view, component);
    });
}

void UIDragDropManager::DragEnd(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface) {
    if (!_current) return;
    // The drop's actions may start another drag; this one ends with the behaviour it began with.
    const DragDropBehaviour behaviour = *_current;
    if (behaviour.HideDropPoints) behaviour.HideDropPoints(view);
    const bool dropped = surface != nullptr &&
                         ValidateDragAndAct(view, item, surface, [view](const DragDropSpecifics& specifics, Platform::Component* component) {
                             // A match counts as a drop even when Drop is empty, so Fallback does
                             // not run then.
                             if (specifics.Drop) specifics.Drop(view, component);
                         });
    if (!dropped && behaviour.Fallback) behaviour.Fallback(view);
    // An item on another object than the view is removed here; one on the view's own object stays,
    // as destroying it would take the view along.
    if (item != nullptr && (view == nullptr || item->GetGameObject() != view->GetGameObject())) {
        Platform::Object::Destroy(item->GetGameObject());
    }
    if (behaviour.End) behaviour.End(view);
    _current.reset();
}

}  // namespace Corvane::Multiplayer
