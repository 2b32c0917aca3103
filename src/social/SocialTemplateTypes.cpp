/*
 * Tells the component registry how to build the social screens' components from templates. Each
 * type is registered under a text name, and each of its members is tied to a text name through a
 * setter made by the helpers here. The helpers capture only a pointer to a member, so one setter
 * serves every instance, and the owner is handed in when a template is applied. Methods that
 * buttons may run are registered separately, as named click actions. The names are plain text the
 * compiler can't check against templates, whereas the member pointers are checked, so renaming a
 * string here means renaming it in the templates that use it.
 */
#include "social/SocialTemplateTypes.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "social/MailBoxNotification.h"
#include "social/SocialHubPanel.h"
#include "social/friends/FriendBonusItem.h"
#include "social/friends/FriendItem.h"
#include "social/friends/FriendsPanel.h"
#include "social/mail/MailBoxItem.h"
#include "social/mail/MailBoxPanel.h"
#include "social/news/NewsPageCenter.h"
#include "social/news/NewsPanel.h"
#include "ui/widgets/NewsIndicator.h"
#include "ui/UIClickAction.h"

namespace Corvane::Social {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::Transform;

// A link to the linked object itself, or to its component of the member's type.
template <class T, class C>
std::function<void(T&, Transform&)> SocialRef(Platform::ObjectRef<C> T::* member) {
    // The member pointer is captured by value because the setter runs long after this function has
    // returned.
    return [member](T& owner, Transform& target) {
        // The choice is made at compile time from the member's type. MailNotificationHolder is a
        // reference to a GameObject and takes the linked object itself; GuildButton is a reference
        // to a Widget and takes the Widget found on the linked object.
        if constexpr (std::is_same_v<C, Platform::GameObject>) {
            owner.*member = target.GetGameObject();
        } else {
            // Only the linked object is asked for the component, so a link has to name the very
            // object that carries it, not a parent.
            owner.*member = target.GetGameObject()->template GetComponent<C>();
        }
    };
}

template <class T, class C>
std::function<void(T&, const std::vector<Transform*>&)> SocialRefs(std::vector<Platform::ObjectRef<C>> T::* member) {
    // Clears the list first, so applying the links again replaces the entries and doesn't double
    // them.
    return [member](T& owner, const std::vector<Transform*>& targets) {
        (owner.*member).clear();
        // Adds one entry per target, in the order given. A target without the component isn't left
        // out but keeps its place with an empty reference, so code that walks the list should
        // check each entry.
        for (Transform* t : targets) (owner.*member).emplace_back(t->GetGameObject()->template GetComponent<C>());
    };
}

// A colour as [r, g, b] or [r, g, b, a].
template <class T>
std::function<void(T&, const nlohmann::json&)> SocialColor(Platform::Color T::* member) {
    return [member](T& owner, const nlohmann::json& v) {
        // The size is checked before anything is read, so the loop below can't run past the four
        // channels.
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) throw Platform::TemplateFieldError("expects [r, g, b] or [r, g, b, a]");
        // Alpha starts at 1, so a colour given with three numbers is opaque: [1, 0.5, 0] becomes
        // (1, 0.5, 0, 1), while [1, 0.5, 0, 0.25] replaces the alpha as well.
        float c[4] = {0, 0, 0, 1};
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (!v[i].is_number()) throw Platform::TemplateFieldError("expects [r, g, b] or [r, g, b, a]");
            // The numbers are stored as they stand, with no scaling, so a template should write
            // them in the same range as the colours set in code, such as 0.5 for half.
            c[i] = v[i].get<float>();
        }
        // Written only once every entry has passed, so a malformed colour throws and leaves the
        // member with the value it had.
        owner.*member = Platform::Color(c[0], c[1], c[2], c[3]);
    };
}

// A click action that runs `step` on the target's component T.
template <class T>
void SocialAction(const std::string& name, void (T::*step)()) {
    // The step has to be a method with no arguments and no result. The type T follows from the
    // method pointer, so the calls below don't name it.
    UI::UIClickAction::RegisterAction(name, [step](Platform::GameObject& target) {
        // The component is looked up at each click, on the target object itself. A target without
        // it makes the click do nothing.
        if (auto* component = target.GetComponent<T>()) (component->*step)();
    });
}

}  // namespace

