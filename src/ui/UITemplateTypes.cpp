#include "ui/UITemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/GenericConfirmationPopup.h"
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

}  // namespace

void UITemplateTypes::Register() {
    Platform::ComponentTypeRegistry::Register<UIButtonEnhanced>("UIButtonEnhanced").Field("LongPress", &UIButtonEnhanced::LongPress);
    using P = GenericConfirmationPopup;
    using Platform::UI::Label;
    Platform::ComponentTypeRegistry::Register<P>("GenericConfirmationPopup")
        .Link("PopupPanel", LinkTo<Platform::UI::Panel>(&P::PopupPanel))
        .Link("PopupTitle", LinkTo<Label>(&P::PopupTitle))
        .Link("PopupDescription", LinkTo<Label>(&P::PopupDescription))
        .Link("PopupOkButtonLabel", LinkTo<Label>(&P::PopupOkButtonLabel))
        .Link("PopupConfirmButtonLabel", LinkTo<Label>(&P::PopupConfirmButtonLabel))
        .Link("PopupCancelButtonLabel", LinkTo<Label>(&P::PopupCancelButtonLabel))
        .Link("SingleButtonHolder", LinkObject(&P::SingleButtonHolder))
        .Link("MultipleButtonHolder", LinkObject(&P::MultipleButtonHolder))
        .Link("VideoButtonHolder", LinkObject(&P::VideoButtonHolder))
        .Link("OkButtonBehaviour", LinkTo<UIButtonEnhanced>(&P::OkButtonBehaviour))
        .Link("ConfirmButtonBehaviour", LinkTo<UIButtonEnhanced>(&P::ConfirmButtonBehaviour))
        .Link("CancelButtonBehaviour", LinkTo<UIButtonEnhanced>(&P::CancelButtonBehaviour));
}

}  // namespace Corvane::UI
