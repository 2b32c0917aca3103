#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

// Registers the interface framework's scene template types, so popups can come from bundles:
// "UIButtonEnhanced" ("LongPress") and "GenericConfirmationPopup" with links to its labels, button
// rows and buttons, and its inner panels.
class UITemplateTypes {
public:
    static void Register();
    // A panel's "Sounds": [{"SoundGroup": "SmallIn", "StartingDelay": 0.1, "OnStart": false}, ...], the
    // interface sounds by their names ("StartingDelay" 0 and "OnStart" true when not given); each
    // sound's group name is filled from its kind as it is read.
    // Every panel type a template names takes it, as a field shared by all of them.
    static void ReadSounds(BasePanel& panel, const nlohmann::json& v);
    // "CVUIAnimation" with every authored field: "OwnerPanel" links the panel on the linked object;
    // positions and scales are [x, y]; "Ease" is the tween library's ease by its number; "PosUpdateType"
    // names the position tween's loop ("Normal", "Late", "Fixed" or "Manual"). Once, whoever asks first.
    static void RegisterAnimation();
    // Adds the links every popup class shares (its panel, labels, button rows and buttons) to the
    // template type of a popup class P, so the screens' own popups come from bundles the same way.
    template <class P>
    static Platform::TemplateComponentTypeBuilder<P>& PopupLinks(Platform::TemplateComponentTypeBuilder<P>& builder);

    // Registers a popup class under its template name with the links every popup shares; the
    // class's own links and fields follow on the builder it returns.
    template <class P>
    static Platform::TemplateComponentTypeBuilder<P> RegisterPopup(const std::string& name) {
        auto builder = Platform::ComponentTypeRegistry::Register<P>(name);
        PopupLinks(builder);
        return builder;
    }
};

namespace TemplateLinksDetail {

// A link to the component of type C on an object of the template. Links are set while the template's
// objects are still getting their components and bound again on every instance, when all are there;
// until then a link to a later object stays empty.
template <class C>
std::function<void(GenericConfirmationPopup&, Platform::Transform&)> LinkTo(Platform::ObjectRef<C> GenericConfirmationPopup::* member) {
    return [member](GenericConfirmationPopup& popup, Platform::Transform& target) {
        popup.*member = target.GetGameObject()->GetComponent<C>();
    };
}

inline std::function<void(GenericConfirmationPopup&, Platform::Transform&)> LinkObject(
    Platform::ObjectRef<Platform::GameObject> GenericConfirmationPopup::* member) {
    return [member](GenericConfirmationPopup& popup, Platform::Transform& target) { popup.*member = target.GetGameObject(); };
}

// The links every popup class shares, for a popup class P.
template <class P>
Platform::TemplateComponentTypeBuilder<P>& PopupLinksOf(Platform::TemplateComponentTypeBuilder<P>& builder) {
    using G = GenericConfirmationPopup;
    using Platform::UI::Label;
    auto as = [](std::function<void(G&, Platform::Transform&)> set) {
        return std::function<void(P&, Platform::Transform&)>([set](P& popup, Platform::Transform& t) { set(popup, t); });
    };
    return builder.Link("PopupPanel", as(LinkTo<Platform::UI::Panel>(&G::PopupPanel)))
        .LinkList("InnerPanels",
                  [](P& popup, const std::vector<Platform::Transform*>& targets) {
                      popup.InnerPanels.clear();
                      for (Platform::Transform* t : targets) popup.InnerPanels.emplace_back(t->GetGameObject()->GetComponent<Platform::UI::Panel>());
                  })
        .Link("PopupTitle", as(LinkTo<Label>(&G::PopupTitle)))
        .Link("PopupDescription", as(LinkTo<Label>(&G::PopupDescription)))
        .Link("PopupOkButtonLabel", as(LinkTo<Label>(&G::PopupOkButtonLabel)))
        .Link("PopupConfirmButtonLabel", as(LinkTo<Label>(&G::PopupConfirmButtonLabel)))
        .Link("PopupCancelButtonLabel", as(LinkTo<Label>(&G::PopupCancelButtonLabel)))
        .Link("SingleButtonHolder", as(LinkObject(&G::SingleButtonHolder)))
        .Link("MultipleButtonHolder", as(LinkObject(&G::MultipleButtonHolder)))
        .Link("VideoButtonHolder", as(LinkObject(&G::VideoButtonHolder)))
        .Link("OkButtonBehaviour", as(LinkTo<UIButtonEnhanced>(&G::OkButtonBehaviour)))
        .Link("ConfirmButtonBehaviour", as(LinkTo<UIButtonEnhanced>(&G::ConfirmButtonBehaviour)))
        .Link("CancelButtonBehaviour", as(LinkTo<UIButtonEnhanced>(&G::CancelButtonBehaviour)));
}

}  // namespace TemplateLinksDetail

template <class P>
Platform::TemplateComponentTypeBuilder<P>& UITemplateTypes::PopupLinks(Platform::TemplateComponentTypeBuilder<P>& builder) {
    return TemplateLinksDetail::PopupLinksOf(builder);
}

}  // namespace Corvane::UI
