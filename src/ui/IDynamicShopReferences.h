#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::UI {

// The running dynamic-shop event as the popups read it: whether one runs, and its references, whose
// popup templates replace the bundle's ruby, gold and consumable popups while it runs (the shop
// layer installs the source; without one, no event runs).
class IDynamicShopReferences {
public:
    struct PopupTemplates {
        Platform::ObjectRef<Platform::GameObject> RubiesPopup;
        Platform::ObjectRef<Platform::GameObject> GoldPopup;
        Platform::ObjectRef<Platform::GameObject> ConsumablePopup;
    };

    virtual ~IDynamicShopReferences() = default;
    // True when the player has finished the shop tutorial and a dynamic-shop event is current.
    virtual bool HasDynamicShopEvent() = 0;
    // Loads the event's references and hands them over, possibly on a later frame (none when they
    // could not be had). The caller's action may outlive its caller: it checks its own target.
    virtual void GetShopReferences(std::function<void(const PopupTemplates*)> loaded) = 0;

    static inline IDynamicShopReferences* Current = nullptr;
};

}  // namespace Corvane::UI
