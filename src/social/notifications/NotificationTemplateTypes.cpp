/*
 * Registers the badge components under the names templates use for them, together with the fields
 * a template can fill. Badges with an icon go through Icon, which binds the sprite and the menu
 * bits and hands back the registration so that Register can chain further links to it. The guild
 * invite and guild chat badges are registered directly and get neither binding. A link is resolved
 * by looking up a component on the target's game object, while the menu bits come from a JSON
 * number.
 */
#include "social/notifications/NotificationTemplateTypes.h"

#include <functional>

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "social/notifications/MultiplayerNotificationAmountInventory.h"
#include "social/notifications/MultiplayerNotificationIconItem.h"
#include "social/notifications/NotificationGuildChat.h"
#include "social/notifications/NotificationGuildPlayerInvite.h"
#include "social/notifications/NotificationIconAchievement.h"
#include "social/notifications/NotificationIconDailyLoginReward.h"
#include "social/notifications/NotificationIconDailyQuest.h"
#include "social/notifications/NotificationIconFragment.h"
#include "social/notifications/NotificationIconFriendRequest.h"
#include "social/notifications/NotificationIconGuildFragmentRequest.h"
#include "social/notifications/NotificationIconGuildMenu.h"
#include "social/notifications/NotificationIconInventory.h"
#include "social/notifications/NotificationIconSkillPoint.h"
#include "social/notifications/NotificationIconVideoReward.h"

namespace Corvane::Social {

namespace {

using Platform::ComponentTypeRegistry;
using Platform::Transform;

// Makes a link setter from a pointer to member. T and C are deduced from the member, so the
// component looked up fits the field: for AmountLabel it is whatever type that reference is
// declared with.
template <class T, class C>
std::function<void(T&, Transform&)> IconRef(Platform::ObjectRef<C> T::* member) {
    return [member](T& owner, Transform& target) { owner.*member = target.GetGameObject()->GetComponent<C>(); };
}

// Every icon: its sprite and the menu bits of its notification record.
template <class T>
auto Icon(const char* name) {
    // Returned so that a caller can add links of its own after the two set here.
    return ComponentTypeRegistry::Register<T>(name)
        .Link("NotificationSprite", [](T& icon, Transform& target) {
            icon.NotificationSprite = target.GetGameObject()->template GetComponent<Platform::UI::Sprite>();
        })
        .Custom("RelatedMenu", [](T& icon, const nlohmann::json& value) {
            // The check is on the JSON type, not on the value: 3 passes, while 3.0, "3" and true
            // raise the error.
            if (!value.is_number_integer()) throw Platform::TemplateFieldError("expects the menu bits as a whole number");
            // Menu values are bit flags, so one number can carry several menus at once.
            icon.Notification.RelatedMenu = static_cast<Notifications::Menu>(value.get<std::int32_t>());
        });
}

}  // namespace

// Each string is the key a template refers to. It is independent of the C++ name, so renaming a
// class leaves templates working as long as its string stays the same.
void NotificationTemplateTypes::Register() {
    using namespace Notifications;
    Icon<NotificationIconDailyQuest>("NotificationIconDailyQuest");
    Icon<NotificationIconDailyLoginReward>("NotificationIconDailyLoginReward");
    Icon<NotificationIconInventory>("NotificationIconInventory");
    Icon<NotificationIconFragment>("NotificationIconFragment");
    Icon<NotificationIconGuildFragmentRequest>("NotificationIconGuildFragmentRequest");
    Icon<NotificationIconVideoReward>("NotificationIconVideoReward");
    Icon<NotificationIconSkillPoint>("NotificationIconSkillPoint");
    Icon<NotificationIconAchievement>("NotificationIconAchievement");
    Icon<NotificationIconFriendRequest>("NotificationIconFriendRequest");
    Icon<NotificationIconMenu>("NotificationIconMenu").Link("ConditionalButton", IconRef(&NotificationIconMenu::ConditionalButton));
    Icon<NotificationIconGuildMenu>("NotificationIconGuildMenu").Link("ConditionalButton", IconRef(&NotificationIconGuildMenu::ConditionalButton));
    Icon<MultiplayerNotificationIconItem>("MultiplayerNotificationIconItem");
    // Has two links beyond those of Icon: its button and the label for the amount.
    Icon<MultiplayerNotificationAmountInventory>("MultiplayerNotificationAmountInventory")
        .Link("ConditionalButton", IconRef(&MultiplayerNotificationAmountInventory::ConditionalButton))
        .Link("AmountLabel", IconRef(&MultiplayerNotificationAmountInventory::AmountLabel));
    // Registered by name alone, with no field bound for templates.
    ComponentTypeRegistry::Register<NotificationGuildPlayerInvite>("NotificationGuildPlayerInvite");
    ComponentTypeRegistry::Register<NotificationGuildChat>("NotificationGuildChat")
        .Link("LabelQuantityChat", IconRef(&NotificationGuildChat::LabelQuantityChat));
}

}  // namespace Corvane::Social
