#include "guild/GuildTemplateTypes.h"

#include <functional>

#include "guild/InspectGuildPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/UIClickAction.h"
#include "ui/UITemplateTypes.h"

namespace Corvane::Guild {

namespace {

template <class T, class C>
std::function<void(T&, Platform::Transform&)> Ref(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

void GuildTemplateTypes::Register() {
    UI::UITemplateTypes::RegisterPopup<InspectGuildPopup>("InspectGuildPopup")
        .Link("GuildNameLabel", Ref(&InspectGuildPopup::GuildNameLabel))
        .Link("MembersLabel", Ref(&InspectGuildPopup::MembersLabel))
        .Link("JoinButtonBehavior", Ref(&InspectGuildPopup::JoinButtonBehavior))
        .Link("JoinButtonLabel", Ref(&InspectGuildPopup::JoinButtonLabel));
    UI::UIClickAction::RegisterAction("InspectGuildPopup.JoinButton", [](Platform::GameObject& target) {
        if (auto* popup = target.GetComponent<InspectGuildPopup>()) popup->JoinButton();
    });
}

}  // namespace Corvane::Guild
