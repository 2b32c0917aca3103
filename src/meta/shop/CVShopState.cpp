/*
 * Opens the shop, putting an event's own panel in place of the standard one while a dynamic shop
 * event is on. The references are loaded first, then the panel template from their bundle; the
 * instance then takes over `Panel` before the base class opens it. A step that fails is logged and
 * the panel already in `Panel` opens instead. Closing the event panel puts the standard one back.
 */
#include "meta/shop/CVShopState.h"

#include "meta/shop/ShopPanel.h"
#include "meta/shop/ShopUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "ui/BasePanel.h"
#include "ui/IUIContent.h"

namespace Corvane::GUI {

namespace {

constexpr const char* NoPanelTemplate = "THE DYNAMIC SHOP REFERENCES HAS NO SHOP PANEL PREFAB!";

}  // namespace

void CVShopState::OpenPanel() {
    // A second call during loading would start another load, and its panel would then back up the
    // first event panel instead of the standard one.
    if (_waiting) return;
    if (!Shop::ShopUtil::HasDynamicShopEvent()) {
        UI::CVUIState::OpenPanel();
        return;
    }
    _waiting = true;
    // Held before the request, so that even an answer given at once finds the hold it has to
    // release.
    HoldEntering();
    // The handle lets an answer that arrives after this state is gone do nothing.
    auto loaded = [self = Platform::ObjectRef<CVShopState>(this)](std::shared_ptr<Shop::Dynamic::DynamicShopReferences> references) {
        if (CVShopState* state = self.Get()) state->OnShopReferencesLoaded(references);
    };
    if (References) {
        References(std::move(loaded));
    } else {
        Shop::ShopUtil::GetShopReferences(std::move(loaded));
    }
}

void CVShopState::OnShopReferencesLoaded(const std::shared_ptr<Shop::Dynamic::DynamicShopReferences>& references) {
    UI::IUIContent* content = UI::UIContent::Get();
    if (!references || references->ShopPanelPrefab.empty() || content == nullptr) {
        Platform::Debug::LogError(NoPanelTemplate);
        OpenStandardPanel();
        return;
    }
    // A template name inside the event's own bundle, looked up there only.
    content->LoadTemplate(references->BundleName, references->ShopPanelPrefab,
                          [self = Platform::ObjectRef<CVShopState>(this)](Platform::GameObject* shopTemplate) {
                              if (CVShopState* state = self.Get()) state->OnPanelTemplateLoaded(shopTemplate);
                          });
}

void CVShopState::OnPanelTemplateLoaded(Platform::GameObject* shopTemplate) {
    UI::BasePanel* standard = Panel.Get();
    Platform::Transform* parent = standard != nullptr ? standard->GetTransform()->Parent() : nullptr;
    Platform::GameObject* instance = shopTemplate != nullptr ? Platform::Object::Instantiate(shopTemplate, parent) : nullptr;
    Shop::ShopPanel* eventPanel = instance != nullptr ? instance->GetComponent<Shop::ShopPanel>() : nullptr;
    if (eventPanel == nullptr) {
        // An instance without a ShopPanel can't be opened, so it is removed before falling back.
        if (instance != nullptr) Platform::Object::Destroy(instance);
        Platform::Debug::LogError(NoPanelTemplate);
        OpenStandardPanel();
        return;
    }
    instance->SetActive(true);
    if (standard != nullptr) {
        const Platform::Transform* from = standard->GetTransform();
        Platform::Transform& to = instance->GetTransform();
        // Both panels share a parent, so copying the local values puts the new one exactly where
        // the standard one sits.
        to.SetLocalPosition(from->LocalPosition());
        to.SetLocalRotation(from->LocalRotation());
        to.SetLocalScale(from->LocalScale());
    }
    // The backup must be taken before `Panel` is overwritten, or closing would have nothing to
    // restore.
    PanelBackup = Platform::ObjectRef<UI::BasePanel>(standard);
    _eventPanel = Platform::ObjectRef<Platform::GameObject>(instance);
    Panel = Platform::ObjectRef<UI::BasePanel>(eventPanel);
    eventPanel->OnClosePanelFinish.Register({this, &CVShopState::OnClosePanel});
    OpenStandardPanel();
}

// Success and failure both end here, so this opens whichever panel `Panel` now holds, and clears
// the wait so that the shop can be opened again.
void CVShopState::OpenStandardPanel() {
    _waiting = false;
    UI::CVUIState::OpenPanel();
    ReleaseEntering();
}

void CVShopState::OnClosePanel(UI::BasePanel* panel) {
    // Unregistering comes before `Panel` is restored, while it still refers to the event panel.
    if (UI::BasePanel* current = Panel.Get()) current->OnClosePanelFinish.Unregister({this, &CVShopState::OnClosePanel});
    if (panel != nullptr && panel != Panel.Get()) panel->OnClosePanelFinish.Unregister({this, &CVShopState::OnClosePanel});
    Panel = PanelBackup;
    PanelBackup = {};
    // Each opening during an event makes its own panel: the closed one is released, not left behind.
    if (Platform::GameObject* instance = _eventPanel.Get()) Platform::Object::Destroy(instance);
    _eventPanel = {};
}

void CVShopState::OnDestroy() {
    // A filled backup means that `Panel` holds the event panel, whose callback still points at
    // this state.
    if (UI::BasePanel* current = Panel.Get(); current != nullptr && PanelBackup) {
        current->OnClosePanelFinish.Unregister({this, &CVShopState::OnClosePanel});
    }
    UI::CVUIState::OnDestroy();
}

}  // namespace Corvane::GUI
