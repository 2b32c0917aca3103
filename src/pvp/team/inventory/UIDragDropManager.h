#pragma once

#include <functional>
#include <map>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace Corvane::UI {
class UIDragDropItemEnhanced;
}

namespace Corvane::Multiplayer {

// A router for drags of screen views: per kind of dragged view, what its drag's start and end do;
// per kind of drop surface, in priority order, whether a drop is allowed and what hovering and
// dropping do. One drag at a time; hover and end calls outside a drag do nothing.
class UIDragDropManager {
public:
    using Validate = std::function<bool(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::Component* surface)>;
    using DragDrop = std::function<void(Platform::Component* view, Platform::Component* surface)>;
    using ViewAction = std::function<void(Platform::Component* view)>;

    struct DragDropSpecifics {
        // The component a surface object carries to be of this kind.
        std::function<Platform::Component*(Platform::GameObject*)> Type;
        Validate ValidateDrag;
        DragDrop Over;
        DragDrop Out;
        DragDrop Drop;

        template <class T>
        static std::function<Platform::Component*(Platform::GameObject*)> Of() {
            return [](Platform::GameObject* surface) -> Platform::Component* { return surface->GetComponent<T>(); };
        }
    };

    struct DragDropBehaviour {
        ViewAction Start;
        ViewAction End;
        ViewAction ShowDropPoints;
        ViewAction HideDropPoints;
        ViewAction Fallback;
        std::vector<DragDropSpecifics> Specifics;
    };

    using Behaviours = std::map<std::type_index, DragDropBehaviour>;

    // The behaviour is the one of the view's exact type (base types are not searched).
    static void DragStart(const Behaviours& behaviours, Platform::Component* view);
    static void DragOver(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface);
    static void DragOut(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface);
    static void DragEnd(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface);
    // Acts on the first surface kind that the surface carries and that validates the drop.
    static bool ValidateDragAndAct(Platform::Component* view, UI::UIDragDropItemEnhanced* item, Platform::GameObject* surface,
                                   const std::function<void(const DragDropSpecifics&, Platform::Component*)>& act);

    static bool Dragging() { return _current.has_value(); }

private:
    static inline std::optional<DragDropBehaviour> _current;
};

}  // namespace Corvane::Multiplayer
