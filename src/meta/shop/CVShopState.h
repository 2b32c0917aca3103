#pragma once

#include <functional>
#include <memory>

#include "meta/shop/DynamicShopReferences.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIState.h"

namespace Platform {
class GameObject;
}

namespace Corvane::GUI {

// The shop's interface state: while a dynamic shop event runs, the event's own shop panel stands in
// for the standard one from its opening until it has closed; the event is tested at each opening.
// The event's panel is made from its template for the opening and released when it has closed. A
// references asset without a usable panel template is logged and the standard panel opens, and
// entering waits for the references. A state gone before they arrive is not reached.
class CVShopState : public UI::CVUIState {
public:
    using ReferencesSource = std::function<void(std::function<void(std::shared_ptr<Shop::Dynamic::DynamicShopReferences>)>)>;
    // Where the current event's references come from: the shop's catalogue helper, unless a test
    // sets another.
    static inline ReferencesSource References;

    Platform::ObjectRef<UI::BasePanel> PanelBackup;

    void OpenPanel() override;
    void OnShopReferencesLoaded(const std::shared_ptr<Shop::Dynamic::DynamicShopReferences>& references);
    void OnClosePanel(UI::BasePanel* panel);
    void OnDestroy() override;

private:
    void OnPanelTemplateLoaded(Platform::GameObject* shopTemplate);
    void OpenStandardPanel();

    Platform::ObjectRef<Platform::GameObject> _eventPanel;
    bool _waiting = false;
};

}  // namespace Corvane::GUI