// Has to run before a template that uses these names is built or a click looks up one of these
// actions. Single references go through Link, lists through LinkList, plain values through Field,
// and colours through Custom because they need their own parsing.
void SocialTemplateTypes::Register() {
    // Only the two buttons are linked. Their touch areas aren't template names: the panel finds
    // them on the linked buttons when it is first enabled.
    ComponentTypeRegistry::Register<SocialHubPanel>("SocialHubPanel")
        .Link("GuildButton", SocialRef(&SocialHubPanel::GuildButton))
        .Link("CreateGuildButton", SocialRef(&SocialHubPanel::CreateGuildButton));
    // The holder should be the object that carries the Animator, since the badge looks for it
    // there when it plays its animation.
    ComponentTypeRegistry::Register<MailBoxNotification>("MailBoxNotification")
        .Link("MailNotificationHolder", SocialRef(&MailBoxNotification::MailNotificationHolder))
        .Link("MailLabel", SocialRef(&MailBoxNotification::MailLabel));
    // RemoveWidgets is the one list here, so a template gives it several targets where the other
    // names take a single one.
    ComponentTypeRegistry::Register<FriendItem>("FriendItem")
        .Link("NameLabel", SocialRef(&FriendItem::NameLabel))
        .Link("InfoLabel", SocialRef(&FriendItem::InfoLabel))
        .Link("RequestHolder", SocialRef(&FriendItem::RequestHolder))
        .Link("InspectSprite", SocialRef(&FriendItem::InspectSprite))
        .Link("AcceptFriendButton", SocialRef(&FriendItem::AcceptFriendButton))
        .Link("RefuseFriendButton", SocialRef(&FriendItem::RefuseFriendButton))
        .Link("AvatarComponent", SocialRef(&FriendItem::AvatarComponent))
        .Link("RemoveHolder", SocialRef(&FriendItem::RemoveHolder))
        .LinkList("RemoveWidgets", SocialRefs(&FriendItem::RemoveWidgets))
        .Link("NotificationIcon", SocialRef(&FriendItem::NotificationIcon));
    // BannerMinSize is a value read straight into the member and not a link to another object, so
    // it needs no setter from the helpers.
    ComponentTypeRegistry::Register<FriendsPanel>("FriendsPanel")
        .Link("FriendItemTemplate", SocialRef(&FriendsPanel::FriendItemTemplate))
        .Link("FriendBonusTemplate", SocialRef(&FriendsPanel::FriendBonusTemplate))
        .Link("FriendsListPanel", SocialRef(&FriendsPanel::FriendsListPanel))
        .Link("FriendsTable", SocialRef(&FriendsPanel::FriendsTable))
        .Link("FriendBonusScrollview", SocialRef(&FriendsPanel::FriendBonusScrollview))
        .Link("FriendBonusGrid", SocialRef(&FriendsPanel::FriendBonusGrid))
        .Link("LoadingHandler", SocialRef(&FriendsPanel::LoadingHandler))
        .Link("FacebookButtonLabel", SocialRef(&FriendsPanel::FacebookButtonLabel))
        .Link("FriendXPBonusLabel", SocialRef(&FriendsPanel::FriendXPBonusLabel))
        .Link("FriendGoldBonusLabel", SocialRef(&FriendsPanel::FriendGoldBonusLabel))
        .Link("RegularButtonHolder", SocialRef(&FriendsPanel::RegularButtonHolder))
        .Link("RemoveButtonHolder", SocialRef(&FriendsPanel::RemoveButtonHolder))
        .Link("AddFriendsButton", SocialRef(&FriendsPanel::AddFriendsButton))
        .Link("RemoveFriendsButton", SocialRef(&FriendsPanel::RemoveFriendsButton))
        .Link("ConfirmRemoveFriendsButton", SocialRef(&FriendsPanel::ConfirmRemoveFriendsButton))
        .Link("Banner", SocialRef(&FriendsPanel::Banner))
        .Field("BannerMinSize", &FriendsPanel::BannerMinSize);
    // Action names are written as the type and the method joined by a dot, which keeps equal
    // method names on different panels apart. The click's target has to be the object holding the
    // FriendsPanel.
    SocialAction("FriendsPanel.AddFriend", &FriendsPanel::AddFriend);
    SocialAction("FriendsPanel.RemoveFriends", &FriendsPanel::RemoveFriends);
    SocialAction("FriendsPanel.ConfirmRemoveFriends", &FriendsPanel::ConfirmRemoveFriends);
    SocialAction("FriendsPanel.CancelRemoveFriends", &FriendsPanel::CancelRemoveFriends);
    // A title colour that isn't three or four numbers raises a template field error and isn't
    // quietly replaced by a default.
    ComponentTypeRegistry::Register<FriendBonusItem>("FriendBonusItem")
        .Custom("UnlockedTitleColor", SocialColor(&FriendBonusItem::UnlockedTitleColor))
        .Link("TitleLabel", SocialRef(&FriendBonusItem::TitleLabel))
        .Link("TitleLocalizeLabel", SocialRef(&FriendBonusItem::TitleLocalizeLabel))
        .Link("DescriptionLocalizeLabel", SocialRef(&FriendBonusItem::DescriptionLocalizeLabel))
        .Link("IconSprite", SocialRef(&FriendBonusItem::IconSprite))
        .LinkList("WidgetsToDarken", SocialRefs(&FriendBonusItem::WidgetsToDarken));
    // Both disabled colours follow the same rule as above: three numbers give an opaque colour,
    // and a fourth sets the alpha.
    ComponentTypeRegistry::Register<MailBoxItem>("MailBoxItem")
        .Link("TitleLabel", SocialRef(&MailBoxItem::TitleLabel))
        .Link("ContactLabel", SocialRef(&MailBoxItem::ContactLabel))
        .Link("DateLabel", SocialRef(&MailBoxItem::DateLabel))
        .Link("SplitSprite", SocialRef(&MailBoxItem::SplitSprite))
        .Link("BackSprite", SocialRef(&MailBoxItem::BackSprite))
        .Link("Gift", SocialRef(&MailBoxItem::Gift))
        .Custom("TitleDisabled", SocialColor(&MailBoxItem::TitleDisabled))
        .Custom("ColorDisabled", SocialColor(&MailBoxItem::ColorDisabled))
        .Link("IconSprite", SocialRef(&MailBoxItem::IconSprite))
        .Link("AvatarComponent", SocialRef(&MailBoxItem::AvatarComponent));
    // GfxTime is the only plain value of this panel; every other name is a link. Each link is
    // resolved by the type of its own member, so changing a member's type in the panel also
    // changes which component its linked object has to carry.
    ComponentTypeRegistry::Register<MailBoxPanel>("MailBoxPanel")
        .Link("RewardItemGold", SocialRef(&MailBoxPanel::RewardItemGold))
        .Link("RewardItemRuby", SocialRef(&MailBoxPanel::RewardItemRuby))
        .Link("RewardItemEquip", SocialRef(&MailBoxPanel::RewardItemEquip))
        .Link("MailboxItem", SocialRef(&MailBoxPanel::MailboxItem))
        .Link("NoMessage", SocialRef(&MailBoxPanel::NoMessage))
        .Link("Message", SocialRef(&MailBoxPanel::Message))
        .Link("MessagesGrid", SocialRef(&MailBoxPanel::MessagesGrid))
        .Link("MessagesScrollView", SocialRef(&MailBoxPanel::MessagesScrollView))
        .Link("PanelTitle", SocialRef(&MailBoxPanel::PanelTitle))
        .Link("RewardsGrid", SocialRef(&MailBoxPanel::RewardsGrid))
        .Link("RewardsPanel", SocialRef(&MailBoxPanel::RewardsPanel))
        .Link("DateLabel", SocialRef(&MailBoxPanel::DateLabel))
        .Link("SenderLabel", SocialRef(&MailBoxPanel::SenderLabel))
        .Link("SenderPicture", SocialRef(&MailBoxPanel::SenderPicture))
        .Link("SubjectLabel", SocialRef(&MailBoxPanel::SubjectLabel))
        .Link("ContentLabel", SocialRef(&MailBoxPanel::ContentLabel))
        .Link("ContentScrollView", SocialRef(&MailBoxPanel::ContentScrollView))
        .Link("ButtonLabel", SocialRef(&MailBoxPanel::ButtonLabel))
        .Link("NoGiftsLabel", SocialRef(&MailBoxPanel::NoGiftsLabel))
        .Link("CollectButton", SocialRef(&MailBoxPanel::CollectButton))
        .Link("WidgetCollectButton", SocialRef(&MailBoxPanel::WidgetCollectButton))
        .Link("WidgetGuildInviteButtons", SocialRef(&MailBoxPanel::WidgetGuildInviteButtons))
        .Link("WidgetInspectButtons", SocialRef(&MailBoxPanel::WidgetInspectButtons))
        .Link("WidgetInspectBossForHireButtons", SocialRef(&MailBoxPanel::WidgetInspectBossForHireButtons))
        .Link("WidgetGifts", SocialRef(&MailBoxPanel::WidgetGifts))
        .Link("GoldGFXTarget", SocialRef(&MailBoxPanel::GoldGFXTarget))
        .Link("RubyGFXTarget", SocialRef(&MailBoxPanel::RubyGFXTarget))
        .Field("GfxTime", &MailBoxPanel::GfxTime)
        .Link("GoldRewardGfxTemplate", SocialRef(&MailBoxPanel::GoldRewardGfxTemplate))
        .Link("RubyRewardGfxTemplate", SocialRef(&MailBoxPanel::RubyRewardGfxTemplate))
        .Link("ItemRewardGfxTemplate", SocialRef(&MailBoxPanel::ItemRewardGfxTemplate));
    // These run on the object that holds the MailBoxPanel. A button elsewhere in the screen has to
    // name that object as its target, because the lookup doesn't search parents or children.
    SocialAction("MailBoxPanel.CollectItem", &MailBoxPanel::CollectItem);
    SocialAction("MailBoxPanel.AcceptGuildInvite", &MailBoxPanel::AcceptGuildInvite);
    SocialAction("MailBoxPanel.DenyGuildInvite", &MailBoxPanel::DenyGuildInvite);
    SocialAction("MailBoxPanel.InspectGuild", &MailBoxPanel::InspectGuild);
    SocialAction("MailBoxPanel.InspectPlayer", &MailBoxPanel::InspectPlayer);
    // TimedEventsCount is a plain value like GfxTime above; the other names are links.
    ComponentTypeRegistry::Register<NewsPanel>("NewsPanel")
        .Link("Grid", SocialRef(&NewsPanel::Grid))
        .Link("Center", SocialRef(&NewsPanel::Center))
        .Link("FadePanel", SocialRef(&NewsPanel::FadePanel))
        .Link("GridScrollView", SocialRef(&NewsPanel::GridScrollView))
        .Field("TimedEventsCount", &NewsPanel::TimedEventsCount)
        .Link("NoNewsLabel", SocialRef(&NewsPanel::NoNewsLabel))
        .Link("EventsHighlight", SocialRef(&NewsPanel::EventsHighlight))
        .Link("ReportsHighlight", SocialRef(&NewsPanel::ReportsHighlight))
        .Link("IndicatorTemplate", SocialRef(&NewsPanel::IndicatorTemplate))
        .Link("FooterGrid", SocialRef(&NewsPanel::FooterGrid));
    SocialAction("NewsPanel.EventsClick", &NewsPanel::EventsClick);
    SocialAction("NewsPanel.ReportsClick", &NewsPanel::ReportsClick);
    // Registered as a type of its own, with its single link, so that a template can place it on
    // any object by name.
    ComponentTypeRegistry::Register<NewsPageCenter>("NewsPageCenter").Link("ScrollView", SocialRef(&NewsPageCenter::ScrollView));
    // This type lives in the UI namespace, but its template name leaves the namespace out, so the
    // name has to stay unique among all registered components.
    ComponentTypeRegistry::Register<UI::NewsIndicator>("NewsIndicator")
        .Link("ActiveImage", SocialRef(&UI::NewsIndicator::ActiveImage))
        .Link("DisabledImage", SocialRef(&UI::NewsIndicator::DisabledImage));
}

}  // namespace Corvane::Social
