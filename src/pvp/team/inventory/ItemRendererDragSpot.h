#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {
class UIDragDropItemEnhanced;
}

namespace Corvane::Multiplayer {

class GenericItemRendererDropSpot;
class ItemRenderer;

// Beside every card: turns the card's drag into calls on the drop spots. At the start it marks each
// spot that can take the card; over a spot it tells that spot; at the release it drops on the spot
// under the finger or falls back, then always removes the clone, the highlight and the marks. Its
// four events are open to other listeners (the mode's tutorials follow the player's drags on
// them); a listener registered later is called first, so a tutorial step sees a drag before the
// spot acts on it.
class ItemRendererDragSpot : public Platform::Component {
public:
    using DragEvent = ::Callback<ItemRenderer*, UI::UIDragDropItemEnhanced*, Platform::GameObject*>;

    ::Callback<ItemRenderer*> OnDragStart{1, false};
    DragEvent OnDragEnd{1, false};
    DragEvent OnDragOver{1, false};
    DragEvent OnDragOut{1, false};

    void Awake() override;
    void OnDestroy() override;

    // The handlers act on their arguments, not on the spot whose event was raised.
    static void Handle_DragStart(ItemRenderer* dragged);
    static void Handle_DragEnd(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface);
    static void Handle_DragOver(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface);
    static void Handle_DragOut(ItemRenderer* dragged, UI::UIDragDropItemEnhanced* dragItem, Platform::GameObject* surface);
    // A refused drop: the selected equipped minion's description comes back.
    static void Fallback();

    // The spots marked at the start of the current or last drag (kept until the next start).
    static const std::vector<Platform::ObjectRef<GenericItemRendererDropSpot>>& Focused() { return _focused; }

private:
    static inline std::vector<Platform::ObjectRef<GenericItemRendererDropSpot>> _focused;
};

}  // namespace Corvane::Multiplayer
