#include "game/LairSocialTemplateTypes.h"

#include <functional>

#include "game/GuildRequestBadgeKey.h"
#include "game/LairHomeOffersAndNews.h"
#include "game/LairNewsPoll.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"
#include "ui/CVUIState.h"
#include "ui/UIClickAction.h"

namespace Corvane::Game {

namespace {

template <class C, class T>
std::function<void(T&, Platform::Transform&)> LairSocialRef(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Platform::Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

// A link to a part of the home screen's offer icon.
template <class C>
std::function<void(LairHomeOffersAndNews&, Platform::Transform&)> IconPart(Platform::ObjectRef<C> Offer::GUI::OfferLairIconReferences::* member) {
    return [member](LairHomeOffersAndNews& home, Platform::Transform& target) { home.Icon.*member = target.GetGameObject()->GetComponent<C>(); };
}

}  // namespace

void LairSocialTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    ComponentTypeRegistry::Register<LairNewsPoll>("LairNewsPoll");
    ComponentTypeRegistry::Register<LairHomeOffersAndNews>("LairHomeOffersAndNews")
        .Link("Home", LairSocialRef(&LairHomeOffersAndNews::Home))
        .Link("OfferIcon", [](LairHomeOffersAndNews& home, Platform::Transform& target) { home.Icon.Parent = target.GetGameObject(); })
        .Link("OfferTexture", IconPart(&Offer::GUI::OfferLairIconReferences::OfferTexture))
        .Link("NameLabel", IconPart(&Offer::GUI::OfferLairIconReferences::NameLabel))
        .Link("TimerLabel", IconPart(&Offer::GUI::OfferLairIconReferences::TimerLabel))
        .Link("AvailableOffersCountLabel", IconPart(&Offer::GUI::OfferLairIconReferences::AvailableOffersCountLabel));
    UI::UIClickAction::RegisterAction("LairHomeOffersAndNews.OnIconClick", [](Platform::GameObject& target) {
        if (auto* home = target.GetComponent<LairHomeOffersAndNews>()) home->OnIconClick();
    });
    ComponentTypeRegistry::Register<GuildRequestBadgeKey>("GuildRequestBadgeKey")
        .Link("Icon", LairSocialRef(&GuildRequestBadgeKey::Icon))
        .Link("Screen", LairSocialRef(&GuildRequestBadgeKey::Screen));
}

}  // namespace Corvane::Game
