#include "ui/UITemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/GoldConfirmationPopup.h"
#include "ui/widgets/TweenResetHack.h"
#include "ui/ProfanityPopup.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

namespace {

// A link to the component of type C on an object of the template. Links are set while the template's
// objects are still getting their components and bound again on every instance, when all are there;
// until then a link to a later object stays empty.
template <class C>
std::function<void(GenericConfirmationPopup&, Platform::Transform&)> LinkTo(Platform::ObjectRef<C> GenericConfirmationPopup::* member) {
    return [member](GenericConfirmationPopup& popup, Platform::Transform& target) {
        popup.*member = target.GetGameObject()->GetComponent<C>();
    };
}

std::function<void(GenericConfirmationPopup&, Platform::Transform&)> LinkObject(
    Platform::ObjectRef<Platform::GameObject> GenericConfirmationPopup::* member) {
    return [member](GenericConfirmationPopup& popup, Platform::Transform& target) { popup.*member = target.GetGameObject(); };
}

// The links every popup class shares, for a popup class P.
template <class P>
Platform::TemplateComponentTypeBuilder<P>& PopupLinks(Platform::TemplateComponentTypeBuilder<P>& builder) {
    using G = GenericConfirmationPopup;
    using Platform::UI::Label;
    auto as = [](std::function<void(G&, Platform::Transform&)> set) {
        return std::function<void(P&, Platform::Transform&)>([set](P& popup, Platform::Transform& t) { set(popup, t); });
    };
    return builder.Link("PopupPanel", as(LinkTo<Platform::UI::Panel>(&G::PopupPanel)))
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

}  // namespace

void UITemplateTypes::Register() {
    Platform::ComponentTypeRegistry::Register<UIButtonEnhanced>("UIButtonEnhanced").Field("LongPress", &UIButtonEnhanced::LongPress);
    auto generic = Platform::ComponentTypeRegistry::Register<GenericConfirmationPopup>("GenericConfirmationPopup");
    PopupLinks(generic);
    auto profanity = Platform::ComponentTypeRegistry::Register<ProfanityPopup>("ProfanityPopup");
    PopupLinks(profanity)
        .Link("SpeakerHolder", [](ProfanityPopup& popup, Platform::Transform& t) { popup.SpeakerHolder = t.GetGameObject(); })
        .Link("PopupBalloonDescription",
              [](ProfanityPopup& popup, Platform::Transform& t) {
                  popup.PopupBalloonDescription = t.GetGameObject()->GetComponent<Platform::UI::Label>();
              })
        .Field("TextureName", &ProfanityPopup::TextureName);
    Platform::ComponentTypeRegistry::Register<GoldShopPanel>("GoldShopPanel");
    Platform::ComponentTypeRegistry::Register<EventBaloonBase>("EventBaloon");
    auto gold = Platform::ComponentTypeRegistry::Register<GoldConfirmationPopup>("GoldConfirmationPopup");
    PopupLinks(gold)
        .Link("GoldPanel", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.GoldPanel = t.GetGameObject()->GetComponent<GoldShopPanel>();
        })
        .Link("EventBaloon", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.EventBaloon = t.GetGameObject()->GetComponent<EventBaloonBase>();
        })
        .Link("MinionTexture", [](GoldConfirmationPopup& popup, Platform::Transform& t) {
            popup.MinionTexture = t.GetGameObject()->GetComponent<Platform::UI::Texture>();
        })
        .Field("TextureName", &GoldConfirmationPopup::TextureName);
    Platform::ComponentTypeRegistry::Register<TweenResetHack>("TweenResetHack");
}

}  // namespace Corvane::UI
